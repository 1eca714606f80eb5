// The main lobby's rules as tables: the back key's order, the pop-up order, the add-account
// tip kinds, the top bar's button sets, the new-player hand, the music switch, the head
// picture, the location record and the activity pages' addresses.
#include "lobby/shell/ShellTestEnv.h"

#include "engine/KeypadDispatcher.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/screens/QuamPT.h"
#include "framework/scene/GameViewBase.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/replay/OneReplay.h"
#include "lobby/replay/QuamZhanJiLayer.h"
#include "lobby/screens/PlayerGuidanceLayer.h"
#include "lobby/screens/QuamKeFuLayer.h"
#include "lobby/screens/QuamLobbySetLayer.h"
#include "lobby/screens/QuamRuleLayer.h"
#include "lobby_social/activities/QuamBullListLayer.h"
#include "lobby_social/activities/QuamMonthVipLayer.h"
#include "lobby_social/activities/QuamPopActLayer.h"
#include "lobby_social/share/QuamShareLayer.h"
#include "services/IReplayPlayer.h"

namespace {

using namespace shelltest;

// Server switches: bit 2 referral, 3 add-account, 4 purchases.
const int kSwitchAddAccount = 1 << 3;
const int kSwitchPurchase = 1 << 4;

// The application's windows with the lobby_social decisions, activities and effects scripted.
class ScriptedWindows : public AppWindowFactory {
public:
    // True only while cards wait to be collected, so it turns false once MonthVipSignIn has handed
    // them out.
    bool IfShowMonthVipSignIn() override { return monthCardCards > 0; }
    int MonthVipSignIn() override {
        // Read before the reset, so the amount is given out once and a second call returns 0.
        int cards = monthCardCards;
        monthCardCards = 0;
        return cards;
    }
    bool IfShowPopActLayer() override { return popAct; }
    bool IfShowPopBullListLayer() override { return popBullList; }
    bool IfHaveNewBullClue() override { return newBulletin; }
    bool IfShowMonthVipLayer() override { return monthOffer; }

    // Kept as a bare pointer and not owned; RunActivityAction checks it for null.
    void SetActivityListener(ILobbyActivityCallBack* l) override { listener = l; }
    // An empty `activityArg` stands for no activity at all, here and in PopFrontActivity.
    bool ReadActivityConf() override { return !activityArg.empty(); }
    engine::RefPtr<ZorvGameLayer> PopFrontActivity() override {
        if (activityArg.empty()) return nullptr;
        // `adopt` takes over the reference the new layer is born with, so the caller's pointer is
        // its only owner. Each call makes another layer while the address is set.
        return engine::RefPtr<ZorvGameLayer>::adopt(new ZorvGameLayer());
    }
    int GetActivityState(ZorvGameLayer*) override { return 0; }
    // Only argument 1, the page's address, has a value; any other number gives an empty text.
    std::string GetActivityArg(ZorvGameLayer*, int n) override { return n == 1 ? activityArg : std::string(); }
    // The activity's picture pressed: the manager tells the listener its action code.
    int RunActivityAction(ZorvGameLayer* activity) override {
        if (listener) listener->callBackActEvent(activityCode, 0, activity);
        return 0;
    }
    void ShowActivityButton(ZorvGameLayer*) override {}

    int monthCardCards = 0;
    bool popAct = false, popBullList = false, newBulletin = false, monthOffer = false;
    std::string activityArg;
    // ActivityPageTest shows what the codes do: 99 opens the page in the browser and 100 in the
    // web view.
    int activityCode = 99;
    ILobbyActivityCallBack* listener = nullptr;
};

class LobbyTablesTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Replaces the factory after the base has set up and before a test starts the lobby, so
        // the lobby asks these windows from the beginning. A test sets their fields before it logs
        // in.
        factory = &windows;
    }
    // The children of the lobby view in their order, as class names of the dump's first lines.
    static bool HasChild(engine::Node* parent, engine::Node* child) {
        for (engine::Node* c : parent->getChildren()) {
            if (c == child) return true;
        }
        return false;
    }
    static void PressBack() {
        engine::injectKey(engine::KeyCode::Back);
        // Gives the injected key frames to be handled in before a test looks at the result.
        engine::stepFrames(2);
    }

    ScriptedWindows windows;
};

