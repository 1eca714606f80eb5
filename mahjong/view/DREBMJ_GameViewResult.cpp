// Between and after the hands of the mahjong table view: the hand result and the next hand,
// the dissolution and start-now votes, the score record for the local replay store, the room
// end and the reconnect snapshot.
#include "mahjong/view/DREBMJ_GameView.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "mahjong/hand/DREBMJ_SelfHandCard.h"
#include "mahjong/hand/MJ_DealCard.h"
#include "mahjong/hand/MJ_HuCard.h"
#include "mahjong/hand/MJ_HuFanLayer.h"
#include "mahjong/hand/MJ_ListenCard.h"
#include "mahjong/hand/MJ_OtherHandCard.h"
#include "mahjong/hand/MJ_SendCard.h"
#include "mahjong/hand/MJ_SendingCard.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_DissolutionLayer.h"
#include "mahjong/ui/DREBMJ_LastResult.h"
#include "mahjong/ui/DREBMJ_NowGameInfo.h"
#include "mahjong/ui/DREBMJ_Result.h"
#include "mahjong/ui/DREBMJ_WXInvitation.h"
#include "mahjong/ui/MJ_ActivityUI.h"
#include "mahjong/ui/MJ_AddWXGZHView.h"
#include "mahjong/ui/MJ_BankerUI.h"
#include "mahjong/ui/MJ_GameClock.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "mahjong/ui/MJ_OtherDetailInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/ui/MJ_PlayerGameInfo.h"
#include "mahjong/ui/MJ_StartNowLayer.h"
#include "mahjong/ui/MJ_TopUI.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "mahjong/voice/YULKMJ_YYBtn.h"

using namespace fourmj_Zuqhimvelo;

namespace {

// Carries the table from one hand to the next, and out of or back into a room. A result message
// opens the hands and, after a delay, shows the result panel, while a main-message hold waits
// until the player continues or asks for the room totals. ResetTable is the common way back to an
// empty table, used between hands, at the room end and before a reconnect snapshot is laid out.
// The votes, the score record and the snapshot work by seat, while the widgets are indexed by view
// position, so the code keeps translating between the two.
const int kLogTable = 1;
const int kLogResult = 8;
const int kLogRoomEnd = 9;
const int kSoundDrawnHand = 10;
// Lines of the new game text.
const int kTextRefusedDissolve = 8;
const int kTextStartNowRefused = 92;
const int kTextStartNowCancelled = 93;
const float kStartNowBoxClose = 5.0f;

bool ValidPos(int pos) { return pos >= 0 && pos < DREBMJ_GameView::kSeatSlots; }

}  // namespace

const char* DREBMJ_GameView::NickOf(int seat) const {
    // A seat outside the table gives an empty text, so callers can format it without a test. The
    // pointer leads into m_PlayerNode and lasts only as long as that entry stays unchanged.
    return seat >= 0 && seat < kSeatSlots ? m_PlayerNode[seat].szNickName : "";
}

// --- hand result -----------------------------------------------------------------------------

void DREBMJ_GameView::HandleGameResult(char* message, int length) {
    MJGameResultServer result;
    if (!ParseTableMsg(message, length, &result)) return;
    MJTableItem& table = m_TableItem;
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogTable, kLogResult, 0);
    // Stays set until the player leaves the result through CallBackResultContinue or
    // CallBackShowAllEnd.
    m_bResultShowing = true;
    CallBackResetAniArrow();
    if (MJ_TopUI* topBar = g_pMJ_TopUI) topBar->SetCanTouch(false);
    QuamLogicLayer::m_UserInfo.iGameHandCount += 1;
    table.iGamesPlayed += 1;
    if (result.cFetchSpreadInfo == 1) QuamLogicLayer::shareQuamLogicLayer()->SetNeedGetSpreadInfoAgain();
    // The room's first hand costs the owner a room card, except in a free room.
    const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    // The count was raised above, so 1 means that the hand just finished was the first. Only the
    // local card number is lowered here; no request is sent.
    if (table.iGamesPlayed == 1 && ownSeat >= 0 && m_PlayerNode[ownSeat].cRoomOwner == 1 && table.cFreeRoom != 1) {
        QuamLogicLayer::m_UserInfo.iRoomCardNum -= 1;
    }
    if (m_pGameInfo) m_pGameInfo->SetBanker(-1);
    if (DREBMJ_SelfHandCard* hand = SelfHand()) hand->SetCanPlay(false);
    CallBackResetGameClock(0);

    std::memset(table.szLastResult, 0, sizeof table.szLastResult);
    // The result panel opens from a timer, after this message is gone, and OnTimerShowGameResult
    // parses this copy again.
    std::memcpy(table.szLastResult, message, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof table.szLastResult));
    // The new totals are stored now, but the player panels show them only when the timer runs.
    for (int seat = 0; seat < kSeatSlots; ++seat) m_PlayerNode[seat].iScore = result.iTotalScore[seat];
    m_bNeedShowAnGang = true;
    for (int seat = 0; seat < kSeatSlots; ++seat) {
        const int pos = GetTablePosByTableNumExtra(seat);
        // The own tiles were counted at the deal and at each draw, so only the other seats' opened
        // hands are new to the counts.
        if (!ValidPos(pos) || pos == kSelfPos) continue;
        for (int tile : result.stHandCards[seat]) CheckCardFive(tile, 0);
    }
    GiveSeenCounts();
    if (m_pHuFanLayer) {
        m_pHuFanLayer->ResetHuInfo();
        m_pHuFanLayer->SetAutoHu(false);
        m_pHuFanLayer->SetOnlyHuZiMo(false);
    }
    if (m_pSendingCard) m_pSendingCard->ResetSendingCard();
    // Has to run before the timer fires, because the result panel takes its tiles from the rows
    // filled here.
    GameEndShowCard(result);
    // ResetTable cancels this timer, so a reset within the delay keeps the panel of an old hand
    // from appearing.
    scheduleOnce(engine::scheduleSelector(&DREBMJ_GameView::OnTimerShowGameResult), kResultDelay);
    // Held until the player continues or opens the room totals.
    LockMainMsg();
}

