#include "support/localserver/LocalDdzGame.h"

#include "ddz/rules/CardShape.h"
#include "ddz/rules/SanRenJudgeCard.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "support/localserver/LocalDdzMate.h"
#include "support/localserver/LocalGames.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace ns_ddz_Zuqhimvelo;

namespace {

const int kHandCards = 17;
const int kVoteSeconds = 60;
// Cap of the room's multiplier by the create request's rule flag: the "32B" rule and the
// "16B" one (the create dialog's default).
const int kCapOfRuleZero = 32;
const int kCapOfRuleOne = 16;

const char* const kMateNames[] = {"东风", "南风", "西风", "北风"};

const char kTextUnknown[] = "无法识别的请求";
const char kTextNotYourBid[] = "还没轮到你叫分";
const char kTextBadBid[] = "叫分无效";
const char kTextNotYourTurn[] = "还没轮到你出牌";
const char kTextBadPlay[] = "出牌不合规则";
const char kTextMustLead[] = "首家必须出牌";
const char kTextNoRoom[] = "房间不存在或已满";
const char kTextNoCards[] = "房卡不足";
const char kTextBadOption[] = "没有这种房间";
const char kTextNoLeave[] = "牌局进行中，不能离开";

int64_t NowSeconds() { return engine::clock().timeOfDay().seconds; }

char CardByte(int card) { return SanRenJudgeCard::MakeCardNumToChar(card); }

void AppendCards(std::string& record, const std::vector<int>& cards) {
    for (int card : cards) record += CardByte(card);
}

}  // namespace

LocalDdzGame::LocalDdzGame(LocalTableServer& server, LocalLobby& lobby, int paceMs, unsigned seed)
    : m_Server(server), m_Lobby(lobby), m_Script(server.MainServer()), m_iPaceMs(paceMs), m_Random(seed) {
    OpenStandingRoom();
}

// --- sending ---------------------------------------------------------------------------------

bool LocalDdzGame::PlayerConnected(const Room& room) const {
    const int user = m_Server.ConnectedUser();
    if (user == 0) return false;
    for (const Seat& seat : room.seats)
        if (seat.bPlayer && seat.iUserID == user) return true;
    return false;
}

template <class Rec>
void LocalDdzGame::ToPlayer(const Room& room, const Rec& rec) {
    if (PlayerConnected(room)) m_Script.Send(rec);
}

LocalDdzGame::Room* LocalDdzGame::RoomOf(int userId) {
    for (auto& entry : m_mapRoom)
        if (entry.second.ePhase != PHASE_ENDED && SeatOf(entry.second, userId) >= 0) return &entry.second;
    return nullptr;
}

int LocalDdzGame::SeatOf(const Room& room, int userId) const {
    for (int s = 0; s < kSeats; ++s)
        if (room.seats[s].iUserID == userId && userId != 0) return s;
    return -1;
}

int LocalDdzGame::FreeSeat(const Room& room) const {
    for (int s = 0; s < kSeats; ++s)
        if (room.seats[s].iUserID == 0) return s;
    return -1;
}

ClientPlayerInfo LocalDdzGame::PlayerInfo(const Room& room, int seat) const {
    const Seat& s = room.seats[seat];
    ClientPlayerInfo info = DdzServerScript::Player(s.iUserID, seat, s.strName.c_str(), s.iTotal);
    info.cReady = s.bReady ? 1 : 0;
    info.cRoomOwner = seat == room.iOwnerSeat ? 1 : 0;
    if (!s.bPlayer) {
        const std::string ip = "10.0." + std::to_string(seat + 1) + "." + std::to_string(10 + s.iUserID % 200);
        std::snprintf(info.szIP, sizeof info.szIP, "%s", ip.c_str());
    }
    return info;
}

void LocalDdzGame::AddRecord(Room& room, const std::string& record) { room.vcRecords.push_back(record); }

// --- the loop --------------------------------------------------------------------------------

void LocalDdzGame::Schedule(Room& room, int64_t delayMs) {
    // A human pace: the time given, give or take a quarter.
    std::uniform_int_distribution<int64_t> jitter(-delayMs / 4, delayMs / 4);
    room.iActAtMs = m_iNowMs + std::max<int64_t>(1, delayMs + jitter(m_Random));
}

