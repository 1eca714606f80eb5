#pragma once
// The one place of the music and sound-effect settings, in its least form: the two volumes
// and switches, applied to the engine's audio, and stopping. Queued playback comes with the
// sound manager's own work. Engine thread only.
#include "engine/Ref.h"

class SoundManage : public engine::Ref {
public:
    // The instance, created on first use; it lives for the process.
    static SoundManage* shareSoundManage();

    // Stores both volumes and applies them to the engine's music and effects.
    void SetVolumeInfo(float music, float sound);
    // Stores the switch; off also stops the music.
    void SetBackgroundMusicOpen(bool open);
    // Stores the switch; off also stops every effect.
    void SetSoundOpen(bool open);
    // SetVolumeInfo, then SetSoundOpen, then SetBackgroundMusicOpen.
    void SetAllAttribute(float music, float sound, bool musicOpen, bool soundOpen);
    // Stops every playing effect.
    void StopAllSound();
    // Stops the music.
    void StopBackgroundMusic();

    float m_fMusicVolume = 0.5f;
    float m_fSoundVolume = 0.5f;
    bool m_bMusicOpen = true;
    bool m_bSoundOpen = true;

private:
    SoundManage() = default;
};
