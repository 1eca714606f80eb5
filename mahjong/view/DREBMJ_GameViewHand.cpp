// The hand of the mahjong table view: deal, draw, discard, claims, wins and the winning-tiles
// notice (see DREBMJ_GameView.h for the holds they raise and lower).
#include "mahjong/view/DREBMJ_GameView.h"

#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/GameLogicLayer.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "mahjong/hand/DREBMJ_SelfHandCard.h"
#include "mahjong/hand/MJ_HuCard.h"
#include "mahjong/hand/MJ_DealCard.h"
#include "mahjong/hand/MJ_HuFanLayer.h"
#include "mahjong/hand/MJ_ListenCard.h"
#include "mahjong/hand/MJ_OtherHandCard.h"
#include "mahjong/hand/MJ_SendCard.h"
#include "mahjong/hand/MJ_SendingCard.h"
#include "mahjong/tiles/MJ_GangFinder.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "mahjong/ui/DREBMJ_BaoPai.h"
#include "mahjong/ui/DREBMJ_NowGameInfo.h"
#include "mahjong/ui/DREBMJ_WXInvitation.h"
#include "mahjong/ui/MJ_ActivityUI.h"
#include "mahjong/ui/MJ_AddWXGZHView.h"
#include "mahjong/ui/MJ_AniArrow.h"
#include "mahjong/ui/MJ_AniDice.h"
#include "mahjong/ui/MJ_AniEmpty.h"
#include "mahjong/ui/MJ_AniFanBao.h"
#include "mahjong/ui/MJ_AniSpecialNew.h"
#include "mahjong/ui/MJ_BankerUI.h"
#include "mahjong/ui/MJ_CheckLayer.h"
#include "mahjong/ui/MJ_GameClock.h"
#include "mahjong/ui/MJ_GameInfo.h"
#include "mahjong/ui/MJ_GameTips.h"
#include "mahjong/ui/MJ_OtherPlayerInfo.h"
#include "mahjong/ui/MJ_PlayerGameInfo.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameText.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"

using namespace fourmj_Zuqhimvelo;

namespace {

// Applies the messages of a running hand to the table: tile rows, seen-tile counts, clock, sounds
// and banners. A deal is a chain of callbacks: banker mark, two dice throws, bao turn, deal
// animation; the main-message hold raised at the start comes down in CallBackDealOK. Draws,
// discards and claims then change the rows at once and keep m_SelfResult and iSeenCount in step,
// as the next own draw is judged from the melds and the notice layer shows the counts. Most claim
// banners raise a hold of their own, which their end callback lowers.
const int kLogTable = 1;
const int kLogDeal = 7;
// Lines of the new game text: the safety check's four texts.
const int kTextCheck[4] = {65, 66, 67, 68};
const int kActSoundBao = 12;
const int kFlightStartSlot = 12;  // another hand's 13th tile

// Guards the per-position arrays. A seat that is not at the table arrives here as a negative
// position, so handlers test the result of a seat lookup with this before they use it as an index.
bool ValidPos(int pos) { return pos >= 0 && pos < DREBMJ_GameView::kSeatSlots; }

}  // namespace

void DREBMJ_GameView::AppendPengRecord(ResultType& melds, char fromOther, int tile, int gangType, int position) {
    // A full meld list or a negative tile leaves the record unchanged.
    if (melds.m_iPengCount >= MJ_MAX_MELDS || tile < 0) return;
    MJPengRecord& record = melds.m_PengRecord[melds.m_iPengCount++];
    record.m_cFromOther = fromOther;
    // A tile number holds suit and rank together, nine to a suit. Tile 20 gives type 20 / 9 = 2
    // and value 20 % 9 + 1 = 3, so values run from 1 to 9. HandleSpecialGang searches the records
    // with the same split.
    record.m_iType = tile / 9;
    record.m_iValue = tile % 9 + 1;
    record.m_iGangType = gangType;
    record.m_iPosition = position;
}

// --- helpers ---------------------------------------------------------------------------------

MJ_OtherHandCard* DREBMJ_GameView::OtherHand(int position) const {
    // Gives null for the own position as well as for a bad one, since that slot holds a
    // DREBMJ_SelfHandCard and the cast below would be wrong for it. Callers that use the result
    // directly must first rule out both cases.
    if (!ValidPos(position) || position == kSelfPos) return nullptr;
    return static_cast<MJ_OtherHandCard*>(m_pHandCard[position]);
}

int DREBMJ_GameView::VoiceOf(int position) const {
    const int seat = GetTableExtraByTablePos(position);
    // An empty position speaks with voice 0. A seated player's value is brought to 0 or 1 so that
    // it can select one of two voices: 3 gives 1, and a negative value gives 0.
    if (seat < 0) return 0;
    const int sex = m_PlayerNode[seat].cVoiceSex;
    return sex < 0 ? 0 : sex % 2;
}

// True when either switch is on. The switches differ only when a claim is offered:
// HandleSpecialCardsServer takes a win under m_bAutoHu but passes it under m_bOnlyZiMo.
bool DREBMJ_GameView::AutoModeOn() {
    const YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    return data->m_bAutoHu || data->m_bOnlyZiMo;
}

