// The flow of one hand on the partner table: the deal with the banker and the called card, the
// declaration, report and show-card turns, the play turns and plays with their sounds and
// effects, the partner reveal, the teammate's cards and the end of the hand.
#include <cstdio>
#include <cstring>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "framework/store/ZorvRand.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "partner/cards/GameClock.h"
#include "partner/cards/OtherHandCard.h"
#include "partner/cards/ReplayCards.h"
#include "partner/cards/SRDealCard.h"
#include "partner/cards/SRSelfHandCard.h"
#include "partner/cards/SRShowCard.h"
#include "partner/cards/SendCard.h"
#include "partner/rules/SRJudgeCard.h"
#include "partner/ui/AniResultEmpty.h"
#include "partner/ui/BottomUI.h"
#include "partner/ui/KletJieSanLayer.h"
#include "partner/ui/OtherPlayerInfo.h"
#include "partner/ui/PT.h"
#include "partner/ui/PlayerGameInfo.h"
#include "partner/ui/SRResultLayer.h"
#include "partner/ui/SRTopUI.h"
#include "partner/ui/YULKTS_AniBankerAppear.h"
#include "partner/ui/cjddz_AniSuperFallBomb.h"
#include "partner/ui/kletddz_AniSingleSpine.h"
#include "partner/view/SRGameView.h"
#include "widgets/GameSoundDDZ.h"
#include "widgets/PlayerShow.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

// Timed holds of the message queue, ms.
constexpr unsigned kHoldShownCards = 1200;
// Held after plays with shape codes 21 to 28 and 35 to 45, so the next table message waits while
// their effect is on screen.
constexpr unsigned kHoldRun = 1900;
constexpr unsigned kHoldOut = 1000;
// Equal to the 5 s clock an offline seat gets for its declaration. The notice that answers the
// turn stops the clock, so a shorter hold could cut the countdown off.
constexpr unsigned kHoldOfflineDeclare = 5000;
// Matches the 3 s PlayTurnSeconds gives an offline seat; change the two together.
constexpr unsigned kHoldOfflineTurn = 3000;
constexpr unsigned kHoldStandAlone = 1000;
constexpr unsigned kHoldLastCard = 1000;

constexpr float kDealScale = 0.85f;
constexpr int kShowCardZOrder = 2;
// Above the show-card area (2) and far below the result panel (Z_RESULT, 200).
constexpr int kDealZOrder = 10;
// The banner flags of the bottom bar the report and show-card notices set.
constexpr int kBannerShown = 1;
constexpr int kBannerReport1 = 4;
constexpr int kBannerReport2 = 5;

// Also turns away the -1 that PosOfSeat returns for a seat without a player, so helpers that test
// it can be handed that result directly.
bool IsPosition(int position) { return position >= 0 && position < SRGameView::kSeats; }

// Converts a message byte to a card number. A byte that is no card gives -1, the value
// m_TableItem.iCalledCard uses for "no called card" and PutCardOnRow ignores.
int CardNumOfByte(int byte) { return IsCardByte(byte) ? SRJudgeCard::MakeCharToCardNum(static_cast<char>(byte)) : -1; }

}  // namespace

// The fewer cards are left, the shorter the turn. 12 cards fall under 20 and give 20 s, or 15 s
// when the own player has already timed out; 4 cards give 10 s or 5 s. The offline test comes
// first, so an absent player gets 3 s whatever the hand holds. Counts of 20 and more keep the full
// 25 s.
int SRGameView::PlayTurnSeconds(int cardsLeft, bool offline, bool ownTimedOut) {
    if (offline) return 3;
    int seconds = 25;
    if (cardsLeft < 5) {
        seconds = 10;
    } else if (cardsLeft < 10) {
        seconds = 15;
    } else if (cardsLeft < 20) {
        seconds = 20;
    }
    return ownTimedOut ? seconds - 5 : seconds;
}

// 0 means either an empty hand or no hand widget at that position. A caller that must tell "played
// out" from "nobody there" has to check m_pPosNode as well, as HandleSendCardsServer does.
int SRGameView::HandCount(int pos) const {
    return IsPosition(pos) && m_pHandCard[pos] ? m_pHandCard[pos]->GetCardCount() : 0;
}

// The seat's figure number selects its voice. A missing figure widget or a negative number falls
// back to voice 0, so the sound calls never get a negative index.
int SRGameView::VoiceOf(int pos) const {
    const int figure = IsPosition(pos) && m_pPlayerShow[pos] ? m_pPlayerShow[pos]->GetPlayerID() : 0;
    return figure < 0 ? 0 : figure;
}

bool SRGameView::IsOffline(int pos) const { return IsPosition(pos) && m_pPosNode[pos] && m_pPosNode[pos]->cOffLine; }

void SRGameView::ShowTurnClock(int seconds, int pos, int kind) {
    if (!m_pGameClock || !IsPosition(pos)) return;
    m_pGameClock->ShowClock(seconds, pos, static_cast<CLOCK_TYPE>(kind), PT::g_ptClock[pos]);
}