TEST_F(LobbyTablesTest, BackKeyLeavesTheModalServiceAndRuleWindowsAndAsksToChangeTheAccountWithoutOne) {
    ASSERT_TRUE(LoginToLobby());
    // The service window and the rule browser are modal: the lobby's keypad is off while one
    // is up, so the key leaves it; its close button closes it.
    struct Modal {
        const char* name;
        engine::Node* bar;
        const char* button;
        // A function and not a pointer, because the window does not exist yet when the table is
        // built and may be gone after the close.
        std::function<ZorvGameLayer*()> window;  // null when none exists
        // Existing alone is not enough: a window counts as shown only while it is running.
        bool shown() const { return window() && window()->isRunning(); }
    };
    const Modal modals[] = {
        {"service window", Lobby()->m_pTopBtnLayer.get(), "quam_lob_kefu.png", [] { return QuamKeFuLayer::Existing(); }},
        {"rule browser", Lobby()->m_pBottomBtnLayer.get(), "drebmj_dt_help.png",
         [] { return QuamRuleLayer::Existing(); }},
    };
    for (const Modal& m : modals) {
        SCOPED_TRACE(m.name);
        TapButton(m.bar, m.button);
        Step(0.2f);
        ASSERT_TRUE(m.shown());
        PressBack();
        EXPECT_TRUE(m.shown()) << "the keypad is off";
        EXPECT_EQ(ShownBox(), nullptr);
        TapButton(m.window(), "msg-cancel-x.png");
        Step(0.1f);
        EXPECT_FALSE(m.shown()) << "closed by its button";
    }
    // None of the presses under the two windows may come up late as a question.
    EXPECT_EQ(ShownBox(), nullptr);
    PressBack();
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(18)) << "none left: the change-account question";
    // A second press must neither close the question nor put another in its place.
    PressBack();
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(18)) << "ignored while the box is shown";

    // A modal window switches the lobby's keypad off with the other touches.
    GameMsgBox::shareMessageBox()->CloseDialog(0);
    // Lets the box go before the record window is opened from the lobby's bar.
    Step(0.1f);
    TapButton(Lobby()->m_pBottomBtnLayer.get(), "quam_lob_zhanji.png");
    ASSERT_TRUE(QuamZhanJiLayer::IsShown());
    PressBack();
    EXPECT_TRUE(QuamZhanJiLayer::IsShown());
    EXPECT_EQ(ShownBox(), nullptr);
}

TEST_F(LobbyTablesTest, BackKeyWaitsUnderTheModalSocialWindowsAndWorksAgainOnceTheyClose) {
    // Set before the login, which reads the server's switches; the first row's guide belongs to
    // the add-account switch.
    web.SetDefault(TXMSG_SERVER_CONF, LobbyServerConfAnswer(kSwitchAddAccount));
    ASSERT_TRUE(LoginToLobby());
    GameLobbyLayer* lobby = Lobby();
    struct Window {
        const char* name;
        engine::Node* bar;
        const char* button;
        std::function<engine::Node*()> shown;  // the window while it is up, else null
    };
    // The shared layers can exist without being on screen, so one that is not running counts as
    // not shown.
    auto running = [](engine::Node* window) { return window && window->isRunning() ? window : nullptr; };
    const Window windows[] = {
        {"add-account guide", lobby->m_pMainLayer.get(), "drebmj_dt_icon01.png", [=] { return lobby->getChildByTag(10); }},
        {"bulletin list", lobby->m_pTopBtnLayer.get(), "quam_lob_bull.png",
         [=] { return running(QuamBullListLayer::sharedQuamBullListLayer()); }},
        {"share window", lobby->m_pBottomBtnLayer.get(), "quam_lob_share.png",
         [=] { return running(QuamShareLayer::sharedQuamShareLayer()); }},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        TapButton(w.bar, w.button);
        Step(0.1f);
        ASSERT_NE(w.shown(), nullptr);
        PressBack();
        EXPECT_NE(w.shown(), nullptr) << "the lobby's keypad is off under the window";
        EXPECT_EQ(ShownBox(), nullptr);
        // Pressed on the window itself, so the next row starts from a free lobby.
        TapButton(w.shown(), "msg-cancel-x.png");
        Step(0.1f);
        EXPECT_EQ(w.shown(), nullptr);
    }
    PressBack();
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(18)) << "the keypad is back once the last window closed";
}

