/*
 * Runs the player's turn from shown buttons to sent request. A turn opens with ShowPointBtn or
 * ShowSendPassBtn, which set m_bBtnActive; presses, automatic passes and timeouts then go through
 * HandleBtn, and a sent request clears the flag. Touches mark cards with bInSlide, and the end of
 * the touch turns these marks into bSelected, may complete the choice from the rules and rechecks
 * the play button. Layout raises the selected cards, except while m_bIsMoving is set, when update
 * shifts the x positions itself. The table play in m_vcTableCard feeds hint, completion and check
 * alike.
 */
#include "ddz/cards/SanRenSelfHandCard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ddz/rules/SanRenJudgeCard.h"
#include "ddz/ui/PT.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/view/DdzTableMsg.h"
#include "engine/Log.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "widgets/HandDragSelect.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

// Tied to the factor 0.125 in ShowRemoveCardMove: each step covers one eighth of the way, so the
// two must change together.
constexpr int kMoveSteps = 8;
constexpr int64_t kMoveStepMs = 15;
constexpr int kButtonZOrder = 1000;
constexpr int kTipsZOrder = 1000;
constexpr float kRocketPassDelay = 1.0f;
constexpr float kQuitDelay = 2.0f;
constexpr int kAutoSendTextLine = 4;

// Normal frame, whether a disabled caption exists, and the place: an entry of the game
// buttons' points (bid, pass, hint, play) or, for the choice pairs, of the show-cards points.
struct BtnLook {
    const char* szNormal;
    bool bDisabledWord;
    bool bChoice;
    int iEntry;
};
// Rows follow the button index, which also numbers the caption frames, so a row cannot move alone.
// Buttons 8, 9 and 12 share one place and 7, 10 and 11 the other, so two choice pairs shown
// together would overlap.
constexpr BtnLook kBtnLook[SanRenSelfHandCard::BTN_COUNT] = {
    {"kletddz_btn_normal_2.png", false, false, 0}, {"kletddz_btn_normal_1.png", true, false, 1},
    {"kletddz_btn_normal_1.png", true, false, 2},  {"kletddz_btn_normal_1.png", false, false, 3},
    {"kletddz_btn_normal_2.png", true, false, 4},  {"kletddz_btn_normal_2.png", true, false, 5},
    {"kletddz_btn_normal_1.png", true, false, 6},  {"kletddz_btn_normal_1.png", false, true, 1},
    {"kletddz_btn_normal_2.png", false, true, 0},  {"kletddz_btn_normal_1.png", false, true, 0},
    {"kletddz_btn_normal_2.png", false, true, 1},  {"kletddz_btn_normal_1.png", false, true, 1},
    {"kletddz_btn_normal_2.png", false, true, 0},
};

engine::Point BtnPosition(int index) {
    const BtnLook& look = kBtnLook[index];
    return look.bChoice ? PT::g_ptShowCardsBtn[look.iEntry] : PT::g_ptBtnGame[look.iEntry];
}

bool IsRocket(const std::vector<int>& cards) {
    CardShape shape;
    // The shape type is read only after the judge accepted the cards; an empty table is never a
    // rocket.
    return !cards.empty() && SanRenJudgeCard::JudgeCardShape(cards, &shape) && shape.iType == kShapeRocket;
}

}  // namespace

int64_t SanRenSelfHandCard::s_iLastMoveTime = 0;

SanRenSelfHandCard::SanRenSelfHandCard(ISanRenCardView* view)
    : m_pGameView(view), m_ptHandPos(PT::g_ptHandCard[1]), m_fHandScale(PT::g_fSelfHandScale) {
    m_bHaveShadow = true;  // the shadow marks the cards a slide covers
}

// Clears the per-hand state, including the run of automatic plays. The table cards, the buttons
// and m_bShowBaseCard are left as they are.
void SanRenSelfHandCard::ResetSelfHandCardStatus() {
    m_bIsMoving = false;
    m_iAutoSendCount = 0;
    m_bAutoPress = false;
    m_bTimeOutThisHand = false;
    m_bSingleTapReset = false;
    m_iLandFarmerIndex = -1;
}

// --- buttons -------------------------------------------------------------------------------

