/*
 * Runs the player's own hand: layout, drag selection, the declaration and play buttons, and the
 * automatic move on a timeout. Touches mark cards as dragged; on release the marks become
 * selections, which the rule helpers may widen to a full combination, and CheckSendBtnEnable then
 * decides whether the choice may go out. ShowPointBtn and ShowSendPassBtn open a turn by setting
 * m_bBtnActive, and SendDeclare and SendPlay close it and send the request through the view. The
 * view may be null, so the paths that use it check it first.
 */
#include "partner/cards/SRSelfHandCard.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "partner/rules/SRJudgeCard.h"
#include "partner/ui/PT.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/view/PartnerTableMsg.h"
#include "partner/view/SRGameView.h"
#include "widgets/HandDragSelect.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

constexpr int64_t kCloseStepMs = 15;
constexpr int kButtonZOrder = 1000;
constexpr float kAutoQuitDelay = 2.0f;
constexpr float kCallRefusedClose = 5.0f;
constexpr int kMaxAutoSend = 3;
constexpr int kTextAutoQuit = 4;
constexpr int kTextCallOneCard = 137;
constexpr int kTextPlayAlone = 154;
constexpr int kJokerReportValue = 17;

struct ButtonLook {
    const char* szNormal;
    const char* szDisabled;
    const char* szLabel;
    const char* szDisabledLabel;
    bool bShowCards;  // placed at g_ptShowCardsBtn, else at g_ptBtnGame
    int iEntry;
};

// Rows must follow the order of the BTN_ constants, since MakeButtons stores row i in m_pBtn[i]
// and the rest of the class uses those constants as indexes.
constexpr ButtonLook kButtons[SRSelfHandCard::BTN_COUNT] = {
    {"kletddz_btn_normal_2.png", "kletddz_btn_disable_1.png", "yulkts_youxi_btn_01.png", nullptr, true, 0},
    {"kletddz_btn_normal_1.png", "kletddz_btn_disable_1.png", "yulkts_youxi_btn_02.png", nullptr, true, 1},
    {"kletddz_btn_normal_1.png", "kletddz_btn_disable_1.png", "yulkds_youxi_btn_03.png", nullptr, true, 1},
    {"kletddz_btn_normal_2.png", "kletddz_btn_disable_1.png", "kletddz_btn_word_4.png", "kletddz_btn_word_dis_4.png",
     false, 4},
    {"kletddz_btn_normal_2.png", "kletddz_btn_disable_1.png", "kletddz_btn_word_5.png", "kletddz_btn_word_dis_5.png",
     false, 5},
    {"kletddz_btn_normal_2.png", "kletddz_btn_disable_1.png", "kletddz_btn_word_6.png", "kletddz_btn_word_dis_6.png",
     false, 6},
};

// The byte face of a card number: ace 1, two 2, jokers 16 and 17.
int ByteFace(int number) { return SRJudgeCard::CheckCardToServerValue(number); }

// Whether a card has a reported face (17 stands for both jokers).
bool HasReportFace(int number, int reported) {
    const int face = ByteFace(number);
    // A report of 17 matches faces 16 and 17, while a report of 16 matches face 16 alone.
    if (reported == kJokerReportValue) return face == 16 || face == 17;
    return face == reported;
}

}  // namespace

// The hand constructed last, as long as it lives; null when there is none.
SRSelfHandCard* SRSelfHandCard::s_pLastHand = nullptr;

SRSelfHandCard::SRSelfHandCard(SRGameView* view)
    : m_pGameView(view), m_ptHandPos(PT::g_ptHandCard[1]), m_fHandScale(PT::g_fSelfHandScale) {
    ResetSelfHandCardStatus();
    // A newer hand takes over the shared pointer, even while an older one still exists.
    s_pLastHand = this;
}

SRSelfHandCard::~SRSelfHandCard() {
    // Clears the pointer only if it still means this hand; otherwise destroying an older hand
    // would hide the newer one.
    if (s_pLastHand == this) s_pLastHand = nullptr;
}

SRSelfHandCard* SRSelfHandCard::SharedSRSelfHandCard() {
    // The constructor sets s_pLastHand itself, so the result needs no assignment. This hand has no
    // view: its buttons change its own state but send nothing.
    if (!s_pLastHand) new SRSelfHandCard(nullptr);  // kept by the static pointer
    return s_pLastHand;
}

