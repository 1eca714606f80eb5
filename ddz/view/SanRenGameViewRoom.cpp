// The room lifecycle of the three-seat table view: the reconnect snapshot, the dissolve vote,
// the room's end and its records in the replay store, the invitation, the bulletins, the
// background and the foreground, and reconnecting after the network test gave up.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ddz/cards/BaseCard.h"
#include "ddz/cards/SRShowCard.h"
#include "ddz/cards/SanRenDealCard.h"
#include "ddz/cards/SanRenOtherHandCard.h"
#include "ddz/cards/SanRenSelfHandCard.h"
#include "ddz/cards/SendCard.h"
#include "ddz/ui/GameClock.h"
#include "ddz/ui/LobbyTopBull.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/PT.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenBottomUI.h"
#include "ddz/ui/SanRenJieSanLayer.h"
#include "ddz/ui/SanRenResultLayer.h"
#include "ddz/ui/SanRenResultLayerAll.h"
#include "ddz/ui/SanRenTopUI.h"
#include "ddz/view/SanRenGameView.h"
#include "ddz/voice/KLETDDZ_VoiceTalkLayer.h"
#include "engine/GLView.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/store/BoundedCopy.h"
#include "framework/store/ConfFile.h"
#include "framework/store/InviteLink.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvButton.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "widgets/GameSoundDDZ.h"
#include "widgets/PlayerShow.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

// Snapshot table states.
const int kStateBidding = 1;
// States 1 to 4 count as a running hand in ApplySnapshot, but only 1 and this one get a turn clock
// and buttons. A snapshot in state 2 or 3 still rebuilds hands, bids and landlord.
const int kStatePlaying = 4;
const int kStateWaitReady = 5;

// A rebuilt turn starts its clock from this fixed value, for bidding and for playing alike.
const int kSnapshotTurnSeconds = 15;
// Values of iDissolveState per seat. A seat with neither this nor kDissolveAgreed gets no mark
// when the vote is reopened.
const int kDissolveRequester = 2;
const int kDissolveAgreed = 1;

// Game text lines.
const int kTextNetDelay = 182;
const int kTextInviteJoin = 119;
const int kTextInviteDesc = 233;
const int kTextInviteTitle = 234;
const int kTextInviteDescCap = 236;

const float kNetDelayBoxClose = 3.0f;
const float kInviteTipClose = 0.3f;
// Bytes before the text in a bulletin message. A message of 55 bytes or fewer has no text to show.
const int kBullTextOffset = 55;
const int kDdzGameID = 21;

// `format` filled with up to two ints when it is a format of at most two integer
// conversions (IsIntFormat); any other text is used as it is, so a text from outside can
// never make the formatting read what was not passed.
void FormatInts(char* out, int size, const char* format, int first, int second) {
    if (!format) format = "";
    // Both ints are passed whatever the number of conversions, because snprintf ignores surplus
    // arguments. "Room %d" with 1234 and 8 gives "Room 1234".
    if (IsIntFormat(format, 0) || IsIntFormat(format, 1) || IsIntFormat(format, 2)) {
        std::snprintf(out, static_cast<std::size_t>(size), format, first, second);
    } else {
        CopyBounded(out, size, format);
    }
}

}  // namespace

// --- records of the room ------------------------------------------------------------------

void SanRenGameView::HandleClFriendGameLog(char* message, int length) {
    ClFriendGameLog log;
    if (!ParseTableMsg(message, length, &log)) return;
    // The store gets the seats in rotated order, so names and totals must both be read from this
    // copy; mixing it with `log` would give a player someone else's score.
    const ClFriendGameLog rotated = RotateOwnSeatFirst(log, m_iSelfSeatNum);
    QuamZhanJiInfo info;
    // Cleared first because the code below fills just some of the fields; the rest goes into the
    // store as zero.
    std::memset(&info, 0, sizeof info);
    info.iTableID = rotated.iTableID;
    info.iGameID = m_GlobalInfo.iGameID;
    info.iTime = rotated.iTime;
    for (int k = 0; k < kDdzSeatCount; ++k) {
        CopyBounded(info.szNickName[k], static_cast<int>(sizeof info.szNickName[k]), rotated.szNickName[k]);
        info.iAccount[k] = rotated.iTotalScore[k];
    }
    // The room record and the records of its single hands share the user id, iRoomGameNo and the
    // club id, which is what ties them together in the store.
    MJLB_LocalReplayManager::GetInstance()->WriteLocalReplayData(m_GlobalInfo.iUserID, rotated.iRoomGameNo, info,
                                                                 m_iClubID);
}

