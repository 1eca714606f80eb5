/*
 * Runs a three-seat card hand as a chain of steps, each of which changes the room, tells the
 * player, adds a replay record where one is due and calls the next: Deal, AskBid, Bid, AskPlay,
 * Play, EndHand. The chain pauses at the two Ask steps. It goes on from OnTableMsg when the player
 * answers, or from MateActsInHand when a seat-mate's scheduled time comes. Both end in the same
 * Bid and Play, which don't check their arguments, so a request must be validated before it gets
 * there.
 */
#include "support/localserver/LocalDdzGame.h"

#include "ddz/rules/CardShape.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "engine/Log.h"
#include "support/localserver/LocalDdzMate.h"
#include "support/localserver/LocalCards.h"
#include "support/localserver/LocalGames.h"

#include <algorithm>
#include <cstdio>

using namespace ns_ddz_Zuqhimvelo;

namespace {

// Three hands of 17 use 51 of the 54 cards; the last 3 are the base cards the landlord takes.
const int kHandCards = 17;
const int kFirstRoomGameNo = 21001;
const int kFirstMateID = 921001;
// Cap of the room's multiplier by the create request's rule flag: the "32B" rule and the
// "16B" one (the create dialog's default).
const int kCapOfRuleZero = 32;
const int kCapOfRuleOne = 16;

const char kTextUnknown[] = "无法识别的请求";
const char kTextNotYourBid[] = "还没轮到你叫分";
const char kTextBadBid[] = "叫分无效";
const char kTextNotYourTurn[] = "还没轮到你出牌";
const char kTextBadPlay[] = "出牌不合规则";
const char kTextMustLead[] = "首家必须出牌";

char CardByte(int card) { return SanRenJudgeCard::MakeCardNumToChar(card); }

// Adds one byte per card and no count, so a record that needs a length must carry it itself, as
// the one in Play does.
void AppendCards(std::string& record, const std::vector<int>& cards) {
    for (int card : cards) record += CardByte(card);
}

}  // namespace

// The standing room is opened in this body because the overrides of this class and m_Script are
// not in place while the base constructor runs.
LocalDdzGame::LocalDdzGame(LocalTableServer& server, LocalLobby& lobby, int paceMs, unsigned seed)
    : LocalRoomGame(server, lobby, localserver::kDdzGameID, paceMs, seed, kFirstRoomGameNo, kFirstMateID),
      m_Script(server.MainServer()) {
    OpenStandingRoom(kSeats);
}

// --- what the player is told -----------------------------------------------------------------

ClientPlayerInfo LocalDdzGame::PlayerInfo(const DdzRoom& room, int seat) const {
    const DdzSeat& s = room.seats[seat];
    ClientPlayerInfo info = DdzServerScript::Player(s.iUserID, seat, s.strName.c_str(), s.iTotal);
    info.cReady = s.bReady ? 1 : 0;
    info.cRoomOwner = seat == room.iOwnerSeat ? 1 : 0;
    if (!s.bPlayer) std::snprintf(info.szIP, sizeof info.szIP, "%s", MateIP(21, seat, s.iUserID).c_str());
    return info;
}

void LocalDdzGame::SendGameInfo() {
    GameInfoRes info;
    info.iGameType = 1;
    m_Script.Send(info);
}

void LocalDdzGame::SendPlayer(Room& room, int seat) { ToPlayer(room, PlayerInfo(static_cast<DdzRoom&>(room), seat)); }

// The player's own record goes out first, then the other taken seats, then the sit-down result. A
// user ID of 0 marks an empty seat, which is skipped.
void LocalDdzGame::SendSeating(Room& base, int ownSeat) {
    DdzRoom& room = static_cast<DdzRoom&>(base);
    ToPlayer(room, PlayerInfo(room, ownSeat));
    for (int s = 0; s < kSeats; ++s)
        if (s != ownSeat && room.seats[s].iUserID != 0) ToPlayer(room, PlayerInfo(room, s));
    GameSitDownRes sit;
    sit.cSeatNum = static_cast<signed char>(ownSeat);
    sit.iRoomID = room.iCode;
    sit.iGameNum = room.iGames;
    sit.iScoreCap = room.iCap;
    sit.iClubID = room.iClubID;
    ToPlayer(room, sit);
}

void LocalDdzGame::SendReady(Room& room, int seat) {
    PlayerReadyNotice ready;
    ready.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, ready);
}

