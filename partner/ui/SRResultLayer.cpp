/*
 * Draws the result of a hand or of a whole room from two sources: the stored message gives hand
 * score, multiplier, rank, end time and mark, while the table view gives names, pictures, banker
 * side and running score. IniResultInfo has to run before the layer enters the stage, because
 * onEnter draws at once from the stored bytes and the room-end flag. The buttons hand control back
 * to the view, which decides what follows. The touch methods share one pressed flag that hides the
 * panel while the peek picture is held.
 */
#include "partner/ui/SRResultLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "framework/platform/OsApiBase.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvRemoveChildManage.h"
#include "partner/ui/PlayerNodeDef.h"
#include "partner/ui/ResultRows.h"
#include "partner/ui/ThirdUserIcon.h"
#include "partner/ui/WidgetParts.h"
#include "partner/view/SRGameView.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {


namespace {

// Fields of the 196-byte hand result the panel reads (offsets from the message head).
constexpr int kScoreAt = 12;
// Scores and multipliers are four 4-byte numbers each, by seat: scores fill bytes 12 to 27,
// multipliers 28 to 43, and the end time follows at 44.
constexpr int kMultipleAt = 28;
constexpr int kEndTimeAt = 44;
// One byte per seat, 180 to 183.
constexpr int kRankAt = 180;
constexpr int kMarkAt = 192;

// Reads a little-endian number byte by byte, so neither alignment nor the byte order of the device
// matters: 10 27 00 00 in hex gives 10000. The unsigned char step stops bytes from 0x80 up from
// spreading their sign into the higher bits. The offset is not checked; it must leave four bytes
// inside the message.
int I32At(const char* bytes, int offset) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return static_cast<int>(value);
}

}  // namespace

SRResultLayer::SRResultLayer(SRGameView* view) : ZorvGameLayer(nullptr), m_pGameView(view) {}

int SRResultLayer::BigWinnerSeat(const bool hasRow[kSeats], const int score[kSeats]) {
    int winner = -1;
    for (int seat = kSeats - 1; seat >= 0; --seat) {
        if (!hasRow[seat] || score[seat] < kNoWinnerBelow) continue;
        // Going down with >= lets the lowest seat win a tie: scores 10, 25, 25, -5 for seats 0 to
        // 3 choose seat 3, then 2, then 1, and seat 0 does not replace it.
        if (winner < 0 || score[seat] >= score[winner]) winner = seat;
    }
    return winner;
}

void SRResultLayer::IniResultInfo(const char* message, int length, int roomEnd) {
    std::memset(m_szResult, 0, sizeof m_szResult);
    // A null message or a negative length copies nothing and leaves zeros; a longer message is cut
    // to the buffer size.
    const int n = message ? std::max(0, std::min(length, kPartnerResultSize)) : 0;
    if (n > 0) std::memcpy(m_szResult, message, static_cast<std::size_t>(n));
    m_bRoomEnd = roomEnd != 0;
    m_pPeek = nullptr;
    m_bPeekPressed = false;
}

void SRResultLayer::onEnter() {
    ZorvGameLayer::onEnter();
    DisplayResult();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchEnabled(true);
}

void SRResultLayer::onExit() {
    ZorvGameLayer::onExit();  // drops the children
    // These all pointed into the dropped children. EndPeek tests m_pPeek, so a touch that ends
    // late does not reach a removed sprite.
    m_pPanel = m_pPeek = nullptr;
    m_pBtnContinue = m_pBtnExit = m_pBtnShare = nullptr;
    m_bPeekPressed = false;
}

