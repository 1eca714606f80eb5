// The thrown-item effects on a running scene: how long each plays, the sounds it queues,
// where its pictures land, and that it takes only its own layer out of the scene.
#include "WidgetsTestEnv.h"

#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/RenderTexture.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "widgets/YULKQP_AniFace.h"

#include <functional>

namespace {

using namespace widgetstest;

const engine::Point kStart(200, 150);
const engine::Point kEnd(900, 500);

// The members are public because the lambdas in the case table call Throw through an AniFaceTest
// pointer, which protected access would refuse even inside a test derived from this class.
class AniFaceTest : public WidgetsTest {
public:
    void SetUp() override {
        WidgetsTest::SetUp();
        // The coins' frames come from the table's own sheet: two frames of a small picture.
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        // One plain 40 x 20 picture, four bytes a pixel, is enough: its halves become the two 20 x
        // 20 frames registered below under the names the coins look up.
        std::vector<unsigned char> pixels(40 * 20 * 4, 200);
        ASSERT_TRUE(image->initWithRawRGBA(pixels.data(), 40, 20));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(image, "coins");
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 20, 20)), "dzpk_dj_icon_ani.png");
        frames->addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(20, 0, 20, 20)), "baodian.png");
    }
    // Adds an effect layer to the scene; the test keeps a reference to see it go.
    template <class Effect>
    engine::RefPtr<Effect> Throw(void (Effect::*show)(engine::Point, engine::Point)) {
        // This reference keeps the layer alive after the scene drops it, so tests can still read
        // its parent and its fields.
        engine::RefPtr<Effect> effect = Effect::create();
        (effect.get()->*show)(kStart, kEnd);  // before it is added, as the tables do
        scene->addChild(effect, 100);
        return effect;
    }
    // Seconds of frames until `node` has left the scene (at most 5 s).
    static float SecondsOnStage(engine::Node* node) {
        // Without the limit an effect that never leaves would hang the test; with it the result is
        // 5 s, which fails the callers' upper bound.
        int frames = 0;
        while (node->getParent() && frames < 300) {
            engine::stepFrames(1);
            ++frames;
        }
        return frames / 60.0f;
    }
};