TEST_F(LobbyTablesTest, BackKeyAsksTheRunningReplayPlayerToExit) {
    ASSERT_TRUE(LoginToLobby());
    // The partner game's player, opened as the record windows open it.
    IReplayPlayer* player = windows.ShareReplayView(30);
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(player->GetReplayLayer()->isRunning());
    OneReplay replay;
    player->InitReplayData(&replay);
    GameSceneBase::m_pRoomList->addChild(player->GetReplayLayer(), 105);
    // The room list holds the layer once it is added, so the reference from its creation is given
    // up here. Done before the addChild, it could destroy the layer; left out, the layer would
    // outlive its removal.
    player->GetReplayLayer()->release();
    Step(0.1f);
    PressBack();
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(100)) << "the player's exit question";
    EXPECT_TRUE(player->GetReplayLayer()->isRunning());
    ConfirmBox();
    Step(0.1f);
    // Asking for the player again still gives one with a layer, but not the running one that was
    // just left.
    EXPECT_NE(windows.ShareReplayView(30)->GetReplayLayer(), nullptr);
    EXPECT_FALSE(windows.ShareReplayView(30)->GetReplayLayer()->isRunning()) << "ended: a new player next time";
}

TEST_F(LobbyTablesTest, BackKeyIsIgnoredWhileLoadingAndAsksToQuitOnTheLoginScreen) {
    StartLobby();
    // Long enough for the logo screen to be up and too short for the loading to end.
    Step(1.0f);
    ASSERT_NE(Logo(), nullptr);
    PressBack();
    EXPECT_EQ(ShownBox(), nullptr) << "a loading layer is present";
    ASSERT_TRUE(LoadToLogin());
    Step(0.2f);
    PressBack();
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(7));
    ConfirmBox();
    // The device only counts the exit, so the test goes on after it.
    EXPECT_EQ(device.iExitCount, 1);
}

TEST_F(LobbyTablesTest, MonthCardTextThatIsNoFormatOfOneNumberIsNotShownAndTheOthersFollow) {
    // "%s" asks for a text where the number of cards is passed, so the line must not be used as a
    // format.
    writeFile(writable() + "YULKMJComVac.conf", "[vac_txt_info]\nchge_txt_5 = 获得%s张房卡\n");
    // Both windows are due at once: the card message comes to nothing, and the pop-up activity
    // must still get its turn.
    windows.monthCardCards = 5;
    windows.popAct = true;
    LogCapture log;
    ASSERT_TRUE(LoginToLobby());
    Step(0.2f);
    EXPECT_EQ(ShownBox(), nullptr);
    EXPECT_TRUE(log.contains("chge_txt_5 [获得%s张房卡] is not a format of one number"));
    EXPECT_TRUE(QuamPopActLayer::sharedQuamPopActLayer()->isRunning());
}