// Clears the reports, shapes, hint analysis and the count of automatic plays. The cards, the
// remembered table cards and m_bBtnActive are left as they are.
void SRSelfHandCard::ResetSelfHandCardStatus() {
    // Gives the x positions back to the ordinary layout if a closing animation was under way.
    m_bClosing = false;
    m_iAutoSendCount = 0;
    m_bAutoPress = false;
    m_iReportNum = 0;
    m_bReportActive = false;
    std::fill(std::begin(m_cReportValue), std::end(m_cReportValue), 0);
    std::fill(std::begin(m_cReportCount), std::end(m_cReportCount), 0);
    m_TableShape = CardShape{0, 0};
    m_HintShape = CardShape{0, 0};
    m_ClueCard.Reset();
}

// --- buttons ---------------------------------------------------------------------------

void SRSelfHandCard::MakeButtons() {
    for (int i = 0; i < BTN_COUNT; ++i) {
        const ButtonLook& look = kButtons[i];
        ZorvButton* button =
            ZorvButton::create(look.szNormal, nullptr, look.szDisabled, look.szLabel, this,
                               engine::menuSelector(&SRSelfHandCard::OnBtnGame), nullptr, nullptr, look.szDisabledLabel);
        // Stored even when null, so the slot does not keep a pointer from an earlier stay on the
        // stage.
        m_pBtn[i] = button;
        if (!button) continue;
        button->SetBtnPos(look.bShowCards ? PT::g_ptShowCardsBtn[look.iEntry] : PT::g_ptBtnGame[look.iEntry]);
        button->setVisible(false);
        addChild(button, kButtonZOrder);
    }
}

bool SRSelfHandCard::IsCannotSendShown() const { return m_pCannotSend && m_pCannotSend->isVisible(); }

// --- stage -----------------------------------------------------------------------------

void SRSelfHandCard::onEnter() {
    SpriteCardManage::onEnter();
    // Made anew at each entry, because onExit drops the pointers to them.
    MakeButtons();
    m_pCannotSend = CreateFrameSprite("brovddz_tips_cardsmallwron.png");
    m_pCannotSend->setPositionInPixels(PT::g_ptSelfCannotSend);
    m_pCannotSend->setVisible(false);
    addChild(m_pCannotSend, kButtonZOrder);
    m_iTouchBeginIndex = -1;
}

void SRSelfHandCard::onExit() {
    m_iTouchBeginIndex = -1;
    SpriteCardManage::onExit();
    for (ZorvButton*& button : m_pBtn) button = nullptr;  // dropped with the other children
    m_pCannotSend = nullptr;
}

// --- layout ----------------------------------------------------------------------------

float SRSelfHandCard::ComputeCardGap(int count, float room, float cardWidth) {
    // One card or none has no gap to share out; returning here also avoids dividing by zero.
    if (count < 2) return static_cast<float>(kMaxGap);
    // The gap at which the row just fills the room: 10 cards of width 100 in 1000 give (1000 -
    // 100) / 9 = 100. The limits apply after that, so at kMinGap a long row may be wider than the
    // room.
    const float gap = (room - cardWidth) / static_cast<float>(count - 1);
    return std::max(static_cast<float>(kMinGap), std::min(static_cast<float>(kMaxGap), gap));
}

void SRSelfHandCard::ResetAllCardPosition() {
    const float s = m_fHandScale;
    if (m_bClosing) {
        // The closing animation owns the x positions.
        for (SpriteCard* card : m_vcCardList) PlaceCard(card, card->fX, card->fY, s);
    } else {
        const int n = GetCardCount();
        const float window = static_cast<float>(BasePT::g_iWindowWidth);
        const float w = PT::g_sizeSingleCard.width * s;
        m_fCardGap = ComputeCardGap(n, window - 8, w);
        const float left = (window - ((n - 1) * m_fCardGap + w)) / 2;
        for (int i = 0; i < n; ++i) {
            SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
            // Selection shows as a shift in y, so code that changes bSelected has to run this
            // layout before the change can be seen.
            const float y = m_ptHandPos.y + (card->bSelected ? PT::g_iHandCardSelectY : 0);
            PlaceCard(card, left + i * m_fCardGap + w / 2, y, s);
            if (card->pShadowSprite) card->pShadowSprite->setVisible(false);
        }
    }
    // A new layout also ends a drag in progress: the card it began on loses its mark, and the
    // index goes back to -1, which means no card is touched.
    if (SpriteCard* touched = GetCard(m_iTouchBeginIndex)) SetDragged(touched, false);
    m_iTouchBeginIndex = -1;
}

