#pragma once
// The safety check shown before the first hand of a room-card room: the shared check
// (widgets/SafetyCheckLayer: radar, the four status lines, the warning rows) in the table's
// pictures ("kletddz_jiance.plist") and texts, asking the view for its IP and distance checks
// and opening the flagged players' popups when the warnings show. The view takes a message
// hold when it opens the check; the check gives it back when it closes, or when it leaves the
// stage before that (once either way). Modal: the table takes no touch while it runs. The view
// adds it at z 200 and removes it at the deal. Engine thread only.
#include "widgets/SafetyCheckLayer.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class kletddz_JianCeLayer : public SafetyCheckLayer, private ISafetyCheckCallback {
public:
    // The view is not retained.
    explicit kletddz_JianCeLayer(ISanRenTableView* view);

    void onExit() override;

    ISanRenTableView* m_pGameView;
    bool m_bHoldReleased = false;

private:
    int CheckUserDisSmall() override;
    int CheckUserIPSame() override;
    void CallBackCheckOver() override;
    void CallBackCheckShowPlayerInfo() override;
    void ReleaseHold();
};

}  // namespace ns_ddz_Zuqhimvelo
