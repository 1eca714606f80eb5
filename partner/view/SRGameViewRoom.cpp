// The room around the hands on the partner table: the room's end and its records in the replay
// store and the local game logs, the reconnect snapshot, the reward notices, and going to the
// background and back.
#include <cstring>

#include "engine/Log.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "partner/cards/GameClock.h"
#include "partner/cards/OtherHandCard.h"
#include "partner/cards/SRDealCard.h"
#include "partner/cards/SRSelfHandCard.h"
#include "partner/cards/SRShowCard.h"
#include "partner/cards/SendCard.h"
#include "partner/replay/KletZJData.h"
#include "partner/rules/SRJudgeCard.h"
#include "partner/ui/BottomUI.h"
#include "partner/ui/KletJieSanLayer.h"
#include "partner/ui/OtherPlayerInfo.h"
#include "partner/ui/PT.h"
#include "partner/ui/PlayerGameInfo.h"
#include "partner/ui/SRResultLayer.h"
#include "partner/ui/SRTopUI.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/view/SRGameView.h"
#include "services/GameActAni.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

// Text index of the message box that HandleClientAllGameEnd shows when the room ends after a
// single game.
constexpr int kTextOneGameOnly = 148;
constexpr float kOneGameClose = 10.0f;
constexpr int kVoteAsked = 2;
constexpr int kVoteAgreed = 1;
// Every turn clock that RestoreTurn starts runs from this one value, whichever phase of the hand
// is being restored.
constexpr int kSnapshotClockSeconds = 15;
constexpr int kZSelfHand = 8;

}  // namespace

// --- the room's records ------------------------------------------------------------------------

void SRGameView::HandleClFriendGameLog(char* message, int length) {
    ClFriendGameLog log;
    if (!ParseTableMsg(message, length, &log)) return;
    // The bytes are cleared before the write below, so the stored record carries the zero. The
    // test uses the view's own games count, not a field of the message.
    if (m_TableItem.iGamesLeft <= 0) std::memset(log.szBody + 12, 0, 4);  // no game of the room is left
    KletZJData::WriteFriendGameInfo(m_GlobalInfo.iUserID, &log);
}

void SRGameView::HandleClFriendOneGameLog(char* message, int length) {
    ClFriendOneGameLog log;
    if (ParseTableMsg(message, length, &log)) KletZJData::WriteFriendOneGameInfo(m_GlobalInfo.iUserID, &log);
}