void LocalDdzGame::Tick(int64_t nowMs) {
    m_iNowMs = nowMs;
    std::vector<int> due;
    for (auto& entry : m_mapRoom) {
        Room& room = entry.second;
        if (room.iVoteSeat >= 0 && nowMs >= room.iVoteEndMs) {
            room.iVotes = (1 << kSeats) - 1;  // an unanswered vote counts as agreed
            due.push_back(entry.first);
        } else if (room.iActAtMs > 0 && nowMs >= room.iActAtMs) {
            due.push_back(entry.first);
        }
    }
    for (int code : due) {
        auto it = m_mapRoom.find(code);
        if (it == m_mapRoom.end()) continue;
        it->second.iActAtMs = 0;
        MateActs(it->second);
    }
    for (auto it = m_mapRoom.begin(); it != m_mapRoom.end();) {
        it = it->second.ePhase == PHASE_ENDED ? m_mapRoom.erase(it) : std::next(it);
    }
}

void LocalDdzGame::MateActs(Room& room) {
    if (room.iVoteSeat >= 0) {
        for (int s = 0; s < kSeats; ++s) {
            if ((room.iVotes & (1 << s)) || room.seats[s].bPlayer) continue;
            Dissolve(room, s, 2);
            if (room.ePhase == PHASE_ENDED || room.iVoteSeat < 0) return;
            Schedule(room, m_iPaceMs);
            return;
        }
        if (room.iVotes == (1 << kSeats) - 1) EndRoom(room, true);
        return;
    }
    switch (room.ePhase) {
    case PHASE_WAITING:
    case PHASE_BETWEEN: {
        int seat = FreeSeat(room);
        if (room.iMatesToCome > 0 && seat >= 0) {
            --room.iMatesToCome;
            SeatMate(room, seat);
            Schedule(room, m_iPaceMs);
            return;
        }
        for (int s = 0; s < kSeats; ++s) {
            if (room.seats[s].iUserID != 0 && !room.seats[s].bPlayer && !room.seats[s].bReady) {
                Ready(room, s);
                if (room.ePhase == PHASE_WAITING || room.ePhase == PHASE_BETWEEN) Schedule(room, m_iPaceMs / 2);
                return;
            }
        }
        return;
    }
    case PHASE_BIDDING: {
        Seat& seat = room.seats[room.iTurn];
        if (!seat.bPlayer) Bid(room, room.iTurn, localddz::ChooseBid(seat.vcHand, room.iHighest));
        return;
    }
    case PHASE_PLAYING: {
        Seat& seat = room.seats[room.iTurn];
        if (seat.bPlayer) return;
        localddz::PlaySituation situation;
        situation.vcTable = room.vcTable;
        situation.bTableByPartner = room.iTableSeat >= 0 && room.iTableSeat != room.iLandlord &&
                                    room.iTurn != room.iLandlord && !room.vcTable.empty();
        for (int s = 0; s < kSeats; ++s) {
            bool opponent = (s == room.iLandlord) != (room.iTurn == room.iLandlord);
            if (opponent) situation.iFewestOpponentCards =
                std::min(situation.iFewestOpponentCards, static_cast<int>(room.seats[s].vcHand.size()));
        }
        Play(room, room.iTurn, localddz::ChoosePlay(seat.vcHand, situation));
        return;
    }
    case PHASE_ENDED:
        return;
    }
}

// --- rooms -----------------------------------------------------------------------------------

LocalDdzGame::Room& LocalDdzGame::NewRoom(int games, int cost, int cap, int clubId) {
    const localserver::LocalGameInfo* info = localserver::FindLocalGame(localserver::kDdzGameID);
    int code = m_Lobby.NewRoomCode(localserver::kDdzGameID, info ? info->iServerID : 0);
    Room& room = m_mapRoom[code];
    room.iCode = code;
    room.iGames = games;
    room.iCost = cost;
    room.iCap = cap;
    room.iClubID = clubId;
    room.iRoomGameNo = m_iNextRoomGameNo++;
    return room;
}

