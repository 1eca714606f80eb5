#pragma once
// The local server: the stand-in for the operator's web interface and game servers on
// 127.0.0.1, as one object. It holds the lobby's state (LocalLobby), the web interface
// (LocalWebInterface, answering on its own thread) and one table server per game with its
// seat-mates (LocalTableServer and the game behind it), on consecutive ports: the web
// interface on P, Dou Di Zhu on P + 1 (its second socket on P + 2), mahjong on P + 3
// (P + 4), the partner card game on P + 5 (P + 6). With port 0 every server takes a free port
// of its own.
//
// The program gamecore-localserver is a thin loop over it; tests make one in-process and
// call Poll() between the frames of the table views they drive. Poll() and the accessors
// belong to one thread.
#include "support/localserver/LocalLobby.h"
#include "support/localserver/LocalTableServer.h"
#include "support/localserver/LocalWebInterface.h"

#include <memory>
#include <string>
#include <vector>

class LocalDdzGame;
class LocalMJGame;
class LocalPartnerGame;

struct LocalServerOptions {
    int iPort = 8080;      // the web interface; 0: free ports for every server
    int iPaceMs = 1200;    // how long a seat-mate takes to act
    unsigned uSeed = 1;    // deals, seat-mates and room codes
    int iRoomCards = 20;   // room cards of every new account
    std::string strAuthCode;  // the authorisation code the messaging-app login accepts
    std::string strBodySign;  // the web interface's signing texts (deploy_keys.conf)
    std::string strHeadSign;
};

class LocalServer {
public:
    explicit LocalServer(const LocalServerOptions& options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Whether every server could listen.
    bool IsListening() const;
    int WebPort() const { return m_pWeb ? m_pWeb->Port() : 0; }
    // "http://127.0.0.1:<web port>/interface", the address of the lobby's "http_url".
    std::string WebUrl() const;
    // The main port of a game's table server (0 for a game not served).
    int GamePort(int gameId) const;
    // The code of the room that waits for a player of the game (0 for a game not served).
    int OpenRoomCode(int gameId) const;

    // Serves every table server once, without waiting; the time is the engine clock's.
    void Poll();

    LocalLobby& Lobby() { return m_Lobby; }

private:
    LocalLobby m_Lobby;
    std::unique_ptr<LocalTableServer> m_pDdzServer;
    std::unique_ptr<LocalDdzGame> m_pDdz;
    std::unique_ptr<LocalTableServer> m_pMJServer;
    std::unique_ptr<LocalMJGame> m_pMJ;
    std::unique_ptr<LocalTableServer> m_pPartnerServer;
    std::unique_ptr<LocalPartnerGame> m_pPartner;
    std::unique_ptr<LocalWebInterface> m_pWeb;
};
