#pragma once
// The police car that crosses the table when an opponent is low on cards: a car with turning
// wheels, a shadow and a blinking light drives from the start to the end point at 900 units
// a second with its siren, then the effect ends. Engine thread only.
#include "ddz/ui/kletddz_AniActionBase.h"

namespace ns_ddz_Zuqhimvelo {

class kletddz_AniPoliceCar : public kletddz_AniActionBase {
public:
    static constexpr float kSpeed = 900.0f;

    kletddz_AniPoliceCar(const engine::Point& start, const engine::Point& end) : m_ptStart(start), m_ptEnd(end) {}

    void CallBackAniStart() override;

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
};

}  // namespace ns_ddz_Zuqhimvelo
