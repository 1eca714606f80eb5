/*
 * Runs a four-seat card game played by a banker's side against the rest, from the deal to the
 * score, for one player and computer seat-mates. StartHand deals and asks the banker to call a
 * card or play alone; Declare fixes the sides, and then Play, NextTurn and AskPlay pass the turn
 * round until one side has no cards left and EndHand scores it. The player's moves enter through
 * OnTableMsg, which checks them, and the seat-mates' through MateActsInHand on a timer, and both
 * end in Declare and Play. The state of a hand lives in PartnerRoom, and each step also appends to
 * vcRecords, which EndHand stores as the replay.
 */
#include "support/localserver/LocalPartnerGame.h"

#include "engine/Log.h"
#include "partner/rules/SRJudgeCard.h"
#include "support/FrameworkServerScript.h"
#include "support/localserver/LocalCards.h"
#include "support/localserver/LocalGames.h"
#include "support/localserver/LocalPartnerMate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace ns_yulkts_Zuqhimvelo;

namespace {

const int kFirstRoomGameNo = 30001;
const int kFirstMateID = 930001;
const int kRecordVersion = 2;
const int kBombCode = 112;

// Replay record kinds.
enum : char { REC_START = 16, REC_DEAL = 32, REC_DECLARE = 33, REC_PLAY = 34, REC_RESULT = 35, REC_PASS = 37 };
// Side flags of the result record: 1 the banker alone, 2 a seat of a two-seat side.
const char kSideAlone = 1;
const char kSideTeam = 2;

const char kTextUnknown[] = "无法识别的请求";
const char kTextNotYourCall[] = "还没轮到你叫牌";
const char kTextBadCall[] = "只能叫一张自己只有一张的牌";
const char kTextNotYourTurn[] = "还没轮到你出牌";
const char kTextBadPlay[] = "出牌不合规则";
const char kTextMustLead[] = "首家必须出牌";

char CardByte(int card) { return SRJudgeCard::MakeCardNumToChar(card); }

// Low byte first: 300 becomes 2C 01 and -3 becomes FD FF. Only the lower 16 bits are kept, so a
// value must fit in a signed 16-bit number to be read back unchanged.
void AppendI16(std::string& record, int value) {
    record += static_cast<char>(value & 0xFF);
    record += static_cast<char>((value >> 8) & 0xFF);
}

void AppendI32(std::string& record, int value) {
    for (int i = 0; i < 4; ++i) record += static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
}

// Writes four bytes, low byte first, whatever the host's byte order. The caller keeps offset + 4
// within the body.
void PutI32(unsigned char* body, int offset, int value) {
    for (int i = 0; i < 4; ++i) body[offset + i] = static_cast<unsigned char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
}

}  // namespace

LocalPartnerGame::LocalPartnerGame(LocalTableServer& server, LocalLobby& lobby, int paceMs, unsigned seed)
    : LocalRoomGame(server, lobby, localserver::kPartnerGameID, paceMs, seed, kFirstRoomGameNo, kFirstMateID) {
    OpenStandingRoom(kSeats);
}

void LocalPartnerGame::Send(const std::string& msg) {
    if (!msg.empty()) m_Server.Send(msg);
}

// --- what the player is told -----------------------------------------------------------------

ClientPlayerInfo LocalPartnerGame::PlayerInfo(const PartnerRoom& room, int seat) const {
    const PartnerSeat& s = room.seats[seat];
    ClientPlayerInfo info;
    info.iUserID = s.iUserID;
    std::snprintf(info.szNickName, sizeof info.szNickName, "%s", s.strName.c_str());
    info.iScore = s.iTotal;
    info.cSeatNum = static_cast<signed char>(seat);
    info.cReady = s.bReady ? 1 : 0;
    info.cRoomOwner = seat == room.iOwnerSeat ? 1 : 0;
    std::snprintf(info.szIP, sizeof info.szIP, "%s", s.bPlayer ? "127.0.0.1" : MateIP(30, seat, s.iUserID).c_str());
    return info;
}

void LocalPartnerGame::SendGameInfo() {
    GameInfoRes info;
    info.iGameType = 1;
    Send(BuildTableMsg(info));
}