// Closes the gaps after cards have left the hand. Targets and step widths are worked out once from
// the current cards, then update moves the row and ResetAllCardPosition draws the moved positions.
void SRSelfHandCard::ShowRemoveCardMove() {
    const int n = GetCardCount();
    const float window = static_cast<float>(BasePT::g_iWindowWidth);
    const float w = PT::g_sizeSingleCard.width * m_fHandScale;
    const float gap = ComputeCardGap(n, window - 20, w);
    const float left = (window - ((n - 1) * gap + w)) / 2;
    m_vcMoveTargetX.assign(static_cast<std::size_t>(n), 0);
    m_vcMoveStepX.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        m_vcMoveTargetX[k] = left + i * gap + w / 2;
        // Signed distance per step, which update subtracts: a card at 300 bound for 250 has 50 to
        // share over kCloseSteps and moves left, while one bound for the right gets a negative
        // step.
        m_vcMoveStepX[k] = (m_vcCardList[k]->fX - m_vcMoveTargetX[k]) / kCloseSteps;
    }
    // Must be set before the next layout, which would otherwise put the cards at their ordinary
    // places at once.
    m_bClosing = true;
    m_iCloseStep = 0;
    m_iLastCloseMs = NowMs();
    scheduleUpdate();
}

void SRSelfHandCard::update(float) {
    const int64_t now = NowMs();
    if (now - m_iLastCloseMs < kCloseStepMs) return;
    m_iLastCloseMs = now;
    // The hand may grow or shrink while the animation runs; the smaller size keeps the loops
    // inside both lists.
    const std::size_t n = std::min(m_vcCardList.size(), m_vcMoveStepX.size());
    for (std::size_t k = 0; k < n; ++k) m_vcCardList[k]->fX -= m_vcMoveStepX[k];
    if (++m_iCloseStep < kCloseSteps) {
        ResetAllCardPosition();
        return;
    }
    for (std::size_t k = 0; k < n; ++k) m_vcCardList[k]->fX = m_vcMoveTargetX[k];
    // Cleared before the final layout, so that call computes ordinary positions again and also
    // refreshes m_fCardGap.
    m_bClosing = false;
    unscheduleUpdate();
    ResetAllCardPosition();
}

// --- touches ---------------------------------------------------------------------------

void SRSelfHandCard::SetDragged(SpriteCard* card, bool dragged) {
    card->bDragged = dragged;
    // The shadow is made on the first drag and afterwards just shown or hidden. The card must be
    // in m_vcCardList, as its index is looked up there.
    if (dragged && !card->pShadowSprite) AddCardShadowOrCJSprite(static_cast<int>(
        std::find(m_vcCardList.begin(), m_vcCardList.end(), card) - m_vcCardList.begin()), true, false);
    if (card->pShadowSprite) card->pShadowSprite->setVisible(dragged);
}

void SRSelfHandCard::ClearDragged() {
    for (SpriteCard* card : m_vcCardList) SetDragged(card, false);
}

void SRSelfHandCard::touchesBegan(const engine::TouchList& touches, engine::Event*) {
    // Marks go through SetDragged, so that the flag and the shadow change together.
    BeginHandDrag(*this, m_vcCardList, touches, m_iTouchBeginIndex,
                  [this](SpriteCard* card, bool dragged) { SetDragged(card, dragged); });
}

void SRSelfHandCard::touchesMoved(const engine::TouchList& touches, engine::Event*) {
    MoveHandDrag(*this, m_vcCardList, touches, m_iTouchBeginIndex,
                 [this](SpriteCard* card, bool dragged) { SetDragged(card, dragged); });
}

