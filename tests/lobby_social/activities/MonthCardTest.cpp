// The month card over a real login against the scripted web interface: the login sets
// today's cards aside and shows the balance without them, the pop-up chain's collection adds
// back exactly those (once), a stale date collects nothing, the offer shows once a day and 7
// times at most, and the window shows the days left or the buy button.
#include "lobby/LobbyAnswers.h"
#include "lobby_social/SocialTestEnv.h"

#include "engine/DumpTree.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "lobby_social/activities/QuamMonthVipLayer.h"
#include "widgets/QuamComMethod.h"

#include <cstring>

namespace {

using lobbytest::LoginAnswer;
using lobbytest::UserInfoAnswer;
using socialtest::Calls;
using socialtest::LogCapture;
using socialtest::SocialTest;

// The login answers carry this id and the stored month-card settings are kept per user, so the
// keys read below must be built from the same number.
const int kUser = 10086;
const int kServerTime = 1700001000;  // the server time of UserInfoAnswer
const int kAnswerCards = 30;         // the room cards of UserInfoAnswer

// The second login answer with the month-card fields set.
std::string UserInfoWithMonthCard(int state, int daysLeft, int today) {
    // Starts from the normal answer and overwrites three numbers in place, four bytes each in the
    // machine's own byte order. The answer must be at least 360 bytes long, since the last number
    // starts at 356. If the message layout changes, these positions must change with it.
    std::string answer = UserInfoAnswer();
    auto put = [&answer](std::size_t at, int value) { std::memcpy(&answer[at], &value, 4); };
    put(348, state);
    put(352, daysLeft);
    put(356, today);
    return answer;
}

// Counts the room-card notices. The count runs over the whole test, so a notice sent by the login
// would show up in it as well.
class RoomCardNotice : public engine::Ref {
public:
    void OnNotice(engine::Ref*) { ++count; }
    int count = 0;
};

class MonthCard : public SocialTest {
protected:
    // The activity answer is a default and not a single answer, so it serves however many times a
    // login asks for it. The observer is set before the first login, so no notice is missed.
    void SetUp() override {
        SocialTest::SetUp();
        logic = Logic();
        web.SetDefault(TXMSG_ACT_INFO, LobbyAnswer().I32(0).I32(1).I32(0).Bytes());
        engine::NotificationCenter::instance().addObserver(
            &notice, engine::notificationSelector(&RoomCardNotice::OnNotice), "notice_room_card_change", nullptr);
    }
    // The notice object is a member of the fixture, so it must be taken off the shared
    // notification center before the fixture goes away.
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(&notice);
        SocialTest::TearDown();
    }
    // Both answers are in place before UserLogin, which asks for them. A failed ASSERT here ends
    // only this helper and not the calling test, so the checks after it still run.
    void Login(int state, int daysLeft, int today) {
        web.Answer(TXMSG_USER_LOGIN, LoginAnswer(kUser, "tok-0123456789", "oid", "okey"));
        web.Answer(TXMSG_USER_INFO, UserInfoWithMonthCard(state, daysLeft, today));
        ASSERT_EQ(logic->UserLogin(false), 0);
    }
    // The first step of the lobby's pop-up chain: collect when there is something to collect.
    int Collect() { return QuamMonthVipLayer::IfShowSignIn() ? QuamMonthVipLayer::SignIn() : 0; }
    // The number of cards set aside and not yet collected. It reads 0 both after a collection and
    // when nothing was ever stored.
    static int Stored() {
        return engine::UserDefault::getInstance()->getIntegerForKey(QuamMonthVipLayer::CardCountKey(kUser).c_str());
    }
    // Uses the lobby's own formatting, so that a day written by a test has the same form as the
    // one the collection compares it with.
    static std::string Date(long seconds) {
        char text[16];
        QuamComMethod::MakeTime3(seconds, text, sizeof text);
        return text;
    }
    QuamMonthVipLayer* ShowWindow() {
        QuamMonthVipLayer* window = QuamMonthVipLayer::sharedMonthVipLayer();
        scene->addChild(window);
        engine::stepFrames(20);
        return window;
    }

    QuamLogicLayer* logic = nullptr;
    RoomCardNotice notice;
};

TEST_F(MonthCard, CollectionAddsBackExactlyWhatTheLoginSetAsideOnce) {
    Login(QuamMonthVipLayer::MONTH_CARD_HOLDER, 9, 3);
    // The login answer says 30 and three of these are today's cards, so 27 are shown. The three
    // wait in the settings until SignIn adds them back.
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kAnswerCards - 3) << "today's cards wait for the collection";
    EXPECT_EQ(Stored(), 3);
    ASSERT_TRUE(QuamMonthVipLayer::IfShowSignIn());

    LogCapture log;
    EXPECT_EQ(Collect(), 3);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kAnswerCards) << "the balance is the login answer's again";
    EXPECT_EQ(Stored(), 0);
    // One notice in all: setting the cards aside at login sent none, and the collection sent one.
    EXPECT_EQ(notice.count, 1);
    EXPECT_TRUE(log.contains("QuamMonthVipLayer Sign In [3]"));

    // The chain runs again (another window closed): nothing more to collect.
    EXPECT_FALSE(QuamMonthVipLayer::IfShowSignIn());
    EXPECT_EQ(Collect(), 0);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kAnswerCards);
}

