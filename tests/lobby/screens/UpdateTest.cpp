// App and resource update through the lobby shell: the resource update against a scripted
// update server with the real downloader, the version table of web type 34, the update
// screen at the end of the first load, and the package download that ends with the device's
// installer (the Android bridge on the in-process Java VM).
#include "lobby/BridgeShellEnv.h"

#include "engine/Clock.h"
#include "engine/KeypadDispatcher.h"
#include "engine/ProgressTimer.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ZorvLocalData.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/screens/QuamUpdateLayer.h"

#include <cstdio>
#include <ctime>

namespace {

using namespace bridgetest;

std::string Md5(const std::string& bytes) {
    // Room for the 32 hex digits and the closing zero, as the result is read as a C string.
    char out[33];
    MakeMD5(bytes.data(), static_cast<int>(bytes.size()), out);
    return out;
}

// The length of 0 tells the client that no body follows.
std::string NotFound() { return ScriptedWebServer::Head("404 Not Found", {"Content-Length: 0"}); }

// 0 stands for no stored time, which the tests use to tell that no update has been completed.
int LastUpdateTime() { return ZorvLocalData::sharedLocalData()->getIntegerForKey("quam_last_update_res", 0); }

// Null while the screen is not up, so callers can wait on it and must not use it unchecked.
QuamUpdateLayer* UpdateScreen() { return QuamUpdateLayer::IsShown() ? QuamUpdateLayer::Existing() : nullptr; }

// Adds a clock of its own to the shell's fixture, so that the 600 s between two resource updates
// pass by setting the time.
class UpdateTest : public BridgeShellTest {
protected:
    void SetUp() override {
        BridgeShellTest::SetUp();
        // The time of day only moves when the test says so; frames move it along.
        clock = std::make_unique<engine::SteppedClock>(static_cast<int64_t>(std::time(nullptr)));
        // The engine gets a bare pointer; the fixture owns the clock and has to keep it until
        // TearDown takes it out again.
        engine::setClock(clock.get());
    }
    // The shell goes down while the stepped clock is still in place. The engine lets go of the
    // clock last, before the member that owns it is destroyed with the fixture.
    void TearDown() override {
        BridgeShellTest::TearDown();
        engine::setClock(nullptr);
    }
    // Loads the lobby with a version answer asking for an update of `level` to V1.08 (the
    // client is V1.06) from the package address `url`, to the update screen.
    bool LoadToUpdateScreen(int level, const std::string& minimum, const std::string& url) {
        // Set before the lobby starts, because the version check goes out during the loading.
        web.SetDefault(TXMSG_APP_VERSION, VersionAnswer("V1.08", minimum, level, "版本 1.08 已发布，请更新。", url));
        StartLobby();
        return LoadToEnd() && StepUntil([] { return UpdateScreen() != nullptr; }, 1.0f);
    }
    // Label texts of the update screen's percentage while `done` does not hold.
    std::vector<std::string> PercentagesUntil(const std::function<bool()>& done, float seconds) {
        std::vector<std::string> seen;
        StepUntil(
            [&] {
                QuamUpdateLayer* screen = UpdateScreen();
                if (screen && screen->m_pProcessLabel) {
                    const std::string text = screen->m_pProcessLabel->getString();
                    // Only a change is recorded, so a percentage standing for many frames appears
                    // once and the list keeps the order of display.
                    if (seen.empty() || seen.back() != text) seen.push_back(text);
                }
                // Asked after the label is read, so the text of the last step is in the list too.
                // That can already be the installing text, which is no percentage.
                return done();
            },
            seconds);
        return seen;
    }

