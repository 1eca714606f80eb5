#pragma once
// The lobby's process-wide logic object. It loads the build and server configuration
// ("agent.txt", "server.conf"), logs the player in (messaging-app authorisation in two steps,
// or a guest account), keeps the login values encrypted in the local store, sends the lobby's
// signed web requests (QuamWebMsg.h) and stores their answers in the lobby data
// (QuamLobbyData.h), and tells one listener, the lobby shell, what happened. It is a base
// layer only to receive asynchronous web answers; the application scene adds it once and it
// is never shown.
//
// Blocking requests return, by one convention: 0 success (the answer's fields are taken over);
// 1 transport failure, or an answer that does not hold what it claims (the last web message
// text becomes the default network error text); otherwise the server's error code, with its
// text as the last web message text (97: the user token is no longer valid). A failure never
// changes the stored user, lobby or club data.
//
// Secrets (token, open key, authorisation code) never reach the log in full. Engine thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/ZorvGameLayer.h"
#include "lobby/logic/IQuamLogicLayerInterface.h"
#include "lobby/logic/QuamLobbyData.h"

class QuamWebRecord;

class QuamLogicLayer : public ZorvGameLayer {
public:
    // The singleton, created on first use; every call also sets the web client's blocking
    // time-out to 10 s. Whoever adds it to the scene takes its creation reference over.
    static QuamLogicLayer* shareQuamLogicLayer();
    // Forgets the singleton.
    ~QuamLogicLayer() override;

    // Reads "agent.txt" [agent_info] and the active section of "server.conf" into the lobby
    // record, registers the web-interface (and proxy) address for hex-coded requests, takes
    // the agent id and prepares the download folder.
    void LoadLocalConf();

    // Loads the stored login values, then reports the start of the client (asynchronously).
    void onEnter() override;
    // Drops this layer's queued web requests and downloads: none of their answers or
    // callbacks reaches it afterwards.
    void onExit() override;

    // --- Signed web requests ---------------------------------------------------------------
    // Fills and signs the 144-byte head of `record` (`length` bytes, zeroed by the caller with
    // its body written from offset 144): MD5 of bytes 32..length-1 followed by the 18-character
    // signing text, as 32 lower-case hex digits at 0; type at 32, `time` at 36, the device's
    // MAC text at 40 (40 bytes), 1 at 80, the agent id at 84, "V%.2f" of the client version at
    // 88 (16 bytes), the user id at 104, the token at 108 (32 bytes), the build's game id at
    // 140. False (nothing signed) when `length` is below 144 or above 1038 or the signing text
    // is not configured.
    static bool FillTXWebMsgHead(int type, int time, char* record, int length);

    // --- Login -----------------------------------------------------------------------------
    // First login step (web type 3) with the stored open id and key and the authorisation
    // code; on success the second step follows in the same mode. Asynchronous: the answer is
    // handled when it arrives (0 returned now).
    int UserLogin(bool async);
    // Second login step (web type 7).
    int UserLoginSecond(bool async);
    // Guest registration (web type 161, blocking).
    int RandRegUser();
    // The stored open id and key (the whole user record is cleared when either is missing).
    void LoadUserLocalInfo();
    void SaveUserLocalInfo();
    // The stored guest user id and token.
    void LoadRandRegUserInfo();
    void SaveRandRegUserInfo();
    // The login history "mylogin.cf" (section "my_login_info") in the writable folder.
    void WriteUserLoginInfo();
    // An int of the local store under "<key>_<user id>" (flushed after writing).
    void SetZorvLocalDefaultInfoInt(const char* key, int value);
    int GetZorvLocalDefaultInfoInt(const char* key, int def);

    // --- Rooms, configuration, referral, clubs (blocking) ----------------------------------
    // The player's pending room (type 36): 0 when there is one, 1 when there is none.
    int CheckRoomCode();
    // Room lookup by code (type 11): the room's code, game, centre and server go into the
    // user record.
    int JoinRoomReq(int roomCode);
    // Head-picture addresses (type 46) of `ids` (those above 0), as blocking requests with
    // answers of up to `answerSize` bytes (one request per id list of at most 59
    // characters): 0 with the answered entries appended to `out`; on any failure non-zero
    // and `out` empty.
    int GetUserHeadUrls(const std::vector<int>& ids, int answerSize, std::vector<UserHeadUrl>* out);
    // Server switches and share texts (type 32).
    int GetServerConf();
    // Free room cards (type 48): 0; -1 transport failure; -2 the server refused.
    int GetFreeRoomCard();
    // Collect referral room cards (type 14).
    int DrawRoomCardFromSpread();
    // Red packet of `kind` 1 or 2 (type 35).
    int GetSelfRedBag(int kind);
    // Referral reward log (type 13).
    int GetUserSpreadLogInfo();
    // Proxy list (type 88).
    int GetProxyInfoFromServer();
    // Activity values (type 82), blocking or asynchronous.
    int GetActInfo(bool async);
    int GetClubInfoReq(int clubId);             // type 89: m_ApplyingClubInfo
    int GetUserClubInviteReq();                 // type 106: applications and invitations
    int UserJoinClubReq(int clubId, int mode);  // type 107: 1 apply, 3 accept, 4 refuse
    int UserQuitClubReq(int clubId);            // type 108
    int GetLeagueListReq();                     // type 109, then the first club's rooms
    int GetLeagueRoomListReq(int clubId);       // type 110: m_ClubInfo and its rooms