void SRGameView::HideAllDeclareMarks() {
    for (int pos = 0; pos < kSeats; ++pos) {
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowPoint(false, -1, PT::g_ptPlayerInfoBG[pos]);
    }
}

// Does nothing for position -1 or card -1, so the deal and the declaration can pass on unresolved
// values without testing them first.
void SRGameView::PutCardOnRow(int pos, int cardNum) {
    SendCard* row = IsPosition(pos) ? m_pSendCard[pos].get() : nullptr;
    if (!row || cardNum < 0) return;
    row->AddCard(cardNum, false);
    if (pos == kSelfPos) row->ShowSelfTableCardLoginAgain();
}

// The view passes itself as the callback, and the end of the banner arrives in
// CallBackLandLordEnd. That method reads the sides from m_TableItem, so callers set cBankerSide
// and bAlone before or together with this call.
void SRGameView::ShowBankerAppear(int pos, bool alone) {
    if (!m_pAniManage || !IsPosition(pos)) return;
    m_pAniManage->ShowAni(new YULKTS_AniBankerAppear(pos, alone, this), false, true);
}

// Takes no position: it redraws every seated panel from the table record, so it shows the sides as
// they stand when the banner ends, including a change made while it was running.
void SRGameView::CallBackLandLordEnd() {
    for (int pos = 0; pos < kSeats; ++pos) {
        if (!m_pPosNode[pos] || !m_pOtherPlayerInfo[pos]) continue;
        m_pOtherPlayerInfo[pos]->SetLandOwner(m_TableItem.cBankerSide[pos] != 0, m_TableItem.bAlone);
    }
}

// --- a new hand -------------------------------------------------------------------------------

void SRGameView::ResetGameTableInfo() {
    // Brings the table back to "no hand". It runs both when the player continues from a result and
    // at the start of each deal, so a deal that arrives without a continue still finds empty rows.
    // Whatever belongs to the new hand must be stored after this call, or it is wiped.
    m_TableItem.Clear(true);
    SRSelfHandCard* hand = SelfHand();
    if (hand) hand->setTouchEnabled(false);
    for (int pos = 0; pos < kSeats; ++pos) {
        if (m_pSendCard[pos]) {
            m_pSendCard[pos]->RemoveAllCard();
            // Ends the leftover-cards display that OnAniEndShowResult switched on for the other
            // seats' rows.
            m_pSendCard[pos]->SetShowRest(false);
        }
        if (m_pHandCard[pos]) m_pHandCard[pos]->RemoveAllCard();
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->HideAllInfo();
        if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->ResetPlayerInfo();
        if (m_pPosNode[pos]) {
            // Rank and TS count belong to one hand; the player's iScore runs on over the hands and
            // is left alone here.
            m_pPosNode[pos]->iRank = 0;
            m_pPosNode[pos]->iTSCount = 0;
        }
    }
    if (hand) hand->ResetSelfHandCardStatus();
    if (m_pTeammateCards) {
        m_pTeammateCards->RemoveAllCard();
        m_pTeammateCards->setVisible(false);
    }
    OnResetGameClock();
    if (m_pBottomUI) m_pBottomUI->SetGameFlag(-1, 0);
    if (m_pTopUI) m_pTopUI->ResetCallCard();
    if (m_pShowCard) m_pShowCard->Show(false);
    GameMsgBox::shareMessageBox()->CloseDialog(0);
}