void SanRenSelfHandCard::MakeButtons() {
    for (int i = 0; i < BTN_COUNT; ++i) {
        char word[48];
        char disabledWord[48];
        std::snprintf(word, sizeof word, "kletddz_btn_word_%d.png", i);
        std::snprintf(disabledWord, sizeof disabledWord, "kletddz_btn_word_dis_%d.png", i);
        ZorvButton* button = ZorvButton::create(kBtnLook[i].szNormal, nullptr, "kletddz_btn_disable_1.png", word, this,
                                                engine::menuSelector(&SanRenSelfHandCard::OnBtnGame), nullptr,
                                                nullptr, kBtnLook[i].bDisabledWord ? disabledWord : nullptr);
        // Stored before the null test, so a button that could not be created leaves null in its
        // slot and not an older pointer.
        m_pBtn[i] = button;
        if (!button) continue;
        button->SetBtnPos(BtnPosition(i));
        button->setVisible(false);
        addChild(button, kButtonZOrder);
    }
}

// --- stage ---------------------------------------------------------------------------------

void SanRenSelfHandCard::onEnter() {
    SpriteCardManage::onEnter();
    MakeButtons();
    m_pTipsSprite = CreateFrameSprite("brovddz_tips_cardsmallwron.png");
    m_pTipsSprite->setPositionInPixels(PT::g_ptSelfCannotSend);
    m_pTipsSprite->setVisible(false);
    addChild(m_pTipsSprite, kTipsZOrder);
    m_iTouchBeginIndex = -1;
}

void SanRenSelfHandCard::onExit() {
    m_iTouchBeginIndex = -1;
    SpriteCardManage::onExit();
    // Dropped with the other children.
    for (ZorvButton*& button : m_pBtn) button = nullptr;
    m_pTipsSprite = nullptr;
}

// --- layout --------------------------------------------------------------------------------

float SanRenSelfHandCard::ComputeCardGap(int count, float room) const {
    const float cardWidth = PT::g_sizeSingleCard.width * m_fHandScale;
    // Spreads the cards over the room left after one full card width. With a room of 950 and cards
    // 100 wide, 18 cards give 850 / 17 = 50 pixels, while 5 cards give 212.5, which the next line
    // cuts to 90. A single card has no gap to compute and takes the maximum, which avoids a
    // division by zero.
    float gap = count > 1 ? (room - cardWidth) / static_cast<float>(count - 1) : static_cast<float>(m_iMaxGap);
    gap = std::min(gap, static_cast<float>(m_iMaxGap));
    // The lower limit is applied last and so wins: a very long row grows wider than the room
    // rather than packing closer than m_iMinGap.
    return std::max(gap, static_cast<float>(m_iMinGap));
}

void SanRenSelfHandCard::ResetAllCardPosition() {
    const int n = GetCardCount();
    const float s = m_fHandScale;
    // During the slide update owns fX, so this branch only moves the pictures to the stored
    // places; computing the row here would make the cards jump to their end positions at once.
    if (m_bIsMoving) {
        for (SpriteCard* card : m_vcCardList) {
            PlaceSprite(card->pCardSprite, card->fX, card->fY, s);
            PlaceSprite(card->pShadowSprite, card->fX, card->fY, s);
            PlaceCardOverlays(card, card->fX, card->fY, s);
        }
    } else {
        const int window = BasePT::g_iWindowWidth;
        const float cardWidth = PT::g_sizeSingleCard.width * s;
        m_fCardGap = ComputeCardGap(n, static_cast<float>(window - 8));
        const int left = (window - static_cast<int>((n - 1) * m_fCardGap + cardWidth)) / 2;
        for (int j = 0; j < n; ++j) {
            SpriteCard* card = m_vcCardList[static_cast<std::size_t>(j)];
            // fX is the centre of the card, hence the half width added to the left edge.
            card->fX = left + j * m_fCardGap + cardWidth * 0.5f;
            card->fY = m_ptHandPos.y + (card->bSelected ? PT::g_iHandCardSelectY : 0);
            PlaceSprite(card->pCardSprite, card->fX, card->fY, s);
            PlaceSprite(card->pShadowSprite, card->fX, card->fY, s);
            if (card->pShadowSprite) card->pShadowSprite->setVisible(false);
            PlaceCardOverlays(card, card->fX, card->fY, s);
        }
    }
    // The touch index refers to the card list as it was when the touch began, so a layout drops it
    // together with the slide mark on that card.
    CancelTouch();
}

void SanRenSelfHandCard::CancelTouch() {
    if (SpriteCard* card = GetCard(m_iTouchBeginIndex)) SetInSlide(card, false);
    m_iTouchBeginIndex = -1;
}