void SRSelfHandCard::touchesEnded(const engine::TouchList&, engine::Event*) {
    // The touch began on no card, which counts as letting go of the choice: every card is
    // deselected and Send goes off.
    if (m_iTouchBeginIndex < 0) {
        for (int i = 0; i < GetCardCount(); ++i) {
            JudgeIfChangeToCJCard(i);
            m_vcCardList[static_cast<std::size_t>(i)]->bSelected = false;
        }
        ResetAllCardPosition();
        EnableBtn(BTN_SEND, false);
        return;
    }
    // Counted before the toggling below, because the choice of helper depends on what was selected
    // before this touch.
    int selectedBefore = 0;
    int lastSelected = -1;
    for (int i = 0; i < GetCardCount(); ++i) {
        if (!m_vcCardList[static_cast<std::size_t>(i)]->bSelected) continue;
        ++selectedBefore;
        lastSelected = i;
    }
    int dragged = 0;
    int lastDragged = -1;
    for (int i = 0; i < GetCardCount(); ++i) {
        SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
        if (!card->bDragged) continue;
        // The drag inverts: passing over one selected and one unselected card swaps their states.
        card->bSelected = !card->bSelected;
        ++dragged;
        lastDragged = i;
    }
    m_iTouchBeginIndex = -1;
    // One card was already chosen and one other was tapped: the two become the ends of a range.
    // Cards 3 and 7 offer 3 to 7 to the rule helper. With nothing chosen before, the dragged cards
    // alone are the starting point.
    if (dragged == 1 && selectedBefore == 1 && lastSelected != lastDragged) {
        IntelligentSelectTwoCard(lastSelected, lastDragged);
    } else if (selectedBefore == 0) {
        IntelligentSelectCard();
    }
    IFCheckOnReportCard();
    ClearDragged();
    // Comes after the helpers and the report check, so the button reflects the final selection.
    CheckSendBtnEnable();
    ResetAllCardPosition();
}

// --- selection -------------------------------------------------------------------------

int SRSelfHandCard::SelectedCount() const {
    return static_cast<int>(std::count_if(m_vcCardList.begin(), m_vcCardList.end(),
                                          [](const SpriteCard* card) { return card->bSelected; }));
}

int SRSelfHandCard::CountInHand(int number) const {
    return static_cast<int>(std::count_if(m_vcCardList.begin(), m_vcCardList.end(),
                                          [number](const SpriteCard* card) { return card->iCardNum == number; }));
}

// Tries to widen the fresh selection to a combination that suits the table cards. It reads
// bDragged, so it has to run before ClearDragged. If the helper returns false, the selection stays
// as the touch left it.
void SRSelfHandCard::IntelligentSelectCard() {
    std::vector<int> selected;
    std::vector<int> dragged;
    for (const SpriteCard* card : m_vcCardList) {
        if (card->bDragged && !card->bSelected) return;  // the touch took a card away: keep the choice
        if (card->bSelected) selected.push_back(card->iCardNum);
        if (card->bDragged) dragged.push_back(card->iCardNum);
    }
    std::vector<int> out;
    if (!SRJudgeCard::IntelligentSelectCard(m_vcTableCard, GetCardNums(), selected, out)) return;
    // A suggestion is taken only if it contains at least one card the player touched: for a
    // touched 20, an answer of 5 and 6 is dropped.
    const bool keepsDragged = dragged.empty() || std::any_of(dragged.begin(), dragged.end(), [&out](int number) {
        return std::find(out.begin(), out.end(), number) != out.end();
    });
    if (keepsDragged) SelectCardNums(out);
}

void SRSelfHandCard::IntelligentSelectTwoCard(int first, int second) {
    // The cards may come in either order and both ends count: 7 and 3 in a hand of 10 give indexes
    // 3 to 7, five cards. The limits keep the loop inside the hand.
    const int from = std::max(0, std::min(first, second));
    const int to = std::min(GetCardCount() - 1, std::max(first, second));
    std::vector<int> between;
    for (int i = from; i <= to; ++i) between.push_back(m_vcCardList[static_cast<std::size_t>(i)]->iCardNum);
    std::vector<int> out;
    if (SRJudgeCard::IntelligentSelectCard(m_vcTableCard, GetCardNums(), between, out)) SelectCardNums(out);
}

void SRSelfHandCard::SetReportCards(const signed char* values, const signed char* counts, int num) {
    // Limited to the five slots of the arrays; a negative number counts as 0 and switches the
    // report rule off.
    m_iReportNum = std::max(0, std::min(num, 5));
    for (int i = 0; i < 5; ++i) {
        // Unused slots and a null array are filled with 0, so no value of an earlier report
        // remains.
        m_cReportValue[i] = i < m_iReportNum && values ? values[i] : 0;
        m_cReportCount[i] = i < m_iReportNum && counts ? counts[i] : 0;
    }
    m_bReportActive = m_iReportNum > 0;
}

