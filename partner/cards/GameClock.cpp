/*
 * Runs a countdown driven by a one-second timer. ShowClock sets the seconds, position and kind and
 * restarts the timer; OnSecondTimer counts down and, at zero, either shakes the sprite or resets
 * the clock and lets the own hand act. Both ShowClock and ResetClock end a shake left from an
 * earlier turn.
 */
#include "partner/cards/GameClock.h"

#include <cstdio>

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "partner/cards/SpriteCardManage.h"
#include "partner/view/SRGameView.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr float kTick = 1.0f;
constexpr int kTickSoundFrom = 5;
constexpr float kShakeStep = 1.0f / 15;
constexpr float kShakePause = 1.0f;
constexpr float kLabelBelowMiddle = 15;

}  // namespace

GameClock::GameClock(SpriteCardManage* hand) : m_pHandCard(hand) {}

// In game type 1 the asked seconds are ignored: 30 asked for CLOCK_TYPE_SEND_CARD gives 25. In
// other types the same call gives 30.
int GameClock::ClockSeconds(int gameType, int seconds, CLOCK_TYPE kind) {
    if (gameType != 1) return seconds;
    if (kind == CLOCK_TYPE_SEND_CARD) return 25;
    if (kind == CLOCK_TYPE_REPORT) return 15;
    return 10;
}

void GameClock::Build() {
    // Both onEnter and ShowClock call Build, so the clock can be started before it enters the
    // stage; this check keeps the second call from building a second sprite.
    if (m_pClockSprite) return;
    m_pClockSprite = SpriteCardManage::CreateFrameSprite("kletddz_clock.png");
    addChild(m_pClockSprite);
    m_pNumLabel = ZorvLableAscIIEx::CreateLableAscIIEx2("kletddz_nub_djs.png", "0123456789", 0, 1);
    if (m_pNumLabel) {
        const engine::Size size = m_pClockSprite->getContentSize();
        m_pNumLabel->setPosition(engine::Point(size.width / 2, size.height / 2 - kLabelBelowMiddle));
        m_pClockSprite->addChild(m_pNumLabel);
    }
}

void GameClock::onEnter() {
    ZorvGameLayer::onEnter();
    Build();
    // A clock already started by ShowClock has seconds left and must stay visible.
    if (m_iSeconds <= 0) setVisible(false);
}

void GameClock::StopShake() {
    if (!m_pClockSprite) return;
    m_pClockSprite->stopActionByTag(kShakeTag);
    m_pClockSprite->setRotation(0);
}

bool GameClock::IsShaking() const { return m_pClockSprite && m_pClockSprite->getActionByTag(kShakeTag); }

void GameClock::ShowClock(int seconds, int position, CLOCK_TYPE kind, const engine::Point& point) {
    Build();
    m_iSeconds = ClockSeconds(SRGameView::m_iGameType, seconds, kind);
    m_iPosition = position;
    m_eType = kind;
    setVisible(true);
    m_pClockSprite->setPositionInPixels(point);
    StopShake();
    if (m_pNumLabel) m_pNumLabel->SetNum(m_iSeconds);
    // Dropping the old timer first gives the new turn a whole first second.
    unschedule(engine::scheduleSelector(&GameClock::OnSecondTimer));
    schedule(engine::scheduleSelector(&GameClock::OnSecondTimer), kTick);
}

void GameClock::ResetClock() {
    m_iSeconds = 0;
    setVisible(false);
    unschedule(engine::scheduleSelector(&GameClock::OnSecondTimer));
    StopShake();
}

void GameClock::OnSecondTimer(float) {
    // After a game type 1 timeout the timer keeps running with 0 seconds; without this return each
    // tick would start another shake.
    if (m_iSeconds < 1) return;
    --m_iSeconds;
    if (m_pNumLabel) m_pNumLabel->SetNum(m_iSeconds);
    if (m_iSeconds > 0) {
        if (m_iPosition == kOwnPosition && m_iSeconds <= kTickSoundFrom) {
            GameSoundDDZ::shareGameSoundDDZ()->PlaySoundFile("eff", "clok");
        }
        return;
    }
    if (SRGameView::m_iGameType == 1) {
        if (!m_pClockSprite) return;
        // One cycle is six turns of 1/15 s and a pause of 1 s, 1.4 s in all. It ends at angle 0,
        // so the clock rests upright.
        engine::Action* shake = engine::RepeatForever::create(engine::Sequence::create(
            {engine::RotateTo::create(kShakeStep, 10), engine::RotateTo::create(kShakeStep, -10),
             engine::RotateTo::create(kShakeStep, 10), engine::RotateTo::create(kShakeStep, -10),
             engine::RotateTo::create(kShakeStep, 10), engine::RotateTo::create(kShakeStep, 0),
             engine::DelayTime::create(kShakePause)}));
        shake->setTag(kShakeTag);
        m_pClockSprite->runAction(shake);
        return;
    }
    const int position = m_iPosition;
    // The reset comes before the automatic play; done afterwards, it would wipe out a turn that
    // the play had started on this clock.
    ResetClock();
    if (position == kOwnPosition && m_pHandCard) m_pHandCard->AutoPressBtn();
}

std::string GameClock::describe() const {
    // Three ints of up to 11 characters plus 24 of text make 57, so the result fits with its
    // terminator.
    char text[64];
    std::snprintf(text, sizeof text, "position=%d seconds=%d kind=%d", m_iPosition, m_iSeconds,
                  static_cast<int>(m_eType));
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
