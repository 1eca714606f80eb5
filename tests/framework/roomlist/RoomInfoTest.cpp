// The room information: the answer's records read only within the bytes received, the signed
// request of web type 40961 as the scripted web interface sees it, the fetch's result codes
// and its 10-second spacing, the older per-game request, room items and the refresh.
#include "RoomListTestEnv.h"
#include "framework/platform/OsApiCommon.h"
#include "framework/store/DeployKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace roomlisttest;

Answer TwoRoomsOfOneType(int port) {
    Answer a;
    a.servers = {{7, "127.0.0.1", port, "10.1.2.3", port + 10}};
    a.types = {{210001, 100, 5000, 1, {11, 12, 13, 14, 15, 16}}, {210002, 0, 900, 0, {0, 0, 0, 0, 0, 0}}};
    a.rooms = {{7, 210001, 8, 10}, {7, 210001, 22, 4}, {9, 210002, 0, 24}};
    return a;
}

TEST_F(RoomListTest, AnswerIsReadOnlyWithinTheBytesReceived) {
    const std::string good = TwoRoomsOfOneType(9000).Bytes();
    struct Case {
        const char* name;
        std::string bytes;
        int code;
    } cases[] = {
        {"good", good, RoomListLayer::HTTP_INFO_OK},
        {"good with trailing bytes", good + "xx", RoomListLayer::HTTP_INFO_OK},
        {"one room short", good.substr(0, good.size() - 24), RoomListLayer::HTTP_INFO_MALFORMED},
        {"one byte short", good.substr(0, good.size() - 1), RoomListLayer::HTTP_INFO_MALFORMED},
        {"zero servers", TwoRoomsOfOneType(9000).Bytes(0), RoomListLayer::HTTP_INFO_MALFORMED},
        {"zero rooms", TwoRoomsOfOneType(9000).Bytes(Answer::kReal, Answer::kReal, 0), RoomListLayer::HTTP_INFO_MALFORMED},
        {"negative count", TwoRoomsOfOneType(9000).Bytes(Answer::kReal, -5), RoomListLayer::HTTP_INFO_MALFORMED},
        {"counts that overflow", TwoRoomsOfOneType(9000).Bytes(0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF),
         RoomListLayer::HTTP_INFO_MALFORMED},
        {"counts only", good.substr(0, 16), RoomListLayer::HTTP_INFO_MALFORMED},
        {"three bytes", good.substr(0, 3), RoomListLayer::HTTP_INFO_MALFORMED},
        {"empty", "", RoomListLayer::HTTP_INFO_MALFORMED},
        {"server error", Answer::Error(3, "closed for maintenance"), RoomListLayer::HTTP_INFO_SERVER_ERROR},
    };
    for (const Case& c : cases) {
        RoomInfoLists lists;
        lists.vcRoom.resize(1);
        char text[256] = "unchanged";
        int code = RoomListLayer::ParseRoomInfo(c.bytes.data(), static_cast<int>(c.bytes.size()), &lists, text,
                                                sizeof text);
        EXPECT_EQ(code, c.code) << c.name;
        if (code != RoomListLayer::HTTP_INFO_OK) {
            EXPECT_EQ(lists.vcRoom.size(), 1u) << c.name << ": the lists are left alone";
        }
    }
    RoomInfoLists lists;
    char text[8];
    ASSERT_EQ(RoomListLayer::ParseRoomInfo(good.data(), static_cast<int>(good.size()), &lists, text, sizeof text), 0);
    ASSERT_EQ(lists.vcServer.size(), 1u);
    ASSERT_EQ(lists.vcRoomType.size(), 2u);
    ASSERT_EQ(lists.vcRoom.size(), 3u);
    const unsigned char* ip = reinterpret_cast<const unsigned char*>(&lists.vcServer[0].dwProxyIP);
    EXPECT_EQ(std::vector<int>(ip, ip + 4), (std::vector<int>{10, 1, 2, 3}));
    EXPECT_EQ(lists.vcServer[0].iProxyPort, 9010);
    EXPECT_EQ(lists.vcRoomType[0].iMaxMoney, 5000);
    EXPECT_EQ(lists.vcRoomType[0].iValue[5], 16);
    EXPECT_EQ(lists.vcRoom[1].iOpenHour, 22);
    const std::string error = Answer::Error(3, "closed for maintenance");
    RoomListLayer::ParseRoomInfo(error.data(), static_cast<int>(error.size()), &lists, text, sizeof text);
    EXPECT_STREQ(text, "closed ") << "cut to the caller's buffer";
}

