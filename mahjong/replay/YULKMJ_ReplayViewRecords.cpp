// The record handlers of the mahjong replay player (YULKMJ_ReplayView.h).
#include <vector>

#include "engine/Log.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/GameMsgBox.h"
#include "lobby/replay/OneReplay.h"
#include "mahjong/replay/YULKMJ_ReplayActLayer.h"
#include "mahjong/replay/YULKMJ_ReplayCard.h"
#include "mahjong/replay/YULKMJ_ReplayResult.h"
#include "mahjong/replay/YULKMJ_ReplaySend.h"
#include "mahjong/replay/YULKMJ_ReplaySending.h"
#include "mahjong/replay/YULKMJ_ReplayView.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/tiles/MJ_SpecialState.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_NowGameInfo.h"
#include "mahjong/ui/MJ_AniSpecialNew.h"
#include "mahjong/ui/MJ_BankerUI.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"

namespace fourmj_Zuqhimvelo {

namespace {

constexpr int kTextRefused = 86;
constexpr float kRefusalClose = 8.0f;
constexpr int kActSoundBao = 12;
// Clock seconds given when a draw also offers hu or gang; a draw without an offer, and the turn
// after a chi, peng or gang, gets kClockTurn.
constexpr int kClockOffered = 5;
constexpr int kClockTurn = 10;

// Reads a record byte as signed whatever the sign of plain char on the platform: 0xFF gives -1,
// where record[at] itself gives 255. Handlers rely on this for seats and counts that may be
// negative.
int I8(const unsigned char* record, int at) { return static_cast<signed char>(record[at]); }

// Turns a tile byte into a card number. Callers that may meet a byte of no tile test the result
// for 0 or more before using it.
int TileOf(int byte) { return MJ_JudgeResult::MakeCharToCardNum(static_cast<char>(byte)); }

}  // namespace

// Returns void so that a handler can log and leave in one return statement. Handlers also come
// here when the seat has a position but the widget they need is absent.
void YULKMJ_ReplayView::SkipForSeat(const char* handler, int seat) {
    engine::log("YULKMJ_ReplayView::%s:seat[%d] has no screen position, record skipped", handler, seat);
}

// The check runs before any handler, so the handlers index their bytes without testing the length
// again. They return nothing, so true means the record was dispatched, even if the handler then
// skipped it for its seat.
bool YULKMJ_ReplayView::HandleReplayRecord(const unsigned char* record, int length) {
    const char* why = "";
    if (!CheckReplayRecord(record, length, &why)) {
        // An empty record has no kind byte to read, so the log shows kind -1 for it.
        engine::log("YULKMJ_ReplayView::HandleReplayRecord:record skipped: %s (kind %d, length %d)", why,
                    length > 0 ? I8(record, 0) : -1, length);
        return false;
    }
    switch (I8(record, 0)) {
        case YULKMJ_REPLAY_VERSION: HandleReplayVersionInfo(record, length); return true;
        case YULKMJ_REPLAY_DEAL: HandleDealCardServer(record, length); return true;
        case YULKMJ_REPLAY_DRAW: HandleSendCardServer(record, length); return true;
        case YULKMJ_REPLAY_DISCARD: HandleSendCardsNotice(record, length); return true;
        case YULKMJ_REPLAY_CLAIM_OPTIONS: HandleSpecialCardsServer(record, length); return true;
        case YULKMJ_REPLAY_CLAIM_REQUEST: HandleSpecialCardsReq(record, length); return true;
        case YULKMJ_REPLAY_CLAIM_NOTICE: HandleSpecialCardsNotice(record, length); return true;
        case YULKMJ_REPLAY_RESULT: HandleGameResult(record, length); return true;
        default: return false;
    }
}

// Sets up the room from byte 2 (game type), bytes 5 to 8 (voice by seat), byte 9 (player count)
// and byte 10 (free room), then fills the room bar and the seat panels. A refused version leaves
// before any of these are stored.
void YULKMJ_ReplayView::HandleReplayVersionInfo(const unsigned char* record, int) {
    const int version = I8(record, 1);
    if (version > kReplayLastVersion) {
        engine::log("YULKMJ_ReplayView::HandleReplayVersionInfo:version[%d] refused", version);
        m_bRefused = true;
        m_bFinished = true;
        StopUpdater();
        const engine::MenuSelector exit = engine::menuSelector(&YULKMJ_ReplayView::ExitReplay);
        // ExitReplay is passed for both callbacks, so neither answer resumes the playback.
        GameMsgBox::shareMessageBox()->ShowMessage(MJ_GameText::GetText(kTextRefused), MSG_BOX_CONFIRM_COUNTDOWN, this, exit, exit,
                                                   kRefusalClose);
        return;
    }
    m_TableItem.iMJGameType = I8(record, 2);
    m_TableItem.cFreeRoom = static_cast<char>(record[10]);
    for (int seat = 0; seat < kPositions; ++seat) {
        // Kept unsigned on purpose: a signed read would turn 0xFF into -1 and the comparison would
        // never match. 0xFF is stored as 0, other values as they are.
        const int sex = record[5 + seat];
        m_PlayerNode[seat].cVoiceSex = static_cast<signed char>(sex == 0xFF ? 0 : sex);
    }
    // Byte 9 counts only in version 1; other accepted versions play with four seats. A version 1
    // count outside 2 to 4 is replaced as well, so 0 or 7 becomes 4 and 3 stays 3.
    int players = version == 1 ? I8(record, 9) : 4;
    if (players < 2 || players > 4) {
        engine::log("YULKMJ_ReplayView::HandleReplayVersionInfo:player count[%d] read as 4", players);
        players = 4;
    }
    m_TableItem.iMaxPlayer = players;
    // The room bar is a global that may be null; the replay then goes on without it.
    if (DREBMJ_NowGameInfo* roomBar = g_pDREBMJ_NowGameInfo) {
        roomBar->setVisible(true);
        roomBar->SetRoomNum(m_pReplay ? m_pReplay->iTableID : 0);
        roomBar->SetMJGameType(static_cast<char>(m_TableItem.iMJGameType));
        // Byte 4 is passed first and byte 3 second, the reverse of their order in the record.
        roomBar->SetGameNum(I8(record, 4), I8(record, 3));
        roomBar->SetPlayerNum(players);
        roomBar->SetFreeState(m_TableItem.cFreeRoom);
    }
    // Assigned, not added, so playing this record again drops what earlier results added. It has
    // to come before ShowSeatPanels, which displays these scores.
    for (int seat = 0; seat < kPositions; ++seat) m_PlayerNode[seat].iScore = m_pReplay ? m_pReplay->iScore[seat] : 0;
    ShowSeatPanels();
}

// Stores the banker, the shown tile and the bao tile, then fills each hand from its block in the
// record. The banker's position is checked first, so a skipped deal changes nothing.
void YULKMJ_ReplayView::HandleDealCardServer(const unsigned char* record, int) {
    const int bankerSeat = I8(record, 2);
    const int banker = GetTablePosByTableNumExtra(bankerSeat);
    if (banker < 0) return SkipForSeat("HandleDealCardServer", bankerSeat);
    // Read unsigned, so a byte of 0xFF is 255 and fails the range test; as a signed -1 it would
    // pass the test and index before m_PlayerNode.
    const int owner = record[1];
    if (owner < kPositions && m_PlayerNode[owner].IsSeated()) m_TableItem.iOwnerUserID = m_PlayerNode[owner].iUserID;
    m_TableItem.iBankerPos = banker;
    if (m_pGameInfo) m_pGameInfo->SetBanker(banker);
    m_TableItem.cShowCard = static_cast<char>(record[3]);
    m_TableItem.cBaoCard = static_cast<char>(record[4]);
    // A static shared beyond this player. The discard and peng handlers compare tiles with it to
    // decide on the bao banner, so it must be set before the first discard.
    MJ_SpriteCardManage::m_iBaoCardNum = TileOf(record[4]);
    // adoptRef takes over the creation reference, so the RefPtr is the owner. The widget is
    // created once and added only while it has no parent, so a later deal reuses it.
    if (!m_pBankerUI) m_pBankerUI = engine::adoptRef(new MJ_BankerUI(nullptr));
    if (!m_pBankerUI->getParent()) addChild(m_pBankerUI.get(), Z_BANKER);
    m_pBankerUI->Show(true, PT::g_ptOtherPlayerInfoBg[banker] + PT::g_ptBanker[banker], false);
    // The blocks lie in seat order, not screen order: tile 3 of seat 2 is at kReplayDealHands + 2
    // * kReplayDealTiles + 3. A seat without a hand is passed over, but its block still counts in
    // the offsets.
    for (int seat = 0; seat < kPositions; ++seat) {
        YULKMJ_ReplayCard* hand = HandAt(GetTablePosByTableNumExtra(seat));
        if (!hand) continue;
        for (int i = 0; i < kReplayDealTiles; ++i) {
            const int tile = TileOf(record[kReplayDealHands + kReplayDealTiles * seat + i]);
            if (tile >= 0) hand->AddCard(tile, false, false);
        }
    }
    if (m_pBaoPai) m_pBaoPai->Show(TileOf(record[3]), true);
}

// Adds the drawn tile, updates the remaining count and shows the buttons the player was offered.
// With byte 4 at 1 and byte 5 at 0 the buttons are hu and pass and the clock gets 5 seconds; with
// both at 0 there are no buttons and it gets 10.
void YULKMJ_ReplayView::HandleSendCardServer(const unsigned char* record, int) {
    const int seat = I8(record, 1);
    const int pos = GetTablePosByTableNumExtra(seat);
    if (pos < 0) return SkipForSeat("HandleSendCardServer", seat);
    // The draw ends the claim on the previous discard; with the position at -1 no later claim
    // takes a tile from that row.
    m_TableItem.iLastSendCard = -1;
    m_TableItem.iLastSendPos = -1;
    m_TableItem.iLeftCardNum = I8(record, 3);
    const int tile = TileOf(record[2]);
    // A byte of no tile adds nothing to the hand, yet the buttons, the clock and the table pointer
    // still follow the record.
    if (tile >= 0) {
        if (YULKMJ_ReplayCard* hand = HandAt(pos)) hand->AddCard(tile, false, false);
        if (m_pGameInfo) m_pGameInfo->ShowCardCount(true, m_TableItem.iLeftCardNum);
    }
    std::vector<int> buttons;
    if (I8(record, 4) > 0) buttons.push_back(YULKMJ_ACT_HU);
    if (I8(record, 5) > 0) buttons.push_back(YULKMJ_ACT_GANG);
    if (!buttons.empty()) {
        buttons.push_back(YULKMJ_ACT_PASS);
        if (m_pActLayer) m_pActLayer->ShowActBtn(pos, buttons);
        CallBackSetGameClock(pos, kClockOffered, false);
    } else {
        CallBackSetGameClock(pos, kClockTurn, false);
    }
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(pos, false);
}

// Takes the tile out of the hand and starts its flight to the discard row. The row, the hand and
// the flight widget are all required before anything changes, so a tile never leaves a hand
// without a flight.
void YULKMJ_ReplayView::HandleSendCardsNotice(const unsigned char* record, int) {
    const int seat = I8(record, 1);
    const int pos = GetTablePosByTableNumExtra(seat);
    YULKMJ_ReplaySend* row = RowAt(pos);
    YULKMJ_ReplayCard* hand = HandAt(pos);
    if (!row || !hand || !m_pSending) return SkipForSeat("HandleSendCardsNotice", seat);
    const int tile = TileOf(record[2]);
    if (m_pActLayer && m_pActLayer->isVisible()) m_pActLayer->HideAll();
    CallBackResetGameClock();
    // The chi, peng and gang handlers use this position as the source of their meld and to find
    // the row that loses the tile.
    m_TableItem.iLastSendCard = tile;
    m_TableItem.iLastSendPos = pos;
    hand->RemoveCard(tile, false);
    // Asked for after the removal, so it reflects the hand without the tile. Index 13 is used
    // whichever tile is discarded.
    const engine::Point start = hand->GetCardPosition(13);
    MJ_GameSound* sound = MJ_GameSound::shareGameSound();
    // The bao tile gets its own sound in place of the tile's name, and a banner without a hold,
    // because the flight below already holds the playback.
    if (tile == MJ_SpriteCardManage::m_iBaoCardNum) {
        sound->PlayActSound(kActSoundBao, SexAt(pos));
        QueueBanner(m_pAniManageB.get(), MJ_BANNER_DABAO, pos, false);
    } else {
        sound->PlayCardSound(tile, SexAt(pos));
    }
    // The flight holds the playback until the tile lands (CallSendingCard).
    m_pSending->ShowSendingCard(pos, tile, start, row->GetSendingPos());
}

// Unpacks the state in byte 2 into four flags and shows a button for each one set. Pass is added
// unconditionally, so chi and peng give chi, peng, pass. The clock is left as it was.
void YULKMJ_ReplayView::HandleSpecialCardsServer(const unsigned char* record, int) {
    const int seat = I8(record, 1);
    const int pos = GetTablePosByTableNumExtra(seat);
    if (pos < 0) return SkipForSeat("HandleSpecialCardsServer", seat);
    char chi = 0, peng = 0, gang = 0, hu = 0;
    GetSpecialState(static_cast<char>(record[2]), chi, peng, gang, hu);
    std::vector<int> buttons;
    if (hu) buttons.push_back(YULKMJ_ACT_HU);
    if (chi) buttons.push_back(YULKMJ_ACT_CHI);
    if (peng) buttons.push_back(YULKMJ_ACT_PENG);
    if (gang) buttons.push_back(YULKMJ_ACT_GANG);
    buttons.push_back(YULKMJ_ACT_PASS);
    if (m_pActLayer) m_pActLayer->ShowActBtn(pos, buttons);
}

void YULKMJ_ReplayView::HandleSpecialCardsReq(const unsigned char* record, int) {
    const int seat = I8(record, 1);
    const int pos = GetTablePosByTableNumExtra(seat);
    if (pos < 0 || !m_pActLayer) return SkipForSeat("HandleSpecialCardsReq", seat);
    int button = -1;
    switch (I8(record, 2)) {
        case YULKMJ_CLAIM_PASS: button = YULKMJ_ACT_PASS; break;
        case YULKMJ_CLAIM_CHI: button = YULKMJ_ACT_CHI; break;
        case YULKMJ_CLAIM_PENG: button = YULKMJ_ACT_PENG; break;
        case YULKMJ_CLAIM_GANG: button = YULKMJ_ACT_GANG; break;
        case YULKMJ_CLAIM_HU: button = YULKMJ_ACT_HU; break;
        default: break;
    }
    // Taken before the press starts, so the release cannot come ahead of its hold.
    LockReplay();  // released by the press's end (CallBackTouchActBtn)
    m_pActLayer->TouchBtn(button, pos);
}

// Clears the last discard after using its position to find the row. Callers must copy iLastSendPos
// into their meld first; afterwards it is -1.
void YULKMJ_ReplayView::TakeLastDiscard(int tile) {
    CallBackResetAniArrow();
    if (YULKMJ_ReplaySend* row = RowAt(m_TableItem.iLastSendPos)) row->RemoveLastCard(tile);
    m_TableItem.iLastSendCard = -1;
    m_TableItem.iLastSendPos = -1;
}

// Byte 6 is the claimed tile and goes in the middle of the meld; bytes 4 and 5 come from the hand.
// For a 3 claimed with 4 and 5, the meld reads 4, 3, 5: the hand loses 4 and 5, the row loses 3.
// The caller has checked that the hand exists.
void YULKMJ_ReplayView::HandleChi(int position, const unsigned char* record) {
    YULKMJ_ReplayCard* hand = HandAt(position);
    ChiType chi;
    chi.iMarker = 1;
    chi.iSuitType = MJ_JudgeResult::GetClientTypeByChar(static_cast<char>(record[4]));
    chi.iCard[0] = TileOf(record[4]);
    chi.iCard[1] = TileOf(record[6]);
    chi.iCard[2] = TileOf(record[5]);
    chi.iFromSeat = m_TableItem.iLastSendPos;
    hand->AddChiCard(chi, false);
    hand->RemoveCard(chi.iCard[0], false);
    hand->RemoveCard(chi.iCard[2], false);
    QueueBanner(m_pAniManageA.get(), MJ_BANNER_CHI, position, true);
    TakeLastDiscard(chi.iCard[1]);
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(position, true);
    CallBackSetGameClock(position, kClockTurn, true);
}

void YULKMJ_ReplayView::HandlePeng(int position, const unsigned char* record) {
    YULKMJ_ReplayCard* hand = HandAt(position);
    PengType peng;
    peng.iFromDiscard = 1;
    peng.iCard = TileOf(record[4]);
    peng.iGangType = MJ_CPG_PENG;
    peng.iFromSeat = m_TableItem.iLastSendPos;
    hand->AddPengCard(peng, false);
    // Two tiles leave the hand; the third is the discard, which TakeLastDiscard removes from its
    // row.
    for (int i = 0; i < 2; ++i) hand->RemoveCard(peng.iCard, false);
    QueueBanner(m_pAniManageA.get(), MJ_BANNER_PENG, position, true);
    // This second banner takes no hold, because the peng banner's single hold is released only
    // once.
    if (peng.iCard == MJ_SpriteCardManage::m_iBaoCardNum) QueueBanner(m_pAniManageB.get(), MJ_BANNER_DABAO, position, false);
    TakeLastDiscard(peng.iCard);
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(position, false);
    CallBackSetGameClock(position, kClockTurn, false);
}

// Byte 3 and byte 7 choose the kind of gang and how many tiles leave the hand: 3 for a claimed
// discard, 1 for a tile added to a peng, 4 for a concealed gang.
void YULKMJ_ReplayView::HandleGang(int position, const unsigned char* record) {
    YULKMJ_ReplayCard* hand = HandAt(position);
    PengType gang;
    gang.iCard = TileOf(record[4]);
    int taken = 0;
    if (I8(record, 3) != kReplaySelfTile) {
        gang.iFromDiscard = 1;
        gang.iGangType = MJ_CPG_EXPOSED_GANG;
        // Must be read before TakeLastDiscard resets the position to -1.
        gang.iFromSeat = m_TableItem.iLastSendPos;
        taken = 3;
        TakeLastDiscard(gang.iCard);
    } else if (record[7] == 1) {
        gang.iGangType = MJ_CPG_EXPOSED_GANG;  // the peng of that tile becomes the added gang
        taken = 1;
    } else {
        gang.iGangType = MJ_CPG_CONCEALED_GANG;
        taken = 4;
    }
    hand->AddPengCard(gang, false);
    for (int i = 0; i < taken; ++i) hand->RemoveCard(gang.iCard, false);
    QueueBanner(m_pAniManageA.get(), MJ_BANNER_GANG, position, true);
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(position, false);
    CallBackSetGameClock(position, kClockTurn, false);
}

// Handles hu and every claim above it. Both kinds store the tile and position and clear the clock
// and the arrow; only hu shows banners. A self-drawn win queues one banner with its own hold, a
// win on a discard queues two under a shared one.
void YULKMJ_ReplayView::HandleHuOrEnd(int position, int claim, const unsigned char* record) {
    CallBackResetGameClock();
    CallBackResetAniArrow();
    m_cHuCard = static_cast<char>(record[4]);
    m_iWinPosition = position;
    if (claim == YULKMJ_CLAIM_HU) {
        const int from = I8(record, 3);
        if (from == kReplaySelfTile) {
            QueueBanner(m_pAniManageB.get(), MJ_BANNER_ZIMO, position, true);
        } else {
            const int fromPos = GetTablePosByTableNumExtra(from);
            // One hold for both: the discarder's banner first, the winner's (which releases) last.
            LockReplay();
            QueueBanner(m_pAniManageB.get(), MJ_BANNER_FANGPAO, fromPos, false);
            QueueBanner(m_pAniManageB.get(), MJ_BANNER_HU, position, false);
            // The row is found from the seat in byte 3, not from the remembered last discard.
            if (YULKMJ_ReplaySend* row = RowAt(fromPos)) row->RemoveLastCard(TileOf(record[4]));
        }
    }
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(-1, false);
}

void YULKMJ_ReplayView::HandleSpecialCardsNotice(const unsigned char* record, int) {
    const int seat = I8(record, 1);
    const int pos = GetTablePosByTableNumExtra(seat);
    const int claim = I8(record, 2);
    // A pass or a negative claim changes nothing on the table and is not logged.
    if (claim <= 0) return;
    // This test lets the chi, peng and gang handlers use the hand without a null check.
    if (!HandAt(pos)) return SkipForSeat("HandleSpecialCardsNotice", seat);
    const int from = I8(record, 3);
    // Only claims up to hu use the source seat, so a higher claim is not skipped for a bad one. A
    // self-drawn tile has no source seat to map.
    if (claim <= YULKMJ_CLAIM_HU && from != kReplaySelfTile && GetTablePosByTableNumExtra(from) < 0) {
        return SkipForSeat("HandleSpecialCardsNotice", from);
    }
    switch (claim) {
        case YULKMJ_CLAIM_CHI: HandleChi(pos, record); break;
        case YULKMJ_CLAIM_PENG: HandlePeng(pos, record); break;
        case YULKMJ_CLAIM_GANG: HandleGang(pos, record); break;
        default: HandleHuOrEnd(pos, claim, record); break;
    }
}

// Adds the result to the scores, refreshes the panels and opens the result view. A record that
// cannot be read is dropped before anything is touched.
void YULKMJ_ReplayView::HandleGameResult(const unsigned char* record, int length) {
    MJHFGameResult result;
    if (!ReadReplayResult(record, length, &result)) return;
    CallBackResetAniArrow();
    CallBackResetGameClock();
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    if (box->isRunning()) box->CloseDialog(0);
    // Added to the running score: a seat at 100 with a result of -20 goes to 80.
    for (int seat = 0; seat < kPositions; ++seat) m_PlayerNode[seat].iScore += result.iScore[seat];
    if (m_pSending) m_pSending->ResetSendingCard();
    for (int seat = 0; seat < kPositions; ++seat) {
        const int pos = GetTablePosByTableNumExtra(seat);
        // An empty seat maps to -1, which must not index the panel array.
        MJ_OtherPlayerInfo* panel = pos >= 0 ? m_pOtherPlayerInfo[pos].get() : nullptr;
        if (panel && panel->isRunning()) panel->SetJiFen(m_PlayerNode[seat].iScore);
    }
    if (!m_pResult) return;
    if (!m_pResult->getParent()) addChild(m_pResult.get(), Z_RESULT);
    // Collected by seat from the face-up hands as they stand now, since the handlers above have
    // kept them current.
    std::vector<int> hands[kPositions];
    std::vector<CPGType> melds[kPositions];
    for (int seat = 0; seat < kPositions; ++seat) {
        GetHandCard(hands[seat], seat);
        GetCPGType(melds[seat], seat);
    }
    // The result is passed by address and is a local, so that pointer is valid only until this
    // handler returns.
    m_pResult->SetShow(&result, m_TableItem, hands, melds);
}

}  // namespace fourmj_Zuqhimvelo
