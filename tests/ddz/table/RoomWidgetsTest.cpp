// The room widgets of a room-card table by touch, against the scripted table server over real
// sockets (broadcasts on the second socket): the safety check with its warnings holding the
// deal, the settings panel's knobs, leave modes and closing, the quick-chat menu and the
// bubbles, the notice bar, the invitation with its share result and the follow prompt, and
// the room's lifecycle around them (a vote reopened by the snapshot, the network test giving
// up). Screenshots of the settings panel, the safety check's warnings and the notice bar are
// left in GC_SCREENSHOT_DIR for a look.
#include "TableTestEnv.h"

#include <fstream>

#include "ddz/ui/DDZ_AddWXGZHView.h"
#include "ddz/ui/LobbyTopBull.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/PT.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SR_GameText.h"
#include "ddz/ui/SanRenJieSanLayer.h"
#include "ddz/ui/SanRenResultLayer.h"
#include "ddz/ui/SetLayer.h"
#include "ddz/ui/TalkLayer.h"
#include "ddz/ui/TalkTip.h"
#include "ddz/ui/ThirdUserIcon.h"
#include "ddz/ui/kletddz_JianCeLayer.h"
#include "ddz/view/DdzMsgTestUtil.h"
#include "engine/AudioEngine.h"
#include "engine/ClippingNode.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "framework/platform/OsApiBase.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvLableText.h"
#include "services/WXAddFriendsLayer.h"

namespace {

using namespace ddztable_test;
using ddzmsg_test::Hex;

// Every ZorvButton of a subtree, left to right.
void CollectButtons(engine::Node* node, std::vector<ZorvButton*>* out) {
    for (engine::Node* child : node->getChildren()) {
        if (ZorvButton* button = dynamic_cast<ZorvButton*>(child)) out->push_back(button);
        CollectButtons(child, out);
    }
}

std::vector<ZorvButton*> ButtonsOf(engine::Node* node) {
    std::vector<ZorvButton*> buttons;
    CollectButtons(node, &buttons);
    std::sort(buttons.begin(), buttons.end(), [](ZorvButton* a, ZorvButton* b) {
        return a->convertToWorldSpace(engine::Vec2()).x < b->convertToWorldSpace(engine::Vec2()).x;
    });
    return buttons;
}

std::string TextOf(const engine::Node* node) {
    const ZorvLableText* label = dynamic_cast<const ZorvLableText*>(node);
    return label ? label->m_szText : "";
}

class RoomWidgetsTest : public TableTest {
protected:
    struct Seat {
        const char* ip;
        const char* location;  // "" none
        float longitude;
        bool owner;
    };

    void TearDown() override {
        QuamLogicLayer::m_LobbyInfo.iSwitchBit4 = 0;
        QuamLogicLayer::m_LobbyInfo.iServerConfValue324 = 0;
        QuamLogicLayer::m_LobbyInfo.iServerConfValue328 = 0;
        TableTest::TearDown();
    }

    // Frames until `done` holds (what the server sent has arrived and was handled), at most
    // two seconds, then until the queue is settled.
    template <class Done>
    void Arrive(Done done) {
        for (int i = 0; i < 120 && !done(); ++i) Pump();
        EXPECT_TRUE(done()) << "the server's message arrived";
        Settle();
    }