void LocalDdzGame::OpenStandingRoom() {
    const localserver::LocalGameInfo* info = localserver::FindLocalGame(localserver::kDdzGameID);
    int games = 1, cost = 0;
    if (info) localserver::RoomOption(*info, 1, 0, &games, &cost);
    Room& room = NewRoom(games, 0, kCapOfRuleOne, 0);
    room.iOwnerSeat = 1;
    SeatMate(room, 1);
    SeatMate(room, 2);
    room.seats[1].bReady = room.seats[2].bReady = true;
    m_iOpenRoomCode = room.iCode;
    engine::log("LocalDdzGame: room %d waits for a player", room.iCode);
}

void LocalDdzGame::SeatMate(Room& room, int seat) {
    Seat& s = room.seats[seat];
    s = Seat();
    s.iUserID = m_iNextMateID++;
    s.strName = kMateNames[s.iUserID % 4];
    ToPlayer(room, PlayerInfo(room, seat));
}

void LocalDdzGame::SendSeating(Room& room, int ownSeat) {
    ToPlayer(room, PlayerInfo(room, ownSeat));
    for (int s = 0; s < kSeats; ++s)
        if (s != ownSeat && room.seats[s].iUserID != 0) ToPlayer(room, PlayerInfo(room, s));
    ToPlayer(room, [&] {
        GameSitDownRes sit;
        sit.cSeatNum = static_cast<signed char>(ownSeat);
        sit.iRoomID = room.iCode;
        sit.iGameNum = room.iGames;
        sit.iScoreCap = room.iCap;
        sit.iClubID = room.iClubID;
        return sit;
    }());
}

void LocalDdzGame::CreateRoom(int userId, const CreateRoomReq& req) {
    const localserver::LocalGameInfo* info = localserver::FindLocalGame(localserver::kDdzGameID);
    int games = 0, cost = 0;
    if (!info || !localserver::RoomOption(*info, req.iCreateValue, 0, &games, &cost)) {
        m_Server.SendError(kTextBadOption, false);
        return;
    }
    LocalAccount account;
    if (!m_Lobby.FindAccount(userId, &account) || account.iRoomCards < cost) {
        m_Server.SendError(kTextNoCards, false);
        return;
    }
    Room& room = NewRoom(games, cost, req.iRuleTypeZero ? kCapOfRuleZero : kCapOfRuleOne, req.iClubID);
    Seat& own = room.seats[0];
    own.iUserID = userId;
    own.bPlayer = true;
    own.strName = account.strNickName;
    room.iOwnerSeat = 0;
    room.iMatesToCome = kSeats - 1;
    m_Lobby.SetSeatedRoom(userId, LocalSeatedRoom{localserver::kDdzGameID, info->iServerID, room.iCode});
    engine::log("LocalDdzGame: user %d created room %d of %d games", userId, room.iCode, games);
    SendSeating(room, 0);
    Schedule(room, m_iPaceMs);
}

void LocalDdzGame::SitDown(int userId, int code) {
    auto it = m_mapRoom.find(code);
    if (it == m_mapRoom.end() || (SeatOf(it->second, userId) < 0 && FreeSeat(it->second) < 0)) {
        GameSitDownRes refused;
        refused.cResult = 1;
        m_Script.Send(refused);
        m_Server.SendError(kTextNoRoom, false);
        return;
    }
    Room& room = it->second;
    int seat = SeatOf(room, userId);
    if (seat < 0) {
        LocalAccount account;
        m_Lobby.FindAccount(userId, &account);
        seat = FreeSeat(room);
        Seat& s = room.seats[seat];
        s = Seat();
        s.iUserID = userId;
        s.bPlayer = true;
        s.strName = account.strNickName;
        const localserver::LocalGameInfo* info = localserver::FindLocalGame(localserver::kDdzGameID);
        m_Lobby.SetSeatedRoom(userId, LocalSeatedRoom{localserver::kDdzGameID, info ? info->iServerID : 0, room.iCode});
        if (room.iCode == m_iOpenRoomCode) OpenStandingRoom();
    }
    engine::log("LocalDdzGame: user %d sits in room %d at seat %d", userId, room.iCode, seat);
    SendSeating(room, seat);
    if (room.ePhase != PHASE_WAITING && room.ePhase != PHASE_BETWEEN) SendSnapshot(room, seat);
}

