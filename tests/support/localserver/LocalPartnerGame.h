#pragma once
// The partner card game server of the local server (game 30): four-seat room-card rooms
// (LocalRoomGame) whose hands the player and three seat-mates play with the two decks, the
// seat-mates with the project's card rules (LocalPartnerMate, one hint engine each) at a human
// pace on the server's clock. A hand: the deal (27 cards each), the banker's declaration (it
// calls a card it holds once, whose other copy makes its holder the banker's partner, or plays
// alone), the plays in seat order (a trick ends when every seat still playing passed; seats go
// out with their finishing rank), the partner revealed when the called card is played, the
// teammate's cards shown to a player who went out, and the end of the hand as soon as one side
// is out: every winner gets the losers' count, every loser pays the winners' count, doubled
// when the winners took the top ranks. The TS count of a seat is its bombs of the hand. Every
// hand is recorded for its replay and the room's log; the room ends with its result. The table
// protocol is the table view's own (partner/view/PartnerTableMsg.h). Called on the server's
// loop only (LocalTableServer).
#include "partner/rules/YULKTSClueCard.h"
#include "partner/view/PartnerTableMsg.h"
#include "support/localserver/LocalRoomGame.h"

#include <string>
#include <vector>

class LocalPartnerGame : public LocalRoomGame {
public:
    LocalPartnerGame(LocalTableServer& server, LocalLobby& lobby, int paceMs, unsigned seed);

    void OnTableMsg(int userId, const std::string& msg) override;

private:
    static constexpr int kSeats = 4;

    enum Step { STEP_DECLARING, STEP_PLAYING };

    struct PartnerSeat : Seat {
        std::vector<int> vcHand;
        int iRank = 0;     // finishing rank of the hand (0: still playing)
        int iTSCount = 0;  // bombs of the hand
        bool bBankerSide = false;
        YULKTSClueCard clue;  // the seat-mate's hint engine
    };

    struct PartnerRoom : Room {
        Seat& SeatAt(int seat) override { return seats[seat]; }
        PartnerSeat seats[kSeats];
        Step eStep = STEP_DECLARING;
        int iBanker = 0;
        int iCalledCard = -1;  // -1: none yet
        bool bAlone = false;
        int iPartner = -1;     // the holder of the called card's other copy
        bool bRevealed = false;
        int iTurn = -1;
        std::vector<int> vcTable;
        int iTableSeat = -1;
        int iPasses = 0;       // passes since the last play
        int iNextRank = 1;
        bool bTeammateShown = false;  // the player who went out sees its teammate's cards
        int iHandTime = 0;
        int iSlotTime[ns_yulkts_Zuqhimvelo::kPartnerGameSlots] = {};
        int iSlotScore[kSeats][ns_yulkts_Zuqhimvelo::kPartnerGameSlots] = {};
        std::vector<std::string> vcRecords;
    };

    // --- LocalRoomGame ---
    std::unique_ptr<Room> MakeRoom() override { return std::unique_ptr<Room>(new PartnerRoom()); }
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
    void Declare(PartnerRoom& room, int value);
    void AskPlay(PartnerRoom& room, int seat, bool newLead);
    void Play(PartnerRoom& room, int seat, const std::vector<int>& cards);
    void NextTurn(PartnerRoom& room, int seat);
    void ShowTeammate(PartnerRoom& room);
    void EndHand(PartnerRoom& room);
    bool SideOut(const PartnerRoom& room, bool bankerSide) const;
    bool KnowsTeammate(const PartnerRoom& room, int seat, int other) const;
    ns_yulkts_Zuqhimvelo::ClientPlayerInfo PlayerInfo(const PartnerRoom& room, int seat) const;

    template <class Rec>
    void ToPlayer(const Room& room, const Rec& rec) {
        if (PlayerConnected(room)) Send(ns_yulkts_Zuqhimvelo::BuildTableMsg(rec));
    }
    void Send(const std::string& msg);
};
