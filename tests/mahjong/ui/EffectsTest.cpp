// The mahjong table's effects on a bare scene: banners, dice, reveal, gang draw, ting bar,
// arrow, head glow, thrown items and the reward pop-up, played through an animation queue and
// stepped through the engine's clock.
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/AniManage.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/SoundManage.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/ui/MJ_AniArrow.h"
#include "mahjong/ui/MJ_AniDice.h"
#include "mahjong/ui/MJ_AniEmpty.h"
#include "mahjong/ui/MJ_AniFace.h"
#include "mahjong/ui/MJ_AniFanBao.h"
#include "mahjong/ui/MJ_AniHeadLiuGuang.h"
#include "mahjong/ui/MJ_AniListenBar.h"
#include "mahjong/ui/MJ_AniResultEmpty.h"
#include "mahjong/ui/MJ_AniPromptSendCard.h"
#include "mahjong/ui/MJ_AniSingleSpineBase.h"
#include "mahjong/ui/MJ_AniSpecialNew.h"
#include "mahjong/ui/MJ_AniStarRow.h"
#include "mahjong/view/MJ_GameSound.h"
#include "mahjong/view/MJ_GameView.h"
#include "mahjong/view/PT.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "services/GameActAni.h"
#include "tests/framework/scene/SpineTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mjeffects_test {

using namespace fourmj_Zuqhimvelo;

// Records what the effects tell their owner.
class Owner : public MJ_GameView {
public:
    // The base gets null for both arguments; these tests need only its overridable calls, and each
    // override below just writes down what arrived.
    Owner() : MJ_GameView(nullptr, nullptr) {}
    void CallBackAniSpecialEnd(int kind, int position) override { ends.emplace_back(kind, position); }
    void CallBackDiceOK() override { ++dice; }
    void CallBackAniEmpty(int id) override { empties.push_back(id); }
    // Only the first byte is kept, read during the call itself, so nothing here holds on to the
    // pointer afterwards.
    void CallBackOnAniEndShowResult(void* data) override { results.push_back(static_cast<const char*>(data)[0]); }
    std::vector<std::pair<int, int>> ends;
    std::vector<int> empties;
    std::vector<char> results;
    int dice = 0;
};

// Instances sit on a test's stack while an effect holds a plain pointer to them, so the queue must
// be empty before the test returns.
class EndCounter : public IGameActAniCallBack {
public:
    void CallBackGameActAniEnd() override { ++ends; }
    int ends = 0;
};

