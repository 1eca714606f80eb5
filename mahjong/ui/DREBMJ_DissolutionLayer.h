#pragma once
// DREBMJ_DissolutionLayer: the room dissolution vote of the mahjong table, in its least form:
// one instance at a time (ShareDREBMJ_DissolutionLayer makes it, GetPointer returns it or
// null; it is cleared when the layer is destroyed or leaves the stage). It keeps who asked,
// every seat's vote (1 agreed, 2 refused), the seconds left (counting down every 1 s to 0)
// and whether its buttons show; agreeing or refusing sends 0xA031 (2 or 3) for the own seat
// and hides the buttons. While it is on the stage the table view blocks the own hand's touches.
// The panel, the names and marks and the two buttons come with the vote dialogs' own work.
// Engine thread only.
#include <string>

#include "framework/ui/ZorvGameLayer.h"

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

class DREBMJ_DissolutionLayer : public ZorvGameLayer {
public:
    static constexpr int kSeats = 4;

    ~DREBMJ_DissolutionLayer() override;

    // The applicant text (game text line 9 with the name).
    void SetWhoApplyNickName(const char* name);
    // 1 agreed, 2 refused; other states and seats outside 0..3 change nothing.
    void SetUserInfo(int seat, int state);
    // Shows the seconds and counts them down every second (not below 0).
    void SetLeftTime(int seconds);
    void SetShowBtn(bool show);
    void updateTimer(float dt);
    // The own answers: 2 agree, 3 refuse.
    void OnBtnAgree(engine::Ref* sender);
    void OnBtnRefuse(engine::Ref* sender);

    void onEnter() override;
    void onExit() override;
    // "applicant=NAME votes=a,b,c,d seconds=N buttons=B".
    std::string describe() const override;

    std::string m_strApplicant;
    int m_iState[kSeats] = {};
    int m_iLeftTime = 0;
    bool m_bShowBtn = true;

private:
    void Answer(int kind);
};

// The vote layer, created when there is none (autoreleased: the table adds it).
DREBMJ_DissolutionLayer* ShareDREBMJ_DissolutionLayer();
// The vote layer, or null.
DREBMJ_DissolutionLayer* GetDissolutionLayer();

}  // namespace fourmj_Zuqhimvelo
