/*
 * Runs the application's GameScene on the test engine and checks the road from start-up to lobby
 * or table and back. Launch data picks the lobby or a login record, the record fills static login
 * fields, and table views are created, shown and left through the scene. Layout choice, device
 * turning, web host seeding and background callbacks are checked beside that. Much of this state
 * is static, so tests that loop over whole scenes reset the engine and then the framework state
 * after each case.
 */
#include "app/GameScene.h"

#include "ddz/view/SanRenGameView.h"
#include "engine/Application.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/LaunchData.h"
#include "engine/Scheduler.h"
#include "framework/scene/SceneTestSupport.h"
#include "framework/scene/SpineTestEnv.h"
#include "lobby/logic/QuamLogicLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "services/IReplayPlayer.h"
#include "lobby/screens/GameLobbyLogoLayer.h"
#include "lobby_social/clubs/MJLB_ClubLayer.h"
#include "lobby_social/clubs/MJLB_ClubLogicLayer.h"
#include "mahjong/view/DREBMJ_GameView.h"
#include "partner/view/SRGameView.h"
#include "services/IReplayPlayer.h"
#include "services/IUpperWindowFactory.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace spinetest;

class GameSceneTest : public SpineTest {
protected:
    // A GameScene run by the director and entered.
    template <class Scene = GameScene>
    Scene* RunScene() {
        Scene* scene = engine::createNode<Scene>();
        engine::Director::instance().runWithScene(scene);
        // runWithScene alone does not enter the scene; the frame stepped here does, so callers get
        // a scene whose entry work is done.
        engine::stepFrames(1);
        return scene;
    }
    // Hands over the address of a fixture member, so the shared pointer is valid only while the
    // fixture lives.
    void UseDevice() { OsApiCommon::shareOsApiCommon(&device); }

    ScriptedDevice device;
};

TEST_F(GameSceneTest, HostRoadWithLaunchDataOneShowsTheLobbyViewAfterPointTwoSeconds) {
    std::unique_ptr<engine::Application> app(engine::createApplication());
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(fu->getSearchPaths(), (std::vector<std::string>{"./", "yulkts_res", "yulkts_res/sound", "mj_Res",
                                                               "mj_Res/player", "common_res", "common_res/common_sound"}));
    EXPECT_DOUBLE_EQ(engine::Director::instance().getAnimationInterval(), 1.0 / 60);
    engine::setLaunchData("1");
    engine::stepFrames(2);  // the scene enters the stage, then polls the launch data
    auto* scene = dynamic_cast<GameScene*>(engine::Director::instance().getRunningScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->m_bLobbyMode);
    // At 1/60 s a frame, 0.2 s is 12 frames. Stepping 11 and then 1 pins the delay from both
    // sides: a lobby that comes a frame early fails the first check, one that comes late fails the
    // second.
    engine::stepFrames(11);
    EXPECT_EQ(ChildOf<GameLobbyLayer>(scene), nullptr);
    engine::stepFrames(1);
    GameLobbyLayer* lobby = ChildOf<GameLobbyLayer>(scene);
    ASSERT_NE(lobby, nullptr) << "12 frames = 0.2 s after the poll";
    EXPECT_EQ(GameSceneBase::m_pLobbyView, lobby);
    EXPECT_NE(ChildOf<QuamLogicLayer>(scene), nullptr);
    auto* logo = ChildOf<GameLobbyLogoLayer>(lobby);
    ASSERT_NE(logo, nullptr) << "no table visited yet: the lobby loads under its logo screen";
    EXPECT_EQ(logo->m_iMinShowTime, 2000);
    // Resetting the engine destroys the scene, and the static pointers to scene, lobby and logic
    // layer must be cleared with it, or the next scene would find dangling ones.
    engine::resetEngine();
    EXPECT_EQ(GameSceneBase::m_pGameScene, nullptr);
    EXPECT_EQ(GameSceneBase::m_pLobbyView, nullptr);
    EXPECT_EQ(g_pLogicLayer, nullptr);
}