// Fixture with one animation queue in a running scene and one recording owner. A test hands
// effects to the queue, steps the engine's clock, and then compares what the owner and the audio
// journal recorded.
class MJEffectsTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        // The banners, dice and bars take their pictures from these sheets. A sheet that fails to
        // load stops the set-up here with its name, before a test can trip over a missing frame.
        for (const char* sheet : {"mj_mahjong_tile_new.plist", "mj_ani_special_new.plist", "mj_dice.plist", "mj_sezi_a.plist",
                                  "DrebMJ_HomeView.plist", "yulkmj_table_bars.plist"}) {
            ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        }
        // The expected positions below are read from the PT tables, so the layout has to be loaded
        // before an effect is created. The window size is written after the read and therefore
        // stands, whatever the read stored.
        PT::GetPositionInfo(PT::LayoutFileOf(0));
        BasePT::g_iWindowWidth = 1280;
        BasePT::g_iWindowHeight = 720;
        // The layout file above, the view model here and the tile configuration below are all
        // chosen with 0, so the positions and anchors the tests expect belong to one look of the
        // table.
        YULKMJ_GameData::GetInstance()->m_iViewModel = 0;
        MJSpriteInterface::LoadConf(0);
        // Path type 1 puts the voices under "sound1/", and the stored "key_sound_type" below is
        // set to match. A test that wants the old voices has to change both.
        MJ_GameSound::shareGameSound()->SetSoundPathType(1);
        SoundManage* sound = SoundManage::shareSoundManage();
        sound->m_bSoundOpen = sound->m_bMusicOpen = true;
        engine::UserDefault::getInstance()->setIntegerForKey("key_sound_type", 1);
        scene = RunHookedScene();
        queue = spinetest::AddNew(scene, new AniManage(), 10);
        // The owner is not added to the scene, so the fixture keeps the reference that came with
        // new, and TearDown gives it back.
        owner = new Owner();
        sound->m_vcSoundFile.clear();  // effects an earlier test left queued
        // Played() reads the whole journal, so entries of an earlier test would break its exact
        // comparisons.
        engine::AudioEngine::getInstance()->clearJournal();
        // The count is static and outlives a test. The reward test expects exactly 1 and then 0,
        // which only works from a clean start.
        GameViewBase::m_iLockMainMsgCount = 0;
    }
    void TearDown() override {
        owner->release();
        MJSpriteInterface::ClearConf();
        GameViewBase::m_iLockMainMsgCount = 0;
        SpineTest::TearDown();
    }
    // Effect files played so far (the sound manager plays one queued effect per 0.05 s tick).
    std::vector<std::string> Played() const {
        // Picks the journal lines that begin with "playEffect(" and cuts out the text between that
        // bracket and the first comma. A sound that is still waiting in the sound manager is not
        // in the list, so step the clock before asking.
        std::vector<std::string> files;
        for (const std::string& line : engine::AudioEngine::getInstance()->journal()) {
            const std::string key = "playEffect(";
            if (line.compare(0, key.size(), key) != 0) continue;
            files.push_back(line.substr(key.size(), line.find(',') - key.size()));
        }
        return files;
    }
    // Frames of `dt` until the queue is empty; how many ran (at most `limit`).
    int RunQueue(float dt, int limit = 2000) {
        int frames = 0;
        // Both parts are needed: right after ShowAni an effect is waiting and none is playing yet.
        // The limit keeps an effect that never ends from hanging the run; the count returned is
        // then the limit and fails the caller's comparison.
        while ((queue->m_pNowAni || !queue->m_vcAniQueue.empty()) && frames < limit) {
            engine::stepFrames(1, dt);
            ++frames;
        }
        return frames;
    }

    engine::Scene* scene = nullptr;
    AniManage* queue = nullptr;
    Owner* owner = nullptr;
};

// --- banners -----------------------------------------------------------------------------------

