/*
 * Carries a room from its creation through seating, readiness, hands and votes to its end, leaving
 * the messages and the hand itself to the virtual methods of the derived game. Requests act at
 * once, while seat-mates act through Tick, which calls MateActs for a room whose iActAtMs has
 * come; Schedule sets that time and 0 means nothing is pending. Each room holds one such
 * appointment, shared by arriving, getting ready, playing and voting, so a new one replaces the
 * old. Ended rooms stay in m_mapRoom until the next Tick removes them.
 */
#include "support/localserver/LocalRoomGame.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "support/localserver/LocalGames.h"

#include <algorithm>
#include <vector>

namespace {

const char* const kMateNames[] = {"东风", "南风", "西风", "北风"};

const char kTextNoRoom[] = "房间不存在或已满";
const char kTextNoCards[] = "房卡不足";
const char kTextBadOption[] = "没有这种房间";
const char kTextNoLeave[] = "牌局进行中，不能离开";
const char kTextUnknown[] = "无法识别的请求";

}  // namespace

// No room is opened here, because MakeRoom belongs to the derived class and cannot be reached
// while the base is being constructed.
LocalRoomGame::LocalRoomGame(LocalTableServer& server, LocalLobby& lobby, int gameId, int paceMs, unsigned seed,
                             int firstRoomGameNo, int firstMateID)
    : m_Server(server),
      m_Lobby(lobby),
      m_iGameID(gameId),
      m_iServerID(localserver::FindLocalGame(gameId) ? localserver::FindLocalGame(gameId)->iServerID : 0),
      m_iPaceMs(paceMs),
      m_Random(seed),
      m_iNextRoomGameNo(firstRoomGameNo),
      m_iNextMateID(firstMateID) {}

int LocalRoomGame::NowSeconds() { return static_cast<int>(engine::clock().timeOfDay().seconds); }

// The last part stays within 10 to 209 for non-negative IDs: user 1234 gives 1234 % 200 = 34, so
// 44.
std::string LocalRoomGame::MateIP(int gameId, int seat, int userId) {
    return "10." + std::to_string(gameId) + "." + std::to_string(seat + 1) + "." + std::to_string(10 + userId % 200);
}

// --- lookups ---------------------------------------------------------------------------------

LocalRoomGame::Room* LocalRoomGame::RoomOf(int userId) {
    for (auto& entry : m_mapRoom) {
        Room& room = *entry.second;
        if (room.ePhase != PHASE_ENDED && SeatOf(room, userId) >= 0) return &room;
    }
    return nullptr;
}

// User ID 0 marks an empty seat, so it is refused here; otherwise a lookup for 0 would find a free
// seat.
int LocalRoomGame::SeatOf(const Room& room, int userId) const {
    for (int s = 0; s < room.iSeats; ++s)
        if (userId != 0 && room.SeatAt(s).iUserID == userId) return s;
    return -1;
}

int LocalRoomGame::FreeSeat(const Room& room) const {
    for (int s = 0; s < room.iSeats; ++s)
        if (room.SeatAt(s).iUserID == 0) return s;
    return -1;
}

bool LocalRoomGame::PlayerConnected(const Room& room) const {
    const int user = m_Server.ConnectedUser();
    if (user == 0) return false;
    for (int s = 0; s < room.iSeats; ++s)
        if (room.SeatAt(s).bPlayer && room.SeatAt(s).iUserID == user) return true;
    return false;
}

// --- the clock -------------------------------------------------------------------------------

void LocalRoomGame::Schedule(Room& room, int64_t delayMs) {
    // Spreads the delay by a quarter either way: 1000 ms becomes 750 to 1250 ms after the last
    // tick. The minimum of 1 keeps the time later than m_iNowMs even for a zero delay.
    std::uniform_int_distribution<int64_t> jitter(-delayMs / 4, delayMs / 4);
    room.iActAtMs = m_iNowMs + std::max<int64_t>(1, delayMs + jitter(m_Random));
}

