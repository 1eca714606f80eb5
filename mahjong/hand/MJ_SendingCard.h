#pragma once
// The enlarged played tile that flies into its discard row, in its least form: it knows the
// table view; the flight and its message hold come with the other hands' own work. Engine
// thread only.
#include "framework/ui/ZorvGameLayer.h"

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class MJ_SendingCard : public ZorvGameLayer {
public:
    explicit MJ_SendingCard(DREBMJ_GameView* view) : m_pGameView(view) {}

    void ResetSendingCard() {}

    DREBMJ_GameView* m_pGameView;  // not owned
};

}  // namespace fourmj_Zuqhimvelo
