#pragma once
// The rounds of one battle record: a header with the room game's table number, time and
// players, and one row (QuamZhanJiDetailItem) per round in stored order, each with a replay
// and a share button. The list window adds it beside itself (to its parent) at z 104 with the
// room game set; the room game stays owned by the replay store. Modal like the list. Engine
// thread only.
#include "lobby/screens/LobbyWindowSingleton.h"

class LobbyNewSlideLayer;
class MJLB_LocalReplayGameData;

namespace engine {
class Scale9Sprite;
}

class QuamZhanJiDetailLayer : public LobbyWindow<QuamZhanJiDetailLayer> {
public:
    // The singleton, made on first use (see LobbyWindowSingleton).
    static QuamZhanJiDetailLayer* sharedQuamZhanJiDetailLayer() { return Share(); }

    void onEnter() override;
    void onExit() override;
    // The replay-code window (QuamZhanJiLayer::ShowOpenReplayLayer).
    void OnBtnOpenReplay(engine::Ref* sender);

    LobbyNewSlideLayer* GetSlideLayer() const { return m_pSlideLayer; }

    // --- fields, after the bases -------------------------------------------------------------
    LobbyNewSlideLayer* m_pSlideLayer = nullptr;  // children while on the stage
    engine::Scale9Sprite* m_pPanel = nullptr;
    MJLB_LocalReplayGameData* m_pGameData = nullptr;  // the room game shown (not owned)

private:
    friend class LobbyWindowSingleton<QuamZhanJiDetailLayer>;
    QuamZhanJiDetailLayer() { m_bDisableOtherTouch = true; }
};