void SRGameView::HandleDealCardsServer(char* message, int length) {
    DealCardsServer deal;
    // A refused message returns before anything is reset and before the queue lock is raised, so
    // the lock count stays balanced.
    if (!ParseTableMsg(message, length, &deal)) return;
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(1, 7, 0);
    // Has to come before the banker, the called card and iLastSendPos are written further down,
    // because it clears the table record that holds them.
    ResetGameTableInfo();
    ShowInvite(false);
    if (m_pBtnUrge) {
        m_pBtnUrge->setVisible(true);
        m_pBtnUrge->SetButtonEnabled(true);
    }
    if (m_iGameType == 1) {
        // A dissolve vote still waiting for the own answer is answered with "no" once the next
        // hand is dealt. Disabled buttons mean there is nothing left to answer, so the layer is
        // left as it is.
        if (m_pJieSanLayer && m_pJieSanLayer->IsShown() && m_pJieSanLayer->ButtonsEnabled()) {
            m_pJieSanLayer->OnBtnNoAgree(nullptr);
        }
        // Counted down at the deal, not at the result. With one game left the last deal makes it
        // 0, and OnAniEndShowResult then takes iGamesLeft <= 0 as the end of the room. The test
        // keeps it from going negative.
        if (m_TableItem.iGamesLeft > 0) --m_TableItem.iGamesLeft;
        m_TableItem.iGameState = TABLE_PHASE_PLAYING;
        m_TableItem.bRoomStarted = true;
        if (m_pTopUI) m_pTopUI->SetPlayNum(m_TableItem.iGamesTotal, m_TableItem.iGamesLeft);
    } else {
        m_iBasePoint = deal.iBasePoint;
        if (m_pTopUI) m_pTopUI->SetBasePoint(deal.iBasePoint);
    }
    if (m_pBottomUI) m_pBottomUI->ShowBottomSelfInfo(false);
    // -1 when no player is known at the banker's seat. The cards are still dealt, but no side is
    // marked, no banner runs and the called card is not laid on a row.
    const int banker = PosOfSeat("HandleDealCardsServer", deal.cBankerSeat);
    // Plain pointers for the deal animation, indexed by screen position; the view's own slots keep
    // the references.
    SpriteCardManage* hands[kSeats];
    for (int pos = 0; pos < kSeats; ++pos) hands[pos] = m_pHandCard[pos];
    // The previous deal widget is still in its slot, because OnDealOK takes it off the view
    // without releasing it. It is dropped here, before the new one takes its place.
    DropWidget(m_pDealCard);
    m_pDealCard = engine::adoptRef(new SRDealCard(this, hands, nullptr));
    m_pDealCard->setScale(kDealScale);
    m_pDealCard->setPositionInPixels(engine::Vec2(156, 20));
    m_pDealCard->IniDealInfo(deal.vcCards, banker);
    addChild(m_pDealCard, kDealZOrder);
    // The other hands' alerts stay off while cards are still flying; OnDealOK turns them on again.
    for (int pos = 0; pos < kSeats; ++pos) {
        if (pos != kSelfPos && m_pHandCard[pos]) static_cast<OtherHandCard*>(m_pHandCard[pos].get())->ShowAlert(false);
    }
    if (m_pBottomUI) m_pBottomUI->ShowTableMoney(false);
    if (banker >= 0) {
        m_TableItem.cBankerSide[banker] = 1;
        // Recorded as if the banker had made the last play, so his first turn counts as leading:
        // the turn handler compares iLastSendPos with the seat on turn and offers the own hand an
        // empty table to play on.
        m_TableItem.iLastSendPos = banker;
        ShowBankerAppear(banker, false);
    }
    if (deal.cCalledCard > 0) {
        const int card = CardNumOfByte(static_cast<unsigned char>(deal.cCalledCard));
        m_TableItem.iCalledCard = card;
        if (m_pTopUI) m_pTopUI->SetCallCard(static_cast<unsigned char>(deal.cCalledCard));
        PutCardOnRow(banker, card);
    }
    // Holds back the declaration and turn messages until the cards have landed. The matching
    // release is in OnDealOK, so every path that starts the deal animation must end there.
    LockMainMsg();
}

void SRGameView::OnDealOK() {
    RemoveFromView(m_pDealCard);  // kept in its slot until the next deal: it calls from its own step
    // Releases the lock raised at the end of HandleDealCardsServer; one call per deal keeps the
    // count even.
    UnLockMainMsg();
    for (int pos = 0; pos < kSeats; ++pos) {
        if (pos != kSelfPos && m_pHandCard[pos]) static_cast<OtherHandCard*>(m_pHandCard[pos].get())->ShowAlert(true);
    }
    if (SRSelfHandCard* hand = SelfHand()) {
        if (m_TableItem.iCalledCard >= 0) {
            // The table record keeps the called card as a card number while the hand takes the
            // message's byte form, hence the conversion back. With -1 there is no called card and
            // the hand is left unmarked.
            hand->SetGoldCard(static_cast<unsigned char>(SRJudgeCard::MakeCardNumToChar(m_TableItem.iCalledCard)));
        }
    }
}

// --- declaration --------------------------------------------------------------------------------

void SRGameView::HandlePointDemandServer(char* message, int length) {
    PointDemandServer turn;
    if (!ParseTableMsg(message, length, &turn)) return;
    const int pos = PosOfSeat("HandlePointDemandServer", turn.cSeatNum);
    if (pos < 0) return;
    const bool offline = IsOffline(pos);
    // An offline player gets 5 s instead of 10, and the queue is held for the same 5 s below, so
    // the clock runs down before the next message is handled.
    ShowTurnClock(offline ? 5 : 10, pos, CLOCK_TYPE_POINT);
    // The buttons are given the called card known so far, which an earlier declaration in this
    // hand may have replaced.
    if (pos == kSelfPos && SelfHand()) SelfHand()->ShowPointBtn(m_TableItem.iCalledCard);
    if (offline) LockMainMsgTimer(kHoldOfflineDeclare);
}

