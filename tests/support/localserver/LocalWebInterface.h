#pragma once
// The web interface of the local server: the lobby's signed web requests (LobbyWebServer)
// answered from the lobby's accounts, rooms and replays (LocalLobby) and the games the server
// offers (LocalGames.h). It logs players in (guest registration, and the messaging-app login
// with the one authorisation code it accepts, then by the open id and key it handed out),
// answers the lobby records (server configuration, user record, game configuration, notices,
// proxies, activities), the room-card balance, the room list with one room-card room type per
// game, the room lookup by code, the replays, the booking check and the lobby's reports.
//
// A request whose body or head signature is wrong is refused with an error answer, as is one
// that needs a login and carries a user id and token the lobby does not know (code 97, the
// lobby's invalid-token answer). The answers run on the web server's thread.
#include "support/LobbyWebServer.h"
#include "support/localserver/LocalLobby.h"

#include <string>
#include <vector>

class LocalWebInterface {
public:
    struct GameServer {
        int iGameID;
        int iServerID;
        int iPort;  // main port of its table server
    };

    // Listens on `port` (0: a free one) with the room list of `servers`. `authCode` is the
    // authorisation code the messaging-app login accepts (empty: none is accepted).
    LocalWebInterface(LocalLobby& lobby, const std::vector<GameServer>& servers, const std::string& bodySign,
                      const std::string& headSign, int port, const std::string& authCode);

    bool IsListening() const { return m_Server.IsListening(); }
    int Port() const { return m_Server.Port(); }

private:
    // The answer to one request (the handler of the web server).
    std::string Answer(const LobbyWebRequest& request);
    std::string Login(const std::string& record);
    std::string UserInfo(const LocalAccount& account);
    std::string RoomList() const;
    std::string JoinRoom(const std::string& record) const;
    std::string Replay(const std::string& record) const;
    std::string HeadUrls(const std::string& record) const;

    LocalLobby& m_Lobby;
    const std::vector<GameServer> m_vcServers;
    const std::string m_strAuthCode;
    int m_iAuthUserID = 0;  // the account of the authorisation code, once it logged in (web thread)
    LobbyWebServer m_Server;  // last: it answers from its thread as soon as it is made
};
