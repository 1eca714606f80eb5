/*
 * Draws one open room as a list item and acts on its button presses. AddOtherItems builds texts,
 * heads, buttons and the started label inside m_pContent; SetRefreshItem later replaces the texts
 * and heads there while keeping the buttons and label. ShowStarted chooses between label and
 * buttons by visibility, and the button handlers test that same visibility before acting. Missing
 * head pictures arrive later through CallBackGetThirdImg, for which the item stays registered with
 * the picture cache until onExit.
 */
#include "lobby_social/agent/AgentRecordStateItem.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby_social/agent/AgentRecordHeads.h"
#include "lobby_social/agent/YULKMJ_AgentOpenShare.h"

namespace {

const char kInvite[] = "yulkmj_create_invite.png";
const char kDissolve[] = "yulkmj_create_dissolve.png";
const int kTextFirstLine = 125;  // player count, room code, number of games
const int kTextRuleOne = 126;
const int kTextRuleTwo = 127;
const int kTextStarted = 73;
const float kLineFontSize = 18;
const float kStartedFontSize = 25;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGold(211, 184, 76);
const engine::Point kFirstLinePos(13, 114);
const engine::Point kSecondLinePos(13, 15);
const engine::Point kInvitePos(405, 55);
const engine::Point kDissolvePos(500, 55);
const engine::Point kStartedPos(440, 55);

}  // namespace

// Where the seats' heads stand in an open-room item.
const engine::Point g_ptStateHead[AgentRecordHeads::MAX_SEATS] = {engine::Point(45, 60), engine::Point(125, 60),
                                                                   engine::Point(205, 60), engine::Point(285, 60)};

AgentRecordStateItem* AgentRecordStateItem::CreateItem(const AgentRecordState& record) {
    AgentRecordStateItem* item = new AgentRecordStateItem(record);
    item->autorelease();
    return item;
}

AgentRecordStateItem::AgentRecordStateItem(const AgentRecordState& record) : m_stRecord(record) {
    SetSize(engine::Size(kWidth, kHeight));
}

void AgentRecordStateItem::AddOtherItems() {
    // Leaving the stage dropped the children: everything is built anew.
    m_pHeadNode = nullptr;
    // RefreshTexts takes the old lines off their parent before making new ones, so both pointers
    // are cleared to start afresh in the new box.
    m_pFirstLine = nullptr;
    m_pSecondLine = nullptr;
    m_pContent = AgentRecordHeads::AddItemBox(this, engine::Size(kWidth, kHeight));
    RefreshTexts();
    AnalysisData();
    RefreshHead();
    m_pInviteBtn = ZorvButton::create(kInvite, nullptr, nullptr, nullptr, this,
                                      engine::menuSelector(&AgentRecordStateItem::OnBtnShare));
    if (m_pInviteBtn) {
        m_pInviteBtn->SetBtnPos(kInvitePos);
        m_pContent->addChild(m_pInviteBtn);
    }
    m_pDissolveBtn = ZorvButton::create(kDissolve, nullptr, nullptr, nullptr, this,
                                        engine::menuSelector(&AgentRecordStateItem::OnBtnDissolve));
    if (m_pDissolveBtn) {
        m_pDissolveBtn->SetBtnPos(kDissolvePos);
        m_pContent->addChild(m_pDissolveBtn);
    }
    m_pStartedLabel = AgentRecordHeads::MakeLabel(QuamLobbyText::GetText(kTextStarted), kStartedFontSize, kGold, 1);
    m_pStartedLabel->setPosition(kStartedPos);
    m_pContent->addChild(m_pStartedLabel);
    // Comes last because it sets the visibility of the buttons and the label, which must exist by
    // then.
    ShowStarted();
}

void AgentRecordStateItem::onExit() {
    AgentRecordHeads::StopListening(this, m_bHeadListener);
    LobbyNewSlideItem::onExit();
}

void AgentRecordStateItem::SetRefreshItem(const AgentRecordState& record) {
    m_stRecord = record;
    // Without a box the record is just stored; AddOtherItems draws it when it runs.
    if (!m_pContent) return;
    RefreshTexts();
    AnalysisData();
    RefreshHead();
    ShowStarted();
}

