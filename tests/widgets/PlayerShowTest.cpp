// The animated player figure: free figures, the sprites built from the figure's files, the
// frames shown per tick, act cycles with effects, rests and blinks over many seeds, and files
// with empty or missing lines. The shipped figures are used unless a test writes its own
// files into the writable folder (which shadows the shipped ones).
#include "WidgetsTestEnv.h"

#include "engine/SpriteFrame.h"
#include "engine/Values.h"
#include "framework/ui/ZorvResourceManage.h"
#include "widgets/PlayerShow.h"

#include <cstdlib>
#include <map>
#include <set>

namespace {

using namespace widgetstest;
using spinetest::AddNew;
using spinetest::LogCapture;

// Users of a sheet counted by the resource counter.
unsigned SheetUsers(const char* name) {
    for (engine::Ref* r : *ZorvResourceManage::sharedResourceManage()->m_pPlistNames) {
        if (static_cast<engine::String*>(r)->compare(name) == 0) return r->getReferenceCount() - 1;
    }
    return 0;
}

std::string FrameOf(engine::Sprite* sprite) {
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    return frame ? frame->getName() : "";
}

class PlayerShowTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        PlayerShow::m_vcLoadConfIndex.clear();
    }
    void TearDown() override {
        WidgetsTest::TearDown();
        PlayerShow::m_vcLoadConfIndex.clear();
    }
    // A figure of `side` showing `figure` at (400, 500), on the stage (standing).
    PlayerShow* Figure(int figure, int side = 2, float scale = 1.0f) {
        PlayerShow* show = new PlayerShow(side);
        show->IniImage(figure, {400, 500}, scale);
        return AddNew(scene, show);
    }
    // The files of figure 1 written into the writable folder: act frame counts, intervals
    // (x 10 ms) and the effect frames of acts 1 to 3.
    void WriteFigureOne(const std::string& contrl, const std::string& speed, const char* flags) {
        storetest::writeFile(writable() + "contrl_1.dat", contrl);
        storetest::writeFile(writable() + "speed_1.dat", speed);
        storetest::writeFile(writable() + "effectflag2.conf", std::string("[1]\n") + flags);
    }
    // Ticks of `dt` until the figure rests (at most `limit`); the ticks it took.
    static int TicksUntilRest(PlayerShow* show, float dt, int limit = 200) {
        int ticks = 0;
        while (!show->m_bRest && ticks < limit) {
            engine::stepFrames(1, dt);
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(PlayerShowTest, FourFiguresTakeEveryFreeIdAndAFifthGetsZero) {
    std::set<std::vector<int>> orders;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::vector<engine::RefPtr<PlayerShow>> shows;
        std::vector<int> ids;
        for (int i = 0; i < 5; ++i) {
            shows.push_back(engine::adoptRef(new PlayerShow(i)));
            std::srand(seed * 7 + i);
            shows.back()->IniImage(-1, {100, 100}, 1.0f);
            ids.push_back(shows.back()->GetPlayerID());
        }
        EXPECT_EQ(std::set<int>(ids.begin(), ids.begin() + 4), std::set<int>({0, 1, 2, 3}));
        EXPECT_EQ(ids[4], 0) << "no figure free";
        orders.insert(std::vector<int>(ids.begin(), ids.begin() + 4));
        shows[0]->RemoveImage();
        shows[0]->IniImage(-1, {100, 100}, 1.0f);
        EXPECT_EQ(shows[0]->GetPlayerID(), ids[0]) << "a figure given up is free again";
        shows[1]->IniImage(9, {100, 100}, 1.0f);
        EXPECT_EQ(shows[1]->GetPlayerID(), 0) << "above 3 becomes 0";
    }
    EXPECT_GT(orders.size(), 1u) << "the free ids are taken at random";
    EXPECT_TRUE(PlayerShow::m_vcUsePlayerShow.empty());
}

TEST_F(PlayerShowTest, SpritesAreBuiltFromTheFiguresOffsetsOnEitherSide) {
    // Shipped figure 0: body at (-100, -220) from the seat, eyes (36, 30) and shadow (4, 145)
    // from the body.
    PlayerShow* right = Figure(0, 2, 0.8f);
    EXPECT_EQ(right->m_pBody->getPositionInPixels(), engine::Point(400 - 100, 500 + 220));
    EXPECT_EQ(right->m_pBody->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_FALSE(right->m_pBody->isFlipX());
    EXPECT_FLOAT_EQ(right->m_pBody->getScale(), 0.8f);
    EXPECT_EQ(right->m_pShadow->getPositionInPixels(), engine::Point(300 + 4, 720 - 145));
    EXPECT_EQ(right->m_pEye->getPositionInPixels(), engine::Point(300 + 36, 720 - 30));
    EXPECT_FALSE(right->m_pEye->isVisible());
    EXPECT_EQ(right->m_pShadow->getZOrder(), 0);
    EXPECT_EQ(right->m_pBody->getZOrder(), 1);
    EXPECT_EQ(right->m_pEye->getZOrder(), 2);
    EXPECT_EQ(FrameOf(right->m_pBody), "yulkts_player0_0_0.png");

    PlayerShow* left = Figure(2, 1);
    EXPECT_EQ(left->m_pBody->getPositionInPixels(), engine::Point(400 + 100, 500 + 220));
    EXPECT_EQ(left->m_pBody->getAnchorPoint(), engine::Vec2(1, 1));
    EXPECT_TRUE(left->m_pBody->isFlipX());
    EXPECT_EQ(left->m_pShadow->getPositionInPixels(), engine::Point(500 - 4, 720 - 145));
    EXPECT_TRUE(left->m_pShadow->isFlipX());
    EXPECT_EQ(left->m_pEye, nullptr) << "figure 2 has no eyes to blink";

    // Giving the images up releases the sheet; a figure without images ignores acts.
    EXPECT_EQ(SheetUsers("yulkts_playerShow2.plist"), 1u);
    left->RemoveImage();
    EXPECT_EQ(left->GetPlayerID(), -1);
    EXPECT_EQ(left->getChildrenCount(), 0u);
    left->ShowPlayerAct(BIG_PLAYER_ACT_2, 1);
    EXPECT_EQ(left->m_iNowAct, BIG_PLAYER_ACT_STAND);
    EXPECT_EQ(SheetUsers("yulkts_playerShow2.plist"), 0u);
}

TEST_F(PlayerShowTest, EachTickShowsTheNextFrameOfTheActThenTheFigureRests) {
    // Shipped figure 0: act 0 has 6 frames at 140 ms, act 2 6 frames with one effect frame,
    // act 1 8 frames with 4 effect frames.
    PlayerShow* show = Figure(0);
    Lines bodies;
    for (int tick = 0; tick < 6; ++tick) {
        engine::stepFrames(1, 0.14f);
        bodies.push_back(FrameOf(show->m_pBody));
    }
    EXPECT_EQ(bodies, Lines({"yulkts_player0_0_1.png", "yulkts_player0_0_2.png", "yulkts_player0_0_3.png",
                             "yulkts_player0_0_4.png", "yulkts_player0_0_5.png", "yulkts_player0_0_0.png"}));
    EXPECT_TRUE(show->m_bRest);

    // One effect frame: the effect blinks on every tick.
    show->ShowPlayerAct(BIG_PLAYER_ACT_2, 1);
    ASSERT_NE(show->m_pEffect, nullptr);
    EXPECT_FALSE(show->m_pEffect->isVisible());
    Lines effects;
    for (int tick = 0; tick < 4; ++tick) {
        engine::stepFrames(1, 0.1f);
        effects.push_back(show->m_pEffect->isVisible() ? FrameOf(show->m_pEffect) : "hidden");
    }
    EXPECT_EQ(effects, Lines({"playerEff0_2_0.png", "hidden", "playerEff0_2_0.png", "hidden"}));
    EXPECT_EQ(FrameOf(show->m_pBody), "yulkts_player0_2_4.png");

    // Four effect frames over the act's eight: the effect runs 0..3 and wraps.
    show->ShowPlayerAct(BIG_PLAYER_ACT_1, 1);
    effects.clear();
    for (int tick = 0; tick < 6; ++tick) {
        engine::stepFrames(1, 0.1f);
        effects.push_back(FrameOf(show->m_pEffect));
    }
    EXPECT_EQ(effects, Lines({"playerEff0_1_0.png", "playerEff0_1_1.png", "playerEff0_1_2.png", "playerEff0_1_3.png",
                              "playerEff0_1_0.png", "playerEff0_1_1.png"}));
    EXPECT_EQ(TicksUntilRest(show, 0.1f), 2);
    EXPECT_EQ(show->m_pEffect, nullptr) << "the effect goes when the figure rests";

    // The blink shows the standing body and the eye frames.
    show->ShowPlayerAct(BIG_PLAYER_ACT_BLINK, 1);
    EXPECT_TRUE(show->m_pEye->isVisible());
    engine::stepFrames(1, 0.14f);  // the blink keeps the standing act's interval
    EXPECT_EQ(FrameOf(show->m_pBody), "yulkts_player0_0_0.png");
    EXPECT_EQ(FrameOf(show->m_pEye), "yulkts_player0_4_1.png");
    engine::stepFrames(1, 0.14f);
    EXPECT_TRUE(show->m_bRest);
    EXPECT_FALSE(show->m_pEye->isVisible());
}

TEST_F(PlayerShowTest, EffectLongerThanTheActPlaysWholeCyclesUntilItIsShown) {
    WriteFigureOne("6\n6\n6\n6\n0\n", "10\n10\n10\n10\n", "1_flag=10\n2_flag=12\n3_flag=0\n");
    PlayerShow* show = Figure(1);
    struct Case {
        BIG_PLAYER_ACT_TYPE act;
        int repeats;
        int cycles;
    } cases[] = {
        {BIG_PLAYER_ACT_1, 1, 2},  // 10 effect frames: 2 cycles of the act
        {BIG_PLAYER_ACT_1, 2, 3},
        {BIG_PLAYER_ACT_2, 1, 2},  // 12 effect frames: exactly 2
        {BIG_PLAYER_ACT_3, 1, 1},  // no effect
        {BIG_PLAYER_ACT_3, 3, 3},
        {BIG_PLAYER_ACT_STAND, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("act " + std::to_string(c.act) + " x" + std::to_string(c.repeats));
        show->ShowPlayerAct(c.act, c.repeats);
        EXPECT_EQ(TicksUntilRest(show, 0.1f), 6 * c.cycles);
    }
}

TEST_F(PlayerShowTest, RestsLastThreeToSixSecondsAndEndInTheStandOrABlinkExceptForFigureTwo) {
    // Over ten minutes of table time two figures rest again and again.
    PlayerShow* blinking = Figure(3);
    PlayerShow* still = Figure(2);
    struct Seen {
        std::set<int> restSeconds;
        std::map<int, int> nextActs;
        bool resting = false;
    } seen[2];
    PlayerShow* shows[2] = {blinking, still};
    std::srand(11);
    for (int frame = 0; frame < 12000; ++frame) {
        engine::stepFrames(1, 0.05f);
        for (int i = 0; i < 2; ++i) {
            Seen& s = seen[i];
            if (shows[i]->m_bRest && !s.resting) s.restSeconds.insert(static_cast<int>(shows[i]->m_fRestTime));
            if (!shows[i]->m_bRest && s.resting) ++s.nextActs[shows[i]->m_iNowAct];
            s.resting = shows[i]->m_bRest;
        }
    }
    for (int i = 0; i < 2; ++i) EXPECT_EQ(seen[i].restSeconds, std::set<int>({3, 4, 5, 6})) << i;
    const int stands = seen[0].nextActs[BIG_PLAYER_ACT_STAND], blinks = seen[0].nextActs[BIG_PLAYER_ACT_BLINK];
    EXPECT_EQ(seen[0].nextActs.size(), 2u);
    EXPECT_GT(stands + blinks, 80);
    EXPECT_GT(stands, (stands + blinks) / 3) << "stand or blink with equal chance";
    EXPECT_GT(blinks, (stands + blinks) / 3);
    EXPECT_EQ(seen[1].nextActs, (std::map<int, int>{{BIG_PLAYER_ACT_STAND, seen[1].nextActs[BIG_PLAYER_ACT_STAND]}}))
        << "figure 2 never blinks";
    LogCapture log;
    still->ShowPlayerAct(BIG_PLAYER_ACT_BLINK, 1);
    EXPECT_TRUE(log.contains("PlayerShow::ShowPlayerAct figure[2] act[4] has no frames"));
}

TEST_F(PlayerShowTest, EmptyLinesAreSkippedAndAnActWithoutFramesIsNotStarted) {
    WriteFigureOne("\n6\n\n\r\n8\n\n6\r\n6\n9\n5\n", "\n12\n\n10\n10\n10\n", "1_flag=3\n");
    const PlayerShowConf* conf = PlayerShow::LoadPlayerConf(1);
    EXPECT_EQ(std::vector<int>(conf->iFrameCount, conf->iFrameCount + 5), std::vector<int>({6, 8, 6, 6, 2}));
    EXPECT_EQ(std::vector<int>(conf->iFrameInterval, conf->iFrameInterval + 5), std::vector<int>({12, 10, 10, 10, 12}));
    EXPECT_EQ(conf->iEffectFrames[1], 3);
    EXPECT_EQ(PlayerShow::LoadPlayerConf(1), conf) << "read once";

    // A frame file that names only two acts: acts 2 and 3 have no frames and never start, so
    // their effect frames are never divided by a frame count of 0.
    PlayerShow::m_vcLoadConfIndex.clear();
    ClearConfInfo(nullptr);
    WriteFigureOne("4\n\n5\n", "10\n", "2_flag=4\n3_flag=1\n");
    PlayerShow* show = Figure(1);
    EXPECT_EQ(show->m_iNowAct, BIG_PLAYER_ACT_STAND);
    for (BIG_PLAYER_ACT_TYPE act : {BIG_PLAYER_ACT_2, BIG_PLAYER_ACT_3}) {
        LogCapture log;
        show->ShowPlayerAct(act, 1);
        EXPECT_TRUE(log.contains("PlayerShow::ShowPlayerAct figure[1] act[" + std::to_string(act) + "] has no frames"));
        EXPECT_EQ(show->m_iNowAct, BIG_PLAYER_ACT_STAND);
    }
    EXPECT_EQ(TicksUntilRest(show, 0.1f), 4);

    // Without any frame file nothing starts and nothing ticks.
    PlayerShow::m_vcLoadConfIndex.clear();
    storetest::writeFile(writable() + "contrl_1.dat", "");
    LogCapture log;
    PlayerShow* bare = Figure(1, 0);
    EXPECT_TRUE(log.contains("PlayerShow::ShowPlayerAct figure[1] act[0] has no frames"));
    engine::stepSeconds(1);
    EXPECT_EQ(FrameOf(bare->m_pBody), "yulkts_player1_0_0.png");
}

}  // namespace
