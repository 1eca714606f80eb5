/*
 * Builds a card table's messages byte by byte and checks the client's requests against fixed
 * sizes. Sends start from FS::Msg with an id and a total size, write the body from offset 12 on,
 * and go out through m_Server.SendFrame. Requests come in through m_Script, pass the exact size
 * check in Expect, and are then read at fixed offsets. Both references must therefore serve the
 * same connection and outlive this object, which keeps no table state of its own. The order of the
 * game's messages is up to the test.
 */
#include "support/PartnerServerScript.h"

#include <cstring>

namespace {

using FS = FrameworkServerScript;

// Message ids and sizes of the partner table protocol.
enum : unsigned short {
    kGameInfo = 0xA001,
    kPlayer = 0xA002,
    kLeaveReq = 0xA003,
    kLeave = 0xA004,
    kReadyReq = 0xA005,
    kReady = 0xA006,
    kSnapshot = 0xA007,
    kSitReq = 0xA008,
    kSitDown = 0xA009,
    kGPS = 0xA00A,
    kDeal = 0xA010,
    kAskDeclare = 0xA012,
    kDeclareReq = 0xA013,
    kDeclare = 0xA014,
    kPlayReq = 0xA01B,
    kAskPlay = 0xA01C,
    kPlay = 0xA01D,
    kResult = 0xA020,
    kTeammate = 0xA021,
    kCreate = 0xA030,
    kDissolveReq = 0xA031,
    kDissolve = 0xA032,
    kRoomEnd = 0xA033,
    kFriendLog = 0xA040,
    kFriendOneLog = 0xA041,
    // Travels both ways: SendUrge sends it and ExpectUrge waits for it, 16 bytes in either
    // direction.
    kUrge = 0xA042,
    kUserSound = 0xA043,
    kVoice = 0xA044,
    kReportAsk = 0xA015,
    kReport = 0xA017,
    kShowAsk = 0xA018,
    kShow = 0xA01A,
    kClock = 0xA01F,
};

// Raw small numbers, one byte each, with no card conversion. The list must fit the field, since
// neither its length nor the message's end is checked here.
void PutBytes(std::string& msg, size_t offset, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) msg[offset + i] = static_cast<char>(values[i]);
}

}  // namespace

// Jokers are handled first because their face indexes 13 and 14 are refused for the other rows.
// Card 32 is row 2, face index 2, so it becomes 2 << 5 | 3 = 67; card 28 has face index 13 in row
// 1 and gives 0.
int PartnerServerScript::CardByte(int card) {
    if (card == 13) return 16;
    if (card == 14) return 17;
    if (card < 0 || card >= 60 || card % 15 >= 13) return 0;
    return (card / 15) << 5 | (card % 15 + 1);
}

// Inverse of CardByte for real cards: 67 gives row 2 and face 3, so 2 * 15 + 3 - 1 = 32. Byte 0
// has face 0 and yields -1, as does 48, whose face 16 is a joker only in row 0. Callers pass 0 to
// 255, not a signed char.
int PartnerServerScript::CardOfByte(int byte) {
    if (byte == 16) return 13;
    if (byte == 17) return 14;
    const int row = byte >> 5;
    const int face = byte & 31;
    if (row > 3 || face < 1 || face > 13) return -1;
    return row * 15 + face - 1;
}

// Copies at most field - 1 bytes, so a 32-byte field takes 31 and its last byte stays as FS::Msg
// left it. No terminator is written, and field must be at least 1 because field - 1 is unsigned.
void PartnerServerScript::PutText(std::string& msg, size_t offset, size_t field, const std::string& text) {
    const size_t n = text.size() < field - 1 ? text.size() : field - 1;
    std::memcpy(&msg[offset], text.data(), n);
}

// Moves the float's bit pattern, not its rounded value, through PutI32, so floats get the same
// byte order as integers. 1.0f goes out as 0x3F800000.
void PartnerServerScript::PutF32(std::string& msg, size_t offset, float value) {
    unsigned bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    FS::PutI32(msg, offset, static_cast<int>(bits));
}

// Writes one wire byte per card from offset on. No count or end mark is added, so a number naming
// no card becomes a 0 in the middle of the list, which a reader stopping at 0 takes for its end.
void PartnerServerScript::PutCards(std::string& msg, size_t offset, const std::vector<int>& cards) {
    for (size_t i = 0; i < cards.size(); ++i) msg[offset + i] = static_cast<char>(CardByte(cards[i]));
}

