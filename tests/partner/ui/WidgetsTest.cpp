// The partner table's widgets on their own: the bars and the notice bar, the seat marks and
// the banker mark, the effects on the animation queue with the clock stepped, the settings
// panel driven by touches, the card counter and the friend-room logs.
#include "PartnerWidgetEnv.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/UserDefault.h"
#include "framework/store/BaseGlobal.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/SoundManage.h"
#include "framework/ui/ZorvLableAscIIEx.h"
#include "partner/replay/KletZJData.h"
#include "partner/ui/BottomUI.h"
#include "partner/ui/KletJieSanLayer.h"
#include "partner/ui/WidgetParts.h"
#include "partner/ui/Kletddz_GameAniCallBack.h"
#include "partner/ui/LobbyTopBull.h"
#include "partner/ui/PlayerGameInfo.h"
#include "partner/ui/SRCardCounterLayer.h"
#include "partner/ui/SRTopUI.h"
#include "partner/ui/SetLayer.h"
#include "partner/ui/YULKTS_AniBankerAppear.h"
#include "partner/ui/YULKTS_OtherDetailInfo.h"
#include "partner/ui/cjddz_AniSuperFallBomb.h"
#include "partner/ui/kletddz_AniHeadIconLandlord.h"
#include "partner/ui/kletddz_AniPoliceCar.h"
#include "partner/ui/kletddz_AniSingleSpine.h"
#include "partner/ui/kletddz_AniTSWF.h"

#include <cstring>

