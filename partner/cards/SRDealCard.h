#pragma once
// SRDealCard: the deal animation of the partner table, driven every frame. A row of 27
// face-down cards is laid out (one card per step), gathers to the window centre in 10 steps
// and becomes the 108-card deck; four fly sprites then sweep towards the seats and every third
// of their steps deals one round: the next own card face up into the own hand, a face-down card
// into each other hand, one card less in the deck and the deal sound. After 27 rounds the own
// hand takes touches, the sprites and the deck go and the view hears OnDealOK.
//
// Steps are gated by the engine's clock: at least 5 ms apart while laying out and gathering,
// 40 ms while dealing. The view owns the four hands and keeps them alive while the deal runs;
// the bottom-card row is not used. Engine thread only.
#include <cstdint>

#include "partner/cards/SpriteCardManage.h"

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class SRDealCard : public SpriteCardManage {
public:
    enum DealPhase { DEAL_PHASE_LAY_OUT = 0, DEAL_PHASE_GATHER = 1, DEAL_PHASE_DEAL = 2, DEAL_PHASE_DONE = 3 };
    static constexpr int kOwnCards = 27;
    static constexpr int kDeckCards = 108;
    static constexpr int kSeats = 4;
    static constexpr int kGatherSteps = 10;
    static constexpr int kFlyStepsPerRound = 3;

    // `hands` by screen position (1 the own hand); entries may be null.
    SRDealCard(SRGameView* view, SpriteCardManage* const hands[kSeats], SpriteCardManage* bottomRow);

    // Keeps the own card numbers (at most 27; numbers naming no card deal nothing) and the
    // banker's position, and starts from the first step.
    void IniDealInfo(const std::vector<int>& ownCards, int bankerPos);

    void onEnter() override;
    void onExit() override;
    void ResetAllCardPosition() override;
    void update(float dt) override;

    int Phase() const { return m_iPhase; }
    int RoundsDealt() const { return m_iRound; }

    // --- fields, in order ---
    SRGameView* m_pGameView;
    SpriteCardManage* m_pHands[kSeats];
    std::vector<int> m_vcOwnCards;
    int m_iBankerPos = -1;
    int m_iPhase = DEAL_PHASE_LAY_OUT;
    int m_iStep = 0;
    int m_iRound = 0;
    int64_t m_iLastStepMs = 0;
    float m_fGatherStep[kOwnCards] = {};
    engine::Sprite* m_pFlySprite[kSeats] = {};  // children while dealing
    float m_fFlyStep[kSeats] = {};

private:
    void StepLayOut();
    void StepGather();
    void StepDeal();
    void DealOneRound();
    void FinishDeal();
    void RemoveFlySprites();
};

}  // namespace ns_yulkts_Zuqhimvelo