TEST_F(GameSceneTest, LaunchDataOtherThanOneIsDecodedAsARecordAndShowsNoView) {
    struct Case {
        std::string data;
        int gameId;
    };
    // The launch text is compared exactly: a leading blank or zero already makes it something
    // other than "1". Such a text then goes down the record road, where it is too short to set a
    // game id, so the id stays 0.
    const Case cases[] = {{" 1", 0}, {"01", 0}, {Hex(Record(21, 777)), 21}};
    for (const Case& c : cases) {
        GameScene* scene = RunScene();
        engine::setLaunchData(c.data);
        // 30 frames are 0.5 s, well past the 0.2 s after which a lobby would have appeared, so its
        // absence is not just a matter of waiting too briefly.
        engine::stepFrames(30);
        EXPECT_FALSE(scene->m_bLobbyMode) << "[" << c.data << "]";
        EXPECT_EQ(GameSceneBase::m_pLobbyView, nullptr);
        EXPECT_EQ(scene->m_stUserLoginData.iGameID, c.gameId);
        EXPECT_EQ(scene->getChildrenCount(), 0u) << "no loading layer, so no view";
        EXPECT_EQ(engine::Director::instance().getProjection(), engine::Projection::TwoD);
        const engine::Size& design = engine::GLView::instance().getDesignResolutionSize();
        EXPECT_EQ(design, engine::Size(1136, 640)) << "ip5 layout, turned to landscape";
        engine::resetEngine();
        ResetFrameworkState();
    }
}

TEST_F(GameSceneTest, LaunchRecordTextsAreCutToTheirFieldsAndAShortTextChangesNothing) {
    GameScene* scene = RunScene();
    UserLoginData record = Record(30, 42);
    record.iLoginMode = 3;
    // Both texts fill their arrays to the last byte, so a copy that relied on a terminator would
    // run into the fields behind them. The checks below expect 19 and 35 characters, leaving room
    // for the terminator.
    std::memset(record.szUserInfo, 'B', sizeof record.szUserInfo);      // no terminator
    std::memset(record.szUserString, 'A', sizeof record.szUserString);  // no terminator
    record.iResultValueA = 9;
    // INT_MAX + 1 is taken on purpose: signed overflow is undefined in C++, so the expected
    // INT_MIN requires the sum to be formed in a way that wraps, such as unsigned arithmetic.
    record.iLaunchValueA = INT_MAX;
    record.iLaunchValueB = 1;
    scene->ShowGameFarmeBase((Hex(record) + "FFFF").c_str());  // a longer text is cut to the record
    const GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    EXPECT_EQ(g.iGameID, 30);
    EXPECT_EQ(g.iUserID, 42);
    EXPECT_EQ(g.iLoginMode, 3);
    EXPECT_EQ(g.iResultValueA, 9);
    EXPECT_EQ(g.iLaunchSum, INT_MIN) << "the sum of outside values wraps";
    EXPECT_EQ(std::string(g.szUserString), std::string(19, 'A'));
    EXPECT_EQ(std::string(g.szUserInfo), std::string(35, 'B'));
    EXPECT_STREQ(g.szAgentSection, "release");

    // 246 hex digits carry 123 bytes, less than a whole record. The text must be refused as a
    // whole: game 30 and user 42 of the previous record stay, although the readable front part
    // names game 13 and user 1.
    const std::string shorter = Hex(Record(13, 1)).substr(0, 246);
    scene->ShowGameFarmeBase(shorter.c_str());
    EXPECT_EQ(scene->m_stUserLoginData.iGameID, 30);
    EXPECT_EQ(scene->m_stUserLoginData.iUserID, 42);
}

TEST_F(GameSceneTest, LobbyViewIsBuiltAtOnceOutsideOrientationZero) {
    GameScene* scene = RunScene();
    GameSceneBase::m_iGameOrientation = 1;
    // No frame is stepped between this call and the checks, so the view has to be built inside
    // ShowLobbyView and not by a delayed action.
    scene->ShowLobbyView(true);
    ASSERT_NE(GameSceneBase::m_pLobbyView, nullptr);
    EXPECT_EQ(GameSceneBase::m_pLobbyView->getParent(), scene);
}