void SRGameView::HandlePointDemandNotice(char* message, int length) {
    PointDemandNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    const int pos = PosOfSeat("HandlePointDemandNotice", notice.cSeatNum);
    if (pos < 0) return;
    OnResetGameClock();
    const int value = notice.iDeclare;
    // Three outcomes: playing alone, a new called card (value above 0), or a declaration that
    // changes neither and just gets its mark. "Alone" is tested first so that its value is not
    // read as a card byte.
    if (value == kDeclareAlone) {
        m_TableItem.bAlone = true;
        // A player who plays alone has no partner to reveal. With -1 stored, no played card
        // matches the called card in ShowSendCards, so nobody joins his side.
        m_TableItem.iCalledCard = -1;
        // Makes the lone player the leader of the first turn, in the way the deal did for the
        // banker.
        m_TableItem.iLastSendPos = pos;
        // If he is on the banker's side already, his panel just changes to the alone mark.
        // Otherwise the side moves: every flag and panel is cleared first, then he alone is
        // marked, so the former banker does not stay on his side.
        if (m_TableItem.cBankerSide[pos]) {
            if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->SetLandOwner(true, true);
        } else {
            for (int other = 0; other < kSeats; ++other) {
                m_TableItem.cBankerSide[other] = 0;
                if (m_pOtherPlayerInfo[other]) m_pOtherPlayerInfo[other]->ResetPlayerInfo();
            }
            m_TableItem.cBankerSide[pos] = 1;
        }
        if (m_pTopUI) m_pTopUI->SetCallCard(kDeclareAlone);
        if (SelfHand()) SelfHand()->SetGoldCard(-1);
        ShowBankerAppear(pos, true);
        // Takes the called card laid out by the deal or by an earlier declaration off the rows,
        // since it no longer counts.
        for (int other = 0; other < kSeats; ++other) {
            if (m_pSendCard[other]) m_pSendCard[other]->RemoveAllCard();
        }
    } else if (value > 0) {
        // Replaces the card from the deal. ShowSendCards compares plays with this number, so it
        // decides who is revealed as the partner.
        m_TableItem.iCalledCard = CardNumOfByte(value);
        if (m_pTopUI) m_pTopUI->SetCallCard(value);
        if (SelfHand()) SelfHand()->SetGoldCard(value);
        PutCardOnRow(pos, m_TableItem.iCalledCard);
    }
    // The value is kept as received, so "alone" and card bytes share this field.
    m_TableItem.iDeclare[pos] = value;
    if (PlayerGameInfo* marks = m_pPlayerGameInfo[pos]) {
        marks->ShowPoint(false, value, PT::g_ptPlayerInfoBG[pos]);
        marks->ShowPoint(true, value, PT::g_ptPlayerInfoBG[pos]);
    }
}

void SRGameView::OnBtnPointAlone(engine::Ref*) {
    if (SRSelfHandCard* hand = SelfHand()) hand->OnBtnConfirmDuBao();
}

// --- report and show cards ------------------------------------------------------------------------

void SRGameView::ShowShowCardArea(int pos) {
    // Opens the area at the player's position and leaves it empty; the caller fills it. Old cards
    // are removed before it is shown, so those of an earlier player do not flash up.
    if (!m_pShowCard || !IsPosition(pos)) return;
    AddToView(m_pShowCard, kShowCardZOrder);
    m_pShowCard->setPositionInPixels(PT::g_ptSRShowCardBg[pos]);
    m_pShowCard->RemoveAllCard();
    m_pShowCard->Show(true);
}

void SRGameView::HandleReportCardServer(char* message, int length) {
    ReportCardServer report;
    if (!ParseTableMsg(message, length, &report)) return;
    const int pos = PosOfSeat("HandleReportCardServer", report.cSeatNum);
    // Only the own player is asked to answer. A request for another seat, or for a seat without a
    // player (-1), leaves the clock and the marks untouched.
    if (pos != kSelfPos) return;
    if (SRSelfHandCard* hand = SelfHand()) {
        hand->SetReportCards(report.cValue, report.cCount, report.iNum);
        hand->ShowReportCardBtn();
    }
    ShowTurnClock(15, pos, CLOCK_TYPE_REPORT);
    HideAllDeclareMarks();
}

void SRGameView::HandleReportCardNotice(char* message, int length) {
    ReportCardNotice report;
    if (!ParseTableMsg(message, length, &report)) return;
    const int pos = PosOfSeat("HandleReportCardNotice", report.cSeatNum);
    if (pos < 0) return;
    ShowShowCardArea(pos);
    if (m_pBottomUI && (report.cKind == 1 || report.cKind == 2)) {
        m_pBottomUI->SetGameFlag(report.cKind == 1 ? kBannerReport1 : kBannerReport2, 0);
    }
    // The own seat gets its play buttons and a 15 s clock and returns here: its cards stay in the
    // hand instead of being copied to the area, and iShowCardPos is not set. Another seat's cards
    // go to the area with a 25 s clock.
    if (pos == kSelfPos) {
        if (SRSelfHandCard* hand = SelfHand()) {
            hand->SetReportCards(report.cValue, report.cCount, report.iNum);
            hand->ShowPalyCardBtn();
        }
        ShowTurnClock(15, pos, CLOCK_TYPE_REPORT);
        return;
    }
    if (m_pShowCard) m_pShowCard->AddCards(report.vcCards);
    ShowTurnClock(25, pos, CLOCK_TYPE_REPORT);
    // Ties the open area to this player, so ShowSendCards can take his cards out of it as he plays
    // them.
    m_TableItem.iShowCardPos = pos;
}