TEST_F(MJEffectsTest, EveryBannerKindEndsOnItsTickWithItsSoundWordAndEndCall) {
    // Runs each banner kind through the same queue and checks four things: the word picture, the
    // number of ticks, the single end call and the sound. Chi, for example, takes 12 ticks of 0.05
    // s, that is 0.6 s.
    struct Case {
        int kind;
        int ticks;  // frames of 0.05 s until the queue lets it go: end count + 1, the start frame apart
        const char* sound;
        const char* word;
    };
    const Case cases[] = {
        {MJ_BANNER_CHI, 12, "sound1/actSound-1-0.mp3", "mj_ani_chi.png"},
        {MJ_BANNER_PENG, 13, "sound1/actSound-1-1.mp3", "mj_ani_peng_word.png"},
        {MJ_BANNER_GANG, 12, "sound1/actSound-1-2.mp3", "mj_ani_gang.png"},
        {MJ_BANNER_TING, 15, "sound1/actSound-1-3.mp3", "mj_ani_ting_word.png"},
        {MJ_BANNER_HU, 25, "sound1/actSound-1-4.mp3", "mj_ani_hu_word.png"},
        {MJ_BANNER_ZIMO, 37, "sound1/actSound-1-7.mp3", "mj_ani_zimo_word.png"},
        {MJ_BANNER_FANGPAO, 18, "gamesound/gameSound-13.mp3", "mj_ani_fangpao.png"},
        {MJ_BANNER_MOBAO, 35, "sound1/actSound-1-11.mp3", "mj_ani_mobao_word.png"},
        {MJ_BANNER_BZB, 35, "sound1/actSound-1-11.mp3", "mj_ani_bzb_word.png"},
        {MJ_BANNER_KADANG, 19, "sound1/actSound-1-4.mp3", "mj_ani_dang_word.png"},
        {MJ_BANNER_DABAO, 12, "gamesound/none", "mj_ani_yulkmj_dabao_word.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // One queue and one owner serve all the cases, so the records are emptied on every pass;
        // otherwise the exact comparisons below would also see the previous banner.
        owner->ends.clear();
        engine::AudioEngine::getInstance()->clearJournal();
        // The 2 is the position that comes back in the end call. The 1 after it becomes the first
        // number of the voice file, as in actSound-1-0.
        auto* banner = new MJ_AniSpecialNew(c.kind, 2, 1, owner, false);
        queue->ShowAni(banner, false, false);
        engine::stepFrames(1, 0.01f);  // the queue starts it: it enters the stage
        ASSERT_EQ(queue->m_pNowAni, banner);
        ASSERT_NE(banner->m_pSprite[0], nullptr);
        // The cache is asked again for the frame and the two pointers are compared. The null check
        // comes first, because a misspelt name would otherwise let null equal null.
        engine::SpriteFrame* word = engine::SpriteFrameCache::getInstance()->spriteFrameByName(c.word);
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(banner->m_pSprite[0]->displayFrame(), word) << "its word picture";
        EXPECT_EQ(RunQueue(MJ_AniSpecialNew::kTick), c.ticks);
        // Comparing the whole list also proves that the end call came once and not twice.
        EXPECT_EQ(owner->ends, (std::vector<std::pair<int, int>>{{c.kind, 2}}));
        const std::vector<std::string> played = Played();
        // For this kind the sound column of the table is not read; the check is that nothing was
        // played at all.
        if (c.kind == MJ_BANNER_DABAO) {
            EXPECT_TRUE(played.empty()) << "the dabao banner is silent";
        } else {
            EXPECT_EQ(played, std::vector<std::string>{c.sound});
        }
    }
}

// Pins down that a banner counts frames once they are long enough, and does not catch up on lost
// time.
TEST_F(MJEffectsTest, ASlowFrameAdvancesABannerByOneTickOnly) {
    auto* banner = new MJ_AniSpecialNew(MJ_BANNER_CHI, 1, 0, owner, false);
    queue->ShowAni(banner, false, false);
    engine::stepFrames(1, 0.01f);
    engine::stepFrames(1, 0.2f);
    EXPECT_EQ(banner->m_iTick, 1);
    // The 0.2 s frame held four tick lengths but counted as one. Had its remaining 0.15 s been
    // carried over, this short frame would have brought the second tick.
    engine::stepFrames(1, 0.049f);
    EXPECT_EQ(banner->m_iTick, 1) << "below 0.05 s nothing happens";
    // One tick is already used, and 1 + 11 gives the 12 of the chi row above. At 0.2 s each that
    // is 2.4 s on the clock.
    EXPECT_EQ(RunQueue(0.2f), 11) << "twelve slow frames in all instead of 0.6 s";
}

// With a null owner the banner still plays its voice and leaves the queue; "silently" refers to
// the end call that nobody gets. The old voice set uses number 7 for mobao, where the table above
// has 11.
TEST_F(MJEffectsTest, MobaoWithoutAViewEndsSilentlyAndTheOldVoiceSetPlaysActSoundSeven) {
    // Both settings outlive the test; SetUp writes 1 into them again before the next one.
    engine::UserDefault::getInstance()->setIntegerForKey("key_sound_type", 0);
    MJ_GameSound::shareGameSound()->SetSoundPathType(0);
    queue->ShowAni(new MJ_AniSpecialNew(MJ_BANNER_MOBAO, 0, 0, nullptr, false), false, false);
    RunQueue(MJ_AniSpecialNew::kTick);
    EXPECT_TRUE(owner->ends.empty());
    EXPECT_EQ(Played(), std::vector<std::string>{"sound/actSound-0-7.mp3"});
}

TEST_F(MJEffectsTest, PengWinesShowOnTheSecondTickAndMoveOnTheNext) {
    auto* banner = new MJ_AniSpecialNew(MJ_BANNER_PENG, 1, 0, owner, false);
    queue->ShowAni(banner, false, false);
    engine::stepFrames(1, 0.01f);
    // The banner was made for position 1, so this layout point is the origin of the offsets
    // checked below.
    const engine::Point P = PT::g_ptAniSpecial[1];
    EXPECT_FALSE(banner->m_pSprite[1]->isVisible());
    // Two ticks bring the pictures up and two more bring them to their offset places. Visibility
    // and position are checked at separate moments because they change on different ticks.
    engine::stepFrames(2, MJ_AniSpecialNew::kTick);
    EXPECT_TRUE(banner->m_pSprite[1]->isVisible());
    engine::stepFrames(2, MJ_AniSpecialNew::kTick);
    EXPECT_EQ(banner->m_pSprite[1]->getPosition(), P + engine::Vec2(-108, 65));
    EXPECT_EQ(banner->m_pSprite[2]->getPosition(), P + engine::Vec2(-93, 60));
}

// --- dice, pause, reveal, gang draw ------------------------------------------------------------

TEST_F(MJEffectsTest, DiceRollAlongTheirRowAndRestBeforeTheirEnd) {
    struct Case {
        int direction;
        int steps;
    };
    for (const Case c : {Case{0, 21}, Case{1, 21}, Case{2, 21}, Case{3, 14}}) {
        SCOPED_TRACE(c.direction);
        owner->dice = 0;
        const int values[2] = {3, 5};
        auto* dice = new MJ_AniDice(owner, values, c.direction, 0.8f);
        queue->ShowAni(dice, false, false);
        // A frame of 0.03 s is exactly one dice step. The first one starts the throw and leaves
        // the picture on point 0.
        engine::stepFrames(1, 0.03f);
        ASSERT_EQ(queue->m_pNowAni, dice);
        ASSERT_NE(dice->m_pRolling, nullptr);
        EXPECT_EQ(dice->m_pRolling->getPosition(), MJ_AniDice::m_ptTrajectory[c.direction][0]);
        // For 21 points this walks steps 1 to 19, for 14 points steps 1 to 12. The last point is
        // left out because the rolling picture is hidden there.
        for (int step = 1; step < c.steps - 1; ++step) {
            engine::stepFrames(1, 0.03f);
            ASSERT_EQ(dice->m_iStep, step);
            EXPECT_EQ(dice->m_pRolling->getPosition(), MJ_AniDice::m_ptTrajectory[c.direction][step]);
        }
        engine::stepFrames(1, 0.03f);
        EXPECT_FALSE(dice->m_pRolling->isVisible()) << "the last step shows the result";
        EXPECT_EQ(dice->getChildrenCount(), 3u);
        engine::stepFrames(1, 0.03f);
        EXPECT_TRUE(dice->m_bRolled);
        // 0.8 s in frames of 0.03 s is 26.7, so the hold ends on the 27th frame, at 0.81 s. The
        // owner is told only after it.
        const int rest = RunQueue(0.03f);
        EXPECT_EQ(rest, 27) << "the 0.8 s hold";
        EXPECT_EQ(owner->dice, 1);
    }
}

// The time of the last step belongs to all throws together and starting a throw does not reset it.
// The second throw therefore waits out what is left of the first one's 30 ms instead of a full
// step of its own.
TEST_F(MJEffectsTest, TwoThrowsShareTheLastStepTime) {
    const int values[2] = {1, 2};
    auto* first = new MJ_AniDice(owner, values, 3, 0);
    auto* second = new MJ_AniDice(owner, values, 3, 0);
    queue->ShowAni(first, false, false);
    queue->ShowAni(second, false, false);
    int frames = 0;
    // Frames of 10 ms are finer than the 30 ms step, which is what makes the wait visible. The 200
    // frames are 2 s, ample for a throw of 14 steps without a hold.
    while (queue->m_pNowAni != second && frames < 200) {
        engine::stepFrames(1, 0.01f);
        ++frames;
    }
    ASSERT_EQ(queue->m_pNowAni, second);
    // The first throw has reported its end by the time the second is on stage.
    EXPECT_EQ(owner->dice, 1);
    engine::stepFrames(1, 0.01f);
    EXPECT_EQ(second->m_iStep, 0) << "20 ms after the first throw's last step";
    engine::stepFrames(1, 0.01f);
    EXPECT_EQ(second->m_iStep, 1) << "30 ms after it";
}

TEST_F(MJEffectsTest, ADiceThrowForNoSeatEndsAtOnceWithItsCallBack) {
    const int values[2] = {2, 2};
    // One value on either side of the seats 0 to 3. There is no row to roll along, yet the owner
    // must still be called, since a missing call would leave it waiting for the dice.
    for (int direction : {-1, 4}) {
        queue->ShowAni(new MJ_AniDice(owner, values, direction, 0.8f), false, false);
        EXPECT_LE(RunQueue(0.03f), 2);
    }
    EXPECT_EQ(owner->dice, 2) << "the deal goes on";
}

TEST_F(MJEffectsTest, PauseEndsAfterItsSecondsAndWithoutAViewCallsNobody) {
    queue->ShowAni(new MJ_AniEmpty(7, 0.1f, owner), false, false);
    queue->ShowAni(new MJ_AniEmpty(8, 0.1f, nullptr), false, false);
    // Two frames sum to 0.1 s, which does not exceed it, so each pause takes three frames. With
    // the frame that starts the first one that gives 3 + 3 + 1.
    EXPECT_EQ(RunQueue(0.05f), 7) << "each ends once its sum exceeds 0.1 s";
    EXPECT_EQ(owner->empties, std::vector<int>{7});
}

// Walks both effects by frames of 0.06 s and looks at the pictures on chosen steps, so a change to
// the step order of either effect shows up here.
TEST_F(MJEffectsTest, RevealAndGangDrawStepEveryStepTimeAndEndAfterTheirMove) {
    struct Case {
        const char* name;
        AniBase* ani;
        int closeStep;
    };
    MJ_AniFanBao* reveal = new MJ_AniFanBao(4, 1, nullptr);
    MJ_AniGangMo* draw = new MJ_AniGangMo(9, 2, nullptr);
    // Kept past their end, when the queue lets them go.
    engine::RefPtr<MJ_AniFanBao> keepReveal(reveal);
    engine::RefPtr<MJ_AniGangMo> keepDraw(draw);
    queue->ShowAni(reveal, false, false);
    engine::stepFrames(1, 0.06f);
    ASSERT_NE(reveal->m_pEffect, nullptr);
    EXPECT_EQ(reveal->m_pEffect->getOpacity(), 0);
    engine::stepFrames(1, 0.06f);
    EXPECT_EQ(reveal->m_pEffect->getOpacity(), 80);
    engine::stepFrames(4, 0.06f);
    // The frames are longer than the sound manager's 0.05 s tick, so the sound queued a step
    // earlier has been played by now and stands in the journal.
    EXPECT_EQ(Played(), std::vector<std::string>{"sound1/actSound-1-13.mp3"}) << "step 3";
    EXPECT_TRUE(reveal->m_pTile->isVisible()) << "step 4 shows the tile";
    EXPECT_FLOAT_EQ(reveal->m_pTile->getScaleY(), 0.5f);
    engine::stepFrames(15, 0.06f);
    EXPECT_TRUE(reveal->m_bMoving) << "step 18 starts the move to the bao box";
    int frames = 0;
    // The limit of 20 ends the loop if the move never finishes; the count of 8 then fails instead
    // of the test hanging.
    while (!reveal->m_bMoved && frames < 20) {
        engine::stepFrames(1, 0.06f);
        ++frames;
    }
    EXPECT_EQ(frames, 8) << "the 0.5 s move";
    EXPECT_EQ(reveal->getPosition(), engine::Point(128, 642)) << "the bao box's corner";
    EXPECT_EQ(reveal->getOpacity(), 0) << "faded as a cascade";
    EXPECT_EQ(reveal->m_pTile->getOpacity(), 0);
    // Empties the queue before the draw is added, so that the draw starts on the very next frame
    // and its steps can be counted from there.
    RunQueue(0.06f);
    queue->ShowAni(draw, false, false);
    engine::stepFrames(1, 0.06f);
    engine::stepFrames(10, 0.06f);
    EXPECT_TRUE(draw->m_pShadow->isVisible()) << "step 9 shows the shadow";
    EXPECT_EQ(draw->m_pTile->getPosition(), engine::Point(-56, -2));
    engine::stepFrames(3, 0.06f);
    EXPECT_TRUE(draw->m_bMoving);
    EXPECT_FALSE(draw->m_pTile->isVisible());
    // The counter goes on from the 8 of the reveal, so this loop may run 32 more frames.
    while (!draw->m_bMoved && frames < 40) {
        engine::stepFrames(1, 0.06f);
        ++frames;
    }
    EXPECT_EQ(draw->getPosition(), PT::g_ptChip[2]) << "to the seat's chip point";
    // The draw fades only to 80, unlike the reveal, which fades out completely.
    EXPECT_EQ(draw->getOpacity(), 80);
}

TEST_F(MJEffectsTest, TingBarDropsOntoItsSeatAndTellsTheOwner) {
    auto* bar = new MJ_AniListenBar(2, owner);
    queue->ShowAni(bar, false, false);
    engine::stepFrames(1, 0.01f);
    // The start state is checked before the queue runs on, because the bar may be gone once the
    // queue has let it go.
    ASSERT_NE(bar->m_pBar, nullptr);
    EXPECT_TRUE(bar->m_pBar->isFlipX()) << "the right seat's bar is mirrored";
    EXPECT_EQ(bar->m_iPicture, 0);
    EXPECT_FLOAT_EQ(bar->m_pBar->getScale(), 2.5f);
    RunQueue(1.0f / 60);
    // The bar reports through the same end call as the banners, with kind 10 and its own seat.
    EXPECT_EQ(owner->ends, (std::vector<std::pair<int, int>>{{10, 2}}));
    EXPECT_EQ(Played(), std::vector<std::string>{"gamesound/gameSound-4.mp3"});
}

// Tries both sides of the size limit: one byte more than kResultSize is refused and ends without a
// call, exactly kResultSize is accepted. The buffer outlives both effects.
TEST_F(MJEffectsTest, ResultLongerThanItsRoomIsRefusedAndTheViewHearsNothing) {
    std::vector<char> result(MJ_AniResultEmpty::kResultSize + 1, 'r');
    queue->ShowAni(new MJ_AniResultEmpty(owner, result.data(), static_cast<int>(result.size()), 0.5f), false, false);
    EXPECT_LE(RunQueue(0.05f), 2);
    EXPECT_TRUE(owner->results.empty());
    queue->ShowAni(new MJ_AniResultEmpty(owner, result.data(), MJ_AniResultEmpty::kResultSize, 0.5f), false, false);
    // Ten frames of 0.05 s make up the 0.5 s and one more starts the effect.
    EXPECT_EQ(RunQueue(0.05f), 11);
    EXPECT_EQ(owner->results, std::vector<char>{'r'});
}

// --- arrow, head glow, thrown items ------------------------------------------------------------

TEST_F(MJEffectsTest, ArrowBouncesOverItsPointAndHidesOnReset) {
    MJ_AniArrow* arrow = spinetest::AddNew(scene, new MJ_AniArrow());
    EXPECT_FALSE(arrow->isVisible());
    arrow->ShowArrow(engine::Point(300, 400));
    ASSERT_NE(arrow->m_pArrow, nullptr);
    EXPECT_EQ(arrow->m_pArrow->getAnchorPoint(), engine::Point(0, 0.5f)) << "3D";
    // The arrow goes from 400 down to 390 in half a second and is back after a whole one. The
    // tolerance of half a unit allows for frames that do not land exactly on the turning points.
    engine::stepSeconds(0.5f);
    EXPECT_NEAR(arrow->m_pArrow->getPosition().y, 390, 0.5f);
    engine::stepSeconds(0.5f);
    EXPECT_NEAR(arrow->m_pArrow->getPosition().y, 400, 0.5f);
    arrow->ResetArrow();
    EXPECT_FALSE(arrow->isVisible());
}

TEST_F(MJEffectsTest, HeadGlowPlaysItsEightFramesAdditively) {
    MJ_AniHeadLiuGuang* glow = spinetest::AddNew(scene, new MJ_AniHeadLiuGuang());
    ASSERT_NE(glow->m_pGlow, nullptr);
    EXPECT_TRUE(glow->m_pGlow->isBlendAdditive());
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(glow->m_pGlow->displayFrame(), cache->spriteFrameByName("eff_yulkmj_db_txk_1.png"));
    // At 12 pictures a second, three picture lengths lead from the first to the fourth. The extra
    // 0.01 s steps clear of the boundary between two pictures.
    engine::stepSeconds(3.0f / 12 + 0.01f);
    EXPECT_EQ(glow->m_pGlow->displayFrame(), cache->spriteFrameByName("eff_yulkmj_db_txk_4.png"));
    // Eight picture lengths are one full round, so the same picture must be back. An animation
    // that stopped at its end would show the eighth here.
    engine::stepSeconds(8.0f / 12);
    EXPECT_EQ(glow->m_pGlow->displayFrame(), cache->spriteFrameByName("eff_yulkmj_db_txk_4.png")) << "for ever";
}

TEST_F(MJEffectsTest, ThrownItemsUseTheTablesLookAndCoinsRingOnEachOfTheFirstFourLandings) {
    SoundManage::shareSoundManage()->m_vcSoundFile.clear();
    const engine::Point from(100, 300), to(900, 500);
    for (int prop = 0; prop < 4; ++prop) EXPECT_NE(MJ_CreateAniFace(prop, from, to), nullptr);
    EXPECT_EQ(MJ_CreateAniFace(4, from, to), nullptr);
    EXPECT_EQ(MJ_CreateAniFace(-1, from, to), nullptr);

    // The cast is unchecked, so the number passed must fit the class: 1 makes the egg and 2 the
    // money. The reference keeps the object alive after it removes itself from the scene, when its
    // parent is asked for.
    engine::RefPtr<MJ_AniFaceEgg> egg(static_cast<MJ_AniFaceEgg*>(MJ_CreateAniFace(1, from, to)));
    scene->addChild(egg.get());
    EXPECT_EQ(egg->m_ptEnd, engine::Point(900, 480)) << "the egg aims 20 below";
    engine::RefPtr<MJ_AniFaceMoney> money(static_cast<MJ_AniFaceMoney*>(MJ_CreateAniFace(2, from, from)));
    scene->addChild(money.get());
    EXPECT_EQ(money->m_ptDrop, engine::Point(100, 316)) << "thrown at oneself: in place, 16 above";
    engine::stepSeconds(3.5f);
    EXPECT_EQ(money->getParent(), nullptr) << "removed itself";
    EXPECT_EQ(egg->getParent(), nullptr);
    int coins = 0;
    // The comparison adds 1 for each coin sound and 0 for any other file.
    for (const std::string& file : Played()) coins += file == "com_facesound_3.mp3";
    EXPECT_EQ(coins, 8) << "each of the first four coins rings as it lands and as its turn ends";
}

// --- the reward pop-up -------------------------------------------------------------------------

TEST_F(MJEffectsTest, RewardPopUpHoldsTheQueueForThreeSecondsAndAnUnknownStyleEndsAtOnce) {
    EndCounter counter;
    auto* reward = new GameActAni(ZorvPrizeGuide_YB, 50, engine::Point());
    reward->m_pCallBack = &counter;
    // Half of the 1280 x 720 window set in SetUp is (640, 360), and 60 more in height gives 420.
    EXPECT_EQ(reward->m_ptShow, engine::Point(640, 420)) << "a zero point is the centre raised by 60";
    // The second argument is true here, unlike for the other effects in these tests. The lock
    // count is 1 while the pop-up plays and must be back at 0 afterwards.
    queue->ShowAni(reward, true, false);
    engine::stepFrames(1);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 1) << "the pop-up holds the messages";
    // The two waits bracket the three seconds: still playing after 2.9 s, gone after 3.1 s.
    engine::stepSeconds(2.9f);
    EXPECT_EQ(queue->m_pNowAni, reward);
    EXPECT_EQ(counter.ends, 0);
    engine::stepSeconds(0.2f);
    EXPECT_EQ(queue->m_pNowAni, nullptr);
    EXPECT_EQ(counter.ends, 1) << "the Dou Di Zhu table's call still runs";
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);

    // The value 2 matches neither reward style. Even so the call back must run and the lock count
    // return to 0, or the main messages would stay held.
    auto* odd = new GameActAni(static_cast<ZorvPrizeGuideType>(2), 5, engine::Point(10, 20));
    odd->m_pCallBack = &counter;
    EXPECT_EQ(odd->m_ptShow, engine::Point(10, 20));
    queue->ShowAni(odd, true, false);
    engine::stepFrames(2);
    EXPECT_EQ(queue->m_pNowAni, nullptr) << "a style of neither reward ends on its first frame";
    EXPECT_EQ(counter.ends, 2);
    EXPECT_EQ(GameViewBase::m_iLockMainMsgCount, 0);
}

