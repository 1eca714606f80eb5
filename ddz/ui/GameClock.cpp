/*
 * Counts a turn down with a one-second timer and acts when it reaches zero. ShowClock sets the
 * state and starts the timer, OnTimer lowers the seconds, and RunOut ends the turn in one of two
 * ways, chosen by SRGameView::m_iGameType. The state is kept apart from the pictures, so a
 * position and seconds set before onEnter are drawn once it builds them.
 */
#include "ddz/ui/GameClock.h"

#include <cstdio>
#include <vector>

#include "ddz/cards/SpriteCardManage.h"
#include "ddz/ui/SanRenUiTools.h"
#include "ddz/view/SRGameView.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

const char* const kClockFrame = "kletddz_clock.png";
const char* const kDigitsImage = "kletddz_nub_djs.png";
const char* const kDigitsMap = "0123456789";
const float kLabelDrop = 15;
const float kShakeStep = 1.0f / 15.0f;
const float kShakeDegrees = 10;
const float kShakePause = 1.0f;

}  // namespace

int GameClock::RoomCardSeconds(CLOCK_TYPE kind) {
    switch (kind) {
        case CLOCK_TYPE_SEND_CARD:
            return 25;
        case CLOCK_TYPE_REPORT:
            return 15;
        default:
            // Bidding turns and kinds without a case of their own.
            return 10;
    }
}

GameClock::GameClock(SpriteCardManage* hand) : ZorvGameLayer(nullptr), m_pHandCard(hand) { setVisible(false); }

void GameClock::onEnter() {
    ZorvGameLayer::onEnter();
    m_pClockSprite = FrameSprite(kClockFrame);
    m_pClockSprite->setPosition(m_ptClock);
    addChild(m_pClockSprite);
    const engine::Size size = m_pClockSprite->getContentSize();
    m_pSecondsLabel = ZorvLableAscIIEx::CreateLableAscIIEx(kDigitsImage, kDigitsMap, 0, 1);
    m_pSecondsLabel->setPosition(size.width / 2, size.height / 2 - kLabelDrop);
    m_pClockSprite->addChild(m_pSecondsLabel);
    ShowSeconds();
}

void GameClock::onExit() {
    ZorvGameLayer::onExit();  // children and timers go
    m_pClockSprite = nullptr;
    m_pSecondsLabel = nullptr;
    m_bShaking = false;
}

void GameClock::ShowSeconds() {
    if (m_pSecondsLabel) m_pSecondsLabel->SetNum(m_iSeconds);
}

void GameClock::ShowClock(int seconds, int seat, CLOCK_TYPE kind, const engine::Point& at) {
    // In game type 1 the given seconds are dropped: a play turn gets 25 even when 10 is passed.
    if (SRGameView::m_iGameType == 1) seconds = RoomCardSeconds(kind);
    setVisible(true);
    m_eType = kind;
    m_iTurnSeconds = seconds;
    m_iSeconds = seconds;
    m_iSeat = seat;
    m_ptClock = at;
    m_bShaking = false;
    if (m_pClockSprite) {
        m_pClockSprite->setPosition(at);
        m_pClockSprite->stopAllActions();
        // Stopping a shake midway can leave the picture tilted, so it is set upright.
        m_pClockSprite->setRotation(0);
    }
    ShowSeconds();
    SetTimer(TIMER_SECOND, 1.0f, 0);
}

void GameClock::ResetClock() {
    m_iSeconds = 0;
    setVisible(false);
    StopClock();
}

void GameClock::StopClock() {
    KillTimer(TIMER_SECOND);
    m_bShaking = false;
    if (m_pClockSprite) m_pClockSprite->stopAllActions();
}

void GameClock::OnTimer(int id) {
    if (id != TIMER_SECOND) return;
    // A clock started at 3 shows 2, 1 and 0 and runs out on the third tick; one started at 0 runs
    // out on the first and does not go below zero.
    if (m_iSeconds >= 1) {
        --m_iSeconds;
        ShowSeconds();
    }
    if (m_iSeconds > 0) {
        // Tested after the decrease, so a turn of 5 seconds sounds at 4, 3, 2 and 1.
        if (m_iSeat == kSelfPos && m_iSeconds <= kTickFrom) GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "clok");
        return;
    }
    RunOut();
}

void GameClock::RunOut() {
    // Without this the timer would come back each second and, in game type 1, add one more shake
    // each time.
    KillTimer(TIMER_SECOND);
    if (SRGameView::m_iGameType == 1) {
        // A room-card turn waits for the player: the clock shakes and stays.
        m_bShaking = true;
        if (!m_pClockSprite) return;
        // Six steps of 1/15 s end upright, then the 1 s pause follows, so a round takes 1.4 s.
        const float angles[] = {kShakeDegrees, -kShakeDegrees, kShakeDegrees, -kShakeDegrees, kShakeDegrees, 0};
        std::vector<engine::FiniteTimeAction*> actions;
        for (float angle : angles) actions.push_back(engine::RotateTo::create(kShakeStep, angle));
        actions.push_back(engine::DelayTime::create(kShakePause));
        engine::Action* shake = engine::RepeatForever::create(engine::Sequence::createWithVector(actions));
        shake->setTag(TAG_SHAKE);
        m_pClockSprite->runAction(shake);
        return;
    }
    // Hidden before the automatic play, so that a clock shown for the next turn during that call
    // would not be hidden again.
    setVisible(false);
    if (m_iSeat == kSelfPos && m_pHandCard) m_pHandCard->AutoPressBtn();
}

std::string GameClock::describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "seat=%d seconds=%d kind=%d", m_iSeat, m_iSeconds, static_cast<int>(m_eType));
    return std::string(text) + (m_bShaking ? " shaking" : "");
}

}  // namespace ns_ddz_Zuqhimvelo
