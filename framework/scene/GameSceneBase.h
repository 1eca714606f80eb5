#pragma once
// GameSceneBase: the mechanism of the one application scene that lives for the whole
// process. It owns the top-level views the player moves between (the lobby view, the room
// list, the current table view and the loading frame), polls the launch data the host
// delivers, decides between the lobby and a direct table entry, chooses the base layout file
// by screen shape, turns the device between its two orientations and passes background and
// foreground events on. The application (GameScene) says which lobby and which table views.
//
// Ownership: the scene holds one reference on each view in its statics (the creation
// reference of what the Create... operations return); a view is released when it is
// replaced, and everything when the scene is destroyed. Engine thread only.
#include <string>

#include "framework/scene/UserLoginData.h"
#include "framework/scene/ZorvGameScene.h"

class GameFarmeBase;
class GameViewBase;
class OsApiCommon;
class RoomListLayer;
class ZorvGameLayer;
class ZorvLoadingBase;

// Screen orientation in the device service's numbering.
enum GameOrientation {
    GAME_ORIENTATION_NONE = -1,  // nothing stored
    GAME_ORIENTATION_LANDSCAPE = 0,
    GAME_ORIENTATION_PORTRAIT = 1,
};

class GameSceneBase : public ZorvGameScene {
public:
    // Zeroes the launch record and the flags, becomes m_pGameScene and hands the build's game
    // id ("game_id" of "agent.txt" [agent_info], when above 0) to the web client.
    GameSceneBase();
    ~GameSceneBase() override;

    // --- the application's part, in slot order ------------------------------------------
    // A new lobby view (creation reference passed to the caller), or null.
    virtual ZorvGameLayer* CreateInstanceLobbyView(bool flag);
    // A new loading layer for a table entry (creation reference passed to the caller), or
    // null: then no loading frame is built.
    virtual ZorvLoadingBase* CreateInstanceLoading() = 0;
    // A new room list (creation reference passed to the caller), or null.
    virtual RoomListLayer* CreateInstanceRoomListLayer(int gameId) = 0;
    // The table view for `gameId` (creation reference passed to the caller), or null.
    virtual GameViewBase* CreateInstanceGameView(ZorvLoadingBase* loading, int gameId) = 0;
    virtual int CallBackLoadResource(ZorvGameLayer* layer, int a, int step) = 0;
    // The orientation a game wants, given the stored one; -1 keeps the current one.
    virtual int CallBackCheckNeedPortrait(GameOrientation stored, int gameId);
    virtual int CallBackCheckNeedGameBag(int gameId);
    virtual int CallBackGetExtraRoomInfoGameID(int gameId);
    virtual int CallBackGetExtraRoomInfoGameID2(int gameId);
    virtual void CallBackResetGameAuthenVersion(int gameId, int roomKind) = 0;
    virtual int CallBackIntoGameHandle(int gameId, int roomKey, bool next);
    virtual void CallBackIntoGame(int gameId, char* text);
    // Window ratio (longer / shorter side of the frame in pixels) above 1.65 / above 2.0.
    virtual bool JudgeIP5Conf();
    virtual bool JudgeIPXConf();
    virtual void CallBackQuitGameShowRoomList();
    // Non-zero: the concrete scene took the table entry over.
    virtual int CallBackChangeScene(int gameId);
    virtual void CallBackChangeGameID(int& gameId);
    virtual void GameResLoadingEnd();
    virtual void HandleMainSocketNetMsg(char* data, int length);
    virtual void GameEnterBackGround();
    virtual void GameEnterForeGround();
    // Turns to the other orientation; `fromLobby` is not read. Returns 1.
    virtual int ChangeDeviceOrientation(bool fromLobby);
    // Leaves the table view: to the room list (true), else back to the lobby in lobby mode
    // or out of the application.
    virtual void QuitGameView(bool showRoomList);
    // Start-up options of desktop builds from their command line; nothing calls it on the
    // device. The base reads none and answers an empty text.
    virtual std::string ParseCommandLine(char* commandLine);
    virtual int CallBackQuitAllGame();

    // --- switching ------------------------------------------------------------------------
    // Rebuilds the lobby view: 0.2 s later (two 0.1 s steps) in orientation 0, else at once.
    void ShowLobbyView(bool flag);
    void ShowRoomList();
    // Creates the table view when there is none and adds it to the scene.
    void ShowGameView();
    void NextFrameShowGameView();  // ShowGameView 0.3 s later
    void ReCreateGameView();       // a fresh table view 0.1 s later
    // Replaces the current table view with a new one for `gameId` (above 0: it also becomes
    // the launch record's game id); not added to the scene.
    GameViewBase* CreateGameView(int gameId);
    // Reads the base layout file chosen by screen shape and sets the design resolution.
    void InitGameOrientation();
    // Decodes the hex launch record and settles the orientation of the table entry.
    void ShowGameFarmeBase(const char* hex);
    // One try of applying the frame of an orientation change; 0 when the device does not
    // report the expected shape yet (with `check`).
    int WhileChangeFrameSize(int width, int height, bool check);
    // The on-screen debug line; drawn only while m_bDebugMsgOn is set (it stays off).
    void DebugMsg(const char* text, bool show);
    // The device service (the registered one, else the interface's defaults).
    static OsApiCommon* shareOsApiBase();

    void onEnter() override;
    void onExit() override;
    // Polls the launch data every frame until it has arrived.
    void update(float dt) override;

    // Scheduled steps.
    void ShowGameNextFrame(float dt);
    void ChangeOrientationBeforeShowLobby(float dt);
    void ShowLobbyViewNextFrame(float dt);
    void OnShowGameViewTimer(float dt);
    void OnReCreateGameViewTimer(float dt);

    // --- statics and members ----------------------------------------------------------------
    static GameSceneBase* m_pGameScene;
    static GameViewBase* m_pGameView;
    static RoomListLayer* m_pRoomList;  // whoever sets it hands its creation reference over
    static ZorvGameLayer* m_pLobbyView;
    static GameFarmeBase* m_pGameFarmeBase;
    static int m_iGameOrientation;
    static bool m_bIfChangOrientationShowLobby;

    UserLoginData m_stUserLoginData;
    bool m_bLobbyMode;
    bool m_bLobbyViewArg;
    bool m_bExpectWideFrame;
    bool m_bDebugMsgOn;

private:
    void DestroyLobbyView();
    void DestroyGameView();
    // Sets the design resolution to the layout's window with the "always_full_screen" policy
    // of "agent.txt" and the layout's content scale factor.
    void ApplyDesignResolution();
};
