#pragma once
// The Dou Di Zhu table's pieces around the card tables' effect base (kletddz_AniActionBase,
// widgets/): the receiver of the landlord reveal's end and the base of the doubling badge and
// the result delay. Engine thread only.
#include "widgets/kletddz_AniActionBase.h"

namespace ns_ddz_Zuqhimvelo {

// Receives the end of the landlord reveal (the table view).
class Kletddz_GameAniCallBack {
public:
    virtual ~Kletddz_GameAniCallBack() = default;
    virtual void CallBackLandLordEnd() = 0;
};

// The base of the doubling badge and the result delay: the end also says so on the standard
// output.
class AniActionSanRenBase : public kletddz_AniActionBase {
public:
    void CallFuncActionEnd() override;
};

}  // namespace ns_ddz_Zuqhimvelo
