#pragma once
// ReplayCards: a face-up hand in one centred line, g_iSelfHandCardGap x the scale apart: the
// teammate's cards on the table (each card with its shadow) and the replay player's hands.
// Engine thread only.
#include <vector>

#include "partner/cards/SpriteCardManage.h"

namespace ns_yulkts_Zuqhimvelo {

class ReplayCards : public SpriteCardManage {
public:
    explicit ReplayCards(float scale);

    void ResetAllCardPosition() override;
    // Keeps the position and adds the cards (card numbers) face up, selected and sorted; with
    // `shadow` (the table's teammate row) every card shows its shadow.
    void AddCards(int position, const std::vector<int>& cards, bool shadow);

    // --- fields, in order ---
    int m_iPosition = -1;
    float m_fScale;
    engine::Point m_ptRow;  // the line's centre, pixels
};

}  // namespace ns_yulkts_Zuqhimvelo
