#pragma once
// What the table views' test environments share: the process-wide state a table view reads,
// reset before each test; the frames that let a view's message queue run dry; a view
// connected and authenticated on both sockets to a pair of scripted table servers on
// 127.0.0.1 (support/FrameworkServerScript.h); and an application scene recording the view's
// ways out. The engine's clock is stepped frame by frame; nothing sleeps.
#include "engine/Node.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/GameSceneBase.h"
#include "framework/scene/GameViewBase.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "support/FrameworkServerScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tableviewtest {

// An application scene that records the view's ways out (QuitGameView(true): to the room
// list, false: to the lobby) and builds nothing.
class QuitRecordingScene : public GameSceneBase {
public:
    ZorvLoadingBase* CreateInstanceLoading() override { return nullptr; }
    RoomListLayer* CreateInstanceRoomListLayer(int) override { return nullptr; }
    GameViewBase* CreateInstanceGameView(ZorvLoadingBase*, int) override { return nullptr; }
    int CallBackLoadResource(ZorvGameLayer*, int, int step) override { return step; }
    void CallBackResetGameAuthenVersion(int, int) override {}
    void QuitGameView(bool showRoomList) override { quits.push_back(showRoomList); }
    std::vector<bool> quits;
};

// The main-message hold, the player's user and GPS records and the room list's creation
// values back at their start.
inline void ResetTableGlobals() {
    GameViewBase::m_iLockMainMsgCount = 0;
    GameViewBase::m_iLockMainMsgTime = 0;
    std::memset(&QuamLogicLayer::m_UserInfo, 0, sizeof QuamLogicLayer::m_UserInfo);
    std::memset(&QuamLogicLayer::m_GPSInfo, 0, sizeof QuamLogicLayer::m_GPSInfo);
    QuamRoomListLayer::m_iIfCreateRoom = 0;
    QuamRoomListLayer::m_iCreatRuleType = 0;
    QuamRoomListLayer::m_iCreatPlayerType = 0;
    QuamRoomListLayer::m_iCreatClubID = 0;
    QuamRoomListLayer::m_iRoomCode = 0;
}

// Whether the view holds its main-message queue.
inline bool MessagesHeld() { return GameViewBase::m_iLockMainMsgCount > 0 || GameViewBase::m_iLockMainMsgTime > 0; }

// Frames until every queued message of `view` was handled and nothing holds the queue (at
// most `maxSeconds` of engine time); the frames it took. `View` has QueueSize().
template <class View>
int SettleView(const View* view, float maxSeconds) {
    const int limit = static_cast<int>(maxSeconds * 60);
    int frames = 0;
    do {
        engine::stepFrames(1);
        ++frames;
    } while ((view->QueueSize() > 0 || MessagesHeld()) && frames < limit);
    return frames;
}

// Aims the view's settings at `table` as user `userId` of game `gameId`, connects and
// authenticates `view` on the main socket, puts it on `scene` and lets it open the second
// socket, which authenticates too. `View` has AllSocketConnected().
template <class View>
void ConnectView(TableServers& table, engine::Node* scene, View* view, int userId, int gameId) {
    ASSERT_TRUE(table.IsListening());
    GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    g.iUserID = userId;
    g.iNoLoginMode = 0;
    g.iGameID = gameId;
    std::snprintf(g.szServerIP, sizeof g.szServerIP, "127.0.0.1");
    g.wServerPort = static_cast<uint16_t>(table.MainPort());
    view->IniMainSocketAuthen();
    ASSERT_TRUE(view->IsMainSocketConnect());
    ASSERT_TRUE(table.main->Accept());
    ASSERT_TRUE(table.mainScript->ExpectAuthen(nullptr));
    ASSERT_TRUE(table.mainScript->SendAuthenRes(0, userId));
    scene->addChild(view);
    engine::stepFrames(1);
    ASSERT_TRUE(view->AllSocketConnected());
    ASSERT_TRUE(table.all->Accept());
    ASSERT_TRUE(table.allScript->ExpectAuthen(nullptr));
}

}  // namespace tableviewtest