TEST_F(AniFaceTest, EachThrowPlaysItsSoundAndRemovesItsLayerWhenItEnds) {
    // The seconds are the sums of each effect's action times. For the coins: the last arrives at
    // 0.875 + 0.2, slides for 0.1 and the layer waits 1 more, 2.175 in total.
    struct Case {
        const char* item;
        std::function<engine::RefPtr<ZorvGameLayer>(AniFaceTest*)> start;
        float seconds;
        Lines sounds;
    } cases[] = {
        {"flower", [](AniFaceTest* t) { return t->Throw(&YULKQP_AniFaceFlower::ShowFaceFlower); }, 1.7f,
         {"com_facesound_2.mp3"}},
        {"egg", [](AniFaceTest* t) { return t->Throw(&YULKQP_AniFaceEgg::ShowFaceEgg); }, 1.1f,
         {"com_facesound_1.mp3"}},
        {"clap", [](AniFaceTest* t) { return t->Throw(&YULKQP_AniFaceClap::ShowFaceClap); }, 1.9f,
         {"com_facesound_0.mp3"}},
        {"money", [](AniFaceTest* t) { return t->Throw(&YULKQP_AniFaceMoney::ShowFaceMoney); }, 2.175f,
         Lines(4, "com_facesound_3.mp3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        engine::RefPtr<ZorvGameLayer> effect = c.start(this);
        const float seconds = SecondsOnStage(effect);
        // Each callback's next actions start a frame later: a few frames over the sum.
        EXPECT_GE(seconds, c.seconds);
        // The allowance of 0.1 s is six frames.
        EXPECT_LE(seconds, c.seconds + 0.1f);
        EXPECT_EQ(effect->getChildrenCount(), 0u) << "it took its sprites with it";
        // Also clears the journal of played sounds, so the next case starts with an empty one.
        EXPECT_EQ(TakeEffects(), c.sounds);
        // An effect left in the scene would add to the next case's count.
        EXPECT_EQ(scene->getChildrenCount(), 0u);
    }
}

TEST_F(AniFaceTest, CoinsRingFourTimesSlideApartAndTheEffectEndsASecondAfterTheLastSlide) {
    engine::RefPtr<YULKQP_AniFaceMoney> money = Throw(&YULKQP_AniFaceMoney::ShowFaceMoney);
    const engine::Point drop(kEnd.x, kEnd.y + 16);
    // The eighth coin arrives 0.875 + 0.2 s after the start; its slide takes 0.1 s.
    engine::stepSeconds(1.2f);
    // At 1.2 s the eighth coin has arrived and finished its slide at 1.175 s, and the field reads
    // 7, as when counting from zero.
    EXPECT_EQ(money->m_iLanded, 7);
    ASSERT_NE(money->m_pBurst, nullptr);
    EXPECT_EQ(money->m_pBurst->getZOrder(), -1) << "behind the coins";
    // The burst sits 15 px above the drop point, itself 16 px above the target: (900, 531).
    EXPECT_EQ(money->m_pBurst->getPositionInPixels(), engine::Point(drop.x, drop.y + 15));
    for (int i = 0; i < YULKQP_AniFaceMoney::COIN_COUNT; ++i) {
        SCOPED_TRACE(i);
        // Each coin has its own offset from the common drop point, so the coins end up side by
        // side instead of stacked.
        const engine::Point expected = drop + YULKQP_AniFaceMoney::m_ptMoney[i];
        EXPECT_TRUE(money->m_pMoney[i]->getPositionInPixels().fuzzyEquals(expected, 0.01f)) << "slid aside";
        EXPECT_TRUE(money->m_pMoney[i]->isVisible());
    }
    // Eight coins have landed by now, so exactly four sounds also shows that the later four are
    // silent.
    EXPECT_EQ(TakeEffects(), Lines(4, "com_facesound_3.mp3")) << "the first four landings ring";
    engine::stepSeconds(0.2f);
    // The burst leaves the layer first, but the layer's pointer to it stays valid until the layer
    // itself goes and clears it, as checked further down.
    EXPECT_EQ(money->m_pBurst->getParent(), nullptr) << "the burst went after the last landing";
    EXPECT_EQ(money->getParent(), scene);
    // Brings the steps to 1.2 + 0.2 + 0.85 = 2.25 s, just past the 2.175 s the effect lasts.
    engine::stepSeconds(0.85f);
    EXPECT_EQ(money->getParent(), nullptr);
    EXPECT_EQ(money->m_pBurst, nullptr);
    EXPECT_TRUE(TakeEffects().empty());
}

// Two eggs with the same timing run beside a flower and a clap, so an effect that took out a
// sibling, or the whole scene's children, would be noticed.
TEST_F(AniFaceTest, TwoThrowsAtOnceEachRemoveOnlyThemselves) {
    engine::RefPtr<YULKQP_AniFaceFlower> flower = Throw(&YULKQP_AniFaceFlower::ShowFaceFlower);
    engine::RefPtr<YULKQP_AniFaceEgg> egg = Throw(&YULKQP_AniFaceEgg::ShowFaceEgg);
    engine::RefPtr<YULKQP_AniFaceEgg> second = Throw(&YULKQP_AniFaceEgg::ShowFaceEgg);
    engine::RefPtr<YULKQP_AniFaceClap> clap = Throw(&YULKQP_AniFaceClap::ShowFaceClap);
    engine::stepSeconds(0.75f);
    EXPECT_TRUE(flower->m_pFly->getPositionInPixels().fuzzyEquals(kEnd, 0.01f)) << "the flower landed";
    // This picture is for looking at and no pixel of it is checked; it is drawn at 0.75 s, while
    // the four effects are still on the scene.
    engine::RefPtr<engine::RenderTexture> look = engine::adoptRef(new engine::RenderTexture());
    ASSERT_TRUE(look->initWithSize(1280, 720));
    look->beginWithClear(0.2f, 0.4f, 0.3f, 1);
    scene->visit();
    look->end();
    SaveForLook("faces_landing", look->getPixels(), 1280, 720);
    // Now at 1.2 s: the eggs, 1.1 s long, are over, while the flower has until 1.7 s. The last
    // step, to 1.8 s, ends the flower too.
    engine::stepSeconds(0.45f);
    EXPECT_EQ(egg->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(flower->getParent(), scene) << "the flower plays on";
    EXPECT_NE(flower->m_pFly, nullptr);
    engine::stepSeconds(0.6f);
    EXPECT_EQ(flower->getParent(), nullptr);
}

TEST_F(AniFaceTest, EffectTakenOffTheTableDropsItsSprites) {
    engine::RefPtr<YULKQP_AniFaceMoney> money = Throw(&YULKQP_AniFaceMoney::ShowFaceMoney);
    engine::RefPtr<YULKQP_AniFaceFlower> flower = Throw(&YULKQP_AniFaceFlower::ShowFaceFlower);
    engine::stepSeconds(0.5f);
    // Both effects are cut off at 0.5 s, in the middle of their actions, and have to let go of
    // their sprites on leaving instead of at their normal end.
    money->removeFromParentAndCleanup(true);
    flower->removeFromParentAndCleanup(true);
    EXPECT_EQ(money->m_pBurst, nullptr);
    EXPECT_EQ(money->m_pMoney[0], nullptr);
    EXPECT_EQ(flower->m_pFly, nullptr);
    // Longer than either effect would have run, so a callback that survived the removal would have
    // had time to fire and add sprites again.
    engine::stepSeconds(3);
    EXPECT_EQ(money->getChildrenCount(), 0u);
}

}  // namespace
