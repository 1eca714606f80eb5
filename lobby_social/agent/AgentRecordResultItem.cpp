/*
 * Draws one finished room as a list item. AddOtherItems builds the box and fills it in a fixed
 * order: the texts, then AnalysisData, which splits the record's joined strings into per-seat
 * lists, then RefreshHead, which draws from those lists. SetRefreshItem runs the same three steps
 * on the existing box. When a head picture is missing, the item registers with the picture cache,
 * and CallBackGetThirdImg redraws the heads as downloads arrive; onExit ends that registration.
 */
#include "lobby_social/agent/AgentRecordResultItem.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/screens/QuamLobbyText.h"
#include "lobby_social/agent/AgentRecordHeads.h"

namespace {

const char kEmptySeat[] = "NameGap";
const int kTextRoomCode = 128;
const float kLineFontSize = 18;
const float kScoreFontSize = 14;
const float kScoreBelow = 47;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGold(211, 184, 76);
const engine::Color3B kNegative(83, 170, 11);
const engine::Color3B kPositive(220, 82, 28);
const engine::Point kFirstLinePos(15, 114);
const engine::Point kRecordTextPos(540, 114);

}  // namespace

// Where the seats' heads stand in a finished-room item.
const engine::Point g_ptResultHead[AgentRecordHeads::MAX_SEATS] = {engine::Point(75, 60), engine::Point(209, 60),
                                                                    engine::Point(343, 60), engine::Point(477, 60)};

AgentRecordResultItem* AgentRecordResultItem::CreateItem(const AgentRoomResultData& record) {
    AgentRecordResultItem* item = new AgentRecordResultItem(record);
    item->autorelease();
    return item;
}

AgentRecordResultItem::AgentRecordResultItem(const AgentRoomResultData& record) : m_stRecord(record) {
    SetSize(engine::Size(kWidth, kHeight));
}

void AgentRecordResultItem::AddOtherItems() {
    // Leaving the stage dropped the children: everything is built anew.
    m_pHeadNode = nullptr;
    m_pTexts = nullptr;
    m_pContent = AgentRecordHeads::AddItemBox(this, engine::Size(kWidth, kHeight));
    RefreshTexts();
    AnalysisData();
    RefreshHead();
}

void AgentRecordResultItem::onExit() {
    AgentRecordHeads::StopListening(this, m_bHeadListener);
    LobbyNewSlideItem::onExit();
}

void AgentRecordResultItem::SetRefreshItem(const AgentRoomResultData& record) {
    m_stRecord = record;
    // Before AddOtherItems there is no box to draw in; storing the record is enough, since
    // AddOtherItems reads it when it builds the item.
    if (!m_pContent) return;
    RefreshTexts();
    AnalysisData();
    RefreshHead();
}

void AgentRecordResultItem::RefreshTexts() {
    if (m_pTexts) m_pTexts->removeFromParent();
    m_pTexts = engine::Node::create();
    m_pContent->addChild(m_pTexts);
    const char* format = QuamLobbyText::GetText(kTextRoomCode);
    char first[256];
    // The lobby text serves as a printf format, so it must take exactly one integer; any other
    // text is logged and printed through "%s", which keeps its percent signs from being read as
    // conversions.
    if (IsFormatOf(format, "d")) {
        std::snprintf(first, sizeof first, format, m_stRecord.iRoomCode);
    } else {
        engine::log("AgentRecordResultItem: lobby text %d is not a format of one number", kTextRoomCode);
        std::snprintf(first, sizeof first, "%s", format);
    }
    engine::Node* line = AgentRecordHeads::MakeLabel(first, kLineFontSize, kWhite, 0);
    line->setPosition(kFirstLinePos);
    m_pTexts->addChild(line);
    engine::Node* text = AgentRecordHeads::MakeLabel(m_stRecord.szText, kLineFontSize, kGold, 2);
    text->setPosition(kRecordTextPos);
    m_pTexts->addChild(text);
}

void AgentRecordResultItem::AnalysisData() {
    m_vcUserID = AgentRecordHeads::ParseUserIds(m_stRecord.szUserIds, AgentRecordHeads::MAX_SEATS);
    m_vcName = AgentRecordHeads::SplitList(m_stRecord.szNickNames, "^&*");
    m_vcScore = AgentRecordHeads::SplitList(m_stRecord.szScores, ",");
    // The flag is raised here but not lowered: a refresh that finds no picture missing must not
    // forget an earlier registration, or onExit would leave the item in the cache.
    if (AgentRecordHeads::RequestMissingHeads(m_vcUserID, AgentRecordHeads::MAX_SEATS, this)) m_bHeadListener = true;
}

void AgentRecordResultItem::RefreshHead() {
    if (!m_pContent) return;
    AgentRecordHeads::ResetHeadNode(m_pHeadNode, m_pContent);
    for (int i = 0; i < AgentRecordHeads::MAX_SEATS; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        // The lists are matched by seat index and may differ in length: with ids "12,15" and three
        // real nicknames, the third seat gets id 0 and its name, hence the default head.
        const int id = at < m_vcUserID.size() ? m_vcUserID[at] : 0;
        const std::string name = at < m_vcName.size() ? m_vcName[at] : std::string();
        const bool named = !name.empty() && name != kEmptySeat;
        engine::Sprite* head = id > 0 ? AgentRecordHeads::MakeHeadSprite(id, this) : nullptr;
        if (!head && named) head = AgentRecordHeads::MakeDefaultHead();
        const engine::Point& pos = g_ptResultHead[i];
        if (head) {
            head->setPosition(pos);
            m_pHeadNode->addChild(head);
            if (named) AgentRecordHeads::AddNickname(m_pHeadNode, pos, name);
        }
        // Scores do not depend on a head being drawn, so a seat without one can still show its
        // score; an empty piece shows nothing.
        if (at < m_vcScore.size() && !m_vcScore[at].empty()) {
            // The sign alone picks the colour: "-8" is negative, while "0" and "8" take the
            // positive colour.
            const bool negative = std::atoi(m_vcScore[at].c_str()) < 0;
            engine::Node* score =
                AgentRecordHeads::MakeLabel(m_vcScore[at].c_str(), kScoreFontSize, negative ? kNegative : kPositive, 1);
            score->setPosition(pos.x, pos.y - kScoreBelow);
            m_pHeadNode->addChild(score);
        }
    }
}

void AgentRecordResultItem::CallBackGetThirdImg(int, int ok, const char*) {
    if (ok == 1) RefreshHead();
}
