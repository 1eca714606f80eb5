#pragma once
// The mahjong game server of the local server (game 13): room-card rooms (LocalRoomGame) of
// four, three or two seats (the create request's rule byte) whose hands the player and
// seat-mates play, the seat-mates with the project's tile judges (LocalMJMate) at a human pace
// on the server's clock. Each hand: the deal (13 tiles each, the banker draws first), draws
// from the wall, discards, claims on a discard (hu before peng and gang before chi, chi only
// by the next seat; the player is offered its claims and answers them), concealed and added
// gangs with their replacement draws, self-drawn and discard wins, and a drawn hand when the
// wall is empty. A win scores 2 from every other seat when self-drawn, 3 from the discarder
// otherwise (double for seven pairs). Every hand is recorded for its replay; the room ends
// with its score record and the room result. The table protocol is the table view's own
// (mahjong/view/MJTableMsg.h), spoken through MJServerScript.
//
// Seat-mates never chi; they peng and gang whatever they can and win whenever they can.
// Called on the server's loop only (LocalTableServer).
#include "mahjong/tiles/MJ_JudgeTypes.h"
#include "support/MJServerScript.h"
#include "support/localserver/LocalRoomGame.h"

#include <string>
#include <vector>

class LocalMJGame : public LocalRoomGame {
public:
    LocalMJGame(LocalTableServer& server, LocalLobby& lobby, int paceMs, unsigned seed);

    void OnTableMsg(int userId, const std::string& msg) override;

    // How long the player may think over a claim before the server passes for it.
    static constexpr int kClaimWaitMs = 20000;

private:
    enum Step { STEP_TURN, STEP_CLAIMS };

    struct Meld {
        int iKind = 0;  // MJ_MELD_CHI, MJ_MELD_PENG or MJ_MELD_GANG (the snapshot's kinds)
        int iTile[3] = {-1, -1, -1};
        int iFromSeat = -1;
        bool bConcealed = false;
    };

    struct MJSeat : Seat {
        std::vector<int> vcHand;
        std::vector<Meld> vcMelds;
        std::vector<int> vcDiscards;
        int iWins = 0, iDealtIn = 0, iGangs = 0;
    };

    // A claim on the last discard.
    struct Claim {
        int iSeat = -1;
        int iKind = 0;  // MJ_CLAIM_*
        int iTiles[2] = {-1, -1};  // chi: the two own tiles
    };

    struct MJRoom : Room {
        Seat& SeatAt(int seat) override { return seats[seat]; }
        MJSeat seats[kMaxSeats];
        Step eStep = STEP_TURN;
        int iBanker = 0;
        std::vector<int> vcWall;
        int iTurn = -1;
        int iDrawn = -1;  // the tile the turn seat drew (-1: the turn follows a claim)
        int iLastDiscard = -1;
        int iDiscarder = -1;
        bool bOffered = false;  // the player was offered claims on the last discard
        int iHandTime = 0;
        std::vector<std::string> vcRecords;
        std::vector<fourmj_Zuqhimvelo::MJZhanJiEntry> vcEntries;
    };

    // --- LocalRoomGame ---
    std::unique_ptr<Room> MakeRoom() override { return std::unique_ptr<Room>(new MJRoom()); }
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
    void PlayerClaim(MJRoom& room, int seat, const fourmj_Zuqhimvelo::MJSpecialCardsReq& req);
    void Draw(MJRoom& room, int seat);
    void Discard(MJRoom& room, int seat, int tile);
    void ResolveClaims(MJRoom& room, const Claim* playerClaim);
    void TakeDiscard(MJRoom& room, const Claim& claim);
    void Gang(MJRoom& room, int seat, int tile, bool added);
    void Win(MJRoom& room, int winner, int from, int tile);
    void EndHand(MJRoom& room, int winner, int from, int tile);
    fourmj_Zuqhimvelo::ClientPlayerInfo PlayerInfo(const MJRoom& room, int seat) const;
    fourmj_Zuqhimvelo::MJTableInfo TableInfo(const MJRoom& room) const;
    fourmj_Zuqhimvelo::ResultType MeldsOf(const MJSeat& seat) const;
    bool CanClaim(const MJRoom& room, int seat, int kind) const;
    static int Next(const MJRoom& room, int seat) { return (seat + 1) % room.iSeats; }

    template <class Rec>
    void ToPlayer(const Room& room, const Rec& rec) {
        if (PlayerConnected(room)) m_Script.Send(rec);
    }

    MJServerScript m_Script;
};
