#pragma once
// MJ_AniPromptSendCard: the hint to discard (no screen creates it in this build): a hand
// "mj_hand.png" at PT::g_ptAniPromptSendCard rising and fading in 30 steps of at least 60 ms,
// beside a talk bubble of game text 137 at PT::g_ptAniPromptLabel, for `repeats` rounds
// (0: for ever). Ownership: the animation queue that plays it. Engine thread only.
#include "framework/ui/AniBase.h"

namespace fourmj_Zuqhimvelo {

class MJ_AniPromptSendCard : public AniBase {
public:
    static constexpr int kSteps = 30;
    static constexpr unsigned kStepMs = 60;
    static constexpr int kTextPrompt = 137;

    explicit MJ_AniPromptSendCard(int repeats) : m_iRepeats(repeats) {}

    // The talk bubble of `text` (its first line): the text over an image-font background of
    // "mj_free_talk_bg.png" ("0", n times "1", "2"). Autoreleased; null without a label.
    static engine::Node* GetTalkLabel(const char* text);

    void onEnter() override;
    bool UpdateFrame(float dt) override;

    int m_iRepeats;
    int m_iRound = 0;
    int m_iStep = 0;
    unsigned m_uLastStep = 0;
    bool m_bStepped = false;
    engine::Node* m_pHand = nullptr;  // a child, observed
};

}  // namespace fourmj_Zuqhimvelo