void SRResultLayer::DisplayResult() {
    m_pPanel = AddResultPanel(this, m_bRoomEnd);
    const engine::Size panel = m_pPanel->getContentSize();

    // The room line, the club and the time; the column heads.
    ResultHead head;
    // Without a view the head keeps its zeros and the panel gets no rows.
    if (m_pGameView) {
        head.iTableID = m_pGameView->m_TableItem.iRoomCode;
        // With 8 games in total and 5 left, the head shows 3/8.
        head.iHandNumber = m_pGameView->m_TableItem.iGamesTotal - m_pGameView->m_TableItem.iGamesLeft;
        head.iHandCount = m_pGameView->m_TableItem.iGamesTotal;
        head.bClub = m_pGameView->m_TableItem.iClubID > 0;
    }
    head.iEndTime = I32At(m_szResult, kEndTimeAt);
    head.bNoLossMark = m_szResult[kMarkAt] == 1;
    AddResultHead(m_pPanel, head);

    // One row per seated seat.
    bool hasRow[kSeats] = {};
    int running[kSeats] = {};
    int banker = 0;
    // Counted before the rows, since each row's mark depends on how many positions are on the
    // banker side.
    for (int pos = 0; m_pGameView && pos < kSeats; ++pos) banker += m_pGameView->m_TableItem.cBankerSide[pos] != 0;
    m_iRows = 0;
    for (int seat = 0; seat < kSeats && m_pGameView; ++seat) {
        // Two numberings meet here: the message, the rows and the arrays above go by server seat,
        // while the player records and cBankerSide go by screen position. Mixing them would give a
        // player someone else's score.
        const int pos = m_pGameView->GetTablePosByTableNumExtra(seat);
        const PlayerNodeDef* node = pos >= 0 ? m_pGameView->GetPlayerNode(pos) : nullptr;
        // A seat without a record leaves a gap, because the rows below keep the place of their own
        // seat.
        if (!node) continue;
        ResultRow row;
        row.iSeat = seat;
        row.iUserID = node->iUserID;
        row.strHeadUrl = node->szHeadUrl;
        row.strNickName = node->szNickName;
        row.iNameWidth = 10;
        row.bRoomOwner = node->cRoomOwner == 1;
        // A single position on the banker side gets the alone mark; with two or more, each gets
        // the banker mark.
        row.iSide = m_pGameView->m_TableItem.cBankerSide[pos] ? (banker == 1 ? RESULT_SIDE_ALONE : RESULT_SIDE_BANKER) : 0;
        row.iRank = static_cast<signed char>(m_szResult[kRankAt + seat]);
        row.iMultiple = I32At(m_szResult, kMultipleAt + 4 * seat);
        row.iHandScore = I32At(m_szResult, kScoreAt + 4 * seat);
        // Taken from the player record and not from the message, so the view must have updated
        // iScore before this panel is drawn.
        row.iRunning = node->iScore;
        AddResultRow(m_pPanel, row);
        hasRow[seat] = true;
        running[seat] = node->iScore;
        ++m_iRows;
    }

    if (m_bRoomEnd) {
        m_pBtnShare = ZorvButton::create("kletddz_ty_bbtn.png", nullptr, nullptr, "kletddz_btn_word_result_1.png", this,
                                         engine::menuSelector(&SRResultLayer::OnBtnFenxiang));
        if (m_pBtnShare) {
            m_pBtnShare->SetBtnPos(engine::Point(panel.width / 2, -50));
            m_pPanel->addChild(m_pBtnShare, 2);
        }
        m_pBtnExit = ZorvButton::buttonWithSpriteFrame("kletddz_result_fanhui.png", nullptr, nullptr, this,
                                                       engine::menuSelector(&SRResultLayer::OnBtnExit));
        if (m_pBtnExit) {
            m_pBtnExit->SetBtnPos(engine::Point(20, panel.height - 25));
            m_pPanel->addChild(m_pBtnExit, 2);
        }
        // Only possible after the loop, which fills both arrays.
        m_iWinnerSeat = BigWinnerSeat(hasRow, running);
        if (m_iWinnerSeat >= 0) {
            // Follows the row spacing: for seat 2 the mark stands at 383 - 210 = 173, five pixels
            // below the middle of that row's head.
            AddFrameSprite(m_pPanel, "kletddz_result_dayingjia_0.png",
                           engine::Point(995, 383 - kRowGap * m_iWinnerSeat), 3);
        }
    } else {
        m_pBtnContinue = ZorvButton::create("kletddz_ty_bbtn.png", nullptr, nullptr, "kletddz_js_btnjxyx.png", this,
                                            engine::menuSelector(&SRResultLayer::OnBtnContinue));
        if (m_pBtnContinue) {
            m_pBtnContinue->SetBtnPos(engine::Point(panel.width / 2, -50));
            m_pPanel->addChild(m_pBtnContinue, 2);
        }
    }
    // Made for both kinds of panel, to the right of the middle button. It is a plain sprite, so
    // the touch methods below do the work of a button.
    m_pPeek = AddFrameSprite(m_pPanel, "kletddz_js_btnsyp.png", engine::Point(panel.width / 2 + 230, -50), 2);
}

void SRResultLayer::OnBtnContinue(engine::Ref*) {
    // The view is copied to a local because the call removes this panel; after it no member may be
    // used. The sound object is shared and does not depend on the panel.
    SRGameView* view = m_pGameView;
    if (view) view->OnResultBtnContinue();  // removes this panel
    GameSoundDDZ::shareGameSoundDDZ()->StopBackgroundMusic();
}

void SRResultLayer::OnBtnExit(engine::Ref*) {
    if (m_pGameView) m_pGameView->OnResultBtnExit();
}

void SRResultLayer::OnBtnShowAllResult(engine::Ref*) {
    if (m_pGameView) m_pGameView->OnShowAllResult();
}

void SRResultLayer::OnBtnSeeLeft(engine::Ref*) { ZorvRemoveChildManage::sharedRemoveChildManage()->RemoveChild(this, nullptr); }

void SRResultLayer::OnResultTimer(float) {
    if (--m_iCountdown > 0) return;
    unschedule(engine::scheduleSelector(&SRResultLayer::OnResultTimer));
    OnBtnContinue(nullptr);
}

void SRResultLayer::OnBtnFenxiang(engine::Ref*) {
    OsApiBase* device = dynamic_cast<OsApiBase*>(GameSceneBase::shareOsApiBase());
    if (device) device->SetGameShareDeleget(nullptr);
    // The peek picture and the share button are kept out of the shared image; the back button is
    // not in the list.
    ShareResultScreen("", {m_pPeek, m_pBtnShare});
}

bool SRResultLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    if (TouchInside(m_pPeek, touch)) {
        m_pPeek->setScaleY(0.9f);
        m_bPeekPressed = true;
        // Hiding the whole layer uncovers the table. The touch is already claimed, so its move and
        // end still arrive here and bring the panel back.
        setVisible(false);
    }
    return true;  // the panel covers the table
}

// Sliding off the picture shows the panel again and ends the peek; sliding back on does not hide
// it, since the flag is set only when a touch begins.
void SRResultLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    if (m_bPeekPressed && !TouchInside(m_pPeek, touch)) {
        m_bPeekPressed = false;
        setVisible(true);
    }
}

void SRResultLayer::touchEnded(engine::Touch*, engine::Event*) { EndPeek(); }

void SRResultLayer::touchCancelled(engine::Touch*, engine::Event*) { EndPeek(); }

// Runs at the end of every claimed touch, also one that never hit the picture; it then just writes
// the resting values again.
void SRResultLayer::EndPeek() {
    if (m_pPeek) m_pPeek->setScaleY(1);
    m_bPeekPressed = false;
    setVisible(true);
}

std::string SRResultLayer::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "result %s rows=%d winner=%d", m_bRoomEnd ? "room-end" : "hand", m_iRows, m_iWinnerSeat);
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
