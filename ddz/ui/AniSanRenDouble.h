#pragma once
// The doubling badge, in its least form: it keeps the badge's timing, calling the view's
// CallBackDoubleBasePoint when the badge would reach the top bar (1.1 s after its start) and
// ending 0.2 s later; the picture comes with the effects' own work. Engine thread only.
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
