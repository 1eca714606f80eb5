// The sound manager's queue: one effect and one music request per 0.05 s tick, through the
// engine's audio, and its switches.
#include "ViewBaseTestEnv.h"

#include "engine/AudioEngine.h"

namespace {

using namespace viewbasetest;

// Drives the shared sound manager through stepped frames and judges it by what the engine's audio
// journal says was started, not by its own state alone. The manager is one object for the whole
// process, so the base fixture empties both queues and opens both switches before and after each
// test. A test queues requests, flips switches and steps the clock in that order, since a request
// only turns into a journal line on a later tick.
class SoundManageTest : public ViewBaseTest {
protected:
    SoundManage* sound = SoundManage::shareSoundManage();

    // The journal lines that start a sound ("playEffect(...", "playBackgroundMusic(...").
    static std::vector<std::string> Plays() {
        std::vector<std::string> plays;
        for (const std::string& line : engine::AudioEngine::getInstance()->journal()) {
            // Position 0 makes rfind a starts-with test. Cutting at " ->" drops the rest of the
            // line; without that mark find gives npos and the whole line is kept.
            if (line.rfind("play", 0) == 0) plays.push_back(line.substr(0, line.find(" ->")));
        }
        return plays;
    }
};

TEST_F(SoundManageTest, BurstOfEffectsPlaysOneATickOldestFirstBesideOneMusicRequestATick) {
    for (const char* file : {"e1.mp3", "e2.mp3", "e3.mp3", "e4.mp3", "e5.mp3"}) sound->PlaySoundByFile(file);
    sound->PlayMusicByFile("m1.mp3", true);
    sound->PlayMusicByFile("m2.mp3", false);
    std::vector<int> playFrames;
    size_t seen = 0;
    // Five effects at 3 frames each, the first by frame 3, end by frame 15, so 30 frames leave
    // room to catch a surplus play.
    for (int frame = 1; frame <= 30; ++frame) {
        engine::stepFrames(1);
        std::vector<std::string> plays = Plays();
        size_t effects = 0;
        // The journal is cumulative, so this is the total so far, and a rise over `seen` marks the
        // frame where an effect started.
        for (const std::string& p : plays) effects += p.rfind("playEffect", 0) == 0;
        ASSERT_LE(effects, seen + 1) << "at most one effect a tick, frame " << frame;
        if (effects > seen) playFrames.push_back(frame);
        seen = effects;
    }
    // Within a tick the effect comes before the music, which is why the two kinds alternate until
    // the music queue runs out after m2.
    EXPECT_EQ(Plays(), std::vector<std::string>({
                           "playEffect(e1.mp3, loop=0)",
                           "playBackgroundMusic(m1.mp3, loop=1)",
                           "playEffect(e2.mp3, loop=0)",
                           "playBackgroundMusic(m2.mp3, loop=0)",
                           "playEffect(e3.mp3, loop=0)",
                           "playEffect(e4.mp3, loop=0)",
                           "playEffect(e5.mp3, loop=0)",
                       }));
    ASSERT_EQ(playFrames.size(), 5u);
    EXPECT_LE(playFrames.front(), 3);
    for (size_t i = 1; i < playFrames.size(); ++i) EXPECT_EQ(playFrames[i] - playFrames[i - 1], 3) << "0.05 s apart";
}

TEST_F(SoundManageTest, EffectsSwitchedOffNeverPlayQueuedOrNew) {
    for (const char* file : {"e1.mp3", "e2.mp3", "e3.mp3"}) sound->PlaySoundByFile(file);
    sound->SetSoundOpen(false);
    sound->PlaySoundByFile("e4.mp3");
    // 0.3 s spans about six ticks, more than the four requests would need.
    engine::stepSeconds(0.3f);
    sound->SetSoundOpen(true);
    // The second wait would expose requests that were merely held back while the switch was off.
    engine::stepSeconds(0.3f);
    EXPECT_TRUE(Plays().empty());
    EXPECT_TRUE(sound->m_vcSoundFile.empty());
}

TEST_F(SoundManageTest, MusicRequestedWhileOffIsDroppedAndQueuedMusicWaitsForTheSwitch) {
    sound->SetBackgroundMusicOpen(false);
    sound->PlayMusicByFile("off.mp3", true);
    sound->SetBackgroundMusicOpen(true);
    engine::stepSeconds(0.2f);
    EXPECT_TRUE(Plays().empty()) << "a request made while off is never queued";

    sound->PlayMusicByFile("later.mp3", true);
    sound->SetBackgroundMusicOpen(false);  // before the tick
    engine::stepSeconds(0.2f);
    EXPECT_TRUE(Plays().empty()) << "no music starts while music is off";
    // The count of 1 is later.mp3 alone, as off.mp3 was never queued.
    EXPECT_EQ(sound->m_vcMusic.size(), 1u) << "switching off keeps the queued request";
    sound->SetBackgroundMusicOpen(true);
    engine::stepSeconds(0.1f);
    EXPECT_EQ(Plays(), std::vector<std::string>({"playBackgroundMusic(later.mp3, loop=1)"}));
}

TEST_F(SoundManageTest, SettingsFileSwitchesAndVolumesReachTheSoundManager) {
    spinetest::writeFile(writable() + "setting.conf", "30\n70\n0\n1\n1\n1\n1\n0");
    GameViewBase::ReadLocalSetting();
    EXPECT_FLOAT_EQ(sound->m_fMusicVolume, 0.3f);
    EXPECT_FLOAT_EQ(sound->m_fSoundVolume, 0.7f);
    // The fixture opened this switch, so false can only come from the file.
    EXPECT_FALSE(sound->m_bMusicOpen);
    EXPECT_TRUE(sound->m_bSoundOpen);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 0.7f);
}

}  // namespace
