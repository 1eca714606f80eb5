/*
 * Scrolls cached notices through a clipped bar, one at a time. Init fills the static cache and
 * CallBackShowNotice picks the next entry; ShowNotice sets the label and StartShowTxt moves it
 * across. When the scroll ends, CallBackShowEnd hides the bar and schedules OnTimeShowBull, which
 * leads back to CallBackShowNotice. m_bShowing guards this loop: a notice starts only while it is
 * false, so Init or a timer tick during a scroll leaves the text on screen alone.
 */
#include "services/RollBullLayer.h"

#include <cstring>
#include <string>

#include "engine/ClippingNode.h"
#include "engine/ContentScale.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "widgets/CascadeFadeTo.h"

namespace {

RollBullLayer* g_pRollBullLayer = nullptr;

const float kFadeInTime = 0.5f;
const float kLabelY = -2;
const int kTextBytes = static_cast<int>(sizeof(RoomTopBullInfo::szText));

// A notice of at most 89 bytes, cut at a whole character and terminated, from `length`
// bytes of `text` (which need not be terminated).
RoomTopBullInfo NoticeOf(const char* text, std::size_t length) {
    RoomTopBullInfo notice{};
    // Reads exactly `length` bytes, so the caller must own that many; callers with a whole record
    // pass its full 90.
    std::string piece(text, length);
    piece = piece.c_str();  // up to a zero byte inside
    const std::size_t n = ZorvUtf8FitLength(piece.c_str(), kTextBytes - 1);
    std::memcpy(notice.szText, piece.data(), n);
    notice.szText[n] = '\0';
    return notice;
}

}  // namespace

std::vector<RoomTopBullInfo> RollBullLayer::m_vcNoticeCache;

RollBullLayer* RollBullLayer::shareInstance() {
    if (!g_pRollBullLayer) g_pRollBullLayer = new RollBullLayer();
    return g_pRollBullLayer;
}

void RollBullLayer::shareDelete() {
    RollBullLayer* layer = g_pRollBullLayer;
    if (!layer) return;
    // Removal comes first, while the singleton's own reference still holds the layer, so it cannot
    // be destroyed in the middle of being removed.
    if (layer->getParent()) layer->removeFromParentAndCleanup(true);
    layer->release();
}

RollBullLayer::RollBullLayer() : ZorvGameLayer(nullptr) {}

RollBullLayer::~RollBullLayer() {
    if (g_pRollBullLayer == this) g_pRollBullLayer = nullptr;
}

void RollBullLayer::Init(RoomTopBullInfo* notices, int count, int pause) {
    if (pause < 1 && count < 1) return;
    m_iPause = pause;
    // Stopping the timer matters between two notices: the new list starts at once below, and
    // CallBackShowEnd schedules the next pause with the new length. A notice already scrolling
    // finishes first. m_iNextIndex is kept, so with index 2 a new list of five begins at its third
    // notice.
    unschedule(engine::scheduleSelector(&RollBullLayer::OnTimeShowBull));
    m_vcNoticeCache.clear();
    if (notices && count > 0) {
        for (int i = 0; i < count; ++i) m_vcNoticeCache.push_back(NoticeOf(notices[i].szText, kTextBytes));
    }
    engine::log("RollBullLayer::Init notices[%d] pause[%d]", static_cast<int>(m_vcNoticeCache.size()), pause);
    if (isRunning()) CallBackShowNotice();
}

void RollBullLayer::CutBull(const char* text, std::vector<RoomTopBullInfo>& out) {
    if (!text) return;
    static const char kSeparator[] = "!1@";
    const std::size_t separator = std::strlen(kSeparator);
    std::string rest(text);
    std::size_t at;
    // Appends to `out` without clearing it. "A!1@!1@B" gives "A", then a separator at position 0
    // that adds nothing, and the remainder "B" is added after the loop.
    while ((at = rest.find(kSeparator)) != std::string::npos) {
        if (at > 0) out.push_back(NoticeOf(rest.data(), at));
        rest.erase(0, at + separator);
    }
    if (!rest.empty()) out.push_back(NoticeOf(rest.data(), rest.size()));
}

void RollBullLayer::GetNewBull() { std::memset(&m_stSpare, 0, sizeof m_stSpare); }

void RollBullLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("yulkqp_lobby2.plist");
    setPositionInPixels(engine::Point(580, 533));
    m_pBar = engine::Sprite::createWithSpriteFrameName("drebmj_dt_gg.png");
    if (m_pBar) {
        addChild(m_pBar, -2);
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("drebmj_dt_ggicon.png")) {
            icon->setPosition(100, m_pBar->getContentSize().height / 2);
            m_pBar->addChild(icon, 10);
        }
    }
    const float scale = engine::contentScaleFactor();
    m_rtWindow = engine::Rect(-kWindowWidth / 2, -kWindowHeight / 2, kWindowWidth, kWindowHeight);
    // The stencil is centred on the clipping node's origin: 530 pixels wide means x from -265 to
    // 265, the edges StartShowTxt counts on. The pixel values are divided by the scale because
    // these calls take points.
    engine::LayerColor* stencil = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kWindowWidth / scale,
                                                             kWindowHeight / scale);
    stencil->setPosition(m_rtWindow.origin.x / scale, m_rtWindow.origin.y / scale);
    m_pWindow = engine::ClippingNode::create(stencil);
    m_pWindow->setPositionInPixels(engine::Point(20, 2));
    addChild(m_pWindow, 2);
    m_pLabel = engine::LabelTTF::create("", "Arial", 24 / scale);
    m_pWindow->addChild(m_pLabel);
    ShowParts(false);
    // Starts what Init stored before the layer was on the stage, when it could not start anything
    // itself.
    if (!m_vcNoticeCache.empty()) CallBackShowNotice();
}

void RollBullLayer::onExit() {
    ZorvGameLayer::onExit();
    m_pWindow = nullptr;
    m_pLabel = nullptr;
    m_pBar = nullptr;
    // Without this reset, a notice cut off in mid-scroll would make CallBackShowNotice return at
    // once after the next onEnter.
    m_bShowing = false;
}

void RollBullLayer::ShowParts(bool visible) {
    if (m_pWindow) m_pWindow->setVisible(visible);
    if (m_pLabel) m_pLabel->setVisible(visible);
    if (m_pBar) m_pBar->setVisible(visible);
}

void RollBullLayer::CallBackShowNotice() {
    if (m_vcNoticeCache.empty() || m_bShowing) return;
    // Wraps here rather than after the increment, which also covers a cache that has shrunk: three
    // notices give 0, 1, 2, and then 3 becomes 0.
    if (m_iNextIndex >= static_cast<int>(m_vcNoticeCache.size()) || m_iNextIndex < 0) m_iNextIndex = 0;
    RoomTopBullInfo notice = m_vcNoticeCache[static_cast<std::size_t>(m_iNextIndex)];
    ShowNotice(&notice);
    ++m_iNextIndex;
}

void RollBullLayer::ShowNotice(RoomTopBullInfo* notice) {
    if (!notice) return;
    RoomTopBullInfo copy = NoticeOf(notice->szText, kTextBytes);
    ShowNotice(copy.szText, engine::Color3B::white(), 1, kNoticeSpeed);
}

void RollBullLayer::ShowNotice(const char* text, const engine::Color3B& colour, int repeat, float speed) {
    if (!text || !text[0] || repeat == 0 || m_bShowing || !m_pLabel) return;
    m_bShowing = true;
    m_iRepeat = repeat;
    // Also keeps the divisor in StartShowTxt well above zero, whatever speed the caller passes.
    m_fSpeed = speed < kNoticeSpeed ? kSlowestSpeed : speed;
    m_pLabel->setString(text);
    m_pLabel->setColor(colour);
    m_pLabel->setVisible(false);
    if (isVisible()) {
        ShowParts(true);
        StartShowTxt();
        return;
    }
    ShowParts(true);
    setVisible(true);
    // A hidden layer fades in first, and the scroll starts only when the fade has ended.
    stopAllActions();
    runAction(engine::Sequence::create(CascadeFadeTo::create(kFadeInTime, 255),
                                       engine::CallFunc::create(this, engine::callfuncSelector(&RollBullLayer::StartShowTxt))));
}

void RollBullLayer::StartShowTxt() {
    if (!m_pLabel) return;
    --m_iRepeat;
    const float scale = engine::contentScaleFactor();
    const float w = m_pLabel->getContentSize().width * scale;
    // The label is placed by its centre, so half the window plus half the text puts it just
    // outside the right edge. A text 270 pixels wide runs from 400 to -400, which is 800 pixels or
    // about 11.4 seconds at speed 70. The speed on screen is therefore the same for short and long
    // texts.
    const float from = kWindowWidth / 2 + w / 2;
    m_pLabel->setPositionInPixels(engine::Point(from, kLabelY));
    m_pLabel->setVisible(true);
    const float seconds = (kWindowWidth + w) / m_fSpeed;
    m_pLabel->stopAllActions();
    m_pLabel->runAction(engine::Sequence::create(
        engine::MoveTo::create(seconds, engine::Point(-from / scale, kLabelY / scale)),
        engine::CallFunc::create(this, engine::callfuncSelector(&RollBullLayer::CallBackShowEnd))));
}

void RollBullLayer::CallBackShowEnd() {
    m_bShowing = false;
    ShowParts(false);
    schedule(engine::scheduleSelector(&RollBullLayer::OnTimeShowBull), static_cast<float>(m_iPause));
}

void RollBullLayer::OnTimeShowBull(float) {
    if (isRunning()) CallBackShowNotice();
}
