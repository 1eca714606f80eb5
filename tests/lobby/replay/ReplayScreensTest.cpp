// The battle-record screens and the replay-code window in the running lobby, driven by
// touches against the scripted web interface: a typed code fetched (type 43) and played in
// the Dou Di Zhu player, which asks its head pictures (type 46) and gives the lobby its layout
// back; the records of a real store with their rounds, replay and share (type 47), and the
// club's list giving way to the player's own. Screenshots of the windows are left in
// GC_SCREENSHOT_DIR for a look.
#include "lobby/shell/ShellTestEnv.h"

#include "ddz/replay/SanRen_ReplayView.h"
#include "ddz/ui/SR_GameText.h"
#include "engine/IMEDispatcher.h"
#include "framework/ui/ZorvLableText.h"
#include "lobby/replay/LobbyReplayData.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "lobby/replay/OpenReplayLayer.h"
#include "lobby/replay/QuamZhanJiDetailItem.h"
#include "lobby/replay/QuamZhanJiDetailLayer.h"
#include "lobby/replay/QuamZhanJiItem.h"
#include "lobby/replay/QuamZhanJiLayer.h"
#include "lobby/rooms/QuamRoomListLayer.h"
#include "support/LobbyReplayAnswers.h"
#include "widgets/LobbyNewSlideLayer.h"
#include "widgets/LobbyTextInput.h"

#include <cstring>

namespace {

using namespace shelltest;
using ns_ddz_Zuqhimvelo::SanRen_ReplayView;

const int kOwnUser = 1001;  // the scripted login's user

// A short Dou Di Zhu hand: the start, the deal and the result (bytes from their layout).
std::vector<std::string> ShortHand() {
    std::string deal = {'1', 0, 0};
    for (int seat = 0; seat < 3; ++seat) {
        for (int i = 0; i < 17; ++i) deal += static_cast<char>((i % 4) << 5 | (1 + (seat * 17 + i) / 4 % 13));
    }
    std::string result(17, '\0');
    result[0] = '5';
    const int changes[3] = {2, -4, 2};
    std::memcpy(&result[4], changes, sizeof changes);
    return {std::string{'7', 8, 5, 1}, deal, result};
}

replayanswers::ReplayHead Head() {
    replayanswers::ReplayHead head;
    head.iTableID = 345678;
    head.iGameID = 21;
    head.iStartTime = 1700000000;
    const int users[4] = {70003, kOwnUser, 70002, 0};
    const char* names[4] = {"Left", "Nick", "Right", ""};
    for (int i = 0; i < 4; ++i) {
        head.iUserID[i] = users[i];
        head.iScore[i] = 10;
        head.strName[i] = names[i];
    }
    return head;
}

class ReplayScreensTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        LobbyReplayData::ClearAll();
        web.SetDefault(replayanswers::kHeadUrls, replayanswers::HeadUrlsAnswer({}));
    }
    void TearDown() override {
        LobbyReplayData::ClearAll();
        ShellTest::TearDown();
    }
    static QuamRoomListLayer* Rooms() {
        return dynamic_cast<QuamRoomListLayer*>(RoomListLayer::shareRoomListLayer(nullptr));
    }
    static SanRen_ReplayView* Player() {
        SanRen_ReplayView* view = SanRen_ReplayView::Existing();
        return view && view->isRunning() ? view : nullptr;
    }
    void OpenRecords() {
        TapButton(Lobby()->m_pBottomBtnLayer.get(), "quam_lob_zhanji.png");
        Step(0.2f);
        ASSERT_TRUE(QuamZhanJiLayer::IsShown());
    }
    // Types `code` into the code window's box and confirms it, all by touch.
    static void TypeCode(const std::string& code) {
        ASSERT_TRUE(OpenReplayLayer::IsShown());
        LobbyTextInput* box = OpenReplayLayer::shareInstance()->GetInput();
        ASSERT_NE(box, nullptr);
        // At the box's right end: the cursor goes behind the text.
        engine::tapAtDesignPoint(box->getParent()->convertToWorldSpace(box->getPosition() + engine::Vec2(190, 0)));
        engine::stepFrames(1);
        ASSERT_EQ(LobbyTextInput::m_pKeyboardOwner, box);
        for (std::size_t i = box->GetInputString().size(); i > 0; --i) {
            engine::IMEDispatcher::instance().dispatchDeleteBackward();
        }
        engine::IMEDispatcher::instance().dispatchInsertText(code);
        engine::tapAtDesignPoint(engine::Vec2(60, 60));  // beside the box: the keyboard goes
        engine::stepFrames(1);
        TapButton(OpenReplayLayer::shareInstance(), "btn_msg_bg_normal_0.png");
    }
    // The rows of a window's list.
    template <class Row>
    static std::vector<Row*> Rows(LobbyNewSlideLayer* list) {
        std::vector<Row*> rows;
        for (int i = 0; list && i < list->GetItemCount(); ++i) rows.push_back(dynamic_cast<Row*>(list->GetSlideItemByIndex(i)));
        return rows;
    }
    // The texts of the labels under `node`, in tree order.
    static std::vector<std::string> Texts(engine::Node* node) {
        std::vector<std::string> texts;
        if (auto* label = dynamic_cast<ZorvLableText*>(node)) texts.push_back(label->getString());
        for (engine::Node* child : node->getChildren()) {
            for (const std::string& t : Texts(child)) texts.push_back(t);
        }
        return texts;
    }
    // Exits a running player by its leave button (the result panel's once it shows) and the
    // confirm box.
    void ExitPlayer() {
        ASSERT_NE(Player(), nullptr);
        engine::Node* result = Player()->ResultPanel();
        TapButton(result ? result : Player(), "kletddz_hk_btn4_cover.png");
        Step(0.1f);
        EXPECT_EQ(BoxText(), ns_ddz_Zuqhimvelo::SR_GameText::GetText(189));
        ConfirmBox();
        Step(0.1f);
        EXPECT_EQ(Player(), nullptr);
    }
};

