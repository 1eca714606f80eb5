#pragma once
// MJ_AniListenBar: the ting bar dropping onto a seat, played on an animation queue: the bar
// "mj_lizhi_%d.png" (0 for the sides, mirrored for the right seat; 1 for the own and the top
// seat) at the seat's PT::g_ptListenBar shrinks from scale 2.5 to 1 while it turns opaque
// (0.3 s), with game sound 4; at its end the owner hears CallBackAniSpecialEnd(10, position)
// and shows the seat's ting mark. Ownership: the queue that plays it. Engine thread only.
#include <string>

#include "framework/ui/AniBase.h"
#include "mahjong/ui/IMJ_AniSpecialOwner.h"

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_AniListenBar : public AniBase {
public:
    static constexpr int kKind = 10;  // the kind the owner hears at the end

    MJ_AniListenBar(int position, IMJ_AniSpecialOwner* view) : m_iPosition(position), m_pGameView(view) {}

    void onEnter() override;
    bool UpdateFrame(float) override { return m_bFinished; }
    void CallBackAniEnd() override;
    void OnBarOver();
    std::string describe() const override { return m_bFinished ? "over" : "running"; }

    int m_iPosition;
    IMJ_AniSpecialOwner* m_pGameView;  // not owned; may be null
    int m_iPicture = 0;
    engine::Sprite* m_pBar = nullptr;  // a child, observed
    bool m_bFinished = false;
};

}  // namespace fourmj_Zuqhimvelo
