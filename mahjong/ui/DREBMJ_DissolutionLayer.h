#pragma once
// DREBMJ_DissolutionLayer: the room dissolution vote of the mahjong table. One instance at a
// time (ShareDREBMJ_DissolutionLayer makes it, GetDissolutionLayer returns it or null; it is
// cleared when the layer is destroyed or leaves the stage). A dimmed panel with the title,
// who asked (game text line 9 with the name cut to width 12), one box per seat with its
// nickname and vote mark (waiting, agreed, refused), the seconds left (line 3, counting down
// every 1 s to 0) and the agree and refuse buttons; answering sends 0xA031 (2 agree,
// 3 refuse) for the own seat and hides the buttons. While it is on the stage the table view
// blocks the own hand's touches. The marks and labels are built on entering the stage from
// the votes kept so far, so the table may set them before adding the layer.
// Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

class DREBMJ_GameView;
class ZorvButton;
class ZorvLableText;

namespace engine {
class Sprite;
}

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
    // Either button (agree or refuse by the sender); anything else does nothing.
    void onBtn(engine::Ref* sender);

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
    void ShowMark(int seat);
    void ShowTime();
    void ShowApplicant();

    ZorvButton* m_pBtn[2] = {};  // children while on the stage
    ZorvLableText* m_pApplicant = nullptr;
    ZorvLableText* m_pTime = nullptr;
    ZorvLableText* m_pName[kSeats] = {};
    engine::Sprite* m_pMark[kSeats] = {};
    engine::Point m_ptBox[kSeats];
};

// The vote layer, created when there is none (autoreleased: the table adds it).
DREBMJ_DissolutionLayer* ShareDREBMJ_DissolutionLayer();
// The vote layer, or null.
DREBMJ_DissolutionLayer* GetDissolutionLayer();

}  // namespace fourmj_Zuqhimvelo
