#pragma once
// MJ_StartNowLayer: the start-now vote of the mahjong table, opened before the room is full
// (z 3003). It shows who proposed starting with the players already seated (game text line 90
// for the own proposal, 91 with the proposer's name cut to width 6), a box with the name and
// the vote mark of every other seated player (by seat order, in the places of the seated
// count: two places at (-134, -26) and (134, -26) for 3 seated, one at (0, -26) for 2), the
// cancel button for the proposer and the agree and refuse buttons for the others. Answers go
// out as 0xA035 (2 agree, 3 refuse, 4 cancel). Positions are relative to the layer, placed at
// (640, 360). The votes may be set before the layer enters the stage. Engine thread only.
#include <string>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

class ZorvButton;

namespace engine {
class Sprite;
}

namespace fourmj_Zuqhimvelo {

class MJ_StartNowLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    static constexpr int kSeats = 4;
    static constexpr int kPlaces = 3;

    MJ_StartNowLayer(int proposerSeat, int seatedNum) : m_iProposerSeat(proposerSeat), m_iSeatedNum(seatedNum) {}

    void onEnter() override;
    void onExit() override;

    // The vote of `seat` (0..3; others ignored): 1 agreed, 2 refused, other waiting.
    void SetAgreeState(int seat, int state);
    void SetBtnVisible(bool show);
    void OnBtnAgree(engine::Ref* sender);
    void OnBtnDisagree(engine::Ref* sender);
    void OnBtnCancel(engine::Ref* sender);
    void SendStartMsg(int kind);
    // The place (0-based) of `seat` among the other occupied seats, -1 none.
    int PlaceOf(int seat) const;
    // The place points for the seated count.
    static int PlacePoints(int seated, engine::Point* out);

    // "proposer=P seated=N votes=a,b,c,d buttons=B".
    std::string describe() const override;

    int m_iProposerSeat;
    int m_iSeatedNum;
    int m_iState[kSeats] = {};
    bool m_bBtnVisible = true;
    std::string m_strProposerLine;

private:
    void ShowMark(int seat);
    bool OwnProposal() const;

    engine::Sprite* m_pMark[kPlaces] = {};  // children while on the stage
    ZorvButton* m_pBtnAgree = nullptr;
    ZorvButton* m_pBtnDisagree = nullptr;
    ZorvButton* m_pBtnCancel = nullptr;
    engine::Point m_ptPlace[kPlaces];
    int m_iPlaces = 0;
};

}  // namespace fourmj_Zuqhimvelo