    // --- Asynchronous requests -------------------------------------------------------------
    void AsyncGetTopRollBull();                     // 51
    void AsyncGetGameConfigInfo();                  // 50
    void AsyncSendWXShareRt();                      // 84
    void AsyncGetSpreadNextUsers(int page, int count);  // 81
    // 49, answered to `layer`; only while it is running.
    void AsyncCheckInfull(ZorvGameLayer* layer);
    // Location report (type 39), only with a network: "%f,%f" text and the address.
    void TXSendGPS(const char* lonLat, const char* address);

    void CallBackAsyncHttpRes(char* data, int iLen, char* url, int iMsgType, int iRt) override;

    // --- Proxies -----------------------------------------------------------------------------
    // The next proxy into `address` (capacity `addressSize`) and `port`: with `same`, the one
    // given last (1). Otherwise a random first entry, then the next ones in turn, until every
    // entry has been tried once (1); then the list is fetched again and a random entry of the
    // new list is given with 0 (0 with an empty address when the list is still empty).
    int GetProxyInfo(char* address, int addressSize, int& port, bool same);

    // --- Lobby data --------------------------------------------------------------------------
    // Server time now: iServerTime plus the local seconds since iLocalLoginTime, never less
    // than iServerTime.
    static int GetServerTime();
    // Bit n of iUserFlags for n in 1..31 (bit 0 the lowest), bit 31 for n = 32, else 0.
    static int GetUserInfoFlagOnerBit(int n);
    // True while the server time lies strictly inside the game's free-room-card window.
    static bool IfRoomCardFree(int gameId);
    // Zeroes the user record and drops the referral data (logout).
    static void ClearUserLoginInfo();
    // Clears the referral-asked flag and the referral log, so the referral data is asked again.
    void SetNeedGetSpreadInfoAgain();
    static int GetPlatForm() { return 1; }
    // Store-review mode: off.
    static int IfIosCheckVer() { return 0; }
    // "if_show_ddz" of [GAME_CONFIG] in "<writable folder>actDynConf.conf" (default 1) is 1.
    static bool IfShowDDZ();

    // --- App and resource update --------------------------------------------------------------
    // Starts a resource update when one is due: not in store-review mode, with a network, and
    // when none completed in the last 599 s ("quam_last_update_res" of the local store). The
    // downloader compares "files.dat" of the update folder with the writable folder and
    // fetches what changed; the listener's CallBackVerAllDownRt reports the end (0 and null,
    // or the downloader's error and the file). 1 when started, else 0.
    int JudgeUpdateGameRes();
    // Sends the app version check (type 34) with a new version record (state 0); its answer
    // sets the state (QuamAppVersionState): 1 on any failure or a short answer; else 2, or 3
    // when the client is older than the minimum, or older than the latest with update level
    // 2; 4 for level 1.
    void AsyncCheckAppVersion();
    // Starts the download of the version record's package into szSDResPath (one redirect
    // followed); 0 when one is already running, else 1. Progress and the end reach the
    // listener (CallBackUpdateInstallStatus, CallBackUpdateInstallResult: 0, or 3 with the
    // downloader's error). Only an http(s) address is fetched (else 3 with HTTP_RT_NO_HTTP),
    // and only a whole package goes to the device's installer (InstattPpp), the only place
    // it is handed to (else 3 with HTTP_RT_BODY_ERROR).
    int UpdateAndInstallGame();
    // The version record (m_LobbyInfo.pAppVersionInfo), made zeroed when there is none.
    static QuamAppVersionInfo* MakeAppVersionInfo();
    // Frees the version record and clears the pointer (an optional update declined).
    static void FreeAppVersionInfo();

    // The downloader's reports (resource update and package download).
    void CallBackDownloadProcessSize(char* file, int done, int total, int filesDone, int fileCount) override;
    void CallBackDownloadFileDone(char* file, int filesDone, int fileCount) override;
    void CallBackDownloadError(char* file, int iError) override;
    void CallBackVerAllDownOK(char* file) override;

    // --- Back to the login screen ---------------------------------------------------------------
    // Logs the user out, re-loads the stored login values, takes the room list off the stage
    // and rebuilds the lobby view (which then shows the login screen).
    static void ReturnToLoginNow();
    // The same `delay` seconds later, as a one-shot step of this object: the lobby view that
    // asks for it is replaced by the step, and this object outlives it.
    void ScheduleReturnToLoginLayer(float delay);
    void ReturnToLoginLayer(float dt);

