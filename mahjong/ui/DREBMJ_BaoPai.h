#pragma once
// The bao tile box of the mahjong table, in its least form: it keeps the tile it shows (-1
// none) and is shown or hidden; the label, the tile base and the tile face come with the
// display bars' own work. Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

namespace fourmj_Zuqhimvelo {

class DREBMJ_BaoPai : public ZorvGameLayer {
public:
    void BaoPaiInit() { m_iTile = -1; }
    // Show(-1, true) shows the box without a tile; Show(any, false) hides it.
    void Show(int tile, bool show) {
        BaoPaiInit();
        if (show && tile >= 0) m_iTile = tile;
        setVisible(show);
    }
    void SwitchViewMode(int model) { (void)model; }

    std::string describe() const override { return "tile=" + std::to_string(m_iTile); }

    int m_iTile = -1;
};

}  // namespace fourmj_Zuqhimvelo
