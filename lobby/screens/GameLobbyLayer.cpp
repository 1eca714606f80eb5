#include "lobby/screens/GameLobbyLayer.h"

namespace {
GameLobbyLayer* g_pGameLobbyLayer = nullptr;
}

bool GameLobbyLayer::m_bFirstEnterLobby = true;

GameLobbyLayer::GameLobbyLayer(GameSceneBase* scene, ZorvLoadingBase* loading)
    : ZorvGameLayer(loading), m_pGameScene(scene) {
    g_pGameLobbyLayer = this;
}

GameLobbyLayer::~GameLobbyLayer() {
    if (g_pGameLobbyLayer == this) g_pGameLobbyLayer = nullptr;
}

GameLobbyLayer* GameLobbyLayer::shareGameLobbyLayer() { return g_pGameLobbyLayer; }

void GameLobbyLayer::CallBackEnterBackGround() {}

void GameLobbyLayer::CallBackEnterForeGround() {}