    // A room-card room of 8 games with the three players as given (seats 0, 1 own, 2), not
    // ready yet, past the sit result.
    void SeatRoom(const Seat (&seats)[3]) {
        ASSERT_NO_FATAL_FAILURE(Connect());
        QuamRoomListLayer::m_iRoomCode = 345678;
        SRGameView::m_iGameType = 0;
        ASSERT_TRUE(ddz.SendGameInfo(1));
        Arrive([] { return SRGameView::m_iGameType == 1; });
        Request<SitReq>();
        const int users[3] = {70003, kOwnUser, 70002};
        const char* names[3] = {"Left", "Own", "Right"};
        for (int seat : {1, 2, 0}) {
            ClientPlayerInfo player = DdzServerScript::Player(users[seat], seat, names[seat], 100);
            player.cReady = 0;
            player.cRoomOwner = seats[seat].owner ? 1 : 0;
            std::snprintf(player.szIP, sizeof player.szIP, "%s", seats[seat].ip);
            std::snprintf(player.szLocation, sizeof player.szLocation, "%s", seats[seat].location);
            player.fLongitude = seats[seat].longitude;
            player.fLatitude = 30;
            ASSERT_TRUE(ddz.SendPlayer(player));
        }
        ASSERT_TRUE(ddz.SendSitDown(1, 345678, 8));
        Arrive([this] { return view->m_iRoomID == 345678; });
        Request<ReadyReq>();
    }
    void SeatPlainRoom(bool ownOwner = false) {
        const Seat seats[3] = {{"10.0.0.3", "", 0, false}, {"10.0.0.1", "", 0, ownOwner}, {"10.0.0.2", "", 0, false}};
        SeatRoom(seats);
    }
    // A reconnect snapshot of the room in the middle of a hand (seat 1 the landlord, nobody's
    // turn), after the players.
    void ReconnectPlaying(GameAgainLoginRes* extra = nullptr) {
        GameAgainLoginRes s = RoomSnapshot(1, 4);
        s.cLandOwnerSeat = 1;
        s.vcHandCards = {2, 3, 4, 5, 6, 7, 22, 8, 23};
        s.cLeftCardNum[0] = s.cLeftCardNum[2] = 17;
        if (extra) {
            s.iDissolveSeconds = extra->iDissolveSeconds;
            for (int seat = 0; seat < 3; ++seat) s.iDissolveState[seat] = extra->iDissolveState[seat];
        }
        ASSERT_TRUE(ddz.Send(s));
        Arrive([this] { return HandCards().size() == 9; });
    }
    // Drags from `from` through `via` to `to` (design points) with one finger.
    static void Drag(const engine::Vec2& from, const std::vector<engine::Vec2>& via, const engine::Vec2& to) {
        const engine::GLView& glView = engine::Director::instance().activeView();
        const engine::Vec2 start = glView.designToFrame(from);
        engine::injectTouchBegan(3, start.x, start.y);
        for (const engine::Vec2& point : via) {
            const engine::Vec2 at = glView.designToFrame(point);
            engine::injectTouchMoved(3, at.x, at.y);
        }
        const engine::Vec2 end = glView.designToFrame(to);
        engine::injectTouchMoved(3, end.x, end.y);
        engine::injectTouchEnded(3, end.x, end.y);
    }
    SetLayer* OpenSettings() {
        TapButton(view->m_pBtnSet);
        Pump(12);  // the panel grows in for 0.15 s
        return dynamic_cast<SetLayer*>(view->getChildByTag(SRGameView::TAG_SET_LAYER));
    }
    // The shared message box's buttons, confirm first.
    static std::vector<ZorvButton*> BoxButtons() { return ButtonsOf(GameMsgBox::shareMessageBox()); }
    static std::string ReadFile(const std::string& name) {
        std::ifstream in(engine::FileUtils::getInstance()->getWritablePath() + name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// --- the safety check -----------------------------------------------------------------------

TEST_F(RoomWidgetsTest, AllReadyRunsTheSafetyCheckAndItsWarningsHoldTheDealUntilItCloses) {
    // Left and right share an IP and stand about 29 m apart; the own player (no IP text, far
    // off) never takes part.
    const Seat seats[3] = {{"10.0.0.7", "Street 1", 120.0f, false},
                           {"", "Street 9", 121.0f, true},
                           {"10.0.0.7", "Street 2", 120.0003f, false}};
    ASSERT_NO_FATAL_FAILURE(SeatRoom(seats));
    for (int seat : {0, 1, 2}) ASSERT_TRUE(ddz.SendReady(seat));
    const std::vector<int> own = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 23, 24, 25};
    ASSERT_TRUE(ddz.SendDeal(own, 2, 40));

    // The check opens on the third ready; the deal waits behind it.
    engine::RefPtr<kletddz_JianCeLayer> check;  // kept to look at it after the view let it go
    for (int i = 0; i < 60 && !check; ++i) {
        Pump();
        check = view->m_pJianCeLayer.get();
    }
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->getParent(), view);
    EXPECT_EQ(check->getZOrder(), 200);
    EXPECT_FALSE(view->m_pBtnInvite->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(check->m_strStatus[i], SR_GameText::GetText(145 + i));

    // The status lines come in one after the other; with findings the all-clear line never
    // shows and two rows come instead, the IP row first.
    std::vector<int> order;
    std::vector<engine::ClippingNode*> rows;
    for (int frame = 0; frame < 60 * 6 && rows.size() < 2; ++frame) {
        Pump();
        for (int i = 0; i < 4; ++i) {
            if (check->m_pStatus[i]->isVisible() && std::find(order.begin(), order.end(), i) == order.end()) {
                order.push_back(i);
            }
        }
        rows.clear();
        for (engine::Node* child : check->m_pWarningNode->getChildren()) {
            if (auto* clip = dynamic_cast<engine::ClippingNode*>(child)) rows.push_back(clip);
        }
        EXPECT_GT(view->QueueSize(), 0) << "the deal waits";
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), 26) << "52 apart";
    EXPECT_FLOAT_EQ(rows[1]->getPositionY(), -26);
    EXPECT_EQ(TextOf(rows[0]->getChildren().at(0)), SR_GameText::GetText(149));
    EXPECT_EQ(TextOf(rows[1]->getChildren().at(0)), SR_GameText::GetText(150));
    int icons = 0;
    for (engine::Node* child : check->m_pWarningNode->getChildren()) icons += dynamic_cast<ThirdUserIcon*>(child) != nullptr;
    EXPECT_EQ(icons, 4) << "two players in each row";
    EXPECT_EQ(TableDump({"kletddz_JianCeLayer"}), "kletddz_JianCeLayer visible=1 stage=4 groups=0 rows=2\n")
        << "the rows hold the pictures";

    // The rows come in (1.15 s); 0.1 s later the flagged players' details open.
    Pump(80);
    EXPECT_FALSE(check->m_pStatus[3]->isVisible());
    EXPECT_TRUE(view->m_pOtherPlayerInfo[0]->m_bSameIP);
    EXPECT_TRUE(view->m_pOtherPlayerInfo[2]->m_bTooClose);
    EXPECT_TRUE(view->m_pOtherPlayerInfo[0]->m_bPopupShown);
    EXPECT_TRUE(view->m_pOtherPlayerInfo[2]->m_bPopupShown);
    EXPECT_FALSE(view->m_pOtherPlayerInfo[1]->m_bSameIP) << "the own seat takes no part";
    ExpectTableDrawn("ddz_safety_check");
    EXPECT_GT(view->QueueSize(), 0) << "still held";

    // The check closes; the deal comes and removes it.
    for (int i = 0; i < 60 * 3 && view->m_pJianCeLayer; ++i) Pump();
    EXPECT_EQ(view->m_pJianCeLayer, nullptr);
    EXPECT_EQ(check->getParent(), nullptr);
    Settle();
    EXPECT_EQ(HandCards(), Sorted(own));
}

TEST_F(RoomWidgetsTest, PlayersWithoutAnIPTextAreNotReportedAsSharingOne) {
    const Seat seats[3] = {{"", "", 0, false}, {"", "", 0, true}, {"", "", 0, false}};
    ASSERT_NO_FATAL_FAILURE(SeatRoom(seats));
    for (int seat : {0, 1, 2}) ASSERT_TRUE(ddz.SendReady(seat));
    Arrive([this] { return view->m_pJianCeLayer != nullptr; });
    Settle(15);
    EXPECT_FALSE(view->m_pOtherPlayerInfo[0]->m_bSameIP);
    EXPECT_FALSE(view->m_pOtherPlayerInfo[2]->m_bSameIP);
    EXPECT_FALSE(view->m_pOtherPlayerInfo[0]->m_bPopupShown);
    EXPECT_FALSE(Held()) << "the check closed after the all-clear line";
}

// --- the settings panel ---------------------------------------------------------------------

TEST_F(RoomWidgetsTest, SettingsKnobsArePinnedAtTheirEndsAndTheVolumesAreKept) {
    ASSERT_NO_FATAL_FAILURE(SeatPlainRoom(true));
    SetLayer* set = OpenSettings();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getZOrder(), 300);
    EXPECT_FLOAT_EQ(set->m_fVolume[0], 0.4f) << "the store's default";