void LocalDdzGame::SendVote(Room& room, int kind, int seat, int seconds) {
    DissolveRoomNotice notice;
    notice.iKind = kind;
    notice.cSeatNum = static_cast<signed char>(seat);
    notice.iSeconds = seconds;
    ToPlayer(room, notice);
}

void LocalDdzGame::SendLeft(Room&, int, int userId) {
    PlayerLeaveTableNotice left;
    left.iKind = 0;
    left.iUserID = userId;
    m_Script.Send(left);
}

void LocalDdzGame::SendSnapshot(Room& base, int seat) {
    DdzRoom& room = static_cast<DdzRoom&>(base);
    for (int s = 0; s < kSeats; ++s)
        if (room.seats[s].iUserID != 0 && s != seat) ToPlayer(room, PlayerInfo(room, s));
    ToPlayer(room, PlayerInfo(room, seat));
    const bool inHand = room.ePhase == PHASE_IN_HAND;
    GameAgainLoginRes snap;
    snap.iGameType = 1;
    // Table state codes: 5 between hands, 1 while bidding, 4 while playing.
    snap.iTableState = !inHand ? 5 : room.eStep == STEP_BIDDING ? 1 : 4;
    snap.iMultiple = room.iMultiple;
    snap.iBombCount = room.iBombs;
    // The base cards stay hidden until a landlord is known; before that the room holds them, but
    // the player must not see them.
    if (room.iLandlord >= 0) snap.vcBaseCards = room.vcBase;
    if (inHand) {
        snap.vcHandCards = room.seats[seat].vcHand;
        snap.vcTableCards = room.vcTable;
        snap.cTurnSeat = static_cast<signed char>(room.iTurn);
        // iTableSeat keeps its value when the table is cleared for a free lead, so the empty table
        // decides here that there is no last play.
        snap.cLastSendSeat = static_cast<signed char>(room.vcTable.empty() ? -1 : room.iTableSeat);
        snap.cLandOwnerSeat = static_cast<signed char>(room.iLandlord);
    }
    for (int s = 0; s < kSeats; ++s) {
        snap.cBidPoint[s] = static_cast<signed char>(room.seats[s].iBid);
        snap.cLeftCardNum[s] = static_cast<signed char>(room.seats[s].vcHand.size());
        // 2 marks the seat that called the vote, 1 a seat whose bit is set in iVotes, 0 the rest.
        // With iVoteSeat 0 and iVotes 5 (bits 0 and 2) the seats get 2, 0, 1.
        snap.iDissolveState[s] = room.iVoteSeat == s ? 2 : (room.iVotes & (1 << s)) ? 1 : 0;
    }
    snap.iRoomID = room.iCode;
    snap.iGamesLeft = room.iGames - room.iPlayed;
    snap.iGamesTotal = room.iGames;
    // Whole seconds, rounded down but at least 1 while a vote is open: 900 ms left would otherwise
    // read 0, the value for no vote.
    snap.iDissolveSeconds =
        room.iVoteSeat >= 0 ? static_cast<int>(std::max<int64_t>(1, (room.iVoteEndMs - NowMs()) / 1000)) : 0;
    snap.iScoreCap = room.iCap;
    snap.iClubID = room.iClubID;
    ToPlayer(room, snap);
}

void LocalDdzGame::SendRoomEnd(Room& base, bool) {
    DdzRoom& room = static_cast<DdzRoom&>(base);
    const int now = NowSeconds();
    // A room that ends before its first game sends no game log, just the result below.
    if (room.iPlayed > 0) {
        ClFriendGameLog log;
        log.iRoomGameNo = room.iRoomGameNo;
        log.iTableID = room.iCode;
        log.iTime = now;
        for (int s = 0; s < kSeats; ++s) {
            std::snprintf(log.szNickName[s], sizeof log.szNickName[s], "%s", room.seats[s].strName.c_str());
            log.iTotalScore[s] = room.seats[s].iTotal;
        }
        ToPlayer(room, log);
    }
    SanRenClientAllGameEnd end;
    end.iEndTime = now;
    for (int s = 0; s < kSeats; ++s) {
        end.iTotalScore[s] = room.seats[s].iTotal;
        end.iWinCount[s] = room.seats[s].iWins;
        end.iLoseCount[s] = room.seats[s].iLosses;
        end.iLandOwnerCount[s] = room.seats[s].iLandlords;
    }
    ToPlayer(room, end);
}