// Stores one hand of the room: the scores of that hand, where HandleClFriendGameLog stores the
// room's running totals.
void SanRenGameView::HandleClFriendOneGameLog(char* message, int length) {
    ClFriendOneGameLog log;
    if (!ParseTableMsg(message, length, &log)) return;
    const ClFriendOneGameLog rotated = RotateOwnSeatFirst(log, m_iSelfSeatNum);
    QuamZhanJiAccount account;
    std::memset(&account, 0, sizeof account);
    account.iTime = rotated.iTime;
    // Made from the log as it arrived, not from the rotated copy, so the rotation to the own seat
    // plays no part in the id.
    account.iReplayID = MakeReplayID(log);
    for (int k = 0; k < kDdzSeatCount; ++k) account.iAccount[k] = rotated.iScore[k];
    account.iRoundIndex = rotated.iGameNo;
    MJLB_LocalReplayManager::GetInstance()->WriteLocalReplayOneGameData(m_GlobalInfo.iUserID, rotated.iRoomGameNo,
                                                                        account, m_iClubID);
}

// Ends the room on the client. The message is parsed into a local copy first; then the vote dialog
// and the net test go, the queue is held, the totals layer is built from the copy, and the
// connection is closed last.
void SanRenGameView::HandleClientAllGameEnd(char* message, int length) {
    SanRenClientAllGameEnd end;
    if (!ParseTableMsg(message, length, &end)) return;
    RemoveFromView(m_pJieSanLayer);
    // Stopped before the sockets are closed below, so that the test does not go on measuring a
    // connection that was ended on purpose.
    StopNetTest();
    LockMainMsg();
    m_iTablePhase = TABLE_PHASE_ROOM_END;
    // Other callbacks look at this flag: bulletins are no longer shown, CallBackNetDelayTime
    // offers no reconnection, and a return to the foreground does not authenticate again.
    m_bRoomEnded = true;
    // Stays -1 when no seated player is marked as the owner, and is handed to the totals layer
    // like that.
    int ownerPos = -1;
    for (const auto& entry : m_mapPlayerNode) {
        if (entry.second->cRoomOwner > 0) ownerPos = entry.first;
    }
    // A totals layer left from an earlier message is dropped first, so two of them cannot lie over
    // each other.
    DropWidget(m_pResultLayerAll);
    m_pResultLayerAll = engine::adoptRef(new SanRenResultLayerAll(this));
    m_pResultLayerAll->IniResultInfo(&end, ownerPos, m_iRoomID);
    addChild(m_pResultLayerAll, Z_ROOM_RESULT);
    CloseAllSocketConnect(false);
}

// --- dissolve vote ------------------------------------------------------------------------

void SanRenGameView::HandleDissolveRoomNotice(char* message, int length) {
    DissolveRoomNotice notice;
    if (!ParseTableMsg(message, length, &notice) || !m_pJieSanLayer) return;
    const int pos = SeatPos("HandleDissolveRoomNotice", notice.cSeatNum);
    if (pos < 0) return;
    // Whether the dialog is on screen is the only record of a vote in progress. A second request
    // during a vote is ignored, and so is an answer that arrives with no dialog open.
    const bool open = m_pJieSanLayer->isRunning();
    // Kind 1 opens the vote with its requester and seconds, 2 marks an agreement and 3 a refusal.
    // A refusal does not take the dialog away here.
    if (notice.iKind == 1 && !open) {
        AddToView(m_pJieSanLayer, Z_DIALOG);
        m_pJieSanLayer->SetJSReqPlayer(pos, notice.iSeconds);
    } else if (notice.iKind == 2 && open) {
        m_pJieSanLayer->SetAgreePos(pos);
    } else if (notice.iKind == 3 && open) {
        m_pJieSanLayer->SetNoAgreePos(pos);
    }
}