void DREBMJ_GameView::GameEndShowCard(const MJGameResultServer& result) {
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (m_pHandCard[pos]) {
            // Only the hand tiles go. The melds are still needed in this row, as
            // OnTimerShowGameResult reads them with GetCPGType.
            m_pHandCard[pos]->RemoveHandCard();
            m_pHandCard[pos]->ReorderCard();
        }
        if (m_pListenCard[pos]) m_pListenCard[pos]->RemoveAllCard();
        if (m_pHuCard[pos]) m_pHuCard[pos]->RemoveAllCard();
        const int seat = GetTableExtraByTablePos(pos);
        // An empty position has had its rows cleared by now and gets no new tiles.
        if (seat < 0 || !m_pHuCard[pos]) continue;
        for (int tile : result.stHandCards[seat]) m_pHuCard[pos]->AddCard(tile, false, false);
    }
    // The winning tile, set apart in the winning row of every seat that won; seats that name
    // no player on the table are skipped.
    const int first = result.cWinSeat[0];
    if (result.cWinner >= 0 && first >= 0 && ValidPos(GetTablePosByTableNumExtra(first))) {
        // One tile serves all the winners. It is the first winner's named tile if the result gives
        // one, otherwise the last discard, which is -1 after a draw and then adds nothing.
        const int tile = result.cHuCardGiven[first] == 1 ? result.iHuCard[first] : m_TableItem.iLastSendCard;
        for (signed char seat : result.cWinSeat) {
            const int pos = GetTablePosByTableNumExtra(seat);
            if (!ValidPos(pos) || tile < 0 || !m_pHuCard[pos]) continue;
            // A hand that still lacks its winning tile has 13, 10, 7, 4 or 1 tiles, which leave 1
            // when divided by 3. A row of 10 gets the tile; a row of 14 leaves 2, so it already
            // holds the tile and is left as it is.
            if (m_pHuCard[pos]->GetCount() % 3 == 1) m_pHuCard[pos]->AddCard(tile, false, false);
        }
    }
    for (MJ_HuCard* row : m_pHuCard) {
        // Positions are set once, after all tiles are in, since a winning tile changes the length
        // of a row.
        if (row) row->ResetAllPosition();
    }
}

void DREBMJ_GameView::OnTimerShowGameResult(float) {
    MJGameResultServer result;
    // The stored copy is parsed with the fixed message size, not the length that first arrived;
    // the buffer is zero behind a shorter message.
    if (!ParseTableMsg(m_TableItem.szLastResult, MJGameResultServer::kMsgSize, &result)) return;
    if (result.cDrawnHand == 1) MJ_GameSound::shareGameSound()->PlayGameSound(kSoundDrawnHand);
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        const int seat = GetTableExtraByTablePos(pos);
        if (seat >= 0 && m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->SetJiFen(m_PlayerNode[seat].iScore);
    }
    if (engine::Node* chat = getChildByTag(TAG_CHAT)) RemoveLater(chat);
    if (!m_pResult) return;
    std::vector<int> hands[kSeatSlots];
    std::vector<CPGType> melds[kSeatSlots];
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        // Both lists are indexed by view position here, not by seat as in the result message.
        GetHandCard(hands[pos], pos);
        GetCPGType(melds[pos], pos);
    }
    AddToView(m_pResult, Z_RESULT);
    m_pResult->SetShow(m_TableItem, hands, melds);
}

void DREBMJ_GameView::CallBackResultContinue() {
    m_bResultShowing = false;
    RemoveLater(m_pResult);  // the result's own button calls this
    // The flag marks seat changes that were put off while the result was open. They are made up
    // for here, before the table is reset for the next hand.
    if (m_bBackgroundInResult) {
        m_bBackgroundInResult = false;
        PlaceKnownOtherSeats();
    }
    if (MJ_TopUI* topBar = g_pMJ_TopUI) topBar->SetCanTouch(true);
    // The order matters: the table is cleared and the ready request sent before the hold from
    // HandleGameResult comes down, so a deal waiting behind the hold meets an empty table.
    ResetTable(true);
    SendReadyReq();
    UnLockMainMsg();
    MJ_GameSound* sound = MJ_GameSound::shareGameSound();
    sound->StopAllSound();
    sound->PlayBackgroundMusic(0);
}