void SRGameView::HandleShowCardServer(char* message, int length) {
    ShowCardServer ask;
    if (!ParseTableMsg(message, length, &ask)) return;
    const int pos = PosOfSeat("HandleShowCardServer", ask.cSeatNum);
    if (pos != kSelfPos) return;
    if (SelfHand()) SelfHand()->ShowShowCardBtn();
    ShowTurnClock(15, pos, CLOCK_TYPE_REPORT);
    HideAllDeclareMarks();
}

void SRGameView::HandleShowCardNotice(char* message, int length) {
    ShowCardNotice shown;
    if (!ParseTableMsg(message, length, &shown)) return;
    const int pos = PosOfSeat("HandleShowCardNotice", shown.cSeatNum);
    if (pos < 0) return;
    ShowShowCardArea(pos);
    if (m_pShowCard) m_pShowCard->AddCards(shown.vcCards);
    // An empty list means the player showed nothing: no banner and no hold, and the area is closed
    // again below. With cards, the queue waits 1.2 s so they can be seen before play goes on.
    if (!shown.vcCards.empty()) {
        if (m_pBottomUI) m_pBottomUI->SetGameFlag(kBannerShown, 0);
        LockMainMsgTimer(kHoldShownCards);
    }
    // The own cards need no lasting display, so the area closes at once for the own seat; another
    // player's shown cards stay open.
    if (pos == kSelfPos || shown.vcCards.empty()) {
        if (m_pShowCard) m_pShowCard->Show(false);
        RemoveFromView(m_pShowCard);
    }
}

void SRGameView::HandlePlayCardNotice(char* message, int length) {
    PlayCardNotice notice;
    // Value 0 stops the clock; other values are ignored.
    if (ParseTableMsg(message, length, &notice) && notice.cValue == 0) OnResetGameClock();
}

// --- turns and plays ------------------------------------------------------------------------

void SRGameView::HandleSendCardsServer(char* message, int length) {
    SendCardsServer turn;
    if (!ParseTableMsg(message, length, &turn)) return;
    const int pos = PosOfSeat("HandleSendCardsServer", turn.cSeatNum);
    if (pos < 0) return;
    HideAllDeclareMarks();
    if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowPass(false, PT::g_ptPlayerInfoBG[pos]);
    // The player's last play leaves the table when his next turn begins, so a row shows either his
    // current play or nothing.
    if (m_pSendCard[pos]) m_pSendCard[pos]->RemoveAllCard();
    SRSelfHandCard* hand = SelfHand();
    // After an automatic play the own clock is 5 s shorter. The count is read before the buttons
    // for this turn are shown.
    const bool ownTimedOut = pos == kSelfPos && hand && hand->AutoSendCount() > 0;
    ShowTurnClock(PlayTurnSeconds(HandCount(pos), IsOffline(pos), ownTimedOut), pos, CLOCK_TYPE_SEND_CARD);
    // Either the server says a new lead starts, or the turn has come back to whoever made the last
    // play because the others passed. Players without cards get no turn to clear their own row, so
    // it is cleared here.
    if (turn.cNewLead == 1 || m_TableItem.iLastSendPos == pos) {
        for (int other = 0; other < kSeats; ++other) {
            if (m_pPosNode[other] && HandCount(other) == 0 && m_pSendCard[other]) m_pSendCard[other]->RemoveAllCard();
        }
        if (turn.cNewLead == 1) m_TableItem.vcTableCards.clear();
    }
    if (pos == kSelfPos && hand) {
        // Nobody beat the own last play, so there is nothing to follow. The list is emptied before
        // ShowSendPassBtn, which works out the choices from it.
        if (m_TableItem.iLastSendPos == kSelfPos) m_TableItem.vcTableCards.clear();
        hand->ShowSendPassBtn(m_TableItem.vcTableCards);
    }
    // In this mode the own turn runs without a clock, so the one started above is stopped again,
    // and the other seats' turns are held for 1 s. The offline hold does not apply on top of it.
    if (m_GlobalInfo.iNoLoginMode != 0) {
        if (pos == kSelfPos) {
            OnResetGameClock();
        } else {
            LockMainMsgTimer(kHoldStandAlone);
        }
    } else if (IsOffline(pos)) {
        LockMainMsgTimer(kHoldOfflineTurn);
    }
}

