#pragma once
// What every game server of the local server does with its room-card rooms, whatever the
// game: rooms created by their player or joined by their code (one standing room waits from
// the start with seat-mates in every seat but one, and another opens when a player takes it),
// seat-mates that sit down and get ready one by one at a human pace, the room card paid by the
// creator at the first hand, the player's ready, leaving before the first hand, the
// dissolution vote (seat-mates agree; an unanswered vote counts as agreed), the end of the
// room and a returning player seated again (with the game's reconnect snapshot once a hand
// was dealt). The game behind it (LocalDdzGame, LocalMJGame, LocalPartnerGame) adds its own
// hands and speaks its own table messages through the hooks below.
//
// A room keeps its codes, seats and totals until it ends; finished hands live on as the
// lobby's replays. Called on the server's loop only (LocalTableServer).
#include "support/localserver/LocalLobby.h"
#include "support/localserver/LocalTableServer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>

class LocalRoomGame : public LocalTableServer::Game {
public:
    // The code of the standing room that waits for a player.
    int OpenRoomCode() const { return m_iOpenRoomCode; }

    void OnPlayerEntered(int userId) override;
    void OnPlayerGone(int userId) override;
    void Tick(int64_t nowMs) override;

protected:
    static constexpr int kMaxSeats = 4;
    static constexpr int kVoteSeconds = 60;

    enum Phase { PHASE_WAITING, PHASE_IN_HAND, PHASE_BETWEEN, PHASE_ENDED };

    struct Seat {
        int iUserID = 0;  // 0: empty
        bool bPlayer = false;  // the player, not a seat-mate
        std::string strName;
        bool bReady = false;
        int iTotal = 0;
    };

    // A room; a game keeps its own seats (SeatAt) and its hands' state in a type of its own.
    struct Room {
        virtual ~Room() = default;
        virtual Seat& SeatAt(int seat) = 0;
        const Seat& SeatAt(int seat) const { return const_cast<Room*>(this)->SeatAt(seat); }

        int iCode = 0;
        int iSeats = 0;
        int iOwnerSeat = 0;
        int iGames = 0;
        int iPlayed = 0;  // hands dealt so far
        int iCost = 0;    // room cards of its creator
        int iClubID = 0;
        bool bCharged = false;
        int iRoomGameNo = 0;  // the room's number in the records (replay ids: number x 100 + hand)
        Phase ePhase = PHASE_WAITING;
        int iMatesToCome = 0;  // seat-mates still to sit down
        int64_t iActAtMs = 0;  // when a seat-mate acts next (0: nobody waits)
        int iVoteSeat = -1;    // the seat that asked to dissolve (-1: no vote)
        int iVotes = 0;        // seats that agreed (bits)
        int64_t iVoteEndMs = 0;
    };

    // `gameId` names the game in the lobby; room game numbers start at `firstRoomGameNo` and
    // seat-mates' ids at `firstMateID`.
    LocalRoomGame(LocalTableServer& server, LocalLobby& lobby, int gameId, int paceMs, unsigned seed,
                  int firstRoomGameNo, int firstMateID);

    // --- what the game does ---
    virtual std::unique_ptr<Room> MakeRoom() = 0;
    // The game type answer to a player who enters (0xA001).
    virtual void SendGameInfo() = 0;
    // The player record of a seat (0xA002) to the room's player.
    virtual void SendPlayer(Room& room, int seat) = 0;
    // Everything a player who sits down at `ownSeat` learns: the players and the sit result.
    virtual void SendSeating(Room& room, int ownSeat) = 0;
    virtual void SendReady(Room& room, int seat) = 0;
    // The table as it stands, to a player who comes back to a room whose hands began.
    virtual void SendSnapshot(Room& room, int seat) = 0;
    virtual void SendVote(Room& room, int kind, int seat, int seconds) = 0;
    virtual void SendLeft(Room& room, int seat, int userId) = 0;
    // The room's records and its result, at its end.
    virtual void SendRoomEnd(Room& room, bool dissolved) = 0;
    // A new hand: the room is full and everybody is ready.
    virtual void StartHand(Room& room) = 0;
    // A seat-mate's move during a hand (the room's clock came).
    virtual void MateActsInHand(Room& room) = 0;
    // A refused vote gives the hand back to whoever was to act.
    virtual void ResumeHand(Room& room) = 0;

