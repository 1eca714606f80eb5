#include "lobby/logic/QuamLogicLayer.h"

#include "engine/Log.h"
#include "framework/net/ZorvWebClient.h"
#include "framework/store/BoundedCopy.h"

QuamLogicLayer* g_pLogicLayer = nullptr;
QuamLobbyInfo QuamLogicLayer::m_LobbyInfo;

QuamLogicLayer::QuamLogicLayer() : ZorvGameLayer(nullptr) {}

QuamLogicLayer::~QuamLogicLayer() {
    if (g_pLogicLayer == this) g_pLogicLayer = nullptr;
}

QuamLogicLayer* QuamLogicLayer::shareQuamLogicLayer() {
    if (!g_pLogicLayer) g_pLogicLayer = new QuamLogicLayer();
    ZorvWebClient::shareWebClient()->m_iBlockTimeOut = 10;
    return g_pLogicLayer;
}

void QuamLogicLayer::GetProxyInfo(char* address, int addressSize, int& port, bool) {
    CopyBounded(address, addressSize, "");
    port = 0;
}

void QuamLogicLayer::ClearUserLoginInfo() { engine::log("QuamLogicLayer::ClearUserLoginInfo"); }

void QuamLogicLayer::LoadUserLocalInfo() { engine::log("QuamLogicLayer::LoadUserLocalInfo"); }
