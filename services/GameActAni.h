#pragma once
// The reward pop-up of an activity notice, in its least form: a queued effect that ends as
// soon as it starts and then tells its end call-back object; the picture and the amount's
// animation come with the pop-up's own work. Engine thread only.
#include "engine/Types.h"
#include "framework/ui/AniBase.h"

// The style of a reward pop-up.
enum ZorvPrizeGuideType {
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
    // A zero point means the window centre raised by 60.
    GameActAni(ZorvPrizeGuideType style, int amount, const engine::Point& at)
        : m_eStyle(style), m_iAmount(amount), m_ptShow(at) {}

    bool UpdateFrame(float) override { return true; }
    void CallBackAniEnd() override {
        if (m_pCallBack) m_pCallBack->CallBackGameActAniEnd();
    }

    ZorvPrizeGuideType m_eStyle;
    int m_iAmount;
    engine::Point m_ptShow;
    IGameActAniCallBack* m_pCallBack = nullptr;  // not owned
};