void LocalPartnerGame::SendPlayer(Room& room, int seat) { ToPlayer(room, PlayerInfo(static_cast<PartnerRoom&>(room), seat)); }

// Sends the player's own record first, then those of the other taken seats, and the sit-down
// answer with the room code and number of hands last.
void LocalPartnerGame::SendSeating(Room& base, int ownSeat) {
    PartnerRoom& room = static_cast<PartnerRoom&>(base);
    ToPlayer(room, PlayerInfo(room, ownSeat));
    for (int s = 0; s < kSeats; ++s)
        if (s != ownSeat && room.seats[s].iUserID != 0) ToPlayer(room, PlayerInfo(room, s));
    GameSitDownRes sit;
    sit.cSeatNum = static_cast<signed char>(ownSeat);
    sit.iRoomCode = room.iCode;
    sit.iGameNum = room.iGames;
    sit.iClubID = room.iClubID;
    ToPlayer(room, sit);
}

void LocalPartnerGame::SendReady(Room& room, int seat) {
    PlayerReadyNotice ready;
    ready.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, ready);
}

void LocalPartnerGame::SendVote(Room& room, int kind, int seat, int) {
    DissolveRoomNotice notice;
    notice.iKind = kind;
    notice.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, notice);
}

void LocalPartnerGame::SendLeft(Room&, int, int userId) {
    PlayerLeaveTableNotice left;
    left.iKind = 0;
    left.iUserID = userId;
    Send(BuildTableMsg(left));
}

void LocalPartnerGame::SendSnapshot(Room& base, int seat) {
    PartnerRoom& room = static_cast<PartnerRoom&>(base);
    // The records of the seated players go out ahead of the snapshot, which itself holds no names
    // or totals, only values by seat number.
    for (int s = 0; s < kSeats; ++s)
        if (room.seats[s].iUserID != 0) ToPlayer(room, PlayerInfo(room, s));
    const bool inHand = room.ePhase == PHASE_IN_HAND;
    GameAgainLoginRes snap;
    snap.iGameType = 1;
    // 5 stands for no hand in progress, 1 for the banker still to call and 4 for play.
    snap.iState = !inHand ? 5 : room.eStep == STEP_DECLARING ? 1 : 4;
    if (inHand) {
        snap.vcHandCards = room.seats[seat].vcHand;
        snap.vcTableCards = room.vcTable;
        snap.cTurnSeat = static_cast<signed char>(room.iTurn);
        snap.cLastSendSeat = static_cast<signed char>(room.vcTable.empty() ? -1 : room.iTableSeat);
        // -1 for a banker playing alone, the card's byte once a card is called, and 0 while the
        // call is still open.
        snap.cCalledCard = room.bAlone ? -1 : room.iCalledCard >= 0 ? CardByte(room.iCalledCard) : 0;
    }
    for (int s = 0; s < kSeats; ++s) {
        const PartnerSeat& other = room.seats[s];
        snap.cDeclare[s] = static_cast<signed char>(inHand && room.eStep == STEP_PLAYING && s == room.iBanker ? 0 : -1);
        // Hands are not emptied when a hand ends, so the losers' leftover cards would show here
        // between hands without the inHand test.
        snap.cCardCount[s] = static_cast<signed char>(inHand ? other.vcHand.size() : 0);
        snap.cRank[s] = static_cast<signed char>(other.iRank);
        // The partner's side is shown only after the called card was played. Setting the flag
        // earlier would tell a reconnecting player who the partner is.
        const bool shownSide = s == room.iBanker || (room.bRevealed && s == room.iPartner);
        snap.cBankerSide[s] = static_cast<signed char>(inHand && shownSide ? 1 : 0);
        snap.cTSCount[s] = static_cast<signed char>(other.iTSCount);
        // 2 marks the seat that asked for the vote, 1 a seat whose bit is set in iVotes and 0 one
        // that has not answered.
        snap.iVoteState[s] = room.iVoteSeat == s ? 2 : (room.iVotes & (1 << s)) ? 1 : 0;
    }
    snap.iRoomCode = room.iCode;
    snap.iGamesLeft = room.iGames - room.iPlayed;
    snap.iGamesTotal = room.iGames;
    // Whole seconds, rounded down but never below 1 while a vote is open: 400 ms left would
    // otherwise come out as 0, the value used for no vote.
    snap.iVoteSeconds =
        room.iVoteSeat >= 0 ? static_cast<int>(std::max<int64_t>(1, (room.iVoteEndMs - NowMs()) / 1000)) : 0;
    snap.iClubID = room.iClubID;
    ToPlayer(room, snap);
}