void SRGameView::HandleSendCardsNotice(char* message, int length) {
    SendCardsNotice play;
    if (!ParseTableMsg(message, length, &play)) return;
    const int pos = PosOfSeat("HandleSendCardsNotice", play.cSeatNum);
    if (pos < 0) return;
    if (pos != kSelfPos) {
        ShowSendCards(pos, play, false);
        return;
    }
    // The own play was shown when it was sent; the server's copy brings the TS count and rank.
    OnResetGameClock();
    // The pointer is valid here: PosOfSeat gives -1 for a seat no player holds, and that has
    // returned already.
    m_pPosNode[pos]->iTSCount = play.iTSCount;
    if (play.iRank > 0) {
        m_TableItem.iRank[pos] = play.iRank;
        m_pPosNode[pos]->iRank = play.iRank;
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowPlayerRank(play.iRank, false, PT::g_ptGameRank[pos]);
    }
    if (play.iTSCount > 0 && m_pBottomUI) m_pBottomUI->SetTSNum(play.iTSCount);
}

// Builds a notice from the player's choice and shows it without waiting for the server. The TS
// count is copied from the seat record, so the panel keeps its present value until the server's
// copy brings the new one to HandleSendCardsNotice.
void SRGameView::OnLocalSelfSendCards(const std::vector<int>& cards) {
    if (!m_pPosNode[kSelfPos]) return;
    SendCardsNotice local;
    local.vcCards = cards;
    local.cSeatNum = static_cast<signed char>(m_iSelfSeatNum);
    local.iTSCount = m_pPosNode[kSelfPos]->iTSCount;
    ShowSendCards(kSelfPos, local, true);
}

void SRGameView::ShowSendCards(int pos, const SendCardsNotice& play, bool local) {
    OnResetGameClock();
    PlayerNodeDef* node = m_pPosNode[pos];
    if (!node) return;
    if (!local) node->iTSCount = play.iTSCount;
    if (play.iRank > 0) {
        m_TableItem.iRank[pos] = play.iRank;
        node->iRank = play.iRank;
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowPlayerRank(play.iRank, false, PT::g_ptGameRank[pos]);
    }
    if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->SetPlayerTS(node->iTSCount);
    const int previous = m_TableItem.iLastSendPos;
    // The first card replaces the table's play and its owner. A pass has no cards and skips the
    // loop, so vcTableCards and iLastSendPos still describe the play to beat: if position 2 plays
    // and the others pass, position 2 is found to be leading on its next turn.
    for (std::size_t i = 0; i < play.vcCards.size(); ++i) {
        const int card = play.vcCards[i];
        if (i == 0) {
            m_TableItem.vcTableCards.clear();
            m_TableItem.iLastSendPos = pos;
        }
        m_TableItem.vcTableCards.push_back(card);
        // The side test keeps the banker, or a partner already revealed, from starting the banner
        // again with the same card. The flag is set before the banner, whose end redraws the
        // panels from it.
        if (card == m_TableItem.iCalledCard && !m_TableItem.cBankerSide[pos]) {
            // The called card shows who plays with the banker.
            m_TableItem.cBankerSide[pos] = 1;
            ShowBankerAppear(pos, false);
        }
        // Keeps the open teammate display in step with what the teammate plays; it is matched by
        // position, so other seats' plays leave it unchanged.
        if (m_pTeammateCards && m_pTeammateCards->isVisible() && m_pTeammateCards->m_iPosition == pos) {
            m_pTeammateCards->RemoveCard(card);
        }
    }
    GameSoundDDZ* sound = GameSoundDDZ::shareGameSoundDDZ();
    if (play.vcCards.empty()) {
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowPass(true, PT::g_ptPlayerInfoBG[pos]);
        if (m_GlobalInfo.iVoiceStyle == 1) {
            char name[16];
            std::snprintf(name, sizeof name, "guo_%u", ZorvRand(3) + 1);
            sound->PlayGameSound(VoiceOf(pos), "card", name);
        } else {
            sound->PlayGameSound(VoiceOf(pos), "card_pt", "guo_1");
        }
    } else {
        CardShape shape;
        // vcTableCards holds exactly this play now, because the loop above has just replaced its
        // content.
        SRJudgeCard::JudgeCardShapeTS(m_TableItem.vcTableCards, &shape);
        if (play.iRank > 0) sound->PlayGameSound(VoiceOf(pos), m_GlobalInfo.iVoiceStyle == 1 ? "card" : "card_pt", "win_1");
        const int single = SRJudgeCard::CheckCardValue(play.vcCards[0]);
        PlayCardSoundAndAnimation(shape, VoiceOf(pos), static_cast<int>(play.vcCards.size()), previous, pos, single);
        if (SendCard* row = m_pSendCard[pos]) {
            for (int card : play.vcCards) row->AddCard(card, false);
        }
        SpriteCardManage* hand = m_pHandCard[pos];
        if (pos != kSelfPos) {
            // Another player's hand does not tell which cards he holds, so as many cards as he
            // played are taken from the end. The count test stops at an empty hand: a play of 3
            // from a hand showing 2 removes 2, and back() is not called on an empty list.
            for (std::size_t i = 0; hand && i < play.vcCards.size() && hand->GetCardCount() > 0; ++i) {
                hand->RemoveCard(hand->m_vcCardList.back());
            }
        } else if (SRSelfHandCard* own = SelfHand()) {
            // The closing flag goes up before the cards leave, so the rest keep their places
            // and slide together.
            own->SetClosing(true);
            std::vector<engine::Point> starts;
            // RemoveCard returns the place each card left. The points are in the order of the
            // played cards, which were added to the row in that same order just before, so each
            // card flies from its own place in the hand.
            for (int card : play.vcCards) starts.push_back(own->RemoveCard(card));
            if (m_pSendCard[pos]) m_pSendCard[pos]->ShowCardFly(starts);
            own->ShowRemoveCardMove();
        }
        if (pos == m_TableItem.iShowCardPos && m_pShowCard && m_pShowCard->isRunning() && m_pShowCard->isVisible()) {
            for (int card : play.vcCards) m_pShowCard->RemoveCard(card);
        }
        // Checked after the removal, so it catches the play that empties the hand and leaves a
        // second to see it.
        if (HandCount(pos) == 0) LockMainMsgTimer(kHoldOut);
    }
    // Position 0 is the seat numbered just before the own one; with own seat 2 it is server seat
    // 1. When it acts, by play or pass, and the own hand is down to one card, the queue pauses for
    // 1 s and the own pass mark goes away. It sits outside the branches above so that a pass
    // counts too.
    if (pos == 0 && HandCount(kSelfPos) == 1 && HandCount(0) > 0) {
        LockMainMsgTimer(kHoldLastCard);
        if (m_pPlayerGameInfo[kSelfPos]) m_pPlayerGameInfo[kSelfPos]->ShowPass(false, PT::g_ptPlayerInfoBG[kSelfPos]);
    }
}