// Rebuilds the vote dialog after a reconnect in two passes, since the requester has to be known
// before the dialog is set up and the agreements are marked on top. States {2, 1, 0} give seat 0
// as requester, seat 1 as agreed and seat 2 still open.
void SanRenGameView::ReopenDissolveVote(const GameAgainLoginRes& snapshot) {
    if (!m_pJieSanLayer) return;
    int requester = -1;
    for (int seat = 0; seat < kDdzSeatCount; ++seat) {
        if (snapshot.iDissolveState[seat] == kDissolveRequester) requester = GetTablePosByTableNumExtra(static_cast<char>(seat));
    }
    AddToView(m_pJieSanLayer, Z_DIALOG);
    m_pJieSanLayer->SetJSReqPlayer(requester, snapshot.iDissolveSeconds);
    for (int seat = 0; seat < kDdzSeatCount; ++seat) {
        if (snapshot.iDissolveState[seat] != kDissolveAgreed) continue;
        const int pos = GetTablePosByTableNumExtra(static_cast<char>(seat));
        if (pos >= 0) m_pJieSanLayer->SetAgreePos(pos);
    }
}

// --- reconnect snapshot -------------------------------------------------------------------

void SanRenGameView::HandleGameAgainLoginRes(char* message, int length) {
    GameAgainLoginRes snapshot;
    // Checked ahead of ParseTableMsg so that a short message still goes through ApplySnapshot and
    // restarts the net test and the table state, instead of being dropped.
    if (length < GameAgainLoginRes::kMinSize) {
        // Nothing to rebuild from: the table waits, as it stands, for what comes next.
        engine::log("HandleGameAgainLoginRes: snapshot of %d bytes, the table waits", length);
        // ApplySnapshot overwrites the room fields from the snapshot, so the current values are
        // put in here and come back out unchanged.
        snapshot.iGameType = m_iGameType;
        snapshot.iMultiple = 1;
        snapshot.iRoomID = m_iRoomID;
        snapshot.iGamesLeft = m_iGamesLeft;
        snapshot.iGamesTotal = m_iTotalGames;
        snapshot.iScoreCap = m_iScoreCap;
        snapshot.iClubID = m_iClubID;
        ApplySnapshot(snapshot, true);
        return;
    }
    // A message that is long enough but does not parse leaves the table untouched.
    if (!ParseTableMsg(message, length, &snapshot)) return;
    ApplySnapshot(snapshot, false);
}

