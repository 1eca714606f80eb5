#pragma once
// The sound player of the mahjong table: builds the file name of a tile voice, an action or
// status voice, an urge or quick-chat phrase, a table sound or the music, and hands it to the
// framework's sound manager (SoundManage), which queues it and drops it while sound or music
// is switched off. Voices come from the folder "sound1" (path type not 0, the default) or
// "sound" (path type 0); the quick-chat phrases always from "sound1". Created on first use,
// never destroyed. Engine thread only.
#include <string>

namespace fourmj_Zuqhimvelo {

class MJ_GameSound {
public:
    static MJ_GameSound* shareGameSound();

    // "%s/sound-%d-%d.mp3" with folder, sex and tile index (indices above 35 play 36).
    void PlayCardSound(int tile, int sex);
    // "%s/actSound-%d-%d.mp3" with folder, sex and act (12: the bao tile).
    void PlayActSound(int act, int sex);
    // "%s/statusSound-%d-%d-%d.mp3" with folder, sex, type and a variant: sex 0: type 1 or 3 a
    // random 0..1, type 4 a random 0..2, others 0; other sexes: type 3 a random 0..1, others 0.
    void PlayStatusSound(int type, int sex);
    void PlayTalkSound(int a, int b);   // "%s/talkSound-%d-%d.mp3"
    void PlayUrgeSound(int a, int b);   // "%s/urgeSound-%d-%d.mp3"
    // "sound1/urgeSound-%d-%d.mp3" with sex and phrase index.
    void PlayQuickChatSound(int index, int sex);
    // "gamesound/gameSound-%d.mp3"; sound 5 is not started again within 100 ms of its last
    // start (wrapping millisecond clock).
    void PlayGameSound(int n);
    void PlayBtnSound();  // "gamesound/btnSound-0.mp3"
    // The table music "lobby_01.mp3", repeated, only while the table settings' music switch is
    // on; `n` is not used.
    void PlayBackgroundMusic(int n);
    void StopBackgroundMusic();
    void StopAllSound();

    // 0: voices from "sound", other values from "sound1".
    void SetSoundPathType(int type) { m_iSoundPathType = type; }
    int GetSoundPathType() const { return m_iSoundPathType; }
    // The voice set of a voice-sex value: 1 for even values, 0 for odd ones.
    static int GetPlayerSoundType(int sex);

    // The file name of the last request handed to the sound manager (for the log and tests).
    const std::string& LastFile() const { return m_strLastFile; }

private:
    MJ_GameSound();
    const char* Folder() const { return m_iSoundPathType != 0 ? "sound1" : "sound"; }
    void Play(const char* format, ...);

    int m_iSoundPathType = 1;
    bool m_bGameSound5Played = false;
    unsigned m_uGameSound5Time = 0;
    std::string m_strLastFile;
};

}  // namespace fourmj_Zuqhimvelo
