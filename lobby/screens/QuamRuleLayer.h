#pragma once
// The rule browser the lobby shell opens: a modal window with the games on the left
// (mahjong, the partner card game and, when the Dou Di Zhu switch is on, Dou Di Zhu), four
// tabs along the top and, on the right, the scrolling rules picture of the chosen game and
// tab. Choosing another game selects its row, names the tabs after it and goes back to the
// first tab; pressing the current tab again changes nothing. The lists stand in the panel by
// the lobby layout's bulletin values (QuamPT::g_ptBullListTouchOri, g_szBullListTouchSize,
// g_szBullInfoSize). A singleton window (LobbyWindowSingleton); its close button and the
// shell's back key hand it to the deferred child removal. Engine thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

namespace engine {
class Scale9Sprite;
}
class LobbyNewSlideItem;
class LobbyNewSlideLayer;
class ZorvButton;
class ZorvLableText;

class QuamRuleLayer : public LobbyWindow<QuamRuleLayer> {
public:
    static constexpr int kTabCount = 4;
    // The games of the list (the rows' tags).
    enum { GAME_NONE = 0, GAME_MAHJONG = 1, GAME_PARTNER = 2, GAME_DDZ = 3 };

    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamRuleLayer* sharedQuamRuleLayer() { return Share(); }
    // The table game id of a game code (13, 30, 21; 0 for none).
    static int GameIdOf(int gameCode);

    void onEnter() override;
    void onExit() override;

    // A game row pressed: selects it (nothing when it is the selected one).
    void CallBackClickSingleBullItem(LobbyNewSlideItem* item, int tag);
    // A tab (its button or its highlight) pressed.
    void OnBtnSelectTag(engine::Ref* sender);
    // Shows the rules picture of `gameCode` and `tab` in a new content list.
    void SetGameRule(int gameCode, int tab);

    int GetSelGame() const { return m_iSelGame; }
    int GetSelTab() const { return m_iSelTab; }

    // --- children while on the stage, else null ------------------------------------------
    engine::Scale9Sprite* m_pPanel = nullptr;
    LobbyNewSlideLayer* m_pGameList = nullptr;
    LobbyNewSlideLayer* m_pContentList = nullptr;
    ZorvButton* m_pTabBtn[kTabCount] = {};
    ZorvButton* m_pTabSelBtn[kTabCount] = {};
    ZorvLableText* m_pTabLabel[kTabCount] = {};

private:
    friend class LobbyWindowSingleton<QuamRuleLayer>;
    QuamRuleLayer() { m_bDisableOtherTouch = true; }
    // Shows tab `tab` (1-4) as current or not.
    void ShowTab(int tab, bool current);

    int m_iSelGame = GAME_NONE;
    int m_iSelTab = 0;
};