TEST_F(GameSceneTest, LayoutFileIsChosenByWindowRatioAndDeviceType) {
    const std::string root = dir / "res";
    // Each layout file has a width of its own (700, 640 and 768), so the width read back tells
    // which file was chosen.
    writeFile(root + "/pt_base.conf", "[game position info]\ng_iWindowWidth = 700\ng_iWindowHeight = 1000\ng_fContentScaleFactor = 1\n");
    writeFile(root + "/pt_base_ip5.conf", "[game position info]\ng_iWindowWidth = 640\ng_iWindowHeight = 1136\ng_fContentScaleFactor = 1\n");
    writeFile(root + "/pt_base_ipad.conf", "[game position info]\ng_iWindowWidth = 768\ng_iWindowHeight = 1024\ng_fContentScaleFactor = 2\n");
    fu->setResourceRoot(root);
    struct Case {
        float frameW, frameH;
        const char* type;
        const char* fullScreen;
        int width;
        float scale;
        engine::ResolutionPolicy policy;
    };
    // The ratio is long side over short side, whichever way the frame is turned: 1136 / 640 and
    // the upright 640 x 1136 both give 1.775 and pick the ip5 file. In the last row that wins over
    // the type "ipad", which would have given 768. That row also sets always_full_screen, which
    // changes the policy to ExactFit.
    const Case cases[] = {
        {1136, 640, "android", nullptr, 640, 1, engine::ResolutionPolicy::ShowAll},  // ratio 1.775
        {960, 640, "android", nullptr, 700, 1, engine::ResolutionPolicy::ShowAll},   // ratio 1.5
        {960, 640, "ipad", nullptr, 768, 2, engine::ResolutionPolicy::ShowAll},
        {640, 1136, "ipad", "1", 640, 1, engine::ResolutionPolicy::ExactFit},  // the ratio comes first
    };
    GameScene* scene = RunScene();
    UseDevice();
    for (const Case& c : cases) {
        // agent.txt gets new content for each case, so configuration already read has to be
        // dropped first; otherwise the setting of an earlier case could still apply.
        ClearConfInfo(nullptr);
        writeFile(root + "/agent.txt", std::string("[agent_info]\nalways_full_screen = ") + (c.fullScreen ? c.fullScreen : "0") + "\n");
        device.typeName = c.type;
        engine::GLView::instance().setFrameSize(c.frameW, c.frameH);
        scene->InitGameOrientation();
        EXPECT_EQ(BasePT::g_iWindowWidth, c.width) << c.frameW << "x" << c.frameH << " " << c.type;
        EXPECT_EQ(engine::GLView::instance().getDesignResolutionSize().width, static_cast<float>(c.width));
        EXPECT_EQ(engine::GLView::instance().getResolutionPolicy(), c.policy);
        EXPECT_FLOAT_EQ(engine::Director::instance().getContentScaleFactor(), c.scale);
    }
}

TEST_F(GameSceneTest, MissingLayoutValuesShowTheErrorBoxAndSetNoResolution) {
    fu->setResourceRoot(dir / "empty");
    GameScene* scene = RunScene();
    // Taken after the scene has entered, so the comparison at the end covers just the direct
    // InitGameOrientation call.
    const engine::Size before = engine::GLView::instance().getDesignResolutionSize();
    scene->InitGameOrientation();
    std::vector<engine::MessageBoxRecord> boxes = engine::recentMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "error");
    EXPECT_EQ(boxes[0].text, "get pt_base.conf error w[0] h[0] scale[0.000000]");
    EXPECT_EQ(engine::GLView::instance().getDesignResolutionSize(), before);
}

