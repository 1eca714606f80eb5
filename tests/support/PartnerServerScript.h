#pragma once
// The partner card table's side of the scripted game server: a test plays the table server
// and the three other seats of a four-seat partner room by name (game type, players, seats,
// the deal, declarations, turns, plays, results, the room end, the reconnect snapshot) and
// reads the client's requests back. Every message is written and read here at its byte
// offsets, independently of the table view's own codec (partner/view/PartnerTableMsg.h), so a
// layout mistake on either side shows.
//
// Card numbers are those of the partner rules (row x 15 + face index; jokers 13 and 14); on
// the wire a card is the byte row << 5 | face (ace 1 .. king 13, jokers 16 and 17).
//
// Drives a ScriptedGameServer with an accepted connection through its FrameworkServerScript
// (heartbeats are counted and skipped); acts at once on the calling thread. Sends return false
// when the message could not be sent; Expect calls return false when no such request came in
// time or it had the wrong size.
//
//   TableServers table;
//   PartnerServerScript partner(*table.mainScript, *table.main);
//   partner.SendGameInfo(1);
//   int room = 0;
//   partner.ExpectSit(&room);
#include "support/FrameworkServerScript.h"

#include <string>
#include <vector>

class PartnerServerScript {
public:
    // One player record (0xA002).
    struct Player {
        int iUserID = 0;
        std::string strAccount;
        std::string strNickName;
        int iScore = 0;
        int iSeat = 0;  // 255: not seated
        int iReady = 1;
        int iRoomOwner = 0;  // byte 91
        int iOffLine = 0;
        std::string strIP = "10.0.0.1";
        std::string strHeadUrl;
        float fLongitude = 0;
        float fLatitude = 0;
        std::string strLocation;
    };
    // The hand result (0xA020), by seat number.
    struct Result {
        int iScoreChange[4] = {};
        int iMultiple[4] = {1, 1, 1, 1};
        int iEndTime = 0;
        std::vector<int> vcLeftCards[4];
        int iRank[4] = {};
        int iBankerSide[4] = {};
        int iResultMark = 0;
    };
    // The room result (0xA033), by seat number and game slot.
    struct RoomEnd {
        int iValue16 = 0;
        int iTotal[4] = {};
        int iSlot[24] = {};
        int iScore[4][24] = {};
        int iRecordID = 0;
        int iValue568 = 0;
    };
    // The reconnect snapshot (0xA007), by seat number.
    struct Snapshot {
        int iGameType = 1;
        int iState = 4;
        int iBasePoint = 0;
        std::vector<int> vcHand;
        std::vector<int> vcTable;
        int iDeclare[4] = {-1, -1, -1, -1};
        int iCardCount[4] = {};
        int iRank[4] = {};
        int iBankerSide[4] = {};
        int iTSCount[4] = {};
        int iCalledCard = 0;  // a card byte; -1 alone; 0 none
        int iTurnSeat = -1;
        int iLastSendSeat = -1;
        int iBanner[5] = {};
        int iReportNum = 0;
        int iReportCount[5] = {};
        int iReportValue[5] = {};
        int iRoomCode = 0;
        int iGamesLeft = 0;
        int iGamesTotal = 0;
        int iVoteSeconds = 0;
        int iVoteState[4] = {};
        int iClubID = 0;
    };

    PartnerServerScript(FrameworkServerScript& script, ScriptedGameServer& server) : m_Script(script), m_Server(server) {}

    // The wire byte of a card number (0 for a number naming no card).
    static int CardByte(int card);
    // The card number of a wire byte (-1 for a byte naming no card).
    static int CardOfByte(int byte);

    // --- server to client ---
    bool SendGameInfo(int gameType);
    bool SendPlayer(const Player& player);
    bool SendSitDown(int result, int seat, int roomCode, int games, int clubId = 0);
    bool SendReady(int seat);
    bool SendLeave(int kind, int userId);
    bool SendDeal(const std::vector<int>& cards, int bankerSeat, int calledByte, int basePoint = 0);
    bool AskDeclare(int seat);
    bool NotifyDeclare(int seat, int value);
    bool AskPlay(int seat, bool newLead);
    bool NotifyPlay(int seat, const std::vector<int>& cards, int tsCount = 0, int rank = 0);
    bool SendTeammateCards(int seat, const std::vector<int>& cards);
    bool SendResult(const Result& result);
    bool SendDissolve(int kind, int seat);
    bool SendRoomEnd(const RoomEnd& end);
    bool SendFriendLog(const std::string& body160);
    bool SendFriendOneLog(const std::string& body28);
    bool SendSnapshot(const Snapshot& snapshot);
    bool SendUrge(int seat, int value);
    // Reports and shown cards: report values are byte faces (17 for either joker).
    bool SendReportAsk(int seat, const std::vector<int>& counts, const std::vector<int>& values);
    bool SendReportNotice(int kind, int seat, const std::vector<int>& counts, const std::vector<int>& values,
                          const std::vector<int>& cards);
    bool SendShowAsk(int seat);
    bool SendShowNotice(int seat, const std::vector<int>& cards);
    // 0xA01F with byte 0: the clock stops.
    bool SendClockStop();
    bool SendVoice(int seat, const std::string& fileId);
    // Any message as it stands (hostile ones).
    bool SendRaw(const std::string& message) { return m_Server.SendFrame(message); }

    // --- client to server ---
    bool Expect(unsigned short id, int size, std::string* message = nullptr, int timeoutMs = loopback::WAIT_MS);
    bool ExpectSit(int* roomCode);
    bool ExpectReady();
    bool ExpectLeave(int* reason);
    bool ExpectGPS(std::string* bytes172);
    bool ExpectCreate(int* flag, int* clubId);
    bool ExpectDeclare(int* value);
    // The play's cards in request order (empty: a pass); the whole message into *bytes.
    bool ExpectPlay(std::vector<int>* cards, std::string* bytes = nullptr);
    bool ExpectDissolve(int* kind);
    bool ExpectUrge(int* value);
    // A recorded voice message's file id (0xA043: the id terminated within bytes 16..271).
    bool ExpectUserSound(std::string* fileId, int timeoutMs = loopback::WAIT_MS);
    // True when only heartbeats came for a short real-time while.
    bool NoRequest(int timeoutMs = 50) { return m_Script.OnlyHeartbeats(timeoutMs); }

    // Message builders (the bytes a Send* call sends), for tests that cut or spoil them.
    static std::string PlayerMsg(const Player& player);
    static std::string DealMsg(const std::vector<int>& cards, int bankerSeat, int calledByte, int basePoint);
    static std::string PlayMsg(int seat, const std::vector<int>& cards, int tsCount, int rank);
    static std::string ResultMsg(const Result& result);
    static std::string SnapshotMsg(const Snapshot& snapshot);
    static std::string RoomEndMsg(const RoomEnd& end);

private:
    static void PutText(std::string& msg, size_t offset, size_t field, const std::string& text);
    static void PutF32(std::string& msg, size_t offset, float value);
    static void PutCards(std::string& msg, size_t offset, const std::vector<int>& cards);

    FrameworkServerScript& m_Script;
    ScriptedGameServer& m_Server;
};
