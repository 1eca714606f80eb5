// A room-card room of two games played by touch against the scripted table server over real
// sockets, with the table's widgets and effects as they show: the seat panels' popups, the
// bids, the landlord reveal with its hat and glow, the play clock of a room-card turn, the
// straight's skeleton, the bomb with its shake and doubling badge, the spring, the hand result
// that continues by itself, the police car, the last hand's records, the room totals and
// their screenshot share. Screenshots of the table, the hand result and the totals are left
// in GC_SCREENSHOT_DIR for a look.
#include "TableTestEnv.h"

#include <ctime>

#include "app/AppWindowFactory.h"
#include "ddz/cards/SendCard.h"
#include "ddz/ui/AniSanRenDouble.h"
#include "ddz/ui/AniSanRenSpring.h"
#include "ddz/ui/OtherPlayerInfo.h"
#include "ddz/ui/PlayerGameInfo.h"
#include "ddz/ui/SanRenResultLayer.h"
#include "ddz/ui/SanRenResultLayerAll.h"
#include "ddz/ui/ThirdUserIcon.h"
#include "ddz/ui/cjddz_AniSuperFallBomb.h"
#include "ddz/ui/kletddz_AniHeadIconLandlord.h"
#include "ddz/ui/kletddz_AniMaskLandlord.h"
#include "ddz/ui/kletddz_AniPoliceCar.h"
#include "ddz/ui/kletddz_AniSingleSpine.h"
#include "ddz/view/DdzMsgTestUtil.h"
#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/SkeletonAnimation.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/SoundManage.h"
#include "lobby/replay/MJLB_LocalReplayManager.h"
#include "lobby_social/share/QuamShareLayer.h"

namespace {

using namespace ddztable_test;
using ddzmsg_test::Hex;

// The own 17 cards (card number = suit row x 15 + index; index 0 ace, 2..12 three to king):
// the straight 3..7, four nines, three tens, two jacks, two queens, a king; the bottom cards
// two kings and an ace. Five plays empty the hand.
const std::vector<int> kStraight = {2, 3, 4, 5, 6};
const std::vector<int> kNines = {8, 23, 38, 53};
const std::vector<int> kTensAndJacks = {9, 24, 39, 10, 25};
const std::vector<int> kQueens = {11, 26};
const std::vector<int> kKingsAndAce = {12, 27, 42, 0};
const std::vector<int> kBaseCards = {27, 42, 0};

// The close button ("msg-cancel-x.png") under `root`, or null.
ZorvButton* CloseButtonOf(engine::Node* root) {
    if (auto* button = dynamic_cast<ZorvButton*>(root)) {
        engine::Node* normal = nullptr;
        button->GetBtnSpritePointer(&normal, nullptr, nullptr);
        if (normal && normal->describe().find("\"msg-cancel-x.png\"") != std::string::npos) return button;
    }
    for (engine::Node* child : root->getChildren()) {
        if (ZorvButton* hit = CloseButtonOf(child)) return hit;
    }
    return nullptr;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const std::vector<int>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class RoomByTouchTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        IUpperWindowFactory::Register(&AppWindowFactory::Instance());
    }
    void TearDown() override {
        QuamShareLayer* share = QuamShareLayer::sharedQuamShareLayer();
        if (share->getParent()) share->removeFromParentAndCleanup(true);
        IUpperWindowFactory::Register(nullptr);
        TableTest::TearDown();
    }

    // The effect playing now as a T, or null.
    template <class T>
    T* Playing() const {
        return dynamic_cast<T*>(view->Animations()->m_pNowAni);
    }
    // Frames (at most `limit`) until an effect of kind T plays; whether one did.
    template <class T>
    bool PumpUntilPlaying(int limit = 600) {
        for (int i = 0; i < limit && !Playing<T>(); ++i) Pump();
        return Playing<T>() != nullptr;
    }
    // The effects the audio engine was asked for, queued ones included.
    static bool Played(const std::string& file) {
        for (const std::string& line : engine::AudioEngine::getInstance()->journal()) {
            if (line.find("playEffect(" + file) == 0) return true;
        }
        for (const std::string& queued : SoundManage::shareSoundManage()->m_vcSoundFile) {
            if (queued == file) return true;
        }
        return false;
    }
    // Plays `cards` of the own hand by touch on the own turn (the two others pass after it).
    void OwnPlay(const std::vector<int>& cards) {
        ASSERT_TRUE(ddz.AskPlay(1));
        Settle();
        ASSERT_EQ(view->m_pGameClock->m_iSeat, 1);
        Select(cards);
        ASSERT_TRUE(Hand()->GetButton(SanRenSelfHandCard::BTN_SEND)->IsButtonEnabled());
        Press(SanRenSelfHandCard::BTN_SEND);
        EXPECT_EQ(Sorted(Request<SendCardsReq>().vcCards), Sorted(cards));
    }
    void OthersPass() {
        for (int seat : {2, 0}) {
            ASSERT_TRUE(ddz.AskPlay(seat));
            ASSERT_TRUE(ddz.NotifyPlay(seat, {}));
        }
    }
    // The labels' texts of a subtree, one per line.
    static std::string Texts(engine::Node* node) {
        std::string dump = engine::dumpTree(node);
        std::string out;
        std::size_t at = 0;
        while ((at = dump.find("text=\"", at)) != std::string::npos) {
            const std::size_t end = dump.find('"', at + 6);
            out += dump.substr(at + 6, end - at - 6) + "\n";
            at = end;
        }
        return out;
    }
};

