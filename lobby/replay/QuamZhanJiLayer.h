#pragma once
// The battle-record list: one row (QuamZhanJiItem) per room game that the replay store holds
// for the owner (0 the player's own rooms, else a club id), in the store's order; a press on a
// row opens its rounds (QuamZhanJiDetailLayer) beside this window at z 104, and a button opens
// the replay-code window (OpenReplayLayer). Modal: the touches of every other layer are off
// while it is on the stage. Its openers set the owner id before adding it (the lobby shell at
// z 1, the room list at z 103); it returns to 0 when the window leaves the stage. Engine
// thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class LobbyNewSlideItem;
class LobbyNewSlideLayer;

namespace engine {
class Scale9Sprite;
}

class QuamZhanJiLayer : public LobbyWindow<QuamZhanJiLayer> {
public:
    static constexpr int kDetailZOrder = 104;

    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamZhanJiLayer* sharedQuamZhanJiLayer() { return Share(); }

    // True when the replay store holds a list for `ownerId` with at least one room game.
    static bool HaveZhanJi(int ownerId);
    // Adds the replay-code window to the current room list at z 106 unless it is shown (the
    // rounds window's button opens it too).
    static void ShowOpenReplayLayer();

    void onEnter() override;
    // The owner id returns to 0 when the window leaves the stage.
    void onExit() override;
    void OnBtnOpenReplay(engine::Ref* sender);
    // The list's press callback: the rounds of the pressed row's room game, unless they are
    // shown.
    void CallBackClickZhanJiItem(LobbyNewSlideItem* item, int tag);

    LobbyNewSlideLayer* GetSlideLayer() const { return m_pSlideLayer; }

    // --- fields, after the bases -------------------------------------------------------------
    LobbyNewSlideLayer* m_pSlideLayer = nullptr;  // children while on the stage
    engine::Scale9Sprite* m_pPanel = nullptr;
    int m_iOwnerID = 0;

private:
    friend class LobbyWindowSingleton<QuamZhanJiLayer>;
    QuamZhanJiLayer() { m_bDisableOtherTouch = true; }
};

// The panel, title, close button and replay-code button the two battle-record windows share,
// on `owner`; returns the panel (null when its picture is missing).
engine::Scale9Sprite* BuildZhanJiPanel(ZorvGameLayer* owner, engine::MenuSelector close, engine::MenuSelector openReplay);
// The vertical list of a battle-record window on `panel`, `height` pixels tall.
LobbyNewSlideLayer* AddZhanJiList(engine::Node* panel, float height);
