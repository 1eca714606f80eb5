// The activity-award window against the scripted web interface: loading the activity data
// first, the award states of web message 83 (awarded now with or without the share offer,
// already received), refused and malformed answers, and the share of the result.
#include "lobby_social/SocialTestEnv.h"

#include "framework/ui/GameMsgBox.h"
#include "lobby/logic/QuamWebMsg.h"

namespace {

using socialtest::Calls;
using socialtest::SocialTest;

const int kAward = YULKMJ_BirdAct::TXMSG_BIRD_ACT_AWARD;

// Builds the body in the order the window reads it: result 0, award state, share flag, a zero, the
// number, then texts of 120, 80 and 40 bytes. The order and the widths are part of the message, so
// a field moved here shifts all that follow. With the defaults, state 2 fills text 58 as "You got
// 6 room cards (6)".
std::string AwardAnswer(int state, int flag, int number = 6, const std::string& award = "6 room cards") {
    return LobbyAnswer()
        .I32(0)
        .I32(state)
        .I32(flag)
        .I32(0)
        .I32(number)
        .Text("share this", 120)
        .Text("http://share.example.com/bird", 80)
        .Text(award, 40)
        .Bytes();
}

class BirdAct : public SocialTest {
protected:
    // The base set-up runs first, and the lobby data is written after Logic(). bActInfoGot starts
    // as true so that a window shows its content at once; the test of the loading step turns it
    // off itself.
    void SetUp() override {
        SocialTest::SetUp();
        Logic();
        SetLobbyText(8, "Loading the activity");
        SetLobbyText(45, "Bird title");
        SetLobbyText(57, "Share for more");
        SetLobbyText(58, "You got %s (%d)");
        CopyBounded(QuamLogicLayer::m_LobbyInfo.szWxAppID, 64, "wxApp");
        QuamLogicLayer::m_UserInfo.bActInfoGot = true;
    }
    // Twenty frames let the window finish appearing, so its buttons can be tapped on return. The
    // fixture keeps no reference of its own; the scene holds the window.
    YULKMJ_BirdAct* Show() {
        YULKMJ_BirdAct* window = YULKMJ_BirdAct::GetInstance();
        scene->addChild(window);
        engine::stepFrames(20);
        return window;
    }
    // An empty string stands both for no box and for a box that is no longer running, so comparing
    // with "" means that nothing is on screen.
    static std::string BoxText() { return g_pMessageBox && g_pMessageBox->isRunning() ? g_pMessageBox->m_strMsg : ""; }
};

TEST_F(BirdAct, ActivityDataIsLoadedBeforeTheWindowShows) {
    QuamLogicLayer::m_UserInfo.bActInfoGot = false;
    web.Answer(TXMSG_ACT_INFO, LobbyAnswer().I32(0).I32(2).I32(0).Bytes());
    YULKMJ_BirdAct* window = YULKMJ_BirdAct::GetInstance();
    scene->addChild(window);
    // After a single frame the question is still open: the loading box is up and the container is
    // not built yet. Checking later would miss this state, since ten more frames bring the answer
    // and close the box.
    engine::stepFrames(1);
    EXPECT_EQ(BoxText(), "Loading the activity");
    EXPECT_FALSE(window->m_pContainer);
    engine::stepFrames(10);
    EXPECT_EQ(web.Count(TXMSG_ACT_INFO), 1);
    EXPECT_EQ(BoxText(), "");
    ASSERT_TRUE(window->m_pContainer);
    EXPECT_TRUE(window->m_pReceived->isVisible()) << "the activity value 2 means received";
    EXPECT_FALSE(window->m_pBtnGet->isVisible());

    // An invalid token goes to the lobby's notice; another failure shows the server's text.
    Tap(FindButton(window, "msg-cancel-x.png"));
    EXPECT_EQ(lobby.calls, (Calls{"CallBackJudgeActNewFlag"}));
    // Cleared so that the next comparison of the whole call list sees just what the refused token
    // causes.
    lobby.calls.clear();
    QuamLogicLayer::m_UserInfo.bActInfoGot = false;
    web.Answer(TXMSG_ACT_INFO, LobbyAnswer::Fail(97, "token gone"));
    window = Show();
    EXPECT_EQ(lobby.calls, (Calls{"CallBackTokenInvalidBoxClue 1"}));
    web.Answer(TXMSG_ACT_INFO, LobbyAnswer::Fail(3, "no activity now"));
    // Show() on the window already in the scene asks for the activity data again, which lets the
    // second refusal be checked without a new window.
    window->Show();
    engine::stepFrames(10);
    EXPECT_EQ(BoxText(), "no activity now");
}

TEST_F(BirdAct, AwardStatesDecideTheButtonAndTheMessage) {
    // One award answer and what must follow from it. getVisible serves two checks, because the
    // received mark is expected exactly when the button is hidden. userState is the activity value
    // left in the user data.
    struct Case {
        const char* what;
        std::string answer;
        std::string box;
        bool getVisible, getEnabled;
        int userState;
    } cases[] = {
        {"awarded, share offered", AwardAnswer(1, 0), "Share for more", true, true, 0},
        {"awarded, nothing to say", AwardAnswer(1, 1), "", true, true, 0},
        {"received", AwardAnswer(2, 0), "You got 6 room cards (6)", false, false, 2},
        {"refused", LobbyAnswer::Fail(12, "the activity ended"), "the activity ended", true, true, 0},
        {"success cut short", LobbyAnswer().I32(0).I32(2).Bytes(), "network error", true, true, 0},
        {"another state", AwardAnswer(5, 0), "", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The received case leaves 2 here, which would make the next window start as already
        // received.
        QuamLogicLayer::m_UserInfo.iActValue = 0;
        web.Answer(kAward, c.answer);
        YULKMJ_BirdAct* window = Show();
        ASSERT_TRUE(window->m_pBtnGet);
        Tap(window->m_pBtnGet);
        LobbyWebRequest request;
        ASSERT_TRUE(web.WaitRequest(kAward, &request));
        EXPECT_EQ(request.strRecord.size(), 148u);
        EXPECT_TRUE(request.bHeadSignOk);
        EXPECT_EQ(BoxText(), c.box);
        EXPECT_EQ(window->m_pBtnGet->isVisible(), c.getVisible);
        EXPECT_EQ(window->m_pBtnGet->IsButtonEnabled(), c.getEnabled);
        EXPECT_EQ(window->m_pReceived->isVisible(), !c.getVisible);
        // The value becomes 2 only with a complete answer. The one cut short also carries state 2
        // but ends before its remaining fields, so it counts as a network error and the value
        // stays 0.
        EXPECT_EQ(QuamLogicLayer::m_UserInfo.iActValue, c.userState);
        if (c.userState == 2) {
            engine::Renderer renderer;
            Screenshot("bird_award_received", &renderer);
            // A second press after "received" asks nothing.
            const int asked = web.Count(kAward);
            // The handler is called directly because the button is hidden by now and a tap could
            // not reach it.
            window->OnBtnGet(nullptr);
            engine::stepFrames(2);
            EXPECT_EQ(web.Count(kAward), asked);
        }
        // The window is a shared instance, so it is destroyed and given two frames to go before
        // the next case builds its own.
        YULKMJ_BirdAct::Destory();
        engine::stepFrames(2);
    }
}

TEST_F(BirdAct, ShareOfferSharesTheAwardsTextAndLinkToAFriend) {
    web.Answer(kAward, AwardAnswer(1, 0));
    YULKMJ_BirdAct* window = Show();
    Tap(window->m_pBtnGet);
    ASSERT_EQ(BoxText(), "Share for more");
    Tap(FindButton(g_pMessageBox, "btn_msg_bg_normal_0.png"), 6);
    // The title is lobby text 45 and the application id comes from the lobby data, while the text
    // and the link come from the award answer. The share delegate is set to null before the share
    // itself, and the list compares this order too.
    EXPECT_EQ(device.calls, (Calls{"SetGameShareDeleget null",
                                   "GameShare 2 EMPTY [Bird title][share this][http://share.example.com/bird][wxApp]"
                                   "[emptyKeyUrl][]"}));
}

}  // namespace
