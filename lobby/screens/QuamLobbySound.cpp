/*
 * Carries the saved switches and volumes from the settings store into the shared table settings
 * and the sound manager, then starts or stops the music by the result. PlayLobbyMusic reads the
 * store on each call, so a change made only in the table settings is overwritten.
 */
#include "lobby/screens/QuamLobbySound.h"

#include "engine/UserDefault.h"
#include "framework/scene/GameViewBase.h"
#include "framework/ui/SoundManage.h"

namespace {
const char kLobbyMusic[] = "lobby_01.mp3";
const float kDefaultVolume = 0.4f;
}  // namespace

void ReadLobbySoundSetting() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    GameGlobalInfo& g = GameViewBase::m_GlobalInfo;
    // A key not stored yet counts as on; a stored 0 gives 0, any other number 1.
    g.bMusicOpen = settings->getFloatForKey("key_musci_open", 1.0f) != 0.0f ? 1 : 0;
    g.bSoundOpen = settings->getFloatForKey("key_sound_open", 1.0f) != 0.0f ? 1 : 0;
    g.fMusicVolume = settings->getFloatForKey("key_musci_vol", kDefaultVolume);
    g.fSoundVolume = settings->getFloatForKey("key_sound_vol", kDefaultVolume);
    SoundManage::shareSoundManage()->SetAllAttribute(g.fMusicVolume, g.fSoundVolume, g.bMusicOpen != 0,
                                                     g.bSoundOpen != 0);
}

void PlayLobbyMusic() {
    ReadLobbySoundSetting();
    SoundManage* sound = SoundManage::shareSoundManage();
    if (GameViewBase::m_GlobalInfo.bMusicOpen) {
        sound->PlayMusicByFile(kLobbyMusic, true);
    } else {
        sound->StopBackgroundMusic();
    }
}
