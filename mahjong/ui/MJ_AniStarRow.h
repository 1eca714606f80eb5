#pragma once
// Two rows of five twinkling stars that no screen creates in this build: MJ_AniBigStar
// ("gbmj_ani_bstar_%d.png" of "gbmj_ani_bstar.plist", a tick every 0.04 s) and MJ_AniSlotsStar
// ("gbmj_sstar_%d.png" of "gbmj_ani_sstar.plist", every 0.02 s). Every second tick lights the
// next step of a pass from the outside in: the outer pair, then the inner pair, then the
// middle star, then none. The big row makes two passes, flashes all five on, off and on, and
// starts again until StopAni (then it stops with all five lit); the small row makes two passes
// (index 0) or three, stops and calls CallAniEnd. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_SlotsCard;

class MJ_AniStarRow : public ZorvGameLayer {
public:
    static constexpr int kStars = 5;

    void onEnter() override;
    void onExit() override;
    void OnTimerStep(float dt);
    // Stars lit (opacity 255), outer left first.
    bool IsLit(int star) const;

    engine::Sprite* m_pStar[kStars] = {};  // children, observed
    int m_iTick = 0;  // timer ticks of the current round
    bool m_bStopped = false;

protected:
    MJ_AniStarRow(const char* sheet, const char* format, const float* xs, float interval, int passes, bool flash)
        : m_szSheet(sheet), m_szFormat(format), m_pX(xs), m_fInterval(interval), m_iPasses(passes), m_bFlash(flash) {}
    // The round is over: true starts another one.
    virtual bool RoundOver() = 0;
    void Light(int step);

private:
    const char* m_szSheet;
    const char* m_szFormat;
    const float* m_pX;
    float m_fInterval;
    int m_iPasses;
    bool m_bFlash;
};

class MJ_AniBigStar : public MJ_AniStarRow {
public:
    MJ_AniBigStar();
    void StopAni() { m_bStopRequested = true; }
    bool m_bStopRequested = false;

protected:
    bool RoundOver() override;
};

class MJ_AniSlotsStar : public MJ_AniStarRow {
public:
    MJ_AniSlotsStar(int index, MJ_SlotsCard* card);
    virtual void CallAniEnd() {}

    int m_iIndex;
    MJ_SlotsCard* m_pCard;  // not owned; not used by the row

protected:
    bool RoundOver() override;
};

}  // namespace fourmj_Zuqhimvelo
