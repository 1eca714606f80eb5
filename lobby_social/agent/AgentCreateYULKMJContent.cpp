/*
 * Builds three groups of check buttons and a price label, and keeps the chosen values for the
 * dialog to read through GetCreateRoomInfo. A touch comes back through a button's callback to its
 * group's handler, which finds the button's index, redraws the group's selection and stores the
 * choice. Player choice and game choice together select a game count in the rule set, while the
 * price depends on the game choice alone. The rule set is looked up afresh for each value, so
 * nothing from it is cached here.
 */
#include "lobby_social/agent/AgentCreateYULKMJContent.h"

#include <cstdio>

#include "engine/ContentScale.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/QuamLobbyText.h"

namespace {

const char kPoint[] = "yulkmj_create_point.png";
const char kCommonFrame[] = "yulkmj_create_select_common_btn.png";
const engine::Point kRulePos[2] = {engine::Point(674, 499), engine::Point(915, 499)};
const float kChoiceX[3] = {674, 817, 964};
const float kPlayerY = 412;
const float kRoundY = 318;
const int kTextPlayers[3] = {121, 122, 123};  // 4, 3 and 2 players
const int kTextGames = 124;
const engine::Point kPricePos(777, 220);
const float kPriceFontSize = 26;
const engine::Color3B kPriceColour(0, 114, 178);

// The create-room rule set of a game, or null.
const CreateRoomDef* RuleSet(int gameId) {
    auto it = QuamLogicLayer::m_mapCreateRoomDef.find(gameId);
    return it == QuamLogicLayer::m_mapCreateRoomDef.end() ? nullptr : &it->second;
}

// Asks each button whether the touched object belongs to it. Empty slots are skipped, and -1 tells
// the handlers to ignore the touch.
int IndexIn(const engine::RefPtr<YULKMJ_CheckBtn> (&group)[AgentCreateYULKMJContent::CHOICES], int count,
            const engine::Ref* touched) {
    for (int i = 0; i < count; ++i) {
        if (group[i] && group[i]->IsButtonObject(touched)) return i;
    }
    return -1;
}

}  // namespace

// The caller must add the content to a parent or retain it before the autorelease pool is drained.
AgentCreateYULKMJContent* AgentCreateYULKMJContent::Create() {
    AgentCreateYULKMJContent* content = new AgentCreateYULKMJContent();
    content->autorelease();
    return content;
}

AgentCreateYULKMJContent::AgentCreateYULKMJContent()
    : ZorvGameLayer(nullptr), m_iGameID(GAME_ID), m_iRuleValue(1), m_iPlayerChoice(0), m_iGameChoice(0) {}

int AgentCreateYULKMJContent::GameCount(int playerChoice, int gameChoice) const {
    const CreateRoomDef* rules = RuleSet(m_iGameID);
    if (!rules || playerChoice < 0 || playerChoice >= CHOICES || gameChoice < 0 || gameChoice >= CHOICES) return 0;
    // Each player choice owns a row of five words, of which the first three are read: player
    // choice 2 with game choice 1 gives word 1 + 10 + 1 = 12. The range check above keeps the
    // index between 1 and 13, clear of the prices.
    return rules->iValue[1 + 5 * playerChoice + gameChoice];
}

int AgentCreateYULKMJContent::GamePrice(int gameChoice) const {
    const CreateRoomDef* rules = RuleSet(m_iGameID);
    if (!rules || gameChoice < 0 || gameChoice >= CHOICES) return 0;
    // Valid choices read words 26 to 28.
    return rules->iValue[26 + gameChoice];
}