TEST_F(LobbyTablesTest, AddAccountTipKindFollowsTheFirstRuleThatHolds) {
    web.SetDefault(TXMSG_SERVER_CONF, LobbyServerConfAnswer(kSwitchAddAccount));
    ASSERT_TRUE(LoginToLobby());
    QuamLobbyMainLayer* main = Lobby()->m_pMainLayer;
    // A reference, so the rows below write to the shared user record that JudgeShowAddWXTips
    // reads.
    QuamUserInfo& user = QuamLogicLayer::m_UserInfo;
    // Rows 1 and 2 differ only in the sign-in: once it is done, kind 3 gives way to kind 2 with
    // the same settings. Row 3 has the record check alone and gets kind 1, row 4 has the public
    // type alone and gets kind 2. Row 5 has no setting and falls back to kind 1 with the text of
    // "tips_4".
    struct Case {
        int roomCards;
        int signedIn;
        const char* conf;
        int kind;
        std::vector<std::string> lines;  // the bubble's lines; none: no bubble
    };
    // "!@" breaks a tip into lines, so "tips_6" becomes the two lines that row 1 expects.
    const std::string texts = "tips_1 = 记录1\ntips_2 = 没有战绩!@快去开房\ntips_3 = 公众号\ntips_4 = 关注公众号领房卡\n"
                              "tips_5 = 签到号\ntips_6 = 每日签到!@领房卡\n";
    const Case cases[] = {
        {0, 0, "if_check_wx_sign_in = 1\nif_check_zj = 1\nwx_public_type = 2\n", 3, {"每日签到", "领房卡"}},
        {0, 1, "if_check_wx_sign_in = 1\nif_check_zj = 1\nwx_public_type = 2\n", 2, {"关注公众号领房卡"}},
        {3, 0, "if_check_zj = 1\n", 1, {"没有战绩", "快去开房"}},
        {3, 0, "wx_public_type = 2\n", 2, {"关注公众号领房卡"}},
        {5, 0, "", 1, {"关注公众号领房卡"}},
    };
    for (const Case& c : cases) {
        user.iRoomCardNum = c.roomCards;
        user.bFlag3 = c.signedIn;
        // Written anew for each row before the call, with the row's settings ahead of the common
        // texts.
        writeFile(writable() + "yulkqp_up_to_date.conf", "[lobby_tips]\n" + std::string(c.conf) + texts);
        main->JudgeShowAddWXTips();
        SCOPED_TRACE(c.conf);
        EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.iAddWXTipsType, c.kind);
        ASSERT_NE(main->m_pAddWXTips, nullptr);
        EXPECT_FALSE(main->m_pAddWXTips->isVisible()) << "made hidden";
        std::vector<std::string> lines;
        for (engine::Node* child : main->m_pAddWXTips->getChildren()) {
            // Only labels carry lines; a child of another type is passed over.
            if (auto* label = dynamic_cast<ZorvLableText*>(child)) lines.push_back(label->m_szText);
        }
        EXPECT_EQ(lines, c.lines);
    }
    // Texts too short for a bubble, and a second line of one byte, which is left out.
    writeFile(writable() + "yulkqp_up_to_date.conf", "[lobby_tips]\ntips_3 = ab\ntips_4 = 关注公众号\n");
    main->JudgeShowAddWXTips();
    // Kind 0 means no tip, and the bubble of the last row has to be gone with it.
    EXPECT_EQ(QuamLogicLayer::m_LobbyInfo.iAddWXTipsType, 0);
    EXPECT_EQ(main->m_pAddWXTips, nullptr);
    writeFile(writable() + "yulkqp_up_to_date.conf", "[lobby_tips]\ntips_3 = 公众号\ntips_4 = 关注公众号!@x\n");
    main->JudgeShowAddWXTips();
    ASSERT_NE(main->m_pAddWXTips, nullptr);
    // The "x" after the break is the single byte left out, so one label is all the bubble holds.
    EXPECT_EQ(main->m_pAddWXTips->getChildrenCount(), 1u);
    // Just past the 2 s, as the bubble is made hidden and shown later.
    Step(2.1f);
    EXPECT_TRUE(main->m_pAddWXTips->isVisible()) << "shown 2 s after the lobby";
}