void DREBMJ_GameView::CallBackShowAllEnd() {
    // The other way out of the result, towards the room totals. It clears the table and lowers the
    // same hold but sends no ready request, as no further hand is asked for.
    m_bResultShowing = false;
    RemoveLater(m_pResult);
    ResetTable(true);
    UnLockMainMsg();
}

// --- table reset -----------------------------------------------------------------------------

void DREBMJ_GameView::ResetTable(bool oneHand) {
    YULKMJ_GameData::GetInstance()->OnGameStart();
    if (oneHand) {
        // Between hands, the room's own data has to survive. OneGameReset must leave iGamesPlayed
        // standing, because the safety check and the room card depend on it from hand to hand.
        m_TableItem.OneGameReset();
    } else {
        m_TableItem.Reset();
    }
    if (m_pGameInfo) m_pGameInfo->HideAllInfo();
    if (m_pSendingCard) m_pSendingCard->ResetSendingCard();
    m_bNeedShowAnGang = false;
    CallBackResetAniArrow();
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->HideAllInfo();
        if (m_pHandCard[pos]) m_pHandCard[pos]->RemoveAllCard();
        if (m_pSendCard[pos]) m_pSendCard[pos]->RemoveAllCard();
        if (m_pHuCard[pos]) {
            m_pHuCard[pos]->RemoveAllCard();
            m_pHuCard[pos]->ResetAllPosition();
        }
        if (m_pListenCard[pos]) m_pListenCard[pos]->RemoveAllCard();
        // The own hand has a reset of its own; the other hands go back to layout state 0, and
        // CallDealCard or a snapshot starts from there.
        if (pos == kSelfPos) {
            if (DREBMJ_SelfHandCard* hand = SelfHand()) hand->CallBackResetSelfHandCardStatus();
        } else if (MJ_OtherHandCard* hand = OtherHand(pos)) {
            hand->SetLayoutState(0);
        }
        if (m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->ShowHeadLiuGuang(false);
    }
    if (m_pBaoPai) m_pBaoPai->Show(-1, false);
    RemoveFromView(m_pBankerUI);
    if (m_pGameClock) m_pGameClock->ClearClock();
    // Old melds would otherwise enter the judgement of the next hand's draws.
    std::memset(&m_SelfResult, 0, sizeof m_SelfResult);
    // Delayed steps of the finished hand must not run on the empty table.
    unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnTimerShowGameResult));
    unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnTimerTingSendCard));
    if (GameMsgBox* box = g_pMessageBox) {
        // This closes whatever message box is open. If it is the one about a refused dissolution,
        // OnCheckDissolveBox finds it gone and lowers its hold.
        if (box->isRunning()) box->CloseDialog(0);
    }
    if (m_pHuFanLayer) m_pHuFanLayer->ResetHuInfo();
}

void DREBMJ_GameView::ClearViewUI() {
    // The full reset comes first, while the rows and panels it empties are still in place; the
    // lines below then take them out of the view.
    ResetTable(false);
    for (int pos = 0; pos < kSeatSlots; ++pos) RemovePositionWidgets(pos);
    RemoveFromView(m_pDealCard);
    RemoveLater(m_pResult);
    RemoveFromView(m_pGameClock);
    RemoveFromView(m_pYYBtn);
    RemoveFromView(m_pBtnTalk);
    if (engine::Node* version = getChildByTag(TAG_VERSION)) version->removeFromParentAndCleanup(true);
    RemoveFromView(m_pBaoPai);
    if (m_pAniManage) m_pAniManage->Clear();
    if (m_pViewAniManage) m_pViewAniManage->Clear();
    if (DREBMJ_DissolutionLayer* dissolution = GetDissolutionLayer()) RemoveLater(dissolution);
}

// --- dissolution vote ------------------------------------------------------------------------

void DREBMJ_GameView::CloseOtherDialog(int kind) {
    // Opening the dissolution vote, kind 1, ends a start-now vote on screen. Kind 2 comes from the
    // start-now vote itself, which replaces its own layer. The settings panel closes in both
    // cases.
    if (kind == 1) DropWidget(m_pStartNowLayer);
    if (MJ_TopUI* topBar = g_pMJ_TopUI) {
        if (topBar->isRunning()) topBar->ShowSetLayer(false);
    }
}

void DREBMJ_GameView::ShowDialog(int kind) {
    if (kind != 1) return;
    CloseOtherDialog(1);
    DREBMJ_DissolutionLayer* dissolution = ShareDREBMJ_DissolutionLayer();
    // The dialog is shared, so it may already be up when a second vote message comes; adding it
    // again would give it two parents.
    if (!dissolution->isRunning()) AddToView(dissolution, Z_DISSOLUTION);
}

