#pragma once
// The mahjong game server of the local server (game 13): room-card rooms of four, three or
// two seats (the create request's rule byte), the player's and seat-mates that draw,
// discard, claim and win with the project's tile judges (LocalMJMate) at a human pace on the
// server's clock. Each hand: the deal (13 tiles each, the banker draws first), draws from the
// wall, discards, claims on a discard (hu before peng and gang before chi, chi only by the
// next seat; the player is offered its claims and answers them), concealed and added gangs
// with their replacement draws, self-drawn and discard wins, and a drawn hand when the wall
// is empty. A win scores 2 from every other seat when self-drawn, 3 from the discarder
// otherwise (double for seven pairs). Every hand is recorded for its replay; the room ends
// with its score record and the room result. The table protocol is the table view's own
// (mahjong/view/MJTableMsg.h), spoken through MJServerScript.
//
// Seat-mates never chi; they peng and gang whatever they can and win whenever they can.
// One standing room of four seats waits from the start for a player who joins it by code.
//
// Called on the server's loop only (LocalTableServer).
#include "mahjong/tiles/MJ_JudgeTypes.h"
#include "support/MJServerScript.h"
#include "support/localserver/LocalLobby.h"
#include "support/localserver/LocalTableServer.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

class LocalMJGame : public LocalTableServer::Game {
public:
    LocalMJGame(LocalTableServer& server, LocalLobby& lobby, int paceMs, unsigned seed);

    int OpenRoomCode() const { return m_iOpenRoomCode; }

    void OnPlayerEntered(int userId) override;
    void OnPlayerGone(int userId) override;
    void OnTableMsg(int userId, const std::string& msg) override;
    void Tick(int64_t nowMs) override;

    // How long the player may think over a claim before the server passes for it.
    static constexpr int kClaimWaitMs = 20000;

private:
    static constexpr int kMaxSeats = 4;

    enum Phase { PHASE_WAITING, PHASE_TURN, PHASE_CLAIMS, PHASE_BETWEEN, PHASE_ENDED };

    struct Meld {
        int iKind = 0;  // MJ_MELD_CHI, MJ_MELD_PENG or MJ_MELD_GANG (the snapshot's kinds)
        int iTile[3] = {-1, -1, -1};
        int iFromSeat = -1;
        bool bConcealed = false;
    };

    struct Seat {
        int iUserID = 0;
        bool bPlayer = false;
        std::string strName;
        bool bReady = false;
        std::vector<int> vcHand;
        std::vector<Meld> vcMelds;
        std::vector<int> vcDiscards;
        int iTotal = 0;
        int iWins = 0, iSelfDrawn = 0, iDealtIn = 0, iGangs = 0;
    };

    // A claim on the last discard.
    struct Claim {
        int iSeat = -1;
        int iKind = 0;  // MJ_CLAIM_*
        int iTiles[2] = {-1, -1};  // chi: the two own tiles
    };

    struct Room {
        int iCode = 0;
        int iSeats = 4;
        int iOwnerSeat = 0;
        int iGames = 0;
        int iPlayed = 0;
        int iCost = 0;
        int iClubID = 0;
        bool bCharged = false;
        int iRoomGameNo = 0;
        Phase ePhase = PHASE_WAITING;
        Seat seats[kMaxSeats];
        int iMatesToCome = 0;
        int64_t iActAtMs = 0;
        int iBanker = 0;
        std::vector<int> vcWall;
        int iTurn = -1;
        int iDrawn = -1;   // the tile the turn seat drew (-1: the turn follows a claim)
        int iLastDiscard = -1;
        int iDiscarder = -1;
        bool bOffered = false;  // the player was offered claims on the last discard
        int iHandTime = 0;
        std::vector<std::string> vcRecords;
        std::vector<fourmj_Zuqhimvelo::MJZhanJiEntry> vcEntries;
        int iVoteSeat = -1;
        int iVotes = 0;
        int64_t iVoteEndMs = 0;
    };

    // --- the player's requests ---
    void CreateRoom(int userId, const fourmj_Zuqhimvelo::MJCreateRoomReq& req);
    void SitDown(int userId, int code);
    void Ready(Room& room, int seat);
    void PlayerClaim(Room& room, int seat, const fourmj_Zuqhimvelo::MJSpecialCardsReq& req);
    void Dissolve(Room& room, int seat, int kind);

    // --- the room ---
    Room& NewRoom(int seats, int games, int cost, int clubId);
    void OpenStandingRoom();
    void SeatMate(Room& room, int seat);
    void SendSeating(Room& room, int ownSeat);
    void StartHand(Room& room);
    void Draw(Room& room, int seat);
    void Discard(Room& room, int seat, int tile);
    void ResolveClaims(Room& room, const Claim* playerClaim);
    void TakeDiscard(Room& room, const Claim& claim);
    void Gang(Room& room, int seat, int tile, bool added);
    void Win(Room& room, int winner, int from, int tile);
    void EndHand(Room& room, int winner, int from, int tile);
    void EndRoom(Room& room, bool dissolved);
    void MateActs(Room& room);
    void Schedule(Room& room, int64_t delayMs);
    void SendSnapshot(Room& room, int seat);
    fourmj_Zuqhimvelo::ClientPlayerInfo PlayerInfo(const Room& room, int seat) const;
    fourmj_Zuqhimvelo::MJTableInfo TableInfo(const Room& room) const;
    fourmj_Zuqhimvelo::ResultType MeldsOf(const Seat& seat) const;
    bool CanClaim(const Room& room, int seat, int kind) const;
    int SeatOf(const Room& room, int userId) const;
    int FreeSeat(const Room& room) const;
    int Next(const Room& room, int seat) const { return (seat + 1) % room.iSeats; }

    template <class Rec>
    void ToPlayer(const Room& room, const Rec& rec);
    bool PlayerConnected(const Room& room) const;
    Room* RoomOf(int userId);

    LocalTableServer& m_Server;
    LocalLobby& m_Lobby;
    MJServerScript m_Script;
    int m_iPaceMs;
    std::mt19937 m_Random;
    int64_t m_iNowMs = 0;
    std::map<int, Room> m_mapRoom;
    int m_iOpenRoomCode = 0;
    int m_iNextRoomGameNo = 13001;
    int m_iNextMateID = 913001;
};