    // The music knob dragged past the right end, then past the left end.
    const engine::Vec2 knob = CentreOf(set->m_pKnob[0]);
    Drag(knob, {knob + engine::Vec2(40, 0), knob + engine::Vec2(150, 3)}, knob + engine::Vec2(230, 0));
    EXPECT_FLOAT_EQ(set->m_fVolume[0], 1.0f);
    EXPECT_FLOAT_EQ(engine::UserDefault::getInstance()->getFloatForKey("key_musci_vol", -1), 1.0f);
    EXPECT_FLOAT_EQ(GameViewBase::m_GlobalInfo.fMusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(SoundManage::shareSoundManage()->m_fMusicVolume, 1.0f);
    EXPECT_FLOAT_EQ(CentreOf(set->m_pKnob[0]).x, CentreOf(set->m_pFill[0]).x + 150) << "the knob at the fill's end";
    ExpectTableDrawn("ddz_settings");
    const engine::Vec2 right = CentreOf(set->m_pKnob[0]);
    Drag(right, {right - engine::Vec2(100, 0)}, right - engine::Vec2(400, 0));
    EXPECT_FLOAT_EQ(set->m_fVolume[0], 0.0f);
    EXPECT_FLOAT_EQ(engine::UserDefault::getInstance()->getFloatForKey("key_musci_vol", -1), 0.0f);
    EXPECT_EQ(view->getChildByTag(SRGameView::TAG_SET_LAYER), set) << "the drag ended inside the panel";

    // A touch outside closes it and writes the settings file.
    Tap(engine::Vec2(100, 100));
    Pump();
    EXPECT_EQ(view->getChildByTag(SRGameView::TAG_SET_LAYER), nullptr);
    EXPECT_EQ(ReadFile("setting.conf").substr(0, 5), "0\n40\n");
}

TEST_F(RoomWidgetsTest, LeaveButtonDissolvesForTheOwnerBeforeTheFirstDealAndAsksAfterIt) {
    ASSERT_NO_FATAL_FAILURE(SeatPlainRoom(true));
    SetLayer* set = OpenSettings();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->m_iLeaveMode, SetLayer::LEAVE_OWNER_DISSOLVE);
    TapButton(set->m_pBtnLeave);
    Pump();
    EXPECT_EQ(GameMsgBox::shareMessageBox()->m_strMsg, SR_GameText::GetText(139));
    const std::vector<ZorvButton*> box = BoxButtons();
    ASSERT_EQ(box.size(), 2u);
    TapButton(box[0]);
    Pump(5);
    std::string bytes;
    EXPECT_EQ(Request<DissolveRoomReq>(&bytes).iKind, 1);
    EXPECT_EQ(bytes, Hex("03 00 00 00 31 A0 00 00 00 00 00 00 | 01 00 00 00"));
    EXPECT_EQ(view->getChildByTag(SRGameView::TAG_SET_LAYER), nullptr) << "the panel closed";

