// Room-card purchase by touches in the shop: the payment server's order (a scripted web
// server), the payment SDK behind the Android bridge (the Java stand-in records WWVac and
// sends the SDK's answer as JNI record kind 19), the booking check of web type 49 on the
// lobby's web server, and every way a purchase ends.
#include "lobby/BridgeShellEnv.h"

#include "framework/net/ZorvHttpClientParser.h"
#include "framework/store/ConfFile.h"

#include <functional>
#include "lobby/logic/QuamTextFormat.h"
#include "lobby/screens/ChgeLayer.h"
#include "lobby/screens/GameLobbyLayer.h"
#include "lobby/screens/QuamUserInfoLayer.h"
#include "widgets/VeskControlButton.h"

namespace {

using namespace bridgetest;

// Reads the expected text from the configuration by key, with an empty string as the default for a
// missing one.
std::string VacText(const char* key) {
    char text[256] = {0};
    GetConfValue(text, key, "YULKMJComVac.conf", "vac_txt_info", "", sizeof text);
    return text;
}

// A booking answer: money, room cards, purchases.
std::string Booking(int money, int cards, int purchases) {
    // The leading 0 is the result and means success; the refusal tested further down sends 9 in
    // its place.
    return LobbyAnswer().I32(0).I32(money).I32(cards).I32(purchases).Bytes();
}

// Parts are separated by '#'. The leading 0 accepts the order, where a 1 refuses it, and the parts
// after it are the ones kSdkFields expects joined by '|'.
const char kOrder[] = "0#wxapp01#nonce-7#Sign=WXPay#partner-9#prepay-secret-123#sign-secret-456#1700000000#ignored";
// A marker that Buy() compares against; it is not sent. An empty order differs from it: that one
// is sent as an answer with an empty body.
const char kNoAnswer[] = "(no answer)";
const char kSdkFields[] = "wxapp01|nonce-7|Sign=WXPay|partner-9|prepay-secret-123|sign-secret-456|1700000000";

class PurchaseTest : public BridgeShellTest {
protected:
    void SetUp() override {
        BridgeShellTest::SetUp();
        // The number after the dash is the room cards of an offer: the second one, 12-130, adds
        // 130.
        web.SetDefault(TXMSG_SERVER_CONF, ServerConfWithOffers("6-60,12-130,30-330"));
        LobbyUserInfoRecord user;
        user.iRoomCards = 20;
        user.iPurchases = 3;
        web.SetDefault(TXMSG_USER_INFO, user.Bytes());
        // Repeats the cards and purchases of the user record above, so a check without an answer
        // of its own reads as not booked yet.
        web.SetDefault(TXMSG_CHECK_INFULL, Booking(0, 20, 3));
    }
    // The shop is found as the lobby's child with tag 5000. Null means that it is closed or that
    // there is no lobby.
    static ChgeLayer* Shop() {
        return GameLobbyLayer::shareGameLobbyLayer() ? dynamic_cast<ChgeLayer*>(Lobby()->getChildByTag(5000)) : nullptr;
    }
    // The shop by the purchase button of the player's corner.
    void OpenShop() {
        if (Shop()) return;
        TapButton(Lobby()->m_pUserInfoLayer.get(), "quam_lob_vac.png");
        Step(0.3f);
        ASSERT_NE(Shop(), nullptr);
    }
    // Offers are tagged with their place from 0, so 1 is the second offer. Null when the shop is
    // closed or has no offer there.
    static VeskControlButton* Offer(int position) {
        ChgeLayer* shop = Shop();
        if (!shop || !shop->m_pContainer) return nullptr;
        return dynamic_cast<VeskControlButton*>(shop->m_pContainer->getChildByTag(position));
    }
    static void TapOffer(int position) {
        ASSERT_NE(Offer(position), nullptr) << position;
        Tap(Offer(position));
    }
    // The first line of the payment server's next request (the order goes out on the frame
    // after the touch).
    std::string NextOrderLine() {
        // Requests() counts all orders the server got and m_iOrdersRead the calls of this method,
        // so the wait ends when an order not yet read is there. Call it once for each order, or
        // the two counts drift apart.
        StepUntil([&] { return vac.Requests() > m_iOrdersRead; }, 1.0f);
        ++m_iOrdersRead;
        std::string request;
        if (!vac.WaitRequest(&request)) return std::string();
        return request.substr(0, request.find('\r'));
    }
    // Buys the second offer with the order `order` (kNoAnswer: the connection closes
    // unanswered) and the SDK answer `sdk` ("result|info|failReason|code"), until the box
    // shows `text` (or 3 s pass).
    bool Buy(const std::string& order, const char* sdk, const std::string& text) {
        // Both answers are in place before the tap, because the order and then the SDK call follow
        // from it without another touch.
        if (order != kNoAnswer) vac.Push(ScriptedWebServer::Ok(order));
        jvmtest::setAnswer("AndroidThirdApi.WWVac", sdk);
        TapOffer(1);
        return StepUntil([&] { return BoxText() == text; }, 3.0f);
    }
    // Whether booking checks number `count` within `ms` of real time (no frame runs).
    bool ChecksWithin(int count, int ms) {
        // Counts at least `count`, so a false result shows that fewer checks had arrived. The
        // tests use a short wait to show that a check is absent and a long one to let a due check
        // come in.
        for (int waited = 0; waited <= ms; waited += 2) {
            if (web.Count(TXMSG_CHECK_INFULL) >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    int m_iOrdersRead = 0;
    bool Login() {
        if (!LoginThroughBridge()) return false;
        Step(0.5f);
        // A box left standing after the login is confirmed first, so that it does not stand over
        // the lobby's buttons.
        if (ShownBox()) ConfirmBox();
        // The shipped agent.txt is of a package that sells nothing ("package_type" 0).
        QuamLogicLayer::m_LobbyInfo.iPackageType = 1;
        return true;
    }
};

TEST_F(PurchaseTest, BookedPurchaseShowsTheCardsGainedAndUpdatesTheUser) {
    ASSERT_TRUE(Login());
    OpenShop();
    EXPECT_GT(Screenshot("lobby_shop"), 20);
    ASSERT_NE(Offer(2), nullptr);
    // Three offers stand 324 apart around the middle: -324, 0 and 324.
    EXPECT_EQ(Offer(0)->getPositionX(), -324);
    EXPECT_EQ(Offer(2)->getPositionX(), 324);

    vac.Push(ScriptedWebServer::Ok(kOrder));
    jvmtest::setAnswer("AndroidThirdApi.WWVac", "1|sdk-order-1||0");
    LogCapture log;
    TapOffer(1);
    EXPECT_EQ(BoxText(), VacText("chge_txt_1")) << "waiting for the order";
    const QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    // The leading 15 is the product of the second offer, as the numbers start at 14 for the first
    // place.
    const std::string param = "15|1001|1|1|1.06|" + std::to_string(lobby.iAgentID) + "|" +
                              std::to_string(lobby.iGameID) + "|02:00:00:00:00:01|empty";
    EXPECT_EQ(NextOrderLine(), "GET /vac?param=" + param + " HTTP/1.0");

    ASSERT_TRUE(StepUntil([&] { return BoxText() == VacText("chge_txt_3"); }, 3.0f)) << "paid: waiting for the booking";
    EXPECT_EQ(Calls("AndroidThirdApi.WWVac"), std::vector<std::string>{"AndroidThirdApi.WWVac(" + std::string(kSdkFields) + ")"})
        << "the first seven fields; the eighth is ignored";
    EXPECT_EQ(Screenshot("lobby_shop_booking") > 20, true);

    // The booking check asks at 2 s (not booked yet) and at 7 s (booked).
    web.Answer(TXMSG_CHECK_INFULL, Booking(0, 20, 3));
    // Against the 20 cards and 3 purchases known so far, this answer has one purchase more, and
    // 150 - 20 = 130 is the gain that the closing text must name.
    web.Answer(TXMSG_CHECK_INFULL, Booking(12, 150, 4));
    // Later counts are taken relative to this one, so that they cover just the checks of this
    // purchase.
    const int before = web.Count(TXMSG_CHECK_INFULL);
    Step(1.9f);
    EXPECT_EQ(web.Count(TXMSG_CHECK_INFULL), before);
    ASSERT_TRUE(StepUntil([&] { return web.Count(TXMSG_CHECK_INFULL) == before + 1; }, 0.3f)) << "the first at 2 s";
    // Together with the steps before, this ends between 6.4 and 6.7 s after the payment, short of
    // the second check at 7 s.
    Step(4.5f);
    EXPECT_EQ(web.Count(TXMSG_CHECK_INFULL), before + 1) << "still waiting: the count did not change";
    const std::string booked = FormatTextInt(VacText("chge_txt_5").c_str(), 130);
    ASSERT_FALSE(booked.empty());
    ASSERT_TRUE(StepUntil([&] { return BoxText() == booked; }, 1.0f));
    EXPECT_EQ(web.Count(TXMSG_CHECK_INFULL), before + 2);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 150);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iMoney, 12);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iTotalInfullNum, 4);
    EXPECT_TRUE(log.contains("GameLobbyLayer::CallBackCommonVacRt failed[0] value[0]"));
    for (const char* secret : {"prepay-secret-123", "sign-secret-456"})
        EXPECT_FALSE(log.contains(secret)) << secret << " never reaches the log whole";
    // Longer than the 5 s between two checks, so a third one would have been counted.
    Step(6.0f);
    EXPECT_EQ(web.Count(TXMSG_CHECK_INFULL), before + 2) << "the check has ended";
}

TEST_F(PurchaseTest, EveryEndingOfAPurchaseShowsItsText) {
    ASSERT_TRUE(Login());
    OpenShop();
    const std::string text132 = QuamLobbyText::GetText(132);
    char network[192] = {0};
    GetConfValue(network, "http_error_txt", "base_txt.conf", "game coution info", "", sizeof network);
    // A refusal shows the text after "1#" and falls back to chge_txt_2 without one; an answer that
    // is no order at all ends with the same text. A lost connection shows the network text
    // followed by its error number. An SDK failure shows its own reason, or text 132 filled with 5
    // when the reason is empty.
    struct Case {
        const char* name;
        std::string order;
        const char* sdk;  // the SDK's answer, null: the SDK is not reached
        std::string text;
    } cases[] = {
        {"refused without a text", "1", nullptr, VacText("chge_txt_2")},
        {"refused with a text", "1#今日购买次数已满", nullptr, "今日购买次数已满"},
        {"empty answer", "", nullptr, VacText("chge_txt_2")},
        {"an error page", "<html>502 Bad Gateway</html>", nullptr, VacText("chge_txt_2")},
        {"the payment server unreachable", kNoAnswer, nullptr, std::string(network) + " " + std::to_string(HTTP_RT_HEAD_ERROR)},
        {"SDK failed with a reason", kOrder, "0|order|用户取消支付|0", "用户取消支付"},
        {"SDK cancelled without a reason", kOrder, "2|order||0", FormatTextInt(text132.c_str(), 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Calls("");
        // Cases that should end before the SDK still set an answer for it, one with result 9. The
        // call count on the next line tells whether the SDK was reached.
        ASSERT_TRUE(Buy(c.order, c.sdk ? c.sdk : "9|x||0", c.text)) << BoxText();
        EXPECT_EQ(Calls("AndroidThirdApi.WWVac").size(), c.sdk ? 1u : 0u);
        ConfirmBox();
        // Taking the order keeps m_iOrdersRead in step for the next case, and shows that one was
        // sent even where the server gave no answer.
        EXPECT_NE(NextOrderLine(), "");
    }
    // A second answer of the SDK for the same order counts for nothing.
    LogCapture log;
    // Result 1 means paid and would normally start the booking check. Here the last order has
    // already had its SDK answer, so the repeat must change nothing.
    ASSERT_TRUE(jvmtest::callStaticVoid(env, kAndroidApi, "nativeCallBackVacResult",
                                        "(ILjava/lang/String;Ljava/lang/String;I)V", 1, jvmtest::javaString(env, "o"),
                                        jvmtest::javaString(env, ""), 0));
    Step(0.3f);
    EXPECT_TRUE(log.contains("bHaveGotSdkRt[1]"));
    EXPECT_EQ(ShownBox(), nullptr) << "no booking check starts";
    // The first check would come after 2 s, so a count of zero now covers this repeat as well as
    // the cases above.
    Step(3.0f);
    EXPECT_EQ(web.Count(TXMSG_CHECK_INFULL), 0);
}

TEST_F(PurchaseTest, UnconfirmedBookingAsksFromSecond2To57ThenGivesUpAndRemovesThePurchase) {
    ASSERT_TRUE(Login());
    OpenShop();
    LogCapture log;
    ASSERT_TRUE(Buy(kOrder, "1|order||0", VacText("chge_txt_3")));
    // Seconds after the SDK's answer: the first check at 2 s, the twelfth and last at 57 s.
    Step(1.9f);
    EXPECT_FALSE(ChecksWithin(1, 30));
    Step(0.2f);
    EXPECT_TRUE(ChecksWithin(1, 1000)) << "at 2 s";
    // From 2.1 s to 56.9 s. With 5 s between checks the eleventh falls at 2 + 10 × 5 = 52 s, and
    // the twelfth at 57 s is still ahead.
    Step(54.8f);
    EXPECT_TRUE(ChecksWithin(11, 1000));
    EXPECT_FALSE(ChecksWithin(12, 30)) << "eleven by 56.9 s";
    Step(0.2f);
    EXPECT_TRUE(ChecksWithin(12, 1000)) << "the twelfth at 57 s";
    Step(2.7f);
    EXPECT_EQ(BoxText(), VacText("chge_txt_3")) << "still waiting at 59.8 s";
    EXPECT_FALSE(ChecksWithin(13, 30));
    // The box changes between 59.8 and 61.3 s, some seconds after the last check.
    ASSERT_TRUE(StepUntil([&] { return BoxText() == VacText("chge_txt_6"); }, 1.5f));
    EXPECT_TRUE(log.contains("GameLobbyLayer::CallBackCommonVacRt failed[1] value[0]"));
    // Outlasts the 6 s for which the closing message stands; its end takes the layer and the box
    // away.
    Step(6.5f);
    EXPECT_TRUE(log.contains("YULKMJ_CommonVac::onExit")) << "the countdown's end removes the purchase layer";
    EXPECT_EQ(ShownBox(), nullptr);
    EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 20);
}

TEST_F(PurchaseTest, FailedBookingCheckEndsWithItsTextAndAsksNoMore) {
    ASSERT_TRUE(Login());
    OpenShop();
    char network[192] = {0};
    GetConfValue(network, "http_error_txt", "base_txt.conf", "game coution info", "", sizeof network);
    // The error number after this prefix is left open, so the first case accepts a text that
    // starts with it and is longer.
    const std::string prefix = std::string(network) + " ";
    // The refusal has a result other than 0 and brings its own text. The last case reports success
    // but stops after one of its three numbers, so it must end with the default network text and
    // leave the user's cards alone.
    struct Case {
        const char* name;
        std::function<void()> answer;  // the check's answer
        std::function<bool(const std::string&)> shows;
    } cases[] = {
        {"a web error", [&] { web.AnswerStatus(TXMSG_CHECK_INFULL, "500 Internal Server Error"); },
         [&](const std::string& text) { return text.size() > prefix.size() && text.compare(0, prefix.size(), prefix) == 0; }},
        {"the server's refusal", [&] { web.Answer(TXMSG_CHECK_INFULL, LobbyAnswer().I32(9).I32(9).Text("订单异常", 64).Bytes()); },
         [](const std::string& text) { return text == "订单异常"; }},
        {"an answer shorter than its fields", [&] { web.Answer(TXMSG_CHECK_INFULL, LobbyAnswer().I32(0).I32(5).Bytes()); },
         [](const std::string& text) { return text == QuamLogicLayer::m_LobbyInfo.szDefaultNetErrText; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ASSERT_TRUE(Buy(kOrder, "1|order||0", VacText("chge_txt_3")));
        // Set once the box waits for the booking, which is before the first check at 2 s, so that
        // check is the one to receive it.
        c.answer();
        ASSERT_TRUE(StepUntil([&] { return c.shows(BoxText()); }, 4.0f)) << BoxText();
        EXPECT_TRUE(log.contains("GameLobbyLayer::CallBackCommonVacRt failed[1] value[0]"));
        const int asked = web.Count(TXMSG_CHECK_INFULL);
        // Two further checks would fall into these 10 s, and the closing message runs out within
        // them.
        Step(10.0f);
        EXPECT_EQ(web.Count(TXMSG_CHECK_INFULL), asked) << "no more checks";
        EXPECT_EQ(ShownBox(), nullptr) << "the 6 s message has gone";
        EXPECT_TRUE(log.contains("YULKMJ_CommonVac::onExit"));
        EXPECT_EQ(QuamLogicLayer::m_UserInfo.iRoomCardNum, 20);
    }
}

TEST_F(PurchaseTest, TextsThatAreNoFormatOfOneNumberAreShownAsTheyAre) {
    ASSERT_TRUE(Login());
    OpenShop();
    // A reference into the table that the lobby itself reads, so the change reaches the purchase
    // and would also reach later tests if it stayed.
    std::string& text132 = QuamLobbyText::g_szLobbyText.at(132);
    const std::string saved = text132;
    // Used as a format, %s would read the number as a string and %n would write through it. The
    // text must therefore be shown unformatted.
    text132 = "支付未完成 %s%n";
    // The result is kept and checked after the text has been put back, so a failed expectation
    // does not leave the altered entry behind.
    const bool shown = Buy(kOrder, "2|order||0", "支付未完成 %s%n");
    text132 = saved;
    EXPECT_TRUE(shown) << BoxText();
}

TEST_F(PurchaseTest, OffersAndPurchaseAvailabilityFollowTheConfiguration) {
    ASSERT_TRUE(Login());
    QuamLobbyInfo& lobby = QuamLogicLayer::m_LobbyInfo;
    // An empty entry and one without cards after the dash are dropped, and the rest close up. Two
    // offers stand at -180 and 180, a single one at 0, and of four the first three are shown.
    struct Case {
        const char* offers;
        std::vector<float> xs;  // the offers' places
    } cases[] = {
        {"6-60,,30-330", {-180, 180}},
        {"6-60,5-,30-330", {-180, 180}},
        {"5-", {}},
        {"8-88", {0}},
        {"1-10,2-20,3-30,4-40", {-324, 0, 324}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offers);
        // Changes the loaded configuration directly; the shop opened next builds its offers from
        // it.
        std::snprintf(lobby.szVacText3, sizeof lobby.szVacText3, "%s", c.offers);
        OpenShop();
        ASSERT_EQ(Shop()->m_vcItemInfo.size(), c.xs.size());
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            ASSERT_NE(Offer(static_cast<int>(i)), nullptr);
            EXPECT_EQ(Offer(static_cast<int>(i))->getPositionX(), c.xs[i]);
            // Products are numbered by place among the offers left, not by place in the text: in
            // "6-60,,30-330" the last entry gets 15, not 16.
            EXPECT_EQ(Shop()->m_vcItemInfo[i].iVacID, 14 + static_cast<int>(i));
        }
        if (c.xs.empty()) {
            EXPECT_EQ(BoxText(), QuamLobbyText::GetText(109)) << "no offers";
            ConfirmBox();
            EXPECT_EQ(Shop(), nullptr) << "the box's confirm closes the shop";
            continue;
        }
        if (c.xs.size() == 2) {
            // A refusal ends the purchase before the SDK, which is enough here because the case is
            // about the product in the order.
            vac.Push(ScriptedWebServer::Ok("1"));
            TapOffer(1);
            EXPECT_EQ(NextOrderLine().compare(0, 17, "GET /vac?param=15"), 0) << "the second offer is product 15";
            StepUntil([] { return BoxText() == VacText("chge_txt_2"); }, 2.0f);
            ConfirmBox();
        }
        TapButton(Shop(), "msg-cancel-x.png");
        Step(0.1f);
        // The shop has to be gone before the next round, as OpenShop() returns at once when one is
        // open and the new offers would not be read.
        ASSERT_EQ(Shop(), nullptr);
    }

    // Purchases switched off for this package: the server's text, and no order.
    std::snprintf(lobby.szVacText3, sizeof lobby.szVacText3, "%s", "6-60,12-130");
    lobby.iPackageType = 0;
    // Taken before the tap, so that any order the tap sent would raise the count.
    const int orders = vac.Requests();
    OpenShop();
    TapOffer(0);
    EXPECT_EQ(BoxText(), "no purchases");
    // An order goes out on the frame after the touch, so the count is compared after some frames
    // have run.
    Step(0.5f);
    EXPECT_EQ(vac.Requests(), orders);
}

}  // namespace