void LocalDdzGame::Ready(Room& room, int seat) {
    if (room.ePhase != PHASE_WAITING && room.ePhase != PHASE_BETWEEN) return;
    Seat& s = room.seats[seat];
    if (s.bReady) return;
    s.bReady = true;
    PlayerReadyNotice ready;
    ready.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, ready);
    for (const Seat& other : room.seats)
        if (other.iUserID == 0 || !other.bReady) return;
    StartHand(room);
}

void LocalDdzGame::StartHand(Room& room) {
    if (!room.bCharged) {
        room.bCharged = true;
        const Seat& owner = room.seats[room.iOwnerSeat];
        int balance = 0;
        if (owner.bPlayer && room.iCost > 0 && m_Lobby.ChargeRoomCards(owner.iUserID, room.iCost, &balance)) {
            ClUsedRoomCard used;
            used.iRoomCard = balance;
            ToPlayer(room, used);
        }
    }
    std::vector<int> deck;
    for (int row = 0; row < 4; ++row)
        for (int index = 0; index < 13; ++index) deck.push_back(row * 15 + index);
    deck.push_back(13);
    deck.push_back(14);
    std::shuffle(deck.begin(), deck.end(), m_Random);
    for (int s = 0; s < kSeats; ++s) {
        Seat& seat = room.seats[s];
        seat.vcHand.assign(deck.begin() + s * kHandCards, deck.begin() + (s + 1) * kHandCards);
        seat.bReady = false;
        seat.iBid = -1;
        seat.iPlays = 0;
    }
    room.vcBase.assign(deck.begin() + kSeats * kHandCards, deck.end());
    std::uniform_int_distribution<int> pick(0, kSeats * kHandCards - 1);
    const int marker = pick(m_Random);
    room.iFirstBidder = marker / kHandCards;
    ++room.iPlayed;
    room.ePhase = PHASE_BIDDING;
    room.iHighest = 0;
    room.iBidder = -1;
    room.iBids = 0;
    room.iLandlord = -1;
    room.vcTable.clear();
    room.iTableSeat = -1;
    room.iBombs = 0;
    room.bRocket = false;
    room.iMultiple = 1;
    room.iHandTime = static_cast<int>(NowSeconds());
    room.vcRecords.clear();
    std::string start = {'7', static_cast<char>(room.iGames), static_cast<char>(room.iGames - room.iPlayed),
                         static_cast<char>(room.iOwnerSeat), static_cast<char>(room.iCap & 0xFF),
                         static_cast<char>((room.iCap >> 8) & 0xFF)};
    AddRecord(room, start);
    std::string deal = {'1', static_cast<char>(room.iFirstBidder), 0};
    for (const Seat& seat : room.seats) AppendCards(deal, seat.vcHand);
    AddRecord(room, deal);
    for (int s = 0; s < kSeats; ++s) {
        if (!room.seats[s].bPlayer) continue;
        DealCardsServer dealt;
        dealt.vcCards = room.seats[s].vcHand;
        dealt.cMarkerSeat = static_cast<signed char>(room.iFirstBidder);
        dealt.iMarkerCard = deck[marker];
        ToPlayer(room, dealt);
    }
    AskBid(room, room.iFirstBidder);
}

void LocalDdzGame::AskBid(Room& room, int seat) {
    room.iTurn = seat;
    PointDemandServer ask;
    ask.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, ask);
    room.iActAtMs = 0;
    if (!room.seats[seat].bPlayer) Schedule(room, m_iPaceMs);
}

void LocalDdzGame::Bid(Room& room, int seat, int points) {
    room.seats[seat].iBid = points;
    PointDemandNotice bid;
    bid.iPoints = points;
    bid.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, bid);
    AddRecord(room, std::string{'3', static_cast<char>(seat), static_cast<char>(points)});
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
        --room.iPlayed;
        StartHand(room);
        return;
    }
    room.iLandlord = room.iBidder;
    Seat& landlord = room.seats[room.iLandlord];
    landlord.vcHand.insert(landlord.vcHand.end(), room.vcBase.begin(), room.vcBase.end());
    ++landlord.iLandlords;
    LandOwnerNotice notice;
    notice.iBasePoint = room.iHighest;
    notice.cLandOwnerSeat = static_cast<signed char>(room.iLandlord);
    notice.vcBaseCards = room.vcBase;
    ToPlayer(room, notice);
    std::string record = {'2', static_cast<char>(room.iLandlord), static_cast<char>(room.iHighest)};
    AppendCards(record, room.vcBase);
    AddRecord(room, record);
    room.ePhase = PHASE_PLAYING;
    AskPlay(room, room.iLandlord);
}

