// Bulletins and the pop-up activity of "quam_bull.conf": when each pops up by itself, the
// bulletin rows with their slot numbers and "new" marks, the details link (the token only on
// the web interface's own host), the pop-up picture's actions and the pop-up chain the
// windows resume. Windows are driven by real taps.
#include "lobby_social/SocialTestEnv.h"

#include "engine/LabelTTF.h"
#include "lobby/screens/QuamPT.h"
#include "lobby_social/activities/QuamActLink.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/QuamContentLayer.h"

namespace {

using socialtest::Calls;
using socialtest::LogCapture;
using socialtest::SocialTest;
using Values = std::vector<std::pair<std::string, std::string>>;

// Its 21 characters fit the 32-byte token field whole, so the links can be compared with the full
// token and each log line searched for it.
const char kToken[] = "tok-secret-0123456789";

class Bulletins : public SocialTest {
protected:
    // Besides the layout, this fixes the values that the links repeat: user 321, the token, and
    // version 1.5, which appears as "V1.50". The whole number 150 is the one compared with
    // least_ver. The web interface address has a port and the bulletin links have none, so the
    // host comparison must leave the port out.
    void SetUp() override {
        SocialTest::SetUp();
        // The lobby's landscape window and its layout, which place the list and the text.
        BasePT::g_iWindowWidth = 1136;
        BasePT::g_iWindowHeight = 640;
        engine::GLView::instance().setFrameSize(1136, 640);
        engine::GLView::instance().setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::ShowAll);
        QuamPT::GetPositionInfo("pt_quam_lobby_ip5.conf");
        QuamLogicLayer::m_LobbyInfo.iClientVersion = 150;
        QuamLogicLayer::m_LobbyInfo.fClientVersion = 1.5f;
        QuamLogicLayer::m_UserInfo.iUserID = 321;
        CopyBounded(QuamLogicLayer::m_UserInfo.szUserToken, 32, kToken);
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szWebInterfaceUrl, 256, "http://web.example.com:8080/interface");
    }
    // The bulletin file with the case's values over these defaults.
    void PutBulls(Values values = {}) {
        // Each name is a placeholder in the fixture file. The time values hold placeholders of
        // their own, such as {NOW-60}, so a case can state times relative to the clock.
        Values all = {{"{BULL_LEAST_VER}", "100"},     {"{BULL_POP_ID}", "9"},
                      {"{BULL_TIMES}", "start_time = {NOW-60}\nend_time = {NOW+3600}"},
                      {"{BULL_EVERYDAY}", "0"},        {"{BULL_1_URL}", "http://WEB.example.com/news"},
                      {"{BULL_3_URL}", "http://other.example.net/rules"},
                      {"{POP_ID}", "4"},               {"{POP_IMG}", "pop.png"},
                      {"{POP_NEXT}", "0"},             {"{POP_URL}", ""}};
        // Replaces defaults by name. A given name that is not in the list above is dropped without
        // a word, so a new placeholder needs a default here first. If a name is given twice, the
        // later value wins.
        for (auto& value : all) {
            for (const auto& given : values)
                if (given.first == value.first) value.second = given.second;
        }
        PutFixture("quam_bull.conf", all);
    }
    static engine::UserDefault* Settings() { return engine::UserDefault::getInstance(); }
    QuamBullListLayer* ShowBulletins() {
        QuamBullListLayer* window = QuamBullListLayer::sharedQuamBullListLayer();
        scene->addChild(window);
        engine::stepFrames(20);  // the pop-in
        return window;
    }
    // Like ShowBulletins, but it needs a yes from IfShowPopActLayer before it, since that call
    // fills the record the window shows. The window is added one level above the scene's other
    // children.
    QuamPopActLayer* ShowPopUp() {
        QuamPopActLayer* window = QuamPopActLayer::sharedQuamPopActLayer();
        scene->addChild(window, 1);
        engine::stepFrames(20);
        return window;
    }
    // The index counts list rows from 0, not slots: row 1 is the bulletin of slot 3. The cast is
    // unchecked, so the index must be that of an existing row.
    QuamSingleBullItem* Row(QuamBullListLayer* window, int index) {
        return static_cast<QuamSingleBullItem*>(window->m_pList->GetSlideItemByIndex(index));
    }
};

