#pragma once
// The thrown-item face sounds of the card and mahjong tables, queued with the sound manager.
// The singleton lives for the process. Engine thread only.

class YULKQP_CommonSound {
public:
    static YULKQP_CommonSound* shareGameSound();

    // Queues "com_facesound_<n>.mp3": 0 clap, 1 egg, 2 flower, 3 a coin landing.
    void PlayFaceSound(int n);

private:
    YULKQP_CommonSound() = default;
};
