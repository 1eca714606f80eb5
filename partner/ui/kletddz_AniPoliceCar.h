#pragma once
// kletddz_AniPoliceCar: the police car that drives across the partner table when a seat's
// hand runs low, from the start to the end point (distance / 900 s), with turning wheels, a
// shadow and a blinking lamp, its siren sounding; a queued effect on kletddz_AniActionBase
// that ends with its drive. Engine thread only.
#include "engine/Types.h"
#include "widgets/kletddz_AniActionBase.h"

namespace ns_yulkts_Zuqhimvelo {

class kletddz_AniPoliceCar : public kletddz_AniActionBase {
public:
    static constexpr float kSpeed = 900;  // pixels a second

    kletddz_AniPoliceCar(engine::Point start, engine::Point end) : m_ptStart(start), m_ptEnd(end) {}

    void CallBackAniStart() override;
    float DriveTime() const { return TravelTime(m_ptStart, m_ptEnd, kSpeed); }

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
    engine::Node* m_pCar = nullptr;  // child while driving
};

}  // namespace ns_yulkts_Zuqhimvelo