TEST_F(RoomByTouchTest, TwoGameRoomIsPlayedByTouchFromSeatsToTheSharedTotals) {
    ASSERT_NO_FATAL_FAILURE(SeatRoomCardTable(345678, 2));

    // The seat panels: a tap on a head opens its popup, a tap anywhere else closes it.
    OtherPlayerInfo* left = view->m_pOtherPlayerInfo[0];
    ASSERT_TRUE(left->isVisible());
    ASSERT_NE(left->m_pHeadIcon, nullptr);
    TapIn(left, left->m_pHeadIcon->getPosition());
    EXPECT_TRUE(left->m_bPopupShown);
    EXPECT_TRUE(left->m_pPopup->isVisible());
    EXPECT_FALSE(view->m_pOtherPlayerInfo[2]->m_bPopupShown);
    Tap(engine::Vec2(640, 470));
    EXPECT_FALSE(left->m_bPopupShown);

    // All ready: the safety check, then the deal.
    for (int seat : {0, 1, 2}) ASSERT_TRUE(ddz.SendReady(seat));
    const std::vector<int> own = Join({kStraight, kNines, kTensAndJacks, kQueens, {12}});
    ASSERT_TRUE(ddz.SendDeal(own, 2, 40));
    Settle();
    ASSERT_EQ(HandCards(), Sorted(own));

    // Three bids, the own one by touch: 1 (seat 2), 2 (seat 0), 3 (own). The bid button at or
    // below the highest bid takes no touch.
    ASSERT_TRUE(ddz.AskBid(2));
    ASSERT_TRUE(ddz.NotifyBid(2, 1));
    ASSERT_TRUE(ddz.AskBid(0));
    ASSERT_TRUE(ddz.NotifyBid(0, 2));
    ASSERT_TRUE(ddz.AskBid(1));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, 10) << "a room-card bid turn";
    Press(2);
    EXPECT_TRUE(NoRequest()) << "two points are not above the highest bid";
    Press(3);
    EXPECT_EQ(Request<PointDemandReq>().iBtnIndex, 3);
    ASSERT_TRUE(ddz.NotifyBid(1, 3));
    ASSERT_TRUE(ddz.NotifyLandOwner(1, 3, kBaseCards));

    // The reveal flies to the own seat; when it arrives the hat's glow shows there.
    ASSERT_TRUE(PumpUntilPlaying<kletddz_AniMaskLandlord>());
    EXPECT_FALSE(view->m_pPlayerGameInfo[1]->IsShown(PlayerGameInfo::MARK_LANDOWNER));
    Settle();
    Pump(60 * 2);
    ASSERT_TRUE(view->m_pPlayerGameInfo[1]->IsShown(PlayerGameInfo::MARK_LANDOWNER));
    ASSERT_NE(view->m_pPlayerGameInfo[1]->m_pLandlordGlow, nullptr);
    EXPECT_TRUE(view->m_pPlayerGameInfo[1]->m_pLandlordGlow->isAutoPlay());
    EXPECT_GE(view->m_pPlayerGameInfo[1]->m_pLandlordGlow->m_iPlayCount, 1);
    EXPECT_EQ(view->m_pPlayerGameInfo[1]->m_pMark[PlayerGameInfo::MARK_LANDOWNER], nullptr)
        << "the own seat has the glow without the hat picture";
    ASSERT_EQ(HandCards().size(), 20u);

    // A room-card play turn has 25 s; run out, the clock shakes and nobody plays for the player.
    ASSERT_TRUE(ddz.AskPlay(1));
    Settle();
    EXPECT_EQ(view->m_pGameClock->m_iTurnSeconds, 25);
    Pump(60 * 25 + 2);
    EXPECT_EQ(view->m_pGameClock->m_iSeconds, 0);
    EXPECT_TRUE(view->m_pGameClock->m_bShaking);
    EXPECT_TRUE(view->m_pGameClock->isVisible());
    EXPECT_TRUE(NoRequest()) << "no automatic play in a room-card room";
    Pump(60 * 3);
    EXPECT_TRUE(NoRequest());
    ExpectTableDrawn("ddz_own_turn");

    // Two singles are no play: the play button is off and a tap on it sends nothing.
    Select({2, 3});
    EXPECT_FALSE(Hand()->GetButton(SanRenSelfHandCard::BTN_SEND)->IsButtonEnabled());
    Press(SanRenSelfHandCard::BTN_SEND);
    EXPECT_TRUE(NoRequest()) << "a disabled play button takes no tap";

    // The straight by touch: its skeleton plays and the queue waits 1.9 s; the cards left
    // slide together.
    Select(kStraight);
    // The straight is the right end of the hand; the card left of it ends up further right.
    SpriteCard* lastLeft = Hand()->m_vcCardList[14];
    const float lastLeftX = lastLeft->fX;
    Press(SanRenSelfHandCard::BTN_SEND);
    EXPECT_EQ(Sorted(Request<SendCardsReq>().vcCards), Sorted(kStraight));
    EXPECT_FALSE(view->m_pGameClock->isVisible());
    EXPECT_TRUE(Hand()->m_bIsMoving) << "the cards left slide together";
    ASSERT_EQ(Hand()->m_vcCardList.back(), lastLeft);
    EXPECT_EQ(lastLeft->fX, lastLeftX) << "from where they were";
    ASSERT_TRUE(PumpUntilPlaying<kletddz_AniShunzi>(5));
    kletddz_AniShunzi* straight = Playing<kletddz_AniShunzi>();
    ASSERT_NE(straight->m_pSkeleton, nullptr);
    EXPECT_EQ(straight->m_pSkeleton->getCurrentAnimationName(), "shunzi");
    EXPECT_FLOAT_EQ(straight->m_fDuration, 1.9f);
    Pump(20);
    EXPECT_FALSE(Hand()->m_bIsMoving);
    EXPECT_GT(lastLeft->fX, lastLeftX + 100);
    OthersPass();
    const int straightFrames = Settle();
    EXPECT_GE(straightFrames, 60 * 19 / 10 - 26) << "the straight holds the queue 1.9 s";
    ExpectTableDrawn("ddz_room_straight");

    // The bomb: the super bomb falls and shakes the table, the badge doubles the multiplier,
    // shown in the top bar only when the badge arrives.
    ASSERT_NO_FATAL_FAILURE(OwnPlay(kNines));
    EXPECT_EQ(view->m_iMultiple, 2);
    ASSERT_TRUE(PumpUntilPlaying<cjddz_AniSuperFallBomb>(5));
    EXPECT_TRUE(Played("sound/eff/bomb.mp3"));
    int frames = 0;
    while (Playing<cjddz_AniSuperFallBomb>() && view->numberOfRunningActions() == 0 && frames < 120) {
        Pump();
        ++frames;
    }
    EXPECT_GT(view->numberOfRunningActions(), 0u) << "the table shakes when the bomb lands";
    ASSERT_TRUE(PumpUntilPlaying<AniSanRenDouble>());
    EXPECT_EQ(view->m_pTopUI->m_iBeiShu, 1) << "before the badge arrives";
    Pump(62);
    EXPECT_EQ(view->m_pTopUI->m_iBeiShu, 1);
    Pump(8);
    EXPECT_EQ(view->m_pTopUI->m_iBeiShu, 2) << "the badge called back";
    OthersPass();
    Settle();

    ASSERT_NO_FATAL_FAILURE(OwnPlay(kTensAndJacks));
    OthersPass();
    ASSERT_NO_FATAL_FAILURE(OwnPlay(kQueens));
    OthersPass();
    ASSERT_NO_FATAL_FAILURE(OwnPlay(kKingsAndAce));
    Settle();
    EXPECT_EQ(Hand()->GetCardCount(), 0) << "the own player emptied the hand";

    // Spring: the celebration, then the result with its factors and scores, which sends
    // ready by itself after 20 s.
    SanRenGameResultServer spring;
    spring.iScoreChange[1] = 48;
    spring.iScoreChange[0] = spring.iScoreChange[2] = -24;
    spring.cSpringKind = 1;
    spring.cBombCount = 1;
    spring.vcLeftCards[0] = {1, 16, 31};
    ASSERT_TRUE(ddz.EndHand(spring));
    ASSERT_TRUE(PumpUntilPlaying<AniSanRenSpring>(30));
    EXPECT_TRUE(Played("sound/eff/sanren_spring.mp3"));
    EXPECT_EQ(view->m_iMultiple, 4) << "the spring doubles";
    for (int i = 0; i < 60 * 5 && view->m_pResultLayer->getParent() == nullptr; ++i) Pump();
    ASSERT_EQ(view->m_pResultLayer->getParent(), view);
    Pump(60);
    SanRenResultLayer* result = view->m_pResultLayer;
    EXPECT_EQ(result->m_iScoreChange[1], 48);
    EXPECT_EQ(SanRenResultPanel::Factors(result->PanelInfo()),
              (std::vector<SanRenResultFactor>{{1, "*4"}, {2, "*1"}, {3, "*1"}}))
        << "the multiplier, the bomb and the spring";
    const std::string texts = Texts(result);
    EXPECT_NE(texts.find("Own\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Left\n"), std::string::npos);
    ExpectTableDrawn("ddz_hand_result");
    // A touch on the peek picture shows the table until it ends.
    const engine::GLView& glView = engine::Director::instance().activeView();
    const engine::Vec2 peek = glView.designToFrame(result->convertToWorldSpace(result->m_pPeekSprite->getPosition()));
    engine::injectTouchBegan(2, peek.x, peek.y);
    EXPECT_FALSE(result->m_pPanel->isVisible()) << "peeking at the table";
    Pump(30);
    EXPECT_TRUE(NoRequest());
    engine::injectTouchEnded(2, peek.x, peek.y);
    EXPECT_TRUE(result->m_pPanel->isVisible());
    Pump(60 * 17);
    EXPECT_TRUE(NoRequest()) << "not before 20 s";
    Pump(60 * 2 + 10);
    Request<ReadyReq>();
    EXPECT_EQ(result->getParent(), nullptr);

    // The last hand: seat 0 is the landlord (hat and glow), plays down to three cards (the
    // police car) and wins.
    const std::vector<int> second = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 22, 23, 24, 25};
    ASSERT_TRUE(ddz.SendDeal(second, 0, 2));
    ASSERT_TRUE(ddz.AskBid(0));
    ASSERT_TRUE(ddz.NotifyBid(0, 3));
    ASSERT_TRUE(ddz.NotifyLandOwner(0, 3, {45, 46, 47}));
    Settle();
    Pump(60 * 2);
    EXPECT_TRUE(view->m_pPlayerGameInfo[0]->IsShown(PlayerGameInfo::MARK_LANDOWNER));
    EXPECT_NE(view->m_pPlayerGameInfo[0]->m_pMark[PlayerGameInfo::MARK_LANDOWNER], nullptr) << "the hat picture";
    EXPECT_FALSE(view->m_pPlayerGameInfo[1]->IsShown(PlayerGameInfo::MARK_LANDOWNER));
    ASSERT_TRUE(ddz.AskPlay(0));
    ASSERT_TRUE(ddz.NotifyPlay(0, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 50, 51, 52}));
    ASSERT_TRUE(PumpUntilPlaying<kletddz_AniPoliceCar>());
    EXPECT_TRUE(Played("sound/eff/baojing.mp3"));
    EXPECT_EQ(view->m_pHandCard[0]->GetCardCount(), 3);
    Pump(40);
    ExpectTableDrawn("ddz_police_car");
    Settle();

    SanRenGameResultServer lost;
    lost.iScoreChange[0] = 12;
    lost.iScoreChange[1] = lost.iScoreChange[2] = -6;
    ASSERT_TRUE(ddz.EndHand(lost));
    ClFriendGameLog roomLog;
    roomLog.iRoomGameNo = 9001;
    roomLog.iTableID = 345678;
    roomLog.iTime = 1700000500;
    std::snprintf(roomLog.szNickName[0], 32, "Left");
    std::snprintf(roomLog.szNickName[1], 32, "Own");
    std::snprintf(roomLog.szNickName[2], 32, "Right");
    roomLog.iTotalScore[0] = -12;
    roomLog.iTotalScore[1] = 42;
    roomLog.iTotalScore[2] = -30;
    ASSERT_TRUE(ddz.Send(roomLog));
    ClFriendOneGameLog gameLog;
    gameLog.iRoomGameNo = 9001;
    gameLog.iGameNo = 2;
    gameLog.iTime = 1700000500;
    gameLog.iScore[0] = 12;
    gameLog.iScore[1] = gameLog.iScore[2] = -6;
    ASSERT_TRUE(ddz.Send(gameLog));
    SanRenClientAllGameEnd end;
    end.iEndTime = 1700000500;
    end.iTotalScore[0] = -12;
    end.iTotalScore[1] = 42;
    end.iTotalScore[2] = -30;
    end.iWinCount[1] = 1;
    end.iLoseCount[1] = 1;
    end.iLandOwnerCount[1] = 1;
    ASSERT_TRUE(ddz.Send(end));
    for (int i = 0; i < 60 * 3 && view->m_pResultLayer->getParent() == nullptr; ++i) Pump();
    ASSERT_EQ(view->m_pResultLayer->getParent(), view);
    EXPECT_EQ(view->m_pResultLayer->m_iIsLast, 1) << "no game left";
    EXPECT_EQ(view->m_pResultLayerAll, nullptr) << "the records wait behind the result";

    // The totals button of the last hand; the records and the room's end follow.
    Pump(30);
    ASSERT_NO_FATAL_FAILURE(TapButton(view->m_pResultLayer->m_pBtnNext));
    Settle();
    EXPECT_EQ(view->m_pResultLayer->getParent(), nullptr);
    ASSERT_NE(view->m_pResultLayerAll, nullptr);
    SanRenResultLayerAll* all = view->m_pResultLayerAll;
    ASSERT_EQ(all->getParent(), view);
    EXPECT_EQ(all->m_iBigWinnerPos, 1) << "42 is the highest total";
    MJLB_LocalReplayGameData* room = MJLB_LocalReplayManager::GetInstance()->GetLocalReplayData(0)->GetGameData(9001);
    ASSERT_NE(room, nullptr) << "the room's records are in the replay store";
    EXPECT_EQ(room->GetPlayAccount(0), 42) << "the own seat first";
    ASSERT_NE(room->GetOneGameData(2), nullptr);
    MJLB_LocalReplayManager::DestroyInstance();
    const std::time_t when = 1700000500;
    std::tm local{};
    localtime_r(&when, &local);
    char date[64];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    const std::string totalTexts = Texts(all);
    EXPECT_NE(totalTexts.find(date), std::string::npos) << totalTexts;
    EXPECT_NE(totalTexts.find("345678"), std::string::npos);
    Pump(10);
    ExpectTableDrawn("ddz_room_totals");

    // Two share presses 300 ms apart make one picture: a real PNG of the screen, handed to
    // the share window.
    const std::string picture = engine::FileUtils::getInstance()->getWritablePath() + "drebmj_fd_shareimg.png";
    ASSERT_NO_FATAL_FAILURE(TapButton(all->m_pBtnShare));
    Pump(18);
    ASSERT_NO_FATAL_FAILURE(TapButton(all->m_pBtnShare));
    EXPECT_EQ(all->m_iShareCount, 1);
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    ASSERT_TRUE(image->initWithImageFile(picture));
    EXPECT_EQ(image->getWidth(), 1280);
    EXPECT_EQ(image->getHeight(), 720);
    engine::RefPtr<QuamShareLayer> share = QuamShareLayer::sharedQuamShareLayer();  // looked at once closed
    EXPECT_EQ(share->getParent(), all);
    EXPECT_EQ(share->m_iShareKind, 3);
    EXPECT_EQ(std::string(share->m_szImgPath), picture);
    EXPECT_EQ(share->m_iImgWidth, 128);
    // The share window is modal: it is closed before the totals take a touch again.
    Pump(30);
    ASSERT_NO_FATAL_FAILURE(TapButton(all->m_pBtnShare));
    EXPECT_EQ(all->m_iShareCount, 1) << "the share window takes the touches while it is up";
    ASSERT_NO_FATAL_FAILURE(TapButton(CloseButtonOf(share.get())));
    Pump(2);
    EXPECT_EQ(share->getParent(), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapButton(all->m_pBtnShare));
    EXPECT_EQ(all->m_iShareCount, 2) << "a later press makes a new picture";
}

}  // namespace