int DREBMJ_GameView::CheckCardFive(int index, int reason) {
    (void)reason;
    // Counts one more visible copy of the tile; numbers outside the table, such as -1 for no tile,
    // are ignored. Nothing here notices a tile counted twice, so callers count a copy once, when
    // it first becomes visible: own tiles at the deal or draw, other seats' tiles at the discard
    // or when a meld shows them.
    if (index >= 0 && index < MJTableItem::kTileKinds) ++m_TableItem.iSeenCount[index];
    return 0;
}

void DREBMJ_GameView::GiveSeenCounts() {
    // CheckCardFive changes only the table's numbers. Call this after a batch of counts, so that
    // the notice layer gets the new totals in one go.
    if (m_pHuFanLayer) m_pHuFanLayer->SetAllSendCardsNum(m_TableItem.iSeenCount);
}

int DREBMJ_GameView::GetSelfSelectCard() const { return SelfHand() ? SelfHand()->GetSelectedCardIndex() : -1; }

bool DREBMJ_GameView::CheckIfSelfWaitSend() const { return SelfHand() && SelfHand()->IsDiscardDue(); }

void DREBMJ_GameView::GetCPGType(std::vector<CPGType>& out, int position) const {
    // Clearing first means that a bad position or an absent row gives an empty list, not the
    // caller's old contents.
    out.clear();
    if (ValidPos(position) && m_pHandCard[position]) m_pHandCard[position]->GetCPGType(out);
}

void DREBMJ_GameView::GetHandCard(std::vector<int>& out, int position) const {
    out.clear();
    // Reads the row of opened tiles, not the playing hand. GameEndShowCard fills that row, so the
    // list is useful once a hand has ended.
    if (ValidPos(position) && m_pHuCard[position]) m_pHuCard[position]->GetCards(out);
}

void DREBMJ_GameView::ShowSendTips(bool show) {
    if (!m_pGameTips) {
        // Hiding tips that were never shown creates nothing; the widget is made at the first
        // request to show it and kept from then on.
        if (!show) return;
        m_pGameTips = new MJ_GameTips(0);
        AddToView(m_pGameTips, Z_SEND_TIPS);
    }
    m_pGameTips->setVisible(show);
}

void DREBMJ_GameView::RemoveLater(engine::Node* node) {
    // Passes the node to the remove manager and does not detach it on the spot, so a widget can
    // ask for its own removal from inside its own callback. A node that is not running is left
    // alone.
    if (node && node->isRunning()) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(node, nullptr);
}

// --- deal ------------------------------------------------------------------------------------

void DREBMJ_GameView::HandleDealCardServer(char* message, int length) {
    MJDealCardsServer deal;
    if (!ParseTableMsg(message, length, &deal)) return;
    GameLogicLayer::shareGameLogicLayer()->RecordGameState(kLogTable, kLogDeal, 0);
    // This hold stays up through the safety check and the whole animation chain, until
    // CallBackDealOK lowers it. A new way out of the chain has to lower it too.
    LockMainMsg();
    std::memset(m_TableItem.szLastDeal, 0, sizeof m_TableItem.szLastDeal);
    // The copy stops at the size of the buffer, and the zeroing before it leaves no bytes of an
    // earlier, longer deal behind a shorter one.
    std::memcpy(m_TableItem.szLastDeal, message, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof m_TableItem.szLastDeal));
    // The later steps are callbacks without a message, so they read the dice, tiles and seats from
    // this copy.
    m_LastDeal = deal;
    m_TableItem.iTableState = MJ_TABLE_PLAYING;
    m_TableItem.iLastSendPos = -1;
    m_TableItem.iLastSendCard = -1;
    m_iGameStatue = 1;
    // The own melds start empty in each hand. Clearing by memset requires ResultType to stay plain
    // data, without members that have constructors.
    std::memset(&m_SelfResult, 0, sizeof m_SelfResult);

    if (DREBMJ_NowGameInfo* roomBar = g_pDREBMJ_NowGameInfo) roomBar->SetGameNum(m_TableItem.iGameNum, m_TableItem.iGamesPlayed);
    for (MJ_PlayerGameInfo* marks : m_pPlayerGameInfo) {
        if (marks) marks->ShowReady(false);
    }
    RemoveFromView(ShareDREBMJ_WXInvitation());
    if (m_pActivityUI) m_pActivityUI->setVisible(false);
    if (engine::Node* friends = getChildByTag(TAG_ADD_FRIENDS)) RemoveLater(friends);
    if (m_pAddWXGZHView) m_pAddWXGZHView->OnGameStart();

    // HandleGameResult raises this count, so 0 means that no result has come in yet. This branch
    // returns early and CallBackCheckOver resumes the deal later; work that every hand needs
    // belongs above it or in CallDealCard.
    if (m_TableItem.iGamesPlayed == 0) {
        // The room's first hand waits for the safety check.
        DropWidget(m_pCheckLayer);
        m_pCheckLayer = new MJ_CheckLayer(this);
        m_pCheckLayer->SetTexts(MJ_GameText::GetNewText(kTextCheck[0]), MJ_GameText::GetNewText(kTextCheck[1]),
                                MJ_GameText::GetNewText(kTextCheck[2]), MJ_GameText::GetNewText(kTextCheck[3]));
        AddToView(m_pCheckLayer, Z_CHECK);
        m_pCheckLayer->open();
        return;
    }
    CallDealCard();
}

void DREBMJ_GameView::CallBackCheckOver() {
    // The check may report back after the table has moved on, so the deal resumes only while a
    // hand is still in play.
    if (m_TableItem.iTableState == MJ_TABLE_PLAYING && m_iGameStatue == 1) CallDealCard();
}