// --- the hand --------------------------------------------------------------------------------

void LocalDdzGame::StartHand(Room& base) {
    // The charge is made here and not in Deal, because Bid calls Deal again when nobody bids and
    // that new deal must not go through the charge.
    DdzRoom& room = static_cast<DdzRoom&>(base);
    int balance = 0;
    if (ChargeOnce(room, &balance)) {
        ClUsedRoomCard used;
        used.iRoomCard = balance;
        ToPlayer(room, used);
    }
    Deal(room);
}

void LocalDdzGame::Deal(DdzRoom& room) {
    std::vector<int> deck;
    // Card numbers step by 15 per row: row 2, index 5 is card 35. The rows use 0-12, 15-27, 30-42
    // and 45-57; the two jokers take 13 and 14, giving 54 cards.
    for (int row = 0; row < 4; ++row)
        for (int index = 0; index < 13; ++index) deck.push_back(row * 15 + index);
    deck.push_back(13);
    deck.push_back(14);
    std::shuffle(deck.begin(), deck.end(), Random());
    for (int s = 0; s < kSeats; ++s) {
        DdzSeat& seat = room.seats[s];
        seat.vcHand.assign(deck.begin() + s * kHandCards, deck.begin() + (s + 1) * kHandCards);
        seat.iBid = -1;
        seat.iPlays = 0;
    }
    room.vcBase.assign(deck.begin() + kSeats * kHandCards, deck.end());
    // The marked card is drawn from the 51 dealt cards (0 to 50, both ends included), never from
    // the base cards, so it belongs to a seat: position 40 gives 40 / 17 = seat 2.
    std::uniform_int_distribution<int> pick(0, kSeats * kHandCards - 1);
    const int marker = pick(Random());
    const int firstBidder = marker / kHandCards;
    room.eStep = STEP_BIDDING;
    room.iHighest = 0;
    room.iBidder = -1;
    room.iBids = 0;
    room.iLandlord = -1;
    room.vcTable.clear();
    room.iTableSeat = -1;
    room.iBombs = 0;
    room.bRocket = false;
    room.iMultiple = 1;
    room.iHandTime = NowSeconds();
    // The records start afresh with each deal, so a deal that nobody bid on leaves nothing in the
    // replay. The cap takes two bytes, low byte first.
    room.vcRecords.clear();
    room.vcRecords.push_back({'7', static_cast<char>(room.iGames), static_cast<char>(room.iGames - room.iPlayed),
                              static_cast<char>(room.iOwnerSeat), static_cast<char>(room.iCap & 0xFF),
                              static_cast<char>((room.iCap >> 8) & 0xFF)});
    // The brace list makes a string of exactly three bytes, the final zero included; built from a
    // C string it would end at the first zero byte, and seat 0 is one.
    std::string deal = {'1', static_cast<char>(firstBidder), 0};
    for (const DdzSeat& seat : room.seats) AppendCards(deal, seat.vcHand);
    room.vcRecords.push_back(deal);
    for (int s = 0; s < kSeats; ++s) {
        if (!room.seats[s].bPlayer) continue;
        DealCardsServer dealt;
        dealt.vcCards = room.seats[s].vcHand;
        dealt.cMarkerSeat = static_cast<signed char>(firstBidder);
        dealt.iMarkerCard = deck[marker];
        ToPlayer(room, dealt);
    }
    AskBid(room, firstBidder);
}

// Hands the turn to `seat`. A seat-mate's bid is scheduled; for the player the act time stays 0
// and the hand waits for OnTableMsg.
void LocalDdzGame::AskBid(DdzRoom& room, int seat) {
    room.iTurn = seat;
    PointDemandServer ask;
    ask.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, ask);
    room.iActAtMs = 0;
    if (!room.seats[seat].bPlayer) Schedule(room, PaceMs());
}

