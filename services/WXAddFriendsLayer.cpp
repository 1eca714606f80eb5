/*
 * Builds a paged picture guide over a dark shade, with a copy button for the text given to
 * CreateView. The kind and text must be set before the layer enters the stage, because onEnter
 * chooses pictures and labels from them. The pages stand side by side behind a clipping window,
 * and ChangePage slides them all by one page width, called from a swipe or from the auto-advance
 * timer. m_bPageMoving blocks further changes until CallBackPageMoved clears it, updates the
 * number and dot, and sets the timer for the next page.
 */
#include "services/WXAddFriendsLayer.h"

#include <cstdio>

#include "engine/ClippingNode.h"
#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "framework/platform/OsApiBase.h"
#include "framework/store/DeviceService.h"
#include "framework/store/ZorvTextTable.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"

namespace {

const engine::Size kPageWindow(506, 326);
const engine::Point kPageWindowAt(260, 70);
const engine::Point kPageNumberAt(243, 455);
const int kTextCopied = 117;
const float kCopiedTipTime = 1.2f;

// Kinds 1 and 3 show the text itself, in the heading and again on page 3; other kinds only offer
// it through the copy button.
bool AccountKind(int kind) { return kind == 1 || kind == 3; }

// Returns null and adds nothing when the frame is missing, so callers that keep the sprite must
// test it. The position is in points, within `parent`.
engine::Sprite* Picture(const char* name, engine::Node* parent, float x, float y, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite) return nullptr;
    sprite->setPosition(x, y);
    parent->addChild(sprite, z);
    return sprite;
}

// The lobby text table's line `n` ("QuamLobby.txt", read once by the lobby's line rules: its
// "!@" marks are line breaks).
const char* LobbyLine(int n) {
    static std::vector<std::string> table;
    // A table that is still empty after reading is read again on the next call.
    if (table.empty()) ReadTextTable("QuamLobby.txt", table, kTextTableLineBreak);
    return TextTableEntry(table, n);
}

OsApiBase& Device() {
    // Prefers the device service in use when it is an OsApiBase, and otherwise falls back to the
    // shared OsApiBase.
    OsApiBase* device = dynamic_cast<OsApiBase*>(&DeviceService());
    return device ? *device : *OsApiBase::shareOsApi();
}

}  // namespace

WXAddFriendsLayer* WXAddFriendsLayer::CreateView(int kind, const char* text) {
    WXAddFriendsLayer* layer = new WXAddFriendsLayer();
    layer->m_iKind = kind;
    layer->m_strText = text ? text : "";
    return engine::autoreleaseIfInitialised(layer, layer->init());
}

WXAddFriendsLayer::WXAddFriendsLayer() : ZorvGameLayer(nullptr) { m_bDisableOtherTouch = true; }

WXAddFriendsLayer::~WXAddFriendsLayer() = default;