void DREBMJ_GameView::CallDealCard() {
    if (m_pCheckLayer) {
        // The check calls this from its own last action: it goes at the end of the frame.
        RemoveLater(m_pCheckLayer);
        // Gives up the view's own reference. RemoveLater has to come before this, because it still
        // needs the pointer.
        m_pCheckLayer->release();
        m_pCheckLayer = nullptr;
    }
    MJTableItem& table = m_TableItem;
    const MJDealCardsServer& deal = m_LastDeal;
    // Two throws of two dice: entries 0 and 1 are thrown at the banker's position, entries 2 and 3
    // at the second thrower's.
    for (int i = 0; i < 4; ++i) table.iDice[i] = deal.cDice[i];
    // Zero stands for no tile in the character form, so a negative number must not reach the
    // conversion.
    table.cShowCard = deal.iShowTile >= 0 ? MJ_JudgeResult::MakeCardNumToChar(deal.iShowTile) : 0;
    table.cBaoCard = deal.iBaoTile >= 0 ? MJ_JudgeResult::MakeCardNumToChar(deal.iBaoTile) : 0;
    // Shared by all tile sprites, and compared with discards and pengs to pick the bao sound and
    // banner. It is set even when negative; a real tile, 0 or above, then never matches it.
    MJ_SpriteCardManage::m_iBaoCardNum = deal.iBaoTile;
    // The own tiles count as seen from the deal on. That is why an own discard or own claim adds
    // nothing to the counts later.
    for (int tile : deal.stHandCards) CheckCardFive(tile, 0);
    if (!m_pDealCard) m_pDealCard = new MJ_DealCard(this, m_pHandCard, m_pListenCard);
    // Both seats are turned into view positions before InitDealInfo, which takes the banker's
    // position as an argument.
    table.iBankerPos = GetTablePosByTableNumExtra(deal.cBankerSeat);
    table.iSecondThrowPos = GetTablePosByTableNumExtra(deal.cSecondSeat);
    m_pDealCard->InitDealInfo(deal.stHandCards.iTile, deal.stHandCards.iCount, table.iBankerPos);
    if (!m_pBankerUI) m_pBankerUI = new MJ_BankerUI(this);
    if (!m_pBankerUI->isRunning()) AddToView(m_pBankerUI, Z_BANKER);
    const int banker = table.iBankerPos;
    // The mark's place is an offset from the banker's info panel. Without a valid banker position,
    // the default point is passed and the arrays are not read.
    const engine::Point mark = ValidPos(banker) ? PT::g_ptOtherPlayerInfoBg[banker] + PT::g_ptBanker[banker] : engine::Point();
    GiveSeenCounts();
    if (m_pHuFanLayer) {
        m_pHuFanLayer->ResetHuInfo();
        m_pHuFanLayer->SetAutoHu(false);
        m_pHuFanLayer->SetOnlyHuZiMo(false);
    }
    m_bFirstDeal = true;
    m_pBankerUI->Show(true, mark, true);  // its drop ends in CallBackBankerAniOver
}

void DREBMJ_GameView::CallBackBankerAniOver() {
    // First throw, with the first pair of dice, at the banker's position. Its end arrives in
    // CallBackDiceOK.
    const int dice[2] = {m_TableItem.iDice[0], m_TableItem.iDice[1]};
    if (m_pAniManage) m_pAniManage->ShowAni(new MJ_AniDice(this, dice, m_TableItem.iBankerPos, kDiceHold), false, false);
}

void DREBMJ_GameView::CallBackDiceOK() {
    MJTableItem& table = m_TableItem;
    if (!m_pAniManage) return;
    // Both throws end in this method, and iDiceShown tells them apart. The first time, it queues a
    // pause and the second throw; the second time, it goes on to the bao tile. The flag must be 0
    // again before the next deal, or the second throw would be skipped.
    if (!table.iDiceShown) {
        table.iDiceShown = 1;
        const int dice[2] = {table.iDice[2], table.iDice[3]};
        m_pAniManage->ShowAni(new MJ_AniEmpty(0, kDiceGap, this), false, false);
        m_pAniManage->ShowAni(new MJ_AniDice(this, dice, table.iSecondThrowPos, kDiceHold), false, false);
        return;
    }
    // The bao display is given -1 while the turning animation runs; CallBackFanBaoAniEnd then
    // gives it the real tile.
    if (m_pBaoPai) m_pBaoPai->Show(-1, true);
    m_pAniManage->ShowAni(new MJ_AniFanBao(m_LastDeal.iShowTile, VoiceOf(table.iBankerPos), this), false, false);
    if (m_pGameInfo) m_pGameInfo->SetBanker(table.iBankerPos);
}

void DREBMJ_GameView::CallBackFanBaoAniEnd() {
    if (m_pBaoPai) m_pBaoPai->Show(m_LastDeal.iShowTile, true);
    if (!m_pDealCard) return;
    // A starting value only: each draw message replaces it with the server's own count.
    m_TableItem.iLeftCardNum = 99;
    // Putting the deal object into the view sets it running, and its update ends in
    // CallBackDealOK.
    AddToView(m_pDealCard, Z_DEAL_CARD);
}