void SRSelfHandCard::IFCheckOnReportCard() {
    if (!m_bReportActive) return;
    for (int r = 0; r < m_iReportNum; ++r) {
        const int value = m_cReportValue[r];
        // One selected card of a reported face pulls in the others: with fives reported, choosing
        // one five selects every five in the hand. AutoPressBtn relies on this as well as the
        // touch handling.
        const bool anySelected = std::any_of(m_vcCardList.begin(), m_vcCardList.end(), [value](const SpriteCard* c) {
            return c->bSelected && HasReportFace(c->iCardNum, value);
        });
        if (!anySelected) continue;
        for (SpriteCard* card : m_vcCardList) {
            if (HasReportFace(card->iCardNum, value)) card->bSelected = true;
        }
    }
    for (int r = 0; r < m_iReportNum; ++r) {
        const int value = m_cReportValue[r];
        const bool droppedOne = std::any_of(m_vcCardList.begin(), m_vcCardList.end(), [value](const SpriteCard* c) {
            return c->bDragged && !c->bSelected && HasReportFace(c->iCardNum, value);
        });
        if (!droppedOne) continue;
        for (SpriteCard* card : m_vcCardList) {
            if (HasReportFace(card->iCardNum, value)) card->bSelected = false;
        }
    }
}

// Has to follow each change of the selection. While Send is shown it decides for Send alone; the
// Call button is looked at only when Send is hidden.
void SRSelfHandCard::CheckSendBtnEnable() {
    if (IsBtnShown(BTN_SEND)) {
        CardShape selection;
        bool enable = SRJudgeCard::JudgeCardShapeTS(GetSelectedNums(), &selection);
        // An empty table accepts any valid shape. Otherwise the selection must compare as 1 or
        // more against m_TableShape, which ShowSendPassBtn has to have filled first.
        if (enable && !m_vcTableCard.empty()) enable = SRJudgeCard::CompareCardShape(&selection, &m_TableShape) >= 1;
        EnableBtn(BTN_SEND, enable);
        return;
    }
    if (!IsBtnShown(BTN_CALL)) return;
    const std::vector<int> selected = GetSelectedNums();
    // The called card must be single in the hand: a selected number held twice keeps the button
    // off.
    EnableBtn(BTN_CALL, selected.size() == 1 && CountInHand(selected[0]) == 1);
}

// --- declaration -----------------------------------------------------------------------

void SRSelfHandCard::ShowPointBtn(int called) {
    // A negative value offers calling a card, with the button enabled by the selection; zero or
    // more offers Confirm, enabled at once. Playing alone is offered in both cases.
    if (called < 0) {
        ShowBtn(BTN_CALL, true);
        ShowBtn(BTN_CONFIRM, false);
        CheckSendBtnEnable();
    } else {
        ShowBtn(BTN_CALL, false);
        ShowBtn(BTN_CONFIRM, true);
        EnableBtn(BTN_CONFIRM, true);
    }
    ShowBtn(BTN_ALONE, true);
    EnableBtn(BTN_ALONE, true);
    m_bBtnActive = true;
}

void SRSelfHandCard::OnBtnConfirmDuBao() {
    // Checked here too, because a confirmation may arrive after the buttons were closed; it then
    // sends nothing.
    if (!m_bBtnActive) return;
    SendDeclare(kDeclareAlone);
}

void SRSelfHandCard::SendDeclare(int value) {
    for (int button : {BTN_ALONE, BTN_CALL, BTN_CONFIRM}) ShowBtn(button, false);
    // Cleared before the request goes out, so a second press is refused from this point on.
    m_bBtnActive = false;
    PointDemandReq request;
    request.iDeclare = value;
    if (m_pGameView) {
        m_pGameView->SendTableMsg(request);
        m_pGameView->OnResetGameClock();
    }
}

// --- play ------------------------------------------------------------------------------