void LocalDdzGame::AskPlay(Room& room, int seat) {
    room.iTurn = seat;
    SendCardsServer ask;
    ask.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, ask);
    room.iActAtMs = 0;
    if (!room.seats[seat].bPlayer) Schedule(room, m_iPaceMs);
}

void LocalDdzGame::Play(Room& room, int seat, const std::vector<int>& cards) {
    SendCardsNotice notice;
    notice.vcCards = cards;
    notice.cSeatNum = static_cast<signed char>(seat);
    ToPlayer(room, notice);
    std::string record = {'4', static_cast<char>(seat), static_cast<char>(cards.size()), 0};
    AppendCards(record, cards);
    AddRecord(room, record);
    Seat& s = room.seats[seat];
    if (!cards.empty()) {
        for (int card : cards) s.vcHand.erase(std::find(s.vcHand.begin(), s.vcHand.end(), card));
        room.vcTable = cards;
        room.iTableSeat = seat;
        ++s.iPlays;
        const int shape = localddz::ShapeOf(cards);
        if (shape >= kShapeBomb) {
            ++room.iBombs;
            if (shape == kShapeRocket) room.bRocket = true;
            room.iMultiple = room.iCap > 0 ? std::min(room.iMultiple * 2, std::max(room.iMultiple, room.iCap))
                                           : room.iMultiple * 2;
        }
        if (s.vcHand.empty()) {
            EndHand(room, seat);
            return;
        }
    }
    const int next = (seat + 1) % kSeats;
    if (next == room.iTableSeat) room.vcTable.clear();  // everybody passed: a free lead
    AskPlay(room, next);
}

void LocalDdzGame::EndHand(Room& room, int winner) {
    const bool landlordWon = winner == room.iLandlord;
    int spring = 0;
    if (landlordWon) {
        bool farmersPlayed = false;
        for (int s = 0; s < kSeats; ++s)
            if (s != room.iLandlord && room.seats[s].iPlays > 0) farmersPlayed = true;
        if (!farmersPlayed) spring = 1;
    } else if (room.seats[room.iLandlord].iPlays <= 1) {
        spring = 2;
    }
    if (spring) {
        room.iMultiple = room.iCap > 0 ? std::min(room.iMultiple * 2, std::max(room.iMultiple, room.iCap))
                                       : room.iMultiple * 2;
    }
    const int unit = room.iHighest * room.iMultiple;
    SanRenGameResultServer result;
    std::string record = {'5', static_cast<char>(room.iBombs), static_cast<char>(spring), room.bRocket ? '\1' : '\0'};
    for (int s = 0; s < kSeats; ++s) {
        Seat& seat = room.seats[s];
        const bool landlord = s == room.iLandlord;
        const int change = (landlord ? 2 * unit : unit) * (landlord == landlordWon ? 1 : -1);
        result.iScoreChange[s] = change;
        result.vcLeftCards[s] = seat.vcHand;
        seat.iTotal += change;
        (change > 0 ? seat.iWins : seat.iLosses) += 1;
        for (int i = 0; i < 4; ++i) record += static_cast<char>((static_cast<unsigned>(change) >> (8 * i)) & 0xFF);
    }
    result.cSpringKind = static_cast<signed char>(spring);
    result.cBombCount = static_cast<signed char>(room.iBombs);
    result.cRocket = room.bRocket ? 1 : 0;
    result.cCapReached = room.iCap > 0 && room.iMultiple >= room.iCap ? 1 : 0;
    record += static_cast<char>(result.cCapReached);
    AddRecord(room, record);
    ToPlayer(room, result);

    LocalReplay replay;
    replay.iReplayCode = room.iRoomGameNo * 100 + room.iPlayed;
    replay.iTableID = room.iCode;
    replay.iGameID = localserver::kDdzGameID;
    replay.iStartTime = room.iHandTime;
    for (int s = 0; s < kSeats; ++s) {
        replay.iUserID[s] = room.seats[s].iUserID;
        replay.iScore[s] = room.seats[s].iTotal;
        replay.strNickName[s] = room.seats[s].strName;
    }
    replay.vcRecords = room.vcRecords;
    m_Lobby.AddReplay(replay);

    ClFriendOneGameLog log;
    log.iRoomGameNo = room.iRoomGameNo;
    log.iGameNo = room.iPlayed;
    log.iTime = static_cast<int>(NowSeconds());
    for (int s = 0; s < kSeats; ++s) log.iScore[s] = result.iScoreChange[s];
    ToPlayer(room, log);
    engine::log("LocalDdzGame: room %d game %d of %d ended, replay %d", room.iCode, room.iPlayed, room.iGames,
                replay.iReplayCode);

    room.ePhase = PHASE_BETWEEN;
    room.iTurn = -1;
    if (room.iPlayed >= room.iGames) {
        EndRoom(room, false);
        return;
    }
    Schedule(room, 2 * m_iPaceMs);
}