    void SetListener(IQuamLogicLayerInterface* listener) { m_pListener = listener; }
    IQuamLogicLayerInterface* GetListener() const { return m_pListener; }

    static QuamUserInfo m_UserInfo;
    static QuamLobbyInfo m_LobbyInfo;
    static QuamGPSInfo m_GPSInfo;
    static std::map<int, QuamGameConInfo> m_GameConInfo;
    // Create-room rule sets by game id, filled by the lobby's room list.
    static std::map<int, CreateRoomDef> m_mapCreateRoomDef;
    static LobbyClubInfo m_ClubInfo;
    static ClubApplyInfo m_ApplyingClubInfo;
    static std::vector<ClubRoomInfo> m_vcClubRoomInfo;
    static std::vector<LeagueInfo> m_vcLeagueInfo;
    static std::vector<TXUserClubInviteInfo> m_vcUserClubInviteInfo;
    static std::vector<TXUserClubApplyInfo> m_vcUserClubApplyInfo;
    static std::vector<std::unique_ptr<QuamSpreadNextUser>> m_vcSpreadNextUsers;
    static std::vector<QuamSpreadLogInfo> m_vcUserSpreadLog;
    static std::vector<int> m_vcShowGamID;  // 13, 30, 21

    std::vector<ProxyInfo> m_vcProxyInfo;
    int m_iProxyIndex = -1;    // current entry, -1 before the first
    int m_iProxyTried = 0;     // entries given in this round
    int m_iSpreadAskPage = 0;  // referral page asked for last
    bool bResUpdateRunning = false;
    int m_iPackageSize = 0;  // the package's size as its answer announced it (0: unknown)

private:
    QuamLogicLayer();

    // Signs and sends `record` blocking into an answer buffer of `capacity` bytes: 0 with
    // the received bytes in `answer`, or the convention's transport failure (1).
    int Exchange(const char* name, QuamWebRecord& record, int capacity, std::vector<char>* answer);
    // Exchange followed by CheckAnswer: 0 means `answer` holds a successful answer.
    int SendBlocking(const char* name, QuamWebRecord& record, int capacity, std::vector<char>* answer);
    // Reads a successful answer; false when it does not hold what it claims.
    using AnswerReader = std::function<bool(const char* data, int length)>;
    // SendBlocking, then `read` (may be null) on a successful answer: the convention's result,
    // a malformed answer acting like a transport failure.
    int Request(const char* name, QuamWebRecord& record, int capacity, const AnswerReader& read);
    // Request for the club requests, whose lists need the larger buffer and whose transport
    // failure shows "http_error_txt_2" of "base_txt.conf" when the package has it.
    int ClubRequest(const char* name, QuamWebRecord& record, const AnswerReader& read);
    // The asynchronous send of `record` for `layer`.
    void SendAsync(QuamWebRecord& record, ZorvGameLayer* layer);
    // The convention for an answer already received: 0 for rt 0, else the code (text taken).
    int CheckAnswer(const char* name, const char* data, int length);
    // The convention's transport failure: the default network error text, result 1.
    int TransportFailure(const char* name, int result);
    int MalformedAnswer(const char* name);

    // A login step: asynchronous (answered through the dispatch), or blocking with its answer
    // handled by `handle`; a blocking transport failure ends the login attempt (1).
    int SendLoginStep(const char* name, QuamWebRecord& record, bool async,
                      int (QuamLogicLayer::*handle)(const char*, int));
    int HandleUserLoginRes(const char* data, int length);
    int HandleUserLoginSecondRes(const char* data, int length);
    void HandleTopRollBullRes(const char* data, int length);
    void HandleGameConfigRes(const char* data, int length);
    void HandleSpreadNextUsersRes(const char* data, int length);
    int HandleActInfoRes(const char* data, int length);
    void HandleShareResultRes(const char* data, int length);
    void HandleAppVersionRes(const char* data, int length, bool failed);
    int UpdateAndInstallGameInner();
    // The package download ended: the flag cleared, the listener told.
    void EndPackageDownload(int result, int code);
    void NotifyLoginRt(bool ok, bool noticeDone);
    // A lobby message for the player: logged, and shown over the lobby view when it is on the
    // stage, in the shared box or (inGameBox) in an in-game box of its own.
    void ShowLobbyMessage(const char* text, bool inGameBox = false);
    // Lobby text `line` filled with `value`; a text that is not a format of one number (the
    // text file can be replaced by a resource update) is logged and not shown.
    void ShowLobbyNumberText(int line, int value, bool inGameBox = false);

    // The referred-player cache "<writable>quam_spread_next_<user>.dat".
    void LoadSpreadNextUsers();
    void SaveSpreadNextUsers();

    IQuamLogicLayerInterface* m_pListener = nullptr;
};

// The singleton, null until created and after it was destroyed.
extern QuamLogicLayer* g_pLogicLayer;
