/*
 * Plays a stored card game back on a table of widgets, one record at a time. InitReplayData sets
 * the replay and the play state, onEnter lays out the table and starts the timer, and
 * ReplayUpdater takes the record at m_iCursor and passes it to the handler of its kind. Handlers
 * turn the seat in a record into a screen position through m_Node, which the game start record
 * fills, so that record has to come before those that name a seat. The widget pointers are set
 * only while the layer is on the stage, which is why they are tested before use.
 */
#include "partner/replay/YULKTS_ReplayView.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/GameMsgBox.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/replay/OneReplay.h"
#include "lobby/screens/QuamLobbyText.h"
#include "partner/cards/GameClock.h"
#include "partner/cards/ReplayCards.h"
#include "partner/cards/SRShowCard.h"
#include "partner/cards/SendCard.h"
#include "partner/replay/YULKTS_ReplayResultLayer.h"
#include "partner/rules/SRJudgeCard.h"
#include "partner/ui/BottomUI.h"
#include "partner/ui/OtherPlayerInfo.h"
#include "partner/ui/PT.h"
#include "partner/ui/PlayerGameInfo.h"
#include "partner/ui/SRTopUI.h"
#include "partner/ui/WidgetParts.h"
#include "partner/ui/YULKTS_GameText.h"

namespace ns_yulkts_Zuqhimvelo {

YULKTS_ReplayView* YULKTS_ReplayView::s_pInstance = nullptr;

namespace {

// Lobby text lines.
constexpr int kTextExitAsk = 100;
constexpr int kTextProgress = 103;
constexpr int kTextSpeed = 104;
constexpr int kTextRefused = 108;
constexpr int kClockSeconds = 5;
const engine::Color3B kLabelColour(82, 184, 171);
// Added to PT::g_ptSROffLine, one entry for each screen position 0 to 3, not for each seat number.
const engine::Point kOffLineOffset[4] = {{40, -65}, {55, -140}, {-40, -65}, {30, 0}};

// Guards the arrays of kPositions entries wherever a position comes from outside, such as byte 2
// of the game extra record: 3 passes, 4 or 200 does not.
bool IsPosition(int position) { return position >= 0 && position < YULKTS_ReplayView::kPositions; }

// Only the low eight bits of the argument count, since it is narrowed to char first. The record's
// card bytes and the card numbers the rows use are different codes, so a byte has to pass through
// here before it is added, removed or looked up.
int CardOfByte(int byte) { return SRJudgeCard::MakeCharToCardNum(static_cast<char>(byte)); }

// Reads `count` bytes without knowing the record's length, so a caller runs Readable on the record
// first. A count of 0 gives an empty list.
std::vector<int> CardsOf(const unsigned char* bytes, int count) {
    std::vector<int> cards;
    for (int i = 0; i < count; ++i) cards.push_back(CardOfByte(bytes[i]));
    return cards;
}

// Checks a record for its handler: false (logged) when it is not fit to read.
bool Readable(const char* handler, const unsigned char* record, int length) {
    const char* why = "";
    if (CheckReplayRecord(record, length, &why)) return true;
    engine::log("YULKTS_ReplayView::%s record skipped: %s (length %d)", handler, why, length);
    return false;
}

}  // namespace

YULKTS_ReplayView* YULKTS_ReplayView::shareReplayView() {
    // Created on first use and handed out again until it is destroyed. The destructor clears the
    // pointer, so the next call after that builds a new player.
    if (!s_pInstance) s_pInstance = new YULKTS_ReplayView();
    return s_pInstance;
}

YULKTS_ReplayView::YULKTS_ReplayView() : ZorvGameLayer(nullptr) {
    for (PlayerNodeDef& node : m_Node) node.ResetNode();
}

YULKTS_ReplayView::~YULKTS_ReplayView() {
    if (s_pInstance == this) s_pInstance = nullptr;
}

void YULKTS_ReplayView::InitReplayData(OneReplay* replay) {
    // Touches no widget, so the labels keep their old text until onEnter or Restart writes them.
    // The pointer is kept as it is, not copied.
    m_pReplay = replay;
    m_iTicksPerRecord = kTicksAtSpeed1;
    m_iCursor = 0;
    m_iTick = 0;
    m_bPaused = false;
    m_bRefused = false;
}

// No replay counts as zero records, so IsFinished is then true at once (0 >= 0) and the first
// timer tick stops the timer and offers the continue button.
int YULKTS_ReplayView::RecordCount() const { return m_pReplay ? static_cast<int>(m_pReplay->m_vcReplayMsg.size()) : 0; }

bool YULKTS_ReplayView::IsFinished() const { return m_iCursor >= RecordCount(); }

// --- the stage ------------------------------------------------------------------------------

void YULKTS_ReplayView::UseLayout(const char* baseFile, engine::ResolutionPolicy policy) {
    BasePT::GetPositionInfo(baseFile);
    // Width and height change places after the layout file is read, and the swapped values stay in
    // the BasePT globals. BuildTable takes its w and h from them, so this has to run before it.
    std::swap(BasePT::g_iWindowWidth, BasePT::g_iWindowHeight);
    engine::Director::instance().activeView().setDesignResolutionSize(
        static_cast<float>(BasePT::g_iWindowWidth), static_cast<float>(BasePT::g_iWindowHeight), policy);
}

void YULKTS_ReplayView::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
    PT::GetPositionInfo("yulkts_pt_game_ip5.conf");
    UseLayout("yulkts_pt_base_ip5.conf", engine::ResolutionPolicy::ExactFit);
    // With the sheets of the bars, the clock and the cards, which the widgets built here draw from.
    for (const char* sheet : {"tuspddz_res_tips.plist", "kletddz_result_res.plist", "kletddz_btn_res.plist",
                              "yulkts_replay.plist", "yulkts_bottom_res.plist", "CardLayer1.plist"}) {
        AddPlist(sheet);
    }
    BuildTable();
    ProgressBarUpdater();
    UpdateSpeedLabel();
    schedule(engine::scheduleSelector(&YULKTS_ReplayView::ReplayUpdater), kTick);
}

