/*
 * Steps particle systems loaded from property lists frame by frame and checks when they emit, when
 * they finish and when they leave their parent. Finishing and removal are separate events: a
 * system finishes once emission is over and its last particle has died, and the automatic removal
 * follows on the next frame, which leaves a gap in which a reset can still cancel it. The
 * remaining tests cover endless emission, files that do not load and numbers that do not fit their
 * fields.
 */
#include "NodesTestSupport.h"
#include "engine/ParticleSystem.h"

namespace {
using namespace engine;
using nodetest::NodesFixture;

class ParticleSystemTest : public NodesFixture {};

// burst.plist: 0.5 s of emission, 10 particles at most, each living 0.25 s.
TEST_F(ParticleSystemTest, AFinishedSystemRemovesItselfOnTheFrameAfterItsLastParticleDied) {
    Scene* scene = runScene();
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    EXPECT_EQ(burst->getTotalParticles(), 10u);
    // The rate follows from the limit and the lifetime: 10 particles / 0.25 s = 40 per second.
    EXPECT_FLOAT_EQ(burst->getEmissionRate(), 40);
    EXPECT_NE(burst->getTexture(), nullptr);
    burst->setAutoRemoveOnFinish(true);
    // Keeps the system readable after the scene has dropped it; released at the end of the test.
    burst->retain();
    scene->addChild(burst);

    stepFrames(15);
    EXPECT_TRUE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0u);
    EXPECT_LE(burst->getParticleCount(), 10u);
    stepFrames(16);  // past 0.5 s: no more emission, but particles still live
    EXPECT_FALSE(burst->isActive());
    EXPECT_GT(burst->getParticleCount(), 0u);
    EXPECT_EQ(burst->getParent(), scene);

    int frames = 0;
    // The frame limit turns a system that never finishes into a failed assertion instead of an
    // endless loop.
    while (!burst->isFinished() && frames < 60) {
        stepFrames(1);
        ++frames;
    }
    ASSERT_TRUE(burst->isFinished());
    EXPECT_LE(frames, 16);  // the last particle was born before 0.5 s and lives 0.25 s
    EXPECT_EQ(burst->getParent(), scene);  // not removed inside its own update
    stepFrames(1);
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    burst->release();
}

TEST_F(ParticleSystemTest, ResetBeforeTheRemovalKeepsTheSystemRunning) {
    Scene* scene = runScene();
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    burst->setAutoRemoveOnFinish(true);
    scene->addChild(burst);
    while (!burst->isFinished()) stepFrames(1);
    // Falls in the gap between finishing and removal; the two frames after it go past the point
    // where the pending removal would have taken place.
    burst->resetSystem();
    stepFrames(2);
    EXPECT_EQ(burst->getParent(), scene);
    EXPECT_TRUE(burst->isActive());
    burst->stopSystem();
    // Half a second covers the 0.25 s that the last particles may still live and the removal frame
    // after them. Nothing retains the system here, so only the scene is examined afterwards.
    stepSeconds(0.5f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, AForeverSystemKeepsEmittingAndAMissingTextureIsOnlyLogged) {
    Scene* scene = runScene();
    // Must exist before the system is created, since the missing texture is logged during loading.
    mediatest::LogCapture logs;
    ParticleSystem* fountain = ParticleSystem::create("fountain.plist");
    ASSERT_NE(fountain, nullptr);
    EXPECT_TRUE(logs.contains("texture [missing_spark.png] does not load"));
    EXPECT_EQ(fountain->getTexture(), nullptr);
    EXPECT_EQ(fountain->getTotalParticles(), 20u);  // given as text
    EXPECT_FLOAT_EQ(fountain->getDuration(), ParticleSystem::kDurationInfinity);
    fountain->setAutoRemoveOnFinish(true);
    scene->addChild(fountain);
    stepSeconds(5);
    EXPECT_TRUE(fountain->isActive());
    EXPECT_EQ(fountain->getParent(), scene);
    EXPECT_LE(fountain->getParticleCount(), 20u);
    // One place may be empty for a moment, between the death of a particle and the birth of the
    // next.
    EXPECT_GE(fountain->getParticleCount(), 19u);
    EXPECT_EQ(fountain->describe(), "particles=" + std::to_string(fountain->getParticleCount()) + " active=1");
}

TEST_F(ParticleSystemTest, FilesThatAreMissingOrNoParticlePlistGiveNull) {
    for (const char* file : {"no_such.plist", "font.fnt", "digits.plist", ""}) {
        // A new capture for each file, so that a message from an earlier one cannot hide a silent
        // failure.
        mediatest::LogCapture logs;
        EXPECT_EQ(ParticleSystem::create(file), nullptr) << file;
        EXPECT_FALSE(logs.lines().empty()) << file;
    }
}

// A number its field cannot hold (here 1e300 for a float and an int) counts as missing, so it
// never reaches a float or int conversion.
TEST_F(ParticleSystemTest, NumbersBeyondTheirFieldCountAsMissing) {
    mediatest::ScratchDir dir;
    mediatest::writeFile(dir / "huge.plist",
                         "<plist><dict>"
                         "<key>maxParticles</key><real>1e300</real>"
                         "<key>duration</key><real>1e300</real>"
                         "<key>particleLifespan</key><real>-1e300</real>"
                         "<key>particleLifespanVariance</key><string>1e300</string>"
                         "<key>emitterType</key><real>1e300</real>"
                         "</dict></plist>");
    ParticleSystem* system = ParticleSystem::create(dir / "huge.plist");
    ASSERT_NE(system, nullptr);
    // What an absent key gives: the largest particle count, endless emission, zero lifetimes and
    // emitter type 0.
    EXPECT_EQ(system->getTotalParticles(), ParticleSystem::kMaxParticles);
    EXPECT_FLOAT_EQ(system->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_FLOAT_EQ(system->getLife(), 0);
    EXPECT_FLOAT_EQ(system->getLifeVariance(), 0);
    EXPECT_EQ(system->getEmitterType(), 0);
    // With a lifetime of 0 the rate must come out as 0, not as the result of a division by zero.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 0);
}

}  // namespace