    std::unique_ptr<engine::SteppedClock> clock;
};

TEST_F(UpdateTest, ResourceUpdateFetchesOnlyTheChangedFileAndRunsAgainOnlyAfter600Seconds) {
    writeFile(writable() + "same.txt", "unchanged");
    writeFile(writable() + "changed.txt", "old text");
    // One line for each file, its name and the digest it should have. The digest of "same.txt"
    // matches the file on disk, while that of "changed.txt" is the new text's and so differs from
    // the old one.
    const std::string version = "same.txt " + Md5("unchanged") + "\nchanged.txt " + Md5("new text") + "\n";
    // Answers are given out in the order pushed: the version file first, then the one changed
    // file.
    update.Push(ScriptedWebServer::Ok(version));
    update.Push(ScriptedWebServer::Ok("new text"));
    LogCapture log;
    StartLobby();
    ASSERT_TRUE(LoadToLogin());
    EXPECT_FALSE(log.contains("ScheduleFirstLoadTime m_bEnterUpdateResOK = false"))
        << "the shell heard of the update's end (CallBackVerAllDownRt) before its guard";
    std::string request;
    ASSERT_TRUE(update.WaitRequest(&request));
    // Cutting at the first carriage return leaves the request line without the headers.
    EXPECT_EQ(request.substr(0, request.find('\r')), "GET /update/files.dat HTTP/1.0");
    ASSERT_TRUE(update.WaitRequest(&request));
    EXPECT_EQ(request.substr(0, request.find('\r')), "GET /update/changed.txt HTTP/1.0");
    EXPECT_EQ(update.Requests(), 2) << "the unchanged file is not fetched";
    EXPECT_EQ(readFile(writable() + "changed.txt"), "new text");
    const int stored = LastUpdateTime();
    // Some seconds are allowed because frames move the clock on after the time is stored.
    EXPECT_NEAR(stored, static_cast<double>(engine::clock().timeOfDay().seconds), 5.0) << "the time of its end";

    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    // The two sides of the limit: 599 s after the stored time gives 0, and 600 s gives 1 and
    // starts a run.
    clock->setTimeOfDay(stored + 599);
    EXPECT_EQ(logic->JudgeUpdateGameRes(), 0) << "599 s after the last one";
    clock->setTimeOfDay(stored + 600);
    // Queued before the call below, which starts the fetch. One answer is enough, as both files
    // now match their digests.
    update.Push(ScriptedWebServer::Ok(version));
    EXPECT_EQ(logic->JudgeUpdateGameRes(), 1) << "600 s after the last one";
    // The stored time is the clock's at the end, which the frames waited for move on.
    ASSERT_TRUE(StepUntil([&] { return LastUpdateTime() >= stored + 600; }, 10.0f));
    // The wait above may take up to 10 s of frames, so the new time can be that much past the 600.
    EXPECT_LE(LastUpdateTime(), stored + 610);
    // Two requests from the first run and one from this one.
    EXPECT_EQ(update.Requests(), 3) << "only the version file: nothing changed";
}

TEST_F(UpdateTest, VersionFileNamingAPathOutsideTheFolderFailsAndStoresNoTime) {
    update.Push(ScriptedWebServer::Ok("../outside.txt " + Md5("evil") + "\n"));
    // Ready in case the file were asked for, so that its absence below is not owed to a missing
    // answer.
    update.Push(ScriptedWebServer::Ok("evil"));
    LogCapture log;
    StartLobby();
    ASSERT_TRUE(LoadToLogin());
    EXPECT_TRUE(log.contains("-----------CallBackDownloadError[")) << "the shell is told the error";
    // The guard's message is absent: an update that fails counts as ended too and does not hold
    // the loading up.
    EXPECT_FALSE(log.contains("ScheduleFirstLoadTime m_bEnterUpdateResOK = false"));
    EXPECT_EQ(LastUpdateTime(), 0);
    // The one request is the version file's own.
    EXPECT_EQ(update.Requests(), 1) << "the unsafe file is never fetched";
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(writable() + "../outside.txt"));
}

