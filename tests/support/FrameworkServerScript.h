#pragma once
// The framework's side of the scripted game server: what a table server says to a table
// view's base before and beside the game (authentication, server list, network test,
// kick-outs, broadcasts, activity notices), and a record of the heartbeats it received.
// Messages are written and read here at their byte offsets, independently of the
// framework's own builders and readers, so a layout mistake on either side shows.
//
// A table has two connections: the main socket on a port P and the second socket on P + 1.
// TableServers opens two scripted servers on such a pair of ports, each driven by its own
// script.
//
// Drives a ScriptedGameServer with an accepted connection; acts at once on the calling
// thread. Sends return false when the message could not be sent; Expect calls read frames
// until the wanted message, counting and skipping heartbeats on the way, and return false
// when it did not come in time.
//
//   TableServers table;
//   view->IniMainSocketAuthen();          // connects to table.MainPort()
//   table.main->Accept();
//   FrameworkServerScript::AuthenReq req;
//   table.mainScript.ExpectAuthen(&req);
//   table.mainScript.SendAuthenRes(0, 70001);
#include "support/ScriptedGameServer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FrameworkServerScript {
public:
    // One entry of a server list: address text and port, the pair for use through a proxy.
    struct ServerEntry {
        std::string strIP = "127.0.0.1";
        int iPort = 0;
        std::string strProxyIP = "0.0.0.0";
        int iProxyPort = 0;
    };
    // A received authentication request (0xFFA0).
    struct AuthenReq {
        int iUserID = 0;
        int iRoomKey = 0;
        std::string strUserString;
        std::string strVersion;
        int iVipType = 0;
        int iViewVersion = 0;
        int iVerType = 0;
        int iLength = 0;
    };
    // Values of an authentication result (0xFFA1); the three room-list values at +20, +24, +28.
    struct AuthenRes {
        int iResult = 0;
        int iUserID = 0;
        int iValue20 = 0, iValue24 = 0, iValue28 = 0;
        int iValueA = 0, iValueB = 0, iValueC = 0;
    };

    explicit FrameworkServerScript(ScriptedGameServer& server) : m_Server(server) {}

    // The next message with `id` (into *message when not null), heartbeats counted and skipped.
    bool Expect(unsigned short id, std::string* message = nullptr, int timeoutMs = loopback::WAIT_MS);
    bool ExpectAuthen(AuthenReq* out, int timeoutMs = loopback::WAIT_MS);
    // The fields of an authentication request already read (`iLength` is its size; a request
    // shorter than 68 bytes keeps the defaults); false for a message with another id.
    static bool ReadAuthen(const std::string& msg, AuthenReq* out);
    // The network-test request's tag at +15.
    bool ExpectNetTest(int* tag, int timeoutMs = loopback::WAIT_MS);
    // The network-test report's round-trip milliseconds at +16.
    bool ExpectNetTestReport(int* delayMs, int timeoutMs = loopback::WAIT_MS);
    // Reads whatever comes within `timeoutMs`; true when only heartbeats came (counted).
    bool OnlyHeartbeats(int timeoutMs);
    // Heartbeats (12-byte 0xFF01) received so far.
    int Heartbeats() const { return m_iHeartbeats; }

    bool SendAuthenRes(const AuthenRes& res);
    bool SendAuthenRes(int result, int userId = 0);
    // A server list of these entries.
    bool SendServerList(const std::vector<ServerEntry>& servers);
    // A server list that announces `count` servers and carries the records given (0: no
    // server, -1: refused; a count larger than the records makes an inconsistent list).
    bool SendServerList(int count, const std::vector<ServerEntry>& servers = {});
    // The echo of a network-test request (+12 = `stage`, 0 for an echo), exactly 20 bytes.
    bool EchoNetTest(int stage = 0);
    // A kick-out notice: kind at +12, urgency at +14, text from +16 (terminated).
    bool SendKickOut(int kind, int urgency, const std::string& text = "");
    // Any message: the head with `id` followed by `body`.
    bool SendMsg(unsigned short id, const std::string& body = "");

    // A message of `length` zero bytes with its head (tag 3, id at +4).
    static std::string Msg(unsigned short id, int length);
    static void PutI16(std::string& msg, size_t offset, int value);
    static void PutI32(std::string& msg, size_t offset, int value);
    static int GetI32(const std::string& msg, size_t offset);
    static unsigned short GetId(const std::string& msg);

private:
    // The next frame that is not a heartbeat.
    bool NextFrame(std::string* message, int timeoutMs);

    ScriptedGameServer& m_Server;
    int m_iHeartbeats = 0;
};

// A scripted main server on a port P and a second server on P + 1, each with its script.
class TableServers {
public:
    TableServers();
    // The pair at `mainPort` and mainPort + 1; 0 picks a free pair as above.
    explicit TableServers(int mainPort);
    bool IsListening() const { return main && all && main->IsListening() && all->IsListening(); }
    int MainPort() const { return main ? main->Port() : 0; }
    // Both servers take the view's connection (main first).
    bool AcceptBoth();

    std::unique_ptr<ScriptedGameServer> main;
    std::unique_ptr<ScriptedGameServer> all;
    std::unique_ptr<FrameworkServerScript> mainScript;
    std::unique_ptr<FrameworkServerScript> allScript;
};
