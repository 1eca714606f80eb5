#pragma once
// SendCard: the cards a seat has just played, one row per seat position on the table (1 is
// the own seat); the result panel also makes one per seat for the cards left in each hand
// (result mode). The own played cards fly in from their places in the hand. Positions are
// pixels; the layout globals (PT) are read at construction. Engine thread only.
#include <vector>

#include "ddz/cards/SpriteCardManage.h"

namespace ns_ddz_Zuqhimvelo {

class SendCard : public SpriteCardManage {
public:
    // `position` is the screen position 0..3 (another value is laid out like position 0).
    SendCard(int position, engine::Point anchor, float scale);

    void ResetAllCardPosition() override;
    // The own played cards fly from `starts` (one per card, in row order; a card without one
    // starts at its place) to the row in eight steps of more than 14 ms each.
    void ShowCardFly(const std::vector<engine::Point>& starts);
    // Position 1: every card straight at its row place (after a reconnect).
    void ShowSelfTableCardLoginAgain();
    // A straight or pair straight holding a two and an ace or a three is shown with the ace
    // and the two low (counted 1 and 2). Other shapes keep their order.
    void ShunZiReorderCard(int shapeCode);
    void SetLandFarmerIndex(bool landlord) { m_iLandFarmerIndex = landlord ? 2 : 1; }
    // The landlord sign on the last card (shown only for the landlord's row).
    void ShowLandOwnerSign();

    void update(float dt) override;

    // --- fields, in order ---
    int m_iPosition;
    bool m_bResultMode = false;
    std::vector<engine::Point> m_vcFlyStep;
    std::vector<engine::Point> m_vcFlyTarget;
    float m_fScaleStep = 0;
    int m_iLineNum;  // cards per line: 33 for position 1, 10 for the others
    engine::Point m_ptResultOffset;
    engine::Point m_ptAnchor;
    float m_fScale;
    int m_iGap;
    int m_iLandFarmerIndex = 1;

    // The clock of the last fly step, shared by all rows of this kind.
    static int64_t s_iLastFlyTime;

private:
    engine::Point FlyTarget(int index, int count) const;
    void FollowCards();

    int m_iFlyStepCount = 0;
};

}  // namespace ns_ddz_Zuqhimvelo
