#pragma once
// SendCard: the cards a seat has played, one row per screen position (1 the own seat), and at
// the end of a hand the cards left in a hand (the "rest" mode, moved by the position's
// g_ptSRSendCardEndPublic). Lines of 33 cards for the own position and 10 for the others,
// 28 pixels apart; the gap narrows from g_iSendCardGap + 10 to g_iSendCardGap as the row
// fills a line. The own played cards fly in from where they lay in the hand. Pixels; the
// layout (PT) is read at construction. Engine thread only.
#include <vector>

#include "partner/cards/SpriteCardManage.h"

namespace ns_yulkts_Zuqhimvelo {

class SendCard : public SpriteCardManage {
public:
    static constexpr float kLineHeight = 28;
    static constexpr int kFlySteps = 8;

    SendCard(int position, engine::Point point, float scale);

    // The gap for the cards held: g_iSendCardGap with more cards than fit a line or fewer
    // than two, else g_iSendCardGap x (cards per line - 1) / (cards - 1), kept within
    // g_iSendCardGap .. g_iSendCardGap + 10.
    void ChangeCardGap();
    void ResetAllCardPosition() override;
    // Position 1 after a reconnect: one centred line at the row's height, no animation.
    void ShowSelfTableCardLoginAgain();
    // Position 1: each card flies from `starts` (one per card in row order; a card without one
    // starts at its place) to its centred place in 8 steps at least 15 ms apart, shrinking
    // from scale 1 to the row's scale; then the exact places.
    void ShowCardFly(const std::vector<engine::Point>& starts);
    void SetLandFarmerIndex(bool banker) { m_iLandFarmerIndex = banker ? 2 : 1; }
    // Passes the side index to the base's sign, which shows nothing.
    void ShowLandOwnerSign();
    // The row shows the cards left at the end of a hand (moved by the end offset).
    void SetShowRest(bool rest);

    void update(float dt) override;

    // --- fields, in order ---
    int m_iPosition;
    int m_iLineNum;  // cards per line
    engine::Point m_ptRow;
    float m_fScale;
    int m_iGap;
    bool m_bShowRest = false;
    int m_iLandFarmerIndex = 1;
    bool m_bFlying = false;
    std::vector<engine::Point> m_vcFlyTarget;
    std::vector<engine::Point> m_vcFlyStep;
    float m_fScaleStep = 0;
    int m_iFlyStep = 0;
    int64_t m_iLastFlyMs = 0;

private:
    engine::Point CentredPlace(int index, int count) const;
};

}  // namespace ns_yulkts_Zuqhimvelo
