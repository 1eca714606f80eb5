#pragma once
// SanRenDealCard: the deal animation of the three-seat table. A row of seventeen face-down
// cards gathers into a pile; then three fly sprites sweep towards the seats and every third
// of their steps deals one round (one card to each seat row), seventeen rounds in all. The
// marker card of the deal message shows face up at its holder's place when it is dealt to the
// own hand and, for the opponents, in the drawn round. At the end the three bottom cards lie
// face down, the own hand takes touches and the view hears OnDealOK.
//
// Steps are gated by the engine's clock (5 ms between steps while laying out and gathering,
// 40 ms while flying); the counters are shared by all instances. The random round comes from
// one seedable generator (SetRandSeed), so a deal can be repeated. The view owns the seat rows
// and the bottom-card row and keeps them alive while the deal runs. Engine thread only.
#include <cstdint>

#include "ddz/cards/ISanRenCardView.h"
#include "ddz/cards/SpriteCardManage.h"
#include "framework/store/ZorvRand.h"

namespace ns_ddz_Zuqhimvelo {

class BaseCard;

class SanRenDealCard : public SpriteCardManage {
public:
    enum DealState { DEAL_STATE_LAY_OUT = 0, DEAL_STATE_GATHER = 1, DEAL_STATE_FLY = 2 };
    static constexpr int kSelfCardCount = 17;
    static constexpr int kSeatRows = 3;

    // `seatRows` by screen position: 0 and 2 the opponents, 1 the own hand (may hold nulls).
    SanRenDealCard(ISanRenCardView* view, SpriteCardManage* const seatRows[kSeatRows], BaseCard* baseCard);

    // Prepares a deal: the own 17 wire bytes (`cards`, null: none), the marker card's wire byte
    // and the screen position 0..3 of its holder. A byte that names no card deals nothing to
    // the own hand; a marker byte naming no card is logged as "[Error] landCard error card =
    // -1" and the deal then runs without the marker. The second and fifth arguments are not
    // used.
    void IniDealInfo(const char* cards, int, char markerCard, int markerSeat, int);
    // Seeds the deal's generator (the random round of the next IniDealInfo calls).
    static void SetRandSeed(uint32_t seed);

    void onEnter() override;
    void onExit() override;
    void ResetAllCardPosition() override;
    void update(float dt) override;

    // --- fields, in order ---
    int m_iSelfCard[kSelfCardCount];
    int m_iRandRound = 0;  // 0..7
    int m_iLandCard = -1;
    int m_iLandCardPos = -1;
    int m_iState = DEAL_STATE_LAY_OUT;
    SpriteCardManage* m_pSeatRows[kSeatRows];
    BaseCard* m_pBaseCard;
    ISanRenCardView* m_pGameView;
    float m_fGatherStep[kSelfCardCount];
    engine::Sprite* m_pFlySprite[kSeatRows];
    float m_fFlyStep[kSeatRows];
    engine::Sprite* m_pLandCardSprite = nullptr;
    int m_iCardTotal = 54;

    // Shared by all instances.
    static int64_t s_iLastStepTime;
    static int s_iRoundCount;
    static int s_iFlyStepCount;

private:
    void StepLayOut();
    void StepGather();
    void StepFly();
    void DealOneRound();
    void FinishDeal();
    void ShowLandCard();
    void RemoveFlySprites();
    static void ResetCounters();
    static ZorvRandKiss& DealRand();
};

}  // namespace ns_ddz_Zuqhimvelo