void LocalPartnerGame::SendRoomEnd(Room& base, bool) {
    PartnerRoom& room = static_cast<PartnerRoom&>(base);
    const int now = NowSeconds();
    // A room that ends before its first hand gets no room log, only the closing totals below.
    if (room.iPlayed > 0) {
        // The room log: log id, table, time, hands left (the view zeroes it at the end), four
        // names and four totals.
        ClFriendGameLog log;
        PutI32(log.szBody, 0, room.iRoomGameNo);
        PutI32(log.szBody, 4, room.iCode);
        PutI32(log.szBody, 8, now);
        PutI32(log.szBody, 12, room.iGames - room.iPlayed);
        // Names take 32 bytes each from offset 16 and totals 4 bytes each from 144, so seat 3 has
        // its name at 112 and its total at 156. A longer name is cut to 31 bytes and a terminator.
        for (int s = 0; s < kSeats; ++s) {
            std::snprintf(reinterpret_cast<char*>(log.szBody + 16 + 32 * s), 32, "%s", room.seats[s].strName.c_str());
            PutI32(log.szBody, 144 + 4 * s, room.seats[s].iTotal);
        }
        ToPlayer(room, log);
    }
    ClientAllGameEnd end;
    end.iValue16 = now;
    for (int s = 0; s < kSeats; ++s) end.iTotal[s] = room.seats[s].iTotal;
    // The byte count comes from the message, so the room's two arrays must be at least as large as
    // the message's and laid out the same way.
    std::memcpy(end.iSlot, room.iSlotTime, sizeof end.iSlot);
    std::memcpy(end.iScore, room.iSlotScore, sizeof end.iScore);
    end.iRecordID = room.iRoomGameNo;
    ToPlayer(room, end);
}

// --- the hand --------------------------------------------------------------------------------

void LocalPartnerGame::StartHand(Room& base) {
    PartnerRoom& room = static_cast<PartnerRoom&>(base);
    int balance = 0;
    if (ChargeOnce(room, &balance)) {
        ClUsedRoomCard used;
        used.iRoomCard = balance;
        ToPlayer(room, used);
    }
    // Two copies of 54 cards make 108. The four rows take the numbers 0 to 12, 15 to 27, 30 to 42
    // and 45 to 57, and the extra cards 13 and 14 fill the gap after the first row. Each card
    // exists exactly twice, which the search for the partner in Declare relies on.
    std::vector<int> deck;
    for (int copy = 0; copy < 2; ++copy) {
        for (int row = 0; row < 4; ++row)
            for (int index = 0; index < 13; ++index) deck.push_back(row * 15 + index);
        deck.push_back(13);
        deck.push_back(14);
    }
    std::shuffle(deck.begin(), deck.end(), Random());
    for (int s = 0; s < kSeats; ++s) {
        PartnerSeat& seat = room.seats[s];
        // Each seat takes its own consecutive slice of the shuffled deck, so four hands of
        // kPartnerHandCards must not need more than 108 cards.
        seat.vcHand.assign(deck.begin() + s * kPartnerHandCards, deck.begin() + (s + 1) * kPartnerHandCards);
        SRJudgeCard::SortIntDesc(seat.vcHand);
        // Rank 0 means the seat still holds cards. NextTurn, SideOut and ShowTeammate all read it
        // that way, which is why iNextRank starts at 1.
        seat.iRank = 0;
        seat.iTSCount = 0;
        seat.bBankerSide = false;
    }
    room.eStep = STEP_DECLARING;
    room.iCalledCard = -1;
    room.bAlone = false;
    room.iPartner = -1;
    room.bRevealed = false;
    room.vcTable.clear();
    room.iTableSeat = -1;
    room.iPasses = 0;
    room.iNextRank = 1;
    room.bTeammateShown = false;
    room.iHandTime = NowSeconds();
    room.vcRecords.clear();
    // The start record is 24 bytes long: eight single bytes, the room code, four zero bytes and
    // the four totals as they stood before this hand, two bytes each.
    std::string start = {REC_START, static_cast<char>(room.iGames), static_cast<char>(room.iPlayed),
                         static_cast<char>(room.iOwnerSeat), kRecordVersion, 0, 0, 0};
    AppendI32(start, room.iCode);
    AppendI32(start, 0);
    for (int s = 0; s < kSeats; ++s) AppendI16(start, room.seats[s].iTotal);
    room.vcRecords.push_back(start);
    // The hands follow each other in seat order with no counts or separators, so a reader can
    // split them only by the fixed hand size.
    std::string deal = {REC_DEAL, static_cast<char>(room.iBanker)};
    for (const PartnerSeat& seat : room.seats)
        for (int card : seat.vcHand) deal += CardByte(card);
    room.vcRecords.push_back(deal);
    for (int s = 0; s < kSeats; ++s) {
        if (!room.seats[s].bPlayer) continue;
        DealCardsServer dealt;
        dealt.vcCards = room.seats[s].vcHand;
        dealt.cBankerSeat = static_cast<signed char>(room.iBanker);
        ToPlayer(room, dealt);
    }
    // Set before any scheduling, because MateActsInHand and ResumeHand find the seat to act
    // through iTurn, during the call as well as during play.
    room.iTurn = room.iBanker;
    PointDemandServer ask;
    ask.cSeatNum = static_cast<signed char>(room.iBanker);
    ToPlayer(room, ask);
    // Only a seat-mate banker needs the timer. When the player is banker, the hand waits for the
    // request that OnTableMsg turns into Declare.
    if (!room.seats[room.iBanker].bPlayer) Schedule(room, PaceMs());
}

