#pragma once
// The Dou Di Zhu side of the scripted game server: a test plays the table server's part of a
// three-seat hand by name (seat the players, deal, ask for a bid, announce a play, end the
// hand) and reads the client's requests back into their records. Messages are built and read
// with the table's own builders and parsers (ddz/view/DdzTableMsg.h), so a script speaks
// exactly the protocol the table view reads.
//
// Drives a ScriptedGameServer with an accepted connection; acts at once on the calling thread
// (or inside RunAsync on the server's thread). Every call returns false when the message could
// not be built or sent, or (Expect) when no frame of the wanted message came.
//
//   ScriptedGameServer server;
//   DdzServerScript table(server);
//   ... client connects, server.Accept() ...
//   table.SendGameInfo(1);
//   SitReq sit;
//   table.Expect(&sit);
//   table.SendPlayer(DdzServerScript::Player(70001, 0, "东风"));
//   table.SendDeal({...17 cards...}, 2, 27);
//   table.AskBid(0);
#include "ddz/view/DdzTableMsg.h"
#include "support/ScriptedGameServer.h"

#include <string>
#include <vector>

class DdzServerScript {
public:
    explicit DdzServerScript(ScriptedGameServer& server) : m_Server(server) {}

    // Any table message built from its record.
    template <class Rec>
    bool Send(const Rec& rec) {
        std::string msg = ns_ddz_Zuqhimvelo::BuildTableMsg(rec);
        return !msg.empty() && m_Server.SendFrame(msg);
    }
    // Reads the next frame; true when it parses as Rec (into *out).
    template <class Rec>
    bool Expect(Rec* out, int timeoutMs = loopback::WAIT_MS) {
        std::string msg;
        return m_Server.ExpectFrame(&msg, timeoutMs) &&
               ns_ddz_Zuqhimvelo::ParseTableMsg(msg.data(), static_cast<int>(msg.size()), out);
    }

    // Entering the table: the game type (1 room-card room, 0 coin table), a player, the
    // result of the own sit request (seated), a player being ready.
    bool SendGameInfo(int gameType);
    bool SendPlayer(const ns_ddz_Zuqhimvelo::ClientPlayerInfo& player) { return Send(player); }
    bool SendSitDown(int seat, int roomId, int games, int scoreCap = 0, int clubId = 0);
    bool SendReady(int seat);

    // A hand: the deal of the own cards with the marker card shown at its seat; whose turn it
    // is to bid and what a seat bid; the landlord with the base cards; whose turn it is to play
    // and what a seat played (no cards: a pass); the result.
    bool SendDeal(const std::vector<int>& cards, int markerSeat, int markerCard, int basePoint = 0);
    bool AskBid(int seat);
    bool NotifyBid(int seat, int points);
    bool NotifyLandOwner(int seat, int basePoint, const std::vector<int>& baseCards);
    bool AskPlay(int seat);
    bool NotifyPlay(int seat, const std::vector<int>& cards);
    bool EndHand(const ns_ddz_Zuqhimvelo::SanRenGameResultServer& result) { return Send(result); }

    // A seated player record with plain values (ready, online, no location).
    static ns_ddz_Zuqhimvelo::ClientPlayerInfo Player(int userId, int seat, const char* nickName, int score = 0);

private:
    // A notice whose only field is a seat.
    template <class Rec>
    bool SendSeat(int seat) {
        Rec rec;
        rec.cSeatNum = static_cast<signed char>(seat);
        return Send(rec);
    }

    ScriptedGameServer& m_Server;
};
