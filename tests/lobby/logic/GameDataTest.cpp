// The game catalogue (file choice by version, entries, repeats) and the crash-report set-up.
#include "lobby/LobbyTestEnv.h"

#include "lobby/logic/LogicCrashReport.h"
#include "lobby/logic/MJLB_GameData.h"

namespace {

using lobbytest::LobbyTest;
using lobbytest::LogCapture;
using lobbytest::writeFile;

// Checks which catalogue file MJLB_GameData picks, the copy in the writable folder or the one
// under the resource root, what it keeps after the first read, and which configuration section
// lets crash-report calls through. The catalogue tests write ini text into the writable folder and
// compare the returned path or the parsed entries; the crash-report test judges by captured log
// lines. The fixture base destroys the catalogue singleton before and after each test, so the
// entries of one test do not reach the next.
class GameCatalogue : public LobbyTest {
protected:
    std::string Downloaded() const { return writable() + MJLB_GameData::kFileName; }
    std::string Packaged() const { return lobbytest::fixtureDir() + "/" + MJLB_GameData::kFileName; }
};

TEST_F(GameCatalogue, DownloadedCopyIsUsedOnlyWhenItsVersionIsPositiveAndNewer) {
    struct Case {
        const char* name;
        const char* downloaded;  // null: no downloaded copy
        bool useDownloaded;
    } cases[] = {
        {"no downloaded copy", nullptr, false},
        {"version 0", "[base info]\nversion_num = 0\n", false},
        {"version missing", "[gameid_13]\ngame_name = x\n", false},
        {"negative version", "[base info]\nversion_num = -3\n", false},
        {"1.5 beats the packaged 1.2", "[base info]\nversion_num = 1.5\n", true},
        {"1.2 equals the packaged 1.2", "[base info]\nversion_num = 1.2\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's file has to go first, or the null case would find a leftover
        // download instead of none.
        fu->removeFile(Downloaded());
        if (c.downloaded) writeFile(Downloaded(), c.downloaded);
        EXPECT_EQ(MJLB_GameData::GetGameDataFile(), c.useDownloaded ? Downloaded() : Packaged());
    }

    // A packaged 1.5 beats a downloaded 1.5.
    writeFile(writable() + "pkg/" + MJLB_GameData::kFileName, "[base info]\nversion_num = 1.5\n");
    // Moving the resource root turns pkg into the packaged side, so the test sets both versions
    // itself instead of relying on the fixture's 1.2.
    fu->setResourceRoot(writable() + "pkg");
    writeFile(Downloaded(), "[base info]\nversion_num = 1.5\n");
    EXPECT_EQ(MJLB_GameData::GetGameDataFile(), writable() + "pkg/" + MJLB_GameData::kFileName);
}

TEST_F(GameCatalogue, EntriesSplitLocationsKeepDefaultsAndStayFirstReadForTheProcess) {
    Logic();
    MJLB_GameData* catalogue = MJLB_GameData::GetInstance();
    catalogue->ReadGameData();

    GameData* mahjong = catalogue->GetGameData(13);
    ASSERT_NE(mahjong, nullptr);
    EXPECT_EQ(mahjong->strGameName, "Mahjong");
    // Empty pieces survive the split, in the middle here and at the end for game 21, while game 30
    // has no pieces at all rather than one empty one.
    EXPECT_EQ(mahjong->vcLocationMatch, (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(mahjong->strShareTitle, "mahjong share");
    GameData* ddz = catalogue->GetGameData(21);
    ASSERT_NE(ddz, nullptr);
    EXPECT_EQ(ddz->vcLocationMatch, (std::vector<std::string>{"north", ""}));
    EXPECT_EQ(ddz->iMaxPlayerNum, 3);
    GameData* partner = catalogue->GetGameData(30);
    ASSERT_NE(partner, nullptr);
    EXPECT_TRUE(partner->vcLocationMatch.empty());
    EXPECT_EQ(partner->iMaxPlayerNum, 4);
    EXPECT_EQ(catalogue->GetGameData(99), nullptr);

    // A newer download read later changes nothing already read; each repeat is logged.
    writeFile(Downloaded(), "[base info]\nversion_num = 9\n[gameid_13]\ngame_name = Newer\n");
    // Capturing starts after the first read, so the repeat line can come only from the second.
    LogCapture log;
    catalogue->ReadGameData();
    EXPECT_EQ(catalogue->GetGameData(13)->strGameName, "Mahjong");
    // The line names the downloaded file: version 9 was chosen for this read, yet the entry for 13
    // kept its first name.
    EXPECT_TRUE(log.contains("MJLB_GameData::ReadGamesData Read GameID[13] File[" + Downloaded() + "] Repeat!"));

    // A game whose section is missing still gets an entry of defaults.
    catalogue->ReadGamesData(77, Packaged().c_str());
    ASSERT_NE(catalogue->GetGameData(77), nullptr);
    EXPECT_EQ(catalogue->GetGameData(77)->strGameName, "");
    EXPECT_EQ(catalogue->GetGameData(77)->iMaxPlayerNum, 4);
}

class CrashReportSetUp : public LobbyTest {};

TEST_F(CrashReportSetUp, OnlyTheReleaseSectionReachesTheAgent) {
    Logic();
    struct Case {
        const char* section;
        bool reaches;
    } cases[] = {{"release", true}, {"debug", false}, {"Release", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szUseSection, 32, c.section);
        LogCapture log;
        LogicCrashReport::initCrashReport();
        LogicCrashReport::SetUserID(10086);
        // 1000 is the default agentId of the scripted device.
        EXPECT_EQ(log.contains("CrashReport::setAppChannel channel[agentid_1000]"), c.reaches);
        EXPECT_EQ(log.contains("CrashReport::initCrashReport appId[crashTestApp01] debug[0]"), c.reaches);
        EXPECT_EQ(log.contains("CrashReport::setUserId userId[bugly_10086]"), c.reaches);
        // The bare prefix matches a reporting call of any kind, so for the other sections it shows
        // that none was logged, not just that the three above are absent.
        EXPECT_EQ(log.contains("CrashReport::"), c.reaches);
    }
}

}  // namespace