TEST_F(UpdateTest, VersionStateFollowsTheClientTheAnswerAndItsLevel) {
    StartLobby();
    ASSERT_TRUE(LoadToLogin());
    const std::string full = VersionAnswer("V1.08", "V1.07", 0);
    // Below the minimum the update is forced at any level. From the minimum up the level decides:
    // 0 none, 1 optional, 2 forced. Client 107 with the minimum V1.07 is not below it, so level 1
    // gives optional. At the latest version no level matters, and an answer that cannot be used
    // gives a failed check.
    struct Case {
        const char* name;
        int client;
        std::string answer;  // empty: a 404 instead
        int state;
    } cases[] = {
        {"106, below the minimum, level 0", 106, VersionAnswer("V1.08", "V1.07", 0), APP_VERSION_FORCED},
        {"106, below the minimum, level 1", 106, VersionAnswer("V1.08", "V1.07", 1), APP_VERSION_FORCED},
        {"106, below the minimum, level 2", 106, VersionAnswer("V1.08", "V1.07", 2), APP_VERSION_FORCED},
        {"107, level 1", 107, VersionAnswer("V1.08", "V1.07", 1), APP_VERSION_OPTIONAL},
        {"107, level 2", 107, VersionAnswer("V1.08", "V1.07", 2), APP_VERSION_FORCED},
        {"107, level 0", 107, VersionAnswer("V1.08", "V1.07", 0), APP_VERSION_NO_UPDATE},
        {"the latest, level 2", 108, VersionAnswer("V1.08", "V1.07", 2), APP_VERSION_NO_UPDATE},
        {"no answer", 106, "", APP_VERSION_CHECK_FAILED},
        {"rt not 0", 106, LobbyAnswer().I32(3).I32(3).Text("busy", 64).Bytes(), APP_VERSION_CHECK_FAILED},
        {"short answer", 106, full.substr(0, 331), APP_VERSION_CHECK_FAILED},
    };
    QuamLogicLayer* logic = QuamLogicLayer::shareQuamLogicLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The version is compared as a number, 106 for V1.06. It is shared state, so each row sets
        // its own.
        QuamLogicLayer::m_LobbyInfo.iClientVersion = c.client;
        if (c.answer.empty()) {
            web.AnswerStatus(TXMSG_APP_VERSION, "404 Not Found");
        } else {
            web.Answer(TXMSG_APP_VERSION, c.answer);
        }
        logic->AsyncCheckAppVersion();
        // Waits for any state but pending, so a wrong result shows in the comparison below and not
        // as a timeout.
        ASSERT_TRUE(StepUntil([] { return QuamLogicLayer::m_LobbyInfo.pAppVersionInfo->iState != APP_VERSION_PENDING; },
                              3.0f));
        EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.pAppVersionInfo->iState, c.state);
    }
    // Reads what the last row left behind, so a row that fails the check has to stay last.
    EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.pAppVersionInfo->szMessage[0], 0) << "a failed check keeps no text";
}

TEST_F(UpdateTest, ForcedUpdateOffersOnlyTheDownloadAndIgnoresTheBackKey) {
    // The client V1.06 is above the minimum V1.00, so it is level 2 alone that forces the update.
    ASSERT_TRUE(LoadToUpdateScreen(2, "V1.00", update.Url("app.apk")));
    QuamUpdateLayer* screen = UpdateScreen();
    EXPECT_EQ(Login(), nullptr) << "the update screen ends the first load";
    EXPECT_NE(FindButton(screen, "btn_msg_bg_normal_1.png"), nullptr);
    EXPECT_EQ(FindButton(screen, "btn_msg_bg_normal_0.png"), nullptr) << "no way past a forced update";
    EXPECT_TRUE(Shows(screen, "版本 1.08 已发布，请更新。"));
    Step(0.3f);
    EXPECT_GT(Screenshot("lobby_update_forced"), 10);
    // The key must neither close the screen nor bring up a question, hence both checks below.
    engine::injectKey(engine::KeyCode::Back);
    Step(0.2f);
    EXPECT_NE(UpdateScreen(), nullptr);
    EXPECT_EQ(ShownBox(), nullptr);
}

