#pragma once
// The card games' sound utility: turns a folder, a name, a seat's voice value and the table's
// voice style (GameViewBase::m_GlobalInfo.iVoiceStyle: 0 normal, 1 regional) into sound file
// paths under "sound/" and queues them with the sound manager (SoundManage), which plays them
// while effects or music are switched on. Every table sound of the card games goes through it.
//
// A seat's voice value is its figure id (PlayerShow); its voice kind is the value's lowest bit.
// Random choices (the first music number, the reaction recording) come from srand48/lrand48;
// the generator is seeded with the engine clock's seconds when the utility is made.
// The singleton lives for the process. Engine thread only.

class GameSoundDDZ {
public:
    static GameSoundDDZ* shareGameSoundDDZ();

    // "sound/<folder>/<name>.mp3" and "sound/<name>.mp3".
    void PlaySoundFile(const char* folder, const char* name);
    void PlaySoundFile(const char* name);
    // Top-level voice "sound/<style>_<voice>_<name>.mp3".
    void PlayGameSound(int voice, const char* name);
    // Voice in a folder "sound/<folder>/<name>_<kind>.mp3".
    void PlayGameSound(int voice, const char* folder, const char* name);
    // The card voice of a play: "sound/card/<type>_<value>_<kind>.mp3" in style 1; in style 0
    // "sound/card_pt/..." and a triple (type 48) says "sanzhang_1_<kind>".
    void PlayCardSound(int voice, int handType, int value);
    // Quick-reaction voice of reaction `type` 0..3 (a random recording); other types play nothing.
    void PlayerTalk(int voice, int type);
    // Stops the music and loops "sound/eff/game_bk_<number>.mp3"; -1 alternates 0 and 1.
    void PlayBackMusic(int number);
    // Stops the music and plays "sound/eff/<name>".
    void PlayBackMusic(const char* name, bool loop);
    void PlayBackMusicRoom() {}
    void StopBackgroundMusic();
    // The voice kind of a voice value: its lowest bit.
    static int GetPlayerSoundType(int voice) { return voice & 1; }

    // Increased at each alternating music start; set to a random 0 or 1 at creation.
    int m_iMusicCount;

private:
    GameSoundDDZ();
    static void QueueEffect(const char* path);
    // Recordings of reaction `type` for voice kind `kind` (0 for none).
    static int TalkCount(int type, int kind);
};