void LocalDdzGame::EndRoom(Room& room, bool dissolved) {
    const int now = static_cast<int>(NowSeconds());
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
    engine::log("LocalDdzGame: room %d %s after %d games", room.iCode, dissolved ? "dissolved" : "ended", room.iPlayed);
    room.ePhase = PHASE_ENDED;
    room.iActAtMs = 0;
    room.iVoteSeat = -1;
    m_Lobby.CloseRoomCode(room.iCode);
    for (const Seat& seat : room.seats)
        if (seat.bPlayer) m_Lobby.SetSeatedRoom(seat.iUserID, LocalSeatedRoom{});
    if (room.iCode == m_iOpenRoomCode) OpenStandingRoom();
}

void LocalDdzGame::Dissolve(Room& room, int seat, int kind) {
    if (kind == 1) {
        if (room.iPlayed == 0 && room.ePhase == PHASE_WAITING) {
            EndRoom(room, true);  // nothing played yet: the room simply closes
            return;
        }
        if (room.iVoteSeat >= 0) return;
        room.iVoteSeat = seat;
        room.iVotes = 1 << seat;
        room.iVoteEndMs = m_iNowMs + kVoteSeconds * 1000;
        Schedule(room, m_iPaceMs);
    } else {
        if (room.iVoteSeat < 0 || (room.iVotes & (1 << seat))) return;
        if (kind == 2) room.iVotes |= 1 << seat;
    }
    DissolveRoomNotice notice;
    notice.iKind = kind;
    notice.cSeatNum = static_cast<signed char>(seat);
    notice.iSeconds = kind == 1 ? kVoteSeconds : 0;
    ToPlayer(room, notice);
    if (kind == 3) {
        room.iVoteSeat = -1;
        room.iVotes = 0;
        if (room.ePhase == PHASE_BIDDING || room.ePhase == PHASE_PLAYING) {
            room.iActAtMs = 0;
            if (!room.seats[room.iTurn].bPlayer) Schedule(room, m_iPaceMs);
        }
    } else if (room.iVotes == (1 << kSeats) - 1) {
        EndRoom(room, true);
    }
}