void YULKTS_ReplayView::onExit() {
    // A box still asking on the player's behalf goes with it: its answer has nobody to reach.
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    // The message box is shared by the whole process, so it is closed only when this layer is the
    // one it would answer to. A box put up by another layer is left alone.
    if (box->m_pOperateLayer == this && box->isRunning()) box->CloseDialog(0);
    ZorvGameLayer::onExit();  // drops the children and the timer
    // These pointers own nothing: the widgets belong to the child list. Clearing them makes the
    // null tests in the other methods hold if one is called while the player is off the stage.
    m_pTopUI = nullptr;
    m_pBottomUI = nullptr;
    m_pOwnRow = nullptr;
    m_pClock = nullptr;
    for (int pos = 0; pos < kPositions; ++pos) {
        m_pOpenRow[pos] = nullptr;
        m_pSendCard[pos] = nullptr;
        m_pPlayerInfo[pos] = nullptr;
        m_pGameInfo[pos] = nullptr;
    }
    m_pBtnPause = m_pBtnContinue = m_pBtnSpeed = m_pBtnReplay = m_pBtnExit = nullptr;
    m_pProgressLabel = m_pSpeedLabel = nullptr;
    m_pResultLayer = nullptr;
    // The lobby's layout back, with the lobby's policy (as the table view gives it back): an
    // exact fit would stretch the lobby on a frame of another shape.
    UseLayout("pt_base_ip5.conf", engine::ResolutionPolicy::ShowAll);
}

bool YULKTS_ReplayView::touchBegan(engine::Touch*, engine::Event*) { return true; }