void DREBMJ_GameView::HandleDissolutionInfo(char* message, int length) {
    DissolveRoomNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    if (m_iGameStatue != 1) return;  // no game of the room has started
    const int seat = notice.cSeat;
    const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    // Opened for each kind of message, so the dialog appears even if the first one to arrive is
    // another player's agreement and not the proposal.
    ShowDialog(1);
    DREBMJ_DissolutionLayer* dissolution = GetDissolutionLayer();
    if (!dissolution) return;
    // Once the own seat has voted or proposed, its buttons go, so it cannot answer twice.
    if (seat == ownSeat) dissolution->SetShowBtn(false);
    // Kind 1 is the proposal, which also counts as the proposer's agreement; 2 is a further
    // agreement; 3 is a refusal. State 1 marks agreed and 2 refused.
    switch (notice.iKind) {
        case 1:
            dissolution->SetUserInfo(seat, 1);
            dissolution->SetWhoApplyNickName(NickOf(seat));
            dissolution->SetLeftTime(notice.iSeconds);
            break;
        case 2:
            dissolution->SetUserInfo(seat, 1);
            break;
        case 3: {
            // A player who refused knows it already, so the dialog just closes, with no message
            // box and no hold.
            if (seat == ownSeat) {
                RemoveLater(dissolution);
                break;
            }
            dissolution->SetUserInfo(seat, 2);
            const std::string text = MJ_GameText::Format(MJ_GameText::GetNewText(kTextRefusedDissolve), "s", NickOf(seat), 0);
            const engine::MenuSelector close = engine::menuSelector(&DREBMJ_GameView::CallBackCloseDis);
            // The same callback serves both ways of answering the box, so either one closes the
            // dialog and lowers the hold.
            GameMsgBox::shareMessageBox()->ShowMessage(text.c_str(), MSG_BOX_CONFIRM, this, close, close);
            // A second refusal while the box is up must not raise a second hold, since
            // ReleaseDissolveHold lowers just one.
            if (!m_bDissolveRefuseHold) {
                LockMainMsg();
                m_bDissolveRefuseHold = true;
                // The box may also go without its callback (another message replaces it):
                // the hold follows the box, not the callback.
                schedule(engine::scheduleSelector(&DREBMJ_GameView::OnCheckDissolveBox), 0);
            }
            break;
        }
        default:
            break;
    }
}

void DREBMJ_GameView::OnCheckDissolveBox(float) {
    // Stops itself when the hold has already been lowered by another path.
    if (!m_bDissolveRefuseHold) {
        unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnCheckDissolveBox));
        return;
    }
    const GameMsgBox* box = g_pMessageBox;
    // The shared box counts as ours only while it runs, belongs to this view and still has this
    // callback. If another message takes it over, the callback differs and the hold is lowered as
    // if the player had closed the box.
    const bool ours = box && box->isRunning() && box->m_pOperateLayer == this &&
                      box->m_pfnConfirm == engine::menuSelector(&DREBMJ_GameView::CallBackCloseDis);
    if (!ours) CallBackCloseDis(nullptr);
}

void DREBMJ_GameView::CallBackCloseDis(engine::Ref*) {
    if (DREBMJ_DissolutionLayer* dissolution = GetDissolutionLayer()) RemoveLater(dissolution);
    // Also reached from OnCheckDissolveBox with no sender, and possibly after the hold is gone;
    // the flag inside makes a repeated call harmless.
    ReleaseDissolveHold();
}

void DREBMJ_GameView::ReleaseDissolveHold() {
    if (!m_bDissolveRefuseHold) return;
    // The flag is cleared together with the timer and the hold, which keeps one LockMainMsg
    // matched by one UnLockMainMsg however often this is called.
    m_bDissolveRefuseHold = false;
    unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnCheckDissolveBox));
    UnLockMainMsg();
}

void DREBMJ_GameView::CallBackShowDissolution() {
    ShowDialog(1);
    DREBMJ_DissolutionLayer* dissolution = GetDissolutionLayer();
    if (!dissolution) return;
    const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    // The own proposal is shown like a kind 1 notice: own seat agreed, buttons hidden, own name as
    // proposer. The remaining time is not set here; the kind 1 notice brings it.
    dissolution->SetUserInfo(ownSeat, 1);
    dissolution->SetShowBtn(false);
    dissolution->SetWhoApplyNickName(NickOf(ownSeat));
}

// --- start-now vote --------------------------------------------------------------------------

void DREBMJ_GameView::ShowStartNowText(const std::string& text) {
    GameMsgBox::shareMessageBox()->ShowMessage(text.c_str(), MSG_BOX_CONFIRM_COUNTDOWN, this, nullptr, nullptr, kStartNowBoxClose);
}

