// The share configuration "wxshare_def.conf": settings by id (the later one wins), the flag
// elements, game choices with the game-0 fallback, usable settings and the random pick, and
// the share-text expansion that fills only the conversion each piece names.
#include "lobby_social/SocialTestEnv.h"

#include "framework/scene/RoomListLayer.h"

namespace {

using socialtest::LogCapture;
using socialtest::SocialTest;

// Checks the share-configuration lookups of WxShareConf against a file placed in the writable
// folder. The parsed settings and game choices live in static tables that the first lookup fills
// and later lookups reuse, so a test that changes the file after a lookup must call ClearConf
// before the change shows. Lookups by id, by game and by random range work on those tables, while
// checkInfo and AnalysisText are tried on values built in the tests.
class ShareConf : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        PutWritable("wxshare_def.conf", socialtest::readFile(socialtest::fixtureDir() + "/wxshare_cases.conf"));
    }
};

TEST_F(ShareConf, LaterSettingOfAnIdWinsAndShortFlagElementsReadAsOff) {
    WxShareInfo* info = WxShareConf::getWxShareInfoByID(17);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getFlag(WXSHARE_FLAG_KIND), 3);
    EXPECT_EQ(info->getFlag(WXSHARE_FLAG_HEAD), 1);
    EXPECT_FLOAT_EQ(info->getFlagPos(WXSHARE_FLAG_HEAD).y, 235.5f);
    ASSERT_EQ(info->vcFlag.size(), 3u);
    EXPECT_EQ(info->getFlag(WXSHARE_FLAG_QRCODE), 0) << "an element of five characters or fewer is 0(0:0)";
    EXPECT_EQ(info->getFlagPos(WXSHARE_FLAG_QRCODE).x, 0);
    // Flags are read by index, so one past the three stored elements and a negative one both give
    // 0 instead of reaching outside the vector.
    EXPECT_EQ(info->getFlag(9), 0);
    EXPECT_EQ(info->getFlag(-1), 0);
    EXPECT_EQ(info->strBgImgName, "yulkmj_hd_hdfxx.jpg") << "the default background of kinds other than 4";
    EXPECT_EQ(WxShareConf::getWxShareInfoByID(30)->strBgImgName, "yulkmj_hd_ptfxx.jpg");
    EXPECT_FLOAT_EQ(info->fQrCodeScale, 1.0f);
    EXPECT_EQ(WxShareConf::getGameShareTypeByConfId(17), 3);
    EXPECT_EQ(WxShareConf::getWxShareInfoByID(8), nullptr) << "other sections are ignored";
    // Both settings of id 17 stay in the table: 5, 15, 16 and 30 once each and 17 twice make six.
    // The later one wins at lookup, not by replacing the earlier.
    EXPECT_EQ(WxShareConf::m_vcInfos.size(), 6u);
    EXPECT_EQ(WxShareConf::m_vcGameInfos.size(), 4u);

    WxShareInfo grown;
    // Setting one flag on an empty info grows both vectors together, which keeps each flag paired
    // with its position by index. A negative flag changes nothing.
    grown.setFlagInfo(WXSHARE_FLAG_AMOUNT, 1, engine::Point(3, 4));
    EXPECT_EQ(grown.vcFlag.size(), 6u);
    EXPECT_EQ(grown.vcFlagPos.size(), 6u);
    grown.setFlagInfo(static_cast<WxShareInfoFlag>(-1), 1, engine::Point());
    EXPECT_EQ(grown.vcFlag.size(), 6u);
}

TEST_F(ShareConf, GameChoicesFallBackToGameZeroAndNeedAnIdAboveTen) {
    ASSERT_NE(WxShareConf::getWxGameShareInfo(13, 3), nullptr);
    // Game 0 does have a choice for 3, setting 17, as the next lookup shows. Game 13's own row
    // still blocks the fallback, which serves only games without a row.
    EXPECT_EQ(WxShareConf::getWxShareInfoByGameIDConfPos(13, 3), nullptr) << "conf_id 10 is none";
    WxShareInfo* fallback = WxShareConf::getWxShareInfoByGameIDConfPos(30, 3);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->iID, 17);
    EXPECT_EQ(WxShareConf::getGameShareType(30, 2), 4);
    EXPECT_EQ(WxShareConf::getWxShareInfoByGameIDConfPos(0, 4), nullptr) << "game 0 has no further fallback";
    // This 0 is the setting's own kind and not a failed lookup; the next line proves the setting
    // is found.
    EXPECT_EQ(WxShareConf::getGameShareType(21, 2), 0) << "setting 15 has the kind 0";
    EXPECT_NE(WxShareConf::getWxShareInfoByGameIDConfPos(21, 2), nullptr);
}