void YULKTS_ReplayView::BuildTable() {
    const float w = static_cast<float>(BasePT::g_iWindowWidth);
    const float h = static_cast<float>(BasePT::g_iWindowHeight);
    const engine::Point centre(w / 2, h / 2);
    engine::Sprite* bg = MakeFrameOrFileSprite("kletddz_yx_bg.jpg");
    bg->setPositionInPixels(centre);
    addChild(bg, Z_BG);
    engine::Sprite* table = MakeFrameOrFileSprite("yulkts_yx_zhuozi.png");
    table->setPositionInPixels(centre + PT::g_ptBgTable);
    addChild(table, Z_TABLE);

    m_pTopUI = new SRTopUI();
    addChild(m_pTopUI, Z_BAR);
    // The child list now holds the widget, so the reference from `new` is given up. The same
    // pattern follows for every widget made with `new` here; without it the widget would outlive
    // its removal.
    m_pTopUI->release();
    m_pBottomUI = new BottomUI(nullptr);
    addChild(m_pBottomUI, Z_BAR);
    m_pBottomUI->release();

    // Indexed by position. The entry for position 1 is a filler, as the loop skips kSelfPos, whose
    // hand is m_pOwnRow. The offsets 252 and 126 are the first SRShowCard argument below and its
    // half, so these numbers belong together.
    const engine::Point openAt[kPositions] = {{0, h / 2 + 195}, {0, 0}, {w - 252, h / 2 + 195}, {w / 2 - 126, h}};
    for (int pos = 0; pos < kPositions; ++pos) {
        if (pos == kSelfPos) continue;
        m_pOpenRow[pos] = new SRShowCard(252, 160, 22, 50, 1);
        m_pOpenRow[pos]->setPositionInPixels(openAt[pos]);
        m_pOpenRow[pos]->setVisible(false);
        addChild(m_pOpenRow[pos], Z_ROW);
        m_pOpenRow[pos]->release();
    }
    m_pOwnRow = new ReplayCards(1);
    m_pOwnRow->m_ptRow = engine::Point(w / 2, PT::g_ptHandCard[kSelfPos].y + 12);
    addChild(m_pOwnRow, Z_ROW);
    m_pOwnRow->release();
    for (int pos = 0; pos < kPositions; ++pos) {
        engine::Point at = PT::g_ptSRSendCard[pos];
        // The rows of the bottom and top positions are moved 70 to the left of their configured
        // point; 0 and 2 use it unchanged.
        if (pos == 1 || pos == 3) at = at + engine::Point(-70, 0);
        m_pSendCard[pos] = new SendCard(pos, at, PT::g_fSendCardScale);
        addChild(m_pSendCard[pos], Z_ROW);
        m_pSendCard[pos]->release();
    }

    // The control bar.
    engine::Node* bar = AddNineSlice(this, "kletddz_hk_zz.png", engine::Size(w, 80), engine::Point(w / 2, 89), Z_BAR);
    const float mid = bar->getContentSize().width / 2;
    const float barY = bar->getContentSize().height / 2;
    // One row of the button table. ppButton points at the member that will receive the button, so
    // the loop below can fill all five fields; fDx is the distance from the middle of the bar.
    struct Control {
        ZorvButton** ppButton;
        const char* szNormal;
        const char* szPressed;
        float fDx;
        engine::MenuSelector pfnSel;
    };
    // Pause and continue share the offset 100 and lie on top of each other, so whichever code
    // shows one has to hide the other.
    const Control controls[] = {
        {&m_pBtnPause, "kletddz_hk_btn1.png", "kletddz_hk_btn1_cover.png", 100, engine::menuSelector(&YULKTS_ReplayView::OnBtnPause)},
        {&m_pBtnContinue, "kletddz_hk_btn5.png", "kletddz_hk_btn5_cover.png", 100,
         engine::menuSelector(&YULKTS_ReplayView::OnBtnContinue)},
        {&m_pBtnSpeed, "kletddz_hk_btn3.png", "kletddz_hk_btn3_cover.png", 20, engine::menuSelector(&YULKTS_ReplayView::OnBtnSpeedUP)},
        {&m_pBtnReplay, "kletddz_hk_btn2.png", "kletddz_hk_btn2_cover.png", 180, engine::menuSelector(&YULKTS_ReplayView::OnBtnRePlay)},
        {&m_pBtnExit, "kletddz_hk_btn4.png", "kletddz_hk_btn4_cover.png", 400, engine::menuSelector(&YULKTS_ReplayView::OnBtnExit)},
    };
    for (const Control& control : controls) {
        ZorvButton* button = ZorvButton::buttonWithSpriteFrame(control.szNormal, control.szPressed, nullptr, this, control.pfnSel);
        *control.ppButton = button;
        // A button that could not be made leaves its member null and the rest of the bar is still
        // built. That is why the handlers test the button pointers.
        if (!button) continue;
        button->SetBtnPos(engine::Point(mid + control.fDx, barY));
        bar->addChild(button, 1);
    }
    // Playing starts unpaused, so the pause button is the one of the pair that shows.
    if (m_pBtnContinue) m_pBtnContinue->setVisible(false);
    m_pProgressLabel = AddTextLabel(bar, "", 30, kLabelColour, engine::Point(mid - 400, barY), engine::Vec2(0, 0.5f), 1);
    m_pSpeedLabel = AddTextLabel(bar, "", 30, kLabelColour, engine::Point(mid - 200, barY), engine::Vec2(0, 0.5f), 1);

    for (int pos = 0; pos < kPositions; ++pos) {
        m_pPlayerInfo[pos] = new OtherPlayerInfo(pos, nullptr);
        addChild(m_pPlayerInfo[pos], Z_SEAT);
        m_pPlayerInfo[pos]->release();
        m_pGameInfo[pos] = new PlayerGameInfo(pos);
        addChild(m_pGameInfo[pos], Z_MARK);
        m_pGameInfo[pos]->release();
    }
    m_pClock = new GameClock(nullptr);
    addChild(m_pClock, Z_CLOCK);
    m_pClock->release();
}

// --- the controls ---------------------------------------------------------------------------

int YULKTS_ReplayView::GetSpeedX() const {
    // The result 8 is never left standing by the speed button: OnBtnSpeedUP reads it as the sign
    // that it has gone one step too far.
    switch (m_iTicksPerRecord) {
        case 40: return 1;
        case 20: return 2;
        case 10: return 4;
        default: return 8;
    }
}

void YULKTS_ReplayView::UpdateSpeedLabel() {
    if (m_pSpeedLabel) m_pSpeedLabel->setString(FormatIntText(QuamLobbyText::GetText(kTextSpeed), GetSpeedX()));
}

void YULKTS_ReplayView::ProgressBarUpdater() {
    if (m_pProgressLabel) {
        // Shows how many records have been taken so far, not an index: 0 before the first one and
        // equal to RecordCount() during the last.
        m_pProgressLabel->setString(FormatIntText(QuamLobbyText::GetText(kTextProgress), m_iCursor, RecordCount()));
    }
}

