#pragma once
// BaseCard: the landlord's three bottom cards at the top of the table, centred on the row's
// origin. ShowBaseCard flips them open one by one and holds the table view's server messages
// (GameViewBase::m_iLockMainMsgCount) until the last one is open; emptying the row or leaving
// the stage during the flips releases that hold too. Engine thread only.
#include <vector>

#include "engine/Sprite.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

// One bottom card; owned by its row, its sprites are children of the row.
struct BaseCardInfo {
    int iCardNum = 0;
    engine::Point pt;
    engine::Sprite* pBackSprite = nullptr;
    engine::Sprite* pCardSprite = nullptr;  // the face
    engine::Sprite* pOtherSprite = nullptr;  // never filled
};

class BaseCard : public ZorvGameLayer {
public:
    // Takes the gap and the scale of the layout globals (PT) of the moment.
    BaseCard();
    ~BaseCard() override;

    // A face-down card ("cardback.png"), or a face-up one shown or hidden by `visible`; a
    // face-up number outside 0..59 is refused (logged).
    void AddCard(int number, bool back, bool visible);
    // Flips the cards open, `delay` seconds apart: each card without a face takes its number
    // from `numbers` (one per card in row order; null: none). Nothing without cards.
    void ShowBaseCard(const int* numbers, float delay, bool flag);
    // Appends the cards' numbers.
    void GetBaseCard(std::vector<int>& out) const;
    void RemoveAllCard();
    void ResetAllCardPosition();

    int GetCardCount() const { return static_cast<int>(m_vcBaseCard.size()); }
    void onExit() override;

    // --- fields, in order ---
    std::vector<BaseCardInfo*> m_vcBaseCard;
    int m_iGap;
    float m_fScale;
    int m_iFlipIndex = 0;
    float m_fFlipDelay = 0.5f;
    bool m_bShowFlag = false;

private:
    // Reveals the card at the flip index, then starts the next flip or ends the hold.
    void OnFlipStep();
    void RunFlip(BaseCardInfo* card, bool withDelay);
    // Stops a running flip sequence and releases its hold on the server messages.
    void EndFlip();

    bool m_bHoldingMsg = false;
};

}  // namespace ns_ddz_Zuqhimvelo