TEST_F(ReplayScreensTest, ATypedCodeIsFetchedOnceAndPlayedUntilTheLobbyGetsItsLayoutBack) {
    ASSERT_TRUE(LoginToLobby());
    const float lobbyWidth = BasePT::g_iWindowWidth;
    const engine::Size lobbyDesign = engine::Director::instance().activeView().getDesignResolutionSize();
    OpenRecords();
    TapButton(QuamZhanJiLayer::sharedQuamZhanJiLayer(), "yulkmj_zj_btn_gktr.png");
    Step(0.2f);
    ASSERT_TRUE(OpenReplayLayer::IsShown());
    EXPECT_EQ(OpenReplayLayer::shareInstance()->getParent(), Rooms());
    EXPECT_EQ(OpenReplayLayer::shareInstance()->getZOrder(), 106);
    EXPECT_GT(Screenshot("lobby_replay_code"), 20);

    // Refused codes: too short, a letter, beyond the int range.
    for (const char* code : {"12", "12a4", "12345678901"}) {
        TypeCode(code);
        EXPECT_EQ(BoxText(), QuamLobbyText::GetText(106)) << code;
        ConfirmBox();
    }
    EXPECT_EQ(web.Count(replayanswers::kReplayData), 0);

    web.Answer(replayanswers::kReplayData,
               replayanswers::ReplayDataAnswer(Head(), replayanswers::RecordText(ShortHand())));
    TypeCode("123456");
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(8)) << "the waiting box";
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_iMsgBoxType, MSG_BOX_TIP);
    ASSERT_TRUE(StepUntil([] { return Player() != nullptr; }, 1.0f));
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(replayanswers::kReplayData, &request));
    EXPECT_EQ(replayanswers::RequestI32(request.strRecord, 144), 123456);
    EXPECT_EQ(Player()->getParent(), Rooms());
    EXPECT_EQ(ShownBox(), nullptr) << "the player closed the waiting box";
    Step(0.2f);
    EXPECT_FALSE(OpenReplayLayer::IsShown()) << "the code window closed after opening the player";
    ASSERT_TRUE(StepUntil([] { return Player()->m_iPlayedNum >= 1; }, 1.0f));
    ASSERT_TRUE(web.WaitRequest(replayanswers::kHeadUrls, &request));
    EXPECT_STREQ(request.strRecord.data() + 144, "70003,1001,70002");
    EXPECT_EQ(BasePT::g_iWindowWidth, 1280);
    ASSERT_TRUE(StepUntil([] { return Player()->ResultPanel() != nullptr; }, 5.0f));
    EXPECT_EQ(Player()->PlayerAt(1).iScore, 6);

    ExitPlayer();
    EXPECT_EQ(BasePT::g_iWindowWidth, lobbyWidth) << "the lobby's layout is back";
    EXPECT_EQ(engine::Director::instance().activeView().getDesignResolutionSize().width, lobbyDesign.width);
    EXPECT_TRUE(QuamZhanJiLayer::IsShown()) << "the records stay open beneath";

    // The same code again sends nothing.
    TapButton(QuamZhanJiLayer::sharedQuamZhanJiLayer(), "yulkmj_zj_btn_gktr.png");
    Step(0.2f);
    TypeCode("123456");
    ASSERT_TRUE(StepUntil([] { return Player() != nullptr; }, 1.0f));
    EXPECT_EQ(web.Count(replayanswers::kReplayData), 1);
    ExitPlayer();
}

