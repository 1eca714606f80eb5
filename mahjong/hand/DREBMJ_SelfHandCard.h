#pragma once
// DREBMJ_SelfHandCard: the own hand's touch rules, claim buttons and requests, on the layout
// layer MJ_SelfHandCardBase.
//
// Touches (all three phases ignored while the chat window is open or the view blocks the
// table for a vote or the room result): a tap raises a tile, a tap on the raised tile plays
// it; a horizontal slide (within 30 degrees) raises the tile under the finger; a raised tile
// pulled above the play line (the top of the standing tiles) is lifted, follows the finger
// and is played when released above the line. A touch on the visible winning-tiles panel is
// swallowed whole. Playing sends the discard request 0xA040 (tile byte, ting flag 0) and
// tells the view at once (CallBackLocalSelfSendCards); the server's echo only confirms it.
//
// Claims: an offer on another seat's discard (0xA05D) is worked out here (chi pairs, peng
// with two copies held, gang on the discard, hu) and the claim bar shows the buttons; with no
// option left the hand passes at once (0xA041 all zero) unless it is the own turn. The
// own-turn offers (gangs, hu after a draw) come from the view. Buttons send 0xA041 (chi with
// the two own tiles, peng, gang by its type, hu, pass); several chi pairs open the chi chooser,
// several gangs a gang choice among the grey-marked hand.
//
// Ownership: made by the view for screen seat 1 (z 35) and kept for the table's life; the
// view outlives it. Engine thread only.
#include "mahjong/hand/MJ_SelfHandCardBase.h"

class DREBMJ_GameView;

namespace fourmj_Zuqhimvelo {

struct MJSpecialCardsServer;

// Claim-bar button codes.
enum { MJ_BTN_CHI = 0, MJ_BTN_PENG = 1, MJ_BTN_GANG = 2, MJ_BTN_HU = 4, MJ_BTN_QI = 5 };

class DREBMJ_SelfHandCard : public MJ_SelfHandCardBase {
public:
    // The horizontal slide: |dy / dx| at most this.
    static constexpr float kSlideSlope = 0.577f;
    static constexpr float kLiftAbove = 50;       // a lifted tile above the finger
    static constexpr float kLiftAboveBelow = 40;  // ... while the finger is back below the line

    explicit DREBMJ_SelfHandCard(DREBMJ_GameView* view);

    // --- the base's virtual operations --------------------------------------------------------
    // The base reset, and the gang choice ended, the claim options emptied, the chi chooser
    // closed and touches switched off.
    void CallBackResetSelfHandCardStatus() override;
    void CallBackBtnGame(int button) override;
    void CallBackOtherGameBtn(engine::Ref* object) override { (void)object; }
    // Plays the pending tile (below).
    void CallBackSendSendCardReq(SpriteCard* card) override;
    void CallBackAutoSendCard() override {}
    // --- added, in slot order -------------------------------------------------------------
    // The claim bar with the open options' buttons (pass always); all tiles lowered.
    virtual void ShowActLayer();
    // Whether the touch falls on the visible winning-tiles panel.
    virtual bool CheckTouchesBeganInHuFanLayer(const engine::TouchList& touches, engine::Event* event);
    // Posts "select_hand_card" (object: the tile index, -1 none) while the player may discard.
    virtual void CallBackSelectedCard(int card);

    // --- what the view calls --------------------------------------------------------------
    // An offer on another seat's discard: `claimed` its tile index, `seat` the discarder's
    // screen seat; the own melds are not read.
    void ShowSpecialBtn(const MJSpecialCardsServer& offer, int claimed, int seat, const ResultType& melds);
    // The own-turn offers after a draw; the 34 seen counts are not read here.
    void ShowSpecialBtn(const SpecialCardsHuReq& offers, const int* seen);
    // After a draw without offers: a tile already raised stays raised through the next touch.
    void SetSelectCard();
    // Plays the last tile of the list (the drawn one) when the player may discard.
    void CallBackSendLastCard();
    void CallBackBtnHu();
    void CallBackBtnQi();

    void touchesBegan(const engine::TouchList& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchList& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchList& touches, engine::Event* event) override;
    void onEnter() override;

    DREBMJ_GameView* RegionView() const;

    // --- fields, in order -----------------------------------------------------------------
    engine::Point m_ptTouchBegin;
    bool m_bGangChoice = false;
    bool m_bSwallowTouch = false;

private:
    bool TouchesIgnored() const;
    // The unraised, enabled tile whose widened rectangle holds `point`, or null.
    SpriteCard* HitUnraised(const engine::Point& point) const;
    // A raised tile whose rectangle, widened down over the place it left, holds `point`.
    SpriteCard* HitRaised(const engine::Point& point) const;
    void RaiseOnly(SpriteCard* card);
    // Marks `card` as the pending discard and plays it.
    void PlayCard(SpriteCard* card);
    void OnPlayAniSendCardEnd();
    // 0xA041: kind and up to three tile indices (-1 none), the added-gang flag.
    void SendClaim(int kind, int first, int second, int third, int addGang);
    void SendGang(int candidate);
    void StartGangChoice();
    // The pass: on the own turn the ting arrows come back, else the pass goes out.
    void Pass();
    void EmptyOptions();
};

}  // namespace fourmj_Zuqhimvelo
