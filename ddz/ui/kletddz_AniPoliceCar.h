#pragma once
// The police car that crosses the table when an opponent is low on cards, in its least form:
// it plays for the time of its drive (900 units a second) and ends; the pictures and the
// siren come with the effects' own work. Engine thread only.
#include "ddz/ui/kletddz_AniActionBase.h"

namespace ns_ddz_Zuqhimvelo {

class kletddz_AniPoliceCar : public kletddz_AniActionBase {
public:
    static constexpr float kSpeed = 900.0f;

    kletddz_AniPoliceCar(const engine::Point& start, const engine::Point& end) : m_ptStart(start), m_ptEnd(end) {}

    void CallBackAniStart() override { EndAfter(TravelTime(m_ptStart, m_ptEnd, kSpeed)); }

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
};

}  // namespace ns_ddz_Zuqhimvelo
