#pragma once
// The application scene: the lobby view of this application, the table view of each game id
// (13 mahjong, 21 three-seat Dou Di Zhu, 30 partner card game; none for other ids) and the
// authentication version of each game. It supplies no loading layer and no room list of its
// own, so a launch record shows no view. Created once at launch. Engine thread only.
#include "framework/scene/GameSceneBase.h"

class GameScene : public GameSceneBase {
public:
    // Registers the factory of upper windows and the device service, asks the device service
    // for the battery level once, clears its location listener, reads the settings file and
    // prepares the two shared message boxes.
    GameScene();
    // An autoreleased scene.
    static GameScene* create();

    ZorvGameLayer* CreateInstanceLobbyView(bool flag) override;
    ZorvLoadingBase* CreateInstanceLoading() override;
    RoomListLayer* CreateInstanceRoomListLayer(int gameId) override;
    GameViewBase* CreateInstanceGameView(ZorvLoadingBase* loading, int gameId) override;
    int CallBackLoadResource(ZorvGameLayer* layer, int a, int step) override;
    int CallBackCheckNeedPortrait(GameOrientation stored, int gameId) override;
    int CallBackCheckNeedGameBag(int gameId) override;
    int CallBackGetExtraRoomInfoGameID(int gameId) override;
    // "V1.02" for 13 and 30, "V1.01" for 21; other ids leave it alone.
    void CallBackResetGameAuthenVersion(int gameId, int roomKind) override;
    // The lobby's proxy address into the table settings; returns 1.
    int CallBackIntoGameHandle(int gameId, int roomKey, bool next) override;
    void CallBackIntoGame(int gameId, char* text) override;
    int CallBackChangeScene(int gameId) override;
    void QuitGameView(bool showRoomList) override;
    int CallBackQuitAllGame() override;

    // One-shot step scheduled by the lobby: logs the user out, re-loads the stored login
    // values, takes the room list off the stage and rebuilds the lobby view.
    void ReturnToLoginLayer(float dt);

    // Start-up options of desktop builds (188 bytes); stays zero here.
    static unsigned char m_stQuamGlobalSet[188];
};