TEST_F(GameSceneTest, GameIdsBuildTheirTableViewsAndNoneForOthers) {
    GameScene* scene = RunScene();
    struct Case {
        int gameId;
        bool (*isView)(GameViewBase*);
        const char* version;
    };
    // A null isView marks an id that has no table view. The lambdas capture nothing, which lets
    // them convert to the plain function pointer of the struct.
    const Case cases[] = {
        {13, [](GameViewBase* v) { return dynamic_cast<DREBMJ_GameView*>(v) != nullptr; }, "V1.02"},
        {21, [](GameViewBase* v) { return dynamic_cast<ns_ddz_Zuqhimvelo::SanRenGameView*>(v) != nullptr; }, "V1.01"},
        {30, [](GameViewBase* v) { return dynamic_cast<ns_yulkts_Zuqhimvelo::SRGameView*>(v) != nullptr; }, "V1.02"},
        {0, nullptr, ""},
        {22, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the version of the previous game cannot remain. Without
        // it, id 0 would still show "V1.02" from game 30 where an empty text is expected.
        std::memset(GameViewBase::m_GlobalInfo.szAuthenVersion, 0, sizeof GameViewBase::m_GlobalInfo.szAuthenVersion);
        GameViewBase* view = scene->CreateInstanceGameView(nullptr, c.gameId);
        // The id is stored even when no view comes out, as the cases 0 and 22 show.
        EXPECT_EQ(GameViewBase::m_GlobalInfo.iGameID, c.gameId);
        if (c.isView) {
            ASSERT_NE(view, nullptr) << c.gameId;
            EXPECT_TRUE(c.isView(view)) << c.gameId;
            EXPECT_TRUE(GameViewBase::IsViewExist());
            // The view was never added to a scene, so the creation reference is the only one to
            // drop. Its destruction must turn IsViewExist false again, which is checked for all
            // ids below.
            view->release();
        } else {
            EXPECT_EQ(view, nullptr) << c.gameId;
        }
        EXPECT_FALSE(GameViewBase::IsViewExist());
        scene->CallBackResetGameAuthenVersion(c.gameId, 0);
        EXPECT_STREQ(GameViewBase::m_GlobalInfo.szAuthenVersion, c.version) << c.gameId;
    }
}

// Desktop builds may read start-up options from their command line through the scene's
// ParseCommandLine slot; this application reads none and keeps its start-up options zero.
class DesktopScene : public GameScene {
public:
    std::string ParseCommandLine(char* commandLine) override { return std::string("options:") + commandLine; }
};

TEST_F(GameSceneTest, CommandLineSlotIsTheApplicationsToFillAndEmptyHere) {
    // A writable array, because the slot takes a non-const char pointer.
    char line[] = "--game 21";
    // Called through the base class pointer, so the test goes through the virtual slot and reaches
    // the override of DesktopScene further down.
    GameSceneBase* scene = RunScene();
    EXPECT_EQ(scene->ParseCommandLine(line), "");
    for (unsigned char byte : GameScene::m_stQuamGlobalSet) EXPECT_EQ(byte, 0);
    GameSceneBase* desktop = RunScene<DesktopScene>();
    EXPECT_EQ(desktop->ParseCommandLine(line), "options:--game 21");
}

// The lobby opens the club windows through the factory the scene registers, without naming
// lobby_social, and the replay players of the Dou Di Zhu, partner and mahjong games (21,
// 30 and 13).
TEST_F(GameSceneTest, TheSceneRegistersTheFactoryOfTheClubWindows) {
    // Removes a factory that may be left from an earlier scene, so the one found below was
    // registered by the scene run here.
    IUpperWindowFactory::Register(nullptr);
    RunScene();
    IUpperWindowFactory* factory = IUpperWindowFactory::Shared();
    ASSERT_NE(factory, nullptr);
    ZorvGameLayer* club = factory->CreateClubLayer();
    ZorvGameLayer* entry = factory->CreateClubLogicLayer();
    EXPECT_NE(dynamic_cast<MJLB_ClubLayer*>(club), nullptr);
    EXPECT_NE(dynamic_cast<MJLB_ClubLogicLayer*>(entry), nullptr);
    // A count of 1 together with membership in the autorelease pool means the pool owns the sole
    // reference. The test must therefore not release the club layer itself, unlike the replay
    // layers below.
    EXPECT_EQ(club->getReferenceCount(), 1u);
    EXPECT_TRUE(engine::AutoreleasePool::instance().contains(club));
    IReplayPlayer* ddz = factory->ShareReplayView(21);
    ASSERT_NE(ddz, nullptr);
    EXPECT_EQ(factory->ShareReplayView(21), ddz) << "one player per process";
    // The shared player still holds its creation reference. Released here, after the second
    // ShareReplayView call has shown that both calls return the same object.
    ddz->GetReplayLayer()->release();
    IReplayPlayer* mahjong = factory->ShareReplayView(13);
    ASSERT_NE(mahjong, nullptr);
    EXPECT_EQ(factory->ShareReplayView(13), mahjong) << "one player for the process";
    mahjong->GetReplayLayer()->release();
    IReplayPlayer* partner = factory->ShareReplayView(30);
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(factory->ShareReplayView(30), partner) << "one player for the process";
    EXPECT_FALSE(partner->GetReplayLayer()->isRunning());
    partner->GetReplayLayer()->release();  // the creation reference: the next call makes a new one
}

TEST_F(GameSceneTest, CreatingAGameViewReplacesTheCurrentOne) {
    GameScene* scene = RunScene();
    scene->CreateGameView(13);
    scene->ShowGameView();
    ASSERT_NE(ChildOf<DREBMJ_GameView>(scene), nullptr);
    // Creating and showing are separate steps. This call already takes the shown mahjong view off
    // the scene, but the new view has no parent until ShowGameView is called, so no table is on
    // the stage in between.
    scene->CreateGameView(30);
    EXPECT_EQ(ChildOf<DREBMJ_GameView>(scene), nullptr) << "the old view is destroyed";
    EXPECT_NE(dynamic_cast<ns_yulkts_Zuqhimvelo::SRGameView*>(GameSceneBase::m_pGameView), nullptr);
    EXPECT_EQ(scene->m_stUserLoginData.iGameID, 30);
    EXPECT_TRUE(GameViewBase::IsViewExist());
    EXPECT_EQ(GameSceneBase::m_pGameView->getParent(), nullptr) << "shown only by ShowGameView";
}

// Records the stored last game at the moment the lobby view is rebuilt.
class RecordingScene : public GameScene {
public:
    ZorvGameLayer* CreateInstanceLobbyView(bool flag) override {
        // Must be read before the base class builds the lobby, since the value at this moment is
        // what the new lobby finds.
        storedWhenRebuilt = ZorvLocalData::sharedLocalData()->getIntegerForKey("key_lobby_last_enter_game", -1);
        return GameScene::CreateInstanceLobbyView(flag);
    }
    // Three outcomes can be told apart: 21 is the stored game, -1 means the rebuild ran before
    // anything was stored, and -2 means no rebuild took place.
    int storedWhenRebuilt = -2;
};

TEST_F(GameSceneTest, LeavingATableInLobbyModeStoresTheLastGameBeforeTheLobbyIsRebuilt) {
    RecordingScene* scene = RunScene<RecordingScene>();
    scene->m_bLobbyMode = true;
    GameSceneBase::m_iGameOrientation = 1;  // the lobby is rebuilt at once
    scene->CreateGameView(21);
    scene->ShowGameView();
    scene->QuitGameView(false);
    EXPECT_EQ(scene->storedWhenRebuilt, 21);
    ASSERT_NE(ChildOf<GameLobbyLayer>(scene), nullptr);
    // The lobby and the table view are children of the scene together for the rest of this frame.
    // The view outlives the call that leaves it, so code still running in it after QuitGameView
    // does not work on a destroyed object.
    EXPECT_NE(ChildOf<GameViewBase>(scene), nullptr) << "the table view leaves at the end of the frame";
    engine::stepFrames(1);
    EXPECT_EQ(ChildOf<GameViewBase>(scene), nullptr);
}

TEST_F(GameSceneTest, LeavingATableOutsideLobbyModeEndsTheApplication) {
    GameScene* scene = RunScene();
    // With the scripted device in place the exit request is counted instead of ending the test
    // process.
    UseDevice();
    scene->QuitGameView(false);
    EXPECT_GE(device.exits, 1);
    EXPECT_EQ(GameSceneBase::m_pLobbyView, nullptr);
}

TEST_F(GameSceneTest, OrientationChangeAppliesTheFrameOnceTheDeviceReportsTheNewShape) {
    struct Case {
        int oldShapeChecks;
        int64_t sleptMs;
        int errorLines;
    };
    // Each check that still sees the old shape logs one line and sleeps 600 ms: 2 checks give 1200
    // ms, 5 give 3000 ms. The number of tries is capped at 5, so a device that needs 9 also costs
    // 3000 ms and 5 lines, and the turned frame is applied all the same.
    const Case cases[] = {{2, 1200, 2}, {5, 3000, 5}, {9, 3000, 5}};
    GameScene* scene = RunScene();
    UseDevice();
    for (const Case& c : cases) {
        device.Rearm();
        device.orientation = 1;
        device.oldWidth = 720;
        device.oldHeight = 1280;
        device.oldShapeChecks = c.oldShapeChecks;
        GameSceneBase::m_iGameOrientation = 1;
        BasePT::g_iWindowWidth = 720;
        BasePT::g_iWindowHeight = 1280;
        BasePT::g_fContentScaleFactor = 1;
        LogCapture log;
        // Time is taken from the stepped clock, so the sleeps can be compared to the exact
        // millisecond without the test waiting for them.
        int64_t before = time->NowMs();
        EXPECT_EQ(scene->ChangeDeviceOrientation(false), 1);
        EXPECT_EQ(time->NowMs() - before, c.sleptMs) << c.oldShapeChecks;
        int errors = 0;
        // The comparison is evaluated first and adds 1 for a matching line and 0 for others.
        for (const std::string& line : log.lines()) errors += line == "ChangeDeviceOrientation_11:error out 720 1280";
        EXPECT_EQ(errors, c.errorLines) << c.oldShapeChecks;
        EXPECT_EQ(device.turnedTo, 0);
        EXPECT_EQ(GameSceneBase::m_iGameOrientation, 0);
        EXPECT_TRUE(scene->m_bExpectWideFrame);
        // The 720 x 1280 frame comes out with its sides swapped, in the third case too, where the
        // device still reports the old shape when the tries run out.
        EXPECT_EQ(engine::GLView::instance().getFrameSize(), engine::Size(1280, 720));
        EXPECT_EQ(engine::GLView::instance().getDesignResolutionSize(), engine::Size(1280, 720));
    }
}

TEST_F(GameSceneTest, EnteringTheStageSeedsTheWebHostsInTheNameTable) {
    struct Case {
        const char* stored;
        const char* first;
    };
    const Case cases[] = {{"", "127.0.0.1"}, {"10.1.2.3", "10.1.2.3"}};
    for (const Case& c : cases) {
        // Has to be stored before the scene runs, because the name table is filled while the scene
        // enters the stage.
        ZorvLocalData::sharedLocalData()->setStringForKey("tusp_lobby_dns", c.stored);
        RunScene();
        EXPECT_EQ(ZorvHttpClient::m_mapDns["web1.lobby.test"], c.first);
        EXPECT_EQ(ZorvHttpClient::m_mapDns["web2.lobby.test"], "127.0.0.1");
        engine::resetEngine();
        ResetFrameworkState();
    }
}

// A table view that counts the background and foreground callbacks it receives.
class ProbeView : public GameViewBase {
public:
    explicit ProbeView(GameSceneBase* scene) : GameViewBase(scene, nullptr) {}
    void CallBackGameEnterBackGround() override { ++backgrounds; }
    void CallBackGameEnterForeGround() override { ++foregrounds; }
    int backgrounds = 0, foregrounds = 0;
};

TEST_F(GameSceneTest, BackgroundAndForegroundReachALoggedInTableView) {
    // User id 0 stands for not logged in: the application still pauses and resumes, but the view
    // hears nothing. With id 5 each callback must arrive exactly once.
    for (int userId : {0, 5}) {
        std::unique_ptr<engine::Application> app(engine::createApplication());
        ASSERT_TRUE(app->applicationDidFinishLaunching());
        engine::stepFrames(1);
        GameViewBase::m_GlobalInfo.iUserID = userId;
        auto* view = new ProbeView(GameSceneBase::m_pGameScene);
        // Put in place directly, because CreateGameView would build one of the real table views;
        // ShowGameView then adds the probe to the stage like any other view.
        GameSceneBase::m_pGameView = view;
        GameSceneBase::m_pGameScene->ShowGameView();
        app->applicationDidEnterBackground();
        EXPECT_TRUE(engine::Director::instance().isPaused());
        app->applicationWillEnterForeground();
        EXPECT_FALSE(engine::Director::instance().isPaused());
        const int expected = userId != 0 ? 1 : 0;
        EXPECT_EQ(view->backgrounds, expected) << "user " << userId;
        EXPECT_EQ(view->foregrounds, expected) << "user " << userId;
        engine::resetEngine();
        ResetFrameworkState();
    }
}

}  // namespace
