#pragma once
// Test environment of the lobby's rooms: the lobby shell's environment (application scene,
// scripted web interface, device stand-in, stepped clock) with a pair of scripted table
// servers on 127.0.0.1 whose port the room information names. The room information offers a
// room-card room type of each game with its rule words (mahjong 13, the partner game 30, Dou
// Di Zhu 21: W5 10408 and W6 30201 give the round options (8 rounds, 1 card), (4, 2), (1, 3)),
// open all day, each game on a server id of its own. Screens are driven by touches where their buttons stand.
#include "lobby/shell/ShellTestEnv.h"

#include "ddz/view/SanRenGameView.h"
#include "engine/Sprite.h"
#include "engine/Values.h"
#include "framework/ui/ZorvLableText.h"
#include "framework/net/ByteReader.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/ui/GameLogicLayer.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/rooms/QuamCreaFdRoomLayer.h"
#include "lobby/rooms/QuamCreateRoomItem.h"
#include "lobby/rooms/QuamJoinGameLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby/rooms/QuamRuleNameItem.h"
#include "lobby/screens/QuamPT.h"
#include "support/DdzServerScript.h"
#include "support/FrameworkServerScript.h"
#include "widgets/AsciiImageLabel.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/QuamNumShow.h"

namespace roomstest {

using namespace shelltest;
using ns_ddz_Zuqhimvelo::SanRenGameView;

constexpr char kToken[] = "tok-1001-secret";  // the shell script's token
constexpr int kTypeMahjong = 130001;
constexpr int kTypePartner = 300001;
constexpr int kTypeDdz = 210001;
constexpr int kServerMahjong = 1;     // each game's rooms on a server id of its own,
constexpr int kServerPartner = 2;     // all on the table servers' port
constexpr int kServerDdz = 3;

class RoomsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(table.IsListening());
        web.SetDefault(TXMSG_ROOM_INFO_NEW, DefaultRooms().Bytes());
        // A user of its own for each test: the game-state log keeps what it sent for a user
        // for the process.
        static int s_iNextUser = 5001;
        userId = s_iNextUser++;
        web.SetDefault(TXMSG_USER_LOGIN, LobbyLoginAnswer(userId, kToken, "openid-1", "openkey-1-secret"));
        // The game-state log reads its address once a process: it is pointed at this test's.
        CopyBounded(GameLogicLayer::m_szLogHttpUrl, static_cast<int>(sizeof GameLogicLayer::m_szLogHttpUrl),
                    web.Url("interface"));
        ZorvWebClient::shareWebClient()->AddUrlUseHex(GameLogicLayer::m_szLogHttpUrl);
        QuamRoomListLayer::m_iIfCreateRoom = QuamRoomListLayer::m_iCreatRuleType = 0;
        QuamRoomListLayer::m_iCreatPlayerType = QuamRoomListLayer::m_iRoomCode = 0;
        QuamRoomListLayer::m_iCreatClubID = QuamRoomListLayer::m_iIfIntoChge = 0;
        QuamLogicLayer::m_mapCreateRoomDef.clear();
    }
    void TearDown() override {
        ShellTest::TearDown();
        QuamLogicLayer::m_mapCreateRoomDef.clear();
        QuamRoomListLayer::m_iIfCreateRoom = QuamRoomListLayer::m_iCreatRuleType = 0;
        QuamRoomListLayer::m_iRoomCode = QuamRoomListLayer::m_iCreatClubID = 0;
    }

    // The three games' room-card room types on the table server, open all day.
    LobbyRoomInfo DefaultRooms() const {
        LobbyRoomInfo rooms;
        rooms.Server(kServerMahjong, table.MainPort())
            .Server(kServerPartner, table.MainPort())
            .Server(kServerDdz, table.MainPort())
            .Type(kTypeMahjong, 1, 10408, 30201, 10408, 10408)
            .Type(kTypePartner, 1, 10408, 30201)
            .Type(kTypeDdz, 1, 10408, 30201)
            .Room(kServerMahjong, kTypeMahjong)
            .Room(kServerPartner, kTypePartner)
            .Room(kServerDdz, kTypeDdz);
        return rooms;
    }

    // The whole first launch to the main lobby, and the lobby's pop-ups decided after it.
    bool EnterLobby() {
        if (!LoginToLobby()) return false;
        Step(0.2f);
        return InLobby();
    }

    static QuamRoomListLayer* Rooms() { return dynamic_cast<QuamRoomListLayer*>(GameSceneBase::m_pRoomList); }
    static QuamCreaFdRoomLayer* Dialog() { return QuamCreaFdRoomLayer::IsShown() ? QuamCreaFdRoomLayer::shareInstance() : nullptr; }
    static QuamJoinGameLayer* Keypad() { return QuamJoinGameLayer::IsShown() ? QuamJoinGameLayer::shareInstance() : nullptr; }
    static QuamCreateRoomItem* Page() { return Dialog() ? Dialog()->GetRulePage() : nullptr; }

    // Taps the main lobby's create or join button and lets the window come up.
    void TapCreate() {
        TapButton(Lobby()->m_pMainLayer.get(), "quam_lob_create_room_bk.png");
        Step(0.2f);
    }
    void TapJoin() {
        TapButton(Lobby()->m_pMainLayer.get(), "quam_lob_join_room_bk.png");
        Step(0.2f);
    }
    // Taps the keypad's keys in turn (digits, 10 delete, 11 clear).
    void TapKeys(std::initializer_list<int> keys) {
        for (int key : keys) {
            ASSERT_NE(Keypad(), nullptr);
            Tap(Keypad()->GetKey(key));
        }
    }
    // Taps the game-name row of `gameId` in the create dialog.
    void TapGame(int gameId) {
        QuamCreaFdRoomLayer* dialog = Dialog();
        ASSERT_NE(dialog, nullptr);
        for (LobbyNewSlideItem* row : dialog->GetGameList()->m_vcItems) {
            if (dialog->m_vcCreateRoomDef[static_cast<std::size_t>(row->GetTag())].iValue[0] != gameId) continue;
            engine::tapAtDesignPoint(row->getParent()->convertToWorldSpace(row->getPosition()));
            engine::stepFrames(1);
            return;
        }
        FAIL() << "no row of game " << gameId;
    }
    // The room-code digits the keypad's display shows, as text ("" when it is hidden).
    static std::string DisplayedCode() {
        QuamNumShow* display = Keypad() ? Keypad()->GetDisplay() : nullptr;
        if (!display || !display->isVisible()) return "";
        std::string dump = engine::dumpTree(display), code;
        const std::string key = "frame=\"quam_join_num_";
        for (std::size_t at = dump.find(key); at != std::string::npos; at = dump.find(key, at + 1)) {
            code += dump[at + key.size()];
        }
        return code;
    }

    // The reports of web type 241 until one with (log type, state); whether it came.
    bool WaitStateReport(int logType, int state, int timeoutMs = 2000) {
        LobbyWebRequest report;
        while (web.WaitRequest(241, &report, timeoutMs)) {
            ByteReader body(report.strRecord.data(), static_cast<int>(report.strRecord.size()));
            if (body.ReadI32(148) == logType && body.ReadI32(144) == state) return true;
        }
        return false;
    }

    // The table view the room list made, null before.
    static SanRenGameView* View() { return dynamic_cast<SanRenGameView*>(GameSceneBase::m_pGameView); }
    // Frames until the room list has made the table view and its main socket is connected;
    // the main server takes it and reads the authentication.
    bool AcceptMain(FrameworkServerScript::AuthenReq* req) {
        if (!StepUntil([] { return View() && View()->IsMainSocketConnect(); }, 3.0f)) return false;
        return table.main->Accept() && table.mainScript->ExpectAuthen(req);
    }
    // After the main socket's authentication result: frames until the second socket comes;
    // its server takes it and reads the authentication.
    bool AcceptSecond(FrameworkServerScript::AuthenReq* req) {
        for (int i = 0; i < 300; ++i) {
            engine::stepFrames(1);
            if (table.all->Accept(5)) return table.allScript->ExpectAuthen(req);
        }
        return false;
    }
    // Both sockets authenticated for the shell's user (checked), the table shown.
    void AuthenticateTable(int roomKey = 0) {
        FrameworkServerScript::AuthenReq main, all;
        ASSERT_TRUE(AcceptMain(&main));
        EXPECT_EQ(main.iUserID, userId);
        EXPECT_EQ(main.strUserString, kToken);
        EXPECT_EQ(main.iRoomKey, roomKey);
        ASSERT_TRUE(table.mainScript->SendAuthenRes(0, userId));
        ASSERT_TRUE(AcceptSecond(&all));
        EXPECT_EQ(all.iUserID, userId);
        EXPECT_EQ(all.strUserString, kToken);
        ASSERT_TRUE(table.allScript->SendAuthenRes(0, userId));
    }
    // Frames until the table view's queue has been handled (at most `seconds`).
    bool PumpTable(float seconds = 1.0f) {
        return StepUntil([] { return View() && View()->isRunning(); }, seconds) && (Step(0.3f), true);
    }
    // The three seats and the sit result of a room-card room: the own player at seat 1.
    void SeatThree(int roomId, int games) {
        const int users[3] = {70003, userId, 70002};
        for (int seat : {1, 0, 2}) {
            ASSERT_TRUE(ddz.SendPlayer(DdzServerScript::Player(users[seat], seat, seat == 1 ? "Nick" : "Other")));
        }
        ASSERT_TRUE(ddz.SendSitDown(1, roomId, games));
        Step(0.5f);
    }

    TableServers table;
    DdzServerScript ddz{*table.main};
    int userId = 0;  // the user this test logs in as (its own)
};

}  // namespace roomstest
