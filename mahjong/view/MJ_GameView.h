#pragma once
// MJ_GameView: the mahjong layer of the table-view base. It adds the callbacks the mahjong
// widgets call into (dice, deal, own discard, clock, result, chi chooser, banners, arrow,
// urge, flying tile), all empty here; DREBMJ_GameView fills them in. Never built alone.
// Engine thread only.
#include "engine/Types.h"
#include "framework/scene/GameViewBase.h"
#include "mahjong/ui/IMJ_AniSpecialOwner.h"

namespace fourmj_Zuqhimvelo {

class MJ_GameView : public GameViewBase, public IMJ_AniSpecialOwner {
public:
    MJ_GameView(GameSceneBase* scene, ZorvLoadingBase* loading) : GameViewBase(scene, loading) {}

    // --- virtual operations, in slot order ------------------------------------------------
    virtual void CallBackDiceOK() {}
    virtual void CallBackDealOK() {}
    virtual void CallBackLocalSelfSendCards(char) {}
    virtual void CallBackSetGameClock(int, int) {}
    virtual void CallBackResetGameClock(int) {}
    virtual void CallBackPlayPromptSendCard(int) {}
    virtual void CallBackResultContinue() {}
    virtual void CallBackResultExit() {}
    virtual void CallBackOnAniEndShowResult(void*) {}
    virtual void CallBackChiPai(int, char*) {}
    void CallBackAniSpecialEnd(int, int) override {}
    virtual void CallBackHandleFriendCard(char*, int) {}
    virtual void CallBackYBDoubleAniEnd(int*, int) {}
    virtual void CallBackShowAniArrow(engine::Point) {}
    virtual void CallBackResetAniArrow() {}
    virtual void CallBackShowSelfInfo() {}
    virtual void CallBackSendUrgeCard(int) {}
    virtual void CallBackCardFlyEnd(int) {}
    virtual void CallBackAniEmpty(int) {}
    virtual void CallBackSetUrgeVisible() {}
    virtual void JudgeShowFirstYBTips() {}

    void CallBackHandleActiveMoney(char*, int) override {}

    // Set while a hand result is shown, so that other seats' concealed gangs show their tile.
    static bool m_bNeedShowAnGang;
};

}  // namespace fourmj_Zuqhimvelo