TEST_F(Bulletins, EachIssuePopsUpByItsRules) {
    // Taken from the engine's clock, which the test environment controls, so that "popped today"
    // and "popped yesterday" (86400 seconds less) do not depend on the real date.
    const long long now = engine::clock().timeOfDay().seconds;
    // The stored values are put in place before the question and idAfter is read after it. A no
    // can thus be told apart: one that marks the issue as done leaves 9, and one that may still
    // turn into a yes leaves 0.
    struct Case {
        const char* what;
        Values values;
        int storedId, storedTm;  // settings before
        bool yes;
        int idAfter;             // "quam_pop_bull_list_id" afterwards
    } cases[] = {
        {"inside its window", {}, 0, 0, true, 0},
        {"client older than least_ver", {{"{BULL_LEAST_VER}", "151"}}, 0, 0, false, 0},
        {"least_ver equal to the client", {{"{BULL_LEAST_VER}", "150"}}, 0, 0, true, 0},
        {"pop_id already popped", {}, 9, 0, false, 9},
        {"no times: marked as popped", {{"{BULL_TIMES}", ""}}, 0, 0, false, 9},
        {"end passed: marked as popped", {{"{BULL_TIMES}", "start_time = {NOW-7200}\nend_time = {NOW-1}"}}, 0, 0, false, 9},
        {"not started yet", {{"{BULL_TIMES}", "start_time = {NOW+60}\nend_time = {NOW+3600}"}}, 0, 0, false, 0},
        {"every day: popped today", {{"{BULL_EVERYDAY}", "1"}, {"{BULL_POP_ID}", "1"}}, 0, static_cast<int>(now), false, 0},
        {"every day: popped yesterday", {{"{BULL_EVERYDAY}", "1"}, {"{BULL_POP_ID}", "1"}}, 0,
         static_cast<int>(now - 86400), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are written for every case, because the question itself can store the id
        // and the next case would inherit it.
        Settings()->setIntegerForKey("quam_pop_bull_list_id", c.storedId);
        Settings()->setIntegerForKey("quam_pop_bull_list_tm", c.storedTm);
        PutBulls(c.values);
        // Client version 150 passes a least_ver of 150 and fails one of 151. An issue without
        // times or past its end is stored as popped, while one that has not started leaves the id
        // alone so that it can pop up later. A yes stores nothing either: the id is written when
        // the window is shown.
        EXPECT_EQ(QuamBullListLayer::IfShowPopBullListLayer(), c.yes);
        EXPECT_EQ(Settings()->getIntegerForKey("quam_pop_bull_list_id"), c.idAfter);
        ASSERT_TRUE(QuamBullListLayer::m_pBullListInfo) << "the bulletins are read also after a no";
        EXPECT_EQ(QuamBullListLayer::m_pBullListInfo->vcBulls.size(), 3u);
    }
    // With the file gone the answer is no and the records of the last case are dropped, so old
    // bulletins cannot be shown. The -1 in the log line is the result of access for a missing
    // file.
    std::remove(writablePath("quam_bull.conf").c_str());
    LogCapture log;
    EXPECT_FALSE(QuamBullListLayer::IfShowPopBullListLayer());
    EXPECT_FALSE(QuamBullListLayer::m_pBullListInfo);
    EXPECT_TRUE(log.contains("IfShowPopActLayer access([" + writablePath("quam_bull.conf") + "],0) = [-1]"));
}

TEST_F(Bulletins, PopUpActivitySaysNoWithoutItsPicture) {
    // The id case works through the stored setting: nothing has been stored in this test, so the
    // setting reads 0 and an activity with id 0 counts as popped.
    struct Case {
        const char* what;
        Values values;
        bool picture;
        bool yes;
    } cases[] = {
        {"picture there", {}, true, true},
        {"picture missing", {}, false, false},
        {"no picture named", {{"{POP_IMG}", ""}}, true, false},
        {"already popped", {{"{POP_ID}", "0"}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each case, as the first one writes the picture and the second must not
        // find it.
        std::remove(writablePath("pop.png").c_str());
        if (c.picture) PutPicture("pop.png", 400, 300);
        PutBulls(c.values);
        EXPECT_EQ(QuamPopActLayer::IfShowPopActLayer(), c.yes);
        EXPECT_EQ(static_cast<bool>(QuamPopActLayer::m_pPopActInfo), c.yes) << "the record is kept only after a yes";
    }
}

TEST_F(Bulletins, RowsKeepTheirSlotNumbersAndTheNewMarkGoesWhenABulletinIsShown) {
    // The setting holds the id of the bulletin last seen in that slot, here 1 for slot 4. A slot
    // whose stored id equals the bulletin's id has no "new" mark.
    Settings()->setIntegerForKey("quam_last_sbull_4_id", 1);  // bulletin 4 seen already
    PutBulls();
    // This question also reads the file into m_pBullListInfo.
    ASSERT_TRUE(QuamBullListLayer::IfShowPopBullListLayer());
    EXPECT_TRUE(QuamBullListLayer::IfHaveNewBullClue());
    engine::RefPtr<QuamBullListLayer> window = ShowBulletins();  // kept to look at it once closed
    EXPECT_EQ(Settings()->getIntegerForKey("quam_pop_bull_list_id"), 9) << "the issue counts as popped";
    ASSERT_TRUE(window->m_pList);
    ASSERT_EQ(window->m_pList->GetItemCount(), 3);
    // The file leaves slot 2 empty. Rows close the gap, so the tags run 1, 2, 3 while the slots
    // are 1, 3, 4. The settings must go by the slot, or a filled gap would shift which bulletins
    // count as seen.
    const int slots[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Row(window, i)->GetTag(), i + 1);
        EXPECT_EQ(Row(window, i)->m_pBull->iSlot, slots[i]);
    }
    // The first row is shown: its mark is gone and remembered under its slot number.
    EXPECT_FALSE(Row(window, 0)->m_pNewFlag);
    EXPECT_TRUE(Row(window, 1)->m_pNewFlag);
    // The third row has no mark although it has not been opened here, since the setting made at
    // the start already names its bulletin.
    EXPECT_FALSE(Row(window, 2)->m_pNewFlag);
    EXPECT_EQ(Settings()->getIntegerForKey("quam_last_sbull_1_id"), 3);
    ASSERT_TRUE(window->m_pTopTitle);
    EXPECT_EQ(window->m_pTopTitle->getString(), "New season");
    ASSERT_TRUE(window->m_pContent);
    EXPECT_EQ(window->m_pContent->m_strText, "Welcome\nTables open at 8") << "the marks become breaks and blanks";
    EXPECT_TRUE(window->m_pBtnDetails->isVisible());

    engine::Renderer renderer;
    Screenshot("bulletins", &renderer);

    // A tap on the second row shows slot 3.
    Tap(Row(window, 1));
    EXPECT_EQ(window->m_iSelectedRow, 1);
    EXPECT_EQ(window->m_pTopTitle->getString(), "Rule change");
    EXPECT_FALSE(window->m_pContent) << "a bulletin without a text shows none";
    EXPECT_EQ(Settings()->getIntegerForKey("quam_last_sbull_3_id"), 4);
    // The row just opened is the second one, so a value under number 2 would mean that the row and
    // not the slot was used for the key.
    EXPECT_EQ(Settings()->getIntegerForKey("quam_last_sbull_2_id"), 0);
    // Slots 1 and 3 have now been shown and slot 4 was seen before, so nothing new is left.
    // Closing the window then passes this on as "ShowBullListNewFlag 0".
    EXPECT_FALSE(QuamBullListLayer::IfHaveNewBullClue());

    Tap(socialtest::SocialTest::FindButton(window, "msg-cancel-x.png"));
    EXPECT_EQ(lobby.calls, (Calls{"ShowBullListNewFlag 0", "JudgePopLayer 3"}));
    EXPECT_FALSE(window->isRunning());
}

TEST_F(Bulletins, DetailsLinkCarriesTheTokenOnlyToTheWebInterfacesHost) {
    PutBulls();
    QuamBullListLayer* window = ShowBulletins();
    // Started before the tap, so that it catches the line written while the link opens.
    LogCapture log;
    Tap(window->m_pBtnDetails);
    ASSERT_EQ(device.calls.size(), 1u);
    // The link spells the host in capitals and the interface does not, yet they count as the same,
    // so userToken is added. The question mark is put in by the lobby, as the link has none of its
    // own.
    EXPECT_EQ(device.calls[0], std::string("OpenBrowser http://WEB.example.com/news?userId=321&userToken=") + kToken +
                                   "&platform=1&version=V1.50&mac=02:00:00:00:00:01");
    EXPECT_TRUE(log.contains("Open web=http://WEB.example.com/news"));
    // Checks all captured lines, not just the one about the link: the token goes to the browser
    // but must not reach the log.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
    // The flag is 1 here, unlike after the rows were read, because slots 3 and 4 still hold unseen
    // bulletins.
    EXPECT_EQ(lobby.calls, (Calls{"ShowBullListNewFlag 1", "JudgePopLayer 3"})) << "opening the link closes the window";

    // Another host: the in-app web view, without the token.
    device.calls.clear();
    window = ShowBulletins();
    Tap(Row(window, 1));
    Tap(window->m_pBtnDetails);
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0],
              "OpenWebView 17 http://other.example.net/rules?userId=321&platform=1&version=V1.50&mac=02:00:00:00:00:01 [][1]");

    // A link of four characters shows the button but opens nothing.
    device.calls.clear();
    window = ShowBulletins();
    Tap(Row(window, 2));
    EXPECT_TRUE(window->m_pBtnDetails->isVisible());
    Tap(window->m_pBtnDetails);
    // Nothing is opened, and so the window does not close either. The pop-up activity differs:
    // there a link that is too short still closes the window.
    EXPECT_TRUE(device.calls.empty());
    EXPECT_TRUE(window->isRunning());
}

