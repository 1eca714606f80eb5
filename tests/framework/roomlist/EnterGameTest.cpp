// Choosing a room and entering a table: opening hours, the seeded random choice among the open
// rooms of a type, the money range, entering against the scripted game server up to the
// view's authentication report, and what each report makes the room list show.
#include "RoomListTestEnv.h"
#include "framework/store/ZorvLocalData.h"
#include "support/FrameworkServerScript.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace roomlisttest;

Answer Rooms(int port) {
    Answer a;
    a.servers = {{7, "127.0.0.1", port, "127.0.0.2", port + 10}, {8, "127.0.0.1", port, "0.0.0.0", 0}};
    a.types = {{210001, 100, 5000, 1, {11, 12, 13, 14, 15, 16}}, {210002, 0, 900, 0, {0, 0, 0, 0, 0, 0}}};
    // Type 210001: open all day on servers 7 and 8, and one room open 22:00-02:00.
    a.rooms = {{7, 210001, 0, 24}, {8, 210001, 0, 24}, {7, 210001, 22, 4}, {8, 210002, 9, 2}};
    return a;
}

class EnterGame : public RoomListTest {
protected:
    void Load(int port) {
        ASSERT_EQ(Fetch(HexOk(Rooms(port).Bytes())), 0);
        roomList->SetRoomItemInfo(true);
        ASSERT_EQ(roomList->m_vcRoomItem.size(), 4u);
    }
    RoomItemInfo* Item(int index) { return &roomList->m_vcRoomItem[static_cast<size_t>(index)]; }
    // The rooms name `table`; the press on item `index` is accepted and the view is made.
    void PressUntilTheViewExists(TableServers& table, int index) {
        ASSERT_TRUE(table.IsListening());
        Load(table.MainPort());
        SetLocalHour(12);
        GameViewBase::m_GlobalInfo.iResultValueA = 200;
        ASSERT_EQ(roomList->onBtnEnterGame(Item(index)), RoomListLayer::ENTER_OK);
        ASSERT_TRUE(PumpUntil([&]() { return GameSceneBase::m_pGameView != nullptr; }));
    }
};

TEST_F(EnterGame, OpeningHoursAcrossMidnightAndAllDay) {
    struct Case {
        int open, span, hour;
        bool expected;
    } cases[] = {
        {22, 4, 23, true}, {22, 4, 1, true},  {22, 4, 2, false}, {22, 4, 21, false}, {22, 4, 22, true},
        {0, 24, 0, true},  {0, 24, 23, true}, {8, 10, 8, true},  {8, 10, 17, true},  {8, 10, 18, false},
        {8, 10, 7, false}, {3, 0, 3, false},
    };
    for (const Case& c : cases) {
        HttpRoomInfo room{0, 0, c.open, c.span, {0, 0}};
        EXPECT_EQ(RoomListLayer::IsRoomOpenAtHour(room, c.hour), c.expected)
            << c.open << "+" << c.span << " at " << c.hour;
    }
    Load(9000);
    SetLocalHour(23);
    EXPECT_TRUE(roomList->CheckRoomTime(Item(2)));
    SetLocalHour(2);
    EXPECT_FALSE(roomList->CheckRoomTime(Item(2)));
    EXPECT_FALSE(roomList->CheckRoomTime(Item(3)));
}

TEST_F(EnterGame, SeededChoiceSpreadsOverTheOpenRoomsOfTheTypeOnly) {
    Load(9000);
    SetLocalHour(12);
    roomList->m_stRand = ZorvRandKiss();
    roomList->m_stRand.c = 4242;
    std::map<int, int> chosen;
    const int kPicks = 2000;
    for (int i = 0; i < kPicks; ++i) {
        RoomItemInfo* item = roomList->ChooseOpenRoomItem(Item(2));
        ASSERT_NE(item, nullptr);
        ++chosen[static_cast<int>(item - Item(0))];
    }
    EXPECT_EQ(chosen.size(), 2u) << "the closed 22:00 room and the other type are never chosen";
    EXPECT_GT(chosen[0], kPicks * 2 / 5);
    EXPECT_GT(chosen[1], kPicks * 2 / 5);
    SetLocalHour(20);
    EXPECT_EQ(roomList->onBtnEnterGame(Item(3)), RoomListLayer::ENTER_NO_OPEN_ROOM);
    EXPECT_EQ(roomList->onBtnEnterGame(nullptr), RoomListLayer::ENTER_NO_OPEN_ROOM);
}

TEST_F(EnterGame, MoneyMustLieInTheRoomTypesRange) {
    Load(9000);
    SetLocalHour(12);
    struct Case {
        int money;
        int result;
    } cases[] = {
        {99, RoomListLayer::ENTER_TOO_LITTLE_MONEY},
        {5000, RoomListLayer::ENTER_TOO_MUCH_MONEY},
        {9999, RoomListLayer::ENTER_TOO_MUCH_MONEY},
        {100, RoomListLayer::ENTER_OK},
    };
    for (const Case& c : cases) {
        GameViewBase::m_GlobalInfo.iResultValueA = c.money;
        EXPECT_EQ(roomList->onBtnEnterGame(Item(0)), c.result) << c.money;
        EXPECT_EQ(roomList->m_stChooseInfo.iRoomTypeValue[2], 5000) << "the chosen type's values are kept";
        EXPECT_EQ(roomList->m_stChooseInfo.iRoomTypeValue[9], 16);
    }
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Box()->m_strMsg, Text("http_enter_tip", "game coution info"));
    EXPECT_EQ(roomList->m_vcNextFrameToDo.size(), 1u) << "only the accepted press enters";
}

