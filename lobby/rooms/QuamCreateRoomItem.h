#pragma once
// QuamCreateRoomItem: the rule page of the create dialog, rebuilt for each game chosen
// (ShowContent). From the game's rule set (CreateRoomDef) it shows the rows of that game,
// mahjong (13): rule variant, player count and rounds; the partner game (30): rounds; Dou Di
// Zhu (21): score cap ("16B", "32B") and rounds; then the cost of the chosen round option (or
// the free mark while the game's room cards are free), a note and the create button.
//
// The round count of round option i for player option p is rule-set index 1 + 5p + i, its
// room-card cost index 26 + i (the same for every player count). A round option is offered
// only when its count (player option 0) and its cost are both above 0; the offered options
// close up from the row's first slot, and the round mark stands at the slot of the chosen
// option, whose cost the cost label shows.
//
// Create: unless the game is free, the cost is compared with the player's room cards (the
// club's, for a club room); too few shows lobby text 16 (134 for a club) on the room list and
// sends nothing. Otherwise the game state is logged and the owner dialog gets (round index +
// 1, game id, rule index, player index). Built and owned by its dialog for one opening.
// Engine thread only.
#include "engine/RefPtr.h"
#include "framework/ui/ZorvGameLayer.h"
#include "lobby/logic/QuamLobbyData.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class AsciiImageLabel;
class QuamCreaFdRoomLayer;
class ZorvButton;
class ZorvLableText;

class QuamCreateRoomItem : public ZorvGameLayer {
public:
    enum { OPTIONS = 5 };
    enum { GAME_MAHJONG = 13, GAME_DDZ = 21, GAME_PARTNER = 30 };

    // A new auto-released page of `owner` (not owned; it outlives the page).
    static QuamCreateRoomItem* Create(QuamCreaFdRoomLayer* owner);

    // Rebuilds the page for the game of `def` (index 0); a game other than 13, 30 and 21
    // gets an empty page.
    void ShowContent(const CreateRoomDef& def);

    // Selections: the round option j (its mark and cost), the rule r, the player count p
    // (its mark and the round counts of that player count).
    void SetJuNum(int j);
    void SetRuleNum(int r);
    void SetPlayerNum(int p);
    // The round labels show "%dJ" with the counts of player option p (nothing for p outside
    // 0..4).
    void SetPlayerJuNum(int p);

    void OnBtnJuNum(engine::Ref* sender);
    void OnBtnRuleNum(engine::Ref* sender);
    void OnBtnPlayerNum(engine::Ref* sender);
    void OnBtnCreateRoom(engine::Ref* sender);

    // The slot (0-based, among the offered options) of round option `option`; -1 when the
    // option is not offered.
    int RoundSlot(int option) const;
    // Rule-set values: the round count of option i for player option p, the cost of option i.
    int RoundCount(int option, int player) const;
    int RoundCost(int option) const;

    QuamCreaFdRoomLayer* m_pOwner = nullptr;
    CreateRoomDef m_stRule{};
    int m_iGameID = 0;
    int m_iRuleIndex = 0;    // 0 or 1
    int m_iRoundIndex = 0;   // 0-4
    int m_iPlayerIndex = 0;  // 0-4
    // The three rows' buttons (null where no button stands) and the round labels; all are
    // children of the page's rows while the page shows.
    ZorvButton* m_pRoundBtn[OPTIONS] = {};
    ZorvButton* m_pRuleBtn[OPTIONS] = {};
    ZorvButton* m_pPlayerBtn[OPTIONS] = {};
    AsciiImageLabel* m_pRoundLabel[OPTIONS] = {};
    engine::Sprite* m_pRoundMark = nullptr;
    engine::Sprite* m_pRuleMark = nullptr;
    engine::Sprite* m_pPlayerMark = nullptr;
    AsciiImageLabel* m_pCostLabel = nullptr;
    engine::Sprite* m_pCardIcon = nullptr;
    engine::Sprite* m_pFreeIcon = nullptr;
    ZorvLableText* m_pFreeText = nullptr;
    ZorvButton* m_pCreateBtn = nullptr;

private:
    QuamCreateRoomItem();
    void ResetState();
    engine::Node* AddRow(float y);
    void AddRoundRow(float y);
    void AddRuleRowMahjong(float y);
    void AddPlayerRowMahjong(float y);
    void AddCapRowDdz(float y);
    void AddCostRow(float y);
    void AddFooter(const engine::Point& notePos);
};