void LocalDdzGame::Bid(DdzRoom& room, int seat, int points) {
    room.seats[seat].iBid = points;
    PointDemandNotice bid;
    bid.iPoints = points;
    bid.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, bid);
    room.vcRecords.push_back({'3', static_cast<char>(seat), static_cast<char>(points)});
    // A pass is 0 points and can't exceed iHighest, so it never replaces the bidder. If seats 2, 0
    // and 1 bid 1, 0 and 2, the third bid ends the round and seat 1 is landlord at 2 points.
    if (points > room.iHighest) {
        room.iHighest = points;
        room.iBidder = seat;
    }
    ++room.iBids;
    if (points < 3 && room.iBids < kSeats) {
        AskBid(room, (seat + 1) % kSeats);
        return;
    }
    if (room.iHighest == 0) {  // nobody bid: a new deal, which does not count as a game
        Deal(room);
        return;
    }
    room.iLandlord = room.iBidder;
    DdzSeat& landlord = room.seats[room.iLandlord];
    // The landlord now holds 20 cards. vcBase keeps its copy, which the notice, the record and
    // later snapshots still read.
    landlord.vcHand.insert(landlord.vcHand.end(), room.vcBase.begin(), room.vcBase.end());
    ++landlord.iLandlords;
    LandOwnerNotice notice;
    notice.iBasePoint = room.iHighest;
    notice.cLandOwnerSeat = static_cast<signed char>(room.iLandlord);
    notice.vcBaseCards = room.vcBase;
    ToPlayer(room, notice);
    std::string record = {'2', static_cast<char>(room.iLandlord), static_cast<char>(room.iHighest)};
    AppendCards(record, room.vcBase);
    room.vcRecords.push_back(record);
    room.eStep = STEP_PLAYING;
    AskPlay(room, room.iLandlord);
}

void LocalDdzGame::AskPlay(DdzRoom& room, int seat) {
    room.iTurn = seat;
    SendCardsServer ask;
    ask.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, ask);
    room.iActAtMs = 0;
    if (!room.seats[seat].bPlayer) Schedule(room, PaceMs());
}

void LocalDdzGame::Double(DdzRoom& room) {
    // With a cap of 16, a multiplier of 8 becomes 16 and then stays there. The inner max keeps a
    // multiplier already above the cap from being lowered; a cap of 0 means no limit.
    room.iMultiple = room.iCap > 0 ? std::min(room.iMultiple * 2, std::max(room.iMultiple, room.iCap))
                                   : room.iMultiple * 2;
}

// An empty `cards` is a pass: it is announced and recorded, but leaves the table, its seat and
// iPlays alone.
void LocalDdzGame::Play(DdzRoom& room, int seat, const std::vector<int>& cards) {
    SendCardsNotice notice;
    notice.vcCards = cards;
    notice.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, notice);
    std::string record = {'4', static_cast<char>(seat), static_cast<char>(cards.size()), 0};
    AppendCards(record, cards);
    room.vcRecords.push_back(record);
    DdzSeat& s = room.seats[seat];
    if (!cards.empty()) {
        for (int card : cards) localserver::RemoveCard(s.vcHand, card);
        room.vcTable = cards;
        room.iTableSeat = seat;
        ++s.iPlays;
        const int shape = localddz::ShapeOf(cards);
        // Relies on the shape numbers placing the bomb and the rocket above the plain shapes. The
        // doubling comes before the check for an empty hand, so a bomb played as the last cards
        // still counts in the score.
        if (shape >= kShapeBomb) {
            ++room.iBombs;
            if (shape == kShapeRocket) room.bRocket = true;
            Double(room);
        }
        if (s.vcHand.empty()) {
            EndHand(room, seat);
            return;
        }
    }
    const int next = (seat + 1) % kSeats;
    // If seat 1 plays and seats 2 and 0 pass, the turn comes back to 1, which is still iTableSeat.
    if (next == room.iTableSeat) room.vcTable.clear();  // everybody passed: a free lead
    AskPlay(room, next);
}

