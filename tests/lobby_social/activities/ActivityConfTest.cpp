// The downloaded activities: reading "actDynConf.conf" (states, the version check, bounded
// arguments and texts) and an activity that opens another app: opened when installed, else
// its package downloaded from the scripted web server into the private writable folder and
// handed to the installer only when it arrived whole.
#include "lobby_social/SocialTestEnv.h"

#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "framework/net/ZorvFileDowndloader.h"
#include "support/ScriptedWebServer.h"

namespace {

using socialtest::Calls;
using socialtest::SocialTest;

// The activity listener of the lobby screen, recording.
class RecordingActListener : public IActDynConfCallBack {
public:
    void callBackActEvent(int code, Ex_ActDynConfState state, Ex_ActDynamicConf*) override {
        calls.push_back("ActEvent " + std::to_string(code) + " " + std::to_string(static_cast<int>(state)));
    }
    void callBackNeedDwonloadApp(Ex_ActDynamicConf* conf) override {
        calls.push_back("NeedDownload");
        if (startOnNeed) conf->StartDownloadApp();
    }
    void callBackBeginDownloadApp(Ex_ActDynamicConf*) override { calls.push_back("Begin"); }
    void callBackDownloadError(Ex_ActDynamicConf*, char*, int code) override {
        calls.push_back("Error " + std::to_string(code));
    }
    void callBackDownloadOK(Ex_ActDynamicConf*) override { calls.push_back("OK"); }
    void callBackStopDownload(Ex_ActDynamicConf*) override { calls.push_back("Stop"); }
    void callBackEndDownloadApp(Ex_ActDynamicConf*) override { calls.push_back("End"); }

    Calls calls;
    bool startOnNeed = true;
};

class ActivityConf : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        PutPicture("act_1.png", 120, 90);
        manager = Ex_ActDynamicConfManage::sharedActDynManage();
        manager->setCallBackTarget(&listener);
    }
    void TearDown() override {
        ZorvFileDowndloader::shareFileDownloader()->StopFileDownload();
        SocialTest::TearDown();
    }
    // The fixture with its times and the package address filled in.
    void PutConf(const std::string& packageUrl = "") { PutFixture("actDynConf.conf", {{"{PACKAGE_URL}", packageUrl}}); }
    // The last activity (the other app's), on the scene with its button and cover shown.
    Ex_ActDynamicConf* ShowAppActivity() {
        engine::RefPtr<Ex_ActDynamicConf> layer = engine::adoptRef(manager->popBack());  // the caller owns it
        if (!layer) return nullptr;
        layer->setPosition(640, 360);
        scene->addChild(layer);
        layer->setShowDefaultBtn(true);
        layer->setShowDefaultProgress(true);
        engine::stepFrames(1);
        return layer;  // the scene keeps it
    }
    bool PumpUntilEnded() {
        return PumpUntil([this] {
            return !listener.calls.empty() && listener.calls.back() == "End";
        });
    }

    Ex_ActDynamicConfManage* manager = nullptr;
    RecordingActListener listener;
};

TEST_F(ActivityConf, StatesFollowActiveFlagTimeWindowAndPicture) {
    PutConf();
    ASSERT_TRUE(manager->readConf(false));
    ASSERT_EQ(manager->getConfNum(), 8);
    ASSERT_EQ(manager->m_vcActDynamicData.size(), 8u);
    const struct {
        const char* what;
        int state;
    } cases[] = {
        {"start time equal to now", ACT_CONF_READY},
        {"end time equal to now", ACT_CONF_READY},
        {"malformed end time", ACT_CONF_OUT_OF_TIME},
        {"picture missing", ACT_CONF_NO_PICTURE},
        {"not active", ACT_CONF_NOT_ACTIVE},
        {"not started", ACT_CONF_OUT_OF_TIME},
        {"listed section missing", ACT_CONF_NOT_ACTIVE},
        {"other app", ACT_CONF_READY},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(cases[i].what);
        Ex_ActDynamicConf* layer = manager->getConfByIndex(i);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getActConfState(), cases[i].state);
    }
    EXPECT_EQ(manager->m_vcActDynamicData[2].iEndTime, 0) << "a malformed time reads as 0";
    EXPECT_EQ(manager->m_vcActDynamicData[6].iIfActive, 0);
    const ActDynamicData& app = manager->m_vcActDynamicData[7];
    EXPECT_TRUE(app.bGameBtnShow);
    EXPECT_FALSE(app.bGameTipsShow);
    EXPECT_STREQ(app.szGameTipsMsg, "first line!@second line");
    EXPECT_EQ(std::string(app.szImgPath), writablePath("act_1.png"));
    EXPECT_EQ(manager->getConfByIndex(8), nullptr);
    EXPECT_EQ(manager->popConfByIndex(-1), nullptr);

    // The lobby's order: the first one, placed when it is ready.
    engine::RefPtr<Ex_ActDynamicConf> first = engine::adoptRef(manager->popFront());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getArgByIndex(1), "http://127.0.0.1/act");
    EXPECT_EQ(manager->getConfNum(), 7);
}

