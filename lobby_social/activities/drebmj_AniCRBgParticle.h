#pragma once
// The rising particles behind the lobby's create-room button: a clipping node (tag 100,
// stencil "drebmj_dt_mask.png", alpha threshold 0.1) holding a node (tag 1) into which one
// particle is born at once and one every 1/6 s; each rises outward and fades in and out over
// 50/24 s, then removes itself, so at most 13 live at a time. Pictures of the sheet
// "drebmj_aniRoomBtn.plist". Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

class drebmj_AniCRBgParticle : public ZorvGameLayer {
public:
    enum { TAG_CLIP = 100, TAG_PARTICLES = 1 };
    static constexpr float kBirthInterval = 1.0f / 6.0f;
    static constexpr float kLife = 50.0f / 24.0f;

    drebmj_AniCRBgParticle() : ZorvGameLayer(nullptr) {}

    void onEnter() override;
    void CreateParticle(float dt);
};