TEST_F(UpdateTest, DecliningAnOptionalUpdateFreesTheRecordAndShowsTheLogin) {
    // Level 1 above the minimum makes the update optional, and this is when the second button
    // exists.
    ASSERT_TRUE(LoadToUpdateScreen(1, "V1.00", update.Url("app.apk")));
    QuamUpdateLayer* screen = UpdateScreen();
    ASSERT_NE(FindButton(screen, "btn_msg_bg_normal_0.png"), nullptr);
    Step(0.3f);
    EXPECT_GT(Screenshot("lobby_update_optional"), 10);
    TapButton(screen, "btn_msg_bg_normal_0.png");
    ASSERT_TRUE(StepUntil([] { return Login() != nullptr; }, 1.0f));
    EXPECT_EQ(UpdateScreen(), nullptr);
    // After a refusal the record is gone, so code that runs later must test the pointer before
    // reading a state from it.
    EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.pAppVersionInfo, nullptr);
    EXPECT_EQ(update.Requests(), 1) << "nothing but the version file was fetched";
}

TEST_F(UpdateTest, PackageFollowsTheRedirectShowsItsProgressAndGoesToTheInstaller) {
    // The package keeps the name of the address the version answer gave.
    ASSERT_TRUE(LoadToUpdateScreen(2, "V1.07", update.Url("dl/app.apk")));
    // Large enough to be sent in several pieces, so that the label can be seen on the way.
    const std::string package(64000, 'P');
    update.Push(ScriptedWebServer::Raw(
        ScriptedWebServer::Head("302 Found", {"Location: " + update.Url("pkg/build-108.apk"), "Content-Length: 0"})));
    // The answer gives its length and is cut at four places, which leaves the download standing at
    // shares between 0 and 100 %.
    update.Push(ScriptedWebServer::Answer().SendInPieces(ScriptedWebServer::OkText(package), {9000, 25000, 41000, 57000},
                                                         40));
    // The loading has already fetched the version file, so the package's requests are counted from
    // here.
    const int before = update.Requests();
    TapButton(UpdateScreen(), "btn_msg_bg_normal_1.png");
    QuamUpdateLayer* screen = UpdateScreen();
    ASSERT_NE(screen->m_pProcessTimer, nullptr);
    EXPECT_EQ(screen->m_pClueBox, nullptr);
    // Called while the first download runs; the count of 2 at the end confirms that no other
    // request went out.
    EXPECT_EQ(QuamLogicLayer::shareQuamLogicLayer()->UpdateAndInstallGame(), 0) << "a second press starts nothing";
    const std::vector<std::string> seen =
        PercentagesUntil([&] { return !Calls("AndroidApi.InstattPpp").empty(); }, 60.0f);
    ASSERT_FALSE(seen.empty());
    // The label starts at zero and in this form before any of the package is counted.
    EXPECT_EQ(seen.front(), "0.0%");
    bool between = false;
    for (const std::string& text : seen) {
        float p = -1;
        // Holds the three characters that "%3s" may store and the closing zero.
        char tail[4] = {0};
        // "37.5%" reads as the number 37.5 and the tail "%", two fields. The installing text does
        // not pass as a percentage, and 0 and 100 are left out because they prove nothing about a
        // running download.
        if (std::sscanf(text.c_str(), "%f%3s", &p, tail) == 2 && std::string(tail) == "%" && p > 0 && p < 100) {
            char again[16];
            std::snprintf(again, sizeof again, "%.1f%%", p);
            // Printing the number again must give the same text: "37.5%" does, while "37%" would
            // come back as "37.0%". One such text is enough.
            between = between || text == again;
        }
    }
    EXPECT_TRUE(between) << "a percentage of the running download, as \"%.1f%%\"";
    // The file is called "app.apk" after the first address, although the bytes came from
    // "pkg/build-108.apk".
    EXPECT_EQ(Calls("AndroidApi.InstattPpp"), std::vector<std::string>{"AndroidApi.InstattPpp(" + writable() + "app.apk)"});
    EXPECT_TRUE(readFile(writable() + "app.apk") == package) << "the whole package";
    EXPECT_EQ(update.Requests() - before, 2) << "the address and its redirect, once";
    EXPECT_EQ(screen->m_pProcessLabel->getString(), QuamLobbyText::GetText(43));
    EXPECT_EQ(screen->m_pProcessTimer, nullptr) << "the bar goes while the device installs";
    EXPECT_GT(Screenshot("lobby_update_installing"), 10);
}