TEST_F(RoomListTest, FetchSendsTheSignedRoomInformationRequestAndBuildsTheItems) {
    std::string errorText;
    ASSERT_EQ(Fetch(HexOk(TwoRoomsOfOneType(9000).Bytes()), &errorText), RoomListLayer::HTTP_INFO_OK);
    EXPECT_EQ(errorText, Text("http_error_txt", "game coution info"));
    const std::string record = NextRecord();
    ASSERT_EQ(record.size(), 148u + 32u) << "the record and the web client's digest";
    EXPECT_EQ(GetI32(record, 32), 40961);
    EXPECT_EQ(GetI32(record, 104), 70001);
    EXPECT_EQ(record.substr(108, 12), std::string("token-70001") + '\0');
    EXPECT_EQ(GetI32(record, 140), 21);
    EXPECT_EQ(GetI32(record, 144), 0);
    char sign[19];
    ASSERT_TRUE(DeployKeys::GetText("web_sign", "head_sign_text", sign, sizeof sign));
    char digest[33];
    const std::string signedPart = record.substr(32, 148 - 32) + sign;
    MakeMD5(signedPart.data(), static_cast<int>(signedPart.size()), digest);
    EXPECT_EQ(record.substr(0, 32), digest);

    roomList->SetRoomItemInfo(true);
    ASSERT_EQ(roomList->lastItems.size(), 2u) << "the room on the unknown server 9 has no item";
    EXPECT_EQ(roomList->lastItems[0].iGameID, 21);
    EXPECT_EQ(roomList->lastItems[1].pRoomInfo->iOpenHour, 22);
    EXPECT_EQ(roomList->lastItems[1].pServerInfo->iServerID, 7);

    // Within 9 s nothing is asked; 10 s later the lists are fetched again.
    time->Clock().advanceMs(9000);
    EXPECT_EQ(Fetch(HexOk(Answer::Error(1, "not asked"))), RoomListLayer::HTTP_INFO_OK);
    EXPECT_EQ(server.Requests(), 1);
    time->Clock().advanceMs(1000);
    EXPECT_EQ(Fetch(HexOk(Answer::Error(1, "asked"))), RoomListLayer::HTTP_INFO_SERVER_ERROR);
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(RoomListTest, FetchFailuresKeepTheListsAndSayWhy) {
    ASSERT_EQ(Fetch(HexOk(TwoRoomsOfOneType(9000).Bytes())), 0);
    struct Case {
        const char* name;
        ScriptedWebServer::Answer answer;
        int code;
        const char* text;  // null: the default text
    } cases[] = {
        {"server error", HexOk(Answer::Error(5, "no rooms today")), RoomListLayer::HTTP_INFO_SERVER_ERROR,
         "no rooms today"},
        {"malformed", HexOk(TwoRoomsOfOneType(9000).Bytes(2)), RoomListLayer::HTTP_INFO_MALFORMED, nullptr},
        {"too long", HexOk(std::string(10241, 'x')), RoomListLayer::HTTP_INFO_TOO_LONG, nullptr},
        {"not found", ScriptedWebServer::Raw(ScriptedWebServer::Head("404 Not Found", {"Content-Length: 0"})),
         RoomListLayer::HTTP_INFO_TRANSPORT, nullptr},
    };
    for (const Case& c : cases) {
        time->Clock().advanceMs(10000);
        std::string text;
        EXPECT_EQ(Fetch(c.answer, &text), c.code) << c.name;
        EXPECT_EQ(text, c.text ? c.text : Text("http_error_txt", "game coution info")) << c.name;
        EXPECT_EQ(roomList->m_vcRoomInfo.size(), 3u) << c.name;
    }
    // An answer of exactly 10,240 bytes still fits.
    time->Clock().advanceMs(10000);
    std::string full = TwoRoomsOfOneType(9000).Bytes();
    full += std::string(10240 - full.size(), '\0');
    EXPECT_EQ(Fetch(HexOk(full)), RoomListLayer::HTTP_INFO_OK);

    time->Clock().advanceMs(10000);
    OfflineDevice offline;
    OsApiCommon::shareOsApiCommon(&offline);
    EXPECT_EQ(Fetch(HexOk(TwoRoomsOfOneType(9000).Bytes())), RoomListLayer::HTTP_INFO_NO_NETWORK);
    OsApiCommon::m_pOsApiCommon = nullptr;
    EXPECT_EQ(server.Requests(), 6);
}

TEST_F(RoomListTest, OlderFormAsksPerGameAndNumbersTheRoomTypesByGame) {
    roomList->m_bUseNewHttpReq = false;
    roomList->m_iExtraGameID = 13;
    roomList->m_iRoomListValue = 5;
    Answer mahjong;
    mahjong.servers = {{1, "127.0.0.1", 9100, "0.0.0.0", 0}};
    mahjong.types = {{3, 0, 100, 1, {0, 0, 0, 0, 0, 0}}};
    mahjong.rooms = {{1, 3, 0, 24}};
    Answer cards = mahjong;
    cards.servers[0].id = 2;
    cards.rooms[0].server = 2;
    server.Push(HexOk(mahjong.Bytes()));
    ASSERT_EQ(Fetch(HexOk(cards.Bytes())), RoomListLayer::HTTP_INFO_OK);
    for (int gameId : {13, 21}) {
        const std::string record = NextRecord();
        ASSERT_EQ(record.size(), 152u + 32u);
        EXPECT_EQ(GetI32(record, 32), 4);
        EXPECT_EQ(GetI32(record, 144), gameId);
        EXPECT_EQ(GetI32(record, 148), 5);
    }
    ASSERT_EQ(roomList->m_vcRoomTypeInfo.size(), 2u);
    EXPECT_EQ(roomList->m_vcRoomTypeInfo[0].iRoomTypeID, 130003);
    EXPECT_EQ(roomList->m_vcRoomInfo[1].iRoomTypeID, 210003);
    roomList->SetRoomItemInfo(false);
    ASSERT_EQ(roomList->lastItems.size(), 2u);
    EXPECT_EQ(roomList->lastItems[0].iGameID, 13);
    EXPECT_EQ(roomList->lastItems[1].iGameID, 21);
    // The same game again: nothing to ask.
    time->Clock().advanceMs(20000);
    char text[64];
    EXPECT_EQ(roomList->GetHttpInfo(text), RoomListLayer::HTTP_INFO_OK);
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(RoomListTest, RefreshAfterAnHourFetchesAgainAndRebuildsTheItems) {
    ASSERT_EQ(Fetch(HexOk(TwoRoomsOfOneType(9000).Bytes())), 0);
    const int reorders = roomList->reorders;
    roomList->m_bAutoRefresh = false;
    time->Clock().advanceMs(3600 * 1000);
    roomList->CallBackGameEnterForeGround();
    engine::stepSeconds(0.2f);
    EXPECT_EQ(server.Requests(), 1) << "not marked for refreshing and not forced";

    server.Push(HexOk(TwoRoomsOfOneType(9000).Bytes()));
    roomList->RefreshRoomInfo(1);
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Box()->m_strMsg, Text("http_enter_tip", "game coution info"));
    ASSERT_TRUE(PumpUntil([&]() { return server.Requests() == 2 && !BoxShown(); }));
    EXPECT_EQ(roomList->reorders, reorders + 1);

    // A failed refresh shows the text with its code; its button leaves the room list.
    time->Clock().advanceMs(3600 * 1000);
    server.Push(HexOk(TwoRoomsOfOneType(9000).Bytes(0)));
    roomList->m_bAutoRefresh = true;
    roomList->CallBackGameEnterForeGround();
    ASSERT_TRUE(PumpUntil([&]() { return server.Requests() == 3 && Box()->m_iMsgBoxType == MSG_BOX_CONFIRM; }));
    EXPECT_EQ(Box()->m_strMsg, Text("http_error_txt", "game coution info") + " 6");
    Box()->OnBtnConfirm(nullptr);
    ASSERT_TRUE(PumpUntil([&]() { return !scene->quits.empty(); }));
    EXPECT_EQ(scene->quits, std::vector<bool>{false});
}

}  // namespace