// Rebuilds the whole table from a snapshot: sound, dialog and net test first, then a reset, the
// room fields, the phase, the seats and, if a hand is running, its cards, bids, landlord, last
// play and turn. `empty` means that the snapshot holds no table state, so the hand, ready and vote
// parts are skipped.
void SanRenGameView::ApplySnapshot(const GameAgainLoginRes& snapshot, bool empty) {
    GameSoundDDZ::shareGameSoundDDZ()->PlayBackMusic(-1);
    GameMsgBox::shareMessageBox()->CloseDialog(0);
    // CallBackNetDelayTime sets this when the test gives up; it is lowered before a new test
    // starts.
    m_bNetTestDone = false;
    StartNetTest(static_cast<float>(QuamLogicLayer::m_LobbyInfo.iServerConfValue324),
                 QuamLogicLayer::m_LobbyInfo.iServerConfValue328);
    m_iGameType = snapshot.iGameType;
    // The reset has to come before the snapshot's values are written, or it could wipe what was
    // just restored.
    ResetGameTableInfo();
    m_iBasePoint = 0;
    m_iMultiple = 1;
    m_iScoreCap = snapshot.iScoreCap;
    if (m_pBottomUI) m_pBottomUI->SetMoneyIcon(m_iGameType);
    m_iRoomID = snapshot.iRoomID;
    m_iGamesLeft = snapshot.iGamesLeft;
    m_iTotalGames = snapshot.iGamesTotal;
    m_iClubID = snapshot.iClubID;
    if (m_pTopUI) m_pTopUI->SetFendDing(m_iScoreCap);

    const int state = snapshot.iTableState;
    const bool handRunning = !empty && state >= kStateBidding && state <= kStatePlaying;
    // Type 1 is the room-card room: the invitation, the voice layer, the dissolve vote and the
    // waiting phase are handled for this type. The other types go straight to the playing phase.
    if (m_iGameType == 1) {
        if (handRunning) {
            m_iTablePhase = TABLE_PHASE_PLAYING;
            m_bRoomStarted = true;
        } else if (!empty && state == kStateWaitReady) {
            m_iTablePhase = TABLE_PHASE_WAITING;
        } else {
            // No hand and no invitation: waiting for the next deal, or for the players of a room
            // that has not started (never a stale result phase).
            m_iTablePhase = m_bRoomStarted ? TABLE_PHASE_PLAYING : TABLE_PHASE_WAITING;
        }
        // Called in both cases, so an invitation left from before is hidden once the room is no
        // longer waiting in state 5.
        ShowInvite(!empty && state == kStateWaitReady);
        ShowRoomTopInfo();
        if (handRunning) ShowQuickTalk(true);
        StartVoiceLayer();
    } else {
        m_iTablePhase = TABLE_PHASE_PLAYING;
    }
    if (m_pBottomUI) m_pBottomUI->SetUIInfo(GetPlayerNode(kSelfPos));
    // Walks a copy of the map, so the disconnect callback may change m_mapPlayerNode without
    // breaking the loop.
    for (const auto& entry : std::map<int, PlayerNodeDef*>(m_mapPlayerNode)) {
        if (entry.second->bOffLine) CallBackOtherPlayerDisconnect(entry.first);
    }
    // Past the playing state no hand is running: the ready marks are restored, and the own ready
    // request is sent unless the server already has it.
    if (!empty && state > kStatePlaying) {
        for (const auto& entry : m_mapPlayerNode) {
            if (entry.second->cReady == 1 && m_pPlayerGameInfo[entry.first]) {
                m_pPlayerGameInfo[entry.first]->ShowReady(true, PT::g_ptReady[entry.first]);
            }
        }
        const PlayerNodeDef* self = GetPlayerNode(kSelfPos);
        if (self && self->cReady != 1) SendReadyReq();
    }
    if (handRunning) {
        // The rebuilt hand takes touches again (the deal would have switched them on).
        SelfHand()->setTouchEnabled(true);
        // The snapshot is indexed by table seat and the widgets by screen position, so each seat
        // is translated first; a seat without a position is skipped.
        for (int seat = 0; seat < kDdzSeatCount; ++seat) {
            const int pos = GetTablePosByTableNumExtra(static_cast<char>(seat));
            if (pos < 0) continue;
            m_iPointOfPos[pos] = snapshot.cBidPoint[seat];
            if (pos == kSelfPos) {
                for (int card : snapshot.vcHandCards) m_pHandCard[pos]->AddCard(card, false, false, true);
            } else if (m_pHandCard[pos]) {
                // For the other players the snapshot gives just a number of cards. Card 0 stands
                // in for each of them, so a count of 17 adds 17 placeholders.
                for (int i = 0; i < snapshot.cLeftCardNum[seat]; ++i) m_pHandCard[pos]->AddCard(0, true, false, true);
            }
        }
        // No landlord seat means that the bidding is still open: the bids made so far and three
        // placeholder bottom cards are shown instead of a landlord.
        const int landPos = snapshot.cLandOwnerSeat >= 0 ? GetTablePosByTableNumExtra(snapshot.cLandOwnerSeat) : -1;
        if (landPos < 0) {
            for (int pos = 0; pos < kSeatSlots; ++pos) {
                if (m_iPointOfPos[pos] >= 0 && m_pPlayerGameInfo[pos]) {
                    m_pPlayerGameInfo[pos]->ShowPoint(true, m_iPointOfPos[pos], PT::g_ptPlayerInfoBG[pos]);
                }
            }
            if (m_pBaseCard) {
                for (int i = 0; i < 3; ++i) m_pBaseCard->AddCard(0, true, true);
            }
        } else {
            ApplyLandOwner(landPos, snapshot.iBasePoint, snapshot.vcBaseCards, true);
            CallBackLandLordEnd();
            const int lastPos =
                snapshot.cLastSendSeat >= 0 ? GetTablePosByTableNumExtra(snapshot.cLastSendSeat) : -1;
            // With nothing on the table the landlord counts as the last player. If the landlord is
            // at position 1 and it is that position's turn, the turn code below sees its own
            // position as the last one and offers a free lead.
            m_iLastSendPos = snapshot.vcTableCards.empty() || lastPos < 0 ? landPos : lastPos;
            m_vcLastSendCards = snapshot.vcTableCards;
            if (SendCard* row = m_pSendCard[m_iLastSendPos]) {
                for (int card : m_vcLastSendCards) row->AddCard(card, false);
                if (m_iLastSendPos == kSelfPos) row->ShowSelfTableCardLoginAgain();
                row->ShowLandOwnerSign();
            }
        }
        for (int pos = 0; pos < kSeatSlots; ++pos) {
            if (pos != kSelfPos) static_cast<SanRenOtherHandCard*>(m_pHandCard[pos].get())->ShowAlert(true);
        }
        // Written after ApplyLandOwner, so that the snapshot's figures are the ones that stand.
        m_iBasePoint = snapshot.iBasePoint;
        // A snapshot multiple of 0 or less is raised to 1, the value of a fresh hand.
        m_iMultiple = std::max(1, snapshot.iMultiple);
        m_iBombCount = snapshot.iBombCount;
        m_iHighestPoint = 0;
        // Positions without a bid hold -1 and lose against the starting 0. Bids of {-1, 1, 2, -1}
        // give 2, and no bids at all give 0.
        for (int point : m_iPointOfPos) m_iHighestPoint = std::max(m_iHighestPoint, point);
        if (m_pTopUI) {
            // A room-card table shows the highest bid as its base point, next to the multiplier;
            // the other types show the base point sent by the server.
            if (m_iGameType == 1) {
                m_pTopUI->SetBasePoint(m_iHighestPoint);
                m_pTopUI->SetBeiShu(m_iMultiple);
            } else {
                m_pTopUI->SetBasePoint(m_iBasePoint);
            }
        }
        const int turnPos = snapshot.cTurnSeat >= 0 ? GetTablePosByTableNumExtra(snapshot.cTurnSeat) : -1;
        if (turnPos >= 0 && state == kStateBidding) {
            for (int pos = 0; pos < kSeatSlots; ++pos) {
                if (m_iPointOfPos[pos] >= 0 && m_pPlayerGameInfo[pos]) {
                    m_pPlayerGameInfo[pos]->ShowPoint(true, m_iPointOfPos[pos], PT::g_ptPlayerInfoBG[pos]);
                }
            }
            ShowTurnClock(kSnapshotTurnSeconds, turnPos, CLOCK_TYPE_POINT);
            if (turnPos == kSelfPos) SelfHand()->ShowPointBtn(m_iHighestPoint);
        } else if (turnPos >= 0 && state == kStatePlaying) {
            // The player on turn is about to replace the last action, so the pass mark and the old
            // play go. If everyone else passed, this also clears the row that was filled above.
            if (m_pPlayerGameInfo[turnPos]) m_pPlayerGameInfo[turnPos]->ShowPass(false, PT::g_ptPlayerInfoBG[turnPos]);
            if (m_pSendCard[turnPos]) m_pSendCard[turnPos]->RemoveAllCard();
            ShowTurnClock(kSnapshotTurnSeconds, turnPos, CLOCK_TYPE_SEND_CARD);
            if (turnPos == kSelfPos) {
                // The own play came back round unbeaten. The list is emptied before the buttons
                // are shown, so that the hand is offered a free lead and not asked to beat its own
                // cards.
                if (m_iLastSendPos == kSelfPos) m_vcLastSendCards.clear();
                SelfHand()->ShowSendPassBtn(m_vcLastSendCards);
            }
        }
    }
    // Comes last, so the dialog opens over the finished table. It does not depend on a running
    // hand, because a vote can also be open between hands.
    if (!empty && m_iGameType == 1 && snapshot.iDissolveSeconds > 0) ReopenDissolveVote(snapshot);
}