TEST_F(ActivityConf, VersionCheckedReadsOfAnUnchangedFileBuildTheQueueOnce) {
    PutConf();
    ASSERT_TRUE(manager->readConf(true));
    Ex_ActDynamicConf* queued = manager->getConfByIndex(0);
    EXPECT_FALSE(manager->readConf(true));
    EXPECT_EQ(manager->getConfNum(), 8);
    EXPECT_EQ(manager->getConfByIndex(0), queued) << "the queue is left as it was";
    manager->clearVersion();
    EXPECT_TRUE(manager->readConf(true));
    EXPECT_NE(manager->getConfByIndex(0), nullptr);

    std::remove(writablePath("actDynConf.conf").c_str());
    EXPECT_FALSE(manager->readConf(false)) << "a missing file gives no activities";
    EXPECT_EQ(manager->getConfNum(), 0);
}

TEST_F(ActivityConf, ArgumentsBeyondAHundredAreNotReadAndLongTextsAreCutAtACharacter) {
    std::string text = "[ACT_DYNAMIC_CONF_INFO]\nconf_num = 1\n[ACT_DYNAMIC_CONF_1]\nif_active = 1\nact_arg_num = 150\n";
    for (int n = 1; n <= 150; ++n) text += "act_arg_" + std::to_string(n) + " = a" + std::to_string(n) + "\n";
    std::string longText;
    while (longText.size() < 300) longText += "\xE6\xB4\xBB";  // three bytes a character
    text += "not_active_msg = " + longText + "\n";
    text += "img_name = " + std::string(300, 'p') + ".png\n";
    PutWritable("actDynConf.conf", text);
    ASSERT_TRUE(manager->readConf(false));
    Ex_ActDynamicConf* layer = manager->getConfByIndex(0);
    EXPECT_EQ(layer->m_stData.iArgNum, 150);
    EXPECT_EQ(layer->getArgByIndex(1), "a1");
    EXPECT_EQ(layer->getArgByIndex(100), "a100");
    EXPECT_EQ(layer->getArgByIndex(101), "") << "no argument above 100 exists";
    EXPECT_EQ(layer->getArgByIndex(150), "");
    EXPECT_EQ(layer->getArgByIndex(0), "");
    const std::string cut = layer->m_stData.szNotActiveMsg;
    EXPECT_EQ(cut.size(), 255u / 3 * 3) << "cut at the last whole character that fits";
    EXPECT_EQ(cut, longText.substr(0, cut.size()));
    EXPECT_STREQ(layer->m_stData.szImgPath, "") << "a picture path that does not fit is none";
    EXPECT_EQ(layer->getActConfState(), ACT_CONF_OUT_OF_TIME);
}

TEST_F(ActivityConf, HugeActivityCountBuildsRecordsOnlyUpToTheLastSection) {
    PutWritable("actDynConf.conf",
                "[ACT_DYNAMIC_CONF_INFO]\nconf_num = 99999999999\n"
                "[ACT_DYNAMIC_CONF_1]\nif_active = 1\n[ACT_DYNAMIC_CONF_3]\nif_active = 1\n[ACT_DYNAMIC_CONF_x]\n");
    ASSERT_TRUE(manager->readConf(false));
    ASSERT_EQ(manager->m_vcActDynamicData.size(), 3u) << "section 2 is listed but missing: a record of defaults";
    EXPECT_EQ(manager->m_vcActDynamicData[1].iIfActive, 0);
    EXPECT_EQ(manager->m_vcActDynamicData[2].iIfActive, 1);
}

TEST_F(ActivityConf, ProgressPercentIsBoundedAndZeroWhileTheTotalIsUnknown) {
    const struct {
        int received, total, done, count;
        float percent;
    } cases[] = {
        {0, 0, 0, 1, 0},       // nothing announced yet: 0 %, not NaN
        {10, 0, 0, 1, 0},
        {0, 100, 0, 0, 0},     // no file count
        {0, 100, 0, 1, 0},
        {50, 100, 0, 1, 50},
        {50, 100, 1, 2, 75},
        {300, 100, 0, 1, 100},
        {-5, 100, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.received) + "/" + std::to_string(c.total));
        EXPECT_FLOAT_EQ(Ex_ActDynamicConf::ProgressPercent(c.received, c.total, c.done, c.count), c.percent);
    }
}

TEST_F(ActivityConf, InstalledAppOpensWhenItsPictureIsTouched) {
    PutConf("http://127.0.0.1:1/none.apk");
    device.installed = {"com.other.game/com.other.game.MainActivity"};
    ASSERT_TRUE(manager->readConf(false));
    Ex_ActDynamicConf* layer = ShowAppActivity();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->m_pBtn);
    EXPECT_TRUE(layer->m_pBtn->isVisible());
    Tap(layer->m_pBtn);
    EXPECT_EQ(device.calls, (Calls{"OooPpp com.other.game/com.other.game.MainActivity"}));
    EXPECT_EQ(listener.calls, (Calls{"ActEvent 101 0"})) << "no download is asked for";
}

