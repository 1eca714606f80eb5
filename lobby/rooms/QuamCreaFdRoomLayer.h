#pragma once
// The create-room dialog: a modal window with the games on the left (a vertical slide list of
// QuamRuleNameItem) and the chosen game's rule page on the right (QuamCreateRoomItem). The
// games offered are those of QuamLogicLayer::m_vcShowGamID (13, 30, 21 in that order) that have
// a rule set in QuamLogicLayer::m_mapCreateRoomDef (the room list decodes them from the room
// types' packed rule words); the page's create button hands the choice to the listener, the
// room list, which enters the table. The dialog stays open meanwhile.
//
// A process-wide singleton (see LobbyWindowSingleton): the room list hands it to the engine's
// pool and adds it with z-order 100 only when it is not running; it closes through the
// deferred child removal. Pictures come from "yulkqp_create_room.plist" and "quamRes960.plist",
// loaded while it is on the stage. Engine thread only.
#include <vector>

#include "engine/RefPtr.h"
#include "lobby/logic/QuamLobbyData.h"
#include "lobby/screens/LobbyWindowSingleton.h"

class LobbyNewSlideItem;
class LobbyNewSlideLayer;
class QuamCreateRoomItem;
struct RoomItemInfo;

// The create dialog's listener (the room list); the default does nothing.
class ICallBackCreaFDRoom {
public:
    virtual ~ICallBackCreaFDRoom() = default;
    // `createValue`: 1-based round-count option; `ruleType` 0 or 1; `playerType` 0-4.
    virtual void CallBackCreaFdRoom(int createValue, int gameId, int ruleType, int playerType) {
        (void)createValue, (void)gameId, (void)ruleType, (void)playerType;
    }
};

class QuamCreaFdRoomLayer : public LobbyWindow<QuamCreaFdRoomLayer> {
public:
    // The singleton, made on first use.
    static QuamCreaFdRoomLayer* shareInstance() { return Share(); }

    // The games offered: for each game id of m_vcShowGamID in order a copy of its rule set,
    // when the map holds one; the preselected game id returns to 0. `rooms` is not read.
    void Init(const std::vector<RoomItemInfo*>& rooms);
    // Forwards the choice to the listener when one is set.
    void CallBackCreateRoom(int createValue, int gameId, int ruleType, int playerType);
    // A game-name item was pressed: it becomes the selected game and its rule page shows.
    void CallBackClickSingleGame(LobbyNewSlideItem* item, int tag);

    // Builds the window: the dark cover, the panel (scaling in), the title, the rule page,
    // the close button, the separator and the game list, with the preselected game selected.
    void onEnter() override;
    // Releases the rule page; the list empties, nothing is selected, the preselection is 0.
    void onExit() override;

    QuamCreateRoomItem* GetRulePage() const { return m_pRuleItem.get(); }
    LobbyNewSlideLayer* GetGameList() const { return m_pGameList; }

    std::vector<CreateRoomDef> m_vcCreateRoomDef;  // the games offered, in display order
    int m_iPreSelectGameID = 0;                     // 0: the first entry
    ICallBackCreaFDRoom* m_pListener = nullptr;     // not owned; may be null
    int m_iSelectIndex = -1;                        // -1: none
    engine::Node* m_pContainer = nullptr;           // a child while on the stage
    LobbyNewSlideLayer* m_pGameList = nullptr;      // a child of the container while on the stage
    engine::RefPtr<QuamCreateRoomItem> m_pRuleItem;

private:
    friend class LobbyWindowSingleton<QuamCreaFdRoomLayer>;
    QuamCreaFdRoomLayer();
    void SelectIndex(int index);
};