// --- server to client ---------------------------------------------------------------------------

bool PartnerServerScript::SendGameInfo(int gameType) {
    std::string msg = FS::Msg(kGameInfo, 16);
    FS::PutI32(msg, 12, gameType);
    return m_Server.SendFrame(msg);
}

// The text fields are packed without alignment: the IP fills 93 to 112 and the head URL 113 to
// 312, and the coordinates resume on a four-byte boundary at 316. Seat 255 survives the narrowing
// as byte 0xFF.
std::string PartnerServerScript::PlayerMsg(const Player& p) {
    std::string msg = FS::Msg(kPlayer, 392);
    FS::PutI32(msg, 12, p.iUserID);
    PutText(msg, 16, 32, p.strAccount);
    PutText(msg, 48, 32, p.strNickName);
    FS::PutI32(msg, 80, p.iScore);
    msg[88] = static_cast<char>(p.iSeat);
    msg[90] = static_cast<char>(p.iReady);
    msg[91] = static_cast<char>(p.iRoomOwner);
    msg[92] = static_cast<char>(p.iOffLine);
    PutText(msg, 93, 20, p.strIP);
    PutText(msg, 113, 200, p.strHeadUrl);
    PutF32(msg, 316, p.fLongitude);
    PutF32(msg, 320, p.fLatitude);
    PutText(msg, 328, 64, p.strLocation);
    return msg;
}

bool PartnerServerScript::SendPlayer(const Player& player) { return m_Server.SendFrame(PlayerMsg(player)); }

// Result and seat are single bytes; the integers start at 16, and bytes 14 and 15 are not set
// here.
bool PartnerServerScript::SendSitDown(int result, int seat, int roomCode, int games, int clubId) {
    std::string msg = FS::Msg(kSitDown, 28);
    msg[12] = static_cast<char>(result);
    msg[13] = static_cast<char>(seat);
    FS::PutI32(msg, 16, roomCode);
    FS::PutI32(msg, 20, games);
    FS::PutI32(msg, 24, clubId);
    return m_Server.SendFrame(msg);
}

bool PartnerServerScript::SendReady(int seat) {
    std::string msg = FS::Msg(kReady, 16);
    msg[12] = static_cast<char>(seat);
    return m_Server.SendFrame(msg);
}

bool PartnerServerScript::SendLeave(int kind, int userId) {
    std::string msg = FS::Msg(kLeave, 20);
    FS::PutI32(msg, 12, kind);
    FS::PutI32(msg, 16, userId);
    return m_Server.SendFrame(msg);
}

// The hand occupies bytes 12 to 38, room for 27 cards. A longer list would run into the banker
// seat at 39, which is written afterwards and would replace the 28th card.
std::string PartnerServerScript::DealMsg(const std::vector<int>& cards, int bankerSeat, int calledByte, int basePoint) {
    std::string msg = FS::Msg(kDeal, 48);
    PutCards(msg, 12, cards);
    msg[39] = static_cast<char>(bankerSeat);
    // Already a wire byte, unlike the cards above, so it is stored without CardByte.
    msg[42] = static_cast<char>(calledByte);
    FS::PutI32(msg, 44, basePoint);
    return msg;
}

bool PartnerServerScript::SendDeal(const std::vector<int>& cards, int bankerSeat, int calledByte, int basePoint) {
    return m_Server.SendFrame(DealMsg(cards, bankerSeat, calledByte, basePoint));
}

bool PartnerServerScript::AskDeclare(int seat) {
    std::string msg = FS::Msg(kAskDeclare, 16);
    msg[12] = static_cast<char>(seat);
    return m_Server.SendFrame(msg);
}

// The value comes first as a full integer and the seat follows at 16, whereas AskDeclare has its
// seat at 12.
bool PartnerServerScript::NotifyDeclare(int seat, int value) {
    std::string msg = FS::Msg(kDeclare, 20);
    FS::PutI32(msg, 12, value);
    msg[16] = static_cast<char>(seat);
    return m_Server.SendFrame(msg);
}

bool PartnerServerScript::AskPlay(int seat, bool newLead) {
    std::string msg = FS::Msg(kAskPlay, 16);
    msg[12] = static_cast<char>(seat);
    msg[13] = newLead ? 1 : 0;
    return m_Server.SendFrame(msg);
}