// Chooses sound and effect by the shape code. Every play gets the card sound, and a code outside
// the ranges below gets nothing more. Code 25, for example, runs the straight effect and holds the
// queue 1.9 s; code 40 takes the other effect with the same hold; code 113 shows the bomb effect
// and sets no hold here.
void SRGameView::PlayCardSoundAndAnimation(const CardShape& shape, int voice, int, int, int, int singleValue) {
    GameSoundDDZ* sound = GameSoundDDZ::shareGameSoundDDZ();
    sound->PlaySoundFile("eff", "send_card");
    const bool dialect = m_GlobalInfo.iVoiceStyle == 1;
    const char* set = dialect ? "card" : "card_pt";
    const int code = shape.m_iCode;
    const bool all[kSeats] = {true, true, true, true};
    if (code == 1) {
        sound->PlayCardSound(voice, 1, singleValue);
    } else if (code == 32 || code == 48) {
        // These shapes are announced by their key from the judged shape, not by the value of the
        // first card played.
        sound->PlayCardSound(voice, code, shape.m_iKey);
    } else if ((code >= 21 && code <= 28) || (code >= 35 && code <= 45)) {
        const bool straight = code <= 28;
        sound->PlaySoundFile("eff", "sequ_one");
        if (m_pAniManage) {
            kletddz_AniSingleSpine* effect = straight
                                                 ? static_cast<kletddz_AniSingleSpine*>(new kletddz_AniShunzi("kletddz_paixing_texiao"))
                                                 : new kletddz_AniJiemeidui("kletddz_px_jmd", "kletddz_paixing_texiao");
            m_pAniManage->ShowAni(effect, false, true);
        }
        LockMainMsgTimer(kHoldRun);
        ShowPlayerHeadAni(all);
        sound->PlayGameSound(voice, set, straight ? "shun_1" : "liandui_1");
    } else if (code >= 112 && code <= 116) {
        if (m_pAniManage) {
            m_pAniManage->ShowAni(new cjddz_AniSuperFallBomb(PT::g_ptSuperBomb[0], PT::g_ptSuperBomb[1], this), true, true);
        }
        ShowPlayerHeadAni(all);
        char name[16];
        if (dialect) {
            std::snprintf(name, sizeof name, "zha_%u", ZorvRand(2) + 1);
        } else {
            std::snprintf(name, sizeof name, "zha_1");
        }
        sound->PlayGameSound(voice, set, name);
    }
}

void SRGameView::HandleTeammateCards(char* message, int length) {
    TeammateCards mate;
    if (!ParseTableMsg(message, length, &mate)) return;
    // The teammate's cards are shown only to a player who has none left. Otherwise the message is
    // logged and dropped, and the display stays as it was.
    if (HandCount(kSelfPos) != 0) {
        engine::log("SRGameView hand cards null error!!!");
        return;
    }
    const int pos = PosOfSeat("HandleTeammateCards", mate.cSeatNum);
    if (pos < 0 || !m_pTeammateCards) return;
    m_pTeammateCards->RemoveAllCard();
    m_pTeammateCards->setVisible(true);
    m_pTeammateCards->AddCards(pos, mate.vcCards, true);
}

// --- the end of a hand -----------------------------------------------------------------------

