/*
 * Drives the audio engine through its public calls and checks the journal it writes, the music
 * state and the list of playing effects, then checks the store of recent message boxes. Both are
 * process-wide state, so the audio fixture destroys the singleton around each test and the message
 * box test clears the store at its start and end.
 */
#include "engine/AudioEngine.h"
#include "engine/MessageBox.h"

#include "MediaTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    // The journal is compared as an exact list, so entries or volumes left by an earlier test
    // would break the expectations.
    void SetUp() override { AudioEngine::destroyInstance(); }
    void TearDown() override { AudioEngine::destroyInstance(); }
};

TEST_F(AudioEngineTest, JournalRecordsEveryCallWithItsArgumentsInOrder) {
    AudioEngine* a = AudioEngine::getInstance();
    a->setBackgroundMusicVolume(0.5f);
    a->playBackgroundMusic("yulkts_res/sound/bg.mp3", true);
    unsigned first = a->playEffect("common_res/common_sound/click.mp3");
    unsigned second = a->playEffect("deal.mp3", true);
    a->stopEffect(first);
    a->end();
    EXPECT_NE(first, second);
    EXPECT_NE(first, 0u);
    // Effect ids are taken from the returned values, not fixed numbers; the test asks only that
    // the two differ and that the first is not 0. Volumes are journalled with two decimals and the
    // loop flag as 0 or 1.
    const std::vector<std::string> expected = {
        "setBackgroundMusicVolume(0.50)",
        "playBackgroundMusic(yulkts_res/sound/bg.mp3, loop=1)",
        "playEffect(common_res/common_sound/click.mp3, loop=0) -> " + std::to_string(first),
        "playEffect(deal.mp3, loop=1) -> " + std::to_string(second),
        "stopEffect(" + std::to_string(first) + ")",
        "end()",
    };
    EXPECT_EQ(a->journal(), expected);
    a->clearJournal();
    EXPECT_TRUE(a->journal().empty());
}

TEST_F(AudioEngineTest, MusicStateFollowsPauseResumeAndStop) {
    AudioEngine* a = AudioEngine::getInstance();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    a->resumeBackgroundMusic();  // nothing paused: stays stopped
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    a->playBackgroundMusic("bg.mp3", true);
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    EXPECT_TRUE(a->isBackgroundMusicLooping());
    a->pauseBackgroundMusic();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    // A pause keeps the current file name so that resume can go on with it; a stop clears the
    // name.
    EXPECT_EQ(a->currentBackgroundMusic(), "bg.mp3");
    a->resumeBackgroundMusic();
    EXPECT_TRUE(a->isBackgroundMusicPlaying());
    a->stopBackgroundMusic();
    EXPECT_FALSE(a->isBackgroundMusicPlaying());
    EXPECT_EQ(a->currentBackgroundMusic(), "");
    // Volumes are clamped to the range 0 to 1: 3.0 is stored as 1.0 and -1.0 as 0.0.
    a->setEffectsVolume(3.0f);
    EXPECT_EQ(a->getEffectsVolume(), 1.0f);
    a->setEffectsVolume(-1.0f);
    EXPECT_EQ(a->getEffectsVolume(), 0.0f);
}

TEST_F(AudioEngineTest, EffectsPauseResumeStopAndUnloadByFile) {
    AudioEngine* a = AudioEngine::getInstance();
    unsigned e1 = a->playEffect("a.mp3");
    unsigned e2 = a->playEffect("b.mp3");
    unsigned e3 = a->playEffect("a.mp3");
    a->pauseEffect(e2);
    EXPECT_EQ(a->playingEffects(), (std::vector<unsigned>{e1, e3}));
    a->pauseAllEffects();
    EXPECT_TRUE(a->playingEffects().empty());
    // Resuming all also wakes e2, which had been paused on its own before the general pause.
    a->resumeAllEffects();
    EXPECT_EQ(a->playingEffects(), (std::vector<unsigned>{e1, e2, e3}));
    // Unloading goes by file name, so it ends both e1 and e3, which play a.mp3, and leaves e2.
    a->unloadEffect("a.mp3");
    EXPECT_EQ(a->playingEffects(), (std::vector<unsigned>{e2}));
    a->stopAllEffects();
    EXPECT_TRUE(a->playingEffects().empty());
    a->stopEffect(999);  // unknown id: only journalled
    EXPECT_EQ(a->journal().back(), "stopEffect(999)");
}

TEST(MessageBox, BoxIsLoggedAndKeptForInspection) {
    engine::clearMessageBoxes();
    mediatest::LogCapture logs;
    engine::messageBox("Get data from file(x.png) failed!", "Notification");
    // Null title and text are accepted and the box is still recorded, with empty text.
    engine::messageBox(nullptr, nullptr);
    auto boxes = engine::recentMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Notification");
    EXPECT_EQ(boxes[0].text, "Get data from file(x.png) failed!");
    EXPECT_EQ(boxes[1].text, "");
    EXPECT_TRUE(logs.contains("Notification"));
    // With the two earlier boxes this makes 42, but the store is capped at 32 and keeps the newest
    // at the back, so the last text is 39.
    for (int i = 0; i < 40; ++i) engine::messageBox(std::to_string(i).c_str(), "t");
    boxes = engine::recentMessageBoxes();
    ASSERT_EQ(boxes.size(), 32u);
    EXPECT_EQ(boxes.back().text, "39");
    engine::clearMessageBoxes();
    EXPECT_TRUE(engine::recentMessageBoxes().empty());
}

}  // namespace