namespace {

using namespace partnerwidget_test;

// The bytes of a file of the writable folder ("" when missing).
std::string WritableFile(const std::string& name) {
    // Callers cannot tell a missing file from an empty one here, so they test the contents or the
    // exact size instead, as with the 160 bytes expected of a room log.
    std::string bytes;
    engine::FileUtils::readFile(engine::FileUtils::getInstance()->getWritablePath() + name, &bytes);
    return bytes;
}

// --- the bars -------------------------------------------------------------------------------

class BarsTest : public PartnerWidgetTest {};

TEST_F(BarsTest, TheAloneCallReplacesTheCalledCardAndAResetLeavesOnlyTheBackground) {
    // One bar goes through the whole sequence, so each step starts from the state the step before
    // it left: a called card, then the alone call over it, then the reset, then the base point of
    // a coin room.
    SRTopUI* top = Add(new SRTopUI());
    top->SetTableID(456789);
    // The second number is the hands still to play, not the current hand: 8 in all with 5 left
    // gives 8 - 5 = 3, which is the 3 in both "3x8" and "hand=3/8" below.
    top->SetPlayNum(8, 5);
    // A called card is given as row times 32 plus face. Row 3, face 13 is 3 * 32 + 13 = 109, the
    // number in the picture's name.
    top->SetCallCard(3 << 5 | 13);
    EXPECT_TRUE(Shows(top, "baobian_109.png"));
    EXPECT_TRUE(Shows(top, "yulkts_youxi_bb.png"));
    // 999 is the value for playing alone and names no card. It goes through the same setter, so
    // the card picture has to go when the alone picture comes.
    top->SetCallCard(999);
    EXPECT_FALSE(Shows(top, "baobian_109.png"));
    EXPECT_TRUE(Shows(top, "yulkds_youxi_pai_db.png"));
    top->ResetCallCard();
    EXPECT_FALSE(Shows(top, "yulkds_youxi_pai_db.png"));
    EXPECT_TRUE(Shows(top, "yulkts_youxi_bb.png")) << "the background stays";
    EXPECT_STREQ(top->m_pPlayNum->m_szPending, "3x8") << "hand 3 of 8, the font's x between";
    EXPECT_STREQ(top->m_pRoomNum->m_szPending, "456789");
    // A coin room's base point: the frame moves left on the first call.
    top->SetBasePoint(50);
    EXPECT_FLOAT_EQ(top->m_pFrame->getPositionX(), -100);
    // The text also shows what the reset did to the state: the call reads -1 again, while the
    // room, hand and base point keep their values.
    EXPECT_EQ(top->describe(), "room=456789 hand=3/8 base=50 call=-1");
}

TEST_F(BarsTest, TheFirstMoneyIconStaysAndATSCountSetOffTheStageShowsNoNumber) {
    // This bar lives on the test's stack and is never added to the scene, which gives the case of
    // a count set before the bar is on the stage. The one made with new further down is on the
    // stage and takes the same count.
    BottomUI bottom(nullptr);
    bottom.SetTSNum(3);
    ASSERT_NE(bottom.m_pTSFlower, nullptr) << "the pictures are made";
    EXPECT_EQ(bottom.m_iTSNum, 0) << "no count off the stage";
    EXPECT_STREQ(bottom.m_pTSNum->m_szPending, "");
    // Clearing the flag must also work on a bar that has its pictures but was never on the stage.
    bottom.SetGameFlag(-1, 0);
    BottomUI* bar = Add(new BottomUI(nullptr));
    // The two icon calls ask for different pictures. The first one wins, so a later call neither
    // swaps the icon nor adds a second one beside it, and the description at the end still says
    // icon=1.
    bar->SetMoneyIcon(1);
    bar->SetMoneyIcon(0);
    EXPECT_TRUE(Shows(bar, "kletddz_yx_jfbs.png"));
    EXPECT_FALSE(Shows(bar, "kletddz_icon_jbd.png"));
    bar->SetTSNum(3);
    EXPECT_STREQ(bar->m_pTSNum->m_szPending, "x3");
    // A count of 0 is ignored rather than shown, so it cannot be used to take the number away.
    // That is done by the flag call with -1 further down, after which the description reads ts=0.
    bar->SetTSNum(0);
    EXPECT_EQ(bar->m_iTSNum, 3) << "0 or less changes nothing";
    bar->SetMoneyNum(-40, true);
    EXPECT_STREQ(bar->m_pScore->m_szPending, "-40");
    EXPECT_FLOAT_EQ(bar->m_pScore->getScale(), 0.8f);
    bar->SetGameFlag(-1, 0);
    EXPECT_FALSE(Shows(bar, "yulkts_youxi_fllower.png"));
    EXPECT_EQ(bar->describe(), "score=-40 ts=0 icon=1");
}

TEST_F(BarsTest, ThreeQueuedNoticesScrollOneAfterAnotherWithASecondBetweenAndTheBarSlidesAway) {
    // The test samples the shown text once per frame and keeps only the changes, so pauses and the
    // final slide can be measured as differences between frame numbers at 60 frames a second.
    LobbyTopBull* bull = Add(new LobbyTopBull());
    bull->setPosition(engine::Vec2(640, 600));
    bull->ShowNotice("第一条公告");
    bull->ShowNotice("second notice, a longer one");
    bull->ShowNotice("三");
    EXPECT_TRUE(bull->IsShowing());
    // The first notice starts scrolling at once and leaves the queue, so only the other two are
    // waiting.
    EXPECT_EQ(bull->Queued(), 2);
    // Record when each notice starts and ends.
    std::vector<std::pair<std::string, int>> shown;
    std::string current;
    int frame = 0;
    // All three conditions are needed to reach the true end: the queue is already empty while the
    // last notice scrolls, and the bar is still visible while it slides away with nothing left to
    // show. The limit of 2400 frames, 40 s, ends the loop if the bar never finishes.
    for (; frame < 60 * 40 && (bull->IsShowing() || bull->Queued() > 0 || bull->isVisible()); ++frame) {
        const std::string text = bull->ShownText();
        if (text != current) {
            shown.emplace_back(text, frame);
            current = text;
        }
        engine::stepFrames(1);
    }
    // Three notices give six changes: text, empty, text, empty, text, empty. Even indexes are
    // starts and odd indexes are ends, and the assertion guards the fixed indexes up to 5 used
    // below.
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown[0].first, "第一条公告");
    EXPECT_EQ(shown[1].first, "");
    EXPECT_EQ(shown[2].first, "second notice, a longer one");
    EXPECT_NEAR(shown[2].second - shown[1].second, 60, 2) << "a second between two notices";
    EXPECT_EQ(shown[4].first, "三");
    EXPECT_NEAR(shown[4].second - shown[3].second, 60, 2);
    EXPECT_FALSE(bull->isVisible()) << "the bar slid away after the last";
    // The last entry is the frame where the third text vanished, so the frames from there to the
    // end of the loop are the slide alone: 30 frames are 0.5 s.
    EXPECT_NEAR(frame - shown[5].second, 30, 2) << "in 0.5 s";
    EXPECT_FLOAT_EQ(bull->getPositionY(), 600) << "and is back in place for the next";
}

// --- seat marks -------------------------------------------------------------------------------

class MarksTest : public PartnerWidgetTest {};

