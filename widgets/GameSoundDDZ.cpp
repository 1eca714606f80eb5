/*
 * Builds sound file paths from names, the table's voice style and a seat's voice kind, then passes
 * them to the sound manager. Effects all leave through QueueEffect, while both music starters stop
 * the current track before starting the next. The only state kept is the music counter; the voice
 * style is read afresh for each sound that depends on it.
 */
#include "widgets/GameSoundDDZ.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Clock.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/SoundManage.h"

namespace {

// The effect paths are built in 128 characters, the music paths in 64.
constexpr int kEffectPathSize = 128;
// snprintf cuts a longer path to 63 characters plus the terminator, so a long music name yields a
// different path rather than an overflow.
constexpr int kMusicPathSize = 64;

// The word of each reaction type in its recordings' names.
const char* const kTalkWord[] = {"cui", "zan", "tiao", "nu"};
// Must match the number of words in kTalkWord and the columns of the table in TalkCount.
constexpr int kTalkTypes = 4;

int VoiceStyle() { return GameViewBase::m_GlobalInfo.iVoiceStyle; }

}  // namespace

GameSoundDDZ* GameSoundDDZ::shareGameSoundDDZ() {
    static GameSoundDDZ* instance = new GameSoundDDZ();
    return instance;
}

GameSoundDDZ::GameSoundDDZ() {
    // Seeding comes first, since the starting music number is drawn from the same generator.
    srand48(static_cast<long>(engine::clock().timeOfDay().seconds));
    m_iMusicCount = static_cast<int>(lrand48() % 2);
}

void GameSoundDDZ::QueueEffect(const char* path) { SoundManage::shareSoundManage()->PlaySoundByFile(path); }

int GameSoundDDZ::TalkCount(int type, int kind) {
    // Recordings per reaction (cui, zan, tiao, nu) for voice kinds 0 and 1.
    static const int kCount[2][kTalkTypes] = {{3, 3, 5, 4}, {3, 3, 3, 2}};
    // The zero for an unknown type is what keeps PlayerTalk from indexing kTalkWord out of range.
    if (type < 0 || type >= kTalkTypes || kind < 0 || kind > 1) return 0;
    return kCount[kind][type];
}

void GameSoundDDZ::PlaySoundFile(const char* folder, const char* name) {
    char path[kEffectPathSize];
    std::snprintf(path, sizeof path, "sound/%s/%s.mp3", folder ? folder : "", name ? name : "");
    QueueEffect(path);
}

void GameSoundDDZ::PlaySoundFile(const char* name) {
    char path[kEffectPathSize];
    std::snprintf(path, sizeof path, "sound/%s.mp3", name ? name : "");
    QueueEffect(path);
}

void GameSoundDDZ::PlayGameSound(int voice, const char* name) {
    char path[kEffectPathSize];
    std::snprintf(path, sizeof path, "sound/%d_%d_%s.mp3", VoiceStyle(), voice, name ? name : "");
    QueueEffect(path);
}

void GameSoundDDZ::PlayGameSound(int voice, const char* folder, const char* name) {
    char path[kEffectPathSize];
    std::snprintf(path, sizeof path, "sound/%s/%s_%d.mp3", folder ? folder : "", name ? name : "",
                  GetPlayerSoundType(voice));
    QueueEffect(path);
}

void GameSoundDDZ::PlayCardSound(int voice, int handType, int value) {
    const int kind = GetPlayerSoundType(voice);
    const bool regional = VoiceStyle() == 1;
    char path[kEffectPathSize];
    // Outside the regional style a triple ignores its value. With voice 7, type 48 and value 5 the
    // path is "sound/card_pt/sanzhang_1_1.mp3"; in style 1 it is "sound/card/48_5_1.mp3".
    if (!regional && handType == 48) {
        std::snprintf(path, sizeof path, "sound/card_pt/sanzhang_1_%d.mp3", kind);
    } else {
        std::snprintf(path, sizeof path, "sound/%s/%d_%d_%d.mp3", regional ? "card" : "card_pt", handType, value, kind);
    }
    QueueEffect(path);
}

void GameSoundDDZ::PlayerTalk(int voice, int type) {
    const int kind = GetPlayerSoundType(voice);
    int count = TalkCount(type, kind);
    if (count <= 0) return;
    const bool regional = VoiceStyle() == 1;
    // The table's counts apply to the regional recordings only; the other folder is always drawn
    // from recordings 1 and 2.
    if (!regional) count = 2;
    // lrand48 is never negative, so the result runs from 1 to count: with count 5, a remainder of
    // 4 picks recording 5.
    const int recording = static_cast<int>(lrand48() % count) + 1;
    char path[kEffectPathSize];
    std::snprintf(path, sizeof path, "sound/%s/%d_%s_%d.mp3", regional ? "urge" : "urge_pt", kind, kTalkWord[type],
                  recording);
    QueueEffect(path);
}

void GameSoundDDZ::PlayBackMusic(int number) {
    if (number == -1) {
        // The counter is raised before use: a start value of 0 plays number 1 first, then 0. An
        // explicit number leaves the counter alone, so the alternation resumes where it was.
        ++m_iMusicCount;
        number = m_iMusicCount % 2;
    }
    char path[kMusicPathSize];
    std::snprintf(path, sizeof path, "sound/eff/game_bk_%d.mp3", number);
    StopBackgroundMusic();
    SoundManage::shareSoundManage()->PlayMusicByFile(path, true);
}

void GameSoundDDZ::PlayBackMusic(const char* name, bool loop) {
    char path[kMusicPathSize];
    std::snprintf(path, sizeof path, "sound/eff/%s", name ? name : "");
    StopBackgroundMusic();
    SoundManage::shareSoundManage()->PlayMusicByFile(path, loop);
}

void GameSoundDDZ::StopBackgroundMusic() { SoundManage::shareSoundManage()->StopBackgroundMusic(); }
