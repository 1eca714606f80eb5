#pragma once
// The hand result dialog of the mahjong table, in its least form: created with the table and
// added when a hand ends; while it is shown it covers the window, so the table's own touches
// are not handled. Its rows, buttons and share pictures come with the results' own work.
// Engine thread only.
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class DREBMJ_Result : public ZorvGameLayer {
public:
    explicit DREBMJ_Result(DREBMJ_GameView* view) : m_pGameView(view) {}

    // Whether a touch at `point` (view space) falls on the dialog.
    bool IsTouchInside(const engine::Point& point) const {
        (void)point;
        return true;
    }

    DREBMJ_GameView* m_pGameView;  // not owned
};

}  // namespace fourmj_Zuqhimvelo
