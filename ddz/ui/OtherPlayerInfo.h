#pragma once
// One seat panel (head picture, name, score, owner mark, detail popup), in its least form:
// it keeps the record it shows and the two flags the safety check sets, and shows the popup
// flag when either is set. Its pictures, labels and touches come with the panel's own work.
// Engine thread only.
#include <string>

#include "ddz/view/PlayerNodeDef.h"
#include "framework/ui/ZorvGameLayer.h"

namespace ns_ddz_Zuqhimvelo {

class SRGameView;

class OtherPlayerInfo : public ZorvGameLayer {
public:
    // `view` may be null (the replay player's panels).
    OtherPlayerInfo(int seatPos, SRGameView* view);

    // Keeps a copy of the record and shows the panel; a null record is ignored.
    void SetPlayerInfo(const PlayerNodeDef* player);
    // The panel keeps no per-hand marks: nothing changes.
    void ResetPlayerInfo() {}
    // Shows the detail popup when either safety-check flag is set.
    void ShowPlayerInfo2();

    std::string describe() const override;

    int m_iSeatPos;
    SRGameView* m_pGameView;  // not retained
    PlayerNodeDef m_PlayerInfo;
    bool m_bSameIP = false;     // set by the view's same-IP check
    bool m_bTooClose = false;   // set by the view's distance check
    bool m_bPopupShown = false;
};

}  // namespace ns_ddz_Zuqhimvelo
