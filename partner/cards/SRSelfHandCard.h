#pragma once
// SRSelfHandCard: the player's own hand at the bottom of the partner table. It lays the
// cards out (gap 26..90 pixels), selects them by tapping and dragging, completes a selection
// with intelligent selection, offers the declaration buttons (play alone, call a card,
// confirm) and the pass, hint and play buttons, sends the declaration (0xA013) and the play
// (0xA01B) through the view, plays by itself when the coin room's clock runs out, and slides
// the hand closed after a play.
//
// Touches arrive through the layer's all-at-once callbacks; the deal switches them on. The
// layout (PT) is read at construction. A static pointer names the last hand made (the
// destructor clears it, so it never names a freed hand). The view (may be null) outlives the
// hand. Engine thread only.
#include <vector>

#include "partner/cards/SpriteCardManage.h"
#include "partner/rules/CardShape.h"
#include "partner/rules/YULKTSClueCard.h"
#include "widgets/HandButtonRow.h"

class ZorvButton;

namespace ns_yulkts_Zuqhimvelo {

class SRGameView;

class SRSelfHandCard : public SpriteCardManage, public HandButtonRow<6> {
public:
    enum Button { BTN_ALONE = 0, BTN_CALL = 1, BTN_CONFIRM = 2, BTN_PASS = 3, BTN_HINT = 4, BTN_SEND = 5, BTN_COUNT = 6 };
    static_assert(BTN_COUNT == kButtonCount, "the button row holds every button");
    static constexpr int kMaxGap = 90;
    static constexpr int kMinGap = 26;
    static constexpr int kCapacity = 33;
    static constexpr int kCloseSteps = 8;

    explicit SRSelfHandCard(SRGameView* view);
    ~SRSelfHandCard() override;
    // The last hand made; a hand without a view is made when none exists (the table does not
    // use it).
    static SRSelfHandCard* SharedSRSelfHandCard();

    // Clears the closing flag, the automatic plays, the report lists, both shapes and the hint
    // engine.
    void ResetSelfHandCardStatus();

    // --- declaration ----------------------------------------------------------------------
    // The own declaration turn; `called` the called card's number (negative: none yet).
    void ShowPointBtn(int called);
    // The confirmed "play alone": the three buttons go and 999 is sent.
    void OnBtnConfirmDuBao();

    // --- play -----------------------------------------------------------------------------
    // The own play turn against the cards on the table (card numbers; empty: a free lead).
    void ShowSendPassBtn(const std::vector<int>& tableCards);
    // Enables the play button by the selection (a play that beats the table), or the call
    // button by a single selected card the hand holds once.
    void CheckSendBtnEnable();
    // The handler of all six buttons (sender: the pressed button's menu item).
    void OnBtnGame(engine::Ref* sender);
    // The clock ran out on the own turn (coin room): pass when it may, else play the lowest card.
    void AutoPressBtn() override;
    // The bottom bar's group buttons: select exactly the cards of the pairs (32), triples (48)
    // or bombs (112) of the hand.
    void HintHandCards(int code);
    // The called-card mark: -1 takes it off the first marked card, a card byte above 0 marks
    // the first card of that number.
    void SetGoldCard(int cardByte);
    // The report values of the server's report messages (byte faces, 17 for either joker).
    void SetReportCards(const signed char* values, const signed char* counts, int num);
    // Selects every card of a reported face once one of them is selected, and drops every card
    // of a face whose dragged card was deselected.
    void IFCheckOnReportCard();
    void IntelligentSelectCard();
    void IntelligentSelectTwoCard(int first, int second);

    // --- closing the hand after a play -----------------------------------------------------
    // Set before the played cards are removed, so the remaining cards stay where they lay.
    void SetClosing(bool closing) { m_bClosing = closing; }
    // Slides the remaining cards to their places in 8 steps at least 15 ms apart (margin 20).
    void ShowRemoveCardMove();

    void ResetAllCardPosition() override;
    void FreshSpecialCardType(bool) override {}
    void ShowReportCardBtn() {}
    void ShowPalyCardBtn() {}
    void ShowShowCardBtn() {}
    void SetLandFarmerIndex(bool banker) { m_iLandFarmerIndex = banker ? 2 : 1; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void touchesBegan(const engine::TouchList& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchList& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchList& touches, engine::Event* event) override;

    // --- for the view and the tests ---------------------------------------------------------
    bool IsCannotSendShown() const;
    bool IsClosing() const { return m_bClosing; }
    // The gap of a hand of `count` cards for a room `room` pixels wide.
    static float ComputeCardGap(int count, float room, float cardWidth);
    int AutoSendCount() const { return m_iAutoSendCount; }

    // --- fields, in order ---
    SRGameView* m_pGameView;
    int m_iTouchBeginIndex = -1;
    engine::Sprite* m_pCannotSend = nullptr;      // "brovddz_tips_cardsmallwron.png"
    int m_iAutoSendCount = 0;
    bool m_bAutoPress = false;
    bool m_bBtnActive = false;
    bool m_bClosing = false;
    float m_fCardGap = 0;
    engine::Point m_ptHandPos;
    float m_fHandScale;
    std::vector<float> m_vcMoveTargetX;
    std::vector<float> m_vcMoveStepX;
    YULKTSClueCard m_ClueCard;
    std::vector<int> m_vcTableCard;
    CardShape m_TableShape{0, 0};
    CardShape m_HintShape{0, 0};
    signed char m_cReportValue[5] = {};
    signed char m_cReportCount[5] = {};
    int m_iReportNum = 0;
    bool m_bReportActive = false;
    int m_iLandFarmerIndex = -1;

private:
    void MakeButtons();
    void SendDeclare(int value);
    void SendPlay(bool play);
    void OnAutoQuitTimer(float dt);
    int SelectedCount() const;
    int CountInHand(int number) const;
    void SetDragged(SpriteCard* card, bool dragged);
    void ClearDragged();

    int m_iCloseStep = 0;
    int64_t m_iLastCloseMs = 0;
    static SRSelfHandCard* s_pLastHand;
};

}  // namespace ns_yulkts_Zuqhimvelo
