#pragma once
// The lobby data: the logged-in player, the lobby's configuration and server answers, the
// last location fix, the per-game configuration and the club and referral records. They live
// in static members of QuamLogicLayer; every lobby screen and table game reads them, only
// the lobby logic, the lobby shell (location) and the club screens write them. Texts are
// zero-terminated char arrays of the sizes given; every record is plain data, zeroed as a
// whole. Engine thread only.
#include <cstdint>

// The answer of the app version check (QuamLobbyInfo::pAppVersionInfo), 520 bytes, zeroed
// when made.
struct QuamAppVersionInfo {
    int iLastVersion;     // latest version number of the answer
    int iState;           // 0 not answered yet, 1 check failed, 2 no update, 3 forced, 4 optional
    char szMessage[300];  // text of the update screen
    char szUrl[212];      // address of the application package
};
static_assert(sizeof(QuamAppVersionInfo) == 520, "the version record is 520 bytes");

// The states of QuamAppVersionInfo::iState.
enum QuamAppVersionState {
    APP_VERSION_PENDING = 0,
    APP_VERSION_CHECK_FAILED = 1,
    APP_VERSION_NO_UPDATE = 2,
    APP_VERSION_FORCED = 3,
    APP_VERSION_OPTIONAL = 4,
};

// The logged-in player (QuamLogicLayer::m_UserInfo).
struct QuamUserInfo {
    int iUserID;             // 0 when nobody is logged in
    char szUserName[20];     // account name (login history)
    char szNickName[32];     // display name
    char szUserPwd[32];      // password (login history, stored encrypted only)
    char szUserToken[32];    // login token of every signed web head
    int iLoginValue20;       // kept for the agent-room screens
    int iMoney;              // coin balance
    int iSex;                // 0 or 1
    int iServerID;           // table server to enter
    int iCenterID;           // centre server to enter
    int iGameID;             // game to enter
    int iRoomCode;           // room to enter
    int iRoomCardNum;        // room-card balance
    int iSpreadRoomCards;    // room cards earned by referral
    int iServerTime;         // server time at login, seconds
    int iLocalLoginTime;     // local time at that moment, seconds
    int iTotalInfullNum;     // purchases so far
    int iLoginValue21;
    int iShareTypeBits;      // 0..3 invite type, 4..5 share type (5 set: invalid), 6..7 lucky-draw share type
    int iUserFlags;          // flag word of the login answer (GetUserInfoFlagOnerBit)
    int iLoginValue33;
    char szHeadImgUrl[200];  // head-picture address
    char szOpenID[52];       // messaging-app open id (stored encrypted)
    char szOpenKey[128];     // messaging-app open key (stored encrypted)
    char szAuthCode[52];     // code of the messaging-app authorisation
    bool bSecondLoginDone;   // the second login step succeeded
    bool bAsyncLogin;        // the login steps run asynchronously
    bool bSpreadInfoAsked;
    bool bActInfoGot;
    int iNoviceActFlag;      // activity answer
    int iActValue;           // activity answer
    int iSpreadCardState;
    int iSpreadNextPage;
    int iSpreadLogCount;
    int iSpreadNextCount;
    int iRedBagFlag[4];      // decimal digits of the red-packet value, units first
    int iInviteType;         // pending invitation; 1: szInviteInfo is a room code
    char szInviteInfo[32];
    int iShareCount;         // shares reported in this run
    char szIosOrderID[64];   // order id of a store purchase
    int bShareRewardOpen;    // bit 1 of iUserFlags
    int bFlag2;              // bit 2 of iUserFlags
    int bFlag3;              // bit 3 of iUserFlags
    int iMonthCardState;     // 2: the player holds a month card
    int iMonthCardValue;
    bool bSkipLoginNotice;   // the next second login step does not notify the listener
    int iGameHandCount;      // mahjong hands played in this run (raised at each hand result)
};

// The lobby's configuration and server answers (QuamLogicLayer::m_LobbyInfo).
struct QuamLobbyInfo {
    int iGameID;                 // "agent.txt" [agent_info] "game_id"
    int iExtraGameID;            // "extra_game_id"
    int iAgentID;                // from the device service
    char szWxAppID[64];          // "wx_app_id"
    char szUseSection[32];       // "use_section", default "release"
    char szWebInterfaceUrl[256]; // "server.conf": "http_url"
    char szResUpdateUrl[256];    // "res_update_url"
    char szSuggestUrl[256];      // "http_suggest_url"
    char szKefuUrl[256];         // "http_kefu_url"
    char szProxyUrl[256];        // "http_proxy_url"
    char szSpreadUrl[128];       // "spread_url"
    char szInviteUrl[128];       // "invite_url"
    char szPackageName[128];     // the application's package name
    float fClientVersion;        // app version number (1.501 for "101.5")
    int iClientVersion;          // fClientVersion x 100, cut
    int bAppUpdateRunning;
    QuamAppVersionInfo* pAppVersionInfo;  // owned by QuamLogicLayer (MakeAppVersionInfo)
    char szSDResPath[128];       // download folder, ending in "/"
    bool bSDResPathUsed;         // szSDResPath is the device's external folder
    char szLastHttpMsgText[128]; // last error text of a web request
    char szDefaultNetErrText[128];
    char szTokenInvalidText[256];
    bool bLoginNoticeDone;       // the listener did not take the login-result notice
    bool bServerConfGot;         // the server configuration has been read
    int iSwitchBit2;             // server switches, each 0 or 1
    int iSwitchNovice;           // bit 1
    int iIosCheckVer;            // bit 0
    int iSwitchBit3;
    int iSwitchBit4;
    char szIosInfullUrl[128];    // "ios_infull_url"
    char szHttpVacUrl[128];      // "http_vac_url"
    int iServerConfValues[24];   // server configuration, offset 8
    char szShareTitle[40];
    char szShareContent[90];
    char szShareContent2[90];
    char szActivityText[90];     // the new-player activity text
    int iServerConfValue324;
    int iServerConfValue328;
    char szVacText1[60];
    char szVacText2[200];
    char szVacText3[60];
    int iPackageType;            // "package_type", default 0
    char szCrashReportID[128];   // "bugly_id"
    int iShareType;              // from iShareTypeBits
    int iLuckDrawShareType;      // from iShareTypeBits
    // The main lobby's add-account tip (its kind and texts, for the add-account guide).
    int iAddWXTipsType;
    char szAddWXTips1[128];
    char szAddWXTips2[256];
};