    // Once the room has started even the owner only asks the others.
    ASSERT_NO_FATAL_FAILURE(ReconnectPlaying());
    set = OpenSettings();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->m_iLeaveMode, SetLayer::LEAVE_ASK_DISSOLVE);
    EXPECT_TRUE(set->m_pBtnLeave->IsButtonEnabled());
    TapButton(set->m_pBtnClose);
    Pump();

    // Under a hand result the leave button is off (the result takes the table's touches, so
    // the panel is opened by the view itself, as after a reconnect).
    SanRenGameResultServer result;
    result.iScoreChange[1] = 2;
    ASSERT_TRUE(ddz.EndHand(result));
    for (int i = 0; i < 60 * 3 && view->m_pResultLayer->getParent() == nullptr; ++i) Pump();
    ASSERT_EQ(view->m_iTablePhase, SanRenGameView::TABLE_PHASE_RESULT);
    view->OnBtnSet(nullptr);
    Pump();
    set = dynamic_cast<SetLayer*>(view->getChildByTag(SRGameView::TAG_SET_LAYER));
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->m_pBtnLeave->IsButtonEnabled());
}

// --- quick chat -----------------------------------------------------------------------------

TEST_F(RoomWidgetsTest, QuickChatSendsItsPhraseAndASecondBubbleReplacesTheFirst) {
    ASSERT_NO_FATAL_FAILURE(SeatPlainRoom());
    ASSERT_NO_FATAL_FAILURE(ReconnectPlaying());
    ASSERT_TRUE(view->m_pBtnTalk->isVisible());

    // A touch outside the menu closes it and sends nothing.
    TapButton(view->m_pBtnTalk);
    Pump();
    ASSERT_NE(view->getChildByTag(SRGameView::TAG_TALK_LAYER), nullptr);
    Tap(engine::Vec2(300, 300));
    Pump();
    EXPECT_EQ(view->getChildByTag(SRGameView::TAG_TALK_LAYER), nullptr);
    EXPECT_TRUE(NoRequest());

    // The third phrase (tease) by touch.
    TapButton(view->m_pBtnTalk);
    Pump();
    TalkLayer* talk = dynamic_cast<TalkLayer*>(view->getChildByTag(SRGameView::TAG_TALK_LAYER));
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->getPosition(), engine::Vec2(1280 - 150, 430));
    TapButton(talk->m_pBtnPhrase[2]);
    std::string bytes;
    Request<GameUrgeCardReq>(&bytes);
    EXPECT_EQ(bytes, Hex("03 00 00 00 42 A0 00 00 00 00 00 00 | 00 02 00 00"));
    Pump();
    EXPECT_EQ(view->getChildByTag(SRGameView::TAG_TALK_LAYER), nullptr);
    EXPECT_FALSE(view->m_pBtnTalk->IsButtonEnabled()) << "for 10 s";

    // Seat 2's phrase shows a mirrored bubble for 3 s; a second one 2 s later replaces it and
    // lasts its own 3 s.
    engine::AudioEngine::getInstance()->clearJournal();
    GameUrgeCardNotice urge;
    urge.cSeatNum = 2;
    urge.cPhrase = 1;
    ASSERT_TRUE(ddz.Send(urge));
    Arrive([this] { return view->m_pTalkTip->m_iPhrase[2] == 1; });
    TalkTip* tip = view->m_pTalkTip;
    engine::RefPtr<engine::Sprite> first = tip->m_pBubble[2];  // kept to see it go
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isFlipX());
    EXPECT_EQ(first->getPosition(), PT::g_ptSRGameTalkTip[2]);
    EXPECT_EQ(tip->m_iPhrase[2], 1);
    EXPECT_EQ(TableDump({"TalkTip"}), "TalkTip visible=1 phrases=-1,-1,1,-1\n");
    EXPECT_FALSE(SoundManage::shareSoundManage()->m_vcSoundFile.empty() &&
                 engine::AudioEngine::getInstance()->journal().empty())
        << "the phrase is spoken";
    Pump(60 * 2);
    urge.cPhrase = 3;
    ASSERT_TRUE(ddz.Send(urge));
    Arrive([this] { return view->m_pTalkTip->m_iPhrase[2] == 3; });
    EXPECT_EQ(first->getParent(), nullptr) << "replaced";
    ASSERT_NE(tip->m_pBubble[2], nullptr);
    EXPECT_EQ(tip->m_iPhrase[2], 3);
    Pump(60 * 2);
    EXPECT_NE(tip->m_pBubble[2], nullptr) << "3 s from the second phrase";
    Pump(62);
    EXPECT_EQ(tip->m_pBubble[2], nullptr);
    EXPECT_EQ(tip->m_iPhrase[2], -1);
}