// The value is kDeclareAlone or the byte of a card the banker holds exactly once. The other copy
// then lies in another hand, and the seat holding it becomes the partner. The player's call is
// checked for this in OnTableMsg, not here.
void LocalPartnerGame::Declare(PartnerRoom& room, int value) {
    PartnerSeat& banker = room.seats[room.iBanker];
    banker.bBankerSide = true;
    if (value == kDeclareAlone) {
        room.bAlone = true;
    } else {
        room.iCalledCard = SRJudgeCard::MakeCharToCardNum(static_cast<char>(value));
        for (int s = 0; s < kSeats; ++s) {
            if (s != room.iBanker && std::count(room.seats[s].vcHand.begin(), room.seats[s].vcHand.end(), room.iCalledCard)) {
                room.iPartner = s;
            }
        }
        // From here on sides are compared only through bBankerSide, so it has to be complete
        // before the first play. If no other hand holds the card, iPartner stays -1 and the banker
        // has no partner.
        if (room.iPartner >= 0) room.seats[room.iPartner].bBankerSide = true;
    }
    // The notice carries the call and the banker's seat, not the partner, who stays hidden until
    // the called card is played.
    PointDemandNotice notice;
    notice.iDeclare = value;
    notice.cSeatNum = static_cast<signed char>(room.iBanker);
    ToPlayer(room, notice);
    std::string record = {REC_DECLARE, static_cast<char>(room.iBanker), 0, 0};
    AppendI32(record, value);
    room.vcRecords.push_back(record);
    room.eStep = STEP_PLAYING;
    AskPlay(room, room.iBanker, true);
}

void LocalPartnerGame::AskPlay(PartnerRoom& room, int seat, bool newLead) {
    room.iTurn = seat;
    if (newLead) {
        // An empty table is what marks a lead: Play records a new trick from it, and OnTableMsg
        // refuses a pass on it.
        room.vcTable.clear();
        room.iPasses = 0;
    }
    SendCardsServer ask;
    ask.cSeatNum = static_cast<signed char>(seat);
    ask.cNewLead = newLead ? 1 : 0;
    ToPlayer(room, ask);
    // Cleared before the seat check, so a time set for the previous seat does not run on into the
    // player's turn.
    room.iActAtMs = 0;
    if (!room.seats[seat].bPlayer) Schedule(room, PaceMs());
}