void LocalRoomGame::Tick(int64_t nowMs) {
    m_iNowMs = nowMs;
    // Codes are collected first because acting on a room can end it and open a new standing room,
    // which would change the map during the walk.
    std::vector<int> due;
    for (auto& entry : m_mapRoom) {
        Room& room = *entry.second;
        // The vote deadline is checked apart from iActAtMs, so it works when no mate has anything
        // left to do. With all bits set (15 for four seats), MateActs skips every seat and ends
        // the room.
        if (room.iVoteSeat >= 0 && nowMs >= room.iVoteEndMs) {
            room.iVotes = (1 << room.iSeats) - 1;  // an unanswered vote counts as agreed
            due.push_back(entry.first);
        } else if (room.iActAtMs > 0 && nowMs >= room.iActAtMs) {
            due.push_back(entry.first);
        }
    }
    for (int code : due) {
        auto it = m_mapRoom.find(code);
        if (it == m_mapRoom.end()) continue;
        // Cleared before acting, so that an appointment made by the action itself survives.
        it->second->iActAtMs = 0;
        MateActs(*it->second);
    }
    // Rooms are erased here and not in EndRoom, whose callers still hold references to the room.
    for (auto it = m_mapRoom.begin(); it != m_mapRoom.end();) {
        it = it->second->ePhase == PHASE_ENDED ? m_mapRoom.erase(it) : std::next(it);
    }
}

// Performs at most one seat-mate action per call and schedules the next, so mates move one after
// another. An open vote comes before everything else and so pauses the hand.
void LocalRoomGame::MateActs(Room& room) {
    if (room.iVoteSeat >= 0) {
        for (int s = 0; s < room.iSeats; ++s) {
            if ((room.iVotes & (1 << s)) || room.SeatAt(s).bPlayer) continue;
            Dissolve(room, s, 2);
            // The mate's vote may have been the last one needed and ended the room, in which case
            // nothing more is scheduled.
            if (room.ePhase != PHASE_ENDED && room.iVoteSeat >= 0) Schedule(room, m_iPaceMs);
            return;
        }
        if (room.iVotes == (1 << room.iSeats) - 1) EndRoom(room, true);
        return;
    }
    if (room.ePhase == PHASE_IN_HAND) {
        MateActsInHand(room);
        return;
    }
    if (room.ePhase == PHASE_ENDED) return;
    const int seat = FreeSeat(room);
    if (room.iMatesToCome > 0 && seat >= 0) {
        --room.iMatesToCome;
        SeatMate(room, seat);
        Schedule(room, m_iPaceMs);
        return;
    }
    for (int s = 0; s < room.iSeats; ++s) {
        const Seat& mate = room.SeatAt(s);
        if (mate.iUserID == 0 || mate.bPlayer || mate.bReady) continue;
        Ready(room, s);
        // If this was the last seat to get ready, Ready has already started the hand, and
        // scheduling here would overwrite the hand's own timing.
        if (room.ePhase == PHASE_WAITING || room.ePhase == PHASE_BETWEEN) Schedule(room, m_iPaceMs / 2);
        return;
    }
}

// --- rooms -----------------------------------------------------------------------------------

LocalRoomGame::Room& LocalRoomGame::NewRoom(int seats, int games, int cost, int clubId) {
    std::unique_ptr<Room> made = MakeRoom();
    made->iCode = m_Lobby.NewRoomCode(m_iGameID, m_iServerID);
    made->iSeats = std::min(seats, kMaxSeats);
    made->iGames = games;
    made->iCost = cost;
    made->iClubID = clubId;
    made->iRoomGameNo = m_iNextRoomGameNo++;
    // The reference is taken before the move empties the pointer; it stays valid because the map
    // owns the same heap object.
    Room& room = *made;
    m_mapRoom[room.iCode] = std::move(made);
    return room;
}

// Fills every seat but 0 with ready mates, so the hand starts as soon as a player sits there and
// gets ready. The room is created at cost 0 with a mate as owner, so ChargeOnce takes no cards for
// it.
void LocalRoomGame::OpenStandingRoom(int seats) {
    const localserver::LocalGameInfo* info = localserver::FindLocalGame(m_iGameID);
    int games = 1, cost = 0;
    if (info) localserver::RoomOption(*info, 1, 0, &games, &cost);
    Room& room = NewRoom(seats, games, 0, 0);
    room.iOwnerSeat = 1;
    for (int s = 1; s < room.iSeats; ++s) {
        SeatMate(room, s);
        // SeatMate clears the flag, so it has to be set afterwards.
        room.SeatAt(s).bReady = true;
    }
    m_iOpenRoomCode = room.iCode;
    engine::log("LocalRoomGame[%d]: room %d waits for a player", m_iGameID, room.iCode);
}

