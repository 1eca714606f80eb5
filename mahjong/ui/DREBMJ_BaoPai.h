#pragma once
// DREBMJ_BaoPai: the bao tile box of the mahjong table: the label "yulkmj_yx_bp.png", the tile
// base "yulkmj_yx_bppaidi.png" (shown with a tile) and the tile's face at scale 0.6. Placed by
// the view model: (127, 652) on the 3D table, (65, 652) on the 2D one. Engine thread only.
#include <string>

#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class DREBMJ_BaoPai : public ZorvGameLayer {
public:
    void onEnter() override;
    void onExit() override;
    // Removes the tile face and hides the base.
    void BaoPaiInit();
    // Show(-1, true) shows the box without a tile (not revealed yet); Show(any, false) hides it.
    void Show(int tile, bool show);
    void SwitchViewMode(int model);

    std::string describe() const override { return "tile=" + std::to_string(m_iTile); }

    int m_iTile = -1;  // the tile shown, -1 none
    engine::RefPtr<engine::Sprite> m_pCard;
    engine::Sprite* m_pCardBg = nullptr;  // a child, observed
};

}  // namespace fourmj_Zuqhimvelo