std::string YULKTS_ReplayView::ProgressText() const { return m_pProgressLabel ? m_pProgressLabel->getString() : ""; }

std::string YULKTS_ReplayView::SpeedText() const { return m_pSpeedLabel ? m_pSpeedLabel->getString() : ""; }

void YULKTS_ReplayView::OnBtnSpeedUP(engine::Ref*) {
    // Halving the ticks doubles the speed: 40, 20, 10. The next press gives 5, for which GetSpeedX
    // answers 8, so the value wraps to 40 and the cycle starts again at speed 1.
    m_iTicksPerRecord /= 2;
    if (m_iTicksPerRecord < 1 || GetSpeedX() > 4) m_iTicksPerRecord = kTicksAtSpeed1;
    UpdateSpeedLabel();
}

void YULKTS_ReplayView::OnBtnPause(engine::Ref*) {
    // The timer keeps running while paused. ReplayUpdater just returns early, so m_iTick stands
    // still and the wait goes on from the same point afterwards.
    m_bPaused = true;
    if (m_pBtnPause) m_pBtnPause->setVisible(false);
    if (m_pBtnContinue) m_pBtnContinue->setVisible(true);
}

void YULKTS_ReplayView::OnBtnContinue(engine::Ref*) {
    // A refused replay cannot be resumed from here. The flag is cleared by Restart and
    // InitReplayData, after which the game start record is tested afresh.
    if (m_bRefused) return;
    // This is already true once the last record has been taken, even if the timer has not stopped
    // yet. Pausing in that last wait and pressing continue therefore starts the replay over.
    if (IsFinished()) {
        Restart();
        return;
    }
    m_bPaused = false;
    if (m_pBtnPause) m_pBtnPause->setVisible(true);
    if (m_pBtnContinue) m_pBtnContinue->setVisible(false);
}

void YULKTS_ReplayView::OnBtnRePlay(engine::Ref*) { Restart(); }

void YULKTS_ReplayView::OnBtnExit(engine::Ref*) {
    // m_bPaused is not set here, so records go on being played behind the question. If the result
    // record comes up meanwhile, its handler closes the box.
    GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kTextExitAsk), MSG_BOX_CONFIRM_CANCEL, this,
                                               engine::menuSelector(&YULKTS_ReplayView::ExitReplay));
}

void YULKTS_ReplayView::ExitReplay(engine::Ref*) {
    ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr);
}

void YULKTS_ReplayView::Restart() {
    // The timer may be running, or already stopped by ReplayUpdater at the end of the replay.
    // Unscheduling here and scheduling again at the end leaves exactly one timer in both cases.
    unschedule(engine::scheduleSelector(&YULKTS_ReplayView::ReplayUpdater));
    if (m_pBtnPause) m_pBtnPause->setVisible(true);
    if (m_pBtnContinue) m_pBtnContinue->setVisible(false);
    m_iCursor = 0;
    m_iTicksPerRecord = kTicksAtSpeed1;
    m_bPaused = false;
    m_bRefused = false;
    // Zero is a multiple of every step length, so the first record is played on the very next tick
    // and not after a full wait.
    m_iTick = 0;
    if (m_pTopUI) m_pTopUI->ResetCallCard();
    for (int pos = 0; pos < kPositions; ++pos) {
        if (m_pOpenRow[pos]) m_pOpenRow[pos]->Show(false);
        if (m_pPlayerInfo[pos]) {
            m_pPlayerInfo[pos]->ResetPlayerInfo();
            m_pPlayerInfo[pos]->setVisible(false);
        }
        if (m_pGameInfo[pos]) m_pGameInfo[pos]->HideAllInfo();
        if (m_pSendCard[pos]) m_pSendCard[pos]->RemoveAllCard();
        m_Node[pos].ResetNode();
    }
    if (m_pBottomUI) m_pBottomUI->SetGameFlag(-1, 0);
    if (m_pOwnRow) m_pOwnRow->RemoveAllCard();
    if (m_pResultLayer) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(m_pResultLayer, this);
    // The panel has been handed to the remove manager, so the pointer is dropped at once and the
    // next result record builds a new panel.
    m_pResultLayer = nullptr;
    if (m_pClock) m_pClock->ResetClock();
    ProgressBarUpdater();
    UpdateSpeedLabel();
    schedule(engine::scheduleSelector(&YULKTS_ReplayView::ReplayUpdater), kTick);
}

// --- the step timer -------------------------------------------------------------------------