// Prepares the slide from the current fX values, so the played cards must already be gone from the
// list. It moves nothing itself; update does the steps, and m_bIsMoving must be set or the first
// layout would place the row at its end.
void SanRenSelfHandCard::ShowRemoveCardMove() {
    const int n = GetCardCount();
    const int window = BasePT::g_iWindowWidth;
    const float cardWidth = PT::g_sizeSingleCard.width * m_fHandScale;
    const float gap = ComputeCardGap(n, static_cast<float>(window - 20));
    const int left = (window - static_cast<int>((n - 1) * gap + cardWidth)) / 2;
    m_vcMoveTargetX.assign(static_cast<std::size_t>(n), 0);
    m_vcMoveStepX.assign(static_cast<std::size_t>(n), 0);
    for (int j = 0; j < n; ++j) {
        const std::size_t k = static_cast<std::size_t>(j);
        m_vcMoveTargetX[k] = static_cast<int>(left + j * gap + cardWidth * 0.5f);
        // One eighth of the distance, signed: from 500 to a target of 420 the step is 10, and
        // subtracting it eight times arrives at 420. A card left of its target gets a negative
        // step and moves right.
        m_vcMoveStepX[k] = (m_vcCardList[k]->fX - m_vcMoveTargetX[k]) * 0.125f;
    }
    m_iMoveStepCount = 0;
    scheduleUpdate();
}

void SanRenSelfHandCard::update(float) {
    const int64_t now = NowMs();
    // Frames that come sooner than 15 ms after the last step are skipped, so the slide keeps its
    // pace at high frame rates; its eight steps span at least 7 * 15 = 105 ms.
    if (now - s_iLastMoveTime < kMoveStepMs) return;
    s_iLastMoveTime = now;
    // The list may have changed length since the steps were computed, so only cards that have a
    // step are moved.
    const std::size_t n = std::min(m_vcCardList.size(), m_vcMoveStepX.size());
    for (std::size_t k = 0; k < n; ++k) m_vcCardList[k]->fX -= m_vcMoveStepX[k];
    ResetAllCardPosition();
    if (++m_iMoveStepCount < kMoveSteps) return;
    unscheduleUpdate();
    // Must be cleared before the last layout, which then takes the settled branch and applies the
    // selection height again.
    m_bIsMoving = false;
    for (std::size_t k = 0; k < n; ++k) m_vcCardList[k]->fX = static_cast<float>(m_vcMoveTargetX[k]);
    ResetAllCardPosition();
}

// --- touches -------------------------------------------------------------------------------

void SanRenSelfHandCard::SetInSlide(SpriteCard* card, bool inSlide) {
    card->bInSlide = inSlide;
    if (card->pShadowSprite) card->pShadowSprite->setVisible(inSlide);
}

void SanRenSelfHandCard::ClearInSlide() {
    for (SpriteCard* card : m_vcCardList) SetInSlide(card, false);
}

void SanRenSelfHandCard::touchesBegan(const engine::TouchList& touches, engine::Event*) {
    BeginHandDrag(*this, m_vcCardList, touches, m_iTouchBeginIndex,
                  [this](SpriteCard* card, bool on) { SetInSlide(card, on); });
}

void SanRenSelfHandCard::touchesMoved(const engine::TouchList& touches, engine::Event*) {
    MoveHandDrag(*this, m_vcCardList, touches, m_iTouchBeginIndex,
                 [this](SpriteCard* card, bool on) { SetInSlide(card, on); });
}