// --- invitation and bulletins ------------------------------------------------------------

void SanRenGameView::OnBtnYQFriend(engine::Ref*) {
    // The cast gives null when the platform object is of another type. The sharing calls are then
    // skipped, while the phase change and the tip still happen.
    OsApiBase* device = dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase());
    if (device) device->SetGameShareDeleget(this);
    // CallBackGameEnterBackGround returns early for a room-card room in this phase, so switching
    // to another app to send the invitation does not tear the table down.
    m_iTablePhase = TABLE_PHASE_WAITING;
    if (m_pInviteArrow) m_pInviteArrow->setVisible(false);

    char part[256];
    const int cap = m_pTopUI ? m_pTopUI->m_iFendDing : 0;
    if (cap > 0) {
        FormatInts(part, static_cast<int>(sizeof part), SR_GameText::GetText(kTextInviteDescCap), cap, 0);
    } else {
        CopyBounded(part, static_cast<int>(sizeof part), SR_GameText::GetText(kTextInviteDesc));
    }
    char description[512];
    std::snprintf(description, sizeof description, "%s, %s", part, SR_GameText::GetText(kTextInviteJoin));

    const char* titleFormat = SR_GameText::GetText(kTextInviteTitle);
    auto config = QuamLogicLayer::m_GameConInfo.find(kDdzGameID);
    if (config != QuamLogicLayer::m_GameConInfo.end()) {
        const QuamGameConInfo& game = config->second;
        const int now = QuamLogicLayer::GetServerTime();
        // The timed title wins while the server time lies strictly between begin and end. With 100
        // and 200, the times 101 to 199 match and 100 and 200 do not. Otherwise the extra text is
        // used if there is one, and failing that the built-in line.
        if (game.iShareTitleBeginTime < now && now < game.iShareTitleEndTime && game.szShareTitle[0] != '\0') {
            titleFormat = game.szShareTitle;
        } else if (game.szShareExtraText[0] != '\0') {
            titleFormat = game.szShareExtraText;
        }
    }
    char title[256];
    // The title may come from the server's configuration, hence FormatInts. The room id fills the
    // first conversion and the number of games the second.
    FormatInts(title, static_cast<int>(sizeof title), titleFormat, m_iRoomID, m_iTotalGames);

    char url[640];
    RoomInviteUrl(url, static_cast<int>(sizeof url), m_iRoomID);
    if (device) {
        device->GameShare(2, "EMPTY", title, description, url, QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl,
                          "emptyKeyUrl", nullptr, 0, "yulkmj_game_invitation");
    }
    char tip[256];
    GetConfValue(tip, "http_enter_tip", "base_txt.conf", "game coution info", "", static_cast<int>(sizeof tip));
    GameMsgBox::shareMessageBox()->ShowMessage(tip, MSG_BOX_TIP, this, nullptr, nullptr, kInviteTipClose);
}

