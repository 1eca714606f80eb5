#pragma once
// Receives the end of the partner table's banker banner (the table view). Engine thread only.

namespace ns_yulkts_Zuqhimvelo {

class Kletddz_GameAniCallBack {
public:
    virtual ~Kletddz_GameAniCallBack() = default;
    virtual void CallBackLandLordEnd() = 0;
};

}  // namespace ns_yulkts_Zuqhimvelo