void SanRenSelfHandCard::touchesEnded(const engine::TouchList&, engine::Event*) {
    if (m_iTouchBeginIndex < 0) {
        // A touch outside the cards drops the selection.
        for (int i = 0; i < GetCardCount(); ++i) {
            JudgeIfChangeToCJCard(i);
            m_vcCardList[static_cast<std::size_t>(i)]->bSelected = false;
        }
        ResetAllCardPosition();
        EnableBtn(BTN_SEND, false);
        m_bSingleTapReset = false;
        return;
    }
    // Counted before the toggling below, because afterwards the earlier choice can no longer be
    // told from the new one.
    int selectedBefore = 0;
    int lastSelected = -1;
    for (int i = 0; i < GetCardCount(); ++i) {
        if (m_vcCardList[static_cast<std::size_t>(i)]->bSelected) {
            ++selectedBefore;
            lastSelected = i;
        }
    }
    int toggled = 0;
    int lastToggled = -1;
    bool firstDeselected = false;
    for (int i = 0; i < GetCardCount(); ++i) {
        SpriteCard* card = m_vcCardList[static_cast<std::size_t>(i)];
        // Flips the cards the touch covered. If cards 2 to 4 are covered and only 3 was selected,
        // 2 and 4 become selected and 3 is dropped; toggled is 3 and firstDeselected is false.
        if (!card->bInSlide) continue;
        JudgeIfChangeToCJCard(i);
        card->bSelected = !card->bSelected;
        if (toggled == 0) firstDeselected = !card->bSelected;
        ++toggled;
        lastToggled = i;
    }
    if (m_bSingleTapReset && toggled == 1 && firstDeselected) {
        for (SpriteCard* card : m_vcCardList) card->bSelected = false;
    }
    m_iTouchBeginIndex = -1;
    // One card was chosen and a different one was tapped: the two are taken as the ends of a
    // range. With card 3 selected and 7 tapped, the rules are offered cards 3 to 7. From an empty
    // selection the touched cards themselves are completed instead; in other cases the plain
    // toggling stands.
    if (toggled == 1 && selectedBefore == 1 && lastSelected != lastToggled) {
        IntelligentSelectTwoCard(lastSelected, lastToggled);
    } else if (selectedBefore == 0) {
        IntelligentSelectCard();
    }
    // Has to wait until here, since IntelligentSelectCard reads bInSlide to know which cards were
    // touched.
    ClearInSlide();
    CheckSendBtnEnable();
    ResetAllCardPosition();
    m_bSingleTapReset = false;
}

// --- selection -----------------------------------------------------------------------------

void SanRenSelfHandCard::IntelligentSelectTwoCard(int first, int second) {
    // The two taps may come in either order and are clamped to the hand, so the loop below stays
    // inside the list.
    const int from = std::max(0, std::min(first, second));
    const int to = std::min(GetCardCount() - 1, std::max(first, second));
    std::vector<int> between;
    for (int i = from; i <= to; ++i) between.push_back(m_vcCardList[static_cast<std::size_t>(i)]->iCardNum);
    std::vector<int> out;
    if (SanRenJudgeCard::IntelligentSelectCard(m_vcTableCard, GetCardNums(), between, out)) SelectCardNums(out);
}

void SanRenSelfHandCard::IntelligentSelectCard() {
    std::vector<int> selected;
    std::vector<int> touched;
    for (const SpriteCard* card : m_vcCardList) {
        if (card->bInSlide && !card->bSelected) return;  // the touch deselected it: keep the choice
        if (card->bSelected) selected.push_back(card->iCardNum);
        if (card->bInSlide && card->bSelected) touched.push_back(card->iCardNum);
    }
    std::vector<int> out;
    if (!SanRenJudgeCard::IntelligentSelectCard(m_vcTableCard, GetCardNums(), selected, out)) return;
    if (!touched.empty()) {
        // The completion is used only if it contains at least one card just touched. Otherwise it
        // would replace the player's own choice with unrelated cards, so the plain selection is
        // kept.
        const bool keepsTouched = std::any_of(touched.begin(), touched.end(), [&out](int number) {
            return std::find(out.begin(), out.end(), number) != out.end();
        });
        if (!keepsTouched) return;
    }
    SelectCardNums(out);
}

void SanRenSelfHandCard::CheckSendBtnEnable() {
    if (!IsBtnShown(BTN_SEND)) return;
    // Starts from disabled, so each early return below leaves the button off and only a successful
    // check turns it on.
    EnableBtn(BTN_SEND, false);
    if (m_bShowBaseCard) return;
    for (SpriteCard* card : m_vcCardList) {
        // A marked card is judged as 28, whatever number it carried before, so the result does not
        // depend on an earlier selection.
        if (card->bMarked) card->iCardNum = 28;
    }
    CardShape selection;
    if (!SanRenJudgeCard::JudgeCardShape(GetSelectedNums(), &selection)) return;
    if (m_vcTableCard.empty()) {
        EnableBtn(BTN_SEND, true);
        return;
    }
    CardShape table;
    SanRenJudgeCard::JudgeCardShape(m_vcTableCard, &table);
    // Strictly greater: a selection that merely equals the table play leaves the button off.
    if (SanRenJudgeCard::CompareCardShape(&selection, &table) > 0) EnableBtn(BTN_SEND, true);
}