// Cards may fill bytes 12 to 44, 33 at most, before the seat at 45. An empty list writes no card
// byte, which is how a pass is sent.
std::string PartnerServerScript::PlayMsg(int seat, const std::vector<int>& cards, int tsCount, int rank) {
    std::string msg = FS::Msg(kPlay, 60);
    PutCards(msg, 12, cards);
    msg[45] = static_cast<char>(seat);
    FS::PutI32(msg, 52, tsCount);
    FS::PutI32(msg, 56, rank);
    return msg;
}

bool PartnerServerScript::NotifyPlay(int seat, const std::vector<int>& cards, int tsCount, int rank) {
    return m_Server.SendFrame(PlayMsg(seat, cards, tsCount, rank));
}

// The message grows with the hand: three cards make 14 + 3 = 17 bytes. The count byte at 13 tells
// the reader where the list ends.
bool PartnerServerScript::SendTeammateCards(int seat, const std::vector<int>& cards) {
    std::string msg = FS::Msg(kTeammate, 14 + static_cast<int>(cards.size()));
    msg[12] = static_cast<char>(seat);
    msg[13] = static_cast<char>(cards.size());
    PutCards(msg, 14, cards);
    return m_Server.SendFrame(msg);
}

// Each seat has 33 bytes for left cards, so seat 2 starts at 48 + 66 = 114 and the four blocks end
// exactly at 180, where the ranks begin. A longer list would spill into the next seat's block.
std::string PartnerServerScript::ResultMsg(const Result& r) {
    std::string msg = FS::Msg(kResult, 196);
    for (int s = 0; s < 4; ++s) {
        FS::PutI32(msg, 12 + 4 * s, r.iScoreChange[s]);
        FS::PutI32(msg, 28 + 4 * s, r.iMultiple[s]);
        PutCards(msg, 48 + 33 * s, r.vcLeftCards[s]);
        msg[180 + s] = static_cast<char>(r.iRank[s]);
        msg[184 + s] = static_cast<char>(r.iBankerSide[s]);
    }
    FS::PutI32(msg, 44, r.iEndTime);
    msg[192] = static_cast<char>(r.iResultMark);
    return msg;
}

bool PartnerServerScript::SendResult(const Result& result) { return m_Server.SendFrame(ResultMsg(result)); }

bool PartnerServerScript::SendDissolve(int kind, int seat) {
    std::string msg = FS::Msg(kDissolve, 20);
    FS::PutI32(msg, 12, kind);
    msg[16] = static_cast<char>(seat);
    return m_Server.SendFrame(msg);
}

// Scores are stored seat by seat, 24 games of four bytes each, so seat 1, game 2 lies at 180 + 96
// + 8 = 284. The per-slot values fill 84 to 179 just before them, and the last score ends at 563.
std::string PartnerServerScript::RoomEndMsg(const RoomEnd& e) {
    std::string msg = FS::Msg(kRoomEnd, 572);
    FS::PutI32(msg, 16, e.iValue16);
    for (int s = 0; s < 4; ++s) {
        FS::PutI32(msg, 20 + 4 * s, e.iTotal[s]);
        for (int g = 0; g < 24; ++g) FS::PutI32(msg, 180 + 96 * s + 4 * g, e.iScore[s][g]);
    }
    for (int g = 0; g < 24; ++g) FS::PutI32(msg, 84 + 4 * g, e.iSlot[g]);
    FS::PutI32(msg, 564, e.iRecordID);
    msg[568] = static_cast<char>(e.iValue568);
    return msg;
}

bool PartnerServerScript::SendRoomEnd(const RoomEnd& end) { return m_Server.SendFrame(RoomEndMsg(end)); }

// A body shorter than 160 bytes leaves the rest as FS::Msg made it and a longer one is cut, so the
// message stays 172 bytes.
bool PartnerServerScript::SendFriendLog(const std::string& body160) {
    std::string msg = FS::Msg(kFriendLog, 172);
    std::memcpy(&msg[12], body160.data(), body160.size() < 160 ? body160.size() : 160);
    return m_Server.SendFrame(msg);
}

bool PartnerServerScript::SendFriendOneLog(const std::string& body28) {
    std::string msg = FS::Msg(kFriendOneLog, 40);
    std::memcpy(&msg[12], body28.data(), body28.size() < 28 ? body28.size() : 28);
    return m_Server.SendFrame(msg);
}