void SRGameView::HandleGameResultServer(char* message, int length) {
    GameResultServer result;
    if (!ParseTableMsg(message, length, &result)) return;
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(1, 8, 0);
    // Raised after the message was accepted and kept until a result button is pressed, so the next
    // hand cannot clear the table under the result. After the last hand of a room
    // OnAniEndShowResult releases it earlier.
    LockMainMsg();
    m_TableItem.iGameState = TABLE_PHASE_RESULT;
    char copy[kPartnerResultSize] = {};
    // The copy has the fixed result size: a longer message is cut there, a shorter one is filled
    // up with zeros. It is parsed again when the delay is over.
    std::memcpy(copy, message, static_cast<std::size_t>(std::min(length, kPartnerResultSize)));
    const int now = static_cast<int>(engine::clock().timeOfDay().seconds);
    // Without an animation manager nothing would call back later, so the result is shown directly.
    if (m_pAniManage) {
        m_pAniManage->ShowAni(new AniResultEmpty(this, copy, kPartnerResultSize, now), false, true);
    } else {
        OnAniEndShowResult(copy, kPartnerResultSize);
    }
    if (m_pBottomUI) m_pBottomUI->ShowBottomSelfInfo(true);
    if (m_pJieSanLayer && m_pJieSanLayer->IsShown() && m_pJieSanLayer->ButtonsEnabled()) {
        m_pJieSanLayer->OnBtnNoAgree(nullptr);
    }
}

void SRGameView::OnAniEndShowResult(const char* message, int length) {
    GameResultServer result;
    if (!ParseTableMsg(message, length, &result)) return;
    bool won[kSeats] = {};
    // The message is ordered by server seat, the view's records by screen position, so each value
    // is moved from [seat] to [pos]. With own seat 2, server seat 3 is written to position 2 and
    // server seat 1 to position 0. A seat without a player is skipped.
    for (int seat = 0; seat < kSeats; ++seat) {
        const int pos = GetTablePosByTableNumExtra(seat);
        if (pos < 0) continue;
        m_pPosNode[pos]->iScore += result.iScoreChange[seat];
        // A change of 0 is not a win.
        won[pos] = result.iScoreChange[seat] > 0;
        RefreshPanel(pos);
        m_TableItem.cBankerSide[pos] = result.cBankerSide[seat];
        // The own row is left alone. The other rows swap their last play for the cards those
        // players still held, with the rest display on until the next reset.
        if (pos == kSelfPos || !m_pSendCard[pos]) continue;
        SendCard* row = m_pSendCard[pos];
        row->RemoveAllCard();
        row->SetShowRest(true);
        for (int card : result.vcLeftCards[seat]) row->AddCard(card, false);
    }
    int roomEnd = 0;
    // The deal has already counted this hand, so 0 left means it was the last one. The queue is
    // released here because the room-end message would otherwise wait behind the result lock, and
    // the panel is told through roomEnd.
    if (m_iGameType == 1 && m_TableItem.iGamesLeft <= 0) {
        m_TableItem.iGameState = TABLE_PHASE_ROOM_END;
        UnLockMainMsg();  // the room-end message follows
        roomEnd = 1;
    }
    DropWidget(m_pResultLayer);
    m_pResultLayer = engine::adoptRef(new SRResultLayer(this));
    m_pResultLayer->IniResultInfo(message, length, roomEnd);
    m_pResultLayer->setPositionInPixels(PT::g_ptResult);
    addChild(m_pResultLayer, Z_RESULT);
    ShowPlayerHeadAni(won);
    if (won[kSelfPos]) AddAllWinNum(1);
    engine::UserDefault::getInstance()->flush();
    for (int pos = 0; pos < kSeats; ++pos) {
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowPass(false, PT::g_ptPlayerInfoBG[pos]);
    }
    if (m_pBottomUI) m_pBottomUI->SetUIInfo(m_pPosNode[kSelfPos]);
    if (m_pShowCard) m_pShowCard->Show(false);
    RemoveFromView(m_pShowCard);
}

void SRGameView::OnResultBtnContinue() {
    if (m_pResultLayer) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(m_pResultLayer, this);
    m_pResultLayer = nullptr;
    // The table is cleared and the request sent before the lock is released, so a waiting deal
    // finds an empty table. A room-card table goes on with a ready request, a coin table is left
    // with reason 2.
    ResetGameTableInfo();
    if (m_iGameType == 1) {
        SendReadyReq();
    } else {
        SendLeaveTableReq(2);
    }
    UnLockMainMsg();
    PlayBGMusic(true);
}

void SRGameView::OnResultBtnExit() {
    // Lifts the result lock before leaving, so the queue is not left held on the way to the lobby.
    UnLockMainMsg();
    QuitGameToLobby(nullptr);
}

// Closes the panel and releases the queue without resetting the table or sending a request, unlike
// the continue button: the cards of the last hand stay where they are.
void SRGameView::OnShowAllResult() {
    if (m_pResultLayer) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(m_pResultLayer, this);
    m_pResultLayer = nullptr;
    UnLockMainMsg();
}

}  // namespace ns_yulkts_Zuqhimvelo