void LocalRoomGame::SeatMate(Room& room, int seat) {
    Seat& s = room.SeatAt(seat);
    s.iUserID = m_iNextMateID++;
    s.bPlayer = false;
    s.strName = kMateNames[s.iUserID % 4];
    s.bReady = false;
    s.iTotal = 0;
    SendPlayer(room, seat);
}

// Checks the balance against the cost without charging it; ChargeOnce does that later. On success
// nothing is sent or scheduled yet: the mates start arriving after WelcomeCreator.
LocalRoomGame::Room* LocalRoomGame::CreateRoomFor(int userId, int seats, int createValue, int playerOption,
                                                  int clubId) {
    const localserver::LocalGameInfo* info = localserver::FindLocalGame(m_iGameID);
    int games = 0, cost = 0;
    if (!info || !localserver::RoomOption(*info, createValue, playerOption, &games, &cost)) {
        m_Server.SendError(kTextBadOption, false);
        return nullptr;
    }
    LocalAccount account;
    if (!m_Lobby.FindAccount(userId, &account) || account.iRoomCards < cost) {
        m_Server.SendError(kTextNoCards, false);
        return nullptr;
    }
    Room& room = NewRoom(seats, games, cost, clubId);
    Seat& own = room.SeatAt(0);
    own.iUserID = userId;
    own.bPlayer = true;
    own.strName = account.strNickName;
    room.iOwnerSeat = 0;
    room.iMatesToCome = room.iSeats - 1;
    m_Lobby.SetSeatedRoom(userId, LocalSeatedRoom{m_iGameID, m_iServerID, room.iCode});
    engine::log("LocalRoomGame[%d]: user %d created room %d of %d games for %d", m_iGameID, userId, room.iCode, games,
                room.iSeats);
    return &room;
}

void LocalRoomGame::WelcomeCreator(Room& room) {
    SendSeating(room, 0);
    Schedule(room, m_iPaceMs);
}

void LocalRoomGame::SitDown(int userId, int code) {
    auto it = m_mapRoom.find(code);
    Room* room = it == m_mapRoom.end() || it->second->ePhase == PHASE_ENDED ? nullptr : it->second.get();
    // A user already seated here may come back to a full room; a newcomer needs a free seat.
    if (!room || (SeatOf(*room, userId) < 0 && FreeSeat(*room) < 0)) {
        m_Server.SendError(kTextNoRoom, false);
        return;
    }
    int seat = SeatOf(*room, userId);
    if (seat < 0) {
        LocalAccount account;
        m_Lobby.FindAccount(userId, &account);
        seat = FreeSeat(*room);
        Seat& s = room->SeatAt(seat);
        s.iUserID = userId;
        s.bPlayer = true;
        s.strName = account.strNickName;
        s.bReady = false;
        s.iTotal = 0;
        m_Lobby.SetSeatedRoom(userId, LocalSeatedRoom{m_iGameID, m_iServerID, room->iCode});
        // Taking a seat in the standing room opens its replacement at once, which also changes
        // m_iOpenRoomCode.
        if (room->iCode == m_iOpenRoomCode) OpenStandingRoom(room->iSeats);
    }
    engine::log("LocalRoomGame[%d]: user %d sits in room %d at seat %d", m_iGameID, userId, room->iCode, seat);
    SendSeating(*room, seat);
    if (room->ePhase == PHASE_IN_HAND) SendSnapshot(*room, seat);
}

bool LocalRoomGame::BackToOwnRoom(int userId) {
    Room* room = RoomOf(userId);
    if (!room) return false;
    const int seat = SeatOf(*room, userId);
    SendSeating(*room, seat);
    // Unlike SitDown, this also sends the snapshot between hands, once a first hand has started.
    if (room->iPlayed > 0) SendSnapshot(*room, seat);
    return true;
}

void LocalRoomGame::RefuseUnknown() { m_Server.SendError(kTextUnknown, true); }

void LocalRoomGame::Ready(Room& room, int seat) {
    if (room.ePhase != PHASE_WAITING && room.ePhase != PHASE_BETWEEN) return;
    Seat& s = room.SeatAt(seat);
    if (s.bReady) return;
    s.bReady = true;
    SendReady(room, seat);
    for (int i = 0; i < room.iSeats; ++i)
        if (room.SeatAt(i).iUserID == 0 || !room.SeatAt(i).bReady) return;
    // The flags are reset for the next round, and iPlayed and the phase are set before StartHand
    // runs. iPlayed therefore counts hands started, not finished.
    for (int i = 0; i < room.iSeats; ++i) room.SeatAt(i).bReady = false;
    ++room.iPlayed;
    room.ePhase = PHASE_IN_HAND;
    room.iActAtMs = 0;
    StartHand(room);
}