void YULKTS_ReplayView::ReplayUpdater(float) {
    if (m_bPaused) return;
    // One record for every m_iTicksPerRecord ticks: at 40 they fall on ticks 0, 40 and 80. m_iTick
    // is not reset when the speed changes, so going to 20 at tick 45 brings the next record at
    // tick 60 instead of 80.
    if (m_iTick % m_iTicksPerRecord == 0) {
        // Tested one full step after the last record, so that record gets its usual time on the
        // screen before the continue button comes back.
        if (IsFinished()) {
            unschedule(engine::scheduleSelector(&YULKTS_ReplayView::ReplayUpdater));
            if (m_pBtnContinue) m_pBtnContinue->setVisible(true);
            if (m_pBtnPause) m_pBtnPause->setVisible(false);
            return;
        }
        // The cursor moves on before the record is handled, so the progress text counts the record
        // being shown and a record that fails its check is passed over, not tried again.
        const std::size_t index = static_cast<std::size_t>(m_iCursor++);
        ProgressBarUpdater();
        // The record is read within the bytes it has and within its length as listed.
        const std::string record = m_pReplay->m_vcReplayMsg[index];
        int length = static_cast<int>(record.size());
        // The listed length is halved to get bytes, then limited to what the string holds: listed
        // 40 with 24 bytes present gives 20, listed 60 gives 24, and a negative one gives 0. A
        // record with no entry in m_vcMsgLen keeps its full size.
        if (index < m_pReplay->m_vcMsgLen.size()) length = std::min(length, std::max(0, m_pReplay->m_vcMsgLen[index] / 2));
        HandleReplayRecord(reinterpret_cast<const unsigned char*>(record.data()), length);
    }
    ++m_iTick;
}

void YULKTS_ReplayView::HandleReplayRecord(const unsigned char* record, int length) {
    // The handlers repeat this check because they are public and can be called directly. It has to
    // stand before the switch, which reads byte 0.
    if (!Readable("HandleReplayRecord", record, length)) return;
    switch (static_cast<signed char>(record[0])) {
        case REPLAY_GAME_START: ReplayMsgGameStart(record, length); break;
        case REPLAY_PLAYER_INFO: ReplayMsgPlayerInfo(record, length); break;
        case REPLAY_PLAYER_OFFLINE: ReplayMsgPlayerOffLine(record, length); break;
        case REPLAY_PLAYER_DISSOLVE: ReplayMsgPlayerDissove(record, length); break;
        case REPLAY_DEAL_CARDS: ReplayMsgDealCards(record, length); break;
        case REPLAY_POINT_DEMAND: ReplayMsgPointDemand(record, length); break;
        case REPLAY_SEND_CARDS: ReplayMsgSendCards(record, length); break;
        case REPLAY_GAME_RESULT: ReplayMsgGameResult(record, length); break;
        case REPLAY_GAME_END: ReplayMsgGameEnd(record, length); break;
        case REPLAY_PASS_CARD: ReplayMsgPassCard(record, length); break;
        case REPLAY_GAME_EXTRA: ReplayMsgGameExtra(record, length); break;
        // A kind with no handler changes nothing, and playing goes on with the next record.
        default: break;
    }
}

int YULKTS_ReplayView::GetTablePosByTableNumExtra(char seat) const {
    for (int pos = 0; pos < kPositions; ++pos) {
        // Positions whose seat number is negative are unfilled and never match, so a negative
        // `seat` finds nothing either.
        if (m_Node[pos].cSeatNum >= 0 && m_Node[pos].cSeatNum == seat) return pos;
    }
    return -1;
}

// Hides that the viewer's hand and the three open hands are different widgets, so handlers can
// search or remove cards in any of them alike. Null for a bad position or while the widgets do not
// exist.
SpriteCardManage* YULKTS_ReplayView::HandRow(int position) const {
    if (!IsPosition(position)) return nullptr;
    if (position == kSelfPos) return m_pOwnRow;
    return m_pOpenRow[position];
}

void YULKTS_ReplayView::ClearTableCards(int position) {
    if (IsPosition(position) && m_pSendCard[position]) m_pSendCard[position]->RemoveAllCard();
}

int YULKTS_ReplayView::NextUnfinished(int position) const {
    // Steps 1 to 3 visit the other positions only, wrapping round: from 3 it looks at 0, 1 and 2.
    // `position` itself is never the answer, even if it alone is unfinished.
    for (int step = 1; step < kPositions; ++step) {
        const int next = (position + step) % kPositions;
        if (m_Node[next].iRank < 1) return next;
    }
    return -1;
}

void YULKTS_ReplayView::MoveClockOn(int position) {
    // If position 1 has just played and position 2 already has a rank, the clock goes to 3. Only
    // the position whose turn it now is loses its pass mark and its cards on the table; one that
    // was skipped keeps them.
    const int next = NextUnfinished(position);
    if (next < 0) {
        if (m_pClock) m_pClock->ResetClock();
        return;
    }
    if (m_pGameInfo[next]) m_pGameInfo[next]->ShowPass(false, PT::g_ptPlayerInfoBG[next]);
    ClearTableCards(next);
    if (m_pClock) m_pClock->ShowClock(kClockSeconds, next, CLOCK_TYPE_POINT, PT::g_ptClock[next]);
}