// Closes the room in a fixed sequence: mark the phase, store the room record, store one record per
// played game, show the final notice or result, then lock the main messages and close the sockets.
// A message that does not parse changes nothing.
void SRGameView::HandleClientAllGameEnd(char* message, int length) {
    ClientAllGameEnd end;
    if (!ParseTableMsg(message, length, &end)) return;
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(1, 9, 0);
    // CallBackGameEnterForeGround reads this phase and goes to the lobby instead of authenticating
    // again.
    m_TableItem.iGameState = TABLE_PHASE_ROOM_END;
    m_GlobalInfo.bAuthenOK = 0;

    // The room and its games in the replay store, the own seat first and then in seat order.
    const int own = m_iSelfSeatNum >= 0 && m_iSelfSeatNum < kSeats ? m_iSelfSeatNum : 0;
    QuamZhanJiInfo info;
    std::memset(&info, 0, sizeof info);
    info.iTableID = m_TableItem.iRoomCode;
    info.iGameID = kGameID;
    info.iTime = end.iValue16;
    for (int k = 0; k < kSeats; ++k) {
        // Rotates the seats so that the own one lands in column 0: with own = 2 the columns hold
        // seats 2, 3, 0, 1. An own seat outside the table counts as seat 0.
        const int seat = (own + k) % kSeats;
        CopyBounded(info.szNickName[k], static_cast<int>(sizeof info.szNickName[k]), m_PlayerNode[seat].szNickName);
        info.iAccount[k] = end.iTotal[seat];
    }
    MJLB_LocalReplayManager* store = MJLB_LocalReplayManager::GetInstance();
    store->WriteLocalReplayData(m_GlobalInfo.iUserID, end.iRecordID, info, m_TableItem.iClubID);
    int number = 1;
    // Slots are walked from the highest index down, and an empty one is skipped without using up a
    // number. With three filled slots the games are therefore numbered 1, 2, 3 without gaps,
    // whatever slots they sit in.
    for (int slot = kPartnerGameSlots - 1; slot >= 0; --slot) {
        if (end.iSlot[slot] <= 0) continue;
        QuamZhanJiAccount account;
        std::memset(&account, 0, sizeof account);
        // The slot value serves both as the mark of a played game and as the time stored for it.
        account.iTime = end.iSlot[slot];
        // Wraps for record ids the server should never send, instead of overflowing.
        account.iReplayID = static_cast<int>(static_cast<unsigned>(end.iRecordID) * 100u + static_cast<unsigned>(number));
        // Uses the same rotation as the names and totals above. Column k of a game must belong to
        // the player in column k of the room record.
        for (int k = 0; k < kSeats; ++k) account.iAccount[k] = end.iScore[(own + k) % kSeats][slot];
        account.iRoundIndex = number;
        store->WriteLocalReplayOneGameData(m_GlobalInfo.iUserID, end.iRecordID, account, m_TableItem.iClubID);
        ++number;
    }

    // True when exactly one game has been used up, for example 8 in total and 7 left. The box then
    // leads to the lobby and no result layer is built; in other cases a layer already on screen is
    // kept.
    if (m_TableItem.iGamesTotal == m_TableItem.iGamesLeft + 1) {
        GameMsgBox::shareMessageBox()->ShowMessage(YULKTS_GameText::GetText(kTextOneGameOnly), MSG_BOX_TIMED_CONFIRM,
                                                   this, engine::menuSelector(&GameViewBase::QuitGameToLobby), nullptr,
                                                   kOneGameClose);
    } else if (!(m_pResultLayer && m_pResultLayer->getParent())) {
        // There is no hand result to show here, so the layer is initialised from a buffer of zeros
        // of the full result size.
        const char empty[kPartnerResultSize] = {};
        // A layer without a parent may still be held from an earlier hand, so it is dropped before
        // the new one takes its place.
        DropWidget(m_pResultLayer);
        m_pResultLayer = engine::adoptRef(new SRResultLayer(this));
        m_pResultLayer->IniResultInfo(empty, kPartnerResultSize, 1);
        m_pResultLayer->setPositionInPixels(PT::g_ptResult);
        addChild(m_pResultLayer, Z_RESULT);
    }
    RemoveFromView(m_pJieSanLayer);
    LockMainMsg();
    CloseAllSocketConnect(false);
}

// --- reconnect --------------------------------------------------------------------------------

void SRGameView::HandleGameAgainLoginRes(char* message, int length) {
    GameAgainLoginRes s;
    if (!ParseTableMsg(message, length, &s)) return;
    GameMsgBox::shareMessageBox()->CloseDialog(0);
    m_iGameType = s.iGameType;
    // The reset comes before the snapshot's fields are copied. Done later, it could wipe what was
    // just restored.
    ResetGameTableInfo();
    if (m_pBottomUI) m_pBottomUI->SetMoneyIcon(m_iGameType);
    m_TableItem.iRoomCode = s.iRoomCode;
    m_TableItem.iGamesLeft = s.iGamesLeft;
    m_TableItem.iGamesTotal = s.iGamesTotal;
    m_TableItem.iClubID = s.iClubID;
    // The flag is only raised here, never lowered, so it relies on the reset above. RestoreTurn
    // tests the same -1 again for the top bar.
    if (s.cCalledCard == -1) m_TableItem.bAlone = true;
    // States 1 to 4 are the steps of a running hand, which RestoreTurn tells apart. Higher states
    // mean that no hand is running, and the ready marks are shown instead.
    const bool playing = s.iState >= 1 && s.iState <= 4;
    if (m_iGameType == 1) {
        if (playing) {
            m_TableItem.bRoomStarted = true;
            m_TableItem.iGameState = TABLE_PHASE_PLAYING;
            ShowInvite(false);
        } else if (s.iState == 5) {
            ShowInvite(true);
        }
        if (m_pTopUI) {
            m_pTopUI->SetTableID(s.iRoomCode);
            m_pTopUI->SetPlayNum(s.iGamesTotal, s.iGamesLeft);
        }
        if (m_pBtnUrge) {
            m_pBtnUrge->setVisible(playing);
            m_pBtnUrge->SetButtonEnabled(playing);
        }
    } else if (m_pTopUI) {
        m_pTopUI->SetBasePoint(s.iBasePoint);
    }
    if (m_pBottomUI) m_pBottomUI->SetUIInfo(m_pPosNode[kSelfPos]);
    // The seat nodes already know who is offline. Running the disconnect callback for them brings
    // the display into line after the reset.
    for (int pos = 0; pos < kSeats; ++pos) {
        if (m_pPosNode[pos] && m_pPosNode[pos]->cOffLine) CallBackOtherPlayerDisconnect(pos);
    }
    if (s.iState > 4) {
        for (int pos = 0; pos < kSeats; ++pos) {
            if (m_pPosNode[pos] && m_pPosNode[pos]->cReady == 1 && m_pPlayerGameInfo[pos]) {
                m_pPlayerGameInfo[pos]->ShowReady(true, PT::g_ptReady[pos]);
            }
        }
        // Restoring can itself send a request: outside a hand, an own seat that is not marked
        // ready reports ready at once.
        if (m_pPosNode[kSelfPos] && m_pPosNode[kSelfPos]->cReady != 1) SendReadyReq();
    } else if (playing) {
        RestoreTurn(s);
    }
    // Comes last, so the dialog opens over a table that is already restored.
    if (m_iGameType == 1 && s.iVoteSeconds > 0) ReopenVote(s);
}

