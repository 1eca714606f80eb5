/*
 * Tests frame animation on a sprite by stepping the scene in frames of 1/60 s and comparing the
 * sprite's description. makeAnimation builds an animation of two frames from the loaded sheet; an
 * Animate action plays it and picks the end frame by the restore flag. The running-action count
 * shows when an action has finished.
 */
#include "NodesTestSupport.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/FlipActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
using namespace engine;
using nodetest::NodesFixture;

// Frames "btn_ok.png" (1 unit) and "btn_no.png" (2 units) at 0.1 s a unit: 0.3 s a loop.
// The sprite starts on a frame of its own, "start.png".
class AnimateTest : public NodesFixture {
protected:
    void SetUp() override {
        NodesFixture::SetUp();
        loadSheet();
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        // Registered under its own name before the sprite is created, because
        // createWithSpriteFrameName looks the frame up by name.
        frames->addSpriteFrame(SpriteFrame::create(TextureCache::getInstance()->addImage("sheet.png"), Rect(0, 0, 2, 2)),
                               "start.png");
        scene_ = runScene();
        sprite_ = Sprite::createWithSpriteFrameName("start.png");
        scene_->addChild(sprite_);
    }
    // btn_ok covers 0 to 0.1 s of a loop and btn_no 0.1 to 0.3 s. A loop count of 0 plays until
    // stopped.
    Animation* makeAnimation(unsigned loops, bool restore) {
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        Animation* animation = Animation::create();
        animation->addFrame(AnimationFrame::create(frames->spriteFrameByName("btn_ok.png"), 1));
        animation->addFrame(AnimationFrame::create(frames->spriteFrameByName("btn_no.png"), 2));
        animation->setDelayPerUnit(0.1f);
        animation->setLoops(loops);
        animation->setRestoreOriginalFrame(restore);
        return animation;
    }
    std::string shown() const { return sprite_->describe(); }

    Scene* scene_ = nullptr;
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, FramesFollowTheirDelayUnitsOverEveryLoopAndTheEndFrameDependsOnRestore) {
    struct Case {
        bool restore;
        const char* endFrame;
    };
    for (const Case c : {Case{false, "frame=\"btn_no.png\""}, Case{true, "frame=\"start.png\""}}) {
        // The first case ends on btn_no.png, so the sprite must be put back on the frame that the
        // second case is to restore.
        sprite_->setDisplayFrameWithName("start.png");
        Animate* animate = Animate::create(makeAnimation(2, c.restore));
        ASSERT_NE(animate, nullptr);
        EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
        sprite_->runAction(animate);
        // Frames of 1/60 s: 0.05 s, 0.15 s, then the second loop at 0.35 s and 0.5 s.
        const std::pair<int, const char*> timeline[] = {
            {3, "frame=\"btn_ok.png\""}, {6, "frame=\"btn_no.png\""}, {12, "frame=\"btn_ok.png\""},
            {9, "frame=\"btn_no.png\""}};
        for (const auto& step : timeline) {
            stepFrames(step.first);
            EXPECT_EQ(shown(), step.second) << "restore " << c.restore;
        }
        EXPECT_EQ(sprite_->numberOfRunningActions(), 1u);
        stepFrames(6);  // 0.6 s: done
        EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
        EXPECT_EQ(shown(), c.endFrame) << "restore " << c.restore;
    }
}

TEST_F(AnimateTest, StoppingEarlyRestoresTheOriginalFrame) {
    Action* animate = sprite_->runAction(Animate::create(makeAnimation(1, true)));
    stepFrames(9);
    EXPECT_EQ(shown(), "frame=\"btn_no.png\"");
    // Stopped at 0.15 s of 0.3 s: the original frame must come back on a stop as well as on a
    // normal end.
    sprite_->stopAction(animate);
    EXPECT_EQ(shown(), "frame=\"start.png\"");
}

TEST_F(AnimateTest, ZeroLoopsPlayUntilStopped) {
    sprite_->runAction(Animate::create(makeAnimation(0, false)));
    // Seven loops take 2.1 s. The six frames added later make 2.25 s, which is 0.15 s into the
    // loop and past the change at 0.1 s.
    stepFrames(129);  // 2.15 s: 0.05 s into the eighth loop
    EXPECT_EQ(sprite_->numberOfRunningActions(), 1u);
    EXPECT_EQ(shown(), "frame=\"btn_ok.png\"");
    stepFrames(6);
    EXPECT_EQ(shown(), "frame=\"btn_no.png\"");
}

TEST_F(AnimateTest, AnAnimateOnANodeThatIsNoSpriteDoesNothing) {
    Node* node = Node::create();
    scene_->addChild(node);
    mediatest::LogCapture logs;
    node->runAction(Animate::create(makeAnimation(1, true)));
    stepFrames(40);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_TRUE(logs.contains("not a sprite"));
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, ReverseRunsTheFramesBackwards) {
    // Reversed, btn_no fills 0 to 0.2 s and btn_ok 0.2 to 0.3 s, so both samples below would show
    // the other frame if played forwards.
    auto* reversed = static_cast<Animate*>(Animate::create(makeAnimation(1, false))->reverse());
    ASSERT_NE(reversed, nullptr);
    sprite_->runAction(reversed);
    stepFrames(3);  // 0.05 s: the first frame is now the two-unit one
    EXPECT_EQ(shown(), "frame=\"btn_no.png\"");
    stepFrames(12);  // 0.25 s
    EXPECT_EQ(shown(), "frame=\"btn_ok.png\"");
}

TEST_F(AnimateTest, FlipActionsSetTheSpritesFlipsAndReverseThem) {
    // Both actions are instant, so one step runs the whole sequence.
    sprite_->runAction(Sequence::create(FlipX::create(true), FlipY::create(true)));
    stepFrames(1);
    EXPECT_TRUE(sprite_->isFlipX());
    EXPECT_TRUE(sprite_->isFlipY());
    sprite_->runAction(FlipX::create(true)->reverse());
    stepFrames(1);
    EXPECT_FALSE(sprite_->isFlipX());
}

}  // namespace