void DREBMJ_GameView::CallBackDealOK() {
    RemoveLater(m_pDealCard);  // the deal calls this from its own update
    // Lowers the hold that HandleDealCardServer raised, so the messages of the hand can now go on.
    UnLockMainMsg();
    if (DREBMJ_SelfHandCard* hand = SelfHand()) hand->SetLayoutState(1);
}

// --- draw ------------------------------------------------------------------------------------

void DREBMJ_GameView::HandleSendCardServer(char* message, int length) {
    // Handles a turn, with or without a new tile. A negative tile adds nothing to a hand and
    // counts nothing, but the clock and the table direction still move to the seat, and for the
    // own seat the choices are still worked out.
    MJSendCardServer draw;
    if (!ParseTableMsg(message, length, &draw)) return;
    const int pos = GetTablePosByTableNumExtra(draw.cSeat);
    if (!ValidPos(pos)) return;
    MJTableItem& table = m_TableItem;
    // After a draw, there is no open discard. GameEndShowCard relies on this: when the result
    // names no winning tile, -1 here keeps an old discard out of the winners' rows.
    table.iLastSendCard = -1;
    table.iLeftCardNum = draw.iLeftCount;
    if (pos != kSelfPos) {
        if (draw.iTile >= 0) {
            // Another seat's tile is hidden, so 0 is only a filler for the face and the seen
            // counts stay as they are.
            OtherHand(pos)->AddCard(0, true, false);
            if (m_pGameInfo) m_pGameInfo->ShowCardCount(true, table.iLeftCardNum);
        }
        CallBackSetGameClock(pos, kClockSeconds, false);
        if (m_pGameInfo) m_pGameInfo->ShowTableDirect(pos, false);
        return;
    }
    DREBMJ_SelfHandCard* hand = SelfHand();
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    if (draw.iTile >= 0) {
        CheckCardFive(draw.iTile, 0);
        hand->AddCard(draw.iTile, false, false);
        if (m_pGameInfo) m_pGameInfo->ShowCardCount(true, table.iLeftCardNum);
    }
    hand->SetCanPlay(true);
    if (m_pHuFanLayer) {
        // The notice layer is kept open from the own draw until the own discard, where
        // HandleSendCardsNotice turns this off.
        m_pHuFanLayer->SetKeepOpen(true);
        GiveSeenCounts();
        // HandleHuFanNotice fills this list and marks unused places with -1. One place at 0 or
        // above is enough to keep the check button.
        const bool tingListEmpty = std::all_of(std::begin(data->m_iTingCard), std::end(data->m_iTingCard), [](int t) { return t < 0; });
        if (tingListEmpty) m_pHuFanLayer->ShowCheckHuBtn(false);
    }

    int tiles[MJ_MAX_HAND_TILES];
    const int count = hand->GetCard(tiles, MJ_MAX_HAND_TILES, false);
    // Works out the own choices from the concealed tiles plus the melds recorded in m_SelfResult.
    // An own claim that is not recorded there would make this judgement wrong.
    JudgeYULKSpecialResult(tiles, count, table.cBaoCard, m_SelfResult, true, false, m_SelfOptions);
    SpecialCardsHuReq& options = m_SelfOptions;
    // The server's word on a win adds to the local judgement. If only a gang was found locally,
    // the total goes from 1 to 2 and the win is offered too; if the win was already found, the
    // total is not raised twice.
    if (draw.cWin == 1 && options.m_cHuFlag != 1) {
        options.m_cHuFlag = 1;
        options.m_iTotalCount += 1;
    }
    const bool win = options.m_cHuFlag == 1;

    if (!AutoModeOn() && m_pHuFanLayer) m_pHuFanLayer->ShowLayer(false);
    if (!win && data->m_bHuTipsOn) {
        scheduleOnce(engine::scheduleSelector(&DREBMJ_GameView::OnTimerShowTingCardArrow), kTingArrowDelay);
    }
    // The order decides what automatic mode does. A win is taken first; without one, the last tile
    // is discarded even if m_iTotalCount shows a possible gang. Buttons appear only in manual
    // play, and with no choices the player simply selects a discard.
    if (win && AutoModeOn()) {
        scheduleOnce(engine::scheduleSelector(&DREBMJ_GameView::OnTimerAutoHu), kAutoHuDelay);
        CallBackSetGameClock(kSelfPos, kClockSeconds, false);
    } else if (AutoModeOn()) {
        scheduleOnce(engine::scheduleSelector(&DREBMJ_GameView::OnTimerAutoSendLastCard), kAutoDiscardDelay);
        CallBackSetGameClock(kSelfPos, kClockSeconds, false);
    } else if (options.m_iTotalCount > 0) {
        hand->ShowSpecialBtn(options, table.iSeenCount);
        if (m_pHuFanLayer) m_pHuFanLayer->ShowLayer(false);
    } else {
        hand->SetSelectCard();
        // The own hand's automatic mode: the stand-alone table (no server) plays on by itself.
        CallBackSetGameClock(kSelfPos, m_GlobalInfo.iNoLoginMode == 1 ? 1 : kClockSeconds, false);
    }
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(pos, false);
}

void DREBMJ_GameView::OnTimerShowTingCardArrow(float) { CallBackShowSendCardTingArrow(); }

void DREBMJ_GameView::OnTimerAutoHu(float) {
    // The hand is looked up again when the timer fires, as it may be gone by then. The own discard
    // cancels this timer and the one for the automatic discard.
    if (DREBMJ_SelfHandCard* hand = SelfHand()) hand->CallBackBtnHu();
}

