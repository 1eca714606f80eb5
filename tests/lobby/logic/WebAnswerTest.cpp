// The readers of the web answers on byte fixtures: well-formed answers, answers cut short,
// and hostile counts, offsets and texts.
#include "lobby/logic/QuamWebMsg.h"

#include "lobby/LobbyAnswers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

namespace {

using lobbytest::UserInfoAnswer;

std::string Ok() { return lobbytest::OkAnswer(); }

std::string Counted(int count, int recordSize, int present) {
    LobbyAnswer a;
    a.I32(0).I32(count);
    for (int i = 0; i < present; ++i) a.I32(i + 1).PadTo(8 + (i + 1) * recordSize);
    return a.Bytes();
}

TEST(WebAnswerHead, FailuresCarryCodeAndTextAndShortAnswersAreRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
        int rt, code;
        const char* text;
    } cases[] = {
        {"success", Ok(), true, 0, 0, ""},
        {"failure with text", LobbyAnswer::Fail(97, "token invalid"), true, 1, 97, "token invalid"},
        {"failure without text", LobbyAnswer().I32(2).I32(5).Bytes(), true, 2, 5, ""},
        {"failure text without terminator", LobbyAnswer().I32(1).I32(3).Raw("abc").Bytes(), true, 1, 3, "abc"},
        {"failure text longer than the field", LobbyAnswer().I32(1).I32(3).Raw(std::string(300, 'x')).Bytes(), true, 1, 3,
         nullptr},
        {"failure without code", LobbyAnswer().I32(1).Raw("ab").Bytes(), false, 0, 0, ""},
        {"three bytes", std::string("\0\0\0", 3), false, 0, 0, ""},
        {"nothing", std::string(), false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebAnswerHead head;
        ASSERT_EQ(ReadWebAnswerHead(c.bytes.data(), static_cast<int>(c.bytes.size()), &head), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(head.iRt, c.rt);
        EXPECT_EQ(head.iCode, c.code);
        if (c.text) {
            EXPECT_STREQ(head.szText, c.text);
        } else {
            EXPECT_EQ(std::strlen(head.szText), sizeof head.szText - 1);
        }
    }
}

TEST(WebAnswerReaders, SecondLoginAnswerFillsTheUserRecordAndNeedsAll360Bytes) {
    QuamUserInfo user{};
    int today = 0;
    std::string full = UserInfoAnswer();
    ASSERT_TRUE(ReadUserInfoRes(full.data(), 360, &user, &today));
    EXPECT_STREQ(user.szNickName, "Nick");
    EXPECT_EQ(user.iSex, 0);  // -1 from the server
    EXPECT_EQ(user.iMoney, 500);
    EXPECT_EQ(user.iRoomCardNum, 30);
    EXPECT_EQ(user.iServerTime, 1700001000);
    EXPECT_EQ(user.iGameID, 21);
    EXPECT_EQ(user.iServerID, 7);
    EXPECT_EQ(user.iCenterID, 8);
    EXPECT_EQ(user.iInviteType, 1);
    EXPECT_STREQ(user.szInviteInfo, "54321");
    EXPECT_EQ(user.bShareRewardOpen, 1);
    EXPECT_EQ(user.bFlag2, 1);
    EXPECT_EQ(user.bFlag3, 1);
    EXPECT_STREQ(user.szHeadImgUrl, "http://img/head.png");
    EXPECT_EQ(user.iSpreadRoomCards, 4);
    EXPECT_EQ(std::vector<int>(user.iRedBagFlag, user.iRedBagFlag + 4), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(user.iMonthCardState, 2);
    EXPECT_EQ(today, 5);

    std::string shortAnswer = UserInfoAnswer(359);
    EXPECT_FALSE(ReadUserInfoRes(shortAnswer.data(), 359, &user, &today));
}

TEST(WebAnswerReaders, NickNameAndInviteDataKeepAt31BytesOfAnUnterminatedField) {
    std::string bytes = UserInfoAnswer();
    std::memset(&bytes[4], 'N', 32);
    std::memset(&bytes[88], '7', 32);
    QuamUserInfo user{};
    int today = 0;
    ASSERT_TRUE(ReadUserInfoRes(bytes.data(), 360, &user, &today));
    EXPECT_EQ(std::string(user.szNickName), std::string(31, 'N'));
    EXPECT_EQ(std::string(user.szInviteInfo), std::string(31, '7'));
}

// Every reader of a counted list refuses counts that the received bytes cannot hold.
TEST(WebAnswerReaders, CountsBeyondTheReceivedBytesAreRefused) {
    using Reader = std::function<bool(const std::string&)>;
    struct Case {
        const char* name;
        Reader read;
        int recordSize;
    } readers[] = {
        {"proxy list", [](const std::string& b) { std::vector<ProxyInfo> v; return ReadProxyListRes(b.data(), (int)b.size(), &v); }, 28},
        {"referral log", [](const std::string& b) { std::vector<QuamSpreadLogInfo> v; return ReadSpreadLogRes(b.data(), (int)b.size(), &v); }, 40},
        {"referred players", [](const std::string& b) { std::vector<QuamSpreadNextUser> v; return ReadSpreadNextUsersRes(b.data(), (int)b.size(), &v); }, 240},
        {"player's clubs", [](const std::string& b) { std::vector<LeagueInfo> v; return ReadLeagueListRes(b.data(), (int)b.size(), &v); }, 236},
    };
    struct Count {
        const char* name;
        int count, present;
        bool ok;
    } counts[] = {
        {"two of two", 2, 2, true}, {"none", 0, 0, true},  {"three of two", 3, 2, false},
        {"negative", -1, 0, false}, {"huge", INT_MAX, 1, false}, {"overflowing product", 0x40000000, 1, false},
    };
    for (const Case& r : readers) {
        for (const Count& c : counts) {
            SCOPED_TRACE(std::string(r.name) + ": " + c.name);
            EXPECT_EQ(r.read(Counted(c.count, r.recordSize, c.present)), c.ok);
        }
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(r.read(LobbyAnswer().I32(0).Raw("\1\0").Bytes()));  // count cut short
    }
}

TEST(WebAnswerReaders, ProxyEntriesKeepTheirAddressBoundedAndPort) {
    std::string bytes = LobbyAnswer().I32(0).I32(2).Text("10.0.0.1", 24).I32(8080).Raw(std::string(24, 'a')).I32(3128).Bytes();
    std::vector<ProxyInfo> list;
    ASSERT_TRUE(ReadProxyListRes(bytes.data(), static_cast<int>(bytes.size()), &list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[0].szAddress, "10.0.0.1");
    EXPECT_EQ(list[0].iPort, 8080);
    EXPECT_EQ(std::string(list[1].szAddress), std::string(24, 'a'));  // the 24-byte field, terminated
    EXPECT_EQ(list[1].iPort, 3128);
}

TEST(WebAnswerReaders, GameConfigurationMergesFreeWindowsAndShareTextsPerGame) {
    std::string bytes = LobbyAnswer()
                            .I32(0)
                            .I32(2)
                            .I32(13).I32(0).I32(100).I32(200)
                            .I32(21).I32(0).I32(300).I32(400)
                            .I32(2)
                            .I32(13).I32(150).I32(160).Text("title 13", 90).PadTo(8 + 32 + 4 + 104)
                            .I32(30).I32(0).I32(0).Text("extra 30", 90).PadTo(8 + 32 + 4 + 208)
                            .Bytes();
    std::map<int, QuamGameConInfo> config;
    ASSERT_TRUE(ReadGameConfigRes(bytes.data(), static_cast<int>(bytes.size()), &config));
    ASSERT_EQ(config.size(), 3u);
    EXPECT_EQ(config[13].iFreeBeginTime, 100);
    EXPECT_EQ(config[13].iFreeEndTime, 200);
    EXPECT_STREQ(config[13].szShareTitle, "title 13");
    EXPECT_EQ(config[13].iShareTitleEndTime, 160);
    EXPECT_EQ(config[21].iFreeBeginTime, 300);
    EXPECT_STREQ(config[30].szShareExtraText, "extra 30");
    EXPECT_STREQ(config[30].szShareTitle, "");

    std::string cut = bytes.substr(0, bytes.size() - 1);
    EXPECT_FALSE(ReadGameConfigRes(cut.data(), static_cast<int>(cut.size()), &config));
    std::string noSecondCount = bytes.substr(0, 8 + 32);
    EXPECT_FALSE(ReadGameConfigRes(noSecondCount.data(), static_cast<int>(noSecondCount.size()), &config));
}

TEST(WebAnswerReaders, FixedAnswersNeedEveryFieldTheyName) {
    using Reader = std::function<bool(const std::string&)>;
    struct Case {
        const char* name;
        Reader read;
        int needed;  // the shortest length that holds every field
    } cases[] = {
        {"first login step", [](const std::string& b) { UserLoginRes r; return ReadUserLoginRes(b.data(), (int)b.size(), &r); }, 93},
        {"room lookup", [](const std::string& b) { JoinRoomRes r; return ReadJoinRoomRes(b.data(), (int)b.size(), &r); }, 20},
        {"current room", [](const std::string& b) { CheckRoomCodeRes r; return ReadCheckRoomCodeRes(b.data(), (int)b.size(), &r); }, 52},
        {"guest registration", [](const std::string& b) { RandRegRes r; return ReadRandRegRes(b.data(), (int)b.size(), &r); }, 9},
        {"two values", [](const std::string& b) { TwoValueRes r; return ReadTwoValueRes(b.data(), (int)b.size(), &r); }, 12},
        {"server configuration", [](const std::string& b) { QuamLobbyInfo l{}; return ReadServerConfRes(b.data(), (int)b.size(), &l); }, 803},
        {"club lookup", [](const std::string& b) { ClubApplyInfo c; return ReadClubInfoRes(b.data(), (int)b.size(), &c); }, 449},
        {"one club and its rooms", [](const std::string& b) { LobbyClubInfo c; std::vector<ClubRoomInfo> v; return ReadLeagueRoomListRes(b.data(), (int)b.size(), &c, &v); }, 508},
        {"applications and invitations", [](const std::string& b) { std::vector<TXUserClubApplyInfo> a; std::vector<TXUserClubInviteInfo> i; return ReadClubInvitesRes(b.data(), (int)b.size(), &a, &i); }, 12},
        {"rolling notices", [](const std::string& b) { int rep; std::vector<RoomTopBullInfo> v; return ReadTopRollBullRes(b.data(), (int)b.size(), &rep, &v); }, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string zeros(static_cast<size_t>(c.needed), '\0');
        EXPECT_TRUE(c.read(zeros));
        EXPECT_FALSE(c.read(zeros.substr(0, zeros.size() - 1)));
    }
}

TEST(WebAnswerReaders, ServerConfigurationSplitsSwitchBitsAndKeepsTextsInTheirFields) {
    std::string bytes = LobbyAnswer()
                            .I32(0)
                            .I32(0x1d)  // bits 0, 2, 3, 4
                            .I32(77)    // first of the 24 values
                            .PadTo(104).Text("share title", 40)
                            .Text("content one", 90).Text("content two", 90)
                            .I32(324).I32(328)
                            .Text("vac one", 60).Text("vac two", 200)
                            .PadTo(712).Raw(std::string(89, 'n'))  // no terminator inside the field
                            .Raw(std::string(1, 'X'))              // byte 801: not part of the text
                            .Text("vac three", 60)
                            .Bytes();
    QuamLobbyInfo lobby{};
    ASSERT_TRUE(ReadServerConfRes(bytes.data(), static_cast<int>(bytes.size()), &lobby));
    EXPECT_EQ(lobby.iIosCheckVer, 1);
    EXPECT_EQ(lobby.iSwitchNovice, 0);
    EXPECT_EQ(lobby.iSwitchBit2, 1);
    EXPECT_EQ(lobby.iSwitchBit3, 1);
    EXPECT_EQ(lobby.iSwitchBit4, 1);
    EXPECT_EQ(lobby.iServerConfValues[0], 77);
    EXPECT_STREQ(lobby.szShareTitle, "share title");
    EXPECT_STREQ(lobby.szShareContent2, "content two");
    EXPECT_EQ(lobby.iServerConfValue328, 328);
    EXPECT_STREQ(lobby.szVacText2, "vac two");
    EXPECT_EQ(std::string(lobby.szActivityText), std::string(89, 'n'));
    EXPECT_STREQ(lobby.szVacText3, "vac three");
}

}  // namespace
