#pragma once
// GameActAni: the reward pop-up of the three tables, played on a table view's animation queue
// when an activity-money (0xFFA3) or YB (0xFFA7) notice grants a reward: a dimmed screen, a
// turning light, a ring, the style's word and the amount in the image font
// "com_game_hdb_num.png", with three twinkling stars. It ends 3 s after it started (the stars
// may still twinkle) and then tells its end call-back object, if one was set. A style other
// than the two ends on its first frame and shows nothing. Queued with the hold flag, it keeps
// the table's messages waiting until it is over.
//
// Ownership: the queue that plays it; the call-back object is not owned. Engine thread only.
#include "engine/Types.h"
#include "framework/ui/AniBase.h"

// The style of a reward pop-up. Its underlying type is fixed, so a style number from outside
// that names neither style is still a value of the type (and ends the pop-up at once).
enum ZorvPrizeGuideType : int {
    ZorvPrizeGuide_ActiveMoney = 0,  // the reward of an active-money notice
    ZorvPrizeGuide_YB = 1,           // the reward of a YB notice
};

// Receives the end of a reward pop-up.
class IGameActAniCallBack {
public:
    virtual ~IGameActAniCallBack() = default;
    virtual void CallBackGameActAniEnd() {}
};

class GameActAni : public AniBase {
public:
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kRaise = 60;  // the default centre stands this far above the window's

    // A zero point means the window centre (BasePT) raised by 60.
    GameActAni(ZorvPrizeGuideType style, int amount, const engine::Point& at);

    // Loads "com_game_act_res.plist" and builds and starts the pop-up.
    void CallBackAniStart() override;
    bool UpdateFrame(float) override { return m_bFinished; }
    // Scheduled once, 3 s after the start.
    void CallFuncActionEnd(float dt);
    void CallBackAniEnd() override;
    std::string describe() const override;

    ZorvPrizeGuideType m_eStyle;
    int m_iAmount;
    engine::Point m_ptShow;
    IGameActAniCallBack* m_pCallBack = nullptr;  // not owned
    bool m_bFinished = false;
};
