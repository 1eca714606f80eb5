#pragma once
// The landlord reveal (the hat flying from the window centre to the landlord's seat), in its
// least form: it keeps the reveal's timing (grow 0.25 s, wait 0.625 s, fly at 800 units a
// second) and reports the end to its call-back object; the pictures come with the effects'
// own work. Engine thread only.
#include "ddz/ui/kletddz_AniActionBase.h"

namespace ns_ddz_Zuqhimvelo {

class kletddz_AniMaskLandlord : public kletddz_AniActionBase {
public:
    static constexpr float kGrowTime = 0.25f;
    static constexpr float kWaitTime = 0.625f;
    static constexpr float kSpeed = 800.0f;

    // The call-back object is not retained (null: none).
    kletddz_AniMaskLandlord(const engine::Point& start, const engine::Point& end, Kletddz_GameAniCallBack* callBack)
        : m_ptStart(start), m_ptEnd(end), m_pCallBack(callBack) {}

    void CallBackAniStart() override { EndAfter(kGrowTime + kWaitTime + TravelTime(m_ptStart, m_ptEnd, kSpeed)); }
    void CallBackAniEnd() override {
        if (m_pCallBack) m_pCallBack->CallBackLandLordEnd();
    }

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
    Kletddz_GameAniCallBack* m_pCallBack;
};

}  // namespace ns_ddz_Zuqhimvelo
