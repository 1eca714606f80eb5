// The signed head of every lobby request: golden records with a fixed time, MAC address and
// version, their digests (computed apart from the code under test), and the refusals.
#include "lobby/LobbyTestEnv.h"

#include "lobby/logic/QuamWebMsg.h"

#include <cstring>

namespace {

using lobbytest::LobbyTest;
using lobbytest::writeFile;

// Copies the bytes instead of casting the pointer, so the offset needs no alignment. Nothing here
// checks bounds: the caller keeps offset + 4 within the record.
int I32At(const std::vector<char>& r, int offset) {
    int v;
    std::memcpy(&v, r.data() + offset, 4);
    return v;
}

class WebHead : public LobbyTest {};

TEST_F(WebHead, GoldenHeadsCarryTheirFieldsAndTheDigestOverByte32OnAndTheSigningText) {
    struct Case {
        const char* name;
        int type, time, length, roomCode;
        float version;
        int userId;
        const char* token;
        const char* versionText;
        const char* digest;
    } cases[] = {
        {"room lookup before login", TXMSG_JOIN_ROOM, 1700000000, 148, 12345, 1.061f, 0, "", "V1.06",
         "fdb3af56130b70cee921cfa0b8a6eb7c"},
        {"head-only after login, version 1.501", TXMSG_USER_INFO, 1700000123, 144, 0, 1.501f, 10086,
         "tok-abcdef0123456789", "V1.50", "9af9c2bb72cb789351515c40ad89a500"},
        {"head-only before login", TXMSG_CHECK_ROOM_CODE, 1700000000, 144, 0, 1.061f, 0, "", "V1.06",
         "b1d353d2c015b3a69e9a2ec80e571072"},
    };
    Logic();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuamLogicLayer::m_LobbyInfo.fClientVersion = c.version;
        QuamLogicLayer::m_UserInfo.iUserID = c.userId;
        CopyBounded(QuamLogicLayer::m_UserInfo.szUserToken, 32, c.token);
        std::vector<char> record(static_cast<size_t>(c.length), 0);
        // The room code goes in before the signing, because the digest runs from byte 32 over the
        // rest of the record and so takes in bytes 144 to 147. Written afterwards, it would no
        // longer match.
        if (c.length > 144) std::memcpy(record.data() + 144, &c.roomCode, 4);

        ASSERT_TRUE(QuamLogicLayer::FillTXWebMsgHead(c.type, c.time, record.data(), c.length));
        // The digest takes exactly 32 characters with no terminator, since the type follows at
        // byte 32; hence the explicit length.
        EXPECT_EQ(std::string(record.data(), 32), c.digest);
        EXPECT_EQ(I32At(record, 32), c.type);
        EXPECT_EQ(I32At(record, 36), c.time);
        EXPECT_STREQ(record.data() + 40, lobbytest::kMac);
        EXPECT_EQ(I32At(record, 80), 1);
        EXPECT_EQ(I32At(record, 84), 1000);
        // Two decimals are kept and the third is dropped: 1.061 gives V1.06 and 1.501 gives V1.50.
        EXPECT_STREQ(record.data() + 88, c.versionText);
        EXPECT_EQ(I32At(record, 104), c.userId);
        EXPECT_STREQ(record.data() + 108, c.token);
        EXPECT_EQ(I32At(record, 140), 21);
        if (c.length > 144) {
            EXPECT_EQ(I32At(record, 144), c.roomCode);
        }
    }
}