void LocalDdzGame::EndHand(DdzRoom& room, int winner) {
    const bool landlordWon = winner == room.iLandlord;
    // 1 when the landlord won and neither farmer made a play, 2 when the landlord lost after at
    // most one play of their own, otherwise 0. Passes don't count in iPlays.
    int spring = 0;
    if (landlordWon) {
        bool farmersPlayed = false;
        for (int s = 0; s < kSeats; ++s)
            if (s != room.iLandlord && room.seats[s].iPlays > 0) farmersPlayed = true;
        if (!farmersPlayed) spring = 1;
    } else if (room.seats[room.iLandlord].iPlays <= 1) {
        spring = 2;
    }
    if (spring) Double(room);
    // Must follow the spring's doubling. A bid of 3 at multiplier 4 makes a unit of 12: a winning
    // landlord gets +24 and the farmers -12 each, so the changes add up to 0.
    const int unit = room.iHighest * room.iMultiple;
    SanRenGameResultServer result;
    std::string record = {'5', static_cast<char>(room.iBombs), static_cast<char>(spring), room.bRocket ? '\1' : '\0'};
    for (int s = 0; s < kSeats; ++s) {
        DdzSeat& seat = room.seats[s];
        const bool landlord = s == room.iLandlord;
        const int change = (landlord ? 2 * unit : unit) * (landlord == landlordWon ? 1 : -1);
        result.iScoreChange[s] = change;
        result.vcLeftCards[s] = seat.vcHand;
        seat.iTotal += change;
        (change > 0 ? seat.iWins : seat.iLosses) += 1;
        // Four bytes, low byte first. The cast to unsigned gives negative changes a defined bit
        // pattern: -12 is stored as F4 FF FF FF.
        for (int i = 0; i < 4; ++i) record += static_cast<char>((static_cast<unsigned>(change) >> (8 * i)) & 0xFF);
    }
    result.cSpringKind = static_cast<signed char>(spring);
    result.cBombCount = static_cast<signed char>(room.iBombs);
    result.cRocket = room.bRocket ? 1 : 0;
    result.cCapReached = room.iCap > 0 && room.iMultiple >= room.iCap ? 1 : 0;
    record += static_cast<char>(result.cCapReached);
    room.vcRecords.push_back(record);
    ToPlayer(room, result);

    LocalReplay replay;
    // The last two decimal digits are the game's number within the room: room game 21001, game 3
    // gives 2100103. Codes stay distinct between rooms as long as a room plays fewer than 100
    // games.
    replay.iReplayCode = room.iRoomGameNo * 100 + room.iPlayed;
    replay.iTableID = room.iCode;
    replay.iGameID = localserver::kDdzGameID;
    replay.iStartTime = room.iHandTime;
    for (int s = 0; s < kSeats; ++s) {
        replay.iUserID[s] = room.seats[s].iUserID;
        // The replay carries the running totals, this hand included, while the one-game log below
        // carries the hand's change alone.
        replay.iScore[s] = room.seats[s].iTotal;
        replay.strNickName[s] = room.seats[s].strName;
    }
    replay.vcRecords = room.vcRecords;
    m_Lobby.AddReplay(replay);

    ClFriendOneGameLog log;
    log.iRoomGameNo = room.iRoomGameNo;
    log.iGameNo = room.iPlayed;
    log.iTime = NowSeconds();
    for (int s = 0; s < kSeats; ++s) log.iScore[s] = result.iScoreChange[s];
    ToPlayer(room, log);
    engine::log("LocalDdzGame: room %d game %d of %d ended, replay %d", room.iCode, room.iPlayed, room.iGames,
                replay.iReplayCode);

    // Leaving the in-hand phase makes OnTableMsg refuse late bids and plays, and a turn of -1
    // keeps ResumeHand from scheduling a seat-mate.
    room.ePhase = PHASE_BETWEEN;
    room.iTurn = -1;
    if (room.iPlayed >= room.iGames) {
        EndRoom(room, false);
        return;
    }
    Schedule(room, 2 * PaceMs());
}

void LocalDdzGame::MateActsInHand(Room& base) {
    DdzRoom& room = static_cast<DdzRoom&>(base);
    DdzSeat& seat = room.seats[room.iTurn];
    if (seat.bPlayer) return;
    if (room.eStep == STEP_BIDDING) {
        Bid(room, room.iTurn, localddz::ChooseBid(seat.vcHand, room.iHighest));
        return;
    }
    localddz::PlaySituation situation;
    situation.vcTable = room.vcTable;
    // The table's play is a partner's only if neither its seat nor the seat to act is the
    // landlord; ChoosePlay then passes.
    situation.bTableByPartner = !room.vcTable.empty() && room.iTableSeat != room.iLandlord && room.iTurn != room.iLandlord;
    for (int s = 0; s < kSeats; ++s) {
        // True when just one of the two seats is the landlord. With landlord 0 and seat 2 to act,
        // seat 0 is an opponent and seat 1 is not; for the landlord both farmers are.
        const bool opponent = (s == room.iLandlord) != (room.iTurn == room.iLandlord);
        if (opponent) {
            situation.iFewestOpponentCards =
                std::min(situation.iFewestOpponentCards, static_cast<int>(room.seats[s].vcHand.size()));
        }
    }
    Play(room, room.iTurn, localddz::ChoosePlay(seat.vcHand, situation));
}

