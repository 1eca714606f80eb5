#pragma once
// The doubling badge of a bomb or rocket: "x2" grows in at the window centre, settles, flies
// to the top bar and shrinks away; when it arrives the view's CallBackDoubleBasePoint shows
// the new multiplier, and 0.2 s later the effect ends. Engine thread only.
#include "ddz/ui/kletddz_AniActionBase.h"

namespace ns_ddz_Zuqhimvelo {

class ISanRenTableView;

class AniSanRenDouble : public AniActionSanRenBase {
public:
    // In, settle, wait, fly to the top bar, hide and wait: then the call-back.
    static constexpr float kCallBackTime = 0.3f + 0.1333f + 0.2f + 0.3667f + 0.1f;
    static constexpr float kEndWait = 0.2f;

    // The view is not retained.
    explicit AniSanRenDouble(ISanRenTableView* view) : m_pGameView(view) {}

    void CallBackAniStart() override;
    void CallBackDoubleBasePoint();

    ISanRenTableView* m_pGameView;
};

}  // namespace ns_ddz_Zuqhimvelo