TEST_F(MonthCard, SecondLoginOfTheDayCollectsOnlyWhatThatLoginSetAside) {
    Login(QuamMonthVipLayer::MONTH_CARD_HOLDER, 9, 3);
    EXPECT_EQ(Collect(), 3);
    // The server counts today's cards as given: the next login of the day carries none.
    Login(QuamMonthVipLayer::MONTH_CARD_HOLDER, 9, 0);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kAnswerCards);
    EXPECT_FALSE(QuamMonthVipLayer::IfShowSignIn());
    EXPECT_EQ(Collect(), 0);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kAnswerCards);
}

TEST_F(MonthCard, CardsSetAsideOnAnotherDayAreNotCollected) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Four cards are left over from the day before. The login below brings none of its own, so a
    // collection would have to come from this old count, and the balance would wrongly rise from
    // 30 to 34.
    settings->setIntegerForKey(QuamMonthVipLayer::CardCountKey(kUser).c_str(), 4);
    settings->setStringForKey(QuamMonthVipLayer::CardDayKey(kUser).c_str(), Date(kServerTime - 86400));
    Login(QuamMonthVipLayer::MONTH_CARD_HOLDER, 9, 0);
    EXPECT_FALSE(QuamMonthVipLayer::IfShowSignIn());
    EXPECT_EQ(QuamMonthVipLayer::TodaysMonthCards(), 0);
    // Called without asking IfShowSignIn first: SignIn checks the day itself and does not rely on
    // its caller.
    EXPECT_EQ(QuamMonthVipLayer::SignIn(), 0);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kAnswerCards) << "nothing of that day was taken off";

    // A player without a card collects nothing either.
    settings->setIntegerForKey(QuamMonthVipLayer::CardCountKey(kUser).c_str(), 4);
    settings->setStringForKey(QuamMonthVipLayer::CardDayKey(kUser).c_str(), Date(kServerTime));
    QuamLogicLayer::m_UserInfo.iMonthCardState = QuamMonthVipLayer::MONTH_CARD_NONE;
    EXPECT_FALSE(QuamMonthVipLayer::IfShowSignIn());
    EXPECT_EQ(QuamMonthVipLayer::SignIn(), 0);
    EXPECT_EQ(Stored(), 4);
}

TEST_F(MonthCard, OfferShowsOnceADayAndSevenTimesAtMost) {
    Login(QuamMonthVipLayer::MONTH_CARD_NONE, 0, 0);
    int shown = 0;
    for (int day = 0; day < 10; ++day) {
        SCOPED_TRACE(day);
        // The question has an effect: a yes uses up the current day and one of the seven offers,
        // which is why the second call on the same day says no. Days 0 to 6 give a yes, and days 7
        // to 9 give none although each is a new day.
        const bool first = QuamMonthVipLayer::IfShowMonthVipLayer();
        EXPECT_FALSE(QuamMonthVipLayer::IfShowMonthVipLayer()) << "never twice on one day";
        EXPECT_EQ(first, day < 7);
        shown += first;
        time.Clock().advanceMs(24 * 3600 * 1000LL);
    }
    EXPECT_EQ(shown, 7);
    QuamLogicLayer::m_UserInfo.iMonthCardState = QuamMonthVipLayer::MONTH_CARD_HOLDER;
    // The offers are filled up again and the loop has already moved the clock to a new day, so
    // holding a card is the one reason left for a no.
    engine::UserDefault::getInstance()->setIntegerForKey(QuamMonthVipLayer::OfferLeftKey(kUser).c_str(), 7);
    EXPECT_FALSE(QuamMonthVipLayer::IfShowMonthVipLayer()) << "holders are not offered the card";
}

TEST_F(MonthCard, WindowShowsTheDaysLeftTheExpiredMarkOrTheBuyButton) {
    Login(QuamMonthVipLayer::MONTH_CARD_HOLDER, 9, 0);
    QuamMonthVipLayer* window = ShowWindow();
    engine::Renderer renderer;
    Screenshot("month_card_holder", &renderer);
    EXPECT_EQ(FindButton(window, "mjlb_yueka_btn_get.png"), nullptr);
    const std::string dump = engine::dumpTree(window);
    EXPECT_NE(dump.find("mjlb_yueka_left_word.png"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("mjlb_yueka_overtime.png"), std::string::npos);
    Tap(FindButton(window, "msg-cancel-x.png"));
    EXPECT_EQ(lobby.calls, (Calls{"JudgePopLayer 5"}));

    // The state still says holder but no days are left, which is what brings the expired mark in
    // place of the days.
    QuamLogicLayer::m_UserInfo.iMonthCardValue = 0;
    window = ShowWindow();
    EXPECT_NE(engine::dumpTree(window).find("mjlb_yueka_overtime.png"), std::string::npos);
    Tap(FindButton(window, "msg-cancel-x.png"));

    lobby.calls.clear();
    // Set to 0 so that the 1 found after the window is shown must come from showing the offer.
    QuamRoomListLayer::m_iIfIntoChge = 0;
    QuamLogicLayer::m_UserInfo.iMonthCardState = QuamMonthVipLayer::MONTH_CARD_NONE;
    engine::RefPtr<QuamMonthVipLayer> offer = ShowWindow();  // kept to look at it once closed
    window = offer;
    Screenshot("month_card_offer", &renderer);
    EXPECT_EQ(QuamRoomListLayer::m_iIfIntoChge, 1);
    Tap(FindButton(window, "mjlb_yueka_btn_get.png"));
    // The purchase is started before the pop-up chain goes on, and the list checks this order.
    EXPECT_EQ(lobby.calls, (Calls{"CallBackGetMonthVip", "JudgePopLayer 5"}));
    EXPECT_FALSE(window->isRunning());
    // The value is static and outlives the window, so it is put back for the tests that follow.
    QuamRoomListLayer::m_iIfIntoChge = 0;
}

}  // namespace
