#pragma once
// The lobby's process-wide logic object, in its least form: the singleton the application
// scene adds once, the lobby record's leading values, and the operations the scene calls.
// Login, the signed requests and the lobby data come with the lobby logic's own work.
// Engine thread only.
#include "framework/ui/ZorvGameLayer.h"

// The lobby record (QuamLogicLayer::m_LobbyInfo); its leading fields, in order.
struct QuamLobbyInfo {
    int iGameID;       // the build's game id
    int iExtraGameID;  // the build's extra game id
    int iAgentID;      // from the device service
};

class QuamLogicLayer : public ZorvGameLayer {
public:
    // The singleton, created on first use; also sets the web client's blocking time-out to
    // 10 s. Whoever adds it to the scene takes its creation reference over.
    static QuamLogicLayer* shareQuamLogicLayer();
    // Forgets the singleton.
    ~QuamLogicLayer() override;

    // The proxy address to use (into `address`, capacity `addressSize`) and its port; `same`
    // asks for the one used last. No proxy list yet: an empty address and port 0.
    void GetProxyInfo(char* address, int addressSize, int& port, bool same);
    // Clears the logged-in user.
    static void ClearUserLoginInfo();
    // Re-loads the stored login values.
    void LoadUserLocalInfo();

    static QuamLobbyInfo m_LobbyInfo;

private:
    QuamLogicLayer();
};

// The singleton, null until created and after it was destroyed.
extern QuamLogicLayer* g_pLogicLayer;