// A side is out when none of its seats has rank 0. Play asks this after each seat that goes out,
// so the first side to finish ends the hand while the other still holds cards.
bool LocalPartnerGame::SideOut(const PartnerRoom& room, bool bankerSide) const {
    for (const PartnerSeat& seat : room.seats)
        if (seat.bBankerSide == bankerSide && seat.iRank == 0) return false;
    return true;
}

// Carries out one turn, where an empty list is a pass. Legality is not checked here: the player's
// cards have passed IsLegalPlay in OnTableMsg, and a seat-mate's come from ChoosePlay.
void LocalPartnerGame::Play(PartnerRoom& room, int seat, const std::vector<int>& cards) {
    PartnerSeat& s = room.seats[seat];
    // Read before the table is overwritten below, otherwise the record could no longer tell a lead
    // from a follow.
    const bool newTrick = room.vcTable.empty();
    int rank = 0;
    if (!cards.empty()) {
        for (int card : cards) localserver::RemoveCard(s.vcHand, card);
        if (localpartner::ShapeOf(cards) >= kBombCode) ++s.iTSCount;
        // Only the partner's copy reveals the sides. The banker may play its own copy of the
        // called card without giving anything away.
        if (!room.bAlone && !room.bRevealed && seat == room.iPartner &&
            std::find(cards.begin(), cards.end(), room.iCalledCard) != cards.end()) {
            room.bRevealed = true;
        }
        // The local rank goes into the notice and the record and is above 0 only for the play that
        // empties the hand, while iRank keeps the place for the rest of the hand.
        if (s.vcHand.empty()) rank = s.iRank = room.iNextRank++;
        room.vcTable = cards;
        room.iTableSeat = seat;
        room.iPasses = 0;
    } else {
        ++room.iPasses;
    }
    SendCardsNotice notice;
    notice.vcCards = cards;
    notice.cSeatNum = static_cast<signed char>(seat);
    notice.iTSCount = s.iTSCount;
    notice.iRank = rank;
    ToPlayer(room, notice);
    if (cards.empty()) {
        room.vcRecords.push_back({REC_PASS, static_cast<char>(seat)});
    } else {
        std::string record = {REC_PLAY, static_cast<char>(seat), static_cast<char>(rank), newTrick ? '\1' : '\0',
                              static_cast<char>(s.iTSCount), static_cast<char>(cards.size())};
        for (int card : cards) record += CardByte(card);
        room.vcRecords.push_back(record);
    }
    // Only a seat that has just gone out can finish a side. This must come before NextTurn, whose
    // searches for a seat with rank 0 count on both sides still having one.
    if (rank > 0 && (SideOut(room, true) || SideOut(room, false))) {
        EndHand(room);
        return;
    }
    // Called after every play that does not end the hand, because the right to see a teammate's
    // cards can come from the player going out or from a later reveal by someone else.
    ShowTeammate(room);
    NextTurn(room, seat);
}

void LocalPartnerGame::NextTurn(PartnerRoom& room, int seat) {
    int active = 0;
    for (const PartnerSeat& other : room.seats) active += other.iRank == 0 ? 1 : 0;
    const bool tableSeatPlays = room.seats[room.iTableSeat].iRank == 0;
    // Every seat still playing passed the last play: a new trick, led by its player (or, when
    // that seat went out, by the next seat still playing).
    if (room.iPasses >= active - (tableSeatPlays ? 1 : 0)) {
        int leader = room.iTableSeat;
        while (room.seats[leader].iRank != 0) leader = (leader + 1) % kSeats;
        AskPlay(room, leader, true);
        return;
    }
    // Goes round the table past the seats that are out; after seat 3 comes seat 0.
    int next = (seat + 1) % kSeats;
    while (room.seats[next].iRank != 0) next = (next + 1) % kSeats;
    AskPlay(room, next, false);
}