void DREBMJ_GameView::OnTimerAutoSendLastCard(float) {
    if (DREBMJ_SelfHandCard* hand = SelfHand()) hand->CallBackSendLastCard();
}

void DREBMJ_GameView::OnTimerAutoQiPai(float) {
    if (DREBMJ_SelfHandCard* hand = SelfHand()) hand->CallBackBtnQi();
}

void DREBMJ_GameView::OnTimerTingSendCard(float) { unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnTimerTingSendCard)); }

// --- claim offers ----------------------------------------------------------------------------

void DREBMJ_GameView::HandleSpecialCardsServer(char* message, int length) {
    MJSpecialCardsServer offer;
    if (!ParseTableMsg(message, length, &offer)) return;
    // An offer meant for another seat is dropped.
    if (GetTablePosByTableNumExtra(offer.cSeat) != kSelfPos) return;
    DREBMJ_SelfHandCard* hand = SelfHand();
    const YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    // Tested before m_bAutoHu, so with both switches on a win on someone's discard is passed as
    // well.
    if (data->m_bOnlyZiMo) {
        CallBackSetGameClock(kSelfPos, kClockSeconds, false);
        hand->CallBackBtnQi();
        return;
    }
    if (data->m_bAutoHu) {
        CallBackSetGameClock(kSelfPos, kClockSeconds, false);
        // Automatic winning takes a win and declines anything else, so a chi, peng or gang never
        // stops the game for a choice.
        if (offer.cHu == 1) {
            hand->CallBackBtnHu();
        } else {
            hand->CallBackBtnQi();
        }
        return;
    }
    if (m_pHuFanLayer) m_pHuFanLayer->ShowLayer(false);
    hand->ShowSpecialBtn(offer, m_TableItem.iLastSendCard, m_TableItem.iLastSendPos, m_SelfResult);
}

// --- discards --------------------------------------------------------------------------------

void DREBMJ_GameView::CallBackLocalSelfSendCards(char tile) {
    const int ownSeat = GetTableExtraByUserID(m_GlobalInfo.iUserID);
    MJSendCardsNotice notice;
    notice.cSeat = static_cast<signed char>(ownSeat);
    notice.iTile = MJ_JudgeResult::MakeCharToCardNum(tile);
    std::string message = BuildTableMsg(notice);
    if (message.empty()) return;  // logged by the builder
    // Runs the own discard through the same handler as a server notice, so the table reacts at
    // once. The flag tells this call from the server's later echo, which must not remove a second
    // tile.
    HandleSendCardsNotice(&message[0], static_cast<int>(message.size()), true);
}

void DREBMJ_GameView::HandleSendCardsNotice(char* message, int length, bool local) {
    MJSendCardsNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    const int pos = GetTablePosByTableNumExtra(notice.cSeat);
    if (!ValidPos(pos)) return;
    const int tile = notice.iTile;
    CallBackResetGameClock(0);
    // Tile and position together name the open discard. The claim handlers read them to take the
    // tile off the right row and to note where a meld came from.
    m_TableItem.iLastSendCard = tile;
    m_TableItem.iLastSendPos = pos;
    engine::Point start;
    if (pos == kSelfPos) {
        // For an own discard, the steps down to the test of local run twice, first for the local
        // call and then for the echo. They must give the same state when repeated; a step that
        // must happen once belongs after that test.
        if (m_pHuFanLayer) {
            m_pHuFanLayer->SetKeepOpen(false);
            m_pHuFanLayer->ShowHuCardsAfterSendCard(tile, kSelfPos);
            m_pHuFanLayer->ShowLayer(AutoModeOn());
        }
        // A pending automatic win or discard must not fire once the turn is over, for instance
        // when the player was quicker than the delay.
        unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnTimerAutoHu));
        unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnTimerAutoSendLastCard));
        unschedule(engine::scheduleSelector(&DREBMJ_GameView::OnTimerShowTingCardArrow));
        SelfHand()->RemoveSendCardTingArrow();
        YULKMJ_GameData::GetInstance()->OnGameStart();
        if (!local) return;  // the server's echo of a discard already shown
        start = SelfHand()->m_ptLastPlay;
        SelfHand()->RemoveCard(tile, true);
    } else {
        // This discard becomes visible here for the first time, so it is counted now and a later
        // claim of it must not count it again.
        CheckCardFive(tile, 0);
        MJ_OtherHandCard* hand = OtherHand(pos);
        hand->RemoveCard(0, false);
        start = hand->GetCardPosition(kFlightStartSlot);
        GiveSeenCounts();
    }
    // A bao tile gets its own sound and a banner in place of the spoken tile name.
    if (tile == MJ_SpriteCardManage::m_iBaoCardNum) {
        MJ_GameSound::shareGameSound()->PlayActSound(kActSoundBao, VoiceOf(pos));
        PlayAnimationSound(ANI_BAO, pos, -1);
    } else {
        MJ_GameSound::shareGameSound()->PlayCardSound(tile, VoiceOf(pos));
    }
    // Starts the flight towards the place the discard row names. The row itself does not get the
    // tile in this method.
    if (m_pSendingCard && m_pSendCard[pos]) m_pSendingCard->ShowSendingCard(pos, tile, start, m_pSendCard[pos]->GetSendingPos());
}

// --- claims and wins -------------------------------------------------------------------------