// Returns true only when cards were taken in this call. The flag is set before the attempt, so a
// charge that fails is not tried again.
bool LocalRoomGame::ChargeOnce(Room& room, int* balance) {
    if (room.bCharged) return false;
    room.bCharged = true;
    const Seat& owner = room.SeatAt(room.iOwnerSeat);
    return owner.bPlayer && room.iCost > 0 && m_Lobby.ChargeRoomCards(owner.iUserID, room.iCost, balance);
}

// Kind 1 asks to dissolve, 2 agrees and 3 refuses. iVotes has one bit per seat: a request from
// seat 2 of four gives 4, and the agreement of seats 0, 1 and 3 adds 1, 2 and 8 to reach 15. A
// single refusal cancels the vote.
void LocalRoomGame::Dissolve(Room& room, int seat, int kind) {
    const int all = (1 << room.iSeats) - 1;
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
        // A seat that has voted cannot vote again, so the one who asked cannot refuse its own
        // request.
        if (room.iVoteSeat < 0 || (room.iVotes & (1 << seat))) return;
        if (kind == 2) room.iVotes |= 1 << seat;
    }
    SendVote(room, kind, seat, kind == 1 ? kVoteSeconds : 0);
    if (kind == 3) {
        room.iVoteSeat = -1;
        room.iVotes = 0;
        // Drops the mates' pending vote; the vote had taken over the room's appointment, so play
        // or readiness must be set going again below.
        room.iActAtMs = 0;
        if (room.ePhase == PHASE_IN_HAND) {
            ResumeHand(room);
        } else {
            Schedule(room, m_iPaceMs);
        }
    } else if (room.iVotes == all) {
        EndRoom(room, true);
    }
}

void LocalRoomGame::Leave(Room& room, int seat, int userId) {
    // Leaving is possible until the first hand starts; after that a room is closed early through
    // Dissolve.
    if (room.iPlayed > 0) {
        m_Server.SendError(kTextNoLeave, true);
        return;
    }
    Seat& s = room.SeatAt(seat);
    s.iUserID = 0;
    s.bPlayer = false;
    s.bReady = false;
    m_Lobby.SetSeatedRoom(userId, LocalSeatedRoom{});
    // The seat is already empty here, which is why the user ID is passed along.
    SendLeft(room, seat, userId);
    bool anyPlayer = false;
    for (int i = 0; i < room.iSeats; ++i) anyPlayer = anyPlayer || room.SeatAt(i).bPlayer;
    if (!anyPlayer) EndRoom(room, true);
}

void LocalRoomGame::EndRoom(Room& room, bool dissolved) {
    // Sent first, while the phase and vote are still as they were.
    SendRoomEnd(room, dissolved);
    engine::log("LocalRoomGame[%d]: room %d %s after %d hands", m_iGameID, room.iCode, dissolved ? "dissolved" : "ended",
                room.iPlayed);
    room.ePhase = PHASE_ENDED;
    room.iActAtMs = 0;
    room.iVoteSeat = -1;
    m_Lobby.CloseRoomCode(room.iCode);
    for (int s = 0; s < room.iSeats; ++s)
        if (room.SeatAt(s).bPlayer) m_Lobby.SetSeatedRoom(room.SeatAt(s).iUserID, LocalSeatedRoom{});
    if (room.iCode == m_iOpenRoomCode) OpenStandingRoom(room.iSeats);
}

// --- the player ------------------------------------------------------------------------------

void LocalRoomGame::OnPlayerEntered(int userId) {
    Room* room = RoomOf(userId);
    // A user seated in a room with no hand started gets the game information instead, like one
    // with no room.
    if (room && room->iPlayed > 0) {
        SendSnapshot(*room, SeatOf(*room, userId));  // back at the table of a running room
        return;
    }
    SendGameInfo();
}

// The seat is left untouched, so RoomOf finds the room again when the user returns, unless it has
// ended by then.
void LocalRoomGame::OnPlayerGone(int userId) {
    engine::log("LocalRoomGame[%d]: user %d left the table%s", m_iGameID, userId,
                RoomOf(userId) ? " (the room keeps the seat)" : "");
}