// --- the notice bar -------------------------------------------------------------------------

TEST_F(RoomWidgetsTest, BroadcastsScrollOneAfterAnotherASecondApartAfterTheBarSlidesDown) {
    ASSERT_NO_FATAL_FAILURE(SeatPlainRoom());
    LobbyTopBull* bar = view->m_pBullUI;
    const engine::Vec2 home = bar->getPosition();
    EXPECT_FALSE(bar->isVisible());
    const std::vector<std::string> texts = {"First notice", "Room^&*345678^&*is open", "Two^&*parts"};
    for (const std::string& text : texts) {
        ASSERT_TRUE(table.allScript->SendMsg(0xFF30, std::string(43, '\0') + text));
    }
    // Frames at which each notice starts and ends.
    std::vector<int> starts, ends;
    std::string showing;
    for (int frame = 0; frame < 60 * 60 && ends.size() < texts.size(); ++frame) {
        Pump();
        if (bar->m_strShowing != showing) {
            if (!showing.empty()) ends.push_back(frame);
            if (!bar->m_strShowing.empty()) starts.push_back(frame);
            showing = bar->m_strShowing;
            if (starts.size() == 1 && ends.empty()) {
                EXPECT_TRUE(bar->isVisible());
                EXPECT_FLOAT_EQ(bar->getPositionY(), home.y + 50) << "about to slide down";
            }
        }
        if (starts.size() == 1 && frame == starts[0] + 30) {
            EXPECT_EQ(bar->getPosition(), home) << "in place after 0.5 s";
        }
        if (showing == texts[1] && frame == starts[1] + 5 * 60) {
            // The middle part in red between the others.
            EXPECT_TRUE(bar->m_pLabel[1]->isVisible());
            EXPECT_TRUE(bar->m_pLabel[2]->isVisible());
            EXPECT_EQ(TextOf(bar->m_pLabel[1]), "345678");
            EXPECT_EQ(bar->m_pLabel[1]->getColor(), engine::Color3B(255, 0, 0));
            EXPECT_FLOAT_EQ(bar->m_pLabel[1]->getPositionX(), bar->m_pLabel[0]->getContentSize().width);
            ExpectTableDrawn("ddz_notice_bar");
        }
        if (showing == texts[2] && frame == starts[2] + 1) {
            EXPECT_EQ(TextOf(bar->m_pLabel[0]), texts[2]) << "two parts show whole";
            EXPECT_FALSE(bar->m_pLabel[1]->isVisible());
        }
    }
    ASSERT_EQ(starts.size(), 3u);
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(starts[1] - ends[0], 60) << "1 s apart";
    EXPECT_EQ(starts[2] - ends[1], 60);
    EXPECT_GE(ends[0] - starts[0], 30 + 650 / 60 * 60) << "slid down, then across the window";
    // Without notices waiting the bar slides up and hides.
    Pump(31);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->getPosition(), home);
}