TEST_F(MarksTest, AShownDeclarationMarkStaysUntilRemovedAndRanksBeyondTwoShowNothing) {
    PlayerGameInfo* marks = Add(new PlayerGameInfo(0));
    // While a mark is up, a second show call is ignored even with another declaration. To change
    // the mark it must first be hidden, which is why the same call with 999 works only after the
    // call with false.
    marks->ShowPoint(true, 0, engine::Point(10, 10));
    marks->ShowPoint(true, 999, engine::Point(10, 10));
    EXPECT_TRUE(Shows(marks, "yulkts_youxi_bubao.png"));
    EXPECT_FALSE(Shows(marks, "yulkds_youxi_dadu.png"));
    marks->ShowPoint(false, 0, engine::Point(10, 10));
    marks->ShowPoint(true, 999, engine::Point(10, 10));
    EXPECT_TRUE(Shows(marks, "yulkds_youxi_dadu.png"));
    // Rank 3 comes first, on marks that have shown no rank yet, so an unshown mark here means the
    // rank was refused and not that an older one was removed.
    marks->ShowPlayerRank(3, false, engine::Point(0, 0));
    EXPECT_FALSE(marks->IsShown(PlayerGameInfo::MARK_RANK));
    marks->ShowPlayerRank(2, false, engine::Point(0, 0));
    EXPECT_TRUE(Shows(marks, "yulkts_youxi_ey.png"));
    PlayerGameInfo* own = Add(new PlayerGameInfo(1));
    own->ShowReady(true, engine::Point(0, 0));
    EXPECT_FALSE(own->IsShown(PlayerGameInfo::MARK_READY)) << "never for the own seat";
}

TEST_F(MarksTest, TheFlyingBankerHatHoldsTheTableUntilItLandsOrLeavesTheStage) {
    PlayerGameInfo* marks = Add(new PlayerGameInfo(2));
    // The flight takes a hold on the table's message queue through the shared lock counter. Each
    // hold has to be given back exactly once, on landing or on leaving the stage, or the counter
    // would never return to 0.
    marks->ShowLandOwnerAni(engine::Point(1000, 500));
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    engine::stepSeconds(1.0f);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1) << "still flying";
    // The steps add up to 1.6 s, just past the flight of 1/3 + 0.8333 + 1/3 = 1.5 s, whereas the
    // check before it was made at 1.0 s.
    engine::stepSeconds(0.6f);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0) << "landed after 1/3 + 0.8333 + 1/3 s";
    EXPECT_TRUE(marks->IsShown(PlayerGameInfo::MARK_LANDOWNER));
    marks->UpdateWaitPoint(true, engine::Point(0, 0));
    EXPECT_TRUE(marks->IsShown(PlayerGameInfo::MARK_WAIT));
    // A hat that leaves the stage in flight gives the hold back.
    marks->ShowLandOwnerAni(engine::Point(1000, 500));
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    // Removal happens in mid-flight with no further frame stepped, so the hold must be given back
    // by the removal itself and not by a later step of the animation.
    marks->removeFromParentAndCleanup(true);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

TEST_F(MarksTest, ABankerMarkSwitchedToAloneAndBackShowsTheBankerPictureAgainAndReplaysEverySecond) {
    // Add is meant for widgets made with new, so this mark, which comes from create(), is handed
    // to the scene directly. Auto play is set before it enters the scene, and the mark is then
    // found running without any frame stepped.
    kletddz_AniHeadIconLandlord* mark = kletddz_AniHeadIconLandlord::create();
    mark->setAutoPlay(true);
    scene->addChild(mark);
    EXPECT_STREQ(mark->PictureName(), "yulkts_youxi_zhuang.png");
    EXPECT_EQ(mark->m_eState, kletddz_AniHeadIconLandlord::PLAY_RUNNING);
    // Switching must change the one picture in place. The check for the banker picture alone would
    // also pass if both were drawn, so the last check makes sure that the alone picture is gone.
    mark->ChangeLandOwnerTextrure(true);
    EXPECT_STREQ(mark->PictureName(), "yulkts_youxi_du.png");
    EXPECT_TRUE(Shows(mark, "yulkts_youxi_du.png"));
    mark->ChangeLandOwnerTextrure(false);
    EXPECT_TRUE(Shows(mark, "yulkts_youxi_zhuang.png"));
    EXPECT_FALSE(Shows(mark, "yulkts_youxi_du.png"));
    // One play, then a pause of 1 s, then the next.
    engine::stepSeconds(kletddz_AniHeadIconLandlord::kPlayTime + 0.05f);
    EXPECT_EQ(mark->m_eState, kletddz_AniHeadIconLandlord::PLAY_WAITING);
    engine::stepSeconds(1.0f);
    EXPECT_EQ(mark->m_eState, kletddz_AniHeadIconLandlord::PLAY_RUNNING);
    // Auto play is switched off while a play is running. That play still finishes, and the 2 s
    // added to its length are longer than the 1 s pause, so a replay would have been seen.
    mark->setAutoPlay(false);
    engine::stepSeconds(kletddz_AniHeadIconLandlord::kPlayTime + 2);
    EXPECT_EQ(mark->m_eState, kletddz_AniHeadIconLandlord::PLAY_IDLE) << "no next play without auto play";
}

// --- effects on the animation queue ------------------------------------------------------------

