/*
 * Brings up three table servers with their games and a web interface over one shared lobby. The
 * constructor works in pairs, a server and then the game that talks through it, and ends with the
 * web interface, which needs the ports those servers got. Poll() hands one clock reading to the
 * three table servers; the web interface is absent from it because it answers on its own thread.
 */
#include "support/localserver/LocalServer.h"

#include "engine/Clock.h"
#include "support/localserver/LocalDdzGame.h"
#include "support/localserver/LocalGames.h"
#include "support/localserver/LocalMJGame.h"
#include "support/localserver/LocalPartnerGame.h"

namespace {

// Port 0 is passed on as 0, which lets the table server take a free pair; with base port 8080 and
// an offset of 3 the result is 8083.
int TablePort(const LocalServerOptions& options, int gameId) {
    const localserver::LocalGameInfo* game = localserver::FindLocalGame(gameId);
    return options.iPort > 0 && game ? options.iPort + game->iPortOffset : 0;
}

}  // namespace

LocalServer::LocalServer(const LocalServerOptions& options) : m_Lobby(options.uSeed, options.iRoomCards) {
    using namespace localserver;
    m_pDdzServer.reset(new LocalTableServer(m_Lobby, TablePort(options, kDdzGameID), "ddz"));
    m_pDdz.reset(new LocalDdzGame(*m_pDdzServer, m_Lobby, options.iPaceMs, options.uSeed));
    m_pDdzServer->SetGame(m_pDdz.get());
    m_pMJServer.reset(new LocalTableServer(m_Lobby, TablePort(options, kMJGameID), "mahjong"));
    // Seeds differ by one per game, so with uSeed 1 the games start from 1, 2 and 3.
    m_pMJ.reset(new LocalMJGame(*m_pMJServer, m_Lobby, options.iPaceMs, options.uSeed + 1));
    m_pMJServer->SetGame(m_pMJ.get());
    m_pPartnerServer.reset(new LocalTableServer(m_Lobby, TablePort(options, kPartnerGameID), "partner"));
    m_pPartner.reset(new LocalPartnerGame(*m_pPartnerServer, m_Lobby, options.iPaceMs, options.uSeed + 2));
    m_pPartnerServer->SetGame(m_pPartner.get());

    // MainPort() is asked instead of computing the port again, since with port 0 the number exists
    // only once the server has opened it.
    std::vector<LocalWebInterface::GameServer> servers;
    servers.push_back({kDdzGameID, FindLocalGame(kDdzGameID)->iServerID, m_pDdzServer->MainPort()});
    servers.push_back({kMJGameID, FindLocalGame(kMJGameID)->iServerID, m_pMJServer->MainPort()});
    servers.push_back({kPartnerGameID, FindLocalGame(kPartnerGameID)->iServerID, m_pPartnerServer->MainPort()});
    m_pWeb.reset(new LocalWebInterface(m_Lobby, servers, options.strBodySign, options.strHeadSign, options.iPort,
                                       options.strAuthCode));
}

// After the web interface the members go in reverse order of declaration: a game before the server
// it refers to, the lobby last.
LocalServer::~LocalServer() {
    m_pWeb.reset();  // its thread ends before the state it answers from goes
}

bool LocalServer::IsListening() const {
    return m_pWeb && m_pWeb->IsListening() && m_pDdzServer->IsListening() && m_pMJServer->IsListening() &&
           m_pPartnerServer->IsListening();
}

std::string LocalServer::WebUrl() const { return "http://127.0.0.1:" + std::to_string(WebPort()) + "/interface"; }

int LocalServer::GamePort(int gameId) const {
    if (gameId == localserver::kDdzGameID) return m_pDdzServer->MainPort();
    if (gameId == localserver::kMJGameID) return m_pMJServer->MainPort();
    if (gameId == localserver::kPartnerGameID) return m_pPartnerServer->MainPort();
    return 0;
}

int LocalServer::OpenRoomCode(int gameId) const {
    if (gameId == localserver::kDdzGameID) return m_pDdz->OpenRoomCode();
    if (gameId == localserver::kMJGameID) return m_pMJ->OpenRoomCode();
    if (gameId == localserver::kPartnerGameID) return m_pPartner->OpenRoomCode();
    return 0;
}

void LocalServer::Poll() {
    const int64_t now = engine::clock().monotonicMs();
    m_pDdzServer->Poll(now);
    m_pMJServer->Poll(now);
    m_pPartnerServer->Poll(now);
}
