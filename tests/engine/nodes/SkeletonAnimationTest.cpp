/*
 * Steps a SkeletonAnimation through counted frames and checks which events fire, in what order and
 * on which frame, then checks the JSON and atlas parsers. The fixture puts one hero node in the
 * running scene, and its listeners write to a shared journal: e0@48 is an end on track 0 in frame
 * 48, c1:2@180 the second completion on track 1. Comparing the joined journal with one string
 * checks order and timing together.
 */
#include <cstring>
#include <string>

#include "NodesTestSupport.h"
#include "engine/SkeletonAnimation.h"

namespace {
using namespace engine;
using enginetest::Journal;
using nodetest::NodesFixture;

// A selector target recording what it hears.
class Listener : public Ref {
public:
    void onEvent(SkeletonAnimation* node, int track, SkeletonEventType type, int loops) {
        (void)node;
        // Whatever is not End is written as "c", so another event type would pass for a completion
        // here.
        journal.add(std::string(type == SkeletonEventType::End ? "e" : "c") + std::to_string(track) + ":" +
                    std::to_string(loops));
    }
    Journal journal;
};

// hero.json: "idle" lasts 1.5 s, "attack" 0.8 s (an event is its last keyframe), "pose" 0 s.
class SkeletonAnimationTest : public NodesFixture {
protected:
    void SetUp() override {
        NodesFixture::SetUp();
        scene_ = runScene();
        hero_ = SkeletonAnimation::createWithFile("hero.json", "hero.atlas");
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use hero_
        // without checking it for null.
        ASSERT_NE(hero_, nullptr);
        scene_->addChild(hero_);
        hero_->setEndListener([this](int track) { journal_.add("e" + std::to_string(track) + "@" + std::to_string(frame_)); });
        hero_->setCompleteListener([this](int track, int loops) {
            journal_.add("c" + std::to_string(track) + ":" + std::to_string(loops) + "@" + std::to_string(frame_));
        });
    }
    // Frames of 1/60 s, counted.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so an event fired during the first frame is stamped 1, not
            // 0.
            ++frame_;
            stepFrames(1);
        }
    }

    Scene* scene_ = nullptr;
    SkeletonAnimation* hero_ = nullptr;
    Journal journal_;
    int frame_ = 0;
};

