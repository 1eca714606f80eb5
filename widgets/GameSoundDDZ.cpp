#include "widgets/GameSoundDDZ.h"

#include "framework/ui/SoundManage.h"

GameSoundDDZ* GameSoundDDZ::shareGameSoundDDZ() {
    static GameSoundDDZ* instance = new GameSoundDDZ();
    return instance;
}

void GameSoundDDZ::StopBackgroundMusic() { SoundManage::shareSoundManage()->StopBackgroundMusic(); }
