#include "framework/ui/SoundManage.h"

#include "engine/AudioEngine.h"

SoundManage* SoundManage::shareSoundManage() {
    static SoundManage* sound = new SoundManage();
    return sound;
}

void SoundManage::SetVolumeInfo(float music, float sound) {
    m_fMusicVolume = music;
    m_fSoundVolume = sound;
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(music);
    engine::AudioEngine::getInstance()->setEffectsVolume(sound);
}

void SoundManage::SetBackgroundMusicOpen(bool open) {
    m_bMusicOpen = open;
    if (!open) StopBackgroundMusic();
}

void SoundManage::SetSoundOpen(bool open) {
    m_bSoundOpen = open;
    if (!open) StopAllSound();
}

void SoundManage::SetAllAttribute(float music, float sound, bool musicOpen, bool soundOpen) {
    SetVolumeInfo(music, sound);
    SetSoundOpen(soundOpen);
    SetBackgroundMusicOpen(musicOpen);
}

void SoundManage::StopAllSound() { engine::AudioEngine::getInstance()->stopAllEffects(); }

void SoundManage::StopBackgroundMusic() { engine::AudioEngine::getInstance()->stopBackgroundMusic(); }