TEST_F(EnterGame, EnteringCreatesConnectsAndAuthenticatesTheViewThenShowsIt) {
    TableServers table;
    ASSERT_NO_FATAL_FAILURE(PressUntilTheViewExists(table, 1));
    TableView* view = dynamic_cast<TableView*>(GameSceneBase::m_pGameView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(scene->createdFor, std::vector<int>{21});
    EXPECT_EQ(scene->intoGame, (std::vector<std::vector<int>>{{21, 0, 0}}));
    EXPECT_EQ(scene->versionReset, (std::vector<std::vector<int>>{{21, 1}}));
    const GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    EXPECT_STREQ(g.szServerIP, "127.0.0.1");
    EXPECT_EQ(g.wServerPort, table.MainPort());
    EXPECT_EQ(g.iNoLoginMode, 0);
    EXPECT_FALSE(view->isRunning());

    ASSERT_TRUE(table.main->Accept());
    FrameworkServerScript::AuthenReq req;
    ASSERT_TRUE(table.mainScript->ExpectAuthen(&req));
    EXPECT_EQ(req.iUserID, 70001);
    EXPECT_EQ(req.iRoomKey, 0);
    EXPECT_EQ(req.strVersion, "V1.01");
    FrameworkServerScript::AuthenRes ok;
    ok.iUserID = 70001;
    ASSERT_TRUE(table.mainScript->SendAuthenRes(ok));
    // The room list pumps the view until its report shows it.
    ASSERT_TRUE(PumpUntil([&]() { return view->isRunning(); }));
    EXPECT_EQ(view->getParent(), scene);
    ASSERT_TRUE(table.all->Accept());
    ASSERT_TRUE(table.allScript->ExpectAuthen(nullptr));
    ASSERT_TRUE(PumpUntil([&]() { return view->authenOK == 1 && !roomList->isRunning(); }));
    EXPECT_EQ(roomList->getParent(), nullptr) << "the room list leaves the stage";
}

TEST_F(EnterGame, LockedUserReentersTheServerTheTableNames) {
    TableServers table;
    ASSERT_NO_FATAL_FAILURE(PressUntilTheViewExists(table, 0));
    ASSERT_TRUE(table.main->Accept());
    ASSERT_TRUE(table.mainScript->ExpectAuthen(nullptr));
    FrameworkServerScript::AuthenRes locked;
    locked.iResult = 1;
    locked.iValue20 = 21;    // game id
    locked.iValue24 = 4321;  // room key
    locked.iValue28 = 8;     // server id
    ASSERT_TRUE(table.mainScript->SendAuthenRes(locked));
    ASSERT_TRUE(PumpUntil([&]() { return scene->createdFor.size() == 2; }));
    EXPECT_EQ(scene->intoGame.back(), (std::vector<int>{21, 4321, 0}));
    ASSERT_TRUE(table.main->Accept());
    FrameworkServerScript::AuthenReq req;
    ASSERT_TRUE(table.mainScript->ExpectAuthen(&req));
    EXPECT_EQ(req.iRoomKey, 4321);
    EXPECT_EQ(roomList->m_stChooseInfo.iRoomKey, 0) << "the stored room key is used once";
}

TEST_F(EnterGame, ReportsThatFailShowTheirTextAndLeaveThroughQuitInner) {
    Load(9000);
    const engine::MenuSelector quit = engine::menuSelector(&RoomListLayer::QuitInner);
    struct Case {
        const char* name;
        int result, gameId;
        bool useProxy;
        std::string text;
        MessageBoxType type;
        bool quits;
    } cases[] = {
        {"already at a table of a game without rooms here", 1, 13, false, Text("authen_error_2", "game authen error"),
         MSG_BOX_CONFIRM, true},
        {"invalid token", 2, 0, false, Text("authen_error_14", "game authen error"), MSG_BOX_CONFIRM, true},
        {"no server, direct", 125, 0, false, "[10.0.0.5:6001]" + Text("authen_error_125", "game authen error"),
         MSG_BOX_CONFIRM, false},
        {"no server, proxy", 125, 0, true, "[proxy.test:8080:6001]" + Text("authen_error_125", "game authen error"),
         MSG_BOX_CONFIRM, false},
        {"unknown code", 77, 0, false, "error code:[77]", MSG_BOX_CONFIRM, false},
    };
    for (const Case& c : cases) {
        GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
        std::snprintf(g.szServerIP, sizeof g.szServerIP, "10.0.0.5");
        g.wServerPort = 6001;
        g.bUseProxy = c.useProxy;
        std::snprintf(g.szProxyIP, sizeof g.szProxyIP, "proxy.test");
        g.iProxyPort = 8080;
        roomList->GameViewAuthenResult(c.result, 8, 4321, c.gameId);
        EXPECT_TRUE(BoxShown()) << c.name;
        EXPECT_EQ(Box()->m_strMsg, c.text) << c.name;
        EXPECT_EQ(Box()->m_iMsgBoxType, c.type) << c.name;
        EXPECT_EQ(Box()->m_pfnConfirm == quit, c.quits) << c.name;
    }
    EXPECT_EQ(ZorvLocalData::sharedLocalData()->getIntegerForKey("key_lobby_invalid_token", 0), 1);
    EXPECT_TRUE(roomList->m_vcNextFrameToDo.empty()) << "no re-entry for a game without rooms here";
}

}  // namespace