void YULKTS_ReplayView::PutCalledCard(int position, int card) {
    SendCard* row = IsPosition(position) ? m_pSendCard[position] : nullptr;
    if (!row || card < 0) return;
    row->AddCard(card, false);
    row->ShowSelfTableCardLoginAgain();
}

// --- the records ----------------------------------------------------------------------------

void YULKTS_ReplayView::ReplayMsgGameStart(const unsigned char* record, int length) {
    if (!Readable("ReplayMsgGameStart", record, length)) return;
    // Tested before any other field is used, so a refused record leaves the table, the players and
    // the top bar as they were.
    if (record[4] > kReplayLastVersion) {
        engine::log("YULKTS_ReplayView::ReplayMsgGameStart version[%d] refused", record[4]);
        // Stops the playing at this record. m_bRefused goes with it, because m_bPaused alone could
        // be undone with the continue button.
        m_bPaused = true;
        m_bRefused = true;
        GameMsgBox::shareMessageBox()->ShowMessage(QuamLobbyText::GetText(kTextRefused), MSG_BOX_CONFIRM, this,
                                                   engine::menuSelector(&YULKTS_ReplayView::ExitReplay));
        return;
    }
    m_iResultMark = record[5];
    m_iTableID = ReplayI32(record, 8);
    m_iHandCount = static_cast<signed char>(record[1]);
    m_iHandNumber = static_cast<signed char>(record[2]);
    if (m_pTopUI) {
        m_pTopUI->SetTableID(m_iTableID);
        // The second number is what is left after this hand: with a count of 8 and hand number 3
        // the bar gets 8 and 5.
        m_pTopUI->SetPlayNum(m_iHandCount, m_iHandCount - m_iHandNumber);
    }
    // The viewer's seat goes to the bottom; a replay of another player's shows seat 0 there.
    int own = 0;
    for (int seat = 0; m_pReplay && seat < kPositions; ++seat) {
        // Ids of 0 or below are no match, so an empty seat is not taken for a viewer who has no
        // id.
        if (m_pReplay->iUserID[seat] > 0 && m_pReplay->iUserID[seat] == QuamLogicLayer::m_UserInfo.iUserID) {
            own = seat;
            break;
        }
    }
    for (PlayerNodeDef& node : m_Node) node.ResetNode();
    const int owner = static_cast<signed char>(record[3]);
    for (int seat = 0; seat < kPositions; ++seat) {
        // Turns the seats so that `own` lands on position 1. With own = 2, seat 2 goes to 1, seat
        // 3 to 2, seat 0 to 3 and seat 1 to 0. Seat 0 gives -1 % 4 = -1 in C++, and adding
        // kPositions before the second % makes that 3.
        PlayerNodeDef& node = m_Node[((seat - own + 1) % kPositions + kPositions) % kPositions];
        node.iUserID = m_pReplay ? m_pReplay->iUserID[seat] : 0;
        if (m_pReplay) CopyBounded(node.szNickName, static_cast<int>(sizeof node.szNickName), m_pReplay->szNickName[seat]);
        node.cSeatNum = static_cast<signed char>(seat);
        // The scores lie in seat order, two bytes apart: offsets 16, 18, 20 and 22.
        node.iScore = ReplayI16(record, 16 + 2 * seat);
        node.cRoomOwner = seat == owner ? 1 : 0;
    }
    if (m_pPlayerInfo[3]) m_pPlayerInfo[3]->setPositionInPixels(PT::g_ptOtherPlayerInfoBG[3] + engine::Point(-182, 10));
    AddPlist("yulkts_bottom_res.plist");
    if (m_pBottomUI && m_pBottomUI->isRunning()) m_pBottomUI->SetMoneyIcon(1);
    // Needs the user ids just stored in m_Node, and must come before SetPlayerInfo so that the
    // panels are given nodes which already have their picture addresses. The web request holds up
    // the engine thread until it returns.
    FetchHeadUrls();
    for (int pos = 0; pos < kPositions; ++pos) {
        if (!m_pPlayerInfo[pos]) continue;
        m_pPlayerInfo[pos]->setVisible(true);
        m_pPlayerInfo[pos]->SetPlayerInfo(&m_Node[pos]);
    }
    if (m_pBottomUI) m_pBottomUI->SetMoneyNum(m_Node[kSelfPos].iScore, false);
}

void YULKTS_ReplayView::FetchHeadUrls() {
    std::vector<int> ids;
    for (const PlayerNodeDef& node : m_Node) {
        if (node.iUserID > 0) ids.push_back(node.iUserID);
    }
    if (ids.empty()) return;
    std::vector<UserHeadUrl> answered;
    // On failure the game start simply goes on, with the nodes' picture addresses left as
    // ResetNode set them.
    if (QuamLogicLayer::shareQuamLogicLayer()->GetUserHeadUrls(ids, kHeadUrlAnswerSize, &answered) != 0) return;
    for (const UserHeadUrl& entry : answered) {
        for (PlayerNodeDef& node : m_Node) {
            // Answers are matched by user id, so their order does not matter and a player missing
            // from the answer is left untouched.
            if (node.iUserID == entry.iUserID) CopyBounded(node.szHeadUrl, static_cast<int>(sizeof node.szHeadUrl), entry.szHeadUrl);
        }
    }
}