void WXAddFriendsLayer::onEnter() {
    ZorvGameLayer::onEnter();
    AddPlist("yulkqp_jiawo.plist");
    AddPlist("msg-box.plist");
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150));
    shade->setScale(2);
    addChild(shade, -1);
    m_pBackground = engine::Sprite::createWithSpriteFrameName("drebmj_gmfkbz_bg.png");
    // The rest of the window hangs on the background, so without it onEnter stops before touch
    // handling and timers are set up. The other methods cope by testing m_pBackground or the empty
    // page list.
    if (!m_pBackground) {
        engine::log("WXAddFriendsLayer: no background picture");
        return;
    }
    const float scale = engine::contentScaleFactor();
    engine::Size window = engine::Director::instance().getWinSizeInPixels();
    // The BasePT size wins only when both sides are set; otherwise the director's size in pixels
    // is used.
    if (BasePT::g_iWindowWidth > 0 && BasePT::g_iWindowHeight > 0)
        window = engine::Size(static_cast<float>(BasePT::g_iWindowWidth), static_cast<float>(BasePT::g_iWindowHeight));
    m_pBackground->setPositionInPixels(engine::Point(window.width / 2, window.height / 2));
    addChild(m_pBackground);
    engine::Sprite* bg = m_pBackground;
    // These sizes are in points. setPosition takes them as they are, while SetBtnPos is given
    // pixels, hence the factor `scale` on button positions: at scale 2, an x of 100 points is
    // passed as 200.
    const float w = bg->getContentSize().width, h = bg->getContentSize().height;
    if (ZorvButton* close = ZorvButton::buttonWithSpriteFrame("msg-cancel-x.png", nullptr, nullptr, this,
                                                              engine::menuSelector(&WXAddFriendsLayer::OnBtnClose))) {
        close->SetBtnPos(engine::Point((w - 24) * scale, (h - 33) * scale));
        bg->addChild(close, 10);
    }
    if (m_iKind == 4) {
        // With the anchor at the corner, -33, 56 is the picture's lower left; the figure of the
        // other kinds is placed by its default anchor.
        if (engine::Sprite* figure = Picture("yulkmj_dkczbz_nv.png", bg, -33, 56)) figure->setAnchorPoint(engine::Point(0, 0));
    } else {
        Picture("drebmj_gmfkbz_nv.png", bg, -15, 53);
    }
    ZorvButton* copy = ZorvButton::buttonWithSpriteFrame("drebmj_tjhy_btn02.png", nullptr, nullptr, this,
                                                         engine::menuSelector(&WXAddFriendsLayer::OnBtnCopy));
    if (AccountKind(m_iKind)) {
        Picture("drebmj_tjhy_top.png", bg, 500, 455);
        engine::LabelTTF* text = engine::LabelTTF::create(m_strText, "Arial", 32 / scale);
        text->setPosition(w / 2 + 100, h / 2 + 152);
        bg->addChild(text, 2);
        if (copy) copy->SetBtnPos(engine::Point((w / 2 + 250) * scale, (h / 2 + 150) * scale));
    } else {
        Picture("drebmj_gmfkbz_word.png", bg, 475, 455);
        if (copy) {
            copy->SetBtnPos(engine::Point((w / 2 + 315) * scale, (h / 2 + 150) * scale));
            copy->setScale(0.8f);
        }
    }
    if (copy) bg->addChild(copy, 3);
    const char* frame = AccountKind(m_iKind) ? "drebmj_tjhy_qp_bg.png" : m_iKind == 4 ? "yulkmj_dkczbz_bg.png"
                                                                                      : "drebmj_gmfkbz_q_bg2.png";
    Picture(frame, bg, 205, 470);
    ShowPageNumber();

    engine::LayerColor* stencil = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kPageWindow.width,
                                                             kPageWindow.height);
    engine::ClippingNode* windowClip = engine::ClippingNode::create(stencil);
    windowClip->setPosition(kPageWindowAt);
    bg->addChild(windowClip, 1);
    m_vcPages.clear();
    // Pages count from 1, as in the picture names and m_iPage, while m_vcPages counts from 0.
    for (int page = 1; page <= kPageCount; ++page) {
        char name[64];
        if (AccountKind(m_iKind)) {
            std::snprintf(name, sizeof name, "drebmj_tjhy_%d.png", page);
        } else if (m_iKind == 4 && page == kPageCount) {
            std::snprintf(name, sizeof name, "yulkmj_dkczbz_%d.png", page);
        } else {
            std::snprintf(name, sizeof name, "drebmj_gmfkbzg_%d.png", page);
        }
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
        // An empty sprite stands in for a missing picture, so the list keeps one entry per page.
        // Its width then counts as 506, the window's width.
        if (!sprite) sprite = engine::Sprite::create();
        sprite->setAnchorPoint(engine::Point(0, 0));
        const float pageWidth = sprite->getContentSize().width > 0 ? sprite->getContentSize().width : kPageWindow.width;
        // Lays the pages out in a row: with a width of 506, they start at 0, 506, 1012 and so on,
        // and only the one at 0 lies in the window.
        sprite->setPosition(pageWidth * static_cast<float>(page - 1), 0);
        windowClip->addChild(sprite);
        m_vcPages.push_back(sprite);
        // The text and button are children of the page sprite, so they slide and are clipped with
        // it.
        if (page == 3 && AccountKind(m_iKind)) {
            const engine::Size size = sprite->getContentSize();
            engine::LabelTTF* text = engine::LabelTTF::create(m_strText, "Arial", 28 / scale);
            text->setColor(engine::Color3B::black());
            text->setPosition(150, size.height / 2 + 87);
            sprite->addChild(text, 1);
            if (ZorvButton* pageCopy = ZorvButton::buttonWithSpriteFrame(
                    "drebmj_tjhy_btn.png", nullptr, nullptr, this, engine::menuSelector(&WXAddFriendsLayer::OnBtnCopy))) {
                pageCopy->SetBtnPos(engine::Point((size.width - 68) * scale, (size.height / 2 + 87) * scale));
                sprite->addChild(pageCopy, 1);
            }
        }
    }
    m_vcDots.clear();
    for (int i = 0; i < kPageCount; ++i) {
        // The dots stand 40 points apart, so page 1 has its dot at w / 2 - 60 and page 3 at w / 2
        // + 20. CallBackPageMoved reads the positions back from this list.
        engine::Sprite* dot = Picture("drebmj_gmfkbz_dian_bg.png", bg, w / 2 - 60 + 40 * static_cast<float>(i), 31, 2);
        if (dot) m_vcDots.push_back(dot);
    }
    m_pCurDot = Picture("drebmj_gmfkbz_dian.png", bg, w / 2 - 60, 31, 3);
    m_iPage = 1;
    m_bPageMoving = false;
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    scheduleOnce(engine::scheduleSelector(&WXAddFriendsLayer::OnShowHandHint), kHandHintDelay);
    scheduleOnce(engine::scheduleSelector(&WXAddFriendsLayer::OnAutoAdvance), kAutoAdvanceDelay);
}