TEST_F(LobbyTablesTest, TopBarShowsItsSwitchedButtonsOnFiveSlotsAndHidesASixth) {
    LobbyUserInfoRecord user;
    user.iMonthCardState = 2;
    user.uFlags = 1u << 4;
    web.SetDefault(TXMSG_USER_INFO, user.Bytes());
    ASSERT_TRUE(LoginToLobby());
    // Rows 3 and 4 share the setting 1 and differ in the user flag: the agent button needs bit 4
    // there. With setting 2 in row 2 it shows without the flag. That row has six buttons and five
    // slots, so it expects six frames but 5 visible.
    struct Case {
        const char* conf;
        unsigned flags;
        std::vector<std::string> buttons;
        std::size_t visible;
    };
    const Case cases[] = {
        {"", 1u << 4, {"quam_lob_set.png", "quam_lob_kefu.png", "quam_lob_bull.png", "quam_lob_yueka.png"}, 4},
        {"if_dianka_btn_show = 1\nif_agent_create_room = 2\n", 0,
         {"quam_lob_set.png", "quam_lob_kefu.png", "quam_lob_bull.png", "quam_lob_dianka.png", "yulkmj_agent_open_btn.png",
          "quam_lob_yueka.png"},
         5},
        {"if_agent_create_room = 1\n", 1u << 4,
         {"quam_lob_set.png", "quam_lob_kefu.png", "quam_lob_bull.png", "yulkmj_agent_open_btn.png", "quam_lob_yueka.png"}, 5},
        {"if_agent_create_room = 1\n", 0, {"quam_lob_set.png", "quam_lob_kefu.png", "quam_lob_bull.png", "quam_lob_yueka.png"}, 4},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conf);
        QuamLogicLayer::m_UserInfo.iUserFlags = static_cast<int>(c.flags);
        writeFile(writable() + "actDynConf.conf", std::string("[GAME_CONFIG]\n") + c.conf);
        // Makes the bar build its buttons again, so the flags and the file have to be in place
        // before it.
        engine::NotificationCenter::instance().postNotification("month_vip_last_day_signed_in");
        QuamTopBtnLayer* bar = Lobby()->m_pTopBtnLayer;
        std::vector<std::string> frames;
        std::size_t visible = 0;
        for (std::size_t k = 0; k < bar->m_vcBtn.size(); ++k) {
            engine::Node* normal = nullptr;
            bar->m_vcBtn[k]->GetBtnSpritePointer(&normal, nullptr, nullptr);
            std::string d = normal->describe();
            // The frame's name stands between the first and the last quotation mark of the
            // description.
            frames.push_back(d.substr(d.find('"') + 1, d.rfind('"') - d.find('"') - 1));
            if (bar->m_vcBtn[k]->isVisible()) {
                ++visible;
                // Compared for visible buttons only; a hidden one has no slot whose place it could
                // be held to.
                EXPECT_EQ(bar->m_vcBtn[k]->getPosition(), bar->m_vcBtnPos[k]);
            }
        }
        EXPECT_EQ(frames, c.buttons);
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(bar->m_vcBtnPos[0], QuamPT::g_pBtnFunc[3]) << "the first slot is entry 3";
        EXPECT_EQ(bar->m_vcBtnPos[4], QuamPT::g_pBtnFunc[6]) << "the fifth entry 6";
    }
    // The index counts from 0, so 5 is the sixth button, the one row 2 has too many.
    EXPECT_TRUE(log.contains("QuamTopBtnLayer::SetBtnPos Visible! Index[5]"));
}

// The parameter is the number of room cards; 2 and 4 are the neighbours of the one value that
// shows the hand.
class NewPlayerHandTest : public LobbyTablesTest, public ::testing::WithParamInterface<int> {};