void AgentRecordStateItem::RefreshTexts() {
    if (m_pFirstLine) m_pFirstLine->removeFromParent();
    if (m_pSecondLine) m_pSecondLine->removeFromParent();
    const char* format = QuamLobbyText::GetText(kTextFirstLine);
    char first[256];
    // The numbers are passed as player count, room code, games. All three are integers, so "ddd"
    // also matches a lobby text that names them in another order; the text has to keep this one.
    if (IsFormatOf(format, "ddd")) {
        std::snprintf(first, sizeof first, format, m_stRecord.iPlayerCount, m_stRecord.iRoomCode, m_stRecord.iGameNum);
    } else {
        engine::log("AgentRecordStateItem: lobby text %d is not a format of three numbers", kTextFirstLine);
        std::snprintf(first, sizeof first, "%s", format);
    }
    m_pFirstLine = AgentRecordHeads::MakeLabel(first, kLineFontSize, kWhite, 0);
    m_pFirstLine->setPosition(kFirstLinePos);
    m_pContent->addChild(m_pFirstLine);
    // A value other than 1 gets the second rule text; ReadAgentRoomStateRes reduces the field to 0
    // or 1.
    const int rule = m_stRecord.iOptionBit == 1 ? kTextRuleOne : kTextRuleTwo;
    m_pSecondLine = AgentRecordHeads::MakeLabel(QuamLobbyText::GetText(rule), kLineFontSize, kGold, 0);
    m_pSecondLine->setPosition(kSecondLinePos);
    m_pContent->addChild(m_pSecondLine);
}

void AgentRecordStateItem::AnalysisData() {
    m_vcUserID = AgentRecordHeads::ParseUserIds(m_stRecord.szUserIds, AgentRecordHeads::MAX_SEATS);
    m_vcName = AgentRecordHeads::SplitList(m_stRecord.szNames, "^&*");
    // Pictures are requested just for the seats the room has: a room for 3 asks for at most three,
    // and a count of 6 is cut to the four positions available.
    const int seats = std::min<int>(m_stRecord.iPlayerCount, AgentRecordHeads::MAX_SEATS);
    if (AgentRecordHeads::RequestMissingHeads(m_vcUserID, seats, this)) m_bHeadListener = true;
}

void AgentRecordStateItem::RefreshHead() {
    if (!m_pContent) return;
    AgentRecordHeads::ResetHeadNode(m_pHeadNode, m_pContent);
    const int seats = std::min<int>(m_stRecord.iPlayerCount, AgentRecordHeads::MAX_SEATS);
    // Stops at the shorter of seat count and id list; a count of 0 or below draws nothing.
    for (int i = 0; i < seats && i < static_cast<int>(m_vcUserID.size()); ++i) {
        const int id = m_vcUserID[static_cast<std::size_t>(i)];
        // Skipping keeps the index, so heads stay at their seats: ids "12,0,15" in a room for
        // three are drawn at x 45 and 205, with a gap at 125.
        if (id <= 0) continue;
        engine::Sprite* head = AgentRecordHeads::MakeHeadSprite(id, this);
        // The file existed but did not load: the seat stays blank, nickname included, until a
        // later redraw.
        if (!head) continue;
        head->setPosition(g_ptStateHead[i]);
        m_pHeadNode->addChild(head);
        if (i < static_cast<int>(m_vcName.size()) && !m_vcName[static_cast<std::size_t>(i)].empty()) {
            AgentRecordHeads::AddNickname(m_pHeadNode, g_ptStateHead[i], m_vcName[static_cast<std::size_t>(i)]);
        }
    }
}

void AgentRecordStateItem::ShowStarted() {
    const bool started = m_stRecord.bStarted;
    if (m_pStartedLabel) m_pStartedLabel->setVisible(started);
    if (m_pInviteBtn) m_pInviteBtn->setVisible(!started);
    if (m_pDissolveBtn) m_pDissolveBtn->setVisible(!started);
}

// Enabling is separate from the visibility set by ShowStarted, so scrolling a started room back
// into view does not bring its buttons back.
void AgentRecordStateItem::CallBackItemMoveOver(bool visible) {
    if (m_pInviteBtn) m_pInviteBtn->SetButtonEnabled(visible);
    if (m_pDissolveBtn) m_pDissolveBtn->SetButtonEnabled(visible);
}

void AgentRecordStateItem::CallBackGetThirdImg(int, int ok, const char*) {
    if (ok == 1) RefreshHead();
}

void AgentRecordStateItem::OnBtnShare(engine::Ref*) {
    if (!m_pInviteBtn || !m_pInviteBtn->isVisible()) return;
    YULKMJ_AgentOpenShare::ShareInvitation(m_stRecord.iRoomCode, m_stRecord.iPlayerCount, m_stRecord.iGameNum,
                                           m_stRecord.iOptionBit);
}

void AgentRecordStateItem::OnBtnDissolve(engine::Ref*) {
    // An empty std::function throws when called, so a press without a stored callback is ignored.
    if (!m_pDissolveBtn || !m_pDissolveBtn->isVisible() || !m_fnDissolve) return;
    m_fnDissolve(m_stRecord.iRoomCode);
}