    // --- what the game uses ---
    // A room of its code, registered with the lobby.
    Room& NewRoom(int seats, int games, int cost, int clubId);
    // The standing room of `seats` seats and the first round option: seat-mates in seats 1 and
    // up, all ready.
    void OpenStandingRoom(int seats);
    // A room of the player's for create value `createValue` (the 1-based round option) and
    // `playerOption` of the game's room type (LocalGames.h): checked against the player's
    // room cards (an error answer that closes the connection, and null, when it cannot pay or
    // the option is none), the player at seat 0, seat-mates to come. The game sets what else the room has, then calls
    // WelcomeCreator.
    Room* CreateRoomFor(int userId, int seats, int createValue, int playerOption, int clubId);
    // Seats the creator at its new room's table; the seat-mates start coming.
    void WelcomeCreator(Room& room);
    void SitDown(int userId, int code);
    // A player who asks for a new room while one of its rooms still runs goes back to that
    // room; false when it has none.
    bool BackToOwnRoom(int userId);
    // The requests every table shares, read with the game's own records: sit (0xA008), ready
    // (0xA005), dissolve (0xA031) and leave (0xA003). True when `msg` was one of them (a
    // request that does not parse is answered with the error answer).
    template <class SitReq, class ReadyReq, class DissolveReq, class LeaveReq>
    bool HandleRoomRequest(int userId, const std::string& msg);
    void Ready(Room& room, int seat);
    void Dissolve(Room& room, int seat, int kind);
    void Leave(Room& room, int seat, int userId);
    void EndRoom(Room& room, bool dissolved);
    // The room card of the creator, at the first hand; its balance afterwards (false when the
    // room was paid already or costs nothing).
    bool ChargeOnce(Room& room, int* balance);
    // The next seat-mate move in `delayMs`, give or take a quarter (a human pace).
    void Schedule(Room& room, int64_t delayMs);
    int PaceMs() const { return m_iPaceMs; }
    std::mt19937& Random() { return m_Random; }
    int64_t NowMs() const { return m_iNowMs; }
    static int NowSeconds();

    Room* RoomOf(int userId);
    int SeatOf(const Room& room, int userId) const;
    int FreeSeat(const Room& room) const;
    bool PlayerConnected(const Room& room) const;
    // The IP text of a seat-mate (all different, so the tables' safety checks stay quiet).
    static std::string MateIP(int gameId, int seat, int userId);

    LocalTableServer& m_Server;
    LocalLobby& m_Lobby;

private:
    void RefuseUnknown();

    void MateActs(Room& room);
    void SeatMate(Room& room, int seat);

    const int m_iGameID;
    const int m_iServerID;
    const int m_iPaceMs;
    std::mt19937 m_Random;
    int64_t m_iNowMs = 0;
    std::map<int, std::unique_ptr<Room>> m_mapRoom;  // by room code
    int m_iOpenRoomCode = 0;
    int m_iNextRoomGameNo;
    int m_iNextMateID;
};

template <class SitReq, class ReadyReq, class DissolveReq, class LeaveReq>
bool LocalRoomGame::HandleRoomRequest(int userId, const std::string& msg) {
    if (msg.size() < 6) return false;
    const unsigned short id = static_cast<unsigned char>(msg[4]) | static_cast<unsigned char>(msg[5]) << 8;
    const char* data = msg.data();
    const int length = static_cast<int>(msg.size());
    Room* room = RoomOf(userId);
    const int seat = room ? SeatOf(*room, userId) : -1;
    if (id == SitReq::kMsgId) {
        SitReq req;
        if (!ParseTableMsg(data, length, &req)) {
            RefuseUnknown();
        } else {
            SitDown(userId, room && req.iRoomCode == 0 ? room->iCode : req.iRoomCode);
        }
    } else if (id == ReadyReq::kMsgId) {
        if (room) Ready(*room, seat);
    } else if (id == DissolveReq::kMsgId) {
        DissolveReq req;
        if (!ParseTableMsg(data, length, &req) || req.iKind < 1 || req.iKind > 3) {
            RefuseUnknown();
        } else if (room) {
            Dissolve(*room, seat, req.iKind);
        }
    } else if (id == LeaveReq::kMsgId) {
        LeaveReq req;
        if (!ParseTableMsg(data, length, &req)) {
            RefuseUnknown();
        } else if (room) {
            Leave(*room, seat, userId);
        }
    } else {
        return false;
    }
    return true;
}