TEST_P(NewPlayerHandTest, OnlyThreeRoomCardsShowTheHandAndOnlyOncePerUser) {
    LobbyUserInfoRecord user;
    user.iRoomCards = GetParam();
    web.SetDefault(TXMSG_USER_INFO, user.Bytes());
    ASSERT_TRUE(LoginToLobby());
    Step(0.2f);
    const bool shows = GetParam() == 3;
    EXPECT_EQ(Lobby()->m_pMainLayer->m_pGuidanceHand != nullptr, shows);
    EXPECT_EQ(PlayerGuidanceLayer::IsShown(), shows);
    // The key ends in the user's id, so the hand is remembered for each user and not for the
    // device.
    EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("new_guidance_1001", false), shows);
    if (!shows) return;
    // Closed first, since a guide still open from the first time would hide whether the second
    // visit shows one.
    PlayerGuidanceLayer::shareInstance()->OnBtnClose(nullptr);
    Step(0.1f);
    Lobby()->CallBackShowLobbyUI();  // the lobby again for the same user
    Step(0.2f);
    EXPECT_EQ(Lobby()->m_pMainLayer->m_pGuidanceHand, nullptr);
    EXPECT_FALSE(PlayerGuidanceLayer::IsShown());
}

INSTANTIATE_TEST_SUITE_P(RoomCards, NewPlayerHandTest, ::testing::Values(2, 3, 4));

TEST_F(LobbyTablesTest, BattleRecordFileKeepsTheHandAway) {
    LobbyUserInfoRecord user;
    // Three cards would show the hand, as NewPlayerHandTest proves, so only the file can keep it
    // away.
    user.iRoomCards = 3;
    web.SetDefault(TXMSG_USER_INFO, user.Bytes());
    // Written before the login, under the user's id; one byte will do for it to count as a record.
    writeFile(writable() + "yulkqp_zhanji_1001.dat", "x");
    ASSERT_TRUE(LoginToLobby());
    Step(0.2f);
    EXPECT_EQ(Lobby()->m_pMainLayer->m_pGuidanceHand, nullptr);
}

TEST_F(LobbyTablesTest, MusicSwitchWritesItsFourFloatsAndTheSettingsFile) {
    ASSERT_TRUE(LoginToLobby());
    // A value that neither state writes, so it shows that switching on sets 0.4 and does not bring
    // an earlier volume back.
    engine::UserDefault::getInstance()->setFloatForKey("key_musci_vol", 0.9f);
    TapButton(Lobby()->m_pTopBtnLayer.get(), "quam_lob_set.png");
    QuamLobbySetLayer* panel = Lobby()->m_pTopBtnLayer->m_pSetLayer;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->m_pBtnOn->isVisible()) << "music on: the on button shows";
    ASSERT_FALSE(panel->m_pBtnOff->isVisible());
    struct Expect {
        float musicVol, soundVol, musicOpen, soundOpen;
        const char* setting;  // the first four lines of "setting.conf"
    };
    // The file holds whole numbers: volumes as hundredths, so 0.4 becomes 40, and the switches as
    // 0 or 1.
    const Expect off{0, 0, 0, 0, "0\n0\n0\n0\n"};
    const Expect on{0.4f, 0.4f, 1, 1, "40\n40\n1\n1\n"};
    // Off comes first because the panel starts with the music on; the second round brings it back.
    for (const Expect& e : {off, on}) {
        // Only one of the two buttons is visible at a time, and a tap must go to that one.
        ZorvButton* visible = panel->m_pBtnOn->isVisible() ? panel->m_pBtnOn.get() : panel->m_pBtnOff.get();
        Tap(visible);
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        // The default -1 is none of the expected values, so a key that was never written fails the
        // check.
        EXPECT_FLOAT_EQ(settings->getFloatForKey("key_musci_vol", -1), e.musicVol);
        EXPECT_FLOAT_EQ(settings->getFloatForKey("key_sound_vol", -1), e.soundVol);
        EXPECT_FLOAT_EQ(settings->getFloatForKey("key_musci_open", -1), e.musicOpen);
        EXPECT_FLOAT_EQ(settings->getFloatForKey("key_sound_open", -1), e.soundOpen);
        // Compares only as many characters as the four lines have; whatever follows in the file is
        // left open.
        EXPECT_EQ(readFile(writable() + "setting.conf").compare(0, std::strlen(e.setting), e.setting), 0);
        EXPECT_EQ(panel->m_pBtnOn->isVisible(), e.musicOpen == 1);
        EXPECT_EQ(panel->m_pBtnOff->isVisible(), e.musicOpen == 0);
    }
    EXPECT_EQ(Music().back(), "lobby_01.mp3, loop=1");
    // The settings button shows and hides the panel.
    TapButton(Lobby()->m_pTopBtnLayer.get(), "quam_lob_set.png");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(LobbyTablesTest, HeadPictureOnlyReplacesTheHeadWhenItsFileMakesAPicture) {
    ASSERT_TRUE(LoginToLobby());
    QuamUserInfoLayer* corner = Lobby()->m_pUserInfoLayer;
    engine::Sprite* head = corner->m_pHead;
    ASSERT_NE(head, nullptr);
    const std::string broken = writable() + "1001_3d_img_1.dat";
    writeFile(broken, "not a picture");
    struct Case {
        int ok;
        std::string path;
    };
    // In order: a failed download whose file exists, a success without a path, one with a path to
    // no file, and one with a file that is no picture. The last deletes the file, so the first row
    // has to come before it.
    const Case kept[] = {{0, broken}, {1, ""}, {1, writable() + "missing.dat"}, {1, broken}};
    for (const Case& c : kept) {
        corner->RefreshUserHead(1001, c.ok, c.path.c_str());
        // Compares the pointer itself, so replacing the head by an equal one would fail too.
        EXPECT_EQ(corner->m_pHead.get(), head) << c.ok << " " << c.path;
    }
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(broken)) << "a file that makes no picture is deleted";
    const std::string picture = writable() + "1001_3d_img_2.dat";
    // A real picture under a ".dat" name: the contents decide, not the ending.
    engine::FileUtils::getInstance()->writeFileAtomically(picture, readFile(spinetest::assetsDir() + "/quam_loading_num.png"));
    corner->RefreshUserHead(1001, 1, picture.c_str());
    ASSERT_NE(corner->m_pHead.get(), head);
    // Size times scale must give 74 each way, so the head fills its frame whatever size the
    // picture has.
    EXPECT_FLOAT_EQ(corner->m_pHead->getContentSize().width * corner->m_pHead->getScaleX(), 74);
    EXPECT_FLOAT_EQ(corner->m_pHead->getContentSize().height * corner->m_pHead->getScaleY(), 74);
}

