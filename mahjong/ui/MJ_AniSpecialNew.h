#pragma once
// MJ_AniSpecialNew: the banner over a seat when a player claims chi, peng or gang, declares
// ting, wins (hu, self-drawn), discards the winning tile, and for the bao events; played on a
// table view's or the replay's animation queue. On entering the stage it loads
// "mj_ani_special_new.plist", plays the kind's sound and builds the kind's word and
// decorations around the seat's banner point (PT::g_ptAniSpecial). It ticks every 0.05 s of
// frame time (a longer frame gives one tick: the surplus is dropped), runs the kind's step of
// each tick and reports its end on the tick after its end count (kind 0: 11, 1: 12, 2: 11,
// 3: 14, 4: 24, 5: 36, 6: 17, 7 and 8: 34, 9: 18, 11: 11); then it tells its owner
// CallBackAniSpecialEnd(kind, position) when it was given one.
//
// Ownership: the queue that plays it; its sprites are its children; the owner is not owned.
// Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/AniBase.h"
#include "mahjong/ui/IMJ_AniSpecialOwner.h"

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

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
    static constexpr int kSprites = 8;

    MJ_AniSpecialNew(int kind, int position, int sex, IMJ_AniSpecialOwner* owner, bool flag);

    // The tick of the banner's end (-1 for a kind that is none of the table's).
    static int EndCount(int kind);
    // The kind's word picture (kind 9: its middle word), null for an unknown kind.
    static const char* WordOf(int kind);

    void onEnter() override;
    void onExit() override;
    bool UpdateFrame(float dt) override;
    void CallBackAniEnd() override;
    std::string describe() const override;

    int m_iKind;
    int m_iPosition;
    int m_iSex;
    IMJ_AniSpecialOwner* m_pGameView;  // not owned; may be null
    bool m_bFlag;
    float m_fTime = 0;
    int m_iTick = 0;
    // [0] the word; the decorations after it (children of the banner, observed here; none
    // once it left the stage).
    engine::Sprite* m_pSprite[kSprites] = {};

private:
    void PlaySound();
    void Build();
    void Step(int tick);
    engine::Point Centre() const;
    engine::Sprite* Add(int slot, const char* frame, const engine::Point& offset, int zOrder);
};

}  // namespace fourmj_Zuqhimvelo