TEST_F(ShareConf, UsableSettingsAndTheRandomPickWithinAnIdRange) {
    // One byte that is no picture is enough, because checkInfo asks only whether the background
    // file exists.
    PutWritable("own_background.jpg", "x");
    // The row of type 3 passes with empty texts, so the rows with a negative id, type 0 or a
    // negative wx_type fail by that number alone.
    struct Case {
        const char* what;
        int id, type, wxType;
        std::string url, title, content, background;
        bool usable;
    } cases[] = {
        {"link of 10 characters for the moments, no text", 1, 1, 2, "http://a.b", "T", "", "", true},
        {"link of 9 characters", 1, 1, 2, "http://ab", "T", "", "", false},
        {"link without a title", 1, 1, 2, "http://a.b", "", "", "", false},
        {"link to a friend without a text", 1, 1, 0, "http://a.b", "T", "", "", false},
        {"link to a friend with a text", 1, 1, 0, "http://a.b", "T", "x", "", true},
        {"negative id", -1, 3, 0, "", "", "", "", false},
        {"type 0", 1, 0, 0, "", "", "", "", false},
        {"negative wx_type", 1, 3, -1, "", "", "", "", false},
        {"another type", 1, 3, 0, "", "", "", "", true},
        {"picture in the writable folder", 1, 2, 0, "", "", "", "own_background.jpg", true},
        {"picture on the search paths", 1, 2, 0, "", "", "", "yulkmj_hd_ptfxx.jpg", true},
        {"picture nowhere", 1, 2, 0, "", "", "", "nowhere.jpg", false},
        {"picture unnamed", 1, 2, 0, "", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WxShareInfo info;
        info.iID = c.id;
        info.iType = c.type;
        info.iWxType = c.wxType;
        info.strUrl = c.url;
        info.strTitle = c.title;
        info.strContent = c.content;
        info.strBgImgName = c.background;
        EXPECT_EQ(info.checkInfo(), c.usable);
    }
    // Both ends of the range count, so equal ends single out one id.
    ASSERT_NE(WxShareConf::getWxShareInfoRandomBetween(5, 5), nullptr);
    EXPECT_EQ(WxShareConf::getWxShareInfoRandomBetween(5, 5)->iID, 5);
    ASSERT_NE(WxShareConf::getWxShareInfoRandomBetween(15, 15), nullptr);
    EXPECT_EQ(WxShareConf::getWxShareInfoRandomBetween(15, 15)->iID, 15);
    EXPECT_EQ(WxShareConf::getWxShareInfoRandomBetween(16, 16), nullptr) << "setting 16 is not usable";
    // Compared by address, since two entries share the id 17 and the id could not tell them apart.
    EXPECT_EQ(WxShareConf::getWxShareInfoRandomBetween(17, 17), &WxShareConf::m_vcInfos[2]) << "only the usable one of id 17";
    // The pick is random and one draw would prove little; twenty draws make a wrongly accepted 16
    // very likely to turn up.
    for (int i = 0; i < 20; ++i) {
        WxShareInfo* picked = WxShareConf::getWxShareInfoRandomBetween(0, 100);
        ASSERT_NE(picked, nullptr);
        EXPECT_NE(picked->iID, 16);
    }
}

TEST_F(ShareConf, MissingFileGivesEmptyTablesAndClearConfReadsAgain) {
    std::remove(writablePath("wxshare_def.conf").c_str());
    WxShareConf::ClearConf();
    // Capturing can start after ClearConf because loading, and so the log line, waits for the next
    // lookup.
    LogCapture log;
    EXPECT_EQ(WxShareConf::getWxShareInfoByID(15), nullptr);
    EXPECT_TRUE(log.contains("WxShareConf::LoadConf file[" + writablePath("wxshare_def.conf") + "] Not Exist!"));
    // A missing file still counts as loaded, which is why putting the file back has no effect
    // until ClearConf.
    EXPECT_TRUE(WxShareConf::m_bIsLoaded);
    EXPECT_FALSE(WxShareConf::WXShareTG(0, 3, 5));
    PutWritable("wxshare_def.conf", socialtest::readFile(socialtest::fixtureDir() + "/wxshare_cases.conf"));
    EXPECT_EQ(WxShareConf::getWxShareInfoByID(15), nullptr) << "loaded once";
    WxShareConf::ClearConf();
    EXPECT_NE(WxShareConf::getWxShareInfoByID(15), nullptr);
}

TEST_F(ShareConf, ShareTextsFillOnlyTheConversionEachPieceNames) {
    CopyBounded(QuamLogicLayer::m_UserInfo.szNickName, 32, "Nick");
    QuamLogicLayer::m_UserInfo.iUserID = 321;
    QuamLogicLayer::m_UserInfo.iGameID = 21;
    // A writable array, as the extra text is passed as void* and a string literal does not convert
    // to that.
    char extra[] = "EXTRA";
    const struct {
        const char* text;
        void* extra;
        std::string expanded;
    } cases[] = {
        {"%n invites you to room !@%i!@, game !@%g", nullptr, "Nick invites you to room 321, game 21"},
        {"a piece!@ not starting with %n", nullptr, "a piece not starting with %n"},
        {"plain!@x!@%", nullptr, "plainx%"},
        {"%xyz", extra, "EXTRAyz"},
        {"%xyz", nullptr, "yz"},
        {"%n has %d cards", nullptr, "%n has %d cards"},  // a second conversion: kept as written
        {"%n%s", nullptr, "%n%s"},
        {"%n 100%%", nullptr, "Nick 100%"},
        {"%i%n", nullptr, "%i%n"},
        {"%-6n|", nullptr, "6n|"},  // "-" is another character: without extra text it goes
    };
    // Texts are cut at "!@" and each piece is expanded alone, only if it starts with "%". The
    // first case gives four pieces: "%n invites you to room ", "%i", ", game " and "%g". An
    // unknown letter is dropped with its "%" and the extra text takes their place: "%xyz" becomes
    // "EXTRA" + "yz".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WxShareConf::AnalysisText(c.text, c.extra), c.expanded);
    }
    // While the lobby's room list runs, the game id is 0.
    RoomListLayer* rooms = RoomListLayer::shareRoomListLayer(nullptr);
    scene->addChild(rooms);
    EXPECT_EQ(WxShareConf::AnalysisText("%g", nullptr), "0");
    // Taken off the scene again so that the list no longer runs and forces the game id to 0.
    rooms->removeFromParentAndCleanup(true);
    // A piece is at most 1,023 bytes.
    EXPECT_EQ(WxShareConf::AnalysisText(("%n" + std::string(2000, 'a')).c_str(), nullptr).size(), 1023u);
}

