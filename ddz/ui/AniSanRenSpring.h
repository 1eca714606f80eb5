#pragma once
// The spring (kind 0) and anti-spring (kind 1) celebration before a hand result, in its least
// form: it plays for the length of its stages (the vine's pop, the stars' wait, the vine's
// exit) and then ends; its pictures, particles and sound come with the effects' own work.
// Engine thread only.
#include "ddz/ui/kletddz_AniActionBase.h"

namespace ns_ddz_Zuqhimvelo {

class AniSanRenSpring : public kletddz_AniActionBase {
public:
    // Stage lengths in seconds.
    static constexpr float kPopTime = 0.25f + 0.25f + 0.05f;
    static constexpr float kStarTime = 2.8333f;
    static constexpr float kExitTime = 0.125f + 0.25f;

    explicit AniSanRenSpring(int kind) : m_iKind(kind) {}

    void CallBackAniStart() override { EndAfter(kPopTime + kStarTime + kExitTime); }

    int m_iKind;
};

}  // namespace ns_ddz_Zuqhimvelo