void SanRenGameView::CallBackShowBullInfo(char* message, int length) {
    SRGameView::CallBackShowBullInfo(message, length);
    if (!isRunning() || m_bRoomEnded || !m_pBullUI || !message || length <= kBullTextOffset) return;
    char text[TCP_SOCK_BUFF_SIZE];
    // The text need not end with a zero byte, so the search for its end stops at the received
    // length. A message of 60 bytes gives at most 5 characters.
    CopyBounded(text, static_cast<int>(sizeof text), message + kBullTextOffset,
                strnlen(message + kBullTextOffset, static_cast<std::size_t>(length - kBullTextOffset)));
    m_pBullUI->ShowNotice(text);
}

// --- leaving, background, foreground, reconnecting ----------------------------------------

void SanRenGameView::onExit() {
    SRGameView::onExit();
    BasePT::GetPositionInfo("pt_base_ip5.conf");
    // Exchanges width and height before setFrameSize reads them, turning the window to the other
    // orientation: 1280 by 720 becomes 720 by 1280.
    std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
    if (engine::GLView* glView = engine::Director::instance().getOpenGLView()) {
        glView->setFrameSize(static_cast<float>(BasePT::g_iWindowWidth), static_cast<float>(BasePT::g_iWindowHeight));
    }
    // The saved voice style goes back before the settings are written; in the other order the
    // table's own style would be stored.
    m_GlobalInfo.iVoiceStyle = m_iSavedVoiceStyle;
    WriteSettingInfo();
    ReleaseTableWidgets();
}

// Takes the table off the screen, for the background and for a reconnect. The view keeps its
// references to the widgets, so they can be added again later. The own player's widgets stay,
// apart from the hand, which RebuildSelfHandAndClock puts back.
void SanRenGameView::CleanTableForReconnect(bool reconnect) {
    ResetAllPlayerNode();
    ResetGameTableInfo();
    for (int pos = 0; pos < kSeatSlots; ++pos) {
        if (pos != kSelfPos) {
            RemoveFromView(m_pPlayerShow[pos]);
            RemoveFromView(m_pPlayerGameInfo[pos]);
            RemoveFromView(m_pSendCard[pos]);
            RemoveFromView(m_pOtherPlayerInfo[pos]);
        }
        RemoveFromView(m_pHandCard[pos]);
    }
    if (m_pShowCard) {
        m_pShowCard->Show(false);
        RemoveFromView(m_pShowCard);
    }
    RemoveFromView(m_pDealCard);
    RemoveFromView(m_pResultLayer);
    // Going to the background leaves the clock and the vote dialog in place; a reconnect removes
    // them too.
    if (reconnect) {
        RemoveFromView(m_pGameClock);
        RemoveFromView(m_pJieSanLayer);
    }
    if (m_pBottomUI) m_pBottomUI->ShowTableMoney(false);
    if (m_pAniManage) m_pAniManage->Clear();
    // The holds of what was just taken away (deal, result, effects) end with it; the queue is
    // refilled by the reconnection.
    ClearDataBeforeEnter();
}