void DREBMJ_GameView::HandleStartNowMsg(char* message, int length) {
    MJStartNowNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    // A notice may carry nothing but a ready-made text; its other fields are then not read.
    if (notice.cTextOnly != 0) {
        ShowStartNowText(notice.szText);
        return;
    }
    const int seat = notice.cSeat;
    // Kind 1 opens a vote, 2 is an agreement, 3 a refusal that ends it, and 4 a cancellation.
    switch (notice.iKind) {
        case 1:
            CloseOtherDialog(2);
            // A new proposal replaces a vote still on screen, so marks from the old one cannot
            // carry over.
            DropWidget(m_pStartNowLayer);
            m_pStartNowLayer = new MJ_StartNowLayer(seat, notice.cSeatedNum);
            AddToView(m_pStartNowLayer, Z_START_NOW);
            break;
        case 2:
            // An answer that arrives when no vote is on screen is ignored.
            if (m_pStartNowLayer) m_pStartNowLayer->SetAgreeState(seat, 1);
            break;
        case 3:
            if (m_pStartNowLayer) m_pStartNowLayer->SetAgreeState(seat, 2);
            DropWidget(m_pStartNowLayer);
            ShowStartNowText(MJ_GameText::Format(MJ_GameText::GetNewText(kTextStartNowRefused), "sd", NickOf(seat), notice.cSeatedNum));
            break;
        case 4: {
            // Read before the layer is dropped, because the proposer is stored only there. Without
            // a layer, the seat in the message is named instead.
            const int proposer = m_pStartNowLayer ? m_pStartNowLayer->m_iProposerSeat : seat;
            DropWidget(m_pStartNowLayer);
            ShowStartNowText(MJ_GameText::Format(MJ_GameText::GetNewText(kTextStartNowCancelled), "sd", NickOf(proposer), notice.cSeatedNum));
            break;
        }
        default:
            break;
    }
}

// The three requests carry 1 to propose, 2 to agree and 3 to refuse, the same numbers that
// HandleStartNowMsg receives as kinds.
void DREBMJ_GameView::OnEventStartNowReq(engine::Ref*) { SendTableMsg(MJStartNowReq{{}, 1}); }

void DREBMJ_GameView::OnEventAgreeStart(engine::Ref*) { SendTableMsg(MJStartNowReq{{}, 2}); }

void DREBMJ_GameView::OnEventDisAgreeStart(engine::Ref*) { SendTableMsg(MJStartNowReq{{}, 3}); }

// --- score record ----------------------------------------------------------------------------

void DREBMJ_GameView::HandleZhanJiMsg(char* message, int length) {
    MJZhanJi record;
    if (!ParseTableMsg(message, length, &record)) return;  // entries are read only as far as they came
    // An entry counts as played when iValue is above 0. A true result also proves that the list is
    // not empty, which front() on the next line needs.
    const bool anyGame = std::any_of(record.vcEntry.begin(), record.vcEntry.end(), [](const MJZhanJiEntry& e) { return e.iValue > 0; });
    // The serial's last two digits are cut off to get the number shared by the room's games:
    // 1234507 / 100 gives 1234507 without its 07, that is 12345. With no game played, the number
    // is 0.
    const int roomGameNo = anyGame ? record.vcEntry.front().iSerial / 100 : 0;
    // The seated players from the own seat on, in seat order.
    int order[kSeatSlots];
    int players = 0;
    // If the own user has no seat, the count starts from seat 0, which keeps the modulo below from
    // working on a negative number.
    const int ownSeat = std::max(0, GetTableExtraByUserID(m_GlobalInfo.iUserID));
    for (int i = 0; i < kSeatSlots; ++i) {
        const int seat = (ownSeat + i) % kSeatSlots;
        // With four slots and own seat 2, the order is 2, 3, 0, 1, with empty seats left out.
        // Names and scores below both go through this list, so index i means the same player in
        // each stored record.
        if (m_PlayerNode[seat].IsSeated()) order[players++] = seat;
    }
    QuamZhanJiInfo info;
    std::memset(&info, 0, sizeof info);
    info.iTableID = m_TableItem.iRoomNum;
    info.iGameID = m_GlobalInfo.iGameID;
    info.iTime = record.iTime;
    for (int i = 0; i < players; ++i) {
        std::memcpy(info.szNickName[i], m_PlayerNode[order[i]].szNickName, sizeof info.szNickName[i]);
        // The copy takes the full field and may fill it to the last byte, so the end is set by
        // hand.
        info.szNickName[i][sizeof info.szNickName[i] - 1] = '\0';
        info.iAccount[i] = record.iTotalScore[order[i]];
    }
    MJLB_LocalReplayManager* store = MJLB_LocalReplayManager::GetInstance();
    // The room's record is written first and even when no game has been played; the single games
    // follow under the same user and room number.
    store->WriteLocalReplayData(m_GlobalInfo.iUserID, roomGameNo, info, m_TableItem.iRoomValue);
    int number = 0;
    for (const MJZhanJiEntry& entry : record.vcEntry) {
        // The first unused entry ends the list; nothing behind it is read.
        if (entry.iValue <= 0) break;
        QuamZhanJiAccount account;
        std::memset(&account, 0, sizeof account);
        // The value that marks an entry as used is also stored as its time.
        account.iTime = entry.iValue;
        account.iReplayID = entry.iSerial;
        for (int i = 0; i < players; ++i) account.iAccount[i] = entry.iScore[order[i]];
        // Rounds are numbered from 1 in list order, independent of the serial.
        account.iRoundIndex = ++number;
        store->WriteLocalReplayOneGameData(m_GlobalInfo.iUserID, roomGameNo, account, m_TableItem.iRoomValue);
    }
}

// --- room end --------------------------------------------------------------------------------