void LocalPartnerGame::ShowTeammate(PartnerRoom& room) {
    // A player who went out sees the cards of its known teammate.
    for (int s = 0; s < kSeats; ++s) {
        const PartnerSeat& seat = room.seats[s];
        // bTeammateShown limits this to one message a hand, so the player sees the teammate's
        // cards as they were at that moment. A lone banker has no teammate to show.
        if (!seat.bPlayer || seat.iRank == 0 || room.bTeammateShown || room.bAlone) continue;
        for (int t = 0; t < kSeats; ++t) {
            if (t == s || !KnowsTeammate(room, s, t) || room.seats[t].vcHand.empty()) continue;
            TeammateCards cards;
            cards.cSeatNum = static_cast<signed char>(t);
            cards.vcCards = room.seats[t].vcHand;
            // The list is cut to kPartnerListCards, so a larger hand is shown only in part.
            if (cards.vcCards.size() > static_cast<size_t>(kPartnerListCards)) cards.vcCards.resize(kPartnerListCards);
            ToPlayer(room, cards);
            room.bTeammateShown = true;
            break;
        }
    }
}

// Tells what a seat may know, not merely who is on its side. Before the reveal the partner knows
// the banker but the banker does not know the partner. With a lone banker the answer is false for
// every pair, including the three seats that play against it.
bool LocalPartnerGame::KnowsTeammate(const PartnerRoom& room, int seat, int other) const {
    if (room.bAlone || room.seats[seat].bBankerSide != room.seats[other].bBankerSide) return false;
    // The partner knows its banker; the others know once the called card was played.
    return room.bRevealed || (seat == room.iPartner && other == room.iBanker);
}

void LocalPartnerGame::EndHand(PartnerRoom& room) {
    const bool bankerSideWon = SideOut(room, true);
    int winners = 0, losers = 0;
    for (const PartnerSeat& seat : room.seats) (seat.bBankerSide == bankerSideWon ? winners : losers) += 1;
    bool topRanks = true;  // the winners hold ranks 1 .. winners
    for (const PartnerSeat& seat : room.seats) {
        // Two winners ranked 1 and 2 double the score, while 1 and 3 do not. Three winners against
        // a lone banker hold ranks 1 to 3 by necessity, so they always double it.
        if (seat.bBankerSide == bankerSideWon && (seat.iRank == 0 || seat.iRank > winners)) topRanks = false;
    }
    const int multiple = topRanks && winners > 1 ? 2 : 1;
    GameResultServer result;
    result.iEndTime = NowSeconds();
    // Layout: kind at 0, sides from 1, multiples from 5, ranks from 9, score changes from 14, new
    // totals from 22 and the end time from 32. Bytes 13, 30 and 31 stay zero.
    std::string record(36, '\0');
    record[0] = REC_RESULT;
    // iPlayed already counts this hand and must be at least 1, since 0 would give a slot past the
    // end. Hand 1 uses slot 23, and hands from the 24th on share slot 0.
    const int slot = kPartnerGameSlots - std::min(room.iPlayed, kPartnerGameSlots);
    room.iSlotTime[slot] = room.iHandTime;
    for (int s = 0; s < kSeats; ++s) {
        PartnerSeat& seat = room.seats[s];
        const bool won = seat.bBankerSide == bankerSideWon;
        // Changes add up to zero. A lone banker who wins gets 3 and the others lose 1 each; one
        // who loses pays 6, and the three winners get 2 each. Two against two is 2 a seat, or 4
        // when doubled.
        const int change = multiple * (won ? losers : -winners);
        seat.iTotal += change;
        result.iScoreChange[s] = change;
        result.iMultiple[s] = multiple;
        result.vcLeftCards[s] = seat.vcHand;
        result.cRank[s] = static_cast<signed char>(seat.iRank);
        result.cBankerSide[s] = seat.bBankerSide ? 1 : 0;
        room.iSlotScore[s][slot] = change;
        record[1 + s] = seat.bBankerSide ? (room.bAlone ? kSideAlone : kSideTeam) : 0;
        record[5 + s] = static_cast<char>(multiple);
        record[9 + s] = static_cast<char>(seat.iRank);
        record[14 + 2 * s] = static_cast<char>(change & 0xFF);
        record[15 + 2 * s] = static_cast<char>((change >> 8) & 0xFF);
        record[22 + 2 * s] = static_cast<char>(seat.iTotal & 0xFF);
        record[23 + 2 * s] = static_cast<char>((seat.iTotal >> 8) & 0xFF);
    }
    for (int i = 0; i < 4; ++i) record[32 + i] = static_cast<char>((static_cast<unsigned>(result.iEndTime) >> (8 * i)) & 0xFF);
    room.vcRecords.push_back(record);
    ToPlayer(room, result);

    // The view numbers a room's hands from the last game slot down: hand k is slot 24 - k,
    // replay number k.
    LocalReplay replay;
    // Room game 30001 and hand 3 give code 3000103. Codes stay distinct as long as a room plays
    // fewer than 100 hands.
    replay.iReplayCode = room.iRoomGameNo * 100 + room.iPlayed;
    replay.iTableID = room.iCode;
    replay.iGameID = localserver::kPartnerGameID;
    replay.iStartTime = room.iHandTime;
    for (int s = 0; s < kSeats; ++s) {
        replay.iUserID[s] = room.seats[s].iUserID;
        // The total already includes this hand, so the change is taken off again to give the score
        // before the deal.
        replay.iScore[s] = room.seats[s].iTotal - result.iScoreChange[s];
        replay.strNickName[s] = room.seats[s].strName;
    }
    replay.vcRecords = room.vcRecords;
    m_Lobby.AddReplay(replay);

    ClFriendOneGameLog log;
    PutI32(log.szBody, 0, room.iRoomGameNo);
    PutI32(log.szBody, 4, room.iPlayed);
    PutI32(log.szBody, 8, result.iEndTime);
    for (int s = 0; s < kSeats; ++s) PutI32(log.szBody, 12 + 4 * s, result.iScoreChange[s]);
    ToPlayer(room, log);
    engine::log("LocalPartnerGame: room %d hand %d of %d ended (%s side won), replay %d", room.iCode, room.iPlayed,
                room.iGames, bankerSideWon ? "the banker's" : "the other", replay.iReplayCode);

    // The next banker: the first seat out.
    for (int s = 0; s < kSeats; ++s)
        if (room.seats[s].iRank == 1) room.iBanker = s;
    // The phase changes before the room is ended or the next hand scheduled, so a snapshot taken
    // from here on reports no hand, and iTurn at -1 keeps ResumeHand from scheduling a move.
    room.ePhase = PHASE_BETWEEN;
    room.iTurn = -1;
    if (room.iPlayed >= room.iGames) {
        EndRoom(room, false);
        return;
    }
    Schedule(room, 2 * PaceMs());
}