// Rebuilds a running hand from the snapshot. Its arrays are indexed by seat while the table item
// and the widgets are indexed by screen position, so each seat is translated first and skipped if
// it has no position. Cards and marks are restored before the turn is looked at, because the
// function returns early when nobody is to act.
void SRGameView::RestoreTurn(const GameAgainLoginRes& s) {
    SRSelfHandCard* hand = SelfHand();
    for (int seat = 0; seat < kSeats; ++seat) {
        const int pos = GetTablePosByTableNumExtra(seat);
        if (pos < 0) continue;
        m_TableItem.iDeclare[pos] = s.cDeclare[seat];
        m_TableItem.cBankerSide[pos] = s.cBankerSide[seat];
        m_TableItem.iRank[pos] = s.cRank[seat];
        m_pPosNode[pos]->iRank = s.cRank[seat];
        m_pPosNode[pos]->iTSCount = s.cTSCount[seat];
        if (s.cRank[seat] > 0 && m_pPlayerGameInfo[pos]) {
            m_pPlayerGameInfo[pos]->ShowPlayerRank(s.cRank[seat], false, PT::g_ptGameRank[pos]);
        }
        if (pos == kSelfPos) {
            if (m_pBottomUI) m_pBottomUI->SetTSNum(s.cTSCount[seat]);
        } else {
            if (m_pOtherPlayerInfo[pos]) {
                m_pOtherPlayerInfo[pos]->SetPlayerInfo(m_pPosNode[pos]);
                m_pOtherPlayerInfo[pos]->SetPlayerTS(s.cTSCount[seat]);
            }
            if (m_pHandCard[pos]) {
                // For the other players only the number of cards is used, so the hand is filled
                // with that many cards of value 0.
                for (int i = 0; i < s.cCardCount[seat]; ++i) m_pHandCard[pos]->AddCard(0, true);
            }
        }
    }
    if (hand) {
        for (int card : s.vcHandCards) hand->AddCard(card, false, false, true);
    }
    // Stays -1 when nobody has played yet or the seat has no position; the table cards are then
    // not taken over.
    const int lastPos = s.cLastSendSeat >= 0 ? GetTablePosByTableNumExtra(s.cLastSendSeat) : -1;
    m_TableItem.iLastSendPos = lastPos;
    if (lastPos >= 0) {
        m_TableItem.vcTableCards = s.vcTableCards;
        for (int card : s.vcTableCards) {
            if (m_pSendCard[lastPos]) m_pSendCard[lastPos]->AddCard(card, false);
        }
        if (lastPos == kSelfPos && m_pSendCard[lastPos]) m_pSendCard[lastPos]->ShowSelfTableCardLoginAgain();
    }
    // The value -1 means the banker plays alone, and a positive value must pass the card check.
    // The table item keeps the converted card number, whereas the top bar and the hand are given
    // the raw byte. Other values show nothing.
    if (s.cCalledCard == -1) {
        if (m_pTopUI) m_pTopUI->SetCallCard(kDeclareAlone);
    } else if (s.cCalledCard > 0 && IsCardByte(static_cast<unsigned char>(s.cCalledCard))) {
        const int byte = static_cast<unsigned char>(s.cCalledCard);
        m_TableItem.iCalledCard = SRJudgeCard::MakeCharToCardNum(static_cast<char>(byte));
        if (m_pTopUI) m_pTopUI->SetCallCard(byte);
        if (hand) hand->SetGoldCard(byte);
    }
    for (int pos = 0; pos < kSeats; ++pos) {
        // The cast is unchecked. It holds because the own position, whose hand is an
        // SRSelfHandCard, is left out.
        if (pos != kSelfPos && m_pHandCard[pos]) static_cast<OtherHandCard*>(m_pHandCard[pos].get())->ShowAlert(true);
    }
    m_iBasePoint = s.iBasePoint;
    if (m_pBottomUI) {
        // Maps a banner's index to the flag number of the bottom bar. Index 3 has two variants and
        // bypasses the table: value 1 gives flag 4, value 2 gives flag 5. For example, banners {0,
        // 1, 0, 2, 0} set flag 0 from index 1 and flag 5 from index 3.
        static const int kBannerOfFlag[5] = {3, 0, 1, 4, 2};
        for (int i = 0; i < 5; ++i) {
            const int flag = s.cBanner[i];
            if (i == 3 && (flag == 1 || flag == 2)) m_pBottomUI->SetGameFlag(flag == 1 ? 4 : 5, 0);
            else if (i != 3 && flag == 1) m_pBottomUI->SetGameFlag(kBannerOfFlag[i], 0);
        }
    }
    if (hand) {
        hand->SetReportCards(s.cReportValue, s.cReportCount, s.iReportNum);
        hand->setTouchEnabled(true);
    }

    const int turn = s.cTurnSeat >= 0 ? GetTablePosByTableNumExtra(s.cTurnSeat) : -1;
    if (turn < 0) return;
    if (s.iState == 1) {
        // The count goes to the log only. Declarations {-1, 0, 2, -1} count as 2, since 0 is a
        // declaration too.
        int declared = 0;
        for (signed char state : s.cDeclare) declared += state >= 0;
        engine::log("SRGameView::RestoreTurn %d seats have declared", declared);
        ShowTurnClock(kSnapshotClockSeconds, turn, CLOCK_TYPE_POINT);
        if (turn == kSelfPos && hand) hand->ShowPointBtn(m_TableItem.iCalledCard);
    } else if (s.iState == 2) {
        if (turn == kSelfPos && hand) hand->ShowPalyCardBtn();
        ShowTurnClock(kSnapshotClockSeconds, turn, CLOCK_TYPE_REPORT);
    } else if (s.iState == 3) {
        if (turn == kSelfPos && hand) hand->ShowShowCardBtn();
        ShowTurnClock(kSnapshotClockSeconds, turn, CLOCK_TYPE_REPORT);
    } else {
        if (m_pPlayerGameInfo[turn]) m_pPlayerGameInfo[turn]->ShowPass(false, PT::g_ptPlayerInfoBG[turn]);
        // The player to act gets an empty play area, unless the last play is their own: those
        // cards are still the ones on the table.
        if (m_pSendCard[turn] && turn != lastPos) m_pSendCard[turn]->RemoveAllCard();
        ShowTurnClock(kSnapshotClockSeconds, turn, CLOCK_TYPE_SEND_CARD);
        if (turn == kSelfPos && hand) {
            // If the own play came round unbeaten there is nothing to beat, so an empty play is
            // passed instead of the table cards.
            hand->ShowSendPassBtn(lastPos == kSelfPos ? std::vector<int>() : m_TableItem.vcTableCards);
        }
    }
}

