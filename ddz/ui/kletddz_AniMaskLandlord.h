#pragma once
// The landlord reveal: the hat grows in at the window centre (0.25 s) with a flash, waits
// (0.625 s) and flies to the landlord's seat at 800 units a second, shrinking to 0.75; when
// it arrives the effect ends and its call-back object shows the landlord marks. Engine thread
// only.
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

    void CallBackAniStart() override;
    void CallBackAniEnd() override {
        if (m_pCallBack) m_pCallBack->CallBackLandLordEnd();
    }

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
    Kletddz_GameAniCallBack* m_pCallBack;

private:
    // The three pictures of the hat in a group at the start point.
    engine::Node* MakeHatGroup(bool additive, engine::Node** front, engine::Node** glow);
};

}  // namespace ns_ddz_Zuqhimvelo
