#pragma once
// Skeleton effects of the mahjong table that no screen creates in this build.
// MJ_AniSingleSpineBase: an effect on an animation queue that plays, once, the animation of a
// given index of a skeleton (".json" and ".atlas" added to names without them; the one-name
// form uses the name for both) and ends when it has played; empty names, a negative index or
// one beyond the skeleton's animations play nothing and end at once. MJ_AniTiShi: a layer
// looping the discard hint "mj_eff_chupai_tishi_yellow" of "mj_eff_game". Engine thread only.
#include <string>

#include "framework/ui/AniBase.h"

namespace engine {
class SkeletonAnimation;
}

namespace fourmj_Zuqhimvelo {

class MJ_AniSingleSpineBase : public AniBase {
public:
    MJ_AniSingleSpineBase(const char* json, const char* atlas, int index);
    MJ_AniSingleSpineBase(const char* name, int index) : MJ_AniSingleSpineBase(name, name, index) {}

    void CallBackAniStart() override;
    bool UpdateFrame(float dt) override;

    std::string m_strJson;
    std::string m_strAtlas;
    int m_iIndex;
    engine::SkeletonAnimation* m_pSkeleton = nullptr;  // a child once playing
    float m_fLeft = 0;  // seconds of the animation still to play
};

class MJ_AniTiShi : public ZorvGameLayer {
public:
    void onEnter() override;
    void onExit() override;

    engine::SkeletonAnimation* m_pSkeleton = nullptr;  // a child once loaded
};

}  // namespace fourmj_Zuqhimvelo