TEST_F(WebHead, RecordsOutsideTheScratchAreaOrWithoutSigningTextAreNotSigned) {
    Logic();
    std::vector<char> record(2000, 0);
    // Accepted lengths run from 144 to 1038: 143 is one byte short of a head and 1039 one too
    // many. The buffer holds 2000 bytes, so these refusals come from the length argument alone.
    EXPECT_FALSE(QuamLogicLayer::FillTXWebMsgHead(TXMSG_USER_INFO, 1, record.data(), 143));
    EXPECT_FALSE(QuamLogicLayer::FillTXWebMsgHead(TXMSG_USER_INFO, 1, record.data(), 1039));
    EXPECT_TRUE(QuamLogicLayer::FillTXWebMsgHead(TXMSG_USER_INFO, 1, record.data(), 1038));
    EXPECT_FALSE(QuamLogicLayer::FillTXWebMsgHead(TXMSG_USER_INFO, 1, nullptr, 144));

    // A deployment without the signing text signs nothing rather than with an empty text.
    writeFile(writable() + "deploy_keys.conf", "[web_sign]\nhead_sign_text = short\n");
    // Comes after the rewrite of the file, so that the next signing has to work from the new
    // contents instead of values kept from the earlier calls.
    ClearConfInfo(nullptr);
    std::vector<char> fresh(144, 0);
    EXPECT_FALSE(QuamLogicLayer::FillTXWebMsgHead(TXMSG_USER_INFO, 1, fresh.data(), 144));
    EXPECT_EQ(std::string(fresh.data(), 32), std::string(32, '\0'));
}

TEST_F(WebHead, ClientVersionTextAbove100LosesItsHundredAndGainsAThousandth) {
    // For 101.5 the steps are 101.5 - 100 = 1.5, then 1.5 + 0.001 = 1.501; the number is the
    // version in whole hundredths, 150. Below 100 only the thousandth is added, so 1.06 gives
    // 1.061 and 106.
    struct Case {
        const char* text;
        float version;
        int number;
    } cases[] = {{"101.5", 1.501f, 150}, {"1.06", 1.061f, 106}, {"2.0", 2.001f, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        device.version = c.text;
        // A live layer is released first, so that the next call has to create one and read the
        // device's new version text.
        if (g_pLogicLayer) g_pLogicLayer->release();
        QuamLogicLayer::shareQuamLogicLayer();
        EXPECT_FLOAT_EQ(QuamLogicLayer::m_LobbyInfo.fClientVersion, c.version);
        EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.iClientVersion, c.number);
    }
}

TEST_F(WebHead, LocalConfigurationFillsTheLobbyRecordFromTheActiveSection) {
    Logic();
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    EXPECT_STREQ(lobby.szUseSection, "release");
    EXPECT_EQ(lobby.iGameID, 21);
    EXPECT_EQ(lobby.iExtraGameID, 30);
    EXPECT_EQ(lobby.iPackageType, 1);
    EXPECT_EQ(lobby.iAgentID, 1000);
    EXPECT_STREQ(lobby.szWxAppID, "wxTestApp0001");
    EXPECT_STREQ(lobby.szCrashReportID, "crashTestApp01");
    EXPECT_STREQ(lobby.szResUpdateUrl, "http://127.0.0.1:9/update/");
    EXPECT_STREQ(lobby.szHttpVacUrl, "http://127.0.0.1:9/vac");
    EXPECT_STREQ(lobby.szPackageName, "com.test.lobby");
    EXPECT_TRUE(ZorvWebClient::IsUrlUseHex("http://127.0.0.1:9/interface"));
    EXPECT_TRUE(ZorvWebClient::IsUrlUseHex("http://127.0.0.1:9/proxy"));
    EXPECT_EQ(QuamLogicLayer::m_vcShowGamID, (std::vector<int>{13, 30, 21}));

    writeFile(writable() + "agent.txt", "[agent_info]\nuse_section = debug\n");
    ClearConfInfo(nullptr);
    QuamLogicLayer::shareQuamLogicLayer()->LoadLocalConf();
    EXPECT_STREQ(lobby.szWebInterfaceUrl, "http://127.0.0.1:9/debug-interface");
    // The release section had filled this address and set the package type to 1, so the empty text
    // and the 0 show that a reload does not keep values of the earlier section.
    EXPECT_STREQ(lobby.szResUpdateUrl, "");
    EXPECT_EQ(lobby.iPackageType, 0);
}

}  // namespace
