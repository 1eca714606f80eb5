/*
 * Holds the audio settings and turns play requests into engine calls through two queues. A play
 * call only appends a file name while its switch is on; the scheduler tick later takes at most one
 * entry from each queue and starts it. Volume and stop calls skip the queues and reach the audio
 * engine at once.
 */
#include "framework/ui/SoundManage.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
const float kSoundTick = 0.05f;
}

SoundManage* SoundManage::shareSoundManage() {
    static SoundManage* sound = [] {
        SoundManage* created = new SoundManage();
        created->EnsureTick();
        return created;
    }();
    return sound;
}

void SoundManage::EnsureTick() {
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    engine::ScheduleSelector tick = engine::scheduleSelector(&SoundManage::OnCocosSchedulerTimer);
    // The isScheduled test keeps a single tick running however many requests call this.
    if (!scheduler.isScheduled(tick, this)) scheduler.schedule(tick, this, kSoundTick, false);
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

void SoundManage::PlaySoundByFile(const char* file) {
    if (!m_bSoundOpen || !file) return;
    m_vcSoundFile.push_back(file);
    EnsureTick();
}

void SoundManage::PlayMusicByFile(const char* file, bool loop) {
    if (!m_bMusicOpen || !file) return;
    MusicInfo music;
    music.strFile = file;
    music.bLoop = loop;
    m_vcMusic.push_back(music);
    EnsureTick();
}

void SoundManage::StopAllSound() {
    m_vcSoundFile.clear();
    engine::AudioEngine::getInstance()->stopAllEffects();
}

void SoundManage::StopBackgroundMusic() { engine::AudioEngine::getInstance()->stopBackgroundMusic(); }

bool SoundManage::IsBackgroundMusicPlaying() const {
    // A waiting request counts as playing, so the gap before the next tick does not look like
    // silence to a caller.
    return !m_vcMusic.empty() || engine::AudioEngine::getInstance()->isBackgroundMusicPlaying();
}

void SoundManage::OnCocosSchedulerTimer(float) {
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // No switch test is needed here: SetSoundOpen(false) empties this queue and PlaySoundByFile
    // refuses while off. Three effects queued in one frame start on three successive ticks, 0.05 s
    // apart.
    if (!m_vcSoundFile.empty()) {
        // The name is copied out because the erase below destroys the queue's own string.
        std::string file = m_vcSoundFile.front();
        m_vcSoundFile.erase(m_vcSoundFile.begin());
        audio->playEffect(file.c_str());
    }
    // Music queued before the switch went off waits: it must not start while music is off.
    if (!m_vcMusic.empty() && m_bMusicOpen) {
        MusicInfo music = m_vcMusic.front();
        m_vcMusic.erase(m_vcMusic.begin());
        audio->playBackgroundMusic(music.strFile.c_str(), music.bLoop);
    }
}