void WXAddFriendsLayer::onExit() {
    ZorvGameLayer::onExit();
    // Emptying the page list makes a late ChangePage return at once, and the null background does
    // the same for ShowPageNumber and OnShowHandHint.
    m_vcPages.clear();
    m_vcDots.clear();
    m_pCurDot = nullptr;
    m_pBackground = nullptr;
    m_pPageNum = nullptr;
    m_pArrow = nullptr;
    m_pHand = nullptr;
}

void WXAddFriendsLayer::ShowPageNumber() {
    if (!m_pBackground) return;
    // Each number is a picture of its own, so the old one must go before the new one is added in
    // its place.
    if (m_pPageNum) m_pPageNum->removeFromParentAndCleanup(true);
    char name[64];
    std::snprintf(name, sizeof name, "drebmj_gmfkbz_qp_num%d.png", m_iPage);
    m_pPageNum = Picture(name, m_pBackground, kPageNumberAt.x, kPageNumberAt.y, 4);
}

bool WXAddFriendsLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    // Declining the touch during a slide keeps a swipe from being measured against pages that are
    // still moving.
    if (m_bPageMoving) return false;
    const float scale = engine::contentScaleFactor();
    const engine::Point at = touch->getLocation();
    // Kept in pixels so that touchEnded compares pixels with pixels, whatever the content scale.
    m_ptTouchDown = engine::Point(at.x * scale, at.y * scale);
    return true;
}

void WXAddFriendsLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    const float scale = engine::contentScaleFactor();
    const float dx = touch->getLocation().x * scale - m_ptTouchDown.x;
    if (dx < -kSwipeDistance) {
        // Cancelling the timer keeps it from turning a further page soon after the swipe;
        // CallBackPageMoved starts it afresh, so the new page gets the full delay. Only the
        // horizontal distance counts, and one of exactly kSwipeDistance does nothing.
        unschedule(engine::scheduleSelector(&WXAddFriendsLayer::OnAutoAdvance));
        if (m_iPage < kPageCount) ChangePage(true);
    } else if (dx > kSwipeDistance) {
        unschedule(engine::scheduleSelector(&WXAddFriendsLayer::OnAutoAdvance));
        if (m_iPage >= 2) ChangePage(false);
    }
}

