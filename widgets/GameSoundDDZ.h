#pragma once
// The card games' sound utility (effects, players' voice lines and table music by folder,
// name, voice kind and voice style), in its least form: the operations the card tables call,
// of which only the music stop acts; building the sound paths and playing them come with the
// utility's own work. The singleton lives for the process. Engine thread only.

class GameSoundDDZ {
public:
    static GameSoundDDZ* shareGameSoundDDZ();

    void PlaySoundFile(const char* folder, const char* name) { (void)folder, (void)name; }
    void PlaySoundFile(const char* name) { (void)name; }
    void PlayGameSound(int voice, const char* name) { (void)voice, (void)name; }
    void PlayGameSound(int voice, const char* folder, const char* name) { (void)voice, (void)folder, (void)name; }
    void PlayCardSound(int voice, int handType, int value) { (void)voice, (void)handType, (void)value; }
    void PlayerTalk(int voice, int type) { (void)voice, (void)type; }
    void PlayBackMusic(int number) { (void)number; }
    void PlayBackMusic(const char* name, bool loop) { (void)name, (void)loop; }
    void PlayBackMusicRoom() {}
    // Stops the music.
    void StopBackgroundMusic();
    // The voice kind of a figure id: its lowest bit.
    static int GetPlayerSoundType(int voice) { return voice & 1; }

private:
    GameSoundDDZ() = default;
};