class EffectsTest : public PartnerWidgetTest, public Kletddz_GameAniCallBack {
protected:
    void SetUp() override {
        // The base set-up has to run first, because it makes the scene that Add puts the queue
        // into.
        PartnerWidgetTest::SetUp();
        queue = Add(new AniManage());
    }
    // The fixture itself is the callback object handed to the banner, so the number of end calls
    // can be checked and not just that one arrived.
    void CallBackLandLordEnd() override { ++bannerEnds; }
    // Seconds until the queue is empty (at most 10 s).
    float SecondsToEmpty() {
        int frames = 0;
        // An effect is either the current one or still waiting, so both places must be empty.
        // After 600 frames the loop gives up and returns 10 s, which makes the caller's time check
        // fail instead of hanging the test.
        while ((queue->m_pNowAni || !queue->m_vcAniQueue.empty()) && frames < 600) {
            engine::stepFrames(1);
            ++frames;
        }
        return frames / 60.0f;
    }
    AniManage* queue = nullptr;
    int bannerEnds = 0;
};

TEST_F(EffectsTest, TheBankerBannerHoldsTheTableForItsFlightAndEndsInCallBackLandLordEnd) {
    YULKTS_AniBankerAppear* banner = new YULKTS_AniBankerAppear(2, true, this);
    // The length is read before the banner goes to the queue and serves as the expected value
    // afterwards, so the test does not depend on touching the banner once it has ended.
    const float duration = banner->Duration();
    EXPECT_GT(duration, 0.875f);
    queue->ShowAni(banner, true, true);
    engine::stepFrames(2);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1);
    EXPECT_TRUE(Shows(queue, "yulkts_youxi_du.png"));
    EXPECT_TRUE(Shows(queue, "yulkts_youxi_du1.png")) << "the alone glow";
    // Two frames, about 0.033 s, have already run when the measuring starts. They fit within the
    // tolerance of 0.05 s and are not subtracted.
    EXPECT_NEAR(SecondsToEmpty(), duration, 0.05f);
    EXPECT_EQ(bannerEnds, 1);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

