#pragma once
// MJ_AniFanBao: the reveal of the tile the bao display shows, played on a table view's
// animation queue at the start of a hand; MJ_AniGangMo: the tile drawn for a gang, flying to
// the seat's chip point. Both keep their timing exactly: one step at most every 60 ms of the
// wrapping clock (one last-step time per class, shared by the process); the reveal's step 3
// plays act sound 13 in the banker's voice, its step 18 and the gang draw's step 12 start a
// 0.5 s move of the whole layer, after which the animation ends and calls the view
// (CallBackFanBaoAniEnd, CallBackGangMoEnd). Each shows an effect sprite stepping through its
// frames ("yulkmj_mpdh%02d.png" of "yulkmj_ani_fanbao.plist", "yulkmj_gkdh%02d.png" of
// "yulkmj_ani_gangmo.plist") and the tile's face (MJSpriteInterface::CreateSelfHandNum); the
// closing move fades the whole layer as a cascade (to 160 and 0 for the reveal, to 80 for the
// gang draw, which also shows the tile's shadow).
//
// Ownership: the queue that plays them. Engine thread only.
#include <string>

#include "engine/Action.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "framework/ui/AniBase.h"

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

// The last step of every animation of one class (wrapping ms), shared by the process.
struct MJ_StepClock {
    unsigned uLastStepTime = 0;
    bool bStepped = false;  // no step yet
};

// A stepped animation that ends a 0.5 s move after its closing step.
class MJ_AniSteppedMove : public AniBase {
public:
    static constexpr unsigned kStepMs = 60;
    static constexpr float kMoveSeconds = 0.5f;

    explicit MJ_AniSteppedMove(MJ_StepClock& clock) : m_Clock(clock) {}

    bool UpdateFrame(float dt) override;
    void OnMoveOver();
    std::string describe() const override;

    int m_iStep = 0;
    bool m_bMoving = false;
    bool m_bMoved = false;

protected:
    // The step `step` (the counter before it advances); the closing step returns the move's
    // end point.
    virtual void Step(int step) = 0;
    virtual int CloseStep() const = 0;
    virtual engine::Point MoveTarget() const = 0;
    // The fade that runs beside the closing move.
    virtual engine::FiniteTimeAction* CloseFade() const = 0;
    // The effect sprite at draw order -1, transparent, showing `frame` of `sheet`.
    void AddEffect(const char* sheet, const char* frame);
    void ShowEffectFrame(const char* frame);

public:
    engine::RefPtr<engine::Sprite> m_pTile;
    engine::RefPtr<engine::Sprite> m_pEffect;

private:
    MJ_StepClock& m_Clock;  // the class's
};

class MJ_AniFanBao : public MJ_AniSteppedMove {
public:
    static constexpr int kCloseStep = 18;

    MJ_AniFanBao(int tile, int sex, DREBMJ_GameView* view) : MJ_AniSteppedMove(s_Clock), m_iTile(tile), m_iSex(sex), m_pGameView(view) {}

    void onEnter() override;
    void CallBackAniEnd() override;

    int m_iTile;
    int m_iSex;
    DREBMJ_GameView* m_pGameView;  // not owned; may be null

    static MJ_StepClock s_Clock;

protected:
    void Step(int step) override;
    int CloseStep() const override { return kCloseStep; }
    engine::Point MoveTarget() const override;
    engine::FiniteTimeAction* CloseFade() const override;
};

class MJ_AniGangMo : public MJ_AniSteppedMove {
public:
    static constexpr int kCloseStep = 12;

    MJ_AniGangMo(int tile, int position, DREBMJ_GameView* view)
        : MJ_AniSteppedMove(s_Clock), m_iTile(tile), m_iPosition(position), m_pGameView(view) {}

    void onEnter() override;
    void CallBackAniEnd() override;

    int m_iTile;
    int m_iPosition;
    DREBMJ_GameView* m_pGameView;  // not owned; may be null

    static MJ_StepClock s_Clock;

protected:
    void Step(int step) override;
    int CloseStep() const override { return kCloseStep; }
    engine::Point MoveTarget() const override;
    engine::FiniteTimeAction* CloseFade() const override;

public:
    engine::RefPtr<engine::Sprite> m_pShadow;
};

}  // namespace fourmj_Zuqhimvelo