TEST_F(LobbyTablesTest, LocationResultsAreCutToTheirFieldsAndBrokenOnesSendNothing) {
    ASSERT_TRUE(LoginToLobby());
    // Each text breaks one rule: no JSON, a list, a longitude that is no number, none at all, no
    // city, a city that is no text, a missing end, and a longitude of 1e300, which is out of
    // range.
    const char* nothing[] = {"not json", "[1,2]", R"({"Lon":"x","Lat":1,"City":"c"})", R"({"Lat":1,"City":"c"})",
                             R"({"Lon":1,"Lat":2})", R"({"Lon":1,"Lat":2,"City":7})", R"({"Lon":1,"Lat":2,"City":"c")", R"({"Lon":1e300,"Lat":2,"City":"c"})"};
    for (const char* json : nothing) device.AnswerLocation(0, json);
    // Here the text is in order, and the result code other than 0 is what rejects it.
    device.AnswerLocation(5, R"({"Lon":1,"Lat":2,"City":"c"})");
    Step(0.3f);
    EXPECT_EQ(web.Count(TXMSG_SEND_GPS), 0);
    EXPECT_EQ(QuamLogicLayer::m_GPSInfo.iState, 0);

    // Each text is longer than its field, and the letters differ so that a cut shows which part it
    // fell in.
    const std::string city(40, 'C'), district(40, 'D'), street(80, 'S'), number(40, 'N');
    // The longitude comes as the text "1.5" and is accepted, unlike the "x" above.
    device.AnswerLocation(0, ("{\"Lon\":\"1.5\",\"Lat\":2.25,\"City\":\"" + city + "\",\"District\":\"" + district +
                              "\",\"Street\":\"" + street + "\",\"StreetNum\":\"" + number + "\"}")
                                 .c_str());
    const QuamGPSInfo& gps = QuamLogicLayer::m_GPSInfo;
    // A field keeps one place for the closing zero, so 31 characters remain here and 63 for the
    // street.
    EXPECT_EQ(std::string(gps.szCity), city.substr(0, 31));
    EXPECT_EQ(std::string(gps.szDistrict), district.substr(0, 31));
    EXPECT_EQ(std::string(gps.szStreet), street.substr(0, 63));
    EXPECT_EQ(std::string(gps.szStreetNum), number.substr(0, 31));
    LobbyWebRequest report;
    ASSERT_TRUE(web.WaitRequest(TXMSG_SEND_GPS, &report));
    EXPECT_STREQ(report.strRecord.c_str() + 144, "1.500000,2.250000");
    // The address is cut once more as a whole, to 79: 31 of the city and 31 of the district make
    // 62, so 17 of the street follow and the number falls away.
    EXPECT_EQ(std::string(report.strRecord.c_str() + 176), (city.substr(0, 31) + district.substr(0, 31) + street).substr(0, 79));
}

