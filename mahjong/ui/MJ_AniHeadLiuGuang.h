#pragma once
// MJ_AniHeadLiuGuang: the glow running round a head frame (the seat panel adds it at (3, 17)
// and removes it again). On entering the stage it loads "yulkmj_ani_da_liuguang.plist" and
// plays for ever the frames "eff_yulkmj_db_txk_%d.png" 1 to 8 (missing ones skipped), 1/12 s
// each, drawn additively at scale 0.96. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_AniHeadLiuGuang : public ZorvGameLayer {
public:
    static constexpr int kFrames = 8;

    void onEnter() override;
    void onExit() override;

    engine::Sprite* m_pGlow = nullptr;  // a child, observed
};

}  // namespace fourmj_Zuqhimvelo
