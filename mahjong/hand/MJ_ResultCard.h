#pragma once
// MJ_ResultCard: one seat's hand as a flat strip for the result screens: its melds (a gap of
// 8 after each), then its standing tiles, the winning tile of a 3k + 2 hand 16 further apart,
// all with the stand-alone own-hand sprites; the strip is scaled to fit 584 points (less when
// it runs longer than a full hand). Built on entering the stage.
//
// Ownership: made by the result screens for one hand. Engine thread only.
#include <vector>

#include "framework/ui/ZorvGameLayer.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"

namespace fourmj_Zuqhimvelo {

class MJ_ResultCard : public ZorvGameLayer {
public:
    static constexpr float kFitWidth = 584;
    static constexpr float kMeldGap = 8;
    static constexpr float kWinningGap = 16;

    MJ_ResultCard(const std::vector<int>& cards, const std::vector<CPGType>& melds) : m_vcCards(cards), m_vcCPG(melds) {}

    void onEnter() override;

    std::vector<int> m_vcCards;   // tile indices
    std::vector<CPGType> m_vcCPG;
    // The strip's length before scaling (the x after its last tile) and its scale.
    float m_fStripWidth = 0;
    float m_fStripScale = 1;

private:
    void PutTile(int card, float x, const engine::Point& faceOffset);
};

}  // namespace fourmj_Zuqhimvelo
