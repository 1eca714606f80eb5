#pragma once
// The Dou Di Zhu game server of the local server (game 21): room-card rooms of three seats,
// the player's and two seat-mates that bid and play with the project's card rules
// (LocalDdzMate) at a human pace on the server's clock. A room is created by its player or
// joined by its code; it deals, runs the bidding and the plays, scores each hand (bombs and
// the rocket double, springs double, the room's cap stops the doubling), records every hand
// for its replay and the battle records, and ends with the room result. The table protocol
// is the table view's own (ddz/view/DdzTableMsg.h), spoken through DdzServerScript.
//
// One standing room waits from the start for a player who joins it by code (two seat-mates
// sit in it); when a player takes it, another opens. Rooms live until they end (or are
// dissolved); their codes are the lobby's while they live.
//
// Called on the server's loop only (LocalTableServer).
#include "support/DdzServerScript.h"
#include "support/localserver/LocalLobby.h"
#include "support/localserver/LocalTableServer.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

class LocalDdzGame : public LocalTableServer::Game {
public:
    LocalDdzGame(LocalTableServer& server, LocalLobby& lobby, int paceMs, unsigned seed);

    // The code of the standing room that waits for a player.
    int OpenRoomCode() const { return m_iOpenRoomCode; }

    void OnPlayerEntered(int userId) override;
    void OnPlayerGone(int userId) override;
    void OnTableMsg(int userId, const std::string& msg) override;
    void Tick(int64_t nowMs) override;

private:
    static constexpr int kSeats = 3;

    enum Phase { PHASE_WAITING, PHASE_BIDDING, PHASE_PLAYING, PHASE_BETWEEN, PHASE_ENDED };

    struct Seat {
        int iUserID = 0;  // 0: empty
        bool bPlayer = false;  // the player, not a seat-mate
        std::string strName;
        bool bReady = false;
        std::vector<int> vcHand;
        int iTotal = 0;
        int iBid = -1;   // this hand's bid (-1: not yet)
        int iPlays = 0;  // plays (not passes) this hand
        int iWins = 0, iLosses = 0, iLandlords = 0;
    };

    struct Room {
        int iCode = 0;
        int iOwnerSeat = 0;
        int iGames = 0;
        int iPlayed = 0;  // games dealt so far
        int iCap = 0;
        int iClubID = 0;
        int iCost = 0;
        bool bCharged = false;
        int iRoomGameNo = 0;
        Phase ePhase = PHASE_WAITING;
        Seat seats[kSeats];
        int iMatesToCome = 0;  // seat-mates still to sit down
        int64_t iActAtMs = 0;  // when the next seat-mate acts (0: nobody waits)
        // the hand
        int iTurn = -1;
        int iFirstBidder = 0;
        int iHighest = 0;
        int iBidder = -1;  // the highest bidder so far
        int iBids = 0;
        int iLandlord = -1;
        std::vector<int> vcBase;
        std::vector<int> vcTable;  // the play to beat (empty: a free lead)
        int iTableSeat = -1;       // who made it
        int iBombs = 0;
        bool bRocket = false;
        int iMultiple = 1;
        int iHandTime = 0;
        std::vector<std::string> vcRecords;  // the hand's replay records
        // the dissolve vote
        int iVoteSeat = -1;  // the seat that asked (-1: no vote)
        int iVotes = 0;      // seats that agreed (bits)
        int64_t iVoteEndMs = 0;
    };

    // --- the player's requests ---
    void CreateRoom(int userId, const ns_ddz_Zuqhimvelo::CreateRoomReq& req);
    void SitDown(int userId, int code);
    void Ready(Room& room, int seat);
    void Bid(Room& room, int seat, int points);
    void Play(Room& room, int seat, const std::vector<int>& cards);
    void Dissolve(Room& room, int seat, int kind);

    // --- the room ---
    Room& NewRoom(int games, int cost, int cap, int clubId);
    void OpenStandingRoom();
    int SeatOf(const Room& room, int userId) const;
    int FreeSeat(const Room& room) const;
    void SeatMate(Room& room, int seat);
    void SendSeating(Room& room, int ownSeat);
    void StartHand(Room& room);
    void AskBid(Room& room, int seat);
    void AskPlay(Room& room, int seat);
    void EndHand(Room& room, int winner);
    void EndRoom(Room& room, bool dissolved);
    void MateActs(Room& room);
    void Schedule(Room& room, int64_t delayMs);
    void SendSnapshot(Room& room, int seat);
    ns_ddz_Zuqhimvelo::ClientPlayerInfo PlayerInfo(const Room& room, int seat) const;
    void AddRecord(Room& room, const std::string& record);

    // Sends to the room's player when that player is the one connected.
    template <class Rec>
    void ToPlayer(const Room& room, const Rec& rec);
    bool PlayerConnected(const Room& room) const;
    Room* RoomOf(int userId);

    LocalTableServer& m_Server;
    LocalLobby& m_Lobby;
    DdzServerScript m_Script;
    int m_iPaceMs;
    std::mt19937 m_Random;
    int64_t m_iNowMs = 0;
    std::map<int, Room> m_mapRoom;  // by room code
    int m_iOpenRoomCode = 0;
    int m_iNextRoomGameNo = 21001;
    int m_iNextMateID = 921001;
};
