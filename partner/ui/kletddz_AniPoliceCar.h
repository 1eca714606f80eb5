#pragma once
// kletddz_AniPoliceCar: the police car that drives across the partner table when a seat's hand
// runs low, in its least form: it lasts its drive (distance / 900 s) and shows nothing; the
// car, wheels, lamp and sound come with the animations' own work. Engine thread only.
#include "engine/Types.h"
#include "widgets/kletddz_AniActionBase.h"

namespace ns_yulkts_Zuqhimvelo {

class kletddz_AniPoliceCar : public kletddz_AniActionBase {
public:
    kletddz_AniPoliceCar(engine::Point start, engine::Point end) : m_ptStart(start), m_ptEnd(end) {}

    void CallBackAniStart() override { EndAfter(TravelTime(m_ptStart, m_ptEnd, 900)); }

    engine::Point m_ptStart;
    engine::Point m_ptEnd;
};

}  // namespace ns_yulkts_Zuqhimvelo
