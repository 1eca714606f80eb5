// The card games' sound utility: the sound files each call plays in both voice styles, the
// reaction recordings over many seeds, and the alternating table music, as the engine's
// audio records them.
#include "WidgetsTestEnv.h"

#include "framework/scene/GameViewBase.h"
#include "widgets/GameSoundDDZ.h"

#include <cstdlib>
#include <functional>
#include <set>

namespace {

using namespace widgetstest;

class GameSoundDDZTest : public WidgetsTest {
protected:
    GameSoundDDZ* sound = GameSoundDDZ::shareGameSoundDDZ();
    // The style lives in a static that outlasts a test, so a test whose file names depend on it
    // sets it first. It is read when a sound plays: the same sound object answers differently
    // after a change.
    void Style(int style) { GameViewBase::m_GlobalInfo.iVoiceStyle = style; }
    // The recordings PlayerTalk(voice, type) picks over 300 seeds of the generator.
    std::set<std::string> TalkFiles(int voice, int type) {
        // Each seed fixes the draw, so a run can be repeated. With at most five recordings in a
        // table, 300 draws leave hardly a chance that one is never picked.
        for (long seed = 1; seed <= 300; ++seed) {
            srand48(seed);
            sound->PlayerTalk(voice, type);
        }
        // The effects of all the seeds are taken together, and the set then folds the repeats into
        // one entry per file.
        Lines played = TakeEffects();
        return std::set<std::string>(played.begin(), played.end());
    }
};

TEST_F(GameSoundDDZTest, EachCallPlaysItsFileInBothVoiceStyles) {
    // The voice enters the names in two ways. PlayGameSound without a folder writes the value
    // itself, so 3 gives "0_3_pass" with the style in front. The calls with a folder and the card
    // calls write a kind: 0 and 2 become 0, 1 and 3 become 1. In style 0 a triple's name also
    // leaves out the card value, here 5.
    struct Case {
        const char* call;
        std::function<void(GameSoundDDZ*)> play;
        const char* style0;
        const char* style1;
    } cases[] = {
        {"effect in a folder", [](GameSoundDDZ* s) { s->PlaySoundFile("eff", "deal_card"); }, "sound/eff/deal_card.mp3",
         "sound/eff/deal_card.mp3"},
        {"effect at the top", [](GameSoundDDZ* s) { s->PlaySoundFile("btn"); }, "sound/btn.mp3", "sound/btn.mp3"},
        {"top-level voice, full voice value", [](GameSoundDDZ* s) { s->PlayGameSound(3, "pass"); },
         "sound/0_3_pass.mp3", "sound/1_3_pass.mp3"},
        {"bid voice", [](GameSoundDDZ* s) { s->PlayGameSound(2, "3"); }, "sound/0_2_3.mp3", "sound/1_2_3.mp3"},
        {"voice in a folder, voice kind", [](GameSoundDDZ* s) { s->PlayGameSound(3, "card", "win_1"); },
         "sound/card/win_1_1.mp3", "sound/card/win_1_1.mp3"},
        {"triple", [](GameSoundDDZ* s) { s->PlayCardSound(2, 48, 5); }, "sound/card_pt/sanzhang_1_0.mp3",
         "sound/card/48_5_0.mp3"},
        {"single", [](GameSoundDDZ* s) { s->PlayCardSound(1, 1, 14); }, "sound/card_pt/1_14_1.mp3",
         "sound/card/1_14_1.mp3"},
        {"pair", [](GameSoundDDZ* s) { s->PlayCardSound(0, 32, 3); }, "sound/card_pt/32_3_0.mp3",
         "sound/card/32_3_0.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Style(0);
        c.play(sound);
        Style(1);
        c.play(sound);
        // Exactly two effects in this order, so a sound left over from the case before or played
        // twice fails the comparison.
        EXPECT_EQ(TakeEffects(), Lines({c.style0, c.style1}));
    }
}

TEST_F(GameSoundDDZTest, ReactionVoicesPickEveryRecordingOfTheirTableAndNoOther) {
    // The same voice and type can have tables of different length in each style: three recordings
    // for voice 3, type 2 in style 1, but two in style 0, from another folder. Types outside the
    // tables, such as 7 or -1, play nothing.
    struct Case {
        int voice, type, style;
        std::set<std::string> files;
    } cases[] = {
        {3, 2, 1, {"sound/urge/1_tiao_1.mp3", "sound/urge/1_tiao_2.mp3", "sound/urge/1_tiao_3.mp3"}},
        {3, 2, 0, {"sound/urge_pt/1_tiao_1.mp3", "sound/urge_pt/1_tiao_2.mp3"}},
        {2, 2, 1,
         {"sound/urge/0_tiao_1.mp3", "sound/urge/0_tiao_2.mp3", "sound/urge/0_tiao_3.mp3", "sound/urge/0_tiao_4.mp3",
          "sound/urge/0_tiao_5.mp3"}},
        {1, 3, 1, {"sound/urge/1_nu_1.mp3", "sound/urge/1_nu_2.mp3"}},
        {0, 0, 1, {"sound/urge/0_cui_1.mp3", "sound/urge/0_cui_2.mp3", "sound/urge/0_cui_3.mp3"}},
        {0, 7, 1, {}},
        {0, 7, 0, {}},
        {1, -1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("PlayerTalk(" + std::to_string(c.voice) + ", " + std::to_string(c.type) + ") style " +
                     std::to_string(c.style));
        Style(c.style);
        EXPECT_EQ(TalkFiles(c.voice, c.type), c.files);
    }
}

TEST_F(GameSoundDDZTest, TableMusicAlternatesAndStopsWhatPlayedBefore) {
    // Three calls are needed to see the alternation: the second must differ from the first and the
    // third must return to it. Which of the two tracks comes first is left open.
    sound->PlayBackMusic(-1);
    engine::stepFrames(4);
    sound->PlayBackMusic(-1);
    engine::stepFrames(4);
    sound->PlayBackMusic(-1);
    engine::stepFrames(4);
    const Lines music = Music();
    // Stops the test here if a track is missing, as the lines below index the list.
    ASSERT_EQ(music.size(), 3u);
    EXPECT_NE(music[0], music[1]);
    EXPECT_EQ(music[0], music[2]);
    for (const std::string& m : music) {
        EXPECT_TRUE(m == "sound/eff/game_bk_0.mp3, loop=1" || m == "sound/eff/game_bk_1.mp3, loop=1") << m;
    }
    // Emptied so that the first entry afterwards belongs to the next call, which must stop the old
    // track before it starts its own.
    engine::AudioEngine::getInstance()->clearJournal();
    sound->PlayBackMusic("room_bk.mp3", false);
    engine::stepFrames(4);
    EXPECT_EQ(engine::AudioEngine::getInstance()->journal().front(), "stopBackgroundMusic(release=0)");
    EXPECT_EQ(Music(), Lines({"sound/eff/room_bk.mp3, loop=0"}));
    // Checked before the stop, so that the empty name after it is the work of StopBackgroundMusic.
    EXPECT_FALSE(engine::AudioEngine::getInstance()->currentBackgroundMusic().empty());
    sound->StopBackgroundMusic();
    EXPECT_TRUE(engine::AudioEngine::getInstance()->currentBackgroundMusic().empty());
}

}  // namespace