// Counterpart of CleanTableForReconnect for the own hand and the clock. Both are emptied before
// they are added, so no card or running time of the old hand shows up. The other seats' widgets
// are not restored here.
void SanRenGameView::RebuildSelfHandAndClock() {
    if (m_pHandCard[kSelfPos]) {
        m_pHandCard[kSelfPos]->RemoveAllCard();
        AddToView(m_pHandCard[kSelfPos], Z_SELF_HAND);
    }
    if (m_pGameClock) {
        m_pGameClock->ResetClock();
        AddToView(m_pGameClock, Z_REBUILT_CLOCK);
    }
}

void SanRenGameView::CallBackGameEnterBackGround() {
    if (m_pVoiceLayer) m_pVoiceLayer->onPause();
    if (m_iGameType == 1 && m_iTablePhase == TABLE_PHASE_WAITING) return;
    // The room is over, so there is nothing to rebuild. m_bInBackground stays false on this path
    // and on the waiting one above, and the return to the foreground then skips the rebuild.
    if (m_iTablePhase == TABLE_PHASE_ROOM_END) {
        CloseAllSocketConnect(false);
        SoundManage::shareSoundManage()->StopAllSound();
        return;
    }
    m_bInBackground = true;
    SRGameView::CallBackGameEnterBackGround();
    CleanTableForReconnect(false);
    // The pending automatic change of table must not fire while the table is cleared and the app
    // is in the background.
    if (m_iGameType == 0) unschedule(engine::scheduleSelector(&SRGameView::PlayerAutoChangeDesk));
}

void SanRenGameView::CallBackGameEnterForeGround() {
    if (m_pVoiceLayer) m_pVoiceLayer->onResume();
    // True only when going to the background really cleared the table. The flag is lowered at
    // once, so a second foreground event does not rebuild again.
    if (m_bInBackground) {
        m_bInBackground = false;
        SRGameView::CallBackGameEnterForeGround();
        RebuildSelfHandAndClock();
        // The hold of what was showing went with the background's clean-up; lowering it again
        // would leave the counter below 0.
        if (m_iLockMainMsgCount > 0) UnLockMainMsg();
        if (m_iGameType == 1 && m_bRoomEnded) {
            GameMsgBox::shareMessageBox()->CloseDialog(0);
        } else {
            IniMainSocketAuthen();
        }
    }
    GameSoundDDZ::shareGameSoundDDZ()->PlayBackMusic(-1);
}

// Reached from the buttons of the network delay box. The old table is cleared before
// authentication starts, so that the new connection's messages meet an empty table.
void SanRenGameView::AutoConnetGameServer(engine::Ref*) {
    CleanTableForReconnect(true);
    RebuildSelfHandAndClock();
    IniMainSocketAuthen();
}

// The net test gave up. The connection is closed before the player is asked, so no message changes
// the table behind the box; an ended room gets no box at all.
void SanRenGameView::CallBackNetDelayTime() {
    m_bNetTestDone = true;
    StopNetTest();
    if (m_bRoomEnded) return;
    CloseAllSocketConnect(false);
    // The reconnection starts from the first server entry again.
    m_iServerIndex = 0;
    // Bound to both buttons of the box, so confirming and cancelling each reconnect.
    const engine::MenuSelector reconnect = engine::menuSelector(&SanRenGameView::AutoConnetGameServer);
    GameMsgBox::shareMessageBox()->ShowMessage(SR_GameText::GetText(kTextNetDelay), MSG_BOX_CONFIRM_CANCEL, this,
                                               reconnect, reconnect, kNetDelayBoxClose);
}

}  // namespace ns_ddz_Zuqhimvelo