void DREBMJ_GameView::HandleAllGameEnd(char* message, int length) {
    MJClientAllGameEnd end;
    if (!ParseTableMsg(message, length, &end)) return;
    LockMainMsg();  // held for good: the room is over
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogTable, kLogRoomEnd, 0);
    m_bRoomOver = true;
    // Any kind but 0 stops the music, closes the vote and locks the top bar; kind 0 keeps the raw
    // message in the table data instead.
    if (end.iEndKind != 0) {
        MJ_GameSound::shareGameSound()->StopBackgroundMusic();
        if (DREBMJ_DissolutionLayer* dissolution = GetDissolutionLayer()) RemoveLater(dissolution);
        if (MJ_TopUI* topBar = g_pMJ_TopUI) topBar->SetCanTouch(false);
    } else {
        std::memset(m_TableItem.szAllGameEnd, 0, sizeof m_TableItem.szAllGameEnd);
        std::memcpy(m_TableItem.szAllGameEnd, message, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof m_TableItem.szAllGameEnd));
    }
    // Both values are read before ClearViewUI, whose full reset of m_TableItem comes before this
    // method ends.
    const char freeRoom = m_TableItem.cFreeRoom;
    const int roomValue = m_TableItem.iRoomValue;
    DREBMJ_LastResult* board = ShareDREBMJ_LastResult();
    // The totals go up before the table underneath is cleared; ClearViewUI does not touch this
    // board.
    AddToView(board, Z_LAST_RESULT);
    board->SetData(end.iTotalScore, end.iRow36, end.iRow68, end.iRow52, end.iRow564, end.iOwnerSeat, freeRoom, roomValue, end.iEndTime);
    ClearViewUI();
    // The connection is closed after the totals have been handed over, and the hold raised above
    // is not lowered again.
    CloseAllSocketConnect(false);
    if (engine::Node* chat = getChildByTag(TAG_CHAT)) RemoveLater(chat);
}

// --- reconnect snapshot ----------------------------------------------------------------------

void DREBMJ_GameView::HandleAgainlogin(char* message, int length) {
    MJAgainLogin snapshot;
    if (!ParseTableMsg(message, length, &snapshot)) return;
    m_iGameType = snapshot.iGameType;
    StartNetTest(static_cast<float>(QuamLogicLayer::m_LobbyInfo.iServerConfValue324), QuamLogicLayer::m_LobbyInfo.iServerConfValue328);
    // A positive phase means waiting for players or between two hands; 0 or below rebuilds a
    // running hand.
    if (snapshot.iPhase > 0) {
        AgainLoginWaiting(snapshot);
    } else {
        AgainLoginInHand(snapshot);
    }
}

void DREBMJ_GameView::ReopenDissolution(const MJAgainLogin& snapshot) {
    ShowDialog(1);
    DREBMJ_DissolutionLayer* dissolution = GetDissolutionLayer();
    if (!dissolution) return;
    const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    for (int seat = 0; seat < kSeatSlots; ++seat) {
        // The snapshot tells only who has agreed. Seats at 0 stay open, and the own buttons remain
        // if the own seat is among them.
        if (snapshot.iDissolveAgree[seat] == 0) continue;
        dissolution->SetUserInfo(seat, 1);
        if (seat == ownSeat) dissolution->SetShowBtn(false);
    }
    // A negative seat means that no proposer is known, and the name is left alone.
    if (snapshot.iDissolveSeat >= 0) dissolution->SetWhoApplyNickName(NickOf(snapshot.iDissolveSeat));
    dissolution->SetLeftTime(snapshot.iDissolveSeconds);
}

void DREBMJ_GameView::AgainLoginWaiting(const MJAgainLogin& snapshot) {
    MJTableItem& table = m_TableItem;
    const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    // Taken before any ready request goes out, so the ready mark below shows the state the server
    // already knew.
    const bool ready = ownSeat >= 0 && m_PlayerNode[ownSeat].cReady != 0;
    if (snapshot.iPhase == MJ_AGAIN_BETWEEN_HANDS) {
        // Between hands the room has started, and without this HandleDissolutionInfo would drop
        // votes.
        m_iGameStatue = 1;
        // One less than the stored count is passed here, so 3 gives 2; AgainLoginInHand passes the
        // count unchanged.
        if (DREBMJ_NowGameInfo* roomBar = g_pDREBMJ_NowGameInfo) roomBar->SetGameNum(table.iGameNum, table.iGamesPlayed - 1);
        // Between hands, the request is sent even when the own seat is already marked ready;
        // otherwise it is sent only when it is not.
        SendReadyReq();
    } else if (!ready) {
        SendReadyReq();
    }
    if (ready && m_pPlayerGameInfo[kSelfPos]) m_pPlayerGameInfo[kSelfPos]->ShowReady(true);
    // With seats still free, the table returns to gathering players: invitation, start-now button
    // and its timer. A full table puts the invitation and activity away, as a deal does.
    if (CountSeatedPlayers() < table.iMaxPlayer) {
        DREBMJ_WXInvitation* invitation = ShareDREBMJ_WXInvitation();
        if (!invitation->isRunning()) AddToView(invitation, Z_TOP_LABEL);
        CheckShowActivity51();
        table.iTableState = MJ_TABLE_SEATED;
        JudgeShowStartNowBtn();
        scheduleOnce(engine::scheduleSelector(&DREBMJ_GameView::OnUpdateStartNowTime), kStartNowDelay);
    } else {
        RemoveFromView(ShareDREBMJ_WXInvitation());
        if (m_pActivityUI) m_pActivityUI->setVisible(false);
        if (m_pAddWXGZHView) m_pAddWXGZHView->OnGameStart();
    }
    // A nonzero number of seated players means that a start-now vote is open. It is rebuilt with
    // the votes given so far, and the own buttons are hidden if the own vote is among them.
    if (snapshot.cStartNowSeated != 0) {
        DropWidget(m_pStartNowLayer);
        m_pStartNowLayer = new MJ_StartNowLayer(snapshot.cStartNowSeat, snapshot.cStartNowSeated);
        AddToView(m_pStartNowLayer, Z_START_NOW);
        for (int seat = 0; seat < kSeatSlots; ++seat) {
            if (snapshot.cStartNowAgree[seat] == 0) continue;
            m_pStartNowLayer->SetAgreeState(seat, 1);
            if (seat == ownSeat) m_pStartNowLayer->SetBtnVisible(false);
        }
    }
    const bool anyAgreed = std::any_of(std::begin(snapshot.iDissolveAgree), std::end(snapshot.iDissolveAgree), [](int v) { return v != 0; });
    // Here a known proposer is enough to reopen the dialog; during a hand, AgainLoginInHand asks
    // for at least one agreement.
    if (anyAgreed || snapshot.iDissolveSeat >= 0) ReopenDissolution(snapshot);
}