void DREBMJ_GameView::HandleSpecialCardsNotice(char* message, int length) {
    MJSpecialCardsNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    const int pos = GetTablePosByTableNumExtra(notice.cSeat);
    if (!ValidPos(pos)) return;
    // Each of the four handlers looks at cKind itself and returns when the claim is not its own,
    // so a notice can be offered to them in turn.
    HandleSpecialChi(notice, pos);
    HandleSpecialPeng(notice, pos);
    HandleSpecialGang(notice, pos);
    HandleSpecialHu(notice, pos);
}

void DREBMJ_GameView::RemoveClaimedDiscard(int tile) {
    const int from = m_TableItem.iLastSendPos;
    // With no discard recorded, iLastSendPos is -1 and nothing happens.
    if (ValidPos(from) && m_pSendCard[from]) m_pSendCard[from]->RemoveLastCard(tile);
}

void DREBMJ_GameView::HandleSpecialChi(const MJSpecialCardsNotice& notice, int pos) {
    if (notice.cKind != MJ_CLAIM_CHI) return;
    // The claimer's two tiles at +15 and +16, the claimed discard at +17.
    const int first = notice.iTile[0];
    const int second = notice.iTile[1];
    const int claimed = notice.iTile[2];
    const int from = m_TableItem.iLastSendPos;
    ChiType chi;
    chi.iMarker = 1;
    chi.iSuitType = first / 9;
    chi.iCard[0] = first;
    // The claimed tile goes in the middle whatever its rank. Own tiles 2 and 4 with a claimed 3
    // are stored as 2, 3, 4, but own 2 and 3 with a claimed 4 as 2, 4, 3. Code that reads iCard
    // must not expect rising order.
    chi.iCard[1] = claimed;
    chi.iCard[2] = second;
    chi.iFromSeat = from;
    m_pHandCard[pos]->AddChiCard(chi, false);
    if (pos == kSelfPos) {
        DREBMJ_SelfHandCard* hand = SelfHand();
        hand->RemoveCard(first, false);
        // The second argument is true only for the last tile to leave; the peng and gang handlers
        // follow the same pattern.
        hand->RemoveCard(second, true);
        ResultType& melds = m_SelfResult;
        // This record feeds the judgement at the next own draw. The limit keeps the count within
        // the array.
        if (melds.m_iChiCount < MJ_MAX_MELDS) {
            MJChiRecord& record = melds.m_ChiRecord[melds.m_iChiCount++];
            record.m_cFromOther = 1;
            record.m_iType = first / 9;
            record.m_iValue[0] = first % 9 + 1;
            record.m_iValue[1] = claimed % 9 + 1;
            record.m_iValue[2] = second % 9 + 1;
            record.m_iPosition = from;
        }
        hand->RemoveSendCardTingArrow();
    } else {
        OtherHand(pos)->RemoveCard(0, false);
        OtherHand(pos)->RemoveCard(0, false);
        // Two tiles are newly visible. The claimed third was counted when it was discarded, and
        // for the own seat the pair was counted at the deal or draw.
        CheckCardFive(first, 0);
        CheckCardFive(second, 0);
    }
    PlayAnimationSound(ANI_CHI, pos, from);
    CallBackResetAniArrow();
    RemoveClaimedDiscard(claimed);
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(pos, false);
    CallBackSetGameClock(pos, kClockSeconds, true);
}

void DREBMJ_GameView::HandleSpecialPeng(const MJSpecialCardsNotice& notice, int pos) {
    if (notice.cKind != MJ_CLAIM_PENG) return;
    const int tile = notice.iTile[0];
    const int from = m_TableItem.iLastSendPos;
    // The discard has already been counted once, so another seat's peng adds two to reach three
    // visible copies. The own pair was counted when it came into the hand.
    if (pos != kSelfPos) {
        CheckCardFive(tile, 0);
        CheckCardFive(tile, 0);
    }
    PengType peng;
    peng.iFromDiscard = 1;
    peng.iCard = tile;
    peng.iGangType = MJ_CPG_PENG;
    peng.iFromSeat = from;
    m_pHandCard[pos]->AddPengCard(peng, false);
    if (pos == kSelfPos) {
        DREBMJ_SelfHandCard* hand = SelfHand();
        hand->RemoveSendCardTingArrow();
        hand->RemoveCard(tile, false);
        hand->RemoveCard(tile, true);
        AppendPengRecord(m_SelfResult, 1, tile, MJ_PENG_PLAIN, from);
    } else {
        OtherHand(pos)->RemoveCard(0, false);
        OtherHand(pos)->RemoveCard(0, false);
    }
    PlayAnimationSound(ANI_PENG, pos, from);
    if (tile == MJ_SpriteCardManage::m_iBaoCardNum) PlayAnimationSound(ANI_BAO, pos, from);
    CallBackResetAniArrow();
    RemoveClaimedDiscard(tile);
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(pos, false);
    CallBackSetGameClock(pos, kClockSeconds, false);
}

