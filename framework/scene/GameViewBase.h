#pragma once
// The base of every table view, in its least form: the process-wide table settings record
// m_GlobalInfo with its settings file "setting.conf", the launch-record hand-over, the
// view-exists flag, and the background and foreground callbacks the application scene
// calls. The table's connections, authentication, heartbeat and message queue come with the
// table-view base's own work. Engine thread only.
#include <cstdint>

#include "framework/ui/ZorvGameLayer.h"

class GameSceneBase;
class ZorvLoadingBase;
struct UserLoginData;

// The table settings of the process (GameViewBase::m_GlobalInfo), fields in order.
struct GameGlobalInfo {
    int iUserID;
    char szServerIP[20];
    uint16_t wServerPort;
    char szRoomServerIP[20];
    uint16_t wRoomServerPort;
    char szUserString[20];
    char szAuthenVersion[20];
    int iNoLoginMode;  // 1: the view was created without a user id and does not connect
    int iLoginMode;
    int iRoomKey;
    uint8_t bUseProxy;
    char szProxyIP[64];
    int iProxyPort;
    int iResultValueA;
    int iLaunchSum;
    int iVipType;
    int iResultValueC;
    float fMusicVolume;  // 0..1
    float fSoundVolume;  // 0..1
    uint8_t bSettingFlag;
    uint8_t bMusicOpen;
    uint8_t bSoundOpen;
    int iCardCounterMode;
    int iVoiceStyle;
    int iNetTestTag;
    uint8_t bAuthenOK;
    int iResultValueB;
    uint8_t bDebugBox;
    int iGameID;  // game id of the current table
    int bIgnoreBroadcast;
    int iAllWinNum;
    char szAgentSection[32];
    char szUserInfo[36];
};

class GameViewBase : public ZorvGameLayer {
public:
    // Runs the layer's construction with `loading`, remembers the scene, marks a view without
    // a user id as not logging in, reads the settings file and marks the view as existing.
    GameViewBase(GameSceneBase* scene, ZorvLoadingBase* loading);
    // Marks the view as no longer existing.
    ~GameViewBase() override;

    // Reads "setting.conf" of the writable folder into m_GlobalInfo and applies volumes and
    // switches to the sound manager. Eight decimal lines: music volume x 100, sound volume
    // x 100, music on, sound on, setting flag, card-counter mode, voice style, network-test
    // tag. Lines of just a line end are skipped; missing lines keep the defaults (volumes
    // 0.5, switches on, 1, 1, 0). Without the file each volume keeps its value in
    // m_GlobalInfo when strictly between 0.001 and 1, else 0.5.
    static void ReadLocalSetting();
    // Zeroes m_GlobalInfo and takes over the launch record: game id, user id, login mode,
    // result value A, the sum of the two launch values (wrapping), the user string and the
    // user text (both cut to their fields); then the server section name of "agent.txt" and
    // the running win count of the local store.
    static void IniParaInfo(const UserLoginData* data);
    static bool IsViewExist();
    static void SetViewExist(bool exist);

    // The application went to the background: stops the music and every effect.
    virtual void CallBackGameEnterBackGround();
    // The application came back to the foreground.
    virtual void CallBackGameEnterForeGround();

    static GameGlobalInfo m_GlobalInfo;

protected:
    GameSceneBase* m_pGameScene;
};
