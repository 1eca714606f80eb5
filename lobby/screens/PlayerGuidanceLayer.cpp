/*
 * Lays the guide's pictures side by side and turns pages by sliding them all together. Swipes and
 * the repeating timer both go through PageUpDown, and MoveEnd finishes the turn; between the two
 * m_bMoving refuses new touches and timer turns. m_iCurPage counts from 1 and changes at the start
 * of a move, while the dot and the hints follow at its end. The node pointers are set in onEnter
 * and dropped in onExit.
 */
#include "lobby/screens/PlayerGuidanceLayer.h"

#include <cstdio>

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/ZorvImageSprite.h"
#include "lobby/screens/QuamLobbyUI.h"

using namespace quamui;

namespace {

const int kLogType = 1;
const int kStateOpened = 2;
const int kStateClosed = 3;
const float kDotY = 40;
const float kDotGap = 100;
const float kHandMoveTime = 2.0f;
const float kHandFadeTime = 0.4f;
const float kHandWaitTime = 0.3f;
const float kTapBobTime = 0.5f;
const float kTapBob = 10;

}  // namespace

void PlayerGuidanceLayer::onEnter() {
    ZorvGameLayer::onEnter();
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogType, kStateOpened, 0);
    AddPlist("yulkqp_lobby2.plist");
    m_vcPage.clear();
    m_vcDot.clear();
    m_pArrow = m_pHand = m_pCurDot = nullptr;
    // Pages stand edge to edge, each starting where the widths before it end: with pictures 1280
    // wide they sit at x 0 and 1280. A picture that fails to load takes no room.
    float x = 0;
    for (int i = 1; i <= kPageCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "drebmj_yd_%d.jpg", i);
        ZorvImageSprite* page = ZorvImageSprite::spriteWithFile(name, this);
        if (!page) continue;
        page->setAnchorPoint(engine::Point(0, 0));
        page->setPosition(engine::Point(x, 0));
        x += page->getContentSize().width;
        addChild(page);
        m_vcPage.push_back(page);
    }
    // Centres the two dots: with i 0 and 1 they land 50 left and 50 right of the middle.
    for (int i = 0; i < kPageCount; ++i) {
        engine::Sprite* dot = AddFrame(this, "drebmj_yd_btn1.png",
                                       engine::Point(WinWidth() / 2 - kDotGap / 2 + kDotGap * static_cast<float>(i), kDotY), 1);
        if (dot) m_vcDot.push_back(dot);
    }
    if (!m_vcDot.empty()) m_pCurDot = AddFrame(this, "drebmj_yd_btn2.png", m_vcDot.front()->getPosition(), 2);
    m_iCurPage = 1;
    m_bMoving = false;
    m_bClosed = false;
    scheduleOnce(engine::scheduleSelector(&PlayerGuidanceLayer::ShowSwipeHint), kSwipeHintDelay);
    schedule(engine::scheduleSelector(&PlayerGuidanceLayer::OnAutoTurn), kAutoTurnInterval);
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void PlayerGuidanceLayer::onExit() {
    m_vcPage.clear();
    m_vcDot.clear();
    m_pArrow = m_pHand = m_pCurDot = nullptr;
    ZorvGameLayer::onExit();
}

bool PlayerGuidanceLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (m_bMoving || m_bClosed) return false;
    m_ptTouchBegin = touch->getLocation();
    return true;
}

void PlayerGuidanceLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    if (m_bClosed) return;
    // Truncated to whole pixels before the comparison, so a drag of -90.7 becomes -90 and still
    // counts as a tap.
    const int dx = static_cast<int>(touch->getLocation().x - m_ptTouchBegin.x);
    if (dx < -kSwipeDistance && m_iCurPage < kPageCount) {
        // A page turned by hand ends the automatic turning for the rest of this showing.
        unschedule(engine::scheduleSelector(&PlayerGuidanceLayer::OnAutoTurn));
        PageUpDown(true);
    } else if (dx > kSwipeDistance && m_iCurPage > 1) {
        unschedule(engine::scheduleSelector(&PlayerGuidanceLayer::OnAutoTurn));
        PageUpDown(false);
    } else if (m_iCurPage == kPageCount) {
        OnBtnClose(nullptr);
    }
}