// --- turns ---------------------------------------------------------------------------------

void SanRenSelfHandCard::ShowPointBtn(int highest) {
    for (int i = BTN_POINT_0; i <= BTN_POINT_3; ++i) {
        ShowBtn(i, true);
        // With a highest bid of 2, buttons 0 and 3 are enabled and 1 and 2 are shown disabled.
        EnableBtn(i, i == BTN_POINT_0 || i > highest);
    }
    m_bBtnActive = true;
}

void SanRenSelfHandCard::ShowSendPassBtn(std::vector<int> table) {
    // Cleans the clue state of the last turn before the new table is stored; the probe further
    // down cleans it again, so that the first press on the hint button starts from the beginning.
    SanRenJudgeCard::CleanClueCardShape();
    m_vcTableCard = std::move(table);
    for (int i : {BTN_PASS, BTN_CLUE, BTN_SEND}) {
        ShowBtn(i, true);
        EnableBtn(i, false);
    }
    // With an empty table the player leads and has to play, so pass and hint stay disabled.
    if (!m_vcTableCard.empty()) {
        EnableBtn(BTN_PASS, true);
        EnableBtn(BTN_CLUE, true);
    }
    CheckSendBtnEnable();
    m_bBtnActive = true;

    // A rocket is passed on after a second without a look at the hand. The return skips the hint
    // probe and the last-card rule, which would otherwise act in the same turn.
    if (IsRocket(m_vcTableCard)) {
        scheduleOnce(engine::scheduleSelector(&SanRenSelfHandCard::OnAutoPassRocket), kRocketPassDelay);
        return;
    }
    if (!m_vcTableCard.empty()) {
        std::vector<int> out;
        const int found = SanRenJudgeCard::ClueHandCard(m_vcTableCard, GetCardNums(), out);
        SanRenJudgeCard::CleanClueCardShape();
        if (found == 0 && m_pTipsSprite) m_pTipsSprite->setVisible(true);
    }
    // A last card leaves no choice, so the turn is taken at once: it is played when leading or
    // when it beats a single card, and passed otherwise, as against a pair. This relies on
    // m_bBtnActive being set above, since HandleBtn ignores calls without it.
    if (GetCardCount() == 1) {
        SpriteCard* last = m_vcCardList[0];
        const bool beatsSingle = m_vcTableCard.size() == 1 && last->iCardNum != 28 &&
                                 CheckCardValue(m_vcTableCard[0]) < CheckCardValue(last->iCardNum);
        if (m_vcTableCard.empty() || beatsSingle) {
            last->bSelected = true;
            HandleBtn(BTN_SEND);
        } else {
            HandleBtn(BTN_PASS);
        }
    }
}

void SanRenSelfHandCard::OnAutoPassRocket(float) { HandleBtn(BTN_PASS); }

void SanRenSelfHandCard::OnBtnGame(engine::Ref* sender) { HandleBtn(BtnIndexOf(sender)); }

void SanRenSelfHandCard::HandleBtn(int index) {
    // A sent request clears the flag, so a second tap or a late timer has no effect until the next
    // turn opens.
    if (!m_bBtnActive) return;
    if (index >= BTN_POINT_0 && index <= BTN_POINT_3) {
        SendPointDemand(index);
        return;
    }
    if (index == BTN_CLUE) {
        std::vector<int> out;
        // Only a result of 1 counts as a find. The hint then selects the cards and leaves the turn
        // open, so the player still has to press play.
        if (SanRenJudgeCard::ClueHandCard(m_vcTableCard, GetCardNums(), out) == 1) {
            SelectCardNums(out);
            CheckSendBtnEnable();
            ResetAllCardPosition();
            return;
        }
        index = BTN_PASS;  // nothing beats the table
    }
    if (index == BTN_SEND || index == BTN_PASS) SendPlayOrPass(index == BTN_SEND);
}

void SanRenSelfHandCard::SendPointDemand(int index) {
    for (int i = BTN_POINT_0; i <= BTN_POINT_3; ++i) ShowBtn(i, false);
    PointDemandReq request;
    request.iBtnIndex = index;
    std::string message = BuildTableMsg(request);
    // The emptiness test also protects &message[0], which needs at least one byte to point to.
    if (m_pGameView && !message.empty()) {
        m_pGameView->SendMsgToMainSocket(&message[0], PointDemandReq::kMsgId, static_cast<int>(message.size()));
    }
    if (m_pGameView) m_pGameView->OnResetGameClock();
    m_bBtnActive = false;
}