void SRSelfHandCard::ShowSendPassBtn(const std::vector<int>& tableCards) {
    m_vcTableCard = tableCards;
    m_TableShape = CardShape{0, 0};
    m_HintShape = CardShape{0, 0};
    ShowBtn(BTN_PASS, true);
    // An empty table means this hand leads, and a lead cannot be passed. AutoPressBtn uses the
    // same state to choose between passing and playing.
    EnableBtn(BTN_PASS, !m_vcTableCard.empty());
    ShowBtn(BTN_HINT, true);
    EnableBtn(BTN_HINT, true);
    ShowBtn(BTN_SEND, true);
    EnableBtn(BTN_SEND, false);
    if (!m_vcTableCard.empty()) {
        SRJudgeCard::JudgeCardShapeTS(m_vcTableCard, &m_TableShape);
        // Works on a copy, so that looking for an answer cannot alter the table shape that later
        // selections are compared with.
        CardShape probe = m_TableShape;
        // No answer in the hand: the notice appears and Hint goes off, while Pass stays enabled.
        // SendPlay hides the notice again.
        if (m_ClueCard.ClueCardsTS(GetCardNums(), probe).empty()) {
            if (m_pCannotSend) m_pCannotSend->setVisible(true);
            EnableBtn(BTN_HINT, false);
        }
        m_HintShape = m_TableShape;
    }
    CheckSendBtnEnable();
    // Must come before the single-card play below: SendPlay clears the flag, and setting it
    // afterwards would leave the turn open.
    m_bBtnActive = true;
    // The last card on a lead leaves no choice, so it is played without a press.
    if (GetCardCount() == 1 && m_vcTableCard.empty()) {
        m_vcCardList[0]->bSelected = true;
        SendPlay(true);
    }
}

void SRSelfHandCard::OnBtnGame(engine::Ref* sender) {
    const int index = BtnIndexOf(sender);
    // Ignores presses outside an open turn and senders that are not among these buttons.
    if (!m_bBtnActive || index < 0) return;
    switch (index) {
        case BTN_ALONE:
            // With a view the player has to confirm first, and the answer goes to the view's
            // handler; without one the declaration is made directly.
            if (!m_pGameView) {
                OnBtnConfirmDuBao();
                return;
            }
            GameMsgBox::shareMessageBox()->ShowMessage(YULKTS_GameText::GetText(kTextPlayAlone), MSG_BOX_CONFIRM_CANCEL,
                                                       m_pGameView, engine::menuSelector(&SRGameView::OnBtnPointAlone));
            return;
        case BTN_CALL: {
            const std::vector<int> selected = GetSelectedNums();
            // The same test as in CheckSendBtnEnable, repeated on the current selection at the
            // moment of the press.
            if (selected.size() == 1 && CountInHand(selected[0]) == 1) {
                // The called card stays in the hand, so its selection is dropped; `selected` still
                // holds the number for the request.
                for (SpriteCard* card : m_vcCardList) card->bSelected = false;
                ResetAllCardPosition();
                // The cast keeps a byte above 127 positive: a char of -56 is sent as 200, not as a
                // negative declaration.
                SendDeclare(static_cast<unsigned char>(SRJudgeCard::MakeCardNumToChar(selected[0])));
            } else if (m_pGameView) {
                GameMsgBox::shareMessageBox()->ShowMessage(YULKTS_GameText::GetText(kTextCallOneCard), MSG_BOX_TIP,
                                                           m_pGameView, nullptr, nullptr, kCallRefusedClose);
            }
            return;
        }
        case BTN_CONFIRM: SendDeclare(kDeclareNone); return;
        case BTN_HINT: {
            // A hint shape with code 0 starts over from the table's shape, provided the table has
            // one.
            if (m_HintShape.m_iCode == 0 && m_TableShape.m_iCode > 0) m_HintShape = m_TableShape;
            // Passes the member itself, so anything the call leaves in it carries over to the next
            // press.
            const std::vector<int> answer = m_ClueCard.ClueCardsTS(GetCardNums(), m_HintShape);
            SelectCardNums(answer);
            CheckSendBtnEnable();
            ResetAllCardPosition();
            return;
        }
        case BTN_PASS:
        case BTN_SEND: SendPlay(index == BTN_SEND); return;
        default: return;
    }
}