// The store of the logged-in user: two personal room games and one of club 7, written by the
// store itself and read back at login.
void WriteStore() {
    MJLB_LocalReplayManager* store = MJLB_LocalReplayManager::GetInstance();
    struct Game {
        int roomGameNo, tableId, gameId, club;
        const char* names[4];
        int totals[4];
    };
    const Game games[] = {{5001, 111111, 21, 0, {"East", "South", "West", ""}, {12, -6, -6, 0}},
                          {5002, 222222, 30, 0, {"A", "B", "C", "D"}, {1, 2, 3, -6}},
                          {5003, 333333, 13, 7, {"Nick", "Two", "Three", "Four"}, {4, 4, -4, -4}}};
    for (const Game& g : games) {
        QuamZhanJiInfo info{};
        info.iTableID = g.tableId;
        info.iGameID = g.gameId;
        info.iTime = 1700000000 + g.roomGameNo;
        for (int i = 0; i < 4; ++i) {
            std::snprintf(info.szNickName[i], sizeof info.szNickName[i], "%s", g.names[i]);
            info.iAccount[i] = g.totals[i];
        }
        store->WriteLocalReplayData(kOwnUser, g.roomGameNo, info, g.club);
        // Rounds with indexes 3 and 7: the list counts them from 1.
        for (int index : {3, 7}) {
            QuamZhanJiAccount round{};
            round.iTime = info.iTime + index;
            round.iReplayID = g.roomGameNo * 100 + index;
            round.iRoundIndex = index;
            for (int i = 0; i < 4; ++i) round.iAccount[i] = index * (i + 1);
            store->WriteLocalReplayOneGameData(kOwnUser, g.roomGameNo, round, g.club);
        }
    }
    MJLB_LocalReplayManager::DestroyInstance();  // the login reads the files back
}