void PlayerGuidanceLayer::PageUpDown(bool next) {
    m_bMoving = true;
    m_iCurPage += next ? 1 : -1;
    for (std::size_t i = 0; i < m_vcPage.size(); ++i) {
        engine::Sprite* page = m_vcPage[i];
        const float width = page->getContentSize().width;
        engine::ActionInterval* move =
            engine::EaseSineOut::create(engine::MoveBy::create(kPageMoveTime, engine::Vec2(next ? -width : width, 0)));
        // The callback hangs on the first picture alone, so MoveEnd runs once per turn and not
        // once per picture.
        if (i == 0) {
            page->runAction(engine::Sequence::create(
                {move, engine::CallFunc::create(this, engine::callfuncSelector(&PlayerGuidanceLayer::MoveEnd))}));
        } else {
            page->runAction(move);
        }
    }
    // With no picture there is no action to call MoveEnd, and m_bMoving would stay set and refuse
    // new touches.
    if (m_vcPage.empty()) MoveEnd();
}

void PlayerGuidanceLayer::MoveEnd() {
    m_bMoving = false;
    // Pages count from 1 and dots from 0: page 2 lights dot 1.
    const std::size_t dot = static_cast<std::size_t>(m_iCurPage - 1);
    if (m_pCurDot && dot < m_vcDot.size()) m_pCurDot->setPosition(m_vcDot[dot]->getPosition());
    HideHints();
    if (m_iCurPage == kPageCount)
        scheduleOnce(engine::scheduleSelector(&PlayerGuidanceLayer::ShowTapHint), kTapHintDelay);
}

// Keeps the hand instead of removing it: ShowTapHint reuses it, and ShowSwipeHint returns early
// when it finds one.
void PlayerGuidanceLayer::HideHints() {
    if (m_pArrow) m_pArrow->setVisible(false);
    if (m_pHand) {
        m_pHand->stopAllActions();
        m_pHand->setVisible(false);
    }
}

void PlayerGuidanceLayer::OnAutoTurn(float) {
    if (!m_bMoving && m_iCurPage < kPageCount) PageUpDown(true);
}

void PlayerGuidanceLayer::ShowSwipeHint(float) {
    if (m_bMoving || m_iCurPage != 1 || m_pArrow || m_pHand) return;
    const float cx = WinWidth() / 2, cy = WinHeight() / 2;
    m_pArrow = AddFrame(this, "wozzdt_lobby_navigation_jt.png", engine::Point(cx + 40, cy + 35), 3);
    m_pHand = AddFrame(this, "wozzdt_lobby_navigation_hand.png", engine::Point(cx + 160, cy), 3);
    if (!m_pHand) return;
    // One round takes 2.7 s: 255 px to the left in 2 s, 0.4 s fading, 0.3 s waiting, then an
    // instant return with the opacity back at 255.
    m_pHand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(kHandMoveTime, engine::Vec2(cx - 95, cy)), engine::FadeTo::create(kHandFadeTime, 0),
         engine::DelayTime::create(kHandWaitTime), engine::Place::create(engine::Vec2(cx + 160, cy)),
         engine::FadeTo::create(0, 255)})));
}

void PlayerGuidanceLayer::ShowTapHint(float) {
    if (m_iCurPage != kPageCount || m_bMoving) return;
    const float cx = WinWidth() / 2, cy = WinHeight() / 2;
    if (!m_pHand) m_pHand = AddFrame(this, "wozzdt_lobby_navigation_hand.png", engine::Point(0, 0), 3);
    if (!m_pHand) return;
    // A hand left over from the swipe hint may have been stopped half faded and out of place, so
    // position and opacity are set afresh.
    m_pHand->stopAllActions();
    m_pHand->setPosition(engine::Point(cx + 30, cy - 200));
    m_pHand->setOpacity(255);
    m_pHand->setVisible(true);
    m_pHand->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(kTapBobTime, engine::Vec2(0, kTapBob)),
                                  engine::MoveBy::create(kTapBobTime, engine::Vec2(0, -kTapBob))})));
}

void PlayerGuidanceLayer::OnBtnClose(engine::Ref*) {
    // Removal is deferred, so a second tap can still arrive; the flag keeps the closing from being
    // logged twice.
    if (m_bClosed) return;
    m_bClosed = true;
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogType, kStateClosed, 0);
    CloseLobbyWindow(this);
}
