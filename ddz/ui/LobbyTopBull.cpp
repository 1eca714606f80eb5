/*
 * Scrolls queued notices one at a time through a clipped window, on a bar that slides in to its
 * home position and back out when the queue is empty. ShowNotice queues and calls TryShow, which
 * starts a notice if the flags allow it; StartScroll and OnScrollEnd then pass control on through
 * action call-backs. m_bBusy covers a notice from its start to the end of its scroll, m_bGap the
 * wait before the next one, and m_bHiding the slide out.
 */
#include "ddz/ui/LobbyTopBull.h"

#include "ddz/ui/SanRenUiTools.h"
#include "engine/ClippingNode.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kSheet = "kletddz_room_res.plist";
const char* const kLine = "kletddz_hd_tline.png";
const char* const kSeparator = "^&*";
const float kLineStretch = 12;
const float kFontSize = 26;
const engine::Color3B kTextColour(255, 207, 157);
const engine::Color3B kHighlight(255, 0, 0);

}  // namespace

LobbyTopBull::LobbyTopBull() : ZorvGameLayer(nullptr) { setVisible(false); }

// "a^&*b^&*c" gives a, b and c; "a^&*b" has two parts and comes back whole, separator included.
std::vector<std::string> LobbyTopBull::SplitNotice(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(kSeparator, from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + std::char_traits<char>::length(kSeparator);
    }
    // Only the three-part form has a highlighted middle; any other text is shown as it came.
    if (parts.size() != 3) return {text};
    return parts;
}

void LobbyTopBull::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist(kSheet);
    // The home is read once, at the first entry, as the slides and resets are all measured from
    // it.
    if (!m_bHomeKnown) {
        m_ptHome = getPosition();
        m_bHomeKnown = true;
    }
    setPosition(m_ptHome);
    m_bHiding = false;
    engine::Sprite* line = FrameSprite(kLine);
    line->setScaleY(kLineStretch);
    addChild(line, -2);
    engine::LayerColor* window = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kClipWidth, kClipHeight);
    window->setPosition(-kClipWidth / 2, -kClipHeight / 2);
    engine::ClippingNode* clip = engine::ClippingNode::create(window);
    clip->setContentSize(engine::Size(kClipWidth, kClipHeight));
    addChild(clip, 2);
    const engine::Color3B colours[3] = {kTextColour, kHighlight, kTextColour};
    for (int i = 0; i < 3; ++i) {
        // The second and third labels hang on the first, so moving that one scrolls the whole
        // notice.
        m_pLabel[i] = AddTextLabel(i == 0 ? static_cast<engine::Node*>(clip) : m_pLabel[0], "", kFontSize, colours[i],
                                   engine::Vec2(0, 0.5f), engine::Point());
        if (m_pLabel[i]) m_pLabel[i]->setVisible(false);
    }
    setVisible(false);
    TryShow();
}

void LobbyTopBull::onExit() {
    ZorvGameLayer::onExit();  // the labels go
    stopAllActions();         // a slide or the wait for the next notice ends with the visit
    for (ZorvLableText*& label : m_pLabel) label = nullptr;
    // The flags are cleared here because the actions that would have done it were stopped; waiting
    // notices stay queued for the next entry.
    m_bBusy = false;
    m_bHiding = false;
    m_bGap = false;
    m_strShowing.clear();
    if (m_bHomeKnown) setPosition(m_ptHome);
    setVisible(false);
}

void LobbyTopBull::ShowNotice(const char* text) {
    if (!text) return;
    m_vcNotice.push_back(text);
    TryShow();
}

void LobbyTopBull::TryShow() {
    // A notice that cannot start yet stays queued; onEnter, ShowNext or the next ShowNotice tries
    // again.
    if (m_vcNotice.empty() || m_bBusy || m_bGap || !isRunning() || !m_pLabel[0]) return;
    m_bBusy = true;
    m_strShowing = m_vcNotice.front();
    m_vcNotice.pop_front();
    for (ZorvLableText* label : m_pLabel) {
        if (label) label->setVisible(false);
    }
    const std::vector<std::string> parts = SplitNotice(m_strShowing);
    m_fTotalWidth = 0;
    float x = 0;
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i) {
        ZorvLableText* label = m_pLabel[i];
        if (!label) continue;
        label->SetLableString(parts[i].c_str());
        label->setVisible(true);
        const engine::Size size = label->getContentSize();
        // Child positions count from the first label's lower left corner, so half its height puts
        // them on its middle line. Widths of 100, 40 and 60 place the second label at 100 and the
        // third at 140, and give a total of 200.
        if (i > 0) label->setPosition(x, m_pLabel[0]->getContentSize().height / 2);
        x += size.width;
        m_fTotalWidth += size.width;
    }
    // After a gap the bar is still in place and needs no slide.
    if (isVisible() && !m_bHiding) {
        StartScroll();
        return;
    }
    // Stopping a slide out also stops its OnHidden, so m_bHiding is cleared here by hand.
    stopAllActions();
    m_bHiding = false;
    setVisible(false);
    setPosition(m_ptHome + engine::Point(0, kSlide));
    setVisible(true);
    runAction(engine::Sequence::create(
        engine::MoveTo::create(kSlideTime, m_ptHome),
        engine::CallFunc::create(this, engine::callfuncSelector(&LobbyTopBull::StartScroll))));
}

void LobbyTopBull::StartScroll() {
    ZorvLableText* first = m_pLabel[0];
    if (!first) return;
    first->stopAllActions();
    first->setPosition(kClipWidth / 2, 0);
    // The distance is the window plus the text, from just outside the right edge until the last
    // part has left on the left, so the speed is the same for long and short notices.
    const float duration = (kClipWidth + m_fTotalWidth) / kSpeed;
    first->runAction(engine::Sequence::create(
        engine::MoveTo::create(duration, engine::Point(-kClipWidth / 2 - m_fTotalWidth, 0)),
        engine::CallFunc::create(this, engine::callfuncSelector(&LobbyTopBull::OnScrollEnd))));
}

void LobbyTopBull::OnScrollEnd() {
    m_bBusy = false;
    m_strShowing.clear();
    for (ZorvLableText* label : m_pLabel) {
        if (label) label->SetLableString("");
    }
    if (!m_vcNotice.empty()) {
        // Keeps a ShowNotice during the wait from starting at once; its text only joins the queue.
        m_bGap = true;
        runAction(engine::Sequence::create(engine::DelayTime::create(kNextWait),
                                           engine::CallFunc::create(this, engine::callfuncSelector(&LobbyTopBull::ShowNext))));
        return;
    }
    // m_bBusy is already down, so a notice arriving during this slide can cut it short through
    // TryShow.
    m_bHiding = true;
    runAction(engine::Sequence::create(engine::MoveTo::create(kSlideTime, m_ptHome + engine::Point(0, kSlide)),
                                       engine::CallFunc::create(this, engine::callfuncSelector(&LobbyTopBull::OnHidden))));
}

void LobbyTopBull::ShowNext() {
    m_bGap = false;
    TryShow();
}

void LobbyTopBull::OnHidden() {
    m_bHiding = false;
    setVisible(false);
    setPosition(m_ptHome);
}

std::string LobbyTopBull::describe() const {
    return std::string("busy=") + (m_bBusy ? "1" : "0") + " queued=" + std::to_string(m_vcNotice.size()) +
           " showing=\"" + m_strShowing + "\"";
}

}  // namespace ns_ddz_Zuqhimvelo