// --- the pieces no screen creates --------------------------------------------------------------

class CountedSlotsStar : public MJ_AniSlotsStar {
public:
    using MJ_AniSlotsStar::MJ_AniSlotsStar;
    // Replaces the end handling of the base, so that the row's end is only counted and can be
    // checked to come once.
    void CallAniEnd() override { ++ends; }
    int ends = 0;
};

// The five stars have the indexes 0 to 4. They light in pairs, 0 with 4 and then 1 with 3, and the
// earlier pair goes dark as the next one lights.
TEST_F(MJEffectsTest, StarRowsLightFromTheOutsideInAndStopAsTold) {
    auto* small = spinetest::AddNew(scene, new CountedSlotsStar(0, nullptr));
    auto* big = spinetest::AddNew(scene, new MJ_AniBigStar());
    engine::stepFrames(1, 0.02f);  // the first tick of each: the outer pair
    EXPECT_TRUE(small->IsLit(0) && small->IsLit(4));
    EXPECT_FALSE(small->IsLit(2));
    engine::stepFrames(2, 0.02f);
    EXPECT_TRUE(small->IsLit(1) && small->IsLit(3));
    EXPECT_FALSE(small->IsLit(0));
    engine::stepFrames(20, 0.02f);
    EXPECT_EQ(small->ends, 1) << "two passes for index 0";
    EXPECT_TRUE(small->m_bStopped);
    big->StopAni();
    // Gives the big row 1.2 s after the request before its resting state is checked.
    engine::stepFrames(60, 0.02f);
    EXPECT_TRUE(big->m_bStopped);
    for (int i = 0; i < MJ_AniStarRow::kStars; ++i) EXPECT_TRUE(big->IsLit(i)) << "stopped with all five lit";
}

