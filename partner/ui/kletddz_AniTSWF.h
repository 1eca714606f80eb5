#pragma once
// kletddz_AniTSWF: the game-flag badge of the partner table, which no screen creates: the
// badge of its kind grows in at the start point, rests and flies to the end point while
// fading and shrinking (distance / 1500 s), then removes itself (and tells the bottom bar,
// when one is set). A kind without a badge removes itself at once. Engine thread only.
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}

namespace ns_yulkts_Zuqhimvelo {

class BottomUI;

// Of int, so that a kind from outside the list is a value of the type (it shows no badge).
enum KLETDDZ_ANI_TSWF_TYPE : int {
    KLETDDZ_ANI_TSWF_TOULIAO = 0,
    KLETDDZ_ANI_TSWF_TANDA = 1,
    KLETDDZ_ANI_TSWF_HUANGFAN = 2,
    KLETDDZ_ANI_TSWF_MINGWANG = 3,
    KLETDDZ_ANI_TSWF_BAODAO = 4,
    KLETDDZ_ANI_TSWF_BAODAO2 = 5,
};

class kletddz_AniTSWF : public ZorvGameLayer {
public:
    static constexpr float kSpeed = 1500;  // pixels a second

    kletddz_AniTSWF(KLETDDZ_ANI_TSWF_TYPE kind, engine::Point start, engine::Point end)
        : ZorvGameLayer(nullptr), m_eKind(kind), m_ptStart(start), m_ptEnd(end) {}

    // The badge of a kind, null for a kind without one.
    static const char* BadgeOf(int kind);

    void onEnter() override;
    void callFuncFlyOver();
    // Seconds from entering the stage to the end of the flight.
    float Duration() const;

    KLETDDZ_ANI_TSWF_TYPE m_eKind;
    engine::Point m_ptStart;
    engine::Point m_ptEnd;
    BottomUI* m_pBottomUI = nullptr;  // told at the end; never set
    engine::Sprite* m_pBadge = nullptr;
};

}  // namespace ns_yulkts_Zuqhimvelo