void YULKTS_ReplayView::ReplayMsgPlayerInfo(const unsigned char*, int) {}

void YULKTS_ReplayView::ReplayMsgPlayerDissove(const unsigned char*, int) {}

void YULKTS_ReplayView::ReplayMsgGameEnd(const unsigned char*, int) {}

void YULKTS_ReplayView::ReplayMsgPlayerOffLine(const unsigned char* record, int length) {
    // The seat byte is tested while still unsigned; after the cast to char a large byte could turn
    // negative.
    if (!Readable("ReplayMsgPlayerOffLine", record, length) || record[1] > 3) return;
    const int pos = GetTablePosByTableNumExtra(static_cast<char>(record[1]));
    if (pos < 0) return;
    m_Node[pos].cOffLine = record[2];
    if (m_pGameInfo[pos]) m_pGameInfo[pos]->ShowOffLine(record[2] != 0, PT::g_ptSROffLine[pos] + kOffLineOffset[pos]);
}

void YULKTS_ReplayView::ReplayMsgDealCards(const unsigned char* record, int length) {
    if (!Readable("ReplayMsgDealCards", record, length)) return;
    AddPlist("CardLayer1.plist");
    for (int seat = 0; seat < kPositions; ++seat) {
        const int pos = GetTablePosByTableNumExtra(static_cast<char>(seat));
        if (pos < 0) continue;
        // Hands are stored by seat, one after another from byte 2, kReplayHandCards bytes each.
        // The seat picks the bytes and the position picks the row, and the two usually differ.
        const std::vector<int> cards = CardsOf(record + 2 + kReplayHandCards * seat, kReplayHandCards);
        if (pos == kSelfPos) {
            if (!m_pOwnRow) continue;
            m_pOwnRow->RemoveAllCard();
            m_pOwnRow->AddCards(0, cards, false);
        } else if (m_pOpenRow[pos]) {
            // Both branches empty the row first, so a second deal replaces the hand and does not
            // add to it.
            m_pOpenRow[pos]->RemoveAllCard();
            m_pOpenRow[pos]->AddCards(cards);
            m_pOpenRow[pos]->Show(true);
        }
    }
    const int banker = GetTablePosByTableNumExtra(static_cast<char>(record[1]));
    if (banker >= 0 && m_pPlayerInfo[banker]) m_pPlayerInfo[banker]->SetLandOwner(true, false);
}

void YULKTS_ReplayView::ReplayMsgPointDemand(const unsigned char* record, int length) {
    if (!Readable("ReplayMsgPointDemand", record, length)) return;
    const int pos = GetTablePosByTableNumExtra(static_cast<char>(record[1]));
    if (pos < 0) return;
    const int value = ReplayI32(record, 4);
    // A value of 0 names no card: only the point mark at the end is shown, and the top bar and the
    // side marks stay as they are.
    if (value != 0) {
        if (m_pTopUI) m_pTopUI->SetCallCard(value);
        if (value == kReplayAloneValue) {
            // The marks of all four panels are taken away first, so the one set by the deal does
            // not stay beside the mark of the player who now stands alone.
            for (OtherPlayerInfo* panel : m_pPlayerInfo) {
                if (panel) panel->SetLandOwner(false, false);
            }
            if (m_pPlayerInfo[pos]) m_pPlayerInfo[pos]->SetLandOwner(true, true);
        } else {
            const int card = CardOfByte(value);
            PutCalledCard(pos, card);
            // All hands are open: the holders of the called card are the banker's side.
            for (int other = 0; other < kPositions; ++other) {
                SpriteCardManage* hand = HandRow(other);
                // Looks at the cards the rows hold at this moment, so it finds the right holders
                // only after the deal and before the called card is played.
                if (hand && hand->ContainCard(card) && m_pPlayerInfo[other]) m_pPlayerInfo[other]->SetLandOwner(true, false);
            }
        }
    }
    if (m_pGameInfo[pos]) m_pGameInfo[pos]->ShowPoint(true, value, PT::g_ptPlayerInfoBG[pos]);
}

