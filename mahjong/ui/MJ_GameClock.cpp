/*
 * Counts down the seconds of one seat's turn and ties the digits, sounds and discard tip to the
 * count. SetClock starts the one-second tick, OnTick does the work and ends the tick itself at
 * zero, and ClearClock stops it early. m_iSeat decides who gets sounds and the tip, so ResetClock
 * silences a running count just by forgetting the seat.
 */
#include "mahjong/ui/MJ_GameClock.h"

#include <cstdio>

#include "mahjong/view/DREBMJ_GameView.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "widgets/AsciiImageLabel.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kDigits = "yulkmj_zm_djs.png";
const char* const kDigitMap = "0123456789";
const int kSpacing = -8;
const engine::Point kPos3D(640, 418);
const engine::Point kPos2D(640, 374);
const int kSoundTick = 15;
const int kSoundTimeOut = 9;
const int kShowFrom = 5;
const int kTickSoundFrom = 3;
const int kTipAt = 4;

bool SoundSeat(int seat) { return seat == 1 || seat == MJ_GameClock::kCentreSeat; }

}  // namespace

void MJ_GameClock::onEnter() {
    ZorvGameLayer::onEnter();
    if (!m_pNumLabel) {
        int spacing[10];
        for (int& s : spacing) s = kSpacing;
        m_pNumLabel = AsciiImageLabel::CreateLableAscIIEx(kDigits, kDigitMap, spacing, 1);
        addChild(m_pNumLabel);
    }
    ShowSeconds();
    SwitchViewModel();
}

// The seconds and the seat are kept, so onEnter shows the old count again, but it does not restart
// the tick.
void MJ_GameClock::onExit() {
    unschedule(engine::scheduleSelector(&MJ_GameClock::OnTick));
    ZorvGameLayer::onExit();  // drops the children
    m_pNumLabel = nullptr;
}

void MJ_GameClock::SwitchViewModel() {
    if (m_pNumLabel) m_pNumLabel->setPosition(YULKMJ_GameData::GetInstance()->m_iViewModel == 1 ? kPos2D : kPos3D);
}

void MJ_GameClock::ShowSeconds() {
    if (!m_pNumLabel) return;
    char text[16];
    std::snprintf(text, sizeof text, "%02d", m_iSeconds);
    m_pNumLabel->SetString(text);
}

void MJ_GameClock::SetClock(int seconds, int seat, bool force) {
    if (seat == m_iSeat && !force) return;
    m_iSeconds = seconds;
    m_iSeat = seat;
    ShowSeconds();
    schedule(engine::scheduleSelector(&MJ_GameClock::OnTick), 1.0f);
}

// The tip is tested before the decrement and the sound after it, so the tick that finds 4 on the
// own seat shows the tip, changes the digits to 03 and plays the first tick sound. Ticks sound at
// 3, 2, 1 and 0; the time-out sound comes one tick later, when the count is found at zero.
void MJ_GameClock::OnTick(float) {
    if (m_iSeconds <= 0) {
        unschedule(engine::scheduleSelector(&MJ_GameClock::OnTick));
        if (SoundSeat(m_iSeat) && m_pNumLabel && m_pNumLabel->isVisible()) MJ_GameSound::shareGameSound()->PlayGameSound(kSoundTimeOut);
        return;
    }
    if (m_iSeconds == kTipAt && m_iSeat == 1 && m_pGameView) m_pGameView->ShowSendTips(true);
    --m_iSeconds;
    ShowSeconds();
    if (m_iSeconds <= kShowFrom && m_pNumLabel) m_pNumLabel->setVisible(true);
    if (SoundSeat(m_iSeat) && m_iSeconds <= kTickSoundFrom) MJ_GameSound::shareGameSound()->PlayGameSound(kSoundTick);
}

// With the seat at -1, a later SetClock for the same seat passes its early return even without
// force.
void MJ_GameClock::ResetClock() {
    if (m_pGameView) m_pGameView->ShowSendTips(false);
    m_iSeat = -1;
}

void MJ_GameClock::ClearClock() {
    unschedule(engine::scheduleSelector(&MJ_GameClock::OnTick));
    ResetClock();
    m_iSeconds = 0;
    ShowSeconds();
}

}  // namespace fourmj_Zuqhimvelo