// The pair is the action code and whether the page lies on the web interface's own host; all four
// combinations run.
class ActivityPageTest : public LobbyTablesTest,
                         public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(ActivityPageTest, UserValuesGoOnlyToTheWebInterfacesOwnHost) {
    const int code = std::get<0>(GetParam());
    const bool ownHost = std::get<1>(GetParam());
    const std::string page = ownHost ? web.Url("act/page.html") : "https://elsewhere.example/act/page.html";
    // Set before the login, because the lobby takes the ready activity when it comes up.
    windows.activityArg = page;
    windows.activityCode = code;
    LogCapture log;
    ASSERT_TRUE(LoginToLobby());
    ASSERT_NE(Lobby()->m_pActivity, nullptr) << "the ready activity is shown";
    TapButton(Lobby()->m_pBottomBtnLayer.get(), "quam_lob_act.png");
    // Code 99 is looked up among the browser's pages and 100 among the web views. An empty text
    // stands for nothing opened and fails either comparison below.
    std::string opened = code == 99 ? (device.vcBrowser.empty() ? "" : device.vcBrowser.back())
                                    : (device.vcWebViews.empty() ? "" : device.vcWebViews.back().strUrl);
    if (ownHost) {
        EXPECT_EQ(opened, page + "?userId=1001&userToken=tok-1001-secret&platform=1&version=V1.06&mac=02:00:00:00:00:01");
    } else {
        // The exact comparison means that neither the id nor the token nor the device values may
        // be added.
        EXPECT_EQ(opened, page) << "another host gets the bare address";
        EXPECT_TRUE(log.contains("is not on the web interface's host"));
    }
}

INSTANTIATE_TEST_SUITE_P(Events, ActivityPageTest,
                         ::testing::Combine(::testing::Values(99, 100), ::testing::Values(true, false)));

}  // namespace

namespace {

using namespace shelltest;

TEST_F(ShellTest, KeypadSwitchedOnUnderAModalBoxIsOnWhenTheBoxCloses) {
    StartLobby();
    ASSERT_TRUE(LoadToLogin());
    // Pressed before the loading end's keypad step: the waiting box is up when it runs.
    TapButton(Login(), "quam_loading_kuang.png");
    TapButton(Login(), "quam_login_btn.png");
    ASSERT_NE(ShownBox(), nullptr);
    // Time for the loading's end to ask for the keypad while the waiting box is still up.
    Step(0.2f);
    EXPECT_FALSE(Lobby()->isKeypadEnabled()) << "switched off by the box";
    device.AnswerAuth(0, "code");
    ASSERT_TRUE(StepUntil(InLobby, 3.0f));
    // The request made under the box was kept and not lost: the keypad comes on once the box has
    // gone.
    EXPECT_TRUE(Lobby()->isKeypadEnabled());
}

}  // namespace