void YULKTS_ReplayView::ReplayMsgSendCards(const unsigned char* record, int length) {
    if (!Readable("ReplayMsgSendCards", record, length)) return;
    const int pos = GetTablePosByTableNumExtra(static_cast<char>(record[1]));
    if (pos < 0) return;
    for (int other = 0; other < kPositions; ++other) {
        // The point marks belong to the calling round, so any card play takes them off all
        // positions.
        if (m_pGameInfo[other]) m_pGameInfo[other]->ShowPoint(false, -1, PT::g_ptPlayerInfoBG[other]);
    }
    const int rank = static_cast<signed char>(record[2]);
    if (rank > 0) {
        if (m_pGameInfo[pos]) m_pGameInfo[pos]->ShowPlayerRank(rank, false, PT::g_ptGameRank[pos]);
        // Kept for the turns to come: NextUnfinished passes over a position with a rank of 1 or
        // more.
        m_Node[pos].iRank = rank;
    }
    // A non-zero byte 3 empties the whole table and stops the clock before this record's own cards
    // are laid, so they are the only ones on it. Otherwise only this position is emptied and the
    // clock moves on.
    if (record[3] != 0) {
        for (int other = 0; other < kPositions; ++other) {
            if (m_pGameInfo[other]) m_pGameInfo[other]->ShowPass(false, PT::g_ptPlayerInfoBG[other]);
            ClearTableCards(other);
        }
        if (m_pClock) m_pClock->ResetClock();
    } else {
        if (m_pGameInfo[pos]) m_pGameInfo[pos]->ShowPass(false, PT::g_ptPlayerInfoBG[pos]);
        ClearTableCards(pos);
        MoveClockOn(pos);
    }
    ClearTableCards(pos);
    const int count = record[5];
    SpriteCardManage* hand = HandRow(pos);
    for (int card : CardsOf(record + kReplayPlayHead, count)) {
        if (m_pSendCard[pos]) m_pSendCard[pos]->AddCard(card, false);
        // Each played card also leaves the open hand, so the row shows what the player still
        // holds.
        if (hand) hand->RemoveCard(card);
    }
    if (count > 0 && m_pSendCard[pos]) m_pSendCard[pos]->ResetAllCardPosition();
    // A play without cards counts as a pass. The mark has to be set this late, because the
    // clearing above hides it in both branches.
    if (count == 0 && m_pGameInfo[pos]) m_pGameInfo[pos]->ShowPass(true, PT::g_ptPlayerInfoBG[pos]);
    const int ts = static_cast<signed char>(record[4]);
    // Zero or a negative number changes nothing, so the last count stays on the screen. The
    // viewer's count is shown in the bottom bar, the others' in their own panels.
    if (ts > 0) {
        m_Node[pos].iTSCount = ts;
        if (pos == kSelfPos) {
            if (m_pBottomUI) m_pBottomUI->SetTSNum(ts);
        } else if (m_pPlayerInfo[pos]) {
            m_pPlayerInfo[pos]->SetPlayerTS(ts);
        }
    }
}

void YULKTS_ReplayView::ReplayMsgPassCard(const unsigned char* record, int length) {
    if (!Readable("ReplayMsgPassCard", record, length)) return;
    const int pos = GetTablePosByTableNumExtra(static_cast<char>(record[1]));
    if (pos < 0) return;
    if (m_pGameInfo[pos]) m_pGameInfo[pos]->ShowPass(true, PT::g_ptPlayerInfoBG[pos]);
    // A player who passes has no cards in front of them, so those of an earlier turn go before the
    // clock moves to the next position.
    ClearTableCards(pos);
    MoveClockOn(pos);
}

void YULKTS_ReplayView::ReplayMsgGameExtra(const unsigned char* record, int length) {
    if (!Readable("ReplayMsgGameExtra", record, length)) return;
    const int card = static_cast<signed char>(record[1]);
    if (card <= 0) return;
    // Byte 2 names the table-card row as a screen position.
    const int pos = record[2];
    if (m_pTopUI) m_pTopUI->SetCallCard(card);
    PutCalledCard(pos, CardOfByte(card));
}

void YULKTS_ReplayView::ReplayMsgGameResult(const unsigned char* record, int length) {
    if (!Readable("ReplayMsgGameResult", record, length)) return;
    YULKTS_GameText::ReadGameText();
    AddPlist("kletddz_base_kuan_res.plist");
    // The old panel must go before the pointer is overwritten, or it would stay on the stage with
    // nothing pointing to it.
    if (m_pResultLayer) ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(m_pResultLayer, this);
    RP_GameResult result;
    // Takes the full size of cBytes whatever `length` says, so the check at the top has to come
    // first.
    std::memcpy(result.cBytes, record, sizeof result.cBytes);
    // Table and hand numbers are not taken from this record: they are those stored by the last
    // game start.
    m_pResultLayer = new YULKTS_ReplayResultLayer(m_iTableID, m_iHandCount, m_iHandNumber, this);
    m_pResultLayer->IniResultInfo(result);
    m_pResultLayer->setPositionInPixels(PT::g_ptResult);
    addChild(m_pResultLayer, Z_RESULT);
    m_pResultLayer->release();
    // A box still open, such as the exit question, is closed so that the result is not left behind
    // it.
    GameMsgBox::shareMessageBox()->CloseDialog(0);
}

}  // namespace ns_yulkts_Zuqhimvelo
