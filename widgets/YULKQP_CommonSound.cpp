/*
 * Turns a face sound number into a file name and queues it with the sound manager.
 */
#include "widgets/YULKQP_CommonSound.h"

#include <cstdio>

#include "framework/ui/SoundManage.h"

YULKQP_CommonSound* YULKQP_CommonSound::shareGameSound() {
    static YULKQP_CommonSound* instance = new YULKQP_CommonSound();
    return instance;
}

void YULKQP_CommonSound::PlayFaceSound(int n) {
    char name[32];
    // Any int fits: 11 characters at most make 29, plus the terminator.
    std::snprintf(name, sizeof name, "com_facesound_%d.mp3", n);
    SoundManage::shareSoundManage()->PlaySoundByFile(name);
}
