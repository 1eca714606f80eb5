/*
 * Runs the settings reader on three states of setting.conf in the scratch writable folder and
 * compares the shared table settings, and the audio engine's music volume, with what each state
 * must give.
 */
#include "framework/scene/GameViewBase.h"

#include "engine/AudioEngine.h"
#include "framework/scene/SpineTestEnv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace spinetest;

class GameViewBaseTest : public SpineTest {};

TEST_F(GameViewBaseTest, SettingsFileLinesFillTheTableSettingsWithDefaultsForMissingOnes) {
    struct Case {
        const char* file;  // null: no file
        float music, sound;
        bool musicOn, soundOn;
        int counter, voice, netTag;
    };
    // Entries count by position and blank lines are skipped, whatever their line ending: the
    // second row reads as 10, 20, 0, 0, 1, 3, 4, 7, and its fifth entry reaches no field checked
    // here.
    const Case cases[] = {
        {"80", 0.8f, 0.5f, true, true, 1, 1, 0},
        {"10\n\n20\r\n\r\n0\n0\n1\n3\n4\n7", 0.1f, 0.2f, false, false, 3, 4, 7},
        {nullptr, 0.3f, 0.5f, true, true, 1, 1, 0},  // kept when inside (0.001, 1), else 0.5
    };
    for (const Case& c : cases) {
        const std::string path = writable() + "setting.conf";
        fu->removeFile(path);
        if (c.file) writeFile(path, c.file);
        // One volume starts inside the range and one outside, so the row without a file shows both
        // outcomes: 0.3 stays and 2.0 becomes 0.5.
        GameViewBase::m_GlobalInfo.fMusicVolume = 0.3f;
        GameViewBase::m_GlobalInfo.fSoundVolume = 2.0f;
        GameViewBase::ReadLocalSetting();
        const GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
        const std::string what = c.file ? c.file : "(none)";
        EXPECT_FLOAT_EQ(g.fMusicVolume, c.music) << what;
        EXPECT_FLOAT_EQ(g.fSoundVolume, c.sound) << what;
        EXPECT_EQ(g.bMusicOpen != 0, c.musicOn) << what;
        EXPECT_EQ(g.bSoundOpen != 0, c.soundOn) << what;
        EXPECT_EQ(g.iCardCounterMode, c.counter) << what;
        EXPECT_EQ(g.iVoiceStyle, c.voice) << what;
        EXPECT_EQ(g.iNetTestTag, c.netTag) << what;
        EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), c.music) << "applied";
    }
}

}  // namespace
