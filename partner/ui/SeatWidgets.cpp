// The least forms of the partner table's bars and seat widgets (SRTopUI, BottomUI,
// OtherPlayerInfo, YULKTS_OtherDetailInfo, TalkTip).
#include <cstdio>

#include "engine/Sprite.h"
#include "framework/scene/GameViewBase.h"
#include "framework/store/BoundedCopy.h"
#include "partner/ui/BottomUI.h"
#include "partner/ui/OtherPlayerInfo.h"
#include "partner/ui/PT.h"
#include "partner/ui/PlayerNodeDef.h"
#include "partner/ui/SRTopUI.h"
#include "partner/ui/TalkTip.h"
#include "partner/ui/YULKTS_GameText.h"
#include "partner/ui/YULKTS_OtherDetailInfo.h"
#include "partner/view/SRGameView.h"
#include "widgets/GameSoundDDZ.h"

namespace ns_yulkts_Zuqhimvelo {

namespace {

// Guards the index into the four-entry position tables; callers that fail it skip the indexed
// access.
bool IsPosition(int position) { return position >= 0 && position < 4; }

// Game text lines of the detail pop-up.
constexpr int kTextNoLocation = 149;
// The distance label starts all three forms of DistanceText; the unit or the no-location text
// follows it.
constexpr int kTextDistance = 150;
constexpr int kTextMetres = 152;
constexpr int kTextKilometres = 153;
constexpr float kTalkShown = 3.0f;

}  // namespace

// --- SRTopUI ------------------------------------------------------------------------------

std::string SRTopUI::describe() const {
    char text[128];
    // The hand is derived, not stored: a count of 8 with 3 remaining prints hand=5/8. Before
    // SetPlayNum both fields are 0, which gives hand=0/0. Five ints at full width still fit in the
    // 128 bytes.
    std::snprintf(text, sizeof text, "room=%d hand=%d/%d base=%d call=%d", m_iTableID, m_iPlayCount - m_iPlayRemaining,
                  m_iPlayCount, m_iBasePoint, m_iCallCard);
    return text;
}

// --- BottomUI -----------------------------------------------------------------------------

void BottomUI::SetMoneyIcon(int kind) {
    // The first call decides the icon: once the field is 0 or 1, later calls change nothing. A
    // kind other than 1 counts as 0.
    if (m_iMoneyIcon < 0) m_iMoneyIcon = kind == 1 ? 1 : 0;
}

void BottomUI::SetUIInfo(const PlayerNodeDef* node) {
    if (node) m_iScore = node->iScore;
}

void BottomUI::SetMoneyNum(int value, bool) {
    // With iNoLoginMode set, the score given by SetUIInfo stays; that method does not look at the
    // mode.
    if (GameViewBase::m_GlobalInfo.iNoLoginMode != 0) return;
    m_iScore = value;
}

void BottomUI::SetTSNum(int n) {
    // Zero and negative values keep the old number, so clearing it goes through SetGameFlag(-1).
    if (n > 0) m_iTSNum = n;
}

void BottomUI::SetGameFlag(int kind, int) {
    if (kind == -1) m_iTSNum = 0;
}

void BottomUI::SetUserName(const char* name) { m_strName = name ? name : ""; }

std::string BottomUI::describe() const {
    char text[96];
    std::snprintf(text, sizeof text, "score=%d ts=%d icon=%d", m_iScore, m_iTSNum, m_iMoneyIcon);
    return text;
}

// --- OtherPlayerInfo ----------------------------------------------------------------------

void OtherPlayerInfo::onEnter() {
    ZorvGameLayer::onEnter();
    // A position outside 0..3 leaves the node where it is rather than reading past the table.
    if (IsPosition(m_iPosition)) setPositionInPixels(PT::g_ptOtherPlayerInfoBG[m_iPosition]);
    // A seat without a player stays hidden until SetPlayerInfo; one filled before entering is left
    // visible.
    if (!m_bFilled) setVisible(false);
}

void OtherPlayerInfo::SetPlayerInfo(const PlayerNodeDef* node) {
    if (!node) return;
    m_bFilled = true;
    m_iUserID = node->iUserID;
    m_iScore = node->iScore;
    CopyBounded(m_szNickName, static_cast<int>(sizeof m_szNickName), node->szNickName);
    // The view and the position are both tested before cBankerSide is indexed, so a seat without
    // either counts as not the banker.
    const bool banker = m_pGameView && IsPosition(m_iPosition) && m_pGameView->m_TableItem.cBankerSide[m_iPosition];
    m_bBanker = banker;
    if (banker) m_bAlone = m_pGameView->m_TableItem.bAlone;
    setVisible(true);
}

void OtherPlayerInfo::SetLandOwner(bool on, bool alone) {
    m_bBanker = on;
    // Playing alone belongs to the banker, so alone is dropped when on is false.
    m_bAlone = on && alone;
}

void OtherPlayerInfo::SetPlayerTS(int n) {
    if (n >= 1) m_iTS = n;
}

void OtherPlayerInfo::ResetPlayerInfo() {
    // Only the marks of the hand go. The user, name, score and m_bFilled stay, so the seat remains
    // shown for the next hand.
    m_bBanker = false;
    m_bAlone = false;
    m_iTS = 0;
}

std::string OtherPlayerInfo::describe() const {
    char text[128];
    std::snprintf(text, sizeof text, "seat name=%s score=%d banker=%d alone=%d ts=%d", m_szNickName, m_iScore,
                  m_bBanker ? 1 : 0, m_bAlone ? 1 : 0, m_iTS);
    return text;
}

// --- YULKTS_OtherDetailInfo ---------------------------------------------------------------

void YULKTS_OtherDetailInfo::onEnter() {
    ZorvGameLayer::onEnter();
    static const engine::Point kOffsets[4] = {{73, 0}, {110, 25}, {15, 0}, {0, 0}};
    // The pop-up sits at the seat's own point plus an offset for that position; position 3 adds
    // nothing.
    if (IsPosition(m_iPosition)) setPositionInPixels(PT::g_ptOtherPlayerInfoBG[m_iPosition] + kOffsets[m_iPosition]);
    // Entering the stage always hides it; ShowInfo(true) brings it up.
    setVisible(false);
}

std::string YULKTS_OtherDetailInfo::DistanceText(int distance) {
    char text[256];
    // The value -1 means that no location is known. Otherwise 999 still prints as whole metres,
    // while 1000 becomes 1.0 and 1500 becomes 1.5 kilometres.
    if (distance == -1) {
        std::snprintf(text, sizeof text, "%s:%s", YULKTS_GameText::GetText(kTextDistance),
                      YULKTS_GameText::GetText(kTextNoLocation));
    } else if (distance > 999) {
        // Dividing by 1000.0 rather than 1000 keeps the fraction that %.1f prints.
        std::snprintf(text, sizeof text, "%s:%.1f%s", YULKTS_GameText::GetText(kTextDistance), distance / 1000.0,
                      YULKTS_GameText::GetText(kTextKilometres));
    } else {
        std::snprintf(text, sizeof text, "%s:%d%s", YULKTS_GameText::GetText(kTextDistance), distance,
                      YULKTS_GameText::GetText(kTextMetres));
    }
    return text;
}

void YULKTS_OtherDetailInfo::SetPlayerInfo(const PlayerNodeDef* node) {
    if (!node) return;
    char text[128];
    std::snprintf(text, sizeof text, "ID:%d", node->iUserID);
    m_strID = text;
    std::snprintf(text, sizeof text, "IP:%s", node->szIP);
    m_strIP = text;
    m_strLocation = node->szLocation[0] ? node->szLocation : YULKTS_GameText::GetText(kTextNoLocation);
    // Position 1 gets an empty distance; the other positions get the text built from the node's
    // distance.
    m_strDistance = m_iPosition == 1 ? "" : DistanceText(node->iDistance);
}

void YULKTS_OtherDetailInfo::ShowInfo(bool show) { setVisible(show); }

std::string YULKTS_OtherDetailInfo::describe() const {
    return "detail " + m_strID + " " + m_strIP + " " + m_strLocation + " " + m_strDistance;
}

// --- TalkTip ------------------------------------------------------------------------------

void TalkTip::Talk(int position, int voice, int kind) {
    if (!IsPosition(position)) return;
    m_iKind[position] = kind;
    // The position doubles as the timer id, so the four positions run out independently and
    // OnTimer knows which one to clear.
    SetTimer(position, kTalkShown, 1);
    GameSoundDDZ::shareGameSoundDDZ()->PlayerTalk(voice % 2, kind);
}

void TalkTip::OnTimer(int position) {
    KillTimer(position);
    if (IsPosition(position)) m_iKind[position] = -1;
}

std::string TalkTip::describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "talk=%d,%d,%d,%d", m_iKind[0], m_iKind[1], m_iKind[2], m_iKind[3]);
    return text;
}

}  // namespace ns_yulkts_Zuqhimvelo
