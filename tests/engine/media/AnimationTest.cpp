/*
 * Checks that an animation sums its delay units, skips null frames and keeps its frames alive,
 * then hands it to the shared cache and follows the reference counts down to release. Clearing the
 * autorelease pool first matters, because pending pool references would otherwise be counted too.
 */
#include "engine/Animation.h"
#include "engine/AnimationCache.h"

#include "engine/Image.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "MediaTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Animation;
using engine::AnimationCache;
using engine::AutoreleasePool;
using engine::SpriteFrame;

TEST(Animation, DurationCountsDelayUnitsAndFramesAreHeld) {
    auto* texture = new engine::Texture2D();
    SpriteFrame* a = SpriteFrame::create(texture, engine::Rect(0, 0, 1, 1));
    SpriteFrame* b = SpriteFrame::create(texture, engine::Rect(1, 0, 1, 1));
    // The null entry is skipped, so a and b count one unit each; with the 2.5 added next that is
    // 4.5 units, and at 0.1 s per unit 0.45 s.
    Animation* anim = Animation::createWithSpriteFrames({a, nullptr, b}, 0.1f, 3);
    anim->addFrame(engine::AnimationFrame::create(a, 2.5f));
    anim->retain();
    AutoreleasePool::instance().clear();  // only the animation keeps the frames now

    ASSERT_EQ(anim->getFrames().size(), 3u);
    EXPECT_FLOAT_EQ(anim->getTotalDelayUnits(), 4.5f);
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.45f);
    EXPECT_EQ(anim->getLoops(), 3u);
    EXPECT_EQ(anim->getFrames()[1]->getSpriteFrame(), b);
    // Two animation frames show a, hence 2. The texture has the test's own reference plus one from
    // each sprite frame, hence 3.
    EXPECT_EQ(a->getReferenceCount(), 2u);
    EXPECT_EQ(texture->getReferenceCount(), 3u);

    AnimationCache::destroyInstance();
    AnimationCache::getInstance()->addAnimation(anim, "deal");
    anim->release();
    EXPECT_EQ(AnimationCache::getInstance()->animationByName("deal"), anim);
    mediatest::LogCapture logs;
    EXPECT_EQ(AnimationCache::getInstance()->animationByName("nope"), nullptr);
    EXPECT_TRUE(logs.contains("nope"));
    AnimationCache::getInstance()->removeAnimationByName("deal");  // the last holder: all freed
    EXPECT_EQ(AnimationCache::getInstance()->getAnimationCount(), 0u);
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    texture->release();
    AnimationCache::destroyInstance();
}

}  // namespace