TEST_F(MJEffectsTest, PromptEndsAfterItsRoundsAndASkeletonWithoutTheAnimationEndsAtOnce) {
    auto* prompt = new MJ_AniPromptSendCard(1);
    queue->ShowAni(prompt, false, false);
    engine::stepFrames(1, 0.06f);
    engine::stepFrames(10, 0.06f);
    EXPECT_EQ(prompt->m_pHand->getPosition(), PT::g_ptAniPromptSendCard + engine::Vec2(0, 18));
    EXPECT_EQ(prompt->m_pHand->getOpacity(), 135);
    // The 10 steps made above and these 20 give the thirty.
    EXPECT_EQ(RunQueue(0.06f), 20) << "thirty steps in all";
    queue->ShowAni(new MJ_AniSingleSpineBase("no_such_skeleton", 0), false, false);
    queue->ShowAni(new MJ_AniSingleSpineBase("", "", 0), false, false);
    // Neither effect finds anything to play, so both leave the queue within three frames instead
    // of blocking whatever waits behind them.
    EXPECT_LE(RunQueue(0.05f), 3);
    // A single name is extended to the .json and the .atlas file; the form with two strings used
    // above takes them separately.
    auto* named = new MJ_AniSingleSpineBase("mj_eff_game", 2);
    EXPECT_EQ(named->m_strJson, "mj_eff_game.json");
    EXPECT_EQ(named->m_strAtlas, "mj_eff_game.atlas");
    // This one was never given to the queue, so the test has to release it itself.
    named->release();
}

}  // namespace mjeffects_test
