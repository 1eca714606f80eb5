#pragma once
// SoundManage: the one place of the music and sound-effect settings and of playback
// requests. It keeps the two volumes and switches, refuses requests while their switch is
// off and queues the others: a 0.05 s tick on the engine's scheduler plays at most one
// queued effect and one queued music request, so a burst of effects in one frame is spread
// out over ticks, oldest first.
//
// The instance lives for the process. Its tick is scheduled when it is created and again
// whenever a request finds it gone (the engine's scheduler was replaced). Queued music waits
// while the music switch is off and plays once it is on again. Engine thread only.
#include <string>
#include <vector>

#include "engine/Ref.h"

class SoundManage : public engine::Ref {
public:
    struct MusicInfo {
        std::string strFile;
        bool bLoop = false;
    };

    // The instance, created on first use.
    static SoundManage* shareSoundManage();

    // Stores both volumes and applies them to the engine's music and effects.
    void SetVolumeInfo(float music, float sound);
    // Stores the switch; off also stops the music (queued music requests stay).
    void SetBackgroundMusicOpen(bool open);
    // Stores the switch; off also stops every effect and drops the queued ones.
    void SetSoundOpen(bool open);
    // SetVolumeInfo, then SetSoundOpen, then SetBackgroundMusicOpen.
    void SetAllAttribute(float music, float sound, bool musicOpen, bool soundOpen);
    // Queues the effect when the effect switch is on; otherwise nothing. Null is ignored.
    void PlaySoundByFile(const char* file);
    // Queues the music request when the music switch is on; otherwise nothing.
    void PlayMusicByFile(const char* file, bool loop);
    // Stops every playing effect and drops the queued ones.
    void StopAllSound();
    // Stops the music; queued music requests stay.
    void StopBackgroundMusic();
    // Whether music plays or a music request waits in the queue.
    bool IsBackgroundMusicPlaying() const;

    // The tick: plays the oldest queued effect, then the oldest queued music request.
    void OnCocosSchedulerTimer(float dt);

    float m_fMusicVolume = 0.5f;
    float m_fSoundVolume = 0.5f;
    bool m_bMusicOpen = true;
    bool m_bSoundOpen = true;
    std::vector<std::string> m_vcSoundFile;  // queued effects, oldest first
    std::vector<MusicInfo> m_vcMusic;        // queued music requests, oldest first

private:
    SoundManage() = default;
    void EnsureTick();
};