void LocalDdzGame::SendSnapshot(Room& room, int seat) {
    for (int s = 0; s < kSeats; ++s)
        if (room.seats[s].iUserID != 0 && s != seat) ToPlayer(room, PlayerInfo(room, s));
    ToPlayer(room, PlayerInfo(room, seat));
    GameAgainLoginRes snap;
    snap.iGameType = 1;
    snap.iTableState = room.ePhase == PHASE_BIDDING ? 1 : room.ePhase == PHASE_PLAYING ? 4 : 5;
    snap.iMultiple = room.iMultiple;
    snap.iBombCount = room.iBombs;
    if (room.iLandlord >= 0) snap.vcBaseCards = room.vcBase;
    if (room.ePhase == PHASE_BIDDING || room.ePhase == PHASE_PLAYING) {
        snap.vcHandCards = room.seats[seat].vcHand;
        snap.vcTableCards = room.vcTable;
        snap.cTurnSeat = static_cast<signed char>(room.iTurn);
        snap.cLastSendSeat = static_cast<signed char>(room.vcTable.empty() ? -1 : room.iTableSeat);
    }
    for (int s = 0; s < kSeats; ++s) {
        snap.cBidPoint[s] = static_cast<signed char>(room.seats[s].iBid);
        snap.cLeftCardNum[s] = static_cast<signed char>(room.seats[s].vcHand.size());
        snap.iDissolveState[s] = room.iVoteSeat == s ? 2 : (room.iVotes & (1 << s)) ? 1 : 0;
    }
    snap.cLandOwnerSeat = static_cast<signed char>(room.iLandlord);
    snap.iRoomID = room.iCode;
    snap.iGamesLeft = room.iGames - room.iPlayed;
    snap.iGamesTotal = room.iGames;
    snap.iDissolveSeconds =
        room.iVoteSeat >= 0 ? static_cast<int>(std::max<int64_t>(1, (room.iVoteEndMs - m_iNowMs) / 1000)) : 0;
    snap.iScoreCap = room.iCap;
    snap.iClubID = room.iClubID;
    ToPlayer(room, snap);
}

// --- the player ------------------------------------------------------------------------------

void LocalDdzGame::OnPlayerEntered(int userId) {
    Room* room = RoomOf(userId);
    if (room && room->iPlayed > 0) {
        SendSnapshot(*room, SeatOf(*room, userId));  // back at the table of a running room
        return;
    }
    GameInfoRes info;
    info.iGameType = 1;
    m_Script.Send(info);
}

void LocalDdzGame::OnPlayerGone(int userId) {
    Room* room = RoomOf(userId);
    engine::log("LocalDdzGame: user %d left the table%s", userId, room ? " (the room keeps the seat)" : "");
}

void LocalDdzGame::OnTableMsg(int userId, const std::string& msg) {
    const char* data = msg.data();
    const int length = static_cast<int>(msg.size());
    const unsigned short id = FrameworkServerScript::GetId(msg);
    Room* room = RoomOf(userId);
    const int seat = room ? SeatOf(*room, userId) : -1;
    switch (id) {
    case CARD_MSG_CREATE_ROOM_REQ: {
        CreateRoomReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        if (room) {
            SendSeating(*room, seat);
            if (room->iPlayed > 0) SendSnapshot(*room, seat);
        } else {
            CreateRoom(userId, req);
        }
        return;
    }
    case TABLE_MSG_SIT_REQ: {
        SitReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        SitDown(userId, room && req.iRoomCode == 0 ? room->iCode : req.iRoomCode);
        return;
    }
    case TABLE_MSG_READY_REQ:
        if (room) Ready(*room, seat);
        return;
    case CARD_MSG_GPS_INFO_REQ:
        return;  // kept by nobody: every seat-mate is far away
    case CARD_MSG_POINT_DEMAND_REQ: {
        PointDemandReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        if (!room || room->ePhase != PHASE_BIDDING || room->iTurn != seat) {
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
        if (!room || room->ePhase != PHASE_PLAYING || room->iTurn != seat) {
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
    case TABLE_MSG_DISSOLVE_ROOM_REQ: {
        DissolveRoomReq req;
        if (!ParseTableMsg(data, length, &req) || req.iKind < 1 || req.iKind > 3) break;
        if (room) Dissolve(*room, seat, req.iKind);
        return;
    }
    case TABLE_MSG_LEAVE_TABLE_REQ: {
        LeaveTableReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        if (!room) return;
        if (room->iPlayed > 0) {
            m_Server.SendError(kTextNoLeave, true);
            return;
        }
        room->seats[seat] = Seat();
        m_Lobby.SetSeatedRoom(userId, LocalSeatedRoom{});
        PlayerLeaveTableNotice left;
        left.iKind = 0;
        left.iUserID = userId;
        m_Script.Send(left);
        bool anyPlayer = false;
        for (const Seat& s : room->seats) anyPlayer = anyPlayer || s.bPlayer;
        if (!anyPlayer) EndRoom(*room, true);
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
        std::snprintf(notice.szFileID, sizeof notice.szFileID, "%s", req.szFileID);
        ToPlayer(*room, notice);
        return;
    }
    default:
        break;
    }
    m_Server.SendError(kTextUnknown, true);
}
