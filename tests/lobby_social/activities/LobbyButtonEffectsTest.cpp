// The animated lobby buttons: particles and light streaks are born every 1/6 s and remove
// themselves at the end of their life, so a layer never holds more than 13 particles or 11
// streaks; the other effects run without end.
#include "lobby_social/SocialTestEnv.h"

#include "engine/ClippingNode.h"
#include "engine/Sprite.h"
#include "lobby_social/activities/LobbyButtonEffects.h"

namespace {

using socialtest::SocialTest;

class LobbyButtonEffects : public SocialTest {
protected:
    template <class T>
    T* Add(float x, float y) {
        T* layer = new T();
        layer->setPosition(x, y);
        scene->addChild(layer);
        layer->release();
        return layer;
    }
    // The most and the fewest children `count` gives over `seconds` of frames.
    template <class F>
    static std::pair<std::size_t, std::size_t> Range(float seconds, F count) {
        std::size_t most = 0, fewest = SIZE_MAX;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            engine::stepFrames(1);
            most = std::max(most, count());
            fewest = std::min(fewest, count());
        }
        return {most, fewest};
    }
};

TEST_F(LobbyButtonEffects, ParticlesAndStreaksRemoveThemselvesAndStayBounded) {
    srand48(7);
    drebmj_AniCRBgParticle* particles = Add<drebmj_AniCRBgParticle>(400, 300);
    drebmj_AniERBgLight* light = Add<drebmj_AniERBgLight>(880, 300);
    auto particleCount = [particles] {
        engine::Node* clip = particles->getChildByTag(drebmj_AniCRBgParticle::TAG_CLIP);
        return clip->getChildByTag(drebmj_AniCRBgParticle::TAG_PARTICLES)->getChildrenCount();
    };
    auto streakCount = [light] {
        return light->getChildByTag(drebmj_AniERBgLight::TAG_CLIP)->getChildrenCount() - 1;  // less the glow
    };
    EXPECT_EQ(particleCount(), 1u) << "one is born at once";
    EXPECT_EQ(streakCount(), 1u);
    engine::stepSeconds(3);  // past the first lives
    const auto particleRange = Range(10, particleCount);
    EXPECT_LE(particleRange.first, 13u);
    EXPECT_GE(particleRange.second, 12u) << "they keep coming";
    engine::Renderer renderer;
    Screenshot("lobby_button_effects", &renderer);
    const auto streakRange = Range(10, streakCount);
    EXPECT_LE(streakRange.first, 11u);
    EXPECT_GE(streakRange.second, 10u);

    // Off the stage, nothing is born any more and the effects are gone.
    particles->removeFromParentAndCleanup(true);
    light->removeFromParentAndCleanup(true);
    engine::stepSeconds(1);
}

TEST_F(LobbyButtonEffects, EyesBlinkAndGlassesShineWithoutEnd) {
    srand48(3);
    drebmj_AniCREyes* eyes = Add<drebmj_AniCREyes>(300, 300);
    drebmj_AniERGlasses* glasses = Add<drebmj_AniERGlasses>(600, 300);
    Add<drebmj_AniCRMajiang>(900, 300);
    engine::Node* brows = nullptr;
    for (engine::Node* child : eyes->getChildren())
        if (child->getChildrenCount() == 2) brows = child;
    ASSERT_NE(brows, nullptr);
    // The brows show for 0.125 s of every 3.5 s, starting 0.875 s in.
    int shown = 0;
    for (int frame = 0; frame < 7 * 60; ++frame) {
        engine::stepFrames(1);
        shown += brows->isVisible();
    }
    EXPECT_NEAR(shown, 2 * 0.125 * 60, 2);
    EXPECT_EQ(eyes->getChildrenCount(), 3u);
    EXPECT_GT(glasses->numberOfRunningActions() + glasses->getChildrenCount(), 0u);
}

}  // namespace