// --- the invitation and the follow prompt ---------------------------------------------------

// The device service: keeps the link shares; the share's result comes back through it as
// the host's record of it would.
class ShareDevice : public OsApiBase {
public:
    void GameShare(int platform, const char*, const char*, const char*, const char*, const char*, const char*,
                   const char*, int, const char* tag) override {
        shares.push_back(std::to_string(platform) + " " + tag);
    }
    std::vector<std::string> shares;
};

TEST_F(RoomWidgetsTest, InvitationResultOpensOneFollowPromptWhoseButtonOpensTheAccountGuide) {
    ShareDevice device;
    OsApiCommon::shareOsApiCommon(&device);
    QuamLogicLayer::m_LobbyInfo.iSwitchBit4 = 1;
    {
        std::ofstream conf(engine::FileUtils::getInstance()->getWritablePath() + "yulkqp_up_to_date.conf");
        conf << "[lobby_tips]\ntips_1=follow_our_account_for_room_cards_daily\n";
    }
    ASSERT_NO_FATAL_FAILURE(SeatPlainRoom());
    ASSERT_TRUE(view->m_pBtnInvite->isVisible());
    TapButton(view->m_pBtnInvite);
    Pump();
    ASSERT_EQ(device.shares, (std::vector<std::string>{"2 yulkmj_game_invitation"}));

    // A failed share, then the successful one, twice.
    device.SendShareLogByPlatformType(2, 0, "yulkmj_game_invitation");
    EXPECT_EQ(view->m_pAddWXView, nullptr);
    device.SendShareLogByPlatformType(2, 1, "yulkmj_game_invitation");
    ASSERT_NE(view->m_pAddWXView, nullptr);
    DDZ_AddWXGZHView* prompt = view->m_pAddWXView;
    device.SendShareLogByPlatformType(2, 1, "yulkmj_game_invitation");
    EXPECT_EQ(view->m_pAddWXView.get(), prompt) << "one prompt only";
    int prompts = 0;
    for (engine::Node* child : view->getChildren()) prompts += dynamic_cast<DDZ_AddWXGZHView*>(child) != nullptr;
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(prompt->getZOrder(), 101);
    EXPECT_EQ(prompt->m_strAccount, "follow_our_account_for_room_ca") << "30 bytes";
    OsApiCommon::shareOsApiCommon(nullptr);
    OsApiCommon::m_pOsApiCommon = nullptr;

    // Its button opens the account guide, once.
    ASSERT_NE(prompt->m_pBtnJiaWo, nullptr);
    TapButton(prompt->m_pBtnJiaWo);
    Pump();
    WXAddFriendsLayer* guide = dynamic_cast<WXAddFriendsLayer*>(view->getChildByTag(SRGameView::TAG_ADD_FRIENDS));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->m_iKind, 1);
    EXPECT_EQ(guide->m_strText, prompt->m_strAccount);
    TapButton(prompt->m_pBtnJiaWo);
    Pump();
    int guides = 0;
    for (engine::Node* child : view->getChildren()) guides += child->getTag() == SRGameView::TAG_ADD_FRIENDS;
    EXPECT_EQ(guides, 1);

    // The deal hides the button.
    for (int seat : {0, 1, 2}) ASSERT_TRUE(ddz.SendReady(seat));
    ASSERT_TRUE(ddz.SendDeal({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 23, 24, 25}, 2, 40));
    for (int i = 0; i < 60 * 15 && !prompt->m_bGameStarted; ++i) Pump();
    EXPECT_FALSE(prompt->m_pBtnJiaWo->isVisible());
}

