#pragma once
// The Dou Di Zhu game server of the local server (game 21): three-seat room-card rooms
// (LocalRoomGame) whose hands the player and two seat-mates bid and play, the seat-mates with
// the project's card rules (LocalDdzMate) at a human pace on the server's clock. A hand is
// dealt (17 cards each, the holder of a marked card bids first), bid (three rounds at most, a
// bid of 3 ends them, no bid at all deals again), won by the landlord or the farmers and
// scored: the winning bid times the multiplier (bombs and the rocket double it, a spring or an
// anti-spring doubles it, the room's cap of 16 or 32 stops the doubling), twice for the
// landlord. Each hand is recorded for its replay and the battle records (the one-game log);
// the room ends with its room log and result. The table protocol is the table view's own
// (ddz/view/DdzTableMsg.h), spoken through DdzServerScript. Called on the server's loop only.
#include "support/DdzServerScript.h"
#include "support/localserver/LocalRoomGame.h"

#include <string>
#include <vector>

class LocalDdzGame : public LocalRoomGame {
public:
    LocalDdzGame(LocalTableServer& server, LocalLobby& lobby, int paceMs, unsigned seed);

    void OnTableMsg(int userId, const std::string& msg) override;

private:
    static constexpr int kSeats = 3;

    enum Step { STEP_BIDDING, STEP_PLAYING };

    struct DdzSeat : Seat {
        std::vector<int> vcHand;
        int iBid = -1;   // this hand's bid (-1: not yet)
        int iPlays = 0;  // plays (not passes) this hand
        int iWins = 0, iLosses = 0, iLandlords = 0;
    };

    struct DdzRoom : Room {
        Seat& SeatAt(int seat) override { return seats[seat]; }
        DdzSeat seats[kSeats];
        int iCap = 16;  // the multiplier's cap: the "16B" rule unless the creator chose "32B"
        Step eStep = STEP_BIDDING;
        int iTurn = -1;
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
    };

    // --- LocalRoomGame ---
    std::unique_ptr<Room> MakeRoom() override { return std::unique_ptr<Room>(new DdzRoom()); }
    void SendGameInfo() override;
    void SendPlayer(Room& room, int seat) override;
    void SendSeating(Room& room, int ownSeat) override;
    void SendReady(Room& room, int seat) override;
    void SendSnapshot(Room& room, int seat) override;
    void SendVote(Room& room, int kind, int seat, int seconds) override;
    void SendLeft(Room& room, int seat, int userId) override;
    void SendRoomEnd(Room& room, bool dissolved) override;
    void StartHand(Room& room) override;
    void MateActsInHand(Room& room) override;
    void ResumeHand(Room& room) override;

    // --- the hand ---
    void Deal(DdzRoom& room);
    void AskBid(DdzRoom& room, int seat);
    void Bid(DdzRoom& room, int seat, int points);
    void AskPlay(DdzRoom& room, int seat);
    void Play(DdzRoom& room, int seat, const std::vector<int>& cards);
    void EndHand(DdzRoom& room, int winner);
    void Double(DdzRoom& room);
    ns_ddz_Zuqhimvelo::ClientPlayerInfo PlayerInfo(const DdzRoom& room, int seat) const;

    // Sends to the room's player when that player is the one connected.
    template <class Rec>
    void ToPlayer(const Room& room, const Rec& rec) {
        if (PlayerConnected(room)) m_Script.Send(rec);
    }

    DdzServerScript m_Script;
};