TEST_F(ReplayScreensTest, RecordsOfTheStoreOpenTheirRoundsWithReplayAndShare) {
    WriteStore();
    ASSERT_TRUE(LoginToLobby());
    OpenRecords();
    QuamZhanJiLayer* list = QuamZhanJiLayer::sharedQuamZhanJiLayer();
    EXPECT_EQ(list->getParent(), Lobby());
    const std::vector<QuamZhanJiItem*> rows = Rows<QuamZhanJiItem>(list->GetSlideLayer());
    ASSERT_EQ(rows.size(), 3u);
    // Newest room game first, as the store keeps them.
    EXPECT_EQ(Texts(rows[0])[0], "NO.333333");
    EXPECT_EQ(Texts(rows[0])[1], QuamLobbyText::GetText(87)) << "mahjong";
    EXPECT_EQ(Texts(rows[1])[1], QuamLobbyText::GetText(88)) << "the partner game";
    const std::vector<std::string> ddz = Texts(rows[2]);
    ASSERT_EQ(ddz.size(), 11u);
    EXPECT_EQ(ddz[0], "NO.111111");
    EXPECT_EQ(ddz[1], QuamLobbyText::GetText(133));
    EXPECT_EQ(ddz[3], "East");
    EXPECT_EQ(ddz[4], "12");
    EXPECT_EQ(ddz[9], "") << "a three-seat game's fourth name";
    EXPECT_EQ(ddz[10], "0");
    EXPECT_GT(Screenshot("lobby_battle_records"), 20);

    // A row opens its rounds beside the list.
    Tap(rows[2]);
    Step(0.2f);
    ASSERT_TRUE(QuamZhanJiDetailLayer::IsShown());
    QuamZhanJiDetailLayer* detail = QuamZhanJiDetailLayer::sharedQuamZhanJiDetailLayer();
    EXPECT_EQ(detail->getParent(), Lobby());
    EXPECT_EQ(detail->getZOrder(), 104);
    const std::vector<QuamZhanJiDetailItem*> rounds = Rows<QuamZhanJiDetailItem>(detail->GetSlideLayer());
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(Texts(rounds[0])[0], "1");
    EXPECT_EQ(Texts(rounds[1])[0], "2") << "numbered from 1, not by the round index";
    EXPECT_EQ(Texts(rounds[1])[2], "7");
    EXPECT_EQ(Texts(rounds[1])[5], "28");
    EXPECT_EQ(rounds[0]->m_iReplayID, 500103);
    EXPECT_GT(Screenshot("lobby_battle_rounds"), 20);

    // Replay: the round's replay in the Dou Di Zhu player.
    web.Answer(replayanswers::kReplayData,
               replayanswers::ReplayDataAnswer(Head(), replayanswers::RecordText(ShortHand())));
    Tap(rounds[0]->m_pBtnReplay);
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(8));
    ASSERT_TRUE(StepUntil([] { return Player() != nullptr; }, 1.0f));
    LobbyWebRequest request;
    ASSERT_TRUE(web.WaitRequest(replayanswers::kReplayData, &request));
    EXPECT_EQ(replayanswers::RequestI32(request.strRecord, 144), 500103);
    ExitPlayer();
    ASSERT_TRUE(QuamZhanJiDetailLayer::IsShown());

    // Share: the replay is asked for (type 47) and its link goes to the messaging app, from
    // the activity configuration's address, else the invitation address.
    writeFile(writable() + "actDynConf.conf", "[GAME_CONFIG]\nhttp_yaoqing_url2 = http://share.test/r\n");
    web.Answer(replayanswers::kReplayExists, replayanswers::ReplayExistsAnswer(1));
    Tap(rounds[1]->m_pBtnShare);
    EXPECT_EQ(BoxText(), QuamLobbyText::GetText(8));
    ASSERT_TRUE(StepUntil([&] { return !device.vcShares.empty(); }, 1.0f));
    ASSERT_TRUE(web.WaitRequest(replayanswers::kReplayExists, &request));
    EXPECT_EQ(replayanswers::RequestI32(request.strRecord, 144), 500107);
    const LobbyDeviceStandIn::Share& share = device.vcShares[0];
    EXPECT_EQ(share.iPlatform, 2);
    EXPECT_EQ(share.strImage, "EMPTY");
    char title[256];
    std::snprintf(title, sizeof title, QuamLobbyText::GetText(110), QuamLobbyText::GetText(133), 500107);
    EXPECT_EQ(share.strTitle, title);
    char text[256];
    std::snprintf(text, sizeof text, QuamLobbyText::GetText(107), "Nick");
    EXPECT_EQ(share.strText, text);
    EXPECT_EQ(share.strUrl, "http://share.test/r?spreadId=1001");
    EXPECT_EQ(share.strAppId, QuamLogicLayer::m_LobbyInfo.szWxAppID);
    Step(0.1f);
    EXPECT_EQ(ShownBox(), nullptr) << "the waiting box is closed after the share";

    std::remove((writable() + "actDynConf.conf").c_str());
    Tap(rounds[1]->m_pBtnShare);  // the check is cached now
    ASSERT_TRUE(StepUntil([&] { return device.vcShares.size() == 2; }, 1.0f));
    EXPECT_EQ(device.vcShares[1].strUrl, web.Url("invite_url") + "?spreadId=1001");
    EXPECT_EQ(web.Count(replayanswers::kReplayExists), 1);

    // A check that cannot reach the server says so.
    LobbyReplayData::ClearAll();
    web.AnswerStatus(replayanswers::kReplayExists, "500 Internal Server Error");
    Tap(rounds[0]->m_pBtnShare);
    Step(0.2f);
    char netError[256];
    GetConfValue(netError, "http_error_txt_2", "base_txt.conf", "game coution info", "", sizeof netError);
    EXPECT_EQ(BoxText(), netError);
    EXPECT_EQ(device.vcShares.size(), 2u);
    ConfirmBox();
}

TEST_F(ReplayScreensTest, AfterTheClubsRecordsCloseTheLobbysListShowsThePlayersOwn) {
    WriteStore();
    ASSERT_TRUE(LoginToLobby());
    Rooms()->CallBackBtnZhanJi(7);
    Step(0.2f);
    QuamZhanJiLayer* list = QuamZhanJiLayer::sharedQuamZhanJiLayer();
    ASSERT_TRUE(QuamZhanJiLayer::IsShown());
    EXPECT_EQ(list->getParent(), Rooms());
    EXPECT_EQ(list->getZOrder(), 103);
    ASSERT_EQ(list->GetSlideLayer()->GetItemCount(), 1);
    EXPECT_EQ(Texts(list->GetSlideLayer()->GetSlideItemByIndex(0))[0], "NO.333333");
    TapButton(list, "msg-cancel-x.png");
    Step(0.2f);
    ASSERT_FALSE(QuamZhanJiLayer::IsShown());
    OpenRecords();
    EXPECT_EQ(QuamZhanJiLayer::sharedQuamZhanJiLayer()->m_iOwnerID, 0);
    EXPECT_EQ(QuamZhanJiLayer::sharedQuamZhanJiLayer()->GetSlideLayer()->GetItemCount(), 3);
}

}  // namespace
