#pragma once
// Test environment of the media widgets: the scene environment of the framework's tests
// (scratch writable folder, the shipped assets as resource root, stepped clock, engine and
// framework state reset), a running scene with the application's engine hooks (deferred
// removals at the end of each frame), the sound manager switched on with an empty queue, and
// the sounds the engine's audio was asked to play.
#include "engine/AudioEngine.h"
#include "engine/Image.h"
#include "engine/RefPtr.h"
#include "engine/testing/FrameStepper.h"
#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/SoundManage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace widgetstest {

using Lines = std::vector<std::string>;

class WidgetsTest : public spinetest::SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        ResetSound();
        scene = RunHookedScene();
    }
    void TearDown() override {
        SpineTest::TearDown();
        ResetSound();
    }
    static void ResetSound() {
        SoundManage* sound = SoundManage::shareSoundManage();
        sound->m_vcSoundFile.clear();
        sound->m_vcMusic.clear();
        sound->m_bMusicOpen = sound->m_bSoundOpen = true;
    }
    // Effect files the engine's audio played, in order (the sound manager plays one a tick).
    static Lines Effects() { return Played("playEffect(", ','); }
    // Music files with their loop flag: "sound/eff/game_bk_0.mp3, loop=1".
    static Lines Music() { return Played("playBackgroundMusic(", ')'); }
    static Lines Played(const std::string& call, char end) {
        Lines out;
        for (const std::string& line : engine::AudioEngine::getInstance()->journal()) {
            if (line.compare(0, call.size(), call) != 0) continue;
            out.push_back(line.substr(call.size(), line.find(end) - call.size()));
        }
        return out;
    }
    // Runs the sound manager's ticks until the queue is empty, then returns what was played
    // and forgets it.
    static Lines TakeEffects() {
        for (int i = 0; i < 60000 && !SoundManage::shareSoundManage()->m_vcSoundFile.empty(); ++i) engine::stepFrames(1);
        Lines played = Effects();
        engine::AudioEngine::getInstance()->clearJournal();
        return played;
    }

    // Saves RGBA pixels as NAME.png in the folder GC_SCREENSHOT_DIR names, when it is set,
    // for a look.
    static void SaveForLook(const char* name, const std::vector<uint8_t>& rgba, int width, int height) {
        const char* dir = std::getenv("GC_SCREENSHOT_DIR");
        if (!dir) return;
        engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
        EXPECT_TRUE(image->initWithRawRGBA(rgba.data(), width, height));
        EXPECT_TRUE(image->saveToFile(std::string(dir) + "/" + name + ".png"));
    }

    engine::Scene* scene = nullptr;
};

}  // namespace widgetstest