void DREBMJ_GameView::HandleSpecialGang(const MJSpecialCardsNotice& notice, int pos) {
    if (notice.cKind != MJ_CLAIM_GANG) return;
    const int tile = notice.iTile[0];
    const bool own = pos == kSelfPos;
    DREBMJ_SelfHandCard* hand = SelfHand();
    ResultType& melds = m_SelfResult;
    // Kept for CallBackAniSpecialEnd, which passes it to the animation that follows the gang
    // banner.
    m_iGangCard = tile;
    PengType gang;
    gang.iCard = tile;
    // Three kinds are told apart here: a source seat means a gang on a discard; without one, flag
    // 1 means a fourth tile added to a peng, and any other flag a concealed gang. They differ in
    // how many tiles leave the hand: three, one or four.
    if (notice.cFromSeat >= 0) {
        // On a discard.
        const int from = m_TableItem.iLastSendPos;
        if (!own) {
            // Three copies plus the discard already counted make four.
            for (int i = 0; i < 3; ++i) CheckCardFive(tile, 0);
        }
        gang.iFromDiscard = 1;
        gang.iGangType = MJ_CPG_EXPOSED_GANG;
        gang.iFromSeat = from;
        m_pHandCard[pos]->AddPengCard(gang, false);
        for (int i = 0; i < 3; ++i) {
            if (own) hand->RemoveCard(tile, i == 2);
            else OtherHand(pos)->RemoveCard(0, false);
        }
        CallBackResetAniArrow();
        RemoveClaimedDiscard(tile);
        if (own) AppendPengRecord(melds, 1, tile, MJ_PENG_EXPOSED_GANG, from);
    } else if (notice.cGangFlag == 1) {
        // Added onto an own exposed peng.
        if (own) hand->RemoveSendCardTingArrow();
        // The peng accounted for three copies, so the added tile brings just one more.
        if (!own) CheckCardFive(tile, 0);
        gang.iGangType = MJ_CPG_EXPOSED_GANG;
        gang.iFromSeat = -1;
        m_pHandCard[pos]->AddPengCard(gang, false);
        if (own) {
            hand->RemoveCard(tile, true);
            // The plain peng is turned into a gang in place. Appending a new record would leave
            // the peng standing and make one meld count as two. Tile 20 looks for type 2, value 3.
            for (int i = 0; i < melds.m_iPengCount && i < MJ_MAX_MELDS; ++i) {
                MJPengRecord& record = melds.m_PengRecord[i];
                if (record.m_iGangType == MJ_PENG_PLAIN && record.m_iType == tile / 9 && record.m_iValue == tile % 9 + 1) {
                    record.m_cFromOther = 0;
                    record.m_iGangType = MJ_PENG_EXPOSED_GANG;
                    record.m_iPosition = -1;
                    break;
                }
            }
        } else {
            OtherHand(pos)->RemoveCard(0, false);
        }
    } else {
        // Concealed: four tiles of the hand; another seat's are not seen.
        if (own) hand->RemoveSendCardTingArrow();
        // Another seat's concealed gang adds nothing to the seen counts, and AgainLoginInHand
        // keeps to the same rule when it rebuilds the table.
        gang.iGangType = MJ_CPG_CONCEALED_GANG;
        gang.iFromSeat = -1;
        m_pHandCard[pos]->AddPengCard(gang, false);
        for (int i = 0; i < 4; ++i) {
            if (own) hand->RemoveCard(tile, i == 3);
            else OtherHand(pos)->RemoveCard(0, false);
        }
        if (own) AppendPengRecord(melds, 0, tile, MJ_PENG_CONCEALED_GANG, -1);
    }
    PlayAnimationSound(ANI_GANG, pos, GetTablePosByTableNumExtra(notice.cFromSeat));
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(pos, false);
    CallBackSetGameClock(pos, kClockSeconds, false);
}

void DREBMJ_GameView::HandleSpecialHu(const MJSpecialCardsNotice& notice, int pos) {
    // Takes in each kind from MJ_CLAIM_HU upwards, which requires the chi, peng and gang values to
    // lie below it.
    if (notice.cKind < MJ_CLAIM_HU) return;
    if (m_pGameClock) m_pGameClock->ClearClock();
    CallBackResetAniArrow();
    // The framework's room mode 1 keeps no win count.
    if (pos == kSelfPos && m_GlobalInfo.iLoginMode != 1) AddAllWinNum(1);
    if (notice.cKind == MJ_CLAIM_HU) {
        // A source seat means a win on a discard: two banners, and the tile leaves the discarder's
        // row. Without one, the win is self-drawn and no row changes.
        if (notice.cFromSeat >= 0) {
            PlayAnimationSound(ANI_HU, pos, GetTablePosByTableNumExtra(notice.cFromSeat));
            RemoveClaimedDiscard(m_TableItem.iLastSendCard);
        } else {
            PlayAnimationSound(ANI_ZIMO, pos, -1);
        }
    } else if (notice.cKind == MJ_CLAIM_WIN_NOTICE_5) {
        PlayAnimationSound(ANI_WIN_NOTICE, pos, -1);
    }
    if (m_pGameInfo) m_pGameInfo->ShowTableDirect(-1, false);
    if (pos == kSelfPos) SelfHand()->RemoveSendCardTingArrow();
}

// --- banners ---------------------------------------------------------------------------------