// The last location fix (QuamLogicLayer::m_GPSInfo). The table games send it as it is, so
// the layout is fixed: 180 bytes, offsets as commented.
#pragma pack(push, 1)
struct QuamGPSInfo {
    int32_t iState;          // 0: 1 when a fix with an address is present
    uint8_t bReported;       // 4: the fix has been sent to the web interface
    uint8_t bLocationInUse;  // 5: updates run while the lobby is shown
    uint8_t cReserved1[2];   // 6
    float fLongitude;        // 8
    float fLatitude;         // 12
    uint8_t cReserved2[4];   // 16
    char szCity[32];         // 20
    char szDistrict[32];     // 52
    char szStreet[64];       // 84
    char szStreetNum[32];    // 148
};
#pragma pack(pop)
static_assert(sizeof(QuamGPSInfo) == 180, "the location record is sent as it is");

// One game's configuration of the per-game configuration answer (QuamLogicLayer::m_GameConInfo).
struct QuamGameConInfo {
    int iGameID;
    int iFreeBeginTime;      // free room cards, server seconds (both exclusive)
    int iFreeEndTime;
    int iShareTitleBeginTime;
    int iShareTitleEndTime;
    char szShareTitle[92];   // used strictly inside its window
    char szShareExtraText[90];
};

// One game's create-room rule set (QuamLogicLayer::m_mapCreateRoomDef), 31 i32 decoded from
// the four packed rule words of the game's room-card room type by the lobby's room list:
// [0] game id; [1..5] round-count options; [6..10] and [11..15] two more option rows (the
// agent rooms read [1 + 5p + g] as the number of games of player choice p and game choice g);
// [26..30] the room-card cost of round-count option 1..5.
struct CreateRoomDef {
    int iValue[31];
};

// One club of the player (QuamLogicLayer::m_vcLeagueInfo).
struct LeagueInfo {
    int iClubID;
    char szClubName[32];
    char szClubImgUrl[200];
};

// The club shown by the club screens (QuamLogicLayer::m_ClubInfo).
struct LobbyClubInfo {
    int iClubID;
    char szClubName[32];
    int iRoomCardNum;        // compared with the room cost by the create-room dialog
    char szOwnerName[32];
    int iMemberNum;
    char szNotice[400];
    int iOwnerFlag;          // 1: the room list checks purchases
    char szCodeText[20];
};

// One open room of the current club (QuamLogicLayer::m_vcClubRoomInfo).
struct ClubRoomInfo {
    int iRoomCode;
    int iGameNum;
    char szUserIDs[64];      // joined by ","
    char szNickNames[128];   // joined by "^&*"
    int iRuleValue;
    char szText[20];
    int iGameID;
};

// The club looked up by id before joining (QuamLogicLayer::m_ApplyingClubInfo).
struct ClubApplyInfo {
    int iClubID;
    char szClubName[32];
    char szDescription[200];
    int iApplyFlag;          // 1: the preview is offered
    char szClubImgUrl[200];
    int iValue;
    char szText[32];
};

// One invitation to a club (QuamLogicLayer::m_vcUserClubInviteInfo).
struct TXUserClubInviteInfo {
    int iClubID;
    char szClubName[32];
    char szInviterName[32];
    char szClubImgUrl[200];
    char szTimeText[20];
};

// One pending application to a club (QuamLogicLayer::m_vcUserClubApplyInfo).
struct TXUserClubApplyInfo {
    int iClubID;
    char szClubName[32];
    char szDescription[200];
    char szClubImgUrl[200];
    char szTimeText[20];
};

// Records of the referral screens, kept as the web answer carries them.
struct QuamSpreadLogInfo {
    unsigned char cData[40];
};
struct QuamSpreadNextUser {
    unsigned char cData[240];
};

// One proxy of the proxy list.
struct ProxyInfo {
    char szAddress[64];
    int iPort;
};

// One head-picture address of a player (web type 46).
struct UserHeadUrl {
    int iUserID;
    char szHeadUrl[200];  // at most 199 characters
};
