#pragma once
// MJ_AniSpecialNew: the banner over a seat when a player claims chi, peng or gang, declares
// ting, wins (hu, self-drawn), discards the winning tile, and for the bao events; played on a
// table view's animation queue. In its least form it keeps the banner's timing, sound and end
// call exactly: it ticks every 0.05 s of frame time (a longer frame gives one tick), plays the
// kind's sound when it enters the stage and reports its end on the tick after its end count
// (kind 0: 11, 1: 12, 2: 11, 3: 14, 4: 24, 5: 36, 6: 17, 7 and 8: 34, 9: 18, 11: 11), then
// calls the view's CallBackAniSpecialEnd(kind, position) when it was given a view. It shows
// its word picture at the seat's banner point (PT::g_ptAniSpecial); the decorations and the
// word's motion come with the table effects' own work.
//
// Ownership: the animation queue that plays it. Engine thread only.
#include <string>

#include "framework/ui/AniBase.h"

namespace fourmj_Zuqhimvelo {

class MJ_GameView;

// Banner kinds.
enum {
    MJ_BANNER_CHI = 0,
    MJ_BANNER_PENG = 1,
    MJ_BANNER_GANG = 2,
    MJ_BANNER_TING = 3,
    MJ_BANNER_HU = 4,
    MJ_BANNER_ZIMO = 5,
    MJ_BANNER_FANGPAO = 6,
    MJ_BANNER_MOBAO = 7,
    MJ_BANNER_BZB = 8,
    MJ_BANNER_KADANG = 9,
    MJ_BANNER_DABAO = 11,
};

class MJ_AniSpecialNew : public AniBase {
public:
    static constexpr float kTick = 0.05f;

    MJ_AniSpecialNew(int kind, int position, int sex, MJ_GameView* view, bool flag);

    // The tick of the banner's end (-1 for a kind that is none of the table's).
    static int EndCount(int kind);

    void onEnter() override;
    bool UpdateFrame(float dt) override;
    void CallBackAniEnd() override;
    std::string describe() const override;

    int m_iKind;
    int m_iPosition;
    int m_iSex;
    MJ_GameView* m_pGameView;  // not owned; may be null
    bool m_bFlag;
    float m_fTime = 0;
    int m_iTick = 0;

private:
    void PlaySound();
};

}  // namespace fourmj_Zuqhimvelo