// Puts the vote dialog back with its asker, the remaining seconds and the agreements given so far.
// The asker stays -1 if no seat is marked as asking; seats in other states get no mark.
void SRGameView::ReopenVote(const GameAgainLoginRes& s) {
    if (!m_pJieSanLayer) return;
    int asker = -1;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (s.iVoteState[seat] == kVoteAsked) asker = GetTablePosByTableNumExtra(seat);
    }
    AddToView(m_pJieSanLayer, Z_DIALOG);
    m_pJieSanLayer->SetJSReqPlayer(asker, s.iVoteSeconds);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (s.iVoteState[seat] != kVoteAgreed) continue;
        const int pos = GetTablePosByTableNumExtra(seat);
        if (pos >= 0) m_pJieSanLayer->SetAgreePos(pos);
    }
}

// --- reward notices ----------------------------------------------------------------------------

void SRGameView::ShowRewardNotice(int show, int amount, int style) {
    // Both reward handlers end here and differ only in the style they pass. A show value other
    // than 1 is ignored.
    if (show != 1 || !m_pAniManage) return;
    m_pAniManage->ShowAni(new GameActAni(static_cast<ZorvPrizeGuideType>(style), amount, engine::Point()), false, true);
}

void SRGameView::CallBackHandleActiveMoney(char* message, int length) {
    ActiveMoneyNotice notice;
    if (ParseTableMsg(message, length, &notice)) ShowRewardNotice(notice.iShow, notice.iAmount, ZorvPrizeGuide_ActiveMoney);
}