TEST_F(Bulletins, SameHostIsJudgedOnTheHostAlone) {
    // Each refused link contains the interface's host name somewhere: as the beginning of a longer
    // host, before an @ where it is a user name, inside a query, behind another scheme, or without
    // a scheme. Searching the text for the name would accept them all. The two accepted links
    // differ in scheme, port or letter case, which must not matter.
    const struct {
        const char* link;
        bool same;
    } cases[] = {
        {"http://web.example.com/a", true},
        {"https://WEB.EXAMPLE.COM:443/a?x=1", true},
        {"http://web.example.com.evil.net/a", false},
        {"http://web.example.com@evil.net/a", false},
        {"http://evil.net/?next=http://web.example.com/", false},
        {"javascript://web.example.com/", false},
        {"web.example.com/a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(IsSameWebHost(c.link, "http://web.example.com:8080/interface"), c.same);
    }
}

TEST_F(Bulletins, PopUpPictureActs) {
    PutPicture("pop.png", 400, 300);
    // next is the action number from the file and url its link. staysOpen is true just for action
    // 0, which does nothing on a tap.
    struct Case {
        const char* what;
        std::string next, url;
        Calls lobbyCalls, deviceCalls;
        bool staysOpen;
    } cases[] = {
        {"action 0 stays open", "0", "", {}, {}, true},
        {"create room", "2", "", {"CallBackBtnCreateRoom"}, {}, false},
        {"new-player activity", "5", "", {"CallBackBtnNewPlayerAct"}, {}, false},
        {"link in the web view", "100", "http://web.example.com/act", {},
         {std::string("OpenWebView 17 http://web.example.com/act?userId=321&userToken=") + kToken +
          "&platform=1&version=V1.50&mac=02:00:00:00:00:01 [][1]"},
         false},
        {"link too short", "99", "http:", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Showing the window stores id 4, and the next case uses the same id, so without this
        // reset it would be taken as already popped.
        Settings()->setIntegerForKey("key_quam_pop_act_id", 0);
        lobby.calls.clear();
        device.calls.clear();
        // Both values are always given, so a case without a link writes an empty one.
        PutBulls({{"{POP_NEXT}", c.next}, {"{POP_URL}", c.url}});
        ASSERT_TRUE(QuamPopActLayer::IfShowPopActLayer());
        engine::RefPtr<QuamPopActLayer> window = ShowPopUp();  // kept to look at it once closed
        ASSERT_TRUE(window->m_pPicture);
        EXPECT_EQ(Settings()->getIntegerForKey("key_quam_pop_act_id"), 4);
        // 568, 320 is the middle of the 1136 by 640 window, which puts the tap at 668, 240. The
        // offset of 100 and 80 stays within half the picture's 400 by 300.
        TapAt(engine::Point(568 + 100, 320 - 80));  // inside the picture, away from the close button
        // The full comparison also rules out a "JudgePopLayer 2", which the close button sends to
        // let the chain go on.
        EXPECT_EQ(lobby.calls, c.lobbyCalls) << "an action closes the window without resuming the chain";
        EXPECT_EQ(device.calls, c.deviceCalls);
        EXPECT_EQ(window->isRunning(), c.staysOpen);
        if (c.staysOpen) {
            engine::Renderer renderer;
            Screenshot("popup_activity", &renderer);
            Tap(FindButton(window, "msg-cancel-x.png"));
            EXPECT_EQ(lobby.calls, (Calls{"JudgePopLayer 2"}));
            EXPECT_FALSE(window->isRunning());
        }
    }
}

}  // namespace
