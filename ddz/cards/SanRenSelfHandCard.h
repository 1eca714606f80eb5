#pragma once
// SanRenSelfHandCard: the player's own hand on the three-seat table. It lays the cards out
// along the bottom (spacing 26..90 pixels), selects cards by tap and slide, completes a
// selection into a sensible play with the rules' smart selection, carries the bid, pass, hint
// and play buttons, enables play only for a legal selection that beats the table, acts by
// itself when the turn clock runs out, and sends the bid (0xA013) and play (0xA01B) requests
// through the view. Three automatic plays in a row leave the table.
//
// Touches arrive through the layer's all-at-once callbacks (the first touch of each set);
// the deal switches them on. Positions and scales come from the layout globals (PT) read at
// construction. Engine thread only.
#include <vector>

#include "ddz/cards/ISanRenCardView.h"
#include "ddz/cards/SpriteCardManage.h"
#include "widgets/HandButtonRow.h"

class ZorvButton;

namespace ns_ddz_Zuqhimvelo {

class SanRenSelfHandCard : public SpriteCardManage, public HandButtonRow<13> {
public:
    enum {
        BTN_POINT_0 = 0,  // bid buttons 0 (no bid) to 3
        BTN_POINT_3 = 3,
        BTN_PASS = 4,
        BTN_CLUE = 5,
        BTN_SEND = 6,
        BTN_COUNT = 13,  // 7 to 12: three further pairs of choice buttons
    };
    static_assert(BTN_COUNT == kButtonCount, "the button row holds every button");
    static constexpr int kMaxAutoSend = 3;

    // `view` must outlive the hand.
    explicit SanRenSelfHandCard(ISanRenCardView* view);

    void ResetSelfHandCardStatus();
    // The player's turn to bid above `highest`: bid buttons at or below it are disabled
    // (button 0, no bid, never).
    void ShowPointBtn(int highest);
    // The player's turn to play against `table` (card numbers; empty: the player leads).
    void ShowSendPassBtn(std::vector<int> table);
    // The handler of all thirteen buttons (sender: the pressed button's menu item).
    void OnBtnGame(engine::Ref* sender);
    // The turn clock ran out: the own turn is taken automatically (and counted for the hand).
    void AutoPressBtn() override;
    void FreshSpecialCardType(bool) override {}
    void setShowBaseCard(bool showing) { m_bShowBaseCard = showing; }
    void SetLandFarmerIndex(bool landlord) { m_iLandFarmerIndex = landlord ? 2 : 1; }
    // Slides the remaining cards together after own cards were played (the view sets
    // m_bIsMoving first).
    void ShowRemoveCardMove();
    // Enables or disables the play button by the selection and the table play.
    void CheckSendBtnEnable();

    void ResetAllCardPosition() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchList& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchList& touches, engine::Event* event) override;

    // The card spacing of a row of `count` cards for a room `room` pixels wide.
    float ComputeCardGap(int count, float room) const;

    // --- fields, in order ---
    ISanRenCardView* m_pGameView;
    int m_iTouchBeginIndex = -1;
    int m_iAutoSendCount = 0;
    engine::Sprite* m_pTipsSprite = nullptr;  // nothing in the hand beats the table
    bool m_bBtnActive = false;
    bool m_bIsMoving = false;  // the slide-together after a play is running
    float m_fCardGap = 0;
    engine::Point m_ptHandPos;
    float m_fHandScale;
    int m_iMaxGap = 90;
    int m_iMinGap = 26;
    std::vector<int> m_vcMoveTargetX;
    std::vector<float> m_vcMoveStepX;
    bool m_bAutoPress = false;
    bool m_bTimeOutThisHand = false;  // the clock ran out on the own turn in this hand
    bool m_bSingleTapReset = false;
    int m_iLandFarmerIndex = -1;
    bool m_bShowBaseCard = false;
    std::vector<int> m_vcTableCard;

    // The clock of the last slide step, shared by all hands.
    static int64_t s_iLastMoveTime;

private:
    void HandleBtn(int index);
    void SendPointDemand(int index);
    void SendPlayOrPass(bool play);
    void AfterPlayOrPass();
    void OnAutoPassRocket(float dt);
    void OnQuitToLobby(float dt);
    void IntelligentSelectTwoCard(int first, int second);
    void IntelligentSelectCard();
    void SetInSlide(SpriteCard* card, bool inSlide);
    void ClearInSlide();
    void CancelTouch();

    void MakeButtons();

    int m_iMoveStepCount = 0;
};

}  // namespace ns_ddz_Zuqhimvelo
