// The lobby's pop-up order end to end with the application's real windows: a login over the
// scripted web interface, the downloaded "quam_bull.conf" and picture in the writable folder,
// and the windows closed or pressed by taps. One window at a time: the month-card collection
// first, then the pop-up activity, the bulletin list and the month-card offer, each resumed by
// the window before it as it closes; an action of the pop-up picture ends the order.
#include "lobby/shell/ShellTestEnv.h"

#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/NotificationCenter.h"
#include "lobby/logic/QuamWebMsg.h"
#include "lobby/rooms/QuamJoinGameLayer.h"
#include "lobby/screens/YULKMJ_CommonVac.h"
#include "lobby_social/activities/QuamBullListLayer.h"
#include "lobby_social/activities/QuamMonthVipLayer.h"
#include "lobby_social/activities/QuamPopActLayer.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/QuamNumShow.h"

namespace {

using namespace shelltest;

const int kAnswerCards = 30;
const int kCardsToday = 3;

// The test clock's local time moved by `offset` seconds, as the downloaded files write it.
std::string LocalTime(long long offset) {
    return lobbytest::LocalTimeText(engine::clock().timeOfDay().seconds + offset);
}

class PopUpChainTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        writeFile(writable() + "YULKMJComVac.conf", "[vac_txt_info]\nchge_txt_5 = 月卡领取成功，获得%d张房卡\n");
    }
    // The second login step's answer for a month-card holder with today's cards, or for a
    // player without a card.
    void AnswerLogin(bool holder) {
        LobbyUserInfoRecord user;
        user.iRoomCards = kAnswerCards;
        user.iMonthCardState = holder ? QuamMonthVipLayer::MONTH_CARD_HOLDER : QuamMonthVipLayer::MONTH_CARD_NONE;
        user.iMonthCardValue = holder ? 9 : 0;
        user.iMonthCardToday = holder ? kCardsToday : 0;
        web.SetDefault(TXMSG_USER_INFO, user.Bytes());
    }
    // The downloaded pop-ups: a pop-up picture with action `next` and two new bulletins, both
    // inside their times.
    void PutPopUps(int next) {
        const std::string times = "start_time = " + LocalTime(-60) + "\nend_time = " + LocalTime(3600) + "\n";
        writeFile(writable() + "quam_bull.conf",
                  "[bull_list]\nleast_ver = 0\npop_id = 7\n" + times +
                      "bull_1_title_left = 开服公告\nbull_1_title_top = 新赛季\nbull_1_content = 欢迎!@牌桌八点开放\n"
                      "bull_1_id = 2\nbull_2_title_left = 规则\nbull_2_content = 规则有变\nbull_2_id = 1\n"
                      "[pop_activity]\nleast_ver = 0\npop_id = 3\n" + times +
                      "activity_img = pop.png\nactivity_next = " + std::to_string(next) + "\n");
        std::vector<unsigned char> rgba(400 * 300 * 4, 200);
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        ASSERT_TRUE(image->initWithRawRGBA(rgba.data(), 400, 300));
        ASSERT_TRUE(image->saveToFile(writable() + "pop.png"));
    }
    static QuamPopActLayer* PopAct() { return QuamPopActLayer::sharedQuamPopActLayer(); }
    static QuamBullListLayer* Bulletins() { return QuamBullListLayer::sharedQuamBullListLayer(); }
    static QuamMonthVipLayer* MonthCard() { return QuamMonthVipLayer::sharedMonthVipLayer(); }
    // Which of the three windows are on the stage, in the order's names.
    static std::vector<std::string> Shown() {
        std::vector<std::string> out;
        if (PopAct()->isRunning()) out.push_back("pop-up activity");
        if (Bulletins()->isRunning()) out.push_back("bulletins");
        if (MonthCard()->isRunning()) out.push_back("month card");
        return out;
    }
    static int CornerCards() { return Lobby()->m_pUserInfoLayer->m_pRoomCardNum->m_iNum; }
    using Names = std::vector<std::string>;
};

TEST_F(PopUpChainTest, MonthCardCollectionComesFirstThenEachWindowResumesTheOrderWhenItCloses) {
    AnswerLogin(true);
    PutPopUps(POP_ACT_NONE);
    ASSERT_TRUE(LoginToLobby());
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kAnswerCards - kCardsToday) << "today's cards wait";
    EXPECT_EQ(CornerCards(), kAnswerCards - kCardsToday);

    Step(0.2f);
    EXPECT_EQ(BoxText(), "月卡领取成功，获得3张房卡");
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kAnswerCards) << "the balance is the login answer's again";
    EXPECT_EQ(CornerCards(), kAnswerCards) << "the corner follows the room-card notice";
    EXPECT_EQ(Shown(), Names{}) << "the others wait for the confirm";

    ConfirmBox();
    EXPECT_EQ(Shown(), Names{"pop-up activity"});
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, kAnswerCards) << "collected once";
    ASSERT_NE(PopAct()->m_pPicture, nullptr);

    TapButton(PopAct(), "msg-cancel-x.png");
    Step(0.3f);
    EXPECT_EQ(Shown(), Names{"bulletins"});
    ASSERT_NE(Lobby()->m_pTopBtnLayer, nullptr);
    EXPECT_NE(Lobby()->m_pTopBtnLayer->m_pBullNewFlag[0], nullptr) << "the new-bulletin mark";
    ASSERT_NE(Bulletins()->m_pList, nullptr);
    EXPECT_EQ(Bulletins()->m_pList->GetItemCount(), 2);
    Screenshot("lobby_bulletins");

    TapButton(Bulletins(), "msg-cancel-x.png");
    Step(0.3f);
    EXPECT_EQ(Shown(), Names{}) << "a holder is not offered the card";
    EXPECT_EQ(ShownBox(), nullptr);
    EXPECT_NE(Lobby()->m_pTopBtnLayer->m_pBullNewFlag[0], nullptr) << "the second bulletin is still new";
}

TEST_F(PopUpChainTest, PopUpPictureActionRunsTheLobbysJoinButtonAndEndsTheOrder) {
    AnswerLogin(false);
    PutPopUps(POP_ACT_JOIN_ROOM);
    ASSERT_TRUE(LoginToLobby());
    Step(0.3f);
    EXPECT_EQ(ShownBox(), nullptr) << "nothing to collect";
    ASSERT_EQ(Shown(), Names{"pop-up activity"});
    ASSERT_NE(PopAct()->m_pPicture, nullptr);
    Tap(PopAct()->m_pPicture);
    Step(0.3f);
    EXPECT_TRUE(QuamJoinGameLayer::IsShown()) << "the lobby's join button: the room list's keypad";
    EXPECT_EQ(Shown(), Names{}) << "neither the bulletins nor the offer follow an action";
}

TEST_F(PopUpChainTest, OfferComesLastAndItsBuyButtonStartsTheMonthCardPurchase) {
    AnswerLogin(false);
    ASSERT_TRUE(LoginToLobby());
    Step(0.3f);
    ASSERT_EQ(Shown(), Names{"month card"}) << "no pop-up file: the offer alone";
    LogCapture log;
    TapButton(MonthCard(), "mjlb_yueka_btn_get.png");
    Step(0.3f);
    EXPECT_TRUE(log.contains(",vacType[1]"));
    ASSERT_NE(YULKMJ_CommonVac::GetInstance()->m_pVacInfo, nullptr);
    EXPECT_EQ(YULKMJ_CommonVac::GetInstance()->m_pVacInfo->iVacID, 21);
    EXPECT_EQ(Shown(), Names{}) << "the window closes and the order ends with it";
}

}  // namespace
