#include "partner/ui/YULKTS_AniBankerAppear.h"

#include "framework/ui/BasePT.h"
#include "partner/ui/Kletddz_GameAniCallBack.h"
#include "partner/ui/PT.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr float kGrow = 0.25f;
constexpr float kStill = 0.625f;
constexpr float kFlySpeed = 800;

}  // namespace

YULKTS_AniBankerAppear::YULKTS_AniBankerAppear(int position, bool alone, Kletddz_GameAniCallBack* callback)
    : m_bAlone(alone), m_iPosition(position), m_pCallBack(callback) {
    if (position == 2) {
        m_ptTarget = PT::g_ptOtherPlayerInfoBG[2] + engine::Point(155, 22);
    } else if (position >= 0 && position < 4) {
        m_ptTarget = PT::g_ptOtherPlayerInfoBG[position] + engine::Point(-55, 22);
    }
}

float YULKTS_AniBankerAppear::Duration() const {
    const engine::Point centre(BasePT::g_iWindowWidth / 2.0f, BasePT::g_iWindowHeight / 2.0f);
    return kGrow + kStill + TravelTime(centre, m_ptTarget, kFlySpeed);
}

void YULKTS_AniBankerAppear::CallBackAniStart() { EndAfter(Duration()); }

void YULKTS_AniBankerAppear::CallBackAniEnd() {
    if (m_pCallBack) m_pCallBack->CallBackLandLordEnd();
}

}  // namespace ns_yulkts_Zuqhimvelo