void SRGameView::CallBackHandleYBInfoNotice(char* message, int length) {
    YBInfoNotice notice;
    if (ParseTableMsg(message, length, &notice)) ShowRewardNotice(notice.iShow, notice.iAmount, ZorvPrizeGuide_YB);
}

// --- background and foreground --------------------------------------------------------------

void SRGameView::CallBackGameEnterBackGround() {
    // A room-card table still waiting for its players keeps its connection.
    const bool keep = m_iGameType == 1 && m_TableItem.iGameState == TABLE_PHASE_WAITING;
    // Both flags are set before the base class's handler runs, so it can see the decision.
    // CallBackGameEnterForeGround later uses the first one to choose between resuming and
    // rebuilding.
    m_bEnterBackGroundIfDis = !keep;
    m_bDisconnectInBackground = !keep;
    GameViewBase::CallBackGameEnterBackGround();
    if (keep) return;
    // The other players leave through the normal callback while their nodes are still filled; the
    // reset below then covers the own seat too.
    for (int pos = 0; pos < kSeats; ++pos) {
        if (pos != kSelfPos) CallBackPlayerLeaveTable(pos);
    }
    ResetAllPlayerNode();
    ResetGameTableInfo();
    // This includes the own hand, which is why RebuildSelfHandAndClock must run before the table
    // is used again.
    for (engine::RefPtr<SpriteCardManage>& hand : m_pHandCard) RemoveFromView(hand);
    DropWidget(m_pResultLayer);
    DropWidget(m_pDealCard);
    DropWidget(m_pGameClock);
    if (m_pAniManage) m_pAniManage->Clear();
    RemoveFromView(m_pShowCard);
    // A table change still pending would otherwise fire after the table has been cleared.
    unschedule(engine::scheduleSelector(&SRGameView::OnAutoChangeTable));
}

// The clock is constructed with a pointer to the hand, so the two are replaced together and the
// hand comes first. The raw pointer stays valid because m_pHandCard holds the reference.
void SRGameView::RebuildSelfHandAndClock() {
    RemoveFromView(m_pHandCard[kSelfPos]);
    SRSelfHandCard* hand = new SRSelfHandCard(this);
    m_pHandCard[kSelfPos] = engine::adoptRef<SpriteCardManage>(hand);
    addChild(hand, kZSelfHand);
    DropWidget(m_pGameClock);
    m_pGameClock = engine::adoptRef(new GameClock(hand));
    addChild(m_pGameClock, Z_CLOCK);
}

// If the connection was kept, only the music resumes. Otherwise the hand and clock are rebuilt,
// the message lock is cleared, and the view either leaves an ended room or authenticates again.
void SRGameView::CallBackGameEnterForeGround() {
    GameViewBase::CallBackGameEnterForeGround();
    if (!m_bEnterBackGroundIfDis) {
        PlayBGMusic(true);
        return;
    }
    m_bEnterBackGroundIfDis = false;
    RebuildSelfHandAndClock();
    // Clears locks left from before the break, such as the one HandleClientAllGameEnd takes, so
    // that messages of the new connection are not held back.
    m_iLockMainMsgCount = 0;
    m_iLockMainMsgTime = 0;
    if (m_TableItem.iGameState == TABLE_PHASE_ROOM_END) {
        QuitGameToLobby(nullptr);
        return;
    }
    IniMainSocketAuthen();
}

}  // namespace ns_yulkts_Zuqhimvelo
