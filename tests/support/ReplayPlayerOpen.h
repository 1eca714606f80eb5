#pragma once
// What the replay player tests share: records added as the lobby's replay cache lists them,
// a player opened as the lobby's record windows open it (through the application's
// upper-window factory, handed the replay, added to the room list at z 105 with the creation
// reference released), whether it is still on the stage, and the time until a counter of the
// player moves on, in stepped frames of 1/60 s.
#include "app/AppWindowFactory.h"
#include "engine/Node.h"
#include "engine/testing/FrameStepper.h"
#include "framework/ui/ZorvGameLayer.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/replay/OneReplay.h"
#include "lobby/screens/QuamLobbyText.h"
#include "services/IReplayPlayer.h"

#include <gtest/gtest.h>

#include <string>

// The lobby the players are opened from: its logic layer made (it reads the package's
// configuration when it is made) with no user and no web interface but the viewer's id, and
// the lobby texts the players show (exit question, progress, speed); a room list on `scene`.
inline ZorvGameLayer* SetUpReplayLobby(engine::Node* scene, int viewer) {
    QuamLogicLayer::shareQuamLogicLayer();
    QuamLogicLayer::ClearUserLoginInfo();
    QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl[0] = '\0';  // no web interface unless a test has one
    QuamLogicLayer::m_UserInfo.iUserID = viewer;
    QuamLobbyText::g_szLobbyText.assign(120, "");
    QuamLobbyText::g_szLobbyText[100] = "确定退出回放吗？";
    QuamLobbyText::g_szLobbyText[103] = "进度：%d/%d";
    QuamLobbyText::g_szLobbyText[104] = "速度：x%d";
    ZorvGameLayer* roomList = new ZorvGameLayer(nullptr);
    scene->addChild(roomList);
    roomList->release();
    return roomList;
}

// Takes `player` off the stage when it still is, runs a frame, and drops the lobby's state.
inline void TearDownReplayLobby(engine::Node* player, bool onStage) {
    if (player && onStage) player->removeFromParentAndCleanup(true);
    engine::stepFrames(1);
    QuamLobbyText::g_szLobbyText.clear();
    if (g_pLogicLayer) g_pLogicLayer->release();
    QuamLogicLayer::ClearUserLoginInfo();
}

// Appends a record; its listed length is that of its hexadecimal text (twice its bytes).
inline void AddReplayRecord(OneReplay* replay, const std::string& record) {
    replay->m_vcReplayMsg.push_back(record);
    replay->m_vcMsgLen.push_back(static_cast<int>(record.size() * 2));
}

// The game's player, opened on `roomList` with `replay`; null (a test failure) when the
// factory has none, it is already running or it is not a `Player`.
template <class Player>
Player* OpenReplayPlayer(int gameId, OneReplay* replay, engine::Node* roomList) {
    IReplayPlayer* shared = AppWindowFactory::Instance().ShareReplayView(gameId);
    EXPECT_NE(shared, nullptr);
    if (!shared) return nullptr;
    EXPECT_FALSE(shared->GetReplayLayer()->isRunning());
    shared->InitReplayData(replay);
    roomList->addChild(shared->GetReplayLayer(), 105);
    shared->GetReplayLayer()->release();
    Player* player = dynamic_cast<Player*>(shared);
    EXPECT_NE(player, nullptr);
    return player;
}

// Whether a player of that kind is in the room list (a removed one is destroyed: the room
// list held its only reference).
template <class Player>
bool ReplayPlayerOnStage(engine::Node* roomList) {
    for (engine::Node* child : roomList->getChildren()) {
        if (dynamic_cast<Player*>(child)) return true;
    }
    return false;
}

// Seconds of frames until `counter` changes, at most `limit`.
inline float SecondsUntilChange(const int& counter, float limit = 10) {
    const int start = counter;
    int frames = 0;
    while (counter == start && frames < static_cast<int>(limit * 60)) {
        engine::stepFrames(1);
        ++frames;
    }
    return frames / 60.0f;
}