TEST_F(ShareConf, FlagNumbersOutOfRangeAreClampedAndNoNumberIsZero) {
    PutWritable("wxshare_def.conf",
                "[SHARE_CONF_X]\nid = 99999999999\ntype = 2\nqr_code_scale = 1e99\n"
                "flag = 99999999999,-99999999999(1e39:nan),1(5:6)x,1(7:8)\n");
    WxShareConf::ClearConf();
    // ClearConf empties the table without reading the file; the lookup below does the reading.
    ASSERT_EQ(WxShareConf::m_vcInfos.size(), 0u);
    // The id 99999999999 is beyond a 32-bit int, so the setting is found under the largest one.
    WxShareInfo* info = WxShareConf::getWxShareInfoByID(2147483647);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getFlag(WXSHARE_FLAG_KIND), 2147483647);
    EXPECT_EQ(info->getFlag(1), -2147483647 - 1);
    // 1e39 is above the largest float, about 3.4e38, and the y value is nan; each becomes 0 while
    // the flag beside them is kept.
    EXPECT_EQ(info->getFlagPos(1).x, 0) << "no finite number";
    EXPECT_EQ(info->getFlagPos(1).y, 0);
    EXPECT_EQ(info->getFlagPos(2).y, 6) << "read as far as it goes";
    // "1(7:8)" has six characters, just over the five at which an element reads as off.
    EXPECT_EQ(info->getFlagPos(3).x, 7);
    // 1e99 does not fit a float either, but the scale falls back to 1 and not to 0 like the
    // positions.
    EXPECT_FLOAT_EQ(info->fQrCodeScale, 1.0f);
}

}  // namespace