// --- the room's lifecycle -------------------------------------------------------------------

TEST_F(RoomWidgetsTest, SnapshotWithARunningVoteReopensTheDialogWithItsAgreedSeats) {
    ASSERT_NO_FATAL_FAILURE(SeatPlainRoom());
    GameAgainLoginRes vote;
    vote.iDissolveSeconds = 40;
    vote.iDissolveState[0] = 2;  // the requester
    vote.iDissolveState[2] = 1;  // agreed
    ASSERT_NO_FATAL_FAILURE(ReconnectPlaying(&vote));
    SanRenJieSanLayer* dialog = view->m_pJieSanLayer;
    ASSERT_TRUE(dialog->isRunning());
    EXPECT_EQ(dialog->getZOrder(), 300);
    EXPECT_EQ(dialog->m_iRequesterPos, 0);
    EXPECT_EQ(dialog->m_iSeconds, 40);
    EXPECT_EQ(dialog->m_iVote[0], SanRenJieSanLayer::VOTE_AGREE);
    EXPECT_EQ(dialog->m_iVote[1], SanRenJieSanLayer::VOTE_PENDING);
    EXPECT_EQ(dialog->m_iVote[2], SanRenJieSanLayer::VOTE_AGREE);
    EXPECT_TRUE(dialog->m_bBtnEnabled) << "the own vote is still to give";
    // The rest of the table came back with it.
    EXPECT_TRUE(view->m_pPlayerGameInfo[1]->IsShown(PlayerGameInfo::MARK_LANDOWNER));
    EXPECT_EQ(HandCards().size(), 9u);
}

TEST_F(RoomWidgetsTest, NetworkTestThatGivesUpShowsTheReconnectTextAndConnectsAgain) {
    QuamLogicLayer::m_LobbyInfo.iServerConfValue324 = 1;  // a request a second
    QuamLogicLayer::m_LobbyInfo.iServerConfValue328 = 2;  // two unanswered give up
    ASSERT_NO_FATAL_FAILURE(SeatPlainRoom());
    GameMsgBox* box = GameMsgBox::shareMessageBox();
    for (int i = 0; i < 60 * 5 && !box->isRunning(); ++i) Pump();
    ASSERT_TRUE(box->isRunning());
    EXPECT_EQ(box->m_strMsg, SR_GameText::GetText(182));
    EXPECT_TRUE(view->m_bNetTestDone);
    EXPECT_TRUE(table.main->WaitPeerClosed()) << "both sockets closed";
    // The box closes by itself after 3 s and the table connects again.
    Pump(60 * 3 + 10);
    ASSERT_TRUE(table.main->Accept());
    EXPECT_TRUE(table.mainScript->ExpectAuthen(nullptr));
    EXPECT_TRUE(view->m_mapPlayerNode.empty()) << "the seats come again with the snapshot";
}

}  // namespace