TEST_F(UpdateTest, PackageOfUnknownSizeShowsZeroPercentNotANumberThatIsNone) {
    ASSERT_TRUE(LoadToUpdateScreen(2, "V1.07", update.Url("app.apk")));
    // HTTP/1.0 without a length: the body ends with the connection.
    update.Push(ScriptedWebServer::Answer().SendInPieces(ScriptedWebServer::Head("200 OK") + std::string(30000, 'Q'),
                                                         {6000, 15000, 24000}, 40));
    TapButton(UpdateScreen(), "btn_msg_bg_normal_1.png");
    EXPECT_GT(Screenshot("lobby_update_progress"), 10);
    const std::vector<std::string> seen =
        PercentagesUntil([&] { return !Calls("AndroidApi.InstattPpp").empty(); }, 60.0f);
    for (const std::string& text : seen) {
        // The list can end with the installing text, which is no percentage.
        if (text == QuamLobbyText::GetText(43)) continue;
        // Without a total there is nothing to divide by, so the label has to stay at zero
        // throughout.
        EXPECT_EQ(text, "0.0%");
    }
    // The end of the connection counts as the end of the package, and the installer is called
    // once.
    EXPECT_EQ(Calls("AndroidApi.InstattPpp").size(), 1u);
}

TEST_F(UpdateTest, FailedDownloadShowsText42WithTheCodeAndThePromptStartsANewOne) {
    ASSERT_TRUE(LoadToUpdateScreen(2, "V1.07", update.Url("app.apk")));
    // Answers the package request with a 404, which reaches the player as HTTP_RT_BAD_STATUS in
    // text 42.
    update.Push(ScriptedWebServer::Raw(NotFound()));
    TapButton(UpdateScreen(), "btn_msg_bg_normal_1.png");
    ASSERT_TRUE(StepUntil([] { return ShownBox() != nullptr; }, 3.0f));
    EXPECT_EQ(BoxText(), FormatTextInt(QuamLobbyText::GetText(42), HTTP_RT_BAD_STATUS));
    // The failure has to clear the running flag as well as tell the player, since the same screen
    // starts the next download.
    EXPECT_FALSE(QuamLogicLayer::m_LobbyInfo.bAppUpdateRunning);
    EXPECT_TRUE(Calls("AndroidApi.InstattPpp").empty());
    ConfirmBox();
    ASSERT_NE(FindButton(UpdateScreen(), "btn_msg_bg_normal_1.png"), nullptr) << "the prompt is back";
    // The progress display is gone once the prompt is back.
    EXPECT_EQ(UpdateScreen()->m_pProcessNode, nullptr);
    const int before = update.Requests();
    // Two bytes are enough: here only the way to the installer matters, not what the package
    // holds.
    update.Push(ScriptedWebServer::Ok("PK"));
    TapButton(UpdateScreen(), "btn_msg_bg_normal_1.png");
    ASSERT_TRUE(StepUntil([&] { return !Calls("AndroidApi.InstattPpp").empty(); }, 3.0f));
    EXPECT_EQ(update.Requests(), before + 1);
}

TEST_F(UpdateTest, PackageAddressThatIsNoWebAddressIsNeverFetchedNorInstalled) {
    ASSERT_TRUE(LoadToUpdateScreen(2, "V1.07", "file:///sdcard/evil.apk"));
    TapButton(UpdateScreen(), "btn_msg_bg_normal_1.png");
    ASSERT_TRUE(StepUntil([] { return ShownBox() != nullptr; }, 1.0f));
    // Refused for its scheme, which has a code of its own beside the one for a bad status.
    EXPECT_EQ(BoxText(), FormatTextInt(QuamLobbyText::GetText(42), HTTP_RT_NO_HTTP));
    // Time for a late call to the installer to show itself before its absence is checked.
    Step(0.3f);
    EXPECT_TRUE(Calls("AndroidApi.InstattPpp").empty());
    EXPECT_EQ(update.Requests(), 1) << "the version file only";
}

}  // namespace