void LocalDdzGame::ResumeHand(Room& base) {
    DdzRoom& room = static_cast<DdzRoom&>(base);
    // Only a seat-mate's turn needs a new schedule; the player's turn goes on with the next
    // request.
    if (room.iTurn >= 0 && !room.seats[room.iTurn].bPlayer) Schedule(room, PaceMs());
}

// --- the player ------------------------------------------------------------------------------

void LocalDdzGame::OnTableMsg(int userId, const std::string& msg) {
    const char* data = msg.data();
    const int length = static_cast<int>(msg.size());
    const unsigned short id = FrameworkServerScript::GetId(msg);
    // Requests common to room games are taken by the base class first; the switch sees what it
    // leaves.
    if (HandleRoomRequest<SitReq, ReadyReq, DissolveRoomReq, LeaveTableReq>(userId, msg)) return;
    DdzRoom* room = static_cast<DdzRoom*>(RoomOf(userId));
    const int seat = room ? SeatOf(*room, userId) : -1;
    const bool inHand = room && room->ePhase == PHASE_IN_HAND;
    // In this switch `return` means the request was dealt with, and `break` leads to the
    // unknown-request error at the end, which is also where a message that fails to parse goes.
    switch (id) {
    case CARD_MSG_CREATE_ROOM_REQ: {
        CreateRoomReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        if (BackToOwnRoom(userId)) return;
        if (Room* made = CreateRoomFor(userId, kSeats, req.iCreateValue, 0, req.iClubID)) {
            // Set before the welcome, so that a seating message sent from there reports the chosen
            // cap and not the default.
            static_cast<DdzRoom*>(made)->iCap = req.iRuleTypeZero ? kCapOfRuleZero : kCapOfRuleOne;
            WelcomeCreator(*made);
        }
        return;
    }
    case CARD_MSG_GPS_INFO_REQ:
        return;  // kept by nobody: every seat-mate is far away
    case CARD_MSG_POINT_DEMAND_REQ: {
        PointDemandReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        // inHand is tested first because it implies a room; without one `room` is null. A bid of 0
        // passes, and another must top the highest: after a 2 only 0 or 3 is accepted.
        if (!inHand || room->eStep != STEP_BIDDING || room->iTurn != seat) {
            m_Server.SendError(kTextNotYourBid, true);
        } else if (req.iBtnIndex < 0 || req.iBtnIndex > 3 || (req.iBtnIndex > 0 && req.iBtnIndex <= room->iHighest)) {
            m_Server.SendError(kTextBadBid, true);
        } else {
            Bid(*room, seat, req.iBtnIndex);
        }
        return;
    }
    case CARD_MSG_SEND_CARDS_REQ: {
        SendCardsReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        // An empty card list is a pass, refused on an empty table because the leader has to play.
        // Other lists must be held by the seat and beat the table.
        if (!inHand || room->eStep != STEP_PLAYING || room->iTurn != seat) {
            m_Server.SendError(kTextNotYourTurn, true);
        } else if (req.vcCards.empty() && room->vcTable.empty()) {
            m_Server.SendError(kTextMustLead, true);
        } else if (!req.vcCards.empty() && !localddz::IsLegalPlay(room->seats[seat].vcHand, room->vcTable, req.vcCards)) {
            m_Server.SendError(kTextBadPlay, true);
        } else {
            Play(*room, seat, req.vcCards);
        }
        return;
    }
    case CARD_MSG_GAME_URGE_CARD: {
        GameUrgeCardReq req;
        if (!ParseTableMsg(data, length, &req) || !room || req.iPhrase < 0 || req.iPhrase > 3) break;
        GameUrgeCardNotice notice;
        notice.cSeatNum = static_cast<signed char>(seat);
        notice.cPhrase = static_cast<signed char>(req.iPhrase);
        ToPlayer(*room, notice);
        return;
    }
    case CARD_MSG_GAME_USER_SOUND: {
        GameUserSoundReq req;
        if (!ParseTableMsg(data, length, &req) || !room) break;
        GameUserSoundNotice notice;
        notice.cSeatNum = static_cast<signed char>(seat);
        // snprintf cuts an ID that is too long for the notice and still ends it with a zero.
        std::snprintf(notice.szFileID, sizeof notice.szFileID, "%s", req.szFileID);
        ToPlayer(*room, notice);
        return;
    }
    default:
        break;
    }
    m_Server.SendError(kTextUnknown, true);
}
