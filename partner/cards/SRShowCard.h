#pragma once
// SRShowCard: the cards a seat shows (report and show-card messages), small and face up on a
// nine-slice frame "kletddz_kuang_tp.png" anchored at its top-left corner; 11 cards a line,
// card i at ((i mod 11) x gap x + 16, -(i / 11) x gap y - 30). Engine thread only.
#include <vector>

#include "partner/cards/SpriteCardManage.h"

namespace engine {
class Scale9Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class SRShowCard : public SpriteCardManage {
public:
    static constexpr int kPerLine = 11;

    SRShowCard(float width, float height, int gapX, int gapY, float scale);

    void onEnter() override;
    void ResetAllCardPosition() override;
    // Adds the cards (card numbers), sorted by their card bytes ascending, as small face-up
    // cards.
    void AddCards(const std::vector<int>& cards);
    // Shows the area; hiding also removes the cards.
    void Show(bool show);

    // --- fields, in order ---
    engine::Size m_size;
    int m_iGapX;
    int m_iGapY;
    float m_fScale;
    engine::Scale9Sprite* m_pFrame = nullptr;  // child while on the stage
};

}  // namespace ns_yulkts_Zuqhimvelo