// The hand has bytes 40 to 105 and the table cards 106 to 138, so at most 66 and 33 cards fit. The
// per-seat bytes follow directly at 139.
std::string PartnerServerScript::SnapshotMsg(const Snapshot& s) {
    std::string msg = FS::Msg(kSnapshot, 236);
    FS::PutI32(msg, 12, s.iGameType);
    FS::PutI32(msg, 20, s.iState);
    FS::PutI32(msg, 28, s.iBasePoint);
    PutCards(msg, 40, s.vcHand);
    PutCards(msg, 106, s.vcTable);
    for (int seat = 0; seat < 4; ++seat) {
        // Narrowing turns the default -1 into byte 0xFF, which keeps it apart from a declared 0.
        msg[139 + seat] = static_cast<char>(s.iDeclare[seat]);
        msg[147 + seat] = static_cast<char>(s.iCardCount[seat]);
        msg[151 + seat] = static_cast<char>(s.iRank[seat]);
        msg[155 + seat] = static_cast<char>(s.iBankerSide[seat]);
        msg[159 + seat] = static_cast<char>(s.iTSCount[seat]);
        FS::PutI32(msg, 216 + 4 * seat, s.iVoteState[seat]);
    }
    msg[163] = static_cast<char>(s.iCalledCard);
    msg[164] = static_cast<char>(s.iTurnSeat);
    msg[165] = static_cast<char>(s.iLastSendSeat);
    for (int i = 0; i < 5; ++i) {
        msg[168 + i] = static_cast<char>(s.iBanner[i]);
        msg[174 + i] = static_cast<char>(s.iReportCount[i]);
        msg[179 + i] = static_cast<char>(s.iReportValue[i]);
    }
    msg[173] = static_cast<char>(s.iReportNum);
    FS::PutI32(msg, 200, s.iRoomCode);
    FS::PutI32(msg, 204, s.iGamesLeft);
    FS::PutI32(msg, 208, s.iGamesTotal);
    FS::PutI32(msg, 212, s.iVoteSeconds);
    FS::PutI32(msg, 232, s.iClubID);
    return msg;
}

bool PartnerServerScript::SendSnapshot(const Snapshot& snapshot) { return m_Server.SendFrame(SnapshotMsg(snapshot)); }

bool PartnerServerScript::SendUrge(int seat, int value) {
    std::string msg = FS::Msg(kUrge, 16);
    msg[12] = static_cast<char>(seat);
    msg[13] = static_cast<char>(value);
    return m_Server.SendFrame(msg);
}

// Five counts fit in 14 to 18 and five values in 19 to 23. The number sent is that of counts
// alone, so both lists should have the same length.
bool PartnerServerScript::SendReportAsk(int seat, const std::vector<int>& counts, const std::vector<int>& values) {
    std::string msg = FS::Msg(kReportAsk, 24);
    msg[12] = static_cast<char>(seat);
    msg[13] = static_cast<char>(counts.size());
    PutBytes(msg, 14, counts);
    PutBytes(msg, 19, values);
    return m_Server.SendFrame(msg);
}

// Shifted by one byte against SendReportAsk because the kind comes first: counts at 15, values at
// 20, then up to 35 cards from 25.
bool PartnerServerScript::SendReportNotice(int kind, int seat, const std::vector<int>& counts,
                                           const std::vector<int>& values, const std::vector<int>& cards) {
    std::string msg = FS::Msg(kReport, 60);
    msg[12] = static_cast<char>(kind);
    msg[13] = static_cast<char>(seat);
    msg[14] = static_cast<char>(counts.size());
    PutBytes(msg, 15, counts);
    PutBytes(msg, 20, values);
    PutCards(msg, 25, cards);
    return m_Server.SendFrame(msg);
}

bool PartnerServerScript::SendShowAsk(int seat) {
    std::string msg = FS::Msg(kShowAsk, 16);
    msg[12] = static_cast<char>(seat);
    return m_Server.SendFrame(msg);
}

// Same card and seat offsets as PlayMsg, in a shorter message.
bool PartnerServerScript::SendShowNotice(int seat, const std::vector<int>& cards) {
    std::string msg = FS::Msg(kShow, 48);
    PutCards(msg, 12, cards);
    msg[45] = static_cast<char>(seat);
    return m_Server.SendFrame(msg);
}