void DREBMJ_GameView::PlayAnimationSound(int id, int position, int from) {
    // Where a hold is raised below, the end of the animation has to lower it in
    // CallBackAniSpecialEnd. That is why those cases return before LockMainMsg when there is no
    // manager: without an animation, nothing would call back and the hold would stay.
    const int sex = VoiceOf(position);
    AniManage* base = m_pAniManage;
    AniManage* own = m_pViewAniManage;
    switch (id) {
        case ANI_CHI:
        case ANI_PENG:
            if (!base) return;
            // An own chi or peng raises no hold. CallBackAniSpecialEnd repeats this test, and the
            // two must stay alike, or holds and releases would no longer match.
            if (position != kSelfPos) LockMainMsg();
            base->ShowAni(new MJ_AniSpecialNew(id == ANI_CHI ? MJ_BANNER_CHI : MJ_BANNER_PENG, position, sex, this, false), false, false);
            break;
        case ANI_GANG:
            if (!base) return;
            LockMainMsg();
            base->ShowAni(new MJ_AniSpecialNew(MJ_BANNER_GANG, position, sex, this, false), false, false);
            break;
        case ANI_HU:
            if (!own) return;
            // One hold covers both banners. The end of the discarder's banner lowers nothing; the
            // winner's banner, queued after it, does.
            LockMainMsg();
            own->ShowAni(new MJ_AniSpecialNew(MJ_BANNER_FANGPAO, from, VoiceOf(from), this, false), false, false);
            own->ShowAni(new MJ_AniSpecialNew(MJ_BANNER_HU, position, sex, this, false), false, false);
            break;
        case ANI_ZIMO:
            if (!own) return;
            LockMainMsg();
            own->ShowAni(new MJ_AniSpecialNew(MJ_BANNER_ZIMO, position, sex, this, false), false, false);
            break;
        case ANI_WIN_NOTICE:
            // No view is passed, so no end is reported, and accordingly no hold is raised.
            if (base) base->ShowAni(new MJ_AniSpecialNew(MJ_BANNER_MOBAO, position, sex, nullptr, false), false, false);
            break;
        case ANI_BAO:
            if (!own) return;
            LockMainMsg();
            own->ShowAni(new MJ_AniSpecialNew(MJ_BANNER_DABAO, position, sex, this, false), false, false);
            break;
        default:
            break;
    }
}

void DREBMJ_GameView::CallBackAniSpecialEnd(int kind, int position) {
    switch (kind) {
        case MJ_BANNER_CHI:
        case MJ_BANNER_PENG:
            if (position != kSelfPos) UnLockMainMsg();
            break;
        case MJ_BANNER_GANG:
            // The gang's hold is not lowered yet: it passes to this second animation, whose end
            // lowers it in CallBackGangMoEnd.
            if (m_pAniManage) m_pAniManage->ShowAni(new MJ_AniGangMo(m_iGangCard, position, this), false, false);
            break;
        case MJ_BANNER_HU:
        case MJ_BANNER_ZIMO:
            UnLockMainMsg();
            break;
        case MJ_BANNER_DABAO:
            UnLockMainMsg();
            // The glow around the head stays on until ResetTable turns it off.
            if (ValidPos(position) && m_pOtherPlayerInfo[position]) m_pOtherPlayerInfo[position]->ShowHeadLiuGuang(true);
            break;
        case 10:  // the ting bar
            if (ValidPos(position) && m_pPlayerGameInfo[position]) m_pPlayerGameInfo[position]->ShowListenBar(true);
            break;
        default:
            break;
    }
}

void DREBMJ_GameView::CallBackGangMoEnd() { UnLockMainMsg(); }

// --- the winning-tiles notice ----------------------------------------------------------------

void DREBMJ_GameView::HandleHuFanNotice(char* message, int length) {
    YULKMJ_GameData* data = YULKMJ_GameData::GetInstance();
    if (!data->m_bHuTipsOn || !m_pHuFanLayer) return;
    MJHuFanNotice notice;
    if (!ParseTableMsg(message, length, &notice)) return;
    if (GetTablePosByTableNumExtra(notice.cSeat) != kSelfPos) return;
    m_pHuFanLayer->SetHuInfo(notice, m_TableItem.iSeenCount);
    // Mode 1 brings the list of tiles for the own choice of discard, stored below. Any other mode
    // shows the waiting tiles at once for the first candidate, or for -1 when there is none.
    if (notice.cMode != 1) {
        m_pHuFanLayer->ShowHuCardsAfterSendCard(notice.stCandidate.iCount > 0 ? notice.stCandidate.iTile[0] : -1, kSelfPos);
        return;
    }
    for (int i = 0; i < YULKMJ_GameData::kTingListSize; ++i) {
        // The whole list is rewritten. With two candidates, places 0 and 1 are filled and the rest
        // become -1, so nothing from an earlier notice remains; candidates beyond the list's size
        // are dropped.
        data->m_iTingCard[i] = i < notice.stCandidate.iCount ? notice.stCandidate.iTile[i] : -1;
    }
}

// --- clock and arrow -------------------------------------------------------------------------

void DREBMJ_GameView::CallBackSetGameClock(int position, int seconds, bool flag) {
    if (position == MJ_GameClock::kCentreSeat && m_pGameInfo) m_pGameInfo->ShowTableDirect(kSelfPos, false);
    // The clock takes the seconds before the position, the reverse of this method's own order.
    if (m_pGameClock) m_pGameClock->SetClock(seconds, position, flag);
}

void DREBMJ_GameView::CallBackResetGameClock(int) {
    if (m_pGameClock) m_pGameClock->ResetClock();
}

void DREBMJ_GameView::CallBackShowAniArrow(engine::Point point) {
    if (m_pAniArrow) m_pAniArrow->ShowArrow(point);
}

void DREBMJ_GameView::CallBackResetAniArrow() {
    if (m_pAniArrow) m_pAniArrow->ResetArrow();
}
