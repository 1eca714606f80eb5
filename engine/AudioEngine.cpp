/*
 * Models playback as state alone: playback calls append a line to the journal and update paths,
 * volumes and a map of live effects keyed by id. Music has a single slot that moves between
 * Stopped, Playing and Paused, while an effect carries its own state and leaves the map when
 * stopped. Pausing, resuming or stopping one effect goes through setEffectState, which ignores ids
 * no longer in the map. Plain queries are not journaled.
 */
#include "engine/AudioEngine.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {
AudioEngine* g_instance = nullptr;

const char* orEmpty(const char* s) { return s ? s : ""; }

float clampVolume(float v) {
    // Written as a negation because comparisons with NaN are false: a test for v < 0 would let NaN
    // through.
    if (!(v >= 0.0f)) return 0.0f;  // also NaN
    return v > 1.0f ? 1.0f : v;
}
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!g_instance) g_instance = new AudioEngine();
    return g_instance;
}

void AudioEngine::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

void AudioEngine::record(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts a line after 511 characters and still terminates it, so a long path shortens
    // the entry instead of overrunning buf.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    journal_.emplace_back(buf);
}

void AudioEngine::preloadBackgroundMusic(const char* path) {
    record("preloadBackgroundMusic(%s)", orEmpty(path));
}

void AudioEngine::playBackgroundMusic(const char* path, bool loop) {
    record("playBackgroundMusic(%s, loop=%d)", orEmpty(path), loop ? 1 : 0);
    // A refused call has already been journaled, but the current music, its loop flag and its
    // state stay as they were.
    if (!path || !*path) {
        log("AudioEngine::playBackgroundMusic: no file");
        return;
    }
    musicPath_ = path;
    musicLoop_ = loop;
    musicState_ = State::Playing;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    record("stopBackgroundMusic(release=%d)", releaseData ? 1 : 0);
    musicState_ = State::Stopped;
    musicPath_.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic()");
    // Pausing stopped music must not yield Paused, or a later resume would report music as playing
    // with no file.
    if (musicState_ == State::Playing) musicState_ = State::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic()");
    if (musicState_ == State::Paused) musicState_ = State::Playing;
}

void AudioEngine::rewindBackgroundMusic() { record("rewindBackgroundMusic()"); }

bool AudioEngine::isBackgroundMusicPlaying() const { return musicState_ == State::Playing; }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    // The journal shows the volume after clamping: a request for 1.5 is written as 1.00.
    record("setBackgroundMusicVolume(%.2f)", static_cast<double>(musicVolume_));
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    record("setEffectsVolume(%.2f)", static_cast<double>(effectsVolume_));
}

void AudioEngine::preloadEffect(const char* path) {
    record("preloadEffect(%s)", orEmpty(path));
    if (path && std::find(preloaded_.begin(), preloaded_.end(), path) == preloaded_.end()) preloaded_.emplace_back(path);
}

unsigned int AudioEngine::playEffect(const char* path, bool loop) {
    unsigned int id = nextEffectId_++;
    // Unlike music, a null path still starts an effect: it is stored under an empty path and gets
    // an id.
    effects_[id] = Effect{orEmpty(path), loop, State::Playing};
    record("playEffect(%s, loop=%d) -> %u", orEmpty(path), loop ? 1 : 0, id);
    return id;
}

// Moves one effect from `from` to `to` and does nothing if it is in another state. Stopping is the
// exception: it ignores `from` and erases the entry, so a paused effect can be stopped too.
void AudioEngine::setEffectState(unsigned int id, State from, State to) {
    auto it = effects_.find(id);
    if (it == effects_.end()) return;
    if (to == State::Stopped) {
        effects_.erase(it);
    } else if (it->second.state == from) {
        it->second.state = to;
    }
}

void AudioEngine::pauseEffect(unsigned int id) {
    record("pauseEffect(%u)", id);
    setEffectState(id, State::Playing, State::Paused);
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects()");
    for (auto& e : effects_)
        if (e.second.state == State::Playing) e.second.state = State::Paused;
}

void AudioEngine::resumeEffect(unsigned int id) {
    record("resumeEffect(%u)", id);
    setEffectState(id, State::Paused, State::Playing);
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects()");
    for (auto& e : effects_)
        if (e.second.state == State::Paused) e.second.state = State::Playing;
}

void AudioEngine::stopEffect(unsigned int id) {
    record("stopEffect(%u)", id);
    setEffectState(id, State::Playing, State::Stopped);
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects()");
    effects_.clear();
}

void AudioEngine::unloadEffect(const char* path) {
    record("unloadEffect(%s)", orEmpty(path));
    const std::string name = orEmpty(path);
    for (auto it = effects_.begin(); it != effects_.end();) {
        // erase returns the iterator after the removed entry; advancing the erased iterator itself
        // would be invalid.
        it = it->second.path == name ? effects_.erase(it) : std::next(it);
    }
    preloaded_.erase(std::remove(preloaded_.begin(), preloaded_.end(), name), preloaded_.end());
}

std::vector<unsigned int> AudioEngine::playingEffects() const {
    std::vector<unsigned int> ids;
    // The map is walked in ascending id, which gives start order because ids count up from 1.
    for (const auto& e : effects_)
        if (e.second.state == State::Playing) ids.push_back(e.first);
    return ids;
}

void AudioEngine::end() {
    record("end()");
    // Volumes, the journal and nextEffectId_ are kept, so effects started after end() continue the
    // numbering.
    musicState_ = State::Stopped;
    musicPath_.clear();
    effects_.clear();
    preloaded_.clear();
}

}  // namespace engine