void WXAddFriendsLayer::ChangePage(bool forward) {
    if (m_bPageMoving || m_vcPages.empty()) return;
    if (forward ? m_iPage >= kPageCount : m_iPage <= 1) return;
    m_bPageMoving = true;
    // The page changes at once, while its number and dot follow only in CallBackPageMoved. Code
    // that runs during the slide already sees the new page here.
    m_iPage += forward ? 1 : -1;
    const float width = m_vcPages.front()->getContentSize().width > 0 ? m_vcPages.front()->getContentSize().width
                                                                      : kPageWindow.width;
    // All pages move by the first page's width, so the row stays in step only if the pictures are
    // equally wide. Going from page 1 to 2 at width 506 turns the positions 0, 506, 1012 into
    // -506, 0, 506.
    const engine::Point by(forward ? -width : width, 0);
    bool first = true;
    for (engine::Sprite* page : m_vcPages) {
        engine::ActionInterval* move = engine::EaseSineOut::create(engine::MoveBy::create(kPageMoveTime, by));
        // Each page needs its own action, but only the first carries the callback, so
        // CallBackPageMoved runs once per change and not once per page.
        if (first) {
            page->runAction(engine::Sequence::create(
                move, engine::CallFunc::create(this, engine::callfuncSelector(&WXAddFriendsLayer::CallBackPageMoved))));
            first = false;
        } else {
            page->runAction(move);
        }
    }
}

void WXAddFriendsLayer::CallBackPageMoved() {
    m_bPageMoving = false;
    // Sets the timer again after each change, so the guide plays on by itself and stops at the
    // last page.
    if (m_iPage < kPageCount)
        scheduleOnce(engine::scheduleSelector(&WXAddFriendsLayer::OnAutoAdvance), kAutoAdvanceDelay);
    ShowPageNumber();
    const std::size_t dot = static_cast<std::size_t>(m_iPage - 1);
    // The list can be shorter than the page count when a dot picture was missing, hence the bounds
    // test.
    if (m_pCurDot && dot < m_vcDots.size()) m_pCurDot->setPosition(m_vcDots[dot]->getPosition());
    RemoveHandHint();
}

void WXAddFriendsLayer::OnAutoAdvance(float) {
    if (m_bPageMoving || m_iPage >= kPageCount) return;
    ChangePage(true);
}

void WXAddFriendsLayer::OnShowHandHint(float) {
    // The hint is for page 1 only: if the user has already turned the page before the delay ends,
    // nothing appears. The m_pHand test prevents a second hand.
    if (m_iPage != 1 || m_pHand || !m_pBackground) return;
    const float w = m_pBackground->getContentSize().width, h = m_pBackground->getContentSize().height;
    m_pArrow = Picture("wozzdt_lobby_navigation_jt.png", m_pBackground, w / 2 + 80, h / 2 + 90, 5);
    const engine::Point start(w / 2 + 200, h / 2 + 55);
    m_pHand = Picture("wozzdt_lobby_navigation_hand.png", m_pBackground, start.x, start.y, 6);
    if (m_pHand) {
        // The hand glides 255 points to the left in 2 seconds, fades out and waits 0.3 seconds.
        // Place then puts it back while it is invisible, and the zero-length FadeTo makes it
        // opaque for the next round.
        m_pHand->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveTo::create(2.0f, engine::Point(w / 2 - 55, h / 2 + 55)), engine::FadeOut::create(0.4f),
            engine::DelayTime::create(0.3f), engine::Place::create(start), engine::FadeTo::create(0, 255))));
    }
}

void WXAddFriendsLayer::RemoveHandHint() {
    if (m_pArrow) m_pArrow->removeFromParentAndCleanup(true);
    if (m_pHand) m_pHand->removeFromParentAndCleanup(true);
    // Clearing the pointers makes repeated calls harmless; CallBackPageMoved calls this after
    // every page change, whether or not a hint is showing.
    m_pArrow = nullptr;
    m_pHand = nullptr;
}

void WXAddFriendsLayer::OnBtnCopy(engine::Ref*) {
    // Copies the whole text as given to CreateView, even for kinds that never display it, then
    // shows a tip for 1.2 seconds.
    Device().CopyTextToSysClipBoard(m_strText.c_str());
    GameMsgBox::shareMessageBox()->ShowMessage(LobbyLine(kTextCopied), MSG_BOX_TIP, this, nullptr, nullptr,
                                               kCopiedTipTime);
}

void WXAddFriendsLayer::OnBtnClose(engine::Ref*) {
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}