TEST_F(ActivityConf, PackageGoesFromThePrivateFolderToTheInstallerOnlyWhenItArrivedWhole) {
    const std::string package(20000, 'k');
    struct Case {
        const char* what;
        ScriptedWebServer::Answer answer;
        bool installed;
        Calls calls;
    } cases[] = {
        {"whole", ScriptedWebServer::Answer().ServeFile(package, "ETag: \"p1\""), true,
         {"ActEvent 101 0", "NeedDownload", "Begin", "OK", "End"}},
        {"cut short", ScriptedWebServer::Answer().ServeFile(package, "ETag: \"p1\"", 5000), false,
         {"ActEvent 101 0", "NeedDownload", "Begin", "Error 7", "End"}},
        {"no length, closed early",
         ScriptedWebServer::Raw(ScriptedWebServer::Head("200 OK") + package.substr(0, 5000)), false,
         {"ActEvent 101 0", "NeedDownload", "Begin", "Error -3", "End"}},
    };
    device.sdPath = writablePath("external/");
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedWebServer server;
        server.Push(c.answer);
        listener.calls.clear();
        device.calls.clear();
        std::remove(writablePath("act_download/other.apk").c_str());
        std::remove(writablePath("act_download/other.apk.bak").c_str());
        std::remove(writablePath("act_download/other.apk.bak.validator").c_str());
        PutConf(server.Url("pkg/other.apk"));
        ASSERT_TRUE(manager->readConf(false));
        Ex_ActDynamicConf* layer = ShowAppActivity();
        ASSERT_NE(layer, nullptr);
        Tap(layer->m_pBtn, 0);
        // The cover shows the whole picture and "0%" until the first bytes arrive.
        ASSERT_TRUE(layer->m_bDownloading);
        ASSERT_TRUE(layer->m_pProgress && layer->m_pLabel);
        EXPECT_FLOAT_EQ(layer->m_pProgress->getPercentage(), 100);
        EXPECT_EQ(layer->m_pLabel->getString(), "0%");
        EXPECT_FALSE(layer->m_pBtn->IsButtonEnabled());
        layer->StartDownloadApp();  // a second start while one runs does nothing
        ASSERT_TRUE(PumpUntilEnded());
        EXPECT_EQ(listener.calls, c.calls);
        EXPECT_EQ(server.Requests(), 1);
        const std::string path = writablePath("act_download/other.apk");
        EXPECT_EQ(device.calls, c.installed ? Calls{"InstattPpp " + path} : Calls{});
        EXPECT_EQ(fu->isFileExist(path), c.installed);
        EXPECT_FALSE(layer->m_bDownloading);
        EXPECT_FALSE(layer->m_pProgress) << "the cover goes with the download";
        EXPECT_TRUE(layer->m_pBtn->IsButtonEnabled());
        layer->removeFromParentAndCleanup(true);
    }
    EXPECT_FALSE(fu->isDirectoryExist(writablePath("external/"))) << "nothing goes to the shared folder";
}

TEST_F(ActivityConf, MissingArgumentsAreReportedWithTheirCodes) {
    std::string text =
        "[ACT_DYNAMIC_CONF_INFO]\nconf_num = 2\n"
        "[ACT_DYNAMIC_CONF_1]\nif_active = 1\nimg_name = act_1.png\nactivity_next = 101\nact_arg_num = 1\n"
        "act_arg_1 = com.other.game\n"
        "[ACT_DYNAMIC_CONF_2]\nif_active = 1\nimg_name = act_1.png\nactivity_next = 101\nact_arg_num = 2\n"
        "act_arg_1 = com.other.game\nact_arg_2 = Main\n";
    // Open-ended windows: 0 to the year 2038.
    text.replace(text.find("[ACT_DYNAMIC_CONF_1]\n") + 21, 0, "start_time = 1970-1-2 0:0:0\nend_time = 2038-1-1 0:0:0\n");
    text.replace(text.find("[ACT_DYNAMIC_CONF_2]\n") + 21, 0, "start_time = 1970-1-2 0:0:0\nend_time = 2038-1-1 0:0:0\n");
    PutWritable("actDynConf.conf", text);
    ASSERT_TRUE(manager->readConf(false));
    engine::RefPtr<Ex_ActDynamicConf> noActivity = engine::adoptRef(manager->popFront());
    engine::RefPtr<Ex_ActDynamicConf> noUrl = engine::adoptRef(manager->popFront());
    EXPECT_EQ(noActivity->callBackOnBtn(), 0);
    EXPECT_EQ(listener.calls, (Calls{"Error -1", "ActEvent 101 0"}));
    listener.calls.clear();
    EXPECT_EQ(noUrl->callBackOnBtn(), 1);
    EXPECT_EQ(listener.calls, (Calls{"ActEvent 101 0", "NeedDownload", "Error -2"}));
    EXPECT_FALSE(noUrl->m_bDownloading);
}

}  // namespace
