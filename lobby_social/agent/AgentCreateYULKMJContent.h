#pragma once
// AgentCreateYULKMJContent: the choices of the agent create-room dialog for a mahjong room
// (game 13): two rule buttons, three player-count buttons (4, 3, 2 players) and three
// game-count buttons with the room-card price of the chosen game count. Each group behaves as
// one choice. The game counts and prices come from the lobby logic's create-room rule set of
// game 13 (QuamLogicLayer::m_mapCreateRoomDef): the number of games of player choice p and game
// choice g at word 1 + 5p + g, the price of game choice g at word 26 + g. Built on entering the
// stage; starts with rule value 1, player choice 0 and game choice 0. Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby_social/agent/YULKMJ_CheckBtn.h"

class AgentCreateYULKMJContent : public ZorvGameLayer {
public:
    enum { GAME_ID = 13, CHOICES = 3, RULES = 2 };

    // Auto-released.
    static AgentCreateYULKMJContent* Create();

    void onEnter() override;

    // The current choices: rule value (1 or 0), player choice and game choice (0..2).
    void GetCreateRoomInfo(int& rule, int& playerChoice, int& gameChoice) const;

    // The groups' callbacks: the touched button is selected, the others not.
    void OnBtnRule(engine::Ref* touched);
    void OnBtnPlayerNum(engine::Ref* touched);
    void OnBtnRoundNum(engine::Ref* touched);

    YULKMJ_CheckBtn* GetRuleButton(int i) const { return m_pRuleBtn[i]; }
    YULKMJ_CheckBtn* GetPlayerButton(int i) const { return m_pPlayerBtn[i]; }
    YULKMJ_CheckBtn* GetRoundButton(int i) const { return m_pRoundBtn[i]; }
    ZorvLableText* GetPriceLabel() const { return m_pPriceLabel; }

    // The number of games of (player choice, game choice), the price of a game choice; 0
    // without a rule set of the game.
    int GameCount(int playerChoice, int gameChoice) const;
    int GamePrice(int gameChoice) const;

private:
    AgentCreateYULKMJContent();
    // Each game button shows "%d%s": the number of games for player choice `p` and lobby text 124.
    void SetRoundTexts(int p);
    // Selects button `chosen` of the group and clears the others.
    static void SelectOne(const engine::RefPtr<YULKMJ_CheckBtn> (&group)[CHOICES], int count, int chosen);

    int m_iGameID;
    int m_iRuleValue;
    int m_iPlayerChoice;
    int m_iGameChoice;
    engine::RefPtr<YULKMJ_CheckBtn> m_pRuleBtn[CHOICES];  // two used
    engine::RefPtr<YULKMJ_CheckBtn> m_pPlayerBtn[CHOICES];
    engine::RefPtr<YULKMJ_CheckBtn> m_pRoundBtn[CHOICES];
    engine::RefPtr<ZorvLableText> m_pPriceLabel;
};