TEST_F(EffectsTest, ASuperBombWhoseStartIsItsEndStillExplodes) {
    // Start and end are the same point, so the distance and the flight time are both 0. The effect
    // must still go on to its explosion, and the whole run is then only 0.03 + 8/15, about 0.56 s.
    cjddz_AniSuperFallBomb* bomb = new cjddz_AniSuperFallBomb(engine::Point(640, 360), engine::Point(640, 360), nullptr);
    EXPECT_FLOAT_EQ(bomb->FlightTime(), 0);
    queue->ShowAni(bomb, true, true);
    EXPECT_NEAR(SecondsToEmpty(), 0.03f + 8.0f / 15, 0.05f);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

TEST_F(EffectsTest, AFallingBombShakesAtItsImpactAndEndsWithItsExplosion) {
    cjddz_AniSuperFallBomb* bomb = new cjddz_AniSuperFallBomb(engine::Point(640, 700), engine::Point(640, 340), nullptr);
    const float duration = bomb->Duration();
    queue->ShowAni(bomb, true, true);
    engine::stepFrames(1);
    EXPECT_TRUE(Shows(queue, "cjddz_chaojizhadan.png"));
    // The fire hangs on the bomb node as a tagged child, so it moves with the bomb and goes when
    // the bomb goes.
    EXPECT_NE(bomb->m_pBomb->getChildByTag(cjddz_AniSuperFallBomb::kFireTag), nullptr) << "fire behind the bomb";
    // This lands 0.1 s after the impact, when the shake has been triggered and the bomb picture
    // removed but the explosion is still running, so the effect is still the queue's current one.
    engine::stepSeconds(bomb->FlightTime() + 0.1f);
    EXPECT_TRUE(bomb->m_bShaken);
    EXPECT_EQ(bomb->m_pBomb, nullptr) << "the bomb is gone";
    EXPECT_NEAR(SecondsToEmpty(), duration - bomb->FlightTime() - 0.1f - 1.0f / 60, 0.05f);
}

TEST_F(EffectsTest, ASkeletonEffectLastsItsFirstAnimationAndOneWithoutAnimationEndsAtOnce) {
    // The straight effect's skeleton has one animation of 1.2 s.
    queue->ShowAni(new kletddz_AniShunzi("kletddz_paixing_texiao"), true, true);
    EXPECT_NEAR(SecondsToEmpty(), 1.2f, 0.05f);
    // A skeleton whose file has no animation, and names of no file.
    const std::string still = engine::FileUtils::getInstance()->getWritablePath() + "still";
    // This is a valid skeleton with a single bone and no animations, so it can be loaded but there
    // is nothing to play. It covers a different path from the two names below, for which there is
    // no file.
    engine::FileUtils::writeFileAtomically(still + ".json", std::string("{\"skeleton\":{},\"bones\":[{\"name\":\"root\"}]}"));
    // The effects go through the same queue one after another. One that never reported its end
    // would block all those behind it, so an effect with nothing to play has to finish within two
    // frames.
    for (kletddz_AniSingleSpine* effect : {new kletddz_AniSingleSpine(still.c_str(), "kletddz_paixing_texiao"),
                                           new kletddz_AniSingleSpine("missing"), new kletddz_AniSingleSpine("")}) {
        queue->ShowAni(effect, true, true);
        EXPECT_LE(SecondsToEmpty(), 2.0f / 60) << effect->m_strJson;
    }
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

TEST_F(EffectsTest, ThePoliceCarDrivesItsDistanceAtNineHundredPixelsASecond) {
    kletddz_AniPoliceCar* car = new kletddz_AniPoliceCar(engine::Point(-200, 360), engine::Point(1330, 360));
    // The distance is 1330 - (-200) = 1530 points, and 1530 / 900 = 1.7 s.
    EXPECT_FLOAT_EQ(car->DriveTime(), 1.7f);
    queue->ShowAni(car, false, true);
    engine::stepFrames(2);
    EXPECT_TRUE(Shows(queue, "kletddz_texiao_jingche.png"));
    EXPECT_NEAR(SecondsToEmpty(), 1.7f, 0.05f);
}

TEST_F(EffectsTest, TheGameFlagBadgeFliesAndRemovesItselfAndAKindWithoutABadgeGoesAtOnce) {
    // The badge is a plain child of the scene and not an entry of the animation queue, so it has
    // to remove itself when its flight is over.
    kletddz_AniTSWF* badge = new kletddz_AniTSWF(KLETDDZ_ANI_TSWF_MINGWANG, engine::Point(640, 360), engine::Point(640, 60));
    const float duration = badge->Duration();
    Add(badge);
    EXPECT_TRUE(Shows(badge, "kletddz_yx_mingwang.png"));
    engine::stepSeconds(duration - 0.05f);
    EXPECT_EQ(badge->getParent(), scene);
    engine::stepSeconds(0.1f);
    // The scene is searched by type instead of asking the badge, because the scene held the last
    // reference and the pointer may be dead once the badge has removed itself.
    for (engine::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<kletddz_AniTSWF*>(child), nullptr);
    // The value 9 is cast to the enum to get a kind that has no picture. Such a badge may not stay
    // behind as an invisible child, so one frame is enough for it to go.
    Add(new kletddz_AniTSWF(static_cast<KLETDDZ_ANI_TSWF_TYPE>(9), engine::Point(), engine::Point()));
    engine::stepFrames(1);
    for (engine::Node* child : scene->getChildren()) EXPECT_EQ(dynamic_cast<kletddz_AniTSWF*>(child), nullptr);
}

// --- the detail pop-up and the card counter -------------------------------------------------------

TEST_F(MarksTest, DistancesUpTo999ShowMetresAndBeyondKilometres) {
    // The unit changes between 999 and 1000, and from there the distance is given in kilometres
    // with one decimal, so 1000 becomes 1.0. A negative distance means that no position is known
    // and gives a text of its own.
    EXPECT_EQ(YULKTS_OtherDetailInfo::DistanceText(999), "距离:999米");
    EXPECT_EQ(YULKTS_OtherDetailInfo::DistanceText(1000), "距离:1.0公里");
    EXPECT_EQ(YULKTS_OtherDetailInfo::DistanceText(-1), "距离:未获取到位置信息");
}

TEST_F(MarksTest, TheCardCounterCountsPlayedCardsOrCardsStillOutByItsMode) {
    // The mode is global and outlives a test, so it is set before the counter is made. Mode 0
    // shows the cards played and mode 1 the cards still out.
    GameViewBase::m_GlobalInfo.iCardCounterMode = 0;
    SRCardCounterLayer* counter = Add(new SRCardCounterLayer(nullptr));
    // Cards are given by table number, where each row takes 15 numbers: 0 and 15 are the aces of
    // rows 0 and 1. Counts are asked for by rank instead: 3 to 13, then 14 for the ace, 15 for the
    // two, 16 and 17 for the jokers.
    counter->ChangeCardNum({0, 15, 13, 2, 2});  // two aces, a small joker, two threes
    EXPECT_EQ(counter->ShownCount(14), 2);
    EXPECT_EQ(counter->ShownCount(16), 1);
    EXPECT_EQ(counter->ShownCount(3), 2);
    EXPECT_TRUE(counter->m_pBtnSend->isVisible());
    EXPECT_FALSE(counter->m_pBtnLast->isVisible());
    // Tapping the shown button switches the mode and recounts from the same record. No card is
    // played in between, yet the aces go from 2 played to 8 - 2 = 6 still out.
    ASSERT_TRUE(partnertaps::Tap(counter->m_pBtnSend));
    EXPECT_EQ(GameViewBase::m_GlobalInfo.iCardCounterMode, 1);
    EXPECT_EQ(counter->ShownCount(14), 6) << "8 aces in two decks, 2 played";
    EXPECT_EQ(counter->ShownCount(16), 1) << "2 small jokers, 1 played";
    EXPECT_TRUE(counter->m_pBtnLast->isVisible());
    EXPECT_NE(WritableFile("setting.conf").find('\n'), std::string::npos) << "the mode is written";
    // Remaining counts in the order A, 2, 3..K, small joker, big joker; beyond the total counts
    // as the total.
    char remaining[15] = {8, 7, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 2, 9};
    // These counts replace what the counter worked out from the played cards. Index 0 is the ace,
    // 1 the two, 2 the three and 14 the big joker, whose 9 is cut to the 2 there are in two decks.
    counter->SetJPQLastCardNum(remaining);
    EXPECT_EQ(counter->ShownCount(14), 8);
    EXPECT_EQ(counter->ShownCount(15), 7);
    EXPECT_EQ(counter->ShownCount(3), 0);
    EXPECT_EQ(counter->ShownCount(17), 2);
    counter->ClearRecord();
    // Clearing forgets the played cards but keeps the mode, so mode 1 shows full decks again: 8
    // for each of the thirteen ranks and 2 for each joker. The numbers are hidden until they are
    // switched on again.
    EXPECT_EQ(counter->describe(), "counter mode=1: 8 8 8 8 8 8 8 8 8 8 8 8 8 2 2");
    EXPECT_FALSE(counter->m_pLabel[0]->isVisible());
    counter->SetNumVisible(true);
    EXPECT_TRUE(counter->m_pLabel[0]->isVisible());
}

// --- texts of replaceable tables used as formats -----------------------------------------------

TEST(TextFormats, ATableTextIsAFormatOnlyWithExactlyTheNumbersItIsGiven) {
    struct Case {
        const char* szFormat;
        const char* szOne;  // with 7
        const char* szTwo;  // with 7 and 8
    };
    // A text is used as a format only if its conversions match the given numbers exactly.
    // Otherwise it comes back unchanged, so "%s" or "%n" in a replaced table never reaches the
    // formatter. The "100%%" row shows the difference: "%%" becomes "%" only when the text is
    // really formatted.
    const Case cases[] = {
        {"%d秒后默认同意", "7秒后默认同意", "%d秒后默认同意"},
        {"错误码：%d", "错误码：7", "错误码：%d"},
        {"%d/%d", "%d/%d", "7/8"},
        {"%s秒", "%s秒", "%s秒"},
        {"%d%n", "%d%n", "%d%n"},
        {"100%% %d", "100% 7", "100%% %d"},
        {"no number", "no number", "no number"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatIntText(c.szFormat, 7), c.szOne) << c.szFormat;
        EXPECT_EQ(FormatIntText(c.szFormat, 7, 8), c.szTwo) << c.szFormat;
    }
    EXPECT_EQ(FormatIntText(nullptr, 7), "");
}

TEST_F(MarksTest, TheVoteCountdownUsesGameText28OnlyAsAFormatOfOneNumber) {
    // The text is changed in the shared table while the vote layer is open, and the layer picks up
    // the second one, so the countdown is built from the table's current text and not from a copy
    // taken at the start.
    YULKTS_GameText::g_szGameText[28] = "%s%d";
    KletJieSanLayer* vote = Add(new KletJieSanLayer(nullptr));
    vote->SetJSReqPlayer(0, 30);
    EXPECT_EQ(vote->CountdownText(), "%s%d");
    YULKTS_GameText::g_szGameText[28] = "还剩%d秒";
    // A little over one second takes the countdown from 30 to 29 without coming near the next
    // change.
    engine::stepSeconds(1.05f);
    EXPECT_EQ(vote->CountdownText(), "还剩29秒");
}

// --- settings --------------------------------------------------------------------------------

class SettingsTest : public PartnerWidgetTest {
protected:
    SetLayer* Open() {
        // The high z-order puts the panel above the rest of the scene. The wait lets the scale-in
        // finish, since thumb positions read during it would no longer match when the drag starts.
        SetLayer* panel = Add(new SetLayer(nullptr, nullptr), 300);
        engine::stepSeconds(0.2f);  // the panel's scale-in
        return panel;
    }
    // The design point of a node's centre.
    static engine::Vec2 Centre(engine::Node* node) { return partnertaps::WorldCentre(node); }
};

TEST_F(SettingsTest, AThumbDraggedBeyondEitherEndStopsAtZeroOrOneAndTheKeysAreWrittenOnClose) {
    // The stored volume must be in place before the panel opens. No sound volume is stored here,
    // so that bar falls back to its default of 0.4.
    engine::UserDefault::getInstance()->setFloatForKey("key_musci_vol", 0.5f);
    GameViewBase::m_GlobalInfo.bMusicOpen = 1;
    SetLayer* panel = Open();
    EXPECT_FLOAT_EQ(panel->Volume(SetLayer::BAR_MUSIC), 0.5f);
    EXPECT_FLOAT_EQ(panel->Volume(SetLayer::BAR_SOUND), 0.4f) << "the default";
    const engine::Vec2 thumb = Centre(panel->m_pThumb[SetLayer::BAR_MUSIC]);
    // The drag has two steps, one within the bar and one far beyond its end, so the volume has to
    // be limited while the finger moves on outside the bar.
    partnertaps::Drag(thumb, {thumb + engine::Vec2(60, 0), thumb + engine::Vec2(600, 0)});
    EXPECT_FLOAT_EQ(panel->Volume(SetLayer::BAR_MUSIC), 1.0f);
    EXPECT_FLOAT_EQ(SoundManage::shareSoundManage()->m_fMusicVolume, 1.0f);
    // The thumb has moved to the end of the bar, so its position is read again. A drag begun at
    // the old point would miss it.
    const engine::Vec2 moved = Centre(panel->m_pThumb[SetLayer::BAR_MUSIC]);
    partnertaps::Drag(moved, {moved - engine::Vec2(100, 0), moved - engine::Vec2(900, 0)});
    EXPECT_FLOAT_EQ(panel->Volume(SetLayer::BAR_MUSIC), 0.0f);
    EXPECT_FLOAT_EQ(GameViewBase::m_GlobalInfo.fMusicVolume, 0.0f);
    EXPECT_TRUE(panel->isRunning()) << "a drag does not close";
    // A tap beside the panel closes it; the keys go into the settings store.
    engine::tapAtDesignPoint(engine::Vec2(20, 20));
    // The closed panel is taken out by the scene's deferred removal, which needs frames to run
    // before the children are searched.
    engine::stepFrames(2);
    for (engine::Node* child : scene->getChildren()) ASSERT_EQ(dynamic_cast<SetLayer*>(child), nullptr);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    EXPECT_FLOAT_EQ(store->getFloatForKey("key_musci_vol", -1), 0.0f);
    EXPECT_FLOAT_EQ(store->getFloatForKey("key_sound_vol", -1), 0.4f);
    EXPECT_FLOAT_EQ(store->getFloatForKey("key_musci_open", -1), 1.0f);
}

TEST_F(SettingsTest, RaisingTheMusicFromZeroWhileMusicIsOffSwitchesItOnAndStartsIt) {
    // Music is switched off in both the global settings and the sound manager, so that the drag
    // can be seen to switch both of them on again.
    GameViewBase::m_GlobalInfo.bMusicOpen = 0;
    SoundManage::shareSoundManage()->SetBackgroundMusicOpen(false);
    SetLayer* panel = Open();
    EXPECT_FLOAT_EQ(panel->Volume(SetLayer::BAR_MUSIC), 0.0f) << "shown as 0 while music is off";
    const engine::Vec2 thumb = Centre(panel->m_pThumb[SetLayer::BAR_MUSIC]);
    // A drag of 125 points from zero gives about 0.5, half the bar's range. The check allows 0.01
    // for rounding.
    partnertaps::Drag(thumb, {thumb + engine::Vec2(125, 0)});
    EXPECT_NEAR(panel->Volume(SetLayer::BAR_MUSIC), 0.5f, 0.01f);
    EXPECT_EQ(GameViewBase::m_GlobalInfo.bMusicOpen, 1);
    EXPECT_TRUE(SoundManage::shareSoundManage()->m_bMusicOpen);
    engine::stepSeconds(0.2f);  // the sound manager's tick plays the queued music
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

TEST_F(SettingsTest, APanelClosedWithoutMovingABarWritesNoVolumeKeys) {
    GameViewBase::m_GlobalInfo.bMusicOpen = 1;
    SetLayer* panel = Open();
    ASSERT_TRUE(partnertaps::Tap(panel->m_pBtnClose));
    engine::stepFrames(2);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The fallback of -1 lies outside the range of a volume, so getting it back shows that the key
    // was not stored at all.
    EXPECT_FLOAT_EQ(store->getFloatForKey("key_musci_vol", -1), -1);
    EXPECT_FLOAT_EQ(store->getFloatForKey("key_sound_vol", -1), -1);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(engine::FileUtils::getInstance()->getWritablePath() +
                                                               "setting.conf"))
        << "closing writes the table settings";
}

// --- the friend-room logs ------------------------------------------------------------------------

class FriendLogsTest : public PartnerWidgetTest {
protected:
    void SetUp() override {
        PartnerWidgetTest::SetUp();
        KletZJData::m_mapFriendGameAll.clear();
    }
    static ClFriendGameLog Room(int id) {
        ClFriendGameLog log;
        std::memset(log.szBody, 0, sizeof log.szBody);
        // The id goes into bytes 0 to 3 with the lowest byte first. The marker at byte 100 lies
        // far behind it and shows later that the whole body came back from disk, not just the id.
        for (int i = 0; i < 4; ++i) log.szBody[i] = static_cast<unsigned char>((static_cast<unsigned>(id) >> (8 * i)) & 0xFF);
        log.szBody[100] = 0x5A;
        return log;
    }
    static ClFriendOneGameLog Hand(int room, int hand, int value) {
        ClFriendOneGameLog log;
        std::memset(log.szBody, 0, sizeof log.szBody);
        // Room, hand and value stand at bytes 0, 4 and 8, again lowest byte first, so a small
        // value such as 45 can be read back from byte 8 alone.
        const int fields[3] = {room, hand, value};
        for (int f = 0; f < 3; ++f) {
            for (int i = 0; i < 4; ++i) log.szBody[4 * f + i] = static_cast<unsigned char>((static_cast<unsigned>(fields[f]) >> (8 * i)) & 0xFF);
        }
        return log;
    }
};

TEST_F(FriendLogsTest, ReadingKeepsTheTwentyHighestRoomIdsWhateverTheListingOrder) {
    // Rooms 1..25: listed by name, "9" comes after "25", so the last 20 listed are not the newest.
    for (int id = 1; id <= 25; ++id) {
        const ClFriendGameLog log = Room(id);
        KletZJData::WriteFriendGameInfo(80002, &log);
    }
    BaseGlobal::WriteBinaryFiles("80002/notes/readme.txt", "x", 1);
    // Writing also fills the map in memory, so it is emptied here to make sure that what is
    // checked below was read from the files.
    KletZJData::m_mapFriendGameAll.clear();
    KletZJData::ReadFriendGameInfo(80002);
    ASSERT_EQ(KletZJData::m_mapFriendGameAll.size(), 20u);
    // The map is ordered by room id, so its two ends give the range kept: of 25 rooms the 20
    // highest are 6 to 25. Reading also deletes the folders of the dropped rooms, as the check for
    // folder 5 shows.
    EXPECT_EQ(KletZJData::m_mapFriendGameAll.begin()->first, 6);
    EXPECT_EQ(KletZJData::m_mapFriendGameAll.rbegin()->first, 25);
    EXPECT_EQ(KletZJData::m_mapFriendGameAll[9].szBody[100], 0x5A);
    engine::FileUtils* fu = engine::FileUtils::getInstance();
    EXPECT_FALSE(fu->isDirectoryExist(fu->getWritablePath() + "80002/5"));
    EXPECT_TRUE(fu->isDirectoryExist(fu->getWritablePath() + "80002/9"));
    EXPECT_TRUE(fu->isDirectoryExist(fu->getWritablePath() + "80002/notes")) << "a folder of no room is left alone";
}

TEST_F(FriendLogsTest, RoomLogZeroIsWrittenButNotKeptAndTwoLogsOfOneHandOverwrite) {
    const ClFriendGameLog zero = Room(0);
    KletZJData::WriteFriendGameInfo(80002, &zero);
    EXPECT_TRUE(KletZJData::m_mapFriendGameAll.empty());
    // The file holds just the log's body of 160 bytes, which is the 172-byte notice without its
    // 12-byte header.
    EXPECT_EQ(WritableFile("80002/0/0.dat").size(), 160u);
    const ClFriendGameLog room = Room(77);
    KletZJData::WriteFriendGameInfo(80002, &room);
    // Both logs carry room 77 and hand 1 and differ only in their value, so the second must take
    // the place of the first instead of being added as another hand.
    for (int value : {-30, 45}) {
        const ClFriendOneGameLog hand = Hand(77, 1, value);
        KletZJData::WriteFriendOneGameInfo(80002, &hand);
    }
    const ClFriendOneGameLog second = Hand(77, 2, 5);
    KletZJData::WriteFriendOneGameInfo(80002, &second);
    KletZJData::m_mapFriendGameAll.clear();
    KletZJData::ReadFriendGameInfo(80002);
    // The hands are read in a second step for one room, after the room logs have put that room
    // into the map.
    KletZJData::ReadFriendOneGameInfo(80002, 77);
    ASSERT_EQ(KletZJData::m_mapFriendGameAll[77].vcGames.size(), 2u);
    EXPECT_EQ(KletZJData::m_mapFriendGameAll[77].vcGames[0].szBody[8], 45) << "the second log of hand 1 replaced the first";
    EXPECT_EQ(KletZJData::m_mapFriendGameAll[77].vcGames[1].szBody[4], 2);
}

}  // namespace