void LocalPartnerGame::MateActsInHand(Room& base) {
    PartnerRoom& room = static_cast<PartnerRoom&>(base);
    PartnerSeat& seat = room.seats[room.iTurn];
    // Leaves the player's turn alone, even if the timer fires during it.
    if (seat.bPlayer) return;
    if (room.eStep == STEP_DECLARING) {
        Declare(room, CardByte(localpartner::ChooseCalledCard(seat.vcHand)));
        return;
    }
    localpartner::PlaySituation situation;
    situation.vcTable = room.vcTable;
    // The seat-mate is told only what KnowsTeammate allows, not the real sides. A banker whose
    // partner is not yet revealed treats that partner's cards on the table as an opponent's.
    situation.bTableByTeammate = !room.vcTable.empty() && KnowsTeammate(room, room.iTurn, room.iTableSeat);
    for (int s = 0; s < kSeats; ++s) {
        // Seats that are out are skipped, and a seat not known to be a teammate counts as an
        // opponent.
        if (s == room.iTurn || room.seats[s].iRank != 0 || KnowsTeammate(room, room.iTurn, s)) continue;
        situation.iFewestOpponentCards =
            std::min(situation.iFewestOpponentCards, static_cast<int>(room.seats[s].vcHand.size()));
    }
    Play(room, room.iTurn, localpartner::ChoosePlay(seat.clue, seat.vcHand, situation));
}

void LocalPartnerGame::ResumeHand(Room& base) {
    PartnerRoom& room = static_cast<PartnerRoom&>(base);
    // Gives a waiting seat-mate a new time to act. On the player's turn nothing is scheduled, as
    // the hand waits for the request.
    if (room.iTurn >= 0 && !room.seats[room.iTurn].bPlayer) Schedule(room, PaceMs());
}