void SanRenSelfHandCard::SendPlayOrPass(bool play) {
    // A request without cards is the pass; play and pass share one message.
    SendCardsReq request;
    if (play) {
        request.vcCards = GetSelectedNums();
        // Leaves before anything has changed, so the buttons, the rocket timer and the active flag
        // stay as they were.
        if (request.vcCards.empty()) return;  // nothing to play: the turn goes on
    }
    // A pass by hand may come before the rocket delay ends; a timer left running could then pass
    // in a later turn.
    unschedule(engine::scheduleSelector(&SanRenSelfHandCard::OnAutoPassRocket));
    for (int i : {BTN_PASS, BTN_CLUE, BTN_SEND}) ShowBtn(i, false);
    if (m_pTipsSprite) m_pTipsSprite->setVisible(false);

    std::string message = BuildTableMsg(request);
    if (message.empty()) return;  // logged by the builder
    if (m_pGameView) {
        m_pGameView->SendMsgToMainSocket(&message[0], SendCardsReq::kMsgId, static_cast<int>(message.size()));
    }
    ResetAllSelectCard();
    char cards[kMaxPlayCards];
    // Hands the view the card bytes exactly as they were sent. The copy has a fixed length, so the
    // message must hold at least 12 + kMaxPlayCards bytes, whatever the number of cards; the real
    // count is passed beside it.
    std::memcpy(cards, message.data() + 12, sizeof cards);
    if (m_pGameView) {
        m_pGameView->OnLocalSelfSendCards(cards, static_cast<int>(request.vcCards.size()));
        m_pGameView->OnResetGameClock();
    }
    m_bBtnActive = false;
    AfterPlayOrPass();
}

// Counts timeouts in a row: auto, auto, own play, auto gives 1, 2, 0, 1. The rocket pass and the
// automatic last card do not set m_bAutoPress, so they reset the count like a play by hand.
void SanRenSelfHandCard::AfterPlayOrPass() {
    if (m_bAutoPress) {
        // Tested for equality, so the message and the delayed exit are started once, when the
        // count reaches the limit.
        if (++m_iAutoSendCount == kMaxAutoSend) {
            GameMsgBox::shareMessageBox()->ShowMessage(SR_GameText::GetText(kAutoSendTextLine), MSG_BOX_TIP, this);
            scheduleOnce(engine::scheduleSelector(&SanRenSelfHandCard::OnQuitToLobby), kQuitDelay);
        }
    } else {
        m_iAutoSendCount = 0;
    }
    // Cleared after every sent turn; if it stayed set, the next play by hand would be counted as
    // automatic.
    m_bAutoPress = false;
}

void SanRenSelfHandCard::OnQuitToLobby(float) {
    if (m_pGameView) m_pGameView->QuitGameToLobby(nullptr);
}

void SanRenSelfHandCard::AutoPressBtn() {
    m_bTimeOutThisHand = true;
    if (IsBtnShown(9) && IsBtnShown(10)) {
        HandleBtn(10);
    } else if (IsBtnShown(8)) {
        HandleBtn(8);
    } else if (IsBtnShown(12)) {
        HandleBtn(12);
    } else {
        // Takes the lowest enabled bid. ShowPointBtn enables button 0 for every highest bid, so a
        // timeout while bidding sends no bid.
        for (int i = BTN_POINT_0; i <= BTN_POINT_3; ++i) {
            if (IsBtnShown(i) && IsBtnEnabled(i)) {
                HandleBtn(i);
                return;
            }
        }
        // Pass is preferred whenever it is enabled, even if the hand could beat the table; a card
        // is played only when pass is unavailable, as when leading.
        if (IsBtnShown(BTN_PASS) && IsBtnEnabled(BTN_PASS)) {
            // Set before HandleBtn, because AfterPlayOrPass reads it within that same call.
            m_bAutoPress = true;
            HandleBtn(BTN_PASS);
        } else if (IsBtnShown(BTN_SEND)) {
            m_bAutoPress = true;
            for (SpriteCard* card : m_vcCardList) card->bSelected = false;
            // Drops the player's unfinished selection and plays the single card at the end of the
            // list, which is a legal lead on its own.
            if (!m_vcCardList.empty()) m_vcCardList.back()->bSelected = true;
            HandleBtn(BTN_SEND);
        }
    }
}

}  // namespace ns_ddz_Zuqhimvelo