// Closes a play turn, by button or automatically. A pass is the same request with an empty card
// list.
void SRSelfHandCard::SendPlay(bool play) {
    for (int button : {BTN_PASS, BTN_HINT, BTN_SEND}) ShowBtn(button, false);
    if (m_pCannotSend) m_pCannotSend->setVisible(false);
    SendCardsReq request;
    if (play) request.vcCards = GetSelectedNums();
    if (static_cast<int>(request.vcCards.size()) > kPartnerPlayCards) request.vcCards.resize(kPartnerPlayCards);
    if (m_pGameView) m_pGameView->SendTableMsg(request);
    // Must follow the reading of the selection above; the other way round the request would go out
    // empty.
    ResetAllSelectCard();
    m_bBtnActive = false;
    if (m_pGameView) {
        // Gets the list from the request, already cut to kPartnerPlayCards, so the view shows the
        // same cards that were sent.
        m_pGameView->OnLocalSelfSendCards(request.vcCards);
        m_pGameView->OnResetGameClock();
    }
    if (m_bAutoPress) {
        // Counts automatic moves in a row. The first two just raise the count; at the third it is
        // 2, so the tip appears and the quit timer starts. The test is for equality, so a fourth
        // does not start it again. A move made by the player sets the count back to 0.
        if (m_iAutoSendCount == kMaxAutoSend - 1 && m_pGameView) {
            GameMsgBox::shareMessageBox()->ShowMessage(YULKTS_GameText::GetText(kTextAutoQuit), MSG_BOX_TIP,
                                                       m_pGameView);
            scheduleOnce(engine::scheduleSelector(&SRSelfHandCard::OnAutoQuitTimer), kAutoQuitDelay);
        }
        ++m_iAutoSendCount;
    } else {
        m_iAutoSendCount = 0;
    }
    // Valid for one move; AutoPressBtn has to set it again before the next automatic one.
    m_bAutoPress = false;
}

void SRSelfHandCard::OnAutoQuitTimer(float) {
    if (m_pGameView) m_pGameView->AutoQuitGame();
}

// Makes the move for a player whose time ran out: pass if the table allows it, otherwise lead the
// last card of the hand. While only the declaration buttons are shown neither branch applies, and
// nothing is sent.
void SRSelfHandCard::AutoPressBtn() {
    if (!m_bBtnActive) return;
    if (IsBtnShown(BTN_PASS) && IsBtnEnabled(BTN_PASS)) {
        m_bAutoPress = true;
        SendPlay(false);
    } else if (IsBtnShown(BTN_SEND) && !m_vcCardList.empty()) {
        // The player's unfinished choice is discarded, so the automatic lead does not mix with it.
        for (SpriteCard* card : m_vcCardList) card->bSelected = false;
        m_vcCardList.back()->bSelected = true;
        // If the last card has a reported face, the other cards of that face go with it.
        IFCheckOnReportCard();
        m_bAutoPress = true;
        SendPlay(true);
    }
}

void SRSelfHandCard::HintHandCards(int code) {
    // The analysis is reused while its card count matches the hand, so repeated hints on an
    // unchanged hand do not run it again.
    if (m_ClueCard.GetAnalysedCount() != GetCardCount()) m_ClueCard.AnalyzeCards(GetCardNums());
    const std::set<int> group = m_ClueCard.GetAllCardsType(code);
    // Selects by number and replaces the old choice: if 12 is in the group and held twice, both
    // copies are raised. An empty group deselects everything.
    for (SpriteCard* card : m_vcCardList) card->bSelected = group.count(card->iCardNum) > 0;
    ResetAllCardPosition();
    if (!group.empty()) CheckSendBtnEnable();
}

void SRSelfHandCard::SetGoldCard(int cardByte) {
    // The value -1 removes the mark from the first marked card and stops there.
    if (cardByte == -1) {
        for (int i = 0; i < GetCardCount(); ++i) {
            if (!m_vcCardList[static_cast<std::size_t>(i)]->bGoldMark) continue;
            ShowGoldCard(i, false);
            return;
        }
        return;
    }
    // Comes before the conversion, so a value that is no card byte changes nothing.
    if (!IsCardByte(cardByte)) return;
    const int number = SRJudgeCard::MakeCharToCardNum(static_cast<char>(cardByte));
    for (int i = 0; i < GetCardCount(); ++i) {
        // Marks just the first match: of two equal cards the second stays unmarked. If the hand
        // does not hold the card, nothing happens.
        if (m_vcCardList[static_cast<std::size_t>(i)]->iCardNum != number) continue;
        ShowGoldCard(i, true);
        return;
    }
}

}  // namespace ns_yulkts_Zuqhimvelo