// --- the player ------------------------------------------------------------------------------

void LocalPartnerGame::OnTableMsg(int userId, const std::string& msg) {
    const char* data = msg.data();
    const int length = static_cast<int>(msg.size());
    const unsigned short id = FrameworkServerScript::GetId(msg);
    // Requests to sit, get ready, dissolve and leave are tried first; when one is handled, nothing
    // below runs.
    if (HandleRoomRequest<SitReq, ReadyReq, DissolveRoomReq, LeaveTableReq>(userId, msg)) return;
    PartnerRoom* room = static_cast<PartnerRoom*>(RoomOf(userId));
    const int seat = room ? SeatOf(*room, userId) : -1;
    // False without a room, so the move checks below test !inHand first and reach room-> only when
    // a room exists.
    const bool inHand = room && room->ePhase == PHASE_IN_HAND;
    switch (id) {
    case CARD_MSG_CREATE_ROOM_REQ: {
        CreateRoomReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        // A user who is taken back to a room of their own does not get a second one.
        if (BackToOwnRoom(userId)) return;
        if (Room* made = CreateRoomFor(userId, kSeats, req.iCreateFlag, 0, req.iClubID)) WelcomeCreator(*made);
        return;
    }
    // Accepted without an answer; falling through would report it as an unknown request.
    case CARD_MSG_GPS_INFO_REQ:
        return;
    case CARD_MSG_POINT_DEMAND_REQ: {
        PointDemandReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        // The room and IsCardByte are tested before the byte is turned into a card and counted.
        // Exactly one copy is required because with two in hand no other seat could be the
        // partner.
        const bool calledOnce =
            req.iDeclare == kDeclareAlone ||
            (room && IsCardByte(req.iDeclare) &&
             std::count(room->seats[seat].vcHand.begin(), room->seats[seat].vcHand.end(),
                        SRJudgeCard::MakeCharToCardNum(static_cast<char>(req.iDeclare))) == 1);
        if (!inHand || room->eStep != STEP_DECLARING || room->iBanker != seat) {
            m_Server.SendError(kTextNotYourCall, true);
        } else if (!calledOnce) {
            m_Server.SendError(kTextBadCall, true);
        } else {
            Declare(*room, req.iDeclare);
        }
        return;
    }
    case CARD_MSG_SEND_CARDS_REQ: {
        SendCardsReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        // The turn is checked before the cards, so a late request gets the turn message whatever
        // it holds. An empty list then counts as a pass and is refused only on a lead.
        if (!inHand || room->eStep != STEP_PLAYING || room->iTurn != seat) {
            m_Server.SendError(kTextNotYourTurn, true);
        } else if (req.vcCards.empty() && room->vcTable.empty()) {
            m_Server.SendError(kTextMustLead, true);
        } else if (!req.vcCards.empty() &&
                   !localpartner::IsLegalPlay(room->seats[seat].vcHand, room->vcTable, req.vcCards)) {
            m_Server.SendError(kTextBadPlay, true);
        } else {
            Play(*room, seat, req.vcCards);
        }
        return;
    }
    case CARD_MSG_GAME_URGE_CARD: {
        GameUrgeCardReq req;
        if (!ParseTableMsg(data, length, &req) || !room) break;
        GameUrgeCardNotice notice;
        notice.cSeatNum = static_cast<signed char>(seat);
        notice.cValue = static_cast<unsigned char>(req.iValue);
        // The notice goes back to the player who sent the request, as the seat-mates receive no
        // messages.
        ToPlayer(*room, notice);
        return;
    }
    case CARD_MSG_GAME_USER_SOUND: {
        GameUserSoundReq req;
        if (!ParseTableMsg(data, length, &req) || !room) break;
        PlayerVoiceDate notice;
        notice.iSeatNum = seat;
        std::snprintf(notice.szFileID, sizeof notice.szFileID, "%s", req.szFileID);
        ToPlayer(*room, notice);
        return;
    }
    default:
        break;
    }
    // Reached by an unknown id, by a request that does not parse, and by an urge or voice request
    // from a user without a room.
    m_Server.SendError(kTextUnknown, true);
}
