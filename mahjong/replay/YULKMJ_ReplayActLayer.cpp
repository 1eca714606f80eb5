/*
 * Replays one seat's claim decision in two steps: ShowActBtn draws the choices and remembers the
 * position, then TouchBtn animates the press. Each press accepted or refused by TouchBtn ends in
 * CallBackTouchEnd, at once or after 0.5 s, and that call reports to the player. HideAll and a new
 * ShowActBtn cancel a press still running, and the player is then not told of it.
 */
#include "mahjong/replay/YULKMJ_ReplayActLayer.h"

#include <cstdio>

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "mahjong/replay/YULKMJ_ReplayView.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kHandFrame = "jeftmj_game_shou.png";
const engine::Point kHandOffset(16, -24);
const float kHandEndScale = 0.5f;
const int kHandZOrder = 10;

bool IsPosition(int position) { return position >= 0 && position < 4; }

// View model 1 has position-numbered pictures only for position 1; the other seats share one set.
// For button 3 enabled there, position 1 gives "jeftmj_replay_actbtnE_1_3.png" and position 2
// gives "2Dmj_game_lbtn_3.png".
std::string ButtonFrame(int button, int position, bool enabled) {
    char name[64];
    const bool own = YULKMJ_GameData::GetInstance()->m_iViewModel != 1 || position == 1;
    if (own) std::snprintf(name, sizeof name, enabled ? "jeftmj_replay_actbtnE_%d_%d.png" : "jeftmj_replay_actbtn_%d_%d.png", position, button);
    else std::snprintf(name, sizeof name, enabled ? "2Dmj_game_lbtn_%d.png" : "2Dmj_replay_actbtn_%d.png", button);
    return name;
}

}  // namespace

// The range check guards the four-entry tables and the kButtons entries read from each. Invalid
// arguments give (0, 0), which GetHandPos turns into (16, -24).
engine::Point YULKMJ_ReplayActLayer::GetBtnPos(int button, int position) {
    if (!IsPosition(position) || button < 0 || button >= kButtons) return engine::Point(0, 0);
    const engine::Point* table[4] = {PT::g_ptReplayActBtn_0, PT::g_ptReplayActBtn_1, PT::g_ptReplayActBtn_2, PT::g_ptReplayActBtn_3};
    return PT::g_ptReplayActBtnStart[position] + table[position][button];
}

engine::Point YULKMJ_ReplayActLayer::GetHandPos(int button, int position) { return GetBtnPos(button, position) + kHandOffset; }

// Both cleanups are needed to cancel an earlier press: its end action runs either on the hand
// sprite, stopped by the removal with cleanup, or on the layer itself. Button numbers out of range
// are ignored and repeated ones change nothing.
void YULKMJ_ReplayActLayer::ShowActBtn(int position, const std::vector<int>& buttons) {
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    m_iButton = -1;
    for (bool& enabled : m_bEnabled) enabled = false;
    if (!IsPosition(position)) {
        HideAll();
        return;
    }
    setVisible(true);
    m_iPosition = position;
    for (int button : buttons) {
        if (button >= 0 && button < kButtons) m_bEnabled[button] = true;
    }
    for (int button = 0; button < kButtons; ++button) {
        const std::string frame = ButtonFrame(button, position, m_bEnabled[button]);
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        if (!sprite) {
            engine::log("YULKMJ_ReplayActLayer::ShowActBtn:no frame[%s]", frame.c_str());
            continue;
        }
        sprite->setPosition(GetBtnPos(button, position));
        addChild(sprite, 1);
    }
}

void YULKMJ_ReplayActLayer::TouchBtn(int button, int position) {
    // After HideAll m_iPosition is -1, so a press for position -1 would match without the second
    // test. On this path the player is called before TouchBtn returns, with the position shown
    // rather than the one passed.
    if (position != m_iPosition || m_iPosition < 0 || button < 0 || button >= kButtons) {
        m_iButton = button;
        CallBackTouchEnd();
        return;
    }
    m_iButton = button;
    engine::Sprite* hand = engine::Sprite::createWithSpriteFrameName(kHandFrame);
    engine::FiniteTimeAction* end = engine::CallFunc::create(this, engine::callfuncSelector(&YULKMJ_ReplayActLayer::CallBackTouchEnd));
    if (!hand) {
        // Without the picture the press still takes its time.
        runAction(engine::Sequence::create(engine::DelayTime::create(kHandWait + kHandShrink), end));
        return;
    }
    hand->setPosition(GetHandPos(button, position));
    addChild(hand, kHandZOrder);
    hand->runAction(engine::Sequence::create(engine::DelayTime::create(kHandWait), engine::ScaleTo::create(kHandShrink, kHandEndScale), end));
}

// The player is called last, from local copies, so it may call ShowActBtn inside the callback
// without this cleanup wiping the new buttons. The members keep their values until the next
// ShowActBtn or HideAll.
void YULKMJ_ReplayActLayer::CallBackTouchEnd() {
    const int position = m_iPosition;
    const int button = m_iButton;
    // The hand's own action is running this call: it goes at the end of the frame's removals.
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    setVisible(false);
    if (m_pReplayView) m_pReplayView->CallBackTouchActBtn(position, button);
}

void YULKMJ_ReplayActLayer::HideAll() {
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    m_iPosition = -1;
    m_iButton = -1;
    setVisible(false);
}

// Flags are written in button order: position 2 offered buttons 0 and 4, none pressed yet, gives
// "pos=2 pressed=-1 enabled=10001".
std::string YULKMJ_ReplayActLayer::describe() const {
    std::string enabled;
    for (bool on : m_bEnabled) enabled += on ? '1' : '0';
    return "pos=" + std::to_string(m_iPosition) + " pressed=" + std::to_string(m_iButton) + " enabled=" + enabled;
}

}  // namespace fourmj_Zuqhimvelo
