/*
 * Builds the result panel when the layer enters the stage, joining two sources: the numbers come
 * from the stored result record, the names and pictures from the player's nodes. IniResultInfo
 * therefore has to run before the layer is entered, or the rows show a record of zeros. Both
 * buttons hand control back to the player, which also supplies the mapping from server seat to
 * table position.
 */
#include "partner/replay/YULKTS_ReplayResultLayer.h"

#include <cstdio>

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "partner/replay/YULKTS_ReplayView.h"
#include "partner/ui/ResultRows.h"
#include "partner/ui/WidgetParts.h"

namespace ns_yulkts_Zuqhimvelo {

const char* const YULKTS_ReplayResultLayer::kShareTag = "yulkts_replay_wx_share";

namespace {

// Fields of the result record.
constexpr int kSideAt = 1;
// One byte per seat here and for the ranks. The scores take two bytes per seat, so the hand scores
// fill bytes 14 to 21 and the running scores 22 to 29. Bytes 13, 30 and 31 are not read.
constexpr int kMultipleAt = 5;
constexpr int kRankAt = 9;
constexpr int kScoreAt = 14;
constexpr int kRunningAt = 22;
constexpr int kEndTimeAt = 32;

}  // namespace

YULKTS_ReplayResultLayer::YULKTS_ReplayResultLayer(int tableID, int handCount, int handNumber, YULKTS_ReplayView* player)
    : ZorvGameLayer(nullptr), m_iTableID(tableID), m_iHandCount(handCount), m_iHandNumber(handNumber), m_pPlayer(player) {
    // Modal: the player's control bar lies beneath the panel's buttons.
    m_bDisableOtherTouch = true;
}

// Copies the record, so the caller's buffer need not outlive the call.
void YULKTS_ReplayResultLayer::IniResultInfo(const RP_GameResult& result) { m_Result = result; }

void YULKTS_ReplayResultLayer::onEnter() {
    ZorvGameLayer::onEnter();
    DisplayResult();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
}

void YULKTS_ReplayResultLayer::onExit() {
    ZorvGameLayer::onExit();
    // Cleared so that no pointer to a child is used once the layer has left the stage;
    // DisplayResult sets them again on entry.
    m_pPanel = nullptr;
    m_pBtnExit = m_pBtnAgain = nullptr;
}

// Claims every touch that reaches the layer.
bool YULKTS_ReplayResultLayer::touchBegan(engine::Touch*, engine::Event*) { return true; }

void YULKTS_ReplayResultLayer::DisplayResult() {
    const unsigned char* r = m_Result.cBytes;
    m_pPanel = AddResultPanel(this, m_bRoomEnd);
    const engine::Size panel = m_pPanel->getContentSize();
    ResultHead head;
    head.iTableID = m_iTableID;
    head.iHandNumber = m_iHandNumber;
    head.iHandCount = m_iHandCount;
    head.iEndTime = ReplayI32(r, kEndTimeAt);
    head.bNoLossMark = m_pPlayer && m_pPlayer->m_iResultMark == 1;
    AddResultHead(m_pPanel, head);
    int ones = 0;
    // Counts the seats flagged 1 before any row is built, because a row's side depends on the
    // whole table. Flags 1,0,1,0 give two, so seats 0 and 2 are marked RESULT_SIDE_BANKER; flags
    // 1,0,0,0 give one, so seat 0 is marked RESULT_SIDE_ALONE.
    for (int seat = 0; seat < kSeats; ++seat) ones += r[kSideAt + seat] == 1;
    m_iRows = 0;
    // Without a player there are no names to show, so the panel keeps its head and buttons but
    // gets no rows.
    for (int seat = 0; seat < kSeats && m_pPlayer; ++seat) {
        // The record is indexed by server seat, the player's nodes by table position, hence the
        // conversion. A seat without a node is skipped and not counted in m_iRows.
        const int pos = m_pPlayer->GetTablePosByTableNumExtra(static_cast<char>(seat));
        const PlayerNodeDef* node = m_pPlayer->GetPlayerNode(pos);
        if (!node) continue;
        ResultRow row;
        row.iSeat = seat;
        row.iUserID = node->iUserID;
        row.strHeadUrl = node->szHeadUrl;
        row.strNickName = node->szNickName;
        row.iNameWidth = 12;
        row.bRoomOwner = node->cRoomOwner == 1;
        row.iSide = r[kSideAt + seat] == 0 ? RESULT_SIDE_NONE : ones == 1 ? RESULT_SIDE_ALONE : RESULT_SIDE_BANKER;
        row.iRank = r[kRankAt + seat];
        row.iMultiple = r[kMultipleAt + seat];
        // Two bytes per seat: the hand score of seat 2 is read at 14 + 4 = 18.
        row.iHandScore = ReplayI16(r, kScoreAt + 2 * seat);
        row.iRunning = ReplayI16(r, kRunningAt + 2 * seat);
        AddResultRow(m_pPanel, row);
        ++m_iRows;
    }
    m_pBtnExit = ZorvButton::buttonWithSpriteFrame("kletddz_result_fanhui.png", nullptr, nullptr, this,
                                                   engine::menuSelector(&YULKTS_ReplayResultLayer::OnBtnExit));
    // The button may be null, in which case the panel is shown without it.
    if (m_pBtnExit) {
        m_pBtnExit->SetBtnPos(engine::Point(20, panel.height - 25));
        m_pPanel->addChild(m_pBtnExit, 2);
    }
    m_pBtnAgain = ZorvButton::create("kletddz_ty_bbtn.png", nullptr, nullptr, "kletddz_js_btncb.png", this,
                                     engine::menuSelector(&YULKTS_ReplayResultLayer::OnBtnContinue));
    if (m_pBtnAgain) {
        // A negative y places the button outside the panel's own area, although it is the panel's
        // child.
        m_pBtnAgain->SetBtnPos(engine::Point(panel.width / 2, -50));
        m_pPanel->addChild(m_pBtnAgain, 2);
    }
}

void YULKTS_ReplayResultLayer::OnBtnExit(engine::Ref*) {
    if (m_pPlayer) m_pPlayer->OnBtnExit(nullptr);
}

void YULKTS_ReplayResultLayer::OnBtnContinue(engine::Ref*) {
    // Since the restart removes this layer, no member may be used after the call.
    if (m_pPlayer) m_pPlayer->Restart();  // removes this panel
}

bool YULKTS_ReplayResultLayer::OnBtnFX(engine::Ref*) { return ShareResultScreen(kShareTag, {}); }

std::string YULKTS_ReplayResultLayer::describe() const { return "replay result rows=" + std::to_string(m_iRows); }

}  // namespace ns_yulkts_Zuqhimvelo