void AgentCreateYULKMJContent::onEnter() {
    ZorvGameLayer::onEnter();
    for (int i = 0; i < RULES; ++i) {
        char frame[48];
        std::snprintf(frame, sizeof frame, "yulkmj_create_rule_%d.png", i);
        m_pRuleBtn[i] = YULKMJ_CheckBtn::Create(frame, kPoint, nullptr, [this](engine::Ref* b) { OnBtnRule(b); });
        m_pRuleBtn[i]->setPosition(kRulePos[i]);
        addChild(m_pRuleBtn[i]);
    }
    for (int i = 0; i < CHOICES; ++i) {
        m_pPlayerBtn[i] = YULKMJ_CheckBtn::Create(kCommonFrame, kPoint, QuamLobbyText::GetText(kTextPlayers[i]),
                                                  [this](engine::Ref* b) { OnBtnPlayerNum(b); });
        m_pPlayerBtn[i]->setPosition(kChoiceX[i], kPlayerY);
        addChild(m_pPlayerBtn[i]);
    }
    for (int i = 0; i < CHOICES; ++i) {
        // Created without text; SetRoundTexts fills it in once all three buttons exist.
        m_pRoundBtn[i] = YULKMJ_CheckBtn::Create(kCommonFrame, kPoint, "", [this](engine::Ref* b) { OnBtnRoundNum(b); });
        m_pRoundBtn[i]->setPosition(kChoiceX[i], kRoundY);
        addChild(m_pRoundBtn[i]);
    }
    SetRoundTexts(0);
    // Entering the stage puts the choices back to their defaults, in step with the buttons
    // selected below.
    m_iRuleValue = 1;
    m_iPlayerChoice = 0;
    m_iGameChoice = 0;
    SelectOne(m_pRuleBtn, RULES, 0);
    SelectOne(m_pPlayerBtn, CHOICES, 0);
    SelectOne(m_pRoundBtn, CHOICES, 0);
    // The font size is divided by the content scale: 26 becomes 13 at a factor of 2.
    m_pPriceLabel = ZorvLableText::lableTextWithString("X1", kPriceFontSize / engine::contentScaleFactor(), "Arial",
                                                       engine::Size(), engine::TextAlignment::Left);
    if (m_pPriceLabel) {
        m_pPriceLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        m_pPriceLabel->setColor(kPriceColour);
        m_pPriceLabel->setPosition(kPricePos);
        addChild(m_pPriceLabel);
    }
}

void AgentCreateYULKMJContent::GetCreateRoomInfo(int& rule, int& playerChoice, int& gameChoice) const {
    rule = m_iRuleValue;
    playerChoice = m_iPlayerChoice;
    gameChoice = m_iGameChoice;
}

// Sets the state of the whole group, so touching the button already chosen leaves it selected.
void AgentCreateYULKMJContent::SelectOne(const engine::RefPtr<YULKMJ_CheckBtn> (&group)[CHOICES], int count,
                                         int chosen) {
    for (int i = 0; i < count; ++i) {
        if (group[i]) group[i]->SetIfSelected(i == chosen);
    }
}

void AgentCreateYULKMJContent::SetRoundTexts(int p) {
    for (int g = 0; g < CHOICES; ++g) {
        char text[64] = "";
        // Without a rule set the buttons stay blank instead of showing a count of 0. With a count
        // of 8 the text is "8" followed directly by the lobby text.
        if (RuleSet(m_iGameID)) std::snprintf(text, sizeof text, "%d%s", GameCount(p, g), QuamLobbyText::GetText(kTextGames));
        if (m_pRoundBtn[g]) m_pRoundBtn[g]->SetButtonText(text);
    }
}

void AgentCreateYULKMJContent::OnBtnRule(engine::Ref* touched) {
    const int i = IndexIn(m_pRuleBtn, RULES, touched);
    if (i < 0) return;
    SelectOne(m_pRuleBtn, RULES, i);
    // The value is not the index: the first button stands for 1, the second for 0.
    m_iRuleValue = i == 0 ? 1 : 0;
}

void AgentCreateYULKMJContent::OnBtnPlayerNum(engine::Ref* touched) {
    const int p = IndexIn(m_pPlayerBtn, CHOICES, touched);
    if (p < 0) return;
    SelectOne(m_pPlayerBtn, CHOICES, p);
    m_iPlayerChoice = p;
    // The counts on the game buttons belong to a player choice, so they are rewritten here. The
    // chosen game button and the price stay as they are, since neither depends on the number of
    // players.
    SetRoundTexts(p);
}

void AgentCreateYULKMJContent::OnBtnRoundNum(engine::Ref* touched) {
    const int g = IndexIn(m_pRoundBtn, CHOICES, touched);
    if (g < 0) return;
    SelectOne(m_pRoundBtn, CHOICES, g);
    // Stored before the label is checked, so the choice counts even when there is no price label.
    m_iGameChoice = g;
    if (!m_pPriceLabel) return;
    char text[32];
    std::snprintf(text, sizeof text, "X%d", GamePrice(g));
    m_pPriceLabel->SetLableString(text);
}
