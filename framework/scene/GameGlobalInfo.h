#pragma once
// The table settings record of the process (GameViewBase::m_GlobalInfo): the user, the table
// server in use and its proxy, the values of the launch record and of the authentication
// result, and the player's settings of "setting.conf". Fields in order. Engine thread only.
#include <cstdint>

struct GameGlobalInfo {
    int iUserID;
    char szServerIP[20];       // table server address in use, dotted text
    uint16_t wServerPort;      // its port; the second socket uses port + 1
    char szRoomServerIP[20];   // second address of the chosen room (proxy use without a server list)
    uint16_t wRoomServerPort;
    char szUserString[20];     // sent in the authentication request
    char szAuthenVersion[20];  // "V1.01" or "V1.02", set by the application scene
    int iNoLoginMode;          // 1: the view was created without a user id and does not connect
    int iLoginMode;
    int iRoomKey;              // sent in the authentication request
    uint8_t bUseProxy;         // connect through the proxy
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
    int iNetTestTag;  // sent in network-test requests
    uint8_t bAuthenOK;
    int iResultValueB;
    uint8_t bDebugBox;  // on-screen debug text; stays 0
    int iGameID;        // game id of the current table
    int bIgnoreBroadcast;  // non-zero: broadcasts of the second socket are not shown
    int iAllWinNum;
    char szAgentSection[32];
    char szUserInfo[36];
};
