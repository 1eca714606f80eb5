#pragma once
// The audio engine: background music and sound effects. It makes no sound; every call is
// written to a journal (one readable line per call with its arguments and result, e.g.
// "playEffect(sound/click.mp3, loop=0) -> 3") so tests can check what was played.
// File names are recorded as given. Effects are never finished by time: an effect counts as
// playing until it is stopped or unloaded. Engine thread only.
#include <map>
#include <string>
#include <vector>

namespace engine {

class AudioEngine {
public:
    static AudioEngine* getInstance();
    // Deletes the singleton (tests); the next getInstance starts silent with an empty journal.
    static void destroyInstance();

    void preloadBackgroundMusic(const char* path);
    void playBackgroundMusic(const char* path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    // True while music has been started and is neither paused nor stopped.
    bool isBackgroundMusicPlaying() const;
    // The file of the current (playing or paused) music; empty when stopped.
    const std::string& currentBackgroundMusic() const { return musicPath_; }
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    // Volumes are kept in 0..1 (values outside are clamped).
    float getBackgroundMusicVolume() const { return musicVolume_; }
    void setBackgroundMusicVolume(float volume);

    float getEffectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(float volume);
    void preloadEffect(const char* path);
    // Starts an effect; returns its id (never 0; ids are not reused).
    unsigned int playEffect(const char* path, bool loop = false);
    void pauseEffect(unsigned int id);
    void pauseAllEffects();
    void resumeEffect(unsigned int id);
    void resumeAllEffects();
    void stopEffect(unsigned int id);
    void stopAllEffects();
    // Stops the effects of that file and forgets its preload.
    void unloadEffect(const char* path);
    // Ids of the effects playing now (not paused), in start order.
    std::vector<unsigned int> playingEffects() const;

    // Stops everything and releases what was loaded.
    void end();

    const std::vector<std::string>& journal() const { return journal_; }
    void clearJournal() { journal_.clear(); }

private:
    enum class State { Stopped, Playing, Paused };
    struct Effect {
        std::string path;
        bool loop = false;
        State state = State::Playing;
    };

    AudioEngine() = default;
    void record(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void setEffectState(unsigned int id, State from, State to);

    std::vector<std::string> journal_;
    std::string musicPath_;
    bool musicLoop_ = false;
    State musicState_ = State::Stopped;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    unsigned int nextEffectId_ = 1;
    std::map<unsigned int, Effect> effects_;
    std::vector<std::string> preloaded_;
};

}  // namespace engine