void DREBMJ_GameView::AgainLoginInHand(const MJAgainLogin& snapshot) {
    MJTableItem& table = m_TableItem;
    m_bFirstDeal = true;
    m_iGameStatue = 1;
    // Everything below adds to the rows, melds and seen counts, so they must start empty, or a
    // reconnect in the middle of a hand would show and count tiles twice.
    ResetTable(true);
    table.iTableState = MJ_TABLE_PLAYING;
    table.iLastSendPos = -1;
    table.iLastSendCard = -1;
    if (DREBMJ_NowGameInfo* roomBar = g_pDREBMJ_NowGameInfo) roomBar->SetGameNum(table.iGameNum, table.iGamesPlayed);
    table.cBaoCard = snapshot.iBaoTile >= 0 ? MJ_JudgeResult::MakeCardNumToChar(snapshot.iBaoTile) : 0;
    table.cShowCard = snapshot.iShowTile >= 0 ? MJ_JudgeResult::MakeCardNumToChar(snapshot.iShowTile) : 0;
    MJ_SpriteCardManage::m_iBaoCardNum = snapshot.iBaoTile;
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        const int seat = GetTableExtraByTablePos(pos);
        if (seat >= 0 && m_pPlayerGameInfo[pos]) m_pPlayerGameInfo[pos]->ShowOffLine(m_PlayerNode[seat].cOffLine != 0);
    }
    table.iBankerPos = GetTablePosByTableNumExtra(snapshot.cBankerSeat);
    if (m_pGameInfo) m_pGameInfo->SetBanker(table.iBankerPos);
    const int lastPos = GetTablePosByTableNumExtra(snapshot.cLastSendSeat);
    // The last discard is taken over only with both a valid seat and a tile. Otherwise position
    // and tile stay at -1, and the steps for the flying tile are skipped.
    if (ValidPos(lastPos) && snapshot.iLastSendTile >= 0) {
        table.iLastSendCard = snapshot.iLastSendTile;
        table.iLastSendPos = lastPos;
    }
    table.iLeftCardNum = snapshot.iLeftCount;
    if (m_pGameInfo) m_pGameInfo->ShowCardCount(true, table.iLeftCardNum);
    const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    for (int seat = 0; seat < kSeatSlots; ++seat) {
        const int pos = GetTablePosByTableNumExtra(seat);
        if (!ValidPos(pos)) continue;
        if (snapshot.iHeadGlow[seat] > 0 && m_pOtherPlayerInfo[pos]) m_pOtherPlayerInfo[pos]->ShowHeadLiuGuang(true);
        for (int tile : snapshot.stDiscards[seat]) {
            // The open discard is added and counted with the rest, then taken off the row below;
            // its count stays, as the tile is still visible in flight.
            m_pSendCard[pos]->AddCard(tile, false, false);
            CheckCardFive(tile, 0);
        }
        if (pos == table.iLastSendPos) m_pSendCard[pos]->RemoveLastCard(table.iLastSendCard);  // the flying tile shows it
        const bool own = seat == ownSeat;
        for (int m = 0; m < snapshot.iMeldCount[seat]; ++m) {
            const MJMeldRecord& meld = snapshot.stMeld[seat][m];
            const int tile = meld.iTile[0];
            // Melds store the source as a view position, with -1 for none, so the server's seat
            // has to be translated first.
            const int from = meld.iFromSeat >= 0 ? GetTablePosByTableNumExtra(meld.iFromSeat) : -1;
            if (meld.iKind == MJ_MELD_CHI) {
                ChiType chi;
                chi.iSuitType = tile >= 0 ? tile / 9 : 0;
                for (int t = 0; t < 3; ++t) {
                    chi.iCard[t] = meld.iTile[t];
                    // All three tiles are counted, for the own seat too. HandleSpecialChi counts
                    // fewer because its discard and the own tiles were counted earlier, while here
                    // the counting starts from nothing.
                    CheckCardFive(meld.iTile[t], 0);
                }
                chi.iFromSeat = from;
                m_pHandCard[pos]->AddChiCard(chi, false);
                if (own && m_SelfResult.m_iChiCount < MJ_MAX_MELDS && tile >= 0) {
                    MJChiRecord& record = m_SelfResult.m_ChiRecord[m_SelfResult.m_iChiCount++];
                    record.m_cFromOther = 1;
                    record.m_iType = tile / 9;
                    // An absent tile gives value 0, which lies outside the normal 1 to 9.
                    for (int t = 0; t < 3; ++t) record.m_iValue[t] = meld.iTile[t] >= 0 ? meld.iTile[t] % 9 + 1 : 0;
                    record.m_iPosition = from;
                }
                continue;
            }
            PengType peng;
            peng.iCard = tile;
            peng.iFromDiscard = meld.iFromSeat >= 0 ? 1 : 0;
            peng.iFromSeat = from;
            // A gang with a source seat is shown as exposed and one without as concealed; a peng
            // stays a peng either way.
            peng.iGangType = meld.iKind == MJ_MELD_PENG ? MJ_CPG_PENG : meld.iFromSeat >= 0 ? MJ_CPG_EXPOSED_GANG : MJ_CPG_CONCEALED_GANG;
            const bool hidden = peng.iGangType == MJ_CPG_CONCEALED_GANG && !own;
            if (!hidden) {
                // Three copies count for a peng and four for a gang, but another seat's concealed
                // gang stays out of the counts.
                for (int t = 0; t < (meld.iKind == MJ_MELD_PENG ? 3 : 4); ++t) CheckCardFive(tile, 0);
            }
            m_pHandCard[pos]->AddPengCard(peng, false);
            if (own) AppendPengRecord(m_SelfResult, static_cast<char>(peng.iFromDiscard), tile, peng.iGangType, from);
        }
        if (own) {
            for (int tile : snapshot.stHandCards[seat]) {
                CheckCardFive(tile, 0);
                SelfHand()->AddCard(tile, false, false);
            }
            // The tiles go in unsorted and are put in order once, after the last one.
            SelfHand()->ReorderCard();
        } else {
            // For another seat only the number of tiles is known, so hidden tiles with the filler
            // face 0 are added.
            for (int i = 0; i < snapshot.cHandCount[seat]; ++i) OtherHand(pos)->AddCard(0, true, false);
        }
    }
    if (ValidPos(table.iLastSendPos) && m_pSendingCard) {
        const int pos = table.iLastSendPos;
        // Done after the hands are filled, since the flight starts from a place in the hand; slot
        // 12 is the one a live discard from another seat uses.
        const engine::Point start = pos == kSelfPos ? SelfHand()->m_ptLastPlay : OtherHand(pos)->GetCardPosition(12);
        m_pSendingCard->ShowSendingCard(pos, table.iLastSendCard, start, m_pSendCard[pos]->GetSendingPos());
    }
    MJ_GameSound::shareGameSound()->PlayBackgroundMusic(0);
    if (m_pBaoPai) m_pBaoPai->Show(snapshot.iShowTile, true);
    if (DREBMJ_SelfHandCard* hand = SelfHand()) hand->SetLayoutState(1);
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        // OtherHand gives null for the own position, so the loop passes over it; the own hand was
        // set just above.
        if (MJ_OtherHandCard* hand = OtherHand(pos)) hand->SetLayoutState(1);
    }
    if (GameMsgBox* box = g_pMessageBox) {
        if (box->isRunning()) box->CloseDialog(0);
    }
    if (!m_pBankerUI) m_pBankerUI = new MJ_BankerUI(this);
    if (!m_pBankerUI->isRunning()) AddToView(m_pBankerUI, Z_BANKER);
    const int banker = table.iBankerPos;
    // The last argument is false because no drop may play here: in CallDealCard, the drop leads to
    // the dice throws and on through the deal, which this hand already has behind it. Without a
    // valid banker the mark is hidden.
    m_pBankerUI->Show(ValidPos(banker), ValidPos(banker) ? PT::g_ptOtherPlayerInfoBg[banker] + PT::g_ptBanker[banker] : engine::Point(), false);
    const bool anyAgreed = std::any_of(std::begin(snapshot.iDissolveAgree), std::end(snapshot.iDissolveAgree), [](int v) { return v != 0; });
    if (anyAgreed) ReopenDissolution(snapshot);
    // Passed on only now, when discards, melds and the own hand have all been counted.
    GiveSeenCounts();
    if (engine::Node* friends = getChildByTag(TAG_ADD_FRIENDS)) RemoveLater(friends);
}

// --- head pictures ---------------------------------------------------------------------------

void DREBMJ_GameView::CallBackOtherHeadDownLoad(int position, int ok, const char* path) {
    // A download can finish after the player has left, so the position and its panel are tested
    // again before the picture is handed over.
    if (ValidPos(position) && m_pOtherDetailInfo[position]) m_pOtherDetailInfo[position]->CallGetThirdImg(ok, path);
}