bool PartnerServerScript::SendClockStop() { return m_Server.SendFrame(FS::Msg(kClock, 16)); }

// The id is appended after the fixed 16 bytes with its terminator, so an id of 10 characters makes
// 27 bytes.
bool PartnerServerScript::SendVoice(int seat, const std::string& fileId) {
    std::string msg = FS::Msg(kVoice, 16);
    FS::PutI32(msg, 12, seat);
    msg += fileId;
    msg.push_back('\0');
    return m_Server.SendFrame(msg);
}

// --- client to server --------------------------------------------------------------------------

bool PartnerServerScript::Expect(unsigned short id, int size, std::string* message, int timeoutMs) {
    std::string msg;
    if (!m_Script.Expect(id, &msg, timeoutMs)) return false;
    if (static_cast<int>(msg.size()) != size) return false;
    if (message) *message = msg;
    return true;
}

// Only the integer at 12 is read; bytes 16 to 19 are not looked at.
bool PartnerServerScript::ExpectSit(int* roomCode) {
    std::string msg;
    if (!Expect(kSitReq, 20, &msg)) return false;
    if (roomCode) *roomCode = FS::GetI32(msg, 12);
    return true;
}

bool PartnerServerScript::ExpectReady() { return Expect(kReadyReq, 12); }

bool PartnerServerScript::ExpectLeave(int* reason) {
    std::string msg;
    if (!Expect(kLeaveReq, 16, &msg)) return false;
    if (reason) *reason = FS::GetI32(msg, 12);
    return true;
}

// Hands back the 172 bytes after the head undecoded, for the test to compare.
bool PartnerServerScript::ExpectGPS(std::string* bytes172) {
    std::string msg;
    if (!Expect(kGPS, 184, &msg)) return false;
    if (bytes172) *bytes172 = msg.substr(12, 172);
    return true;
}

bool PartnerServerScript::ExpectCreate(int* flag, int* clubId) {
    std::string msg;
    if (!Expect(kCreate, 20, &msg)) return false;
    if (flag) *flag = FS::GetI32(msg, 12);
    if (clubId) *clubId = FS::GetI32(msg, 16);
    return true;
}

bool PartnerServerScript::ExpectDeclare(int* value) {
    std::string msg;
    if (!Expect(kDeclareReq, 16, &msg)) return false;
    if (value) *value = FS::GetI32(msg, 12);
    return true;
}

// Reads up to 36 card bytes and stops at the first 0, so a 0 at byte 12 gives an empty list. A
// byte naming no card is kept as -1 rather than dropped, which lets a test see it.
bool PartnerServerScript::ExpectPlay(std::vector<int>* cards, std::string* bytes) {
    std::string msg;
    if (!Expect(kPlayReq, 52, &msg)) return false;
    if (cards) {
        cards->clear();
        for (int i = 12; i < 48 && msg[static_cast<size_t>(i)] != 0; ++i) {
            // The cast matters where char is signed: 0x81 must arrive as 129, which is row 4 and
            // yields -1, while a negative number would slip past the row check.
            cards->push_back(CardOfByte(static_cast<unsigned char>(msg[static_cast<size_t>(i)])));
        }
    }
    if (bytes) *bytes = msg;
    return true;
}

bool PartnerServerScript::ExpectDissolve(int* kind) {
    std::string msg;
    if (!Expect(kDissolveReq, 16, &msg)) return false;
    if (kind) *kind = FS::GetI32(msg, 12);
    return true;
}

bool PartnerServerScript::ExpectUserSound(std::string* fileId, int timeoutMs) {
    std::string msg;
    if (!Expect(kUserSound, 272, &msg, timeoutMs)) return false;
    // The search starts at 16, where the id begins; an id of three characters ends at 19, giving
    // 19 - 16 = 3 bytes.
    const std::size_t end = msg.find('\0', 16);
    if (end == std::string::npos) return false;  // not terminated within the message
    if (fileId) *fileId = msg.substr(16, end - 16);
    return true;
}

// The value is byte 13, as in SendUrge, and comes back as 0 to 255; byte 12 is not checked.
bool PartnerServerScript::ExpectUrge(int* value) {
    std::string msg;
    if (!Expect(kUrge, 16, &msg)) return false;
    if (value) *value = static_cast<unsigned char>(msg[13]);
    return true;
}
