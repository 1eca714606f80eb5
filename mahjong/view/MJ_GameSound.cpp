/*
 * Turns game events into sound file names and hands them to SoundManage for playback. The effect
 * methods go through Play, which formats the name and records it in m_strLastFile; background
 * music skips Play but records its name too. One shared instance holds this state.
 */
#include "mahjong/view/MJ_GameSound.h"

#include "engine/UserDefault.h"
#include "framework/scene/GameViewBase.h"
#include "framework/store/BaseGlobal.h"
#include "framework/store/ZorvRand.h"
#include "framework/ui/SoundManage.h"

#include <cstdarg>
#include <cstdio>

namespace fourmj_Zuqhimvelo {

namespace {

const int kHighestTileSound = 36;
const int kDebouncedGameSound = 5;
const unsigned kGameSoundGapMs = 100;

}  // namespace

MJ_GameSound* MJ_GameSound::shareGameSound() {
    // Built on the first call and never deleted, so the sound path setting is read from
    // UserDefault just once, with 1 as the default.
    static MJ_GameSound* s_pSound = new MJ_GameSound();
    return s_pSound;
}

MJ_GameSound::MJ_GameSound() { m_iSoundPathType = engine::UserDefault::getInstance()->getIntegerForKey("key_sound_type", 1); }

void MJ_GameSound::Play(const char* format, ...) {
    char file[128];
    va_list args;
    va_start(args, format);
    // Names longer than 127 characters are cut to fit the buffer.
    std::vsnprintf(file, sizeof file, format, args);
    va_end(args);
    m_strLastFile = file;
    SoundManage::shareSoundManage()->PlaySoundByFile(file);
}

void MJ_GameSound::PlayCardSound(int tile, int sex) {
    // Tiles above 35 share sound 36, so 40 gives 36 while 35 stays 35; low values are not clamped.
    Play("%s/sound-%d-%d.mp3", Folder(), sex, tile > kHighestTileSound - 1 ? kHighestTileSound : tile);
}

void MJ_GameSound::PlayActSound(int act, int sex) { Play("%s/actSound-%d-%d.mp3", Folder(), sex, act); }

void MJ_GameSound::PlayStatusSound(int type, int sex) {
    // Combinations not picked out below keep variant 0.
    int variant = 0;
    if (sex == 0) {
        if (type == 1 || type == 3) variant = static_cast<int>(ZorvRand(2));
        else if (type == 4) variant = static_cast<int>(ZorvRand(3));
    } else if (type == 3) {
        variant = static_cast<int>(ZorvRand(2));
    }
    Play("%s/statusSound-%d-%d-%d.mp3", Folder(), sex, type, variant);
}

void MJ_GameSound::PlayTalkSound(int a, int b) { Play("%s/talkSound-%d-%d.mp3", Folder(), a, b); }

void MJ_GameSound::PlayUrgeSound(int a, int b) { Play("%s/urgeSound-%d-%d.mp3", Folder(), a, b); }

void MJ_GameSound::PlayQuickChatSound(int index, int sex) { Play("sound1/urgeSound-%d-%d.mp3", sex, index); }

void MJ_GameSound::PlayGameSound(int n) {
    if (n == kDebouncedGameSound) {
        const unsigned now = GetTime();
        // Unsigned subtraction keeps the gap right when the clock wraps. A skipped call leaves the
        // stored time alone, so the gap runs from the last one played.
        if (m_bGameSound5Played && now - m_uGameSound5Time < kGameSoundGapMs) return;
        m_bGameSound5Played = true;
        m_uGameSound5Time = now;
    }
    Play("gamesound/gameSound-%d.mp3", n);
}

void MJ_GameSound::PlayBtnSound() { Play("gamesound/btnSound-0.mp3"); }

void MJ_GameSound::PlayBackgroundMusic(int) {
    if (!GameViewBase::m_GlobalInfo.bMusicOpen) return;
    m_strLastFile = "lobby_01.mp3";
    SoundManage::shareSoundManage()->PlayMusicByFile("lobby_01.mp3", true);
}

void MJ_GameSound::StopBackgroundMusic() { SoundManage::shareSoundManage()->StopBackgroundMusic(); }

void MJ_GameSound::StopAllSound() { SoundManage::shareSoundManage()->StopAllSound(); }

// Even values give 1 and odd ones 0, negatives included.
int MJ_GameSound::GetPlayerSoundType(int sex) { return sex % 2 == 0 ? 1 : 0; }

}  // namespace fourmj_Zuqhimvelo
