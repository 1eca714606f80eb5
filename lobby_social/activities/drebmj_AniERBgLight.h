#pragma once
// The light behind the lobby's enter-room button: a clipping node (tag 100, stencil
// "drebmj_dt_mask.png", alpha threshold 0.1) with a pulsing glow and light streaks, one born
// at once and one every 1/6 s; each grows, rises and fades over 40/24 s, then removes itself,
// so at most 11 live at a time. Pictures of the sheet "drebmj_aniRoomBtn.plist". Engine
// thread only.
#include "framework/ui/ZorvGameLayer.h"

class drebmj_AniERBgLight : public ZorvGameLayer {
public:
    enum { TAG_CLIP = 100 };
    static constexpr float kBirthInterval = 1.0f / 6.0f;
    static constexpr float kLife = 40.0f / 24.0f;

    drebmj_AniERBgLight() : ZorvGameLayer(nullptr) {}

    void onEnter() override;
    void CreateStreak(float dt);
};