TEST_F(SkeletonAnimationTest, DurationsAreTheLastKeyframeTimeOfEachAnimation) {
    const auto& animations = hero_->getAnimations();
    ASSERT_EQ(animations.size(), 3u);
    const std::pair<const char*, float> expected[] = {{"idle", 1.5f}, {"attack", 0.8f}, {"pose", 0.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(animations[i].name, expected[i].first);
        EXPECT_FLOAT_EQ(animations[i].duration, expected[i].second) << expected[i].first;
        EXPECT_FLOAT_EQ(hero_->getAnimationDuration(expected[i].first), expected[i].second);
    }
    // An unknown name gives -1, which keeps it apart from "pose", whose real duration is 0.
    EXPECT_FLOAT_EQ(hero_->getAnimationDuration("run"), -1);
    EXPECT_EQ(hero_->getTextures().size(), 1u);
}

TEST_F(SkeletonAnimationTest, ListenersFireAsSteppedTimePassesTheEndsOfTheAnimations) {
    ASSERT_TRUE(hero_->setAnimation(0, "attack", false));
    ASSERT_TRUE(hero_->setAnimation(1, 0, true));  // idle, looping
    EXPECT_EQ(hero_->describe(), "animation=\"attack\"");
    step(200);
    // At 60 frames a second, attack completes at 0.8 * 60 = 48 and idle at 90 and 180; its third
    // loop, at 270, lies beyond the 200 frames. Completion comes before the end, and a loop that
    // goes on playing never ends.
    EXPECT_EQ(journal_.joined(), "c0:1@48,e0@48,c1:1@90,c1:2@180");
    EXPECT_EQ(hero_->getCurrentAnimationName(0), "attack");  // finished, still shown
    EXPECT_EQ(hero_->getCurrentAnimationName(1), "idle");
}

TEST_F(SkeletonAnimationTest, TimeScaleAndQueuedAnimationsMoveTheEvents) {
    hero_->setTimeScale(2);
    hero_->setAnimation(0, "attack", false);
    hero_->addAnimation(0, "idle", false);  // after attack has played once
    // The delay runs in scaled time: at scale 2 a frame is worth 1/30 s, so 0.5 s takes 15 frames
    // and idle is cut off at 24 + 15 = 39. It ends without completing.
    hero_->addAnimation(0, "pose", false, 0.5f);  // 0.5 s after idle started
    step(100);
    // attack ends at 0.4 s (frame 24) and idle takes over; pose replaces idle 0.25 s later
    // and, lasting 0 s, completes and ends in the same frame.
    EXPECT_EQ(journal_.joined(), "c0:1@24,e0@24,e0@39,c0:1@39,e0@39");
    EXPECT_EQ(hero_->getCurrentAnimationName(0), "pose");
}

TEST_F(SkeletonAnimationTest, ReplacingOrClearingAnUnfinishedEntryEndsIt) {
    Listener* listener = new Listener();
    hero_->setAnimationListener(listener, skeletonEventSelector(&Listener::onEvent));
    hero_->setAnimation(0, "idle", true);
    step(10);
    // The end event fires inside the call itself, with no step needed, and reaches both the
    // listeners and the selector target.
    hero_->setAnimation(0, "attack", false);
    EXPECT_EQ(journal_.joined(), "e0@10");
    hero_->clearTrack(0);
    EXPECT_EQ(journal_.joined(), "e0@10,e0@10");
    EXPECT_EQ(hero_->getCurrentAnimationName(0), "");
    EXPECT_EQ(listener->journal.joined(), "e0:0,e0:0");
    // Refused in turn: an unknown name, a negative track, and index 3 when the valid ones are 0 to
    // 2.
    EXPECT_FALSE(hero_->setAnimation(0, "run", false));
    EXPECT_FALSE(hero_->setAnimation(-1, "idle", false));
    EXPECT_FALSE(hero_->setAnimation(0, 3, false));
    // Unhooked before the test gives up its own reference, so the node is not left pointing at a
    // listener that may be gone.
    hero_->setAnimationListener(nullptr, nullptr);
    listener->release();
}

TEST_F(SkeletonAnimationTest, AListenerMayRemoveTheNodeOrRestartTheTrack) {
    // Not step(), so frame_ stays 0 and the numbers below count from the animations' start. With
    // the scene as sole holder, removal inside the callback drops the last reference; hero_ must
    // not be used after that.
    stepFrames(1);  // the scene alone holds the node now
    hero_->setCompleteListener([this](int track, int) {
        if (track == 1) hero_->setAnimation(1, "attack", false);  // restart from inside
        if (track == 0) hero_->removeFromParent();
    });
    hero_->setAnimation(1, "pose", false);  // completes at once, then plays attack again and again
    hero_->setAnimation(0, "idle", false);
    // Pose completes in frame 1 and attack, started there, in frame 49. Its next completion would
    // be frame 97, within these 150 frames, but idle removes the node at 90.
    step(150);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    // Each replaced entry ends; idle's completion removes the node, and nothing follows it.
    EXPECT_EQ(journal_.joined(), "e1@1,e1@49,e0@90");
}

TEST_F(SkeletonAnimationTest, MissingOrRefusedFilesGiveNull) {
    const std::pair<const char*, const char*> cases[] = {
        {"no_such.json", "hero.atlas"}, {"hero.json", "no_such.atlas"}, {"font.fnt", "hero.atlas"}, {"", ""}};
    for (const auto& c : cases) {
        mediatest::LogCapture logs;
        EXPECT_EQ(SkeletonAnimation::createWithFile(c.first, c.second), nullptr) << c.first << " " << c.second;
        EXPECT_FALSE(logs.lines().empty()) << c.first;
    }
}

TEST_F(SkeletonAnimationTest, TheJsonReaderRefusesMalformedSkeletons) {
    // A value may sit inside at most 64 containers: 63 arrays in the top-level object are
    // fine, 64 are one too many.
    auto nested = [](int arrays) {
        return "{\"a\": " + std::string(static_cast<std::size_t>(arrays), '[') + "1" +
               std::string(static_cast<std::size_t>(arrays), ']') + "}";
    };
    struct Case {
        std::string text;
        const char* error;     // the error text, or how it starts
        const char* fragment;  // a part of the reason given after it ("": the error is exact)
    };
    // Byte positions count from 1: in {"a": 01} the 0 is byte 7 and the unexpected 1 is byte 8.
    // 1e999 is too large even for a double, while 1e39 fits a double but not a float, so it fails
    // only as a keyframe time.
    const Case refused[] = {
        {"", "malformed JSON at byte 1: ", "unexpected end of input"},
        {"[1]", "the skeleton is not an object", ""},
        {"7", "the skeleton is not an object", ""},
        {"{\"animations\": []}", "\"animations\" is not an object", ""},
        {"{\"animations\": 3}", "\"animations\" is not an object", ""},
        {"{\"a\": 01}", "malformed JSON at byte 8: ", "unexpected number literal"},
        {"{\"a\": \"\\ud800\"}", "malformed JSON at byte 14: ", "surrogate"},
        {"{\"a\": \"tab\tinside\"}", "malformed JSON at byte 11: ", "control character"},
        {"{\"a\": 1e999}", "number out of range", ""},
        {"{\"animations\": {\"a\": [{\"time\": 1e39}]}}", "keyframe time out of range", ""},
        {"{\"a\": tru}", "malformed JSON at byte 10: ", "invalid literal"},
        {"{\"a\": 1} x", "malformed JSON at byte 10: ", "expected end of input"},
        {"{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}", "nested too deep", ""},
        {nested(64), "nested too deep", ""},
        {"[{}", "malformed JSON at byte 4: ", "unexpected end of input"},  // syntax is judged before shape
    };
    for (const Case& c : refused) {
        SkeletonData data;
        std::string error;
        EXPECT_FALSE(parseSkeletonJson(c.text.data(), c.text.size(), &data, &error)) << c.text;
        if (c.fragment[0] == '\0') {
            EXPECT_EQ(error, c.error) << c.text;
        } else {
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << ": " << error;
            EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << ": " << error;
        }
    }
    {
        SkeletonData data;
        const std::string deepest = nested(63);
        EXPECT_TRUE(parseSkeletonJson(deepest.data(), deepest.size(), &data, nullptr));
        EXPECT_FALSE(parseSkeletonJson(nullptr, 5, &data, nullptr));
    }
    // The first escape becomes three UTF-8 bytes, and the surrogate pair joins into one character
    // of four. Times are found at different depths; the -3 is read last, yet the duration stays at
    // the greatest time, 0.25.
    const std::string good =
        "{\"animations\": {\"\\u4e2d\\ud83d\\ude00\": {\"t\": [{\"time\": 2.5e-1}, {\"x\": {\"time\": -3}}]}}}";
    SkeletonData data;
    ASSERT_TRUE(parseSkeletonJson(good.data(), good.size(), &data, nullptr));
    ASSERT_EQ(data.animations.size(), 1u);
    EXPECT_EQ(data.animations[0].name, "\xe4\xb8\xad\xf0\x9f\x98\x80");
    EXPECT_FLOAT_EQ(data.animations[0].duration, 0.25f);
    // A page name is the first line after a blank one, so the region "r" is not taken for a page.
    // Leading and repeated blank lines add no empty names, and the carriage return is stripped.
    EXPECT_EQ(parseSkeletonAtlasPages("\na.png\nsize: 1,1\nr\n  xy: 0, 0\n\n\nb.png\r\nsize: 2,2\n"),
              (std::vector<std::string>{"a.png", "b.png"}));
}

}  // namespace
