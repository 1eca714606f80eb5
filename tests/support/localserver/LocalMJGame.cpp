/*
 * Plays mahjong hands for the rooms of the local server, with the seats that are not players
 * decided here. A hand alternates between two steps: Draw opens STEP_TURN for one seat, and
 * Discard opens STEP_CLAIMS, which ResolveClaims settles as a win, a taken tile or the next seat's
 * draw. Control enters through OnTableMsg for a player's requests and through MateActsInHand for
 * the seat-mates and for unanswered claims. Both paths lead to the same Discard, Gang, Win and
 * ResolveClaims, which rely on their callers having checked the move. Every hand finishes in
 * EndHand, which books the scores and stores the replay collected in vcRecords along the way.
 */
#include "support/localserver/LocalMJGame.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "mahjong/tiles/MJ_JudgeResult.h"
#include "support/localserver/LocalCards.h"
#include "support/localserver/LocalGames.h"
#include "support/localserver/LocalMJMate.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace fourmj_Zuqhimvelo;

namespace {

// Every seat, the banker included, is dealt this many; the banker's fourteenth tile comes from the
// first Draw.
const int kHandTiles = 13;
const int kFirstRoomGameNo = 13001;
const int kFirstMateID = 913001;
const int kSelfDrawnPay = 2;
const int kDiscardPay = 3;
const int kReplayVersion = 1;

// Result kinds of the hand result and its replay record.
const int kWonOnDiscard = 1;
const int kWonSelfDrawn = 2;
const int kDealtIn = 3;
const int kDrawnHandKind = 4;

// Replay record kinds.
enum : char { REC_DEAL = 1, REC_DRAW = 2, REC_DISCARD = 3, REC_OPTIONS = 4, REC_ANSWER = 5, REC_CLAIM = 6,
              REC_RESULT = 7, REC_VERSION = 8 };

const char kTextUnknown[] = "无法识别的请求";
const char kTextNotYourTurn[] = "还没轮到你出牌";
const char kTextBadTile[] = "手里没有这张牌";
const char kTextBadClaim[] = "不能这样吃碰杠胡";

char TileByte(int tile) { return MJ_JudgeResult::MakeCardNumToChar(tile); }

// Copies tiles into a list of fixed size. Callers choose N by the fullest hand they send: 13 for
// the deal, 14 where a hand may include a drawn or winning tile.
template <int N>
MJTileList<N> TileList(const std::vector<int>& tiles) {
    MJTileList<N> list;
    for (int tile : tiles) list.Push(tile);
    return list;
}

}  // namespace

LocalMJGame::LocalMJGame(LocalTableServer& server, LocalLobby& lobby, int paceMs, unsigned seed)
    : LocalRoomGame(server, lobby, localserver::kMJGameID, paceMs, seed, kFirstRoomGameNo, kFirstMateID),
      m_Script(server.MainServer()) {
    OpenStandingRoom(kMaxSeats);
}

// --- what the player is told -----------------------------------------------------------------

ClientPlayerInfo LocalMJGame::PlayerInfo(const MJRoom& room, int seat) const {
    const MJSeat& s = room.seats[seat];
    ClientPlayerInfo info = MJServerScript::Player(s.iUserID, seat, s.strName.c_str(), s.iTotal);
    // The same parity rule sets an account's sex in LocalLobby and the sex bytes of the replay's
    // version record, so the three agree.
    info.cVoiceSex = static_cast<unsigned char>(s.iUserID % 2);
    info.cReady = s.bReady ? 1 : 0;
    info.cRoomOwner = seat == room.iOwnerSeat ? 1 : 0;
    if (!s.bPlayer) std::snprintf(info.szIP, sizeof info.szIP, "%s", MateIP(13, seat, s.iUserID).c_str());
    return info;
}

MJTableInfo LocalMJGame::TableInfo(const MJRoom& room) const {
    MJTableInfo info = MJServerScript::Room(room.iCode, room.iGames, room.iSeats);
    info.iOwnerUserID = room.seats[room.iOwnerSeat].iUserID;
    info.cGamesPlayed = static_cast<signed char>(room.iPlayed);
    info.cStartNowAllowed = 0;  // every room waits until it is full
    return info;
}

// Rebuilds the meld records the judge needs from the seat's own meld list at each call, so they
// cannot fall out of step with it. A tile number splits into suit and value: tile 12 gives type 1
// (12 / 9) and value 4 (12 % 9 + 1). Pengs and gangs share the peng records and differ only in
// m_iGangType.
ResultType LocalMJGame::MeldsOf(const MJSeat& seat) const {
    ResultType melds = localmj::NoMelds();
    for (const Meld& meld : seat.vcMelds) {
        const int tile = meld.iTile[0];
        if (meld.iKind == MJ_MELD_CHI && melds.m_iChiCount < MJ_MAX_MELDS) {
            MJChiRecord& chi = melds.m_ChiRecord[melds.m_iChiCount++];
            chi.m_cFromOther = 1;
            chi.m_iType = tile / 9;
            for (int i = 0; i < 3; ++i) chi.m_iValue[i] = meld.iTile[i] % 9 + 1;
            chi.m_iPosition = meld.iFromSeat;
        } else if (melds.m_iPengCount < MJ_MAX_MELDS) {
            MJPengRecord& peng = melds.m_PengRecord[melds.m_iPengCount++];
            peng.m_cFromOther = meld.iFromSeat >= 0 ? 1 : 0;
            peng.m_iType = tile / 9;
            peng.m_iValue = tile % 9 + 1;
            // The concealed flag matters for gangs only. A peng that Gang later extended keeps the
            // flag unset and so counts as an exposed gang.
            peng.m_iGangType = meld.iKind == MJ_MELD_PENG ? MJ_PENG_PLAIN
                               : meld.bConcealed          ? MJ_PENG_CONCEALED_GANG
                                                          : MJ_PENG_EXPOSED_GANG;
            peng.m_iPosition = meld.iFromSeat;
        }
    }
    return melds;
}

void LocalMJGame::SendGameInfo() {
    GameInfoRes info;
    info.iGameType = 1;
    m_Script.Send(info);
}

void LocalMJGame::SendPlayer(Room& room, int seat) { ToPlayer(room, PlayerInfo(static_cast<MJRoom&>(room), seat)); }

void LocalMJGame::SendSeating(Room& base, int ownSeat) {
    MJRoom& room = static_cast<MJRoom&>(base);
    // The room goes out first, then the receiver's own seat, then the other occupied seats, and
    // the sit-down answer last. A user id of 0 marks an empty seat, which is left out.
    ToPlayer(room, TableInfo(room));
    ToPlayer(room, PlayerInfo(room, ownSeat));
    for (int s = 0; s < room.iSeats; ++s)
        if (s != ownSeat && room.seats[s].iUserID != 0) ToPlayer(room, PlayerInfo(room, s));
    GameSitDownRes sit;
    sit.cSeat = static_cast<signed char>(ownSeat);
    ToPlayer(room, sit);
}

void LocalMJGame::SendReady(Room& room, int seat) {
    PlayerReadyNotice ready;
    ready.cSeat = static_cast<signed char>(seat);
    ToPlayer(room, ready);
}

void LocalMJGame::SendVote(Room& room, int kind, int seat, int seconds) {
    DissolveRoomNotice notice;
    notice.iKind = kind;
    notice.cSeat = static_cast<signed char>(seat);
    notice.iSeconds = seconds;
    ToPlayer(room, notice);
}

void LocalMJGame::SendLeft(Room&, int seat, int userId) { m_Script.SendLeave(MJ_LEAVE_LEFT, seat, userId); }

// Makes the due move of the hand: settles open claims, or plays a seat-mate's turn, trying a win
// first, then a gang, then a discard. It must run only while a hand is in progress, because
// EndHand leaves iTurn at -1 and the turn branch indexes the seats with it.
void LocalMJGame::MateActsInHand(Room& base) {
    MJRoom& room = static_cast<MJRoom&>(base);
    if (room.eStep == STEP_CLAIMS) {
        ResolveClaims(room, nullptr);  // a player who did not answer its claim options passes
        return;
    }
    MJSeat& seat = room.seats[room.iTurn];
    if (seat.bPlayer) return;
    const ResultType melds = MeldsOf(seat);
    // iDrawn is -1 after a chi or peng, so a mate that has just taken a discard goes straight to
    // its own discard.
    if (room.iDrawn >= 0 && localmj::CanHu(seat.vcHand, melds)) {
        Win(room, room.iTurn, -1, room.iDrawn);
        return;
    }
    // A gang needs a replacement tile. With the wall empty, the Draw inside Gang would end the
    // hand as drawn, so the mate discards instead.
    if (room.iDrawn >= 0 && !room.vcWall.empty()) {
        // Draw has already put the tile into the hand, so the count of 4 includes it. Only the
        // tile just drawn is looked at: four equal tiles from the deal stay in the hand.
        if (localmj::CountOf(seat.vcHand, room.iDrawn) == 4) {
            Gang(room, room.iTurn, room.iDrawn, false);
            return;
        }
        for (const Meld& meld : seat.vcMelds) {
            if (meld.iKind == MJ_MELD_PENG && meld.iTile[0] == room.iDrawn) {
                Gang(room, room.iTurn, room.iDrawn, true);
                return;
            }
        }
    }
    Discard(room, room.iTurn, localmj::ChooseDiscard(seat.vcHand, melds));
}

// Sets the next action time again for a hand that was held up. Open claims get the long wait if
// the player was offered something and the normal pace otherwise; a player's own turn gets no time
// at all, since nothing here plays for it.
void LocalMJGame::ResumeHand(Room& base) {
    MJRoom& room = static_cast<MJRoom&>(base);
    if (room.eStep == STEP_CLAIMS) {
        Schedule(room, room.bOffered ? kClaimWaitMs : PaceMs());
    } else if (room.iTurn >= 0 && !room.seats[room.iTurn].bPlayer) {
        Schedule(room, PaceMs());
    }
}

// --- the hand --------------------------------------------------------------------------------

void LocalMJGame::StartHand(Room& base) {
    MJRoom& room = static_cast<MJRoom&>(base);
    // The room cards are taken and the game-start message is sent only while the room is
    // uncharged, so the later hands of a room skip both.
    if (!room.bCharged) {
        int balance = 0;
        ChargeOnce(room, &balance);
        MJAllGameStart start;
        for (int s = 0; s < room.iSeats; ++s) start.iUserID[s] = room.seats[s].iUserID;
        start.cMaxPlayer = static_cast<signed char>(room.iSeats);
        start.cGameNum = static_cast<signed char>(room.iGames);
        ToPlayer(room, start);
    }
    // The wall holds MJ_MAX_TILE_COPIES of each kind. After the shuffle both the deal and Draw
    // take from its back, which keeps removal cheap and makes the vector's size the number of
    // tiles left.
    room.vcWall.clear();
    for (int tile = 0; tile < MJ_TILE_KINDS; ++tile)
        for (int copy = 0; copy < MJ_MAX_TILE_COPIES; ++copy) room.vcWall.push_back(tile);
    std::shuffle(room.vcWall.begin(), room.vcWall.end(), Random());
    room.iHandTime = NowSeconds();
    room.vcRecords.clear();
    std::string version = {REC_VERSION, kReplayVersion, 0, static_cast<char>(room.iPlayed),
                           static_cast<char>(room.iGames)};
    for (int s = 0; s < kMaxSeats; ++s) version += static_cast<char>(room.seats[s].iUserID % 2);
    version += static_cast<char>(room.iSeats);
    version += '\0';
    room.vcRecords.push_back(version);
    std::string deal = {REC_DEAL, static_cast<char>(room.iOwnerSeat), static_cast<char>(room.iBanker), 0, 0, 0, 0, 0};
    // Runs over all kMaxSeats, not just the seats in use: unused seats are cleared and padded with
    // 13 zero bytes. Each seat's tiles thus start at a fixed place after the eight header bytes,
    // at 8 + 13 * s, so seat 2 starts at byte 34.
    for (int s = 0; s < kMaxSeats; ++s) {
        MJSeat& seat = room.seats[s];
        seat.vcHand.clear();
        seat.vcMelds.clear();
        seat.vcDiscards.clear();
        if (s < room.iSeats) {
            seat.vcHand.assign(room.vcWall.end() - kHandTiles, room.vcWall.end());
            room.vcWall.resize(room.vcWall.size() - kHandTiles);
        }
        for (int i = 0; i < kHandTiles; ++i) deal += i < static_cast<int>(seat.vcHand.size()) ? TileByte(seat.vcHand[i]) : '\0';
    }
    room.vcRecords.push_back(deal);
    std::uniform_int_distribution<int> die(1, 6);
    for (int s = 0; s < room.iSeats; ++s) {
        if (!room.seats[s].bPlayer) continue;
        MJDealCardsServer dealt;
        dealt.cBankerSeat = static_cast<signed char>(room.iBanker);
        dealt.stHandCards = TileList<13>(room.seats[s].vcHand);
        // The dice are only sent for display: the tiles are already dealt and the banker already
        // chosen.
        for (signed char& d : dealt.cDice) d = static_cast<signed char>(die(Random()));
        dealt.cSecondSeat = static_cast<signed char>(room.iBanker);
        ToPlayer(room, dealt);
    }
    // Forgets the last hand's discard before play starts; CanClaim refuses everything while
    // iLastDiscard is negative.
    room.iLastDiscard = room.iDiscarder = -1;
    Draw(room, room.iBanker);
}

// Gives `seat` the next tile and the turn. It serves ordinary draws and the replacement after a
// gang alike, both from the back of the wall. An empty wall ends the hand without a winner.
void LocalMJGame::Draw(MJRoom& room, int seat) {
    if (room.vcWall.empty()) {
        EndHand(room, -1, -1, -1);  // a drawn hand
        return;
    }
    MJSeat& s = room.seats[seat];
    const int tile = room.vcWall.back();
    room.vcWall.pop_back();
    s.vcHand.push_back(tile);
    const ResultType melds = MeldsOf(s);
    // Tested after the tile has joined the hand, so the judge sees the complete hand together with
    // its melds.
    const bool win = localmj::CanHu(s.vcHand, melds);
    bool gang = localmj::CountOf(s.vcHand, tile) == 4;
    for (const Meld& meld : s.vcMelds) gang = gang || (meld.iKind == MJ_MELD_PENG && meld.iTile[0] == tile);
    MJSendCardServer draw;
    draw.cSeat = static_cast<signed char>(seat);
    draw.iLeftCount = static_cast<int>(room.vcWall.size());
    for (int p = 0; p < room.iSeats; ++p) {
        if (!room.seats[p].bPlayer) continue;
        // Only the drawing seat learns the tile and whether it wins; another player gets -1 and no
        // win flag.
        draw.iTile = p == seat ? tile : -1;
        draw.cWin = p == seat && win ? 1 : 0;
        ToPlayer(room, draw);
    }
    // The remaining count is capped at 127 so that it fits a signed byte; the message above
    // carries the full number. The gang flag goes into this record only and is not part of the
    // message.
    room.vcRecords.push_back(std::string{REC_DRAW, static_cast<char>(seat), TileByte(tile),
                                         static_cast<char>(std::min<size_t>(room.vcWall.size(), 127)),
                                         static_cast<char>(win), static_cast<char>(gang)});
    room.eStep = STEP_TURN;
    room.iTurn = seat;
    room.iDrawn = tile;
    room.iActAtMs = 0;
    // A player's turn gets no action time here, so it lasts until the player sends a discard, a
    // win or a gang.
    if (!s.bPlayer) Schedule(room, PaceMs());
}

// Puts a tile on the table and opens the claims on it. The tile must be in the hand: OnTableMsg
// checks that for a player, and ChooseDiscard picks it for a mate.
void LocalMJGame::Discard(MJRoom& room, int seat, int tile) {
    MJSeat& s = room.seats[seat];
    localserver::RemoveCard(s.vcHand, tile, 1);
    s.vcDiscards.push_back(tile);
    MJSendCardsNotice notice;
    notice.cSeat = static_cast<signed char>(seat);
    notice.iTile = tile;
    ToPlayer(room, notice);
    room.vcRecords.push_back(std::string{REC_DISCARD, static_cast<char>(seat), TileByte(tile)});
    // Tile and discarder must be set before the offers below, since CanClaim reads both.
    room.iLastDiscard = tile;
    room.iDiscarder = seat;
    room.iDrawn = -1;
    room.bOffered = false;
    // The player is offered what it can claim and answers; the seat-mates' claims wait for it.
    for (int p = 0; p < room.iSeats; ++p) {
        if (p == seat || !room.seats[p].bPlayer) continue;
        MJSpecialCardsServer offer;
        offer.cSeat = static_cast<signed char>(p);
        offer.cChi = CanClaim(room, p, MJ_CLAIM_CHI) ? 1 : 0;
        offer.cPeng = CanClaim(room, p, MJ_CLAIM_PENG) ? 1 : 0;
        offer.cGang = CanClaim(room, p, MJ_CLAIM_GANG) ? 1 : 0;
        offer.cHu = CanClaim(room, p, MJ_CLAIM_HU) ? 1 : 0;
        // A player with nothing to claim gets no message and does not lengthen the wait.
        if (!offer.cChi && !offer.cPeng && !offer.cGang && !offer.cHu) continue;
        ToPlayer(room, offer);
        // The options are packed as bits: chi 1, peng 2, gang 4, hu 8. A player who may peng or
        // gang is recorded as 6.
        room.vcRecords.push_back(std::string{REC_OPTIONS, static_cast<char>(p),
                                             static_cast<char>(offer.cChi | offer.cPeng << 1 | offer.cGang << 2 |
                                                               offer.cHu << 3)});
        room.bOffered = true;
    }
    // The claim step is entered even when the player was offered nothing, because the seat-mates'
    // own claims and the next draw are both decided in ResolveClaims.
    room.eStep = STEP_CLAIMS;
    room.iTurn = -1;
    Schedule(room, room.bOffered ? kClaimWaitMs : PaceMs());
}

// The one test of whether a seat may take the last discard, used for the offers, for the player's
// answer and for the mates' choices. It changes nothing: a win is tried on a copy of the hand with
// the discard added.
bool LocalMJGame::CanClaim(const MJRoom& room, int seat, int kind) const {
    const MJSeat& s = room.seats[seat];
    const int tile = room.iLastDiscard;
    if (tile < 0 || seat == room.iDiscarder) return false;
    switch (kind) {
    case MJ_CLAIM_HU: {
        std::vector<int> hand = s.vcHand;
        hand.push_back(tile);
        return localmj::CanHu(hand, MeldsOf(s));
    }
    case MJ_CLAIM_PENG:
        // Peng, gang and chi need tiles left in the wall, hu does not. After the last tile is
        // drawn, its discard can only be won; otherwise the next Draw ends the hand.
        return localmj::CountOf(s.vcHand, tile) >= 2 && !room.vcWall.empty();
    case MJ_CLAIM_GANG:
        return localmj::CountOf(s.vcHand, tile) >= 3 && !room.vcWall.empty();
    case MJ_CLAIM_CHI: {
        int a = 0, b = 0;
        // Only the seat after the discarder may chi. The pair FindChi reports is dropped, because
        // the player names its own two tiles in its answer.
        return seat == Next(room, room.iDiscarder) && !room.vcWall.empty() && localmj::FindChi(s.vcHand, tile, &a, &b);
    }
    default:
        return false;
    }
}

// Settles the open discard once for all seats. A null `playerClaim` means the player passes; the
// mates decide here, on the spot. The priority comes from the order of the passes, so a hu
// anywhere at the table beats a peng or gang of a seat nearer to the discarder.
void LocalMJGame::ResolveClaims(MJRoom& room, const Claim* playerClaim) {
    room.iActAtMs = 0;
    // Hu first, from the seat after the discarder on; then peng or gang; then the player's chi.
    for (int step = 1; step < room.iSeats; ++step) {
        // With four seats and discarder 2 the seats are asked in the order 3, 0, 1. The first one
        // that wins ends the hand, so a discard has at most one winner.
        const int seat = (room.iDiscarder + step) % room.iSeats;
        const bool player = room.seats[seat].bPlayer;
        const bool wants = player ? playerClaim && playerClaim->iSeat == seat && playerClaim->iKind == MJ_CLAIM_HU
                                  : CanClaim(room, seat, MJ_CLAIM_HU);
        if (wants && CanClaim(room, seat, MJ_CLAIM_HU)) {
            Win(room, seat, room.iDiscarder, room.iLastDiscard);
            return;
        }
    }
    for (int step = 1; step < room.iSeats; ++step) {
        const int seat = (room.iDiscarder + step) % room.iSeats;
        Claim claim;
        claim.iSeat = seat;
        if (room.seats[seat].bPlayer) {
            if (!playerClaim || playerClaim->iSeat != seat) continue;
            if (playerClaim->iKind != MJ_CLAIM_PENG && playerClaim->iKind != MJ_CLAIM_GANG) continue;
            claim.iKind = playerClaim->iKind;
        } else if (CanClaim(room, seat, MJ_CLAIM_GANG)) {
            // Gang is tried before peng because three matching tiles pass both tests.
            claim.iKind = MJ_CLAIM_GANG;
        } else if (CanClaim(room, seat, MJ_CLAIM_PENG)) {
            claim.iKind = MJ_CLAIM_PENG;
        } else {
            continue;
        }
        if (!CanClaim(room, seat, claim.iKind)) continue;
        TakeDiscard(room, claim);
        return;
    }
    // Reached only when nobody took the tile for hu, peng or gang. Mates never chi, so the
    // player's claim is the only one to look at.
    if (playerClaim && playerClaim->iKind == MJ_CLAIM_CHI && playerClaim->iSeat == Next(room, room.iDiscarder)) {
        TakeDiscard(room, *playerClaim);
        return;
    }
    // Nobody wants the tile: it stays among the discards and the next seat draws.
    Draw(room, Next(room, room.iDiscarder));
}

// Moves the last discard into a meld of the claiming seat. It checks nothing: ResolveClaims has
// tested the kind, and PlayerClaim the two tiles of a chi.
void LocalMJGame::TakeDiscard(MJRoom& room, const Claim& claim) {
    MJSeat& s = room.seats[claim.iSeat];
    const int tile = room.iLastDiscard;
    MJSeat& giver = room.seats[room.iDiscarder];
    // The claimed tile is the newest discard, so removing the last entry keeps it from showing
    // both on the table and in the meld.
    if (!giver.vcDiscards.empty()) giver.vcDiscards.pop_back();
    Meld meld;
    meld.iFromSeat = room.iDiscarder;
    MJSpecialCardsNotice notice;
    notice.cSeat = static_cast<signed char>(claim.iSeat);
    notice.cKind = static_cast<signed char>(claim.iKind);
    notice.cFromSeat = static_cast<signed char>(room.iDiscarder);
    std::string record = {REC_CLAIM, static_cast<char>(claim.iSeat), static_cast<char>(claim.iKind),
                          static_cast<char>(room.iDiscarder), TileByte(tile), 0, 0, 0};
    if (claim.iKind == MJ_CLAIM_CHI) {
        localserver::RemoveCard(s.vcHand, claim.iTiles[0], 1);
        localserver::RemoveCard(s.vcHand, claim.iTiles[1], 1);
        meld.iKind = MJ_MELD_CHI;
        meld.iTile[0] = claim.iTiles[0];
        meld.iTile[1] = claim.iTiles[1];
        meld.iTile[2] = tile;
        for (int i = 0; i < 3; ++i) notice.iTile[i] = meld.iTile[i];
        // For a chi, bytes 4 to 6 hold the two hand tiles and then the discard; for a peng or
        // gang, byte 4 alone names the tile.
        record[4] = TileByte(claim.iTiles[0]);
        record[5] = TileByte(claim.iTiles[1]);
        record[6] = TileByte(tile);
    } else {
        const bool gang = claim.iKind == MJ_CLAIM_GANG;
        // The claimed tile was never in this hand, so a gang removes three and a peng two. The
        // meld stores three tiles either way, and its kind tells a gang from a peng.
        localserver::RemoveCard(s.vcHand, tile, gang ? 3 : 2);
        meld.iKind = gang ? MJ_MELD_GANG : MJ_MELD_PENG;
        meld.iTile[0] = meld.iTile[1] = meld.iTile[2] = tile;
        notice.iTile[0] = tile;
        if (gang) ++s.iGangs;
    }
    s.vcMelds.push_back(meld);
    ToPlayer(room, notice);
    room.vcRecords.push_back(record);
    // The tile is gone, so CanClaim must refuse it from here on.
    room.iLastDiscard = -1;
    if (claim.iKind == MJ_CLAIM_GANG) {
        Draw(room, claim.iSeat);  // the replacement tile
        return;
    }
    // After a chi or peng the seat owes a discard without having drawn. Setting iDrawn to -1 says
    // so and keeps a mate from trying a win or gang on this turn.
    room.eStep = STEP_TURN;
    room.iTurn = claim.iSeat;
    room.iDrawn = -1;
    room.iActAtMs = 0;
    if (!s.bPlayer) Schedule(room, PaceMs());
}

// A gang made on the seat's own turn: either the fourth tile joins an existing peng (`added`), or
// four equal tiles leave the hand as a concealed meld. The caller must have checked the tiles and
// that the wall is not empty.
void LocalMJGame::Gang(MJRoom& room, int seat, int tile, bool added) {
    MJSeat& s = room.seats[seat];
    localserver::RemoveCard(s.vcHand, tile, added ? 1 : 4);
    if (added) {
        // The peng is turned into a gang in place, so it still remembers which seat gave the
        // original tile.
        for (Meld& meld : s.vcMelds)
            if (meld.iKind == MJ_MELD_PENG && meld.iTile[0] == tile) meld.iKind = MJ_MELD_GANG;
    } else {
        Meld meld;
        meld.iKind = MJ_MELD_GANG;
        meld.iTile[0] = meld.iTile[1] = meld.iTile[2] = tile;
        // The flag makes MeldsOf report a concealed gang and SendSnapshot hide the tiles from the
        // other seats.
        meld.bConcealed = true;
        s.vcMelds.push_back(meld);
    }
    ++s.iGangs;
    MJSpecialCardsNotice notice;
    notice.cSeat = static_cast<signed char>(seat);
    notice.cKind = MJ_CLAIM_GANG;
    notice.cFromSeat = -1;
    notice.iTile[0] = tile;
    notice.cGangFlag = added ? 1 : 0;
    ToPlayer(room, notice);
    room.vcRecords.push_back(std::string{REC_CLAIM, static_cast<char>(seat), MJ_CLAIM_GANG, static_cast<char>(-1),
                                         TileByte(tile), 0, 0, static_cast<char>(added)});
    // Play goes straight on to the replacement tile; no seat is asked to claim the tile of such a
    // gang.
    Draw(room, seat);
}

void LocalMJGame::Win(MJRoom& room, int winner, int from, int tile) {
    MJSeat& s = room.seats[winner];
    // A `from` of -1 means self-drawn, with the tile already in the hand. A won discard is added
    // here, because EndHand judges and shows the complete hand, and it leaves the giver's
    // discards.
    if (from >= 0) {
        s.vcHand.push_back(tile);
        MJSeat& giver = room.seats[from];
        if (!giver.vcDiscards.empty()) giver.vcDiscards.pop_back();
    }
    MJSpecialCardsNotice notice;
    notice.cSeat = static_cast<signed char>(winner);
    notice.cKind = MJ_CLAIM_HU;
    notice.cFromSeat = static_cast<signed char>(from);
    notice.iTile[0] = tile;
    ToPlayer(room, notice);
    room.vcRecords.push_back(std::string{REC_CLAIM, static_cast<char>(winner), MJ_CLAIM_HU, static_cast<char>(from),
                                         TileByte(tile), 0, 0, 0});
    EndHand(room, winner, from, tile);
}

// Scores the hand, announces it, stores its replay and moves the room on. `winner` is -1 for a
// drawn hand, which changes no totals; `from` is -1 for a self-drawn win.
void LocalMJGame::EndHand(MJRoom& room, int winner, int from, int tile) {
    MJGameResultServer result;
    int change[kMaxSeats] = {};
    if (winner >= 0) {
        MJSeat& w = room.seats[winner];
        MJCardTable table;
        const bool sevenPairs = MJ_JudgeResult::MakeCardTable(w.vcHand.data(), static_cast<int>(w.vcHand.size()), table) &&
                                MJ_JudgeResult::JudgeQiDui(table, MeldsOf(w));
        const int factor = sevenPairs ? 2 : 1;
        for (int s = 0; s < room.iSeats; ++s) {
            if (s == winner) continue;
            // A self-drawn win is paid by every other seat, a won discard by its giver alone, and
            // seven pairs double both. With four seats a plain self-drawn win brings 3 * 2 = 6;
            // seven pairs on a discard cost the giver 3 * 2 = 6 and the others nothing. The
            // changes add up to 0.
            const int pay = from < 0 ? kSelfDrawnPay * factor : (s == from ? kDiscardPay * factor : 0);
            change[s] -= pay;
            change[winner] += pay;
        }
        ++w.iWins;
        if (from >= 0) ++room.seats[from].iDealtIn;
        result.cHuCardGiven[winner] = 1;
        result.iHuCard[winner] = tile;
        result.cWinSeat[0] = static_cast<signed char>(winner);
        result.cWinner = static_cast<signed char>(winner);
    } else {
        result.cDrawnHand = 1;
    }
    // Nothing in this class raises iPlayed, and here it must already count the current hand: a
    // one-game room ends when it is 1.
    const bool last = room.iPlayed >= room.iGames;
    std::string record(52, '\0');
    record[0] = REC_RESULT;
    MJZhanJiEntry entry;
    // The serial doubles as the replay code. Room game 13001, hand 2 gives 1300102; mahjong rooms
    // offer at most 8 games, so the last two digits do not run over.
    entry.iSerial = room.iRoomGameNo * 100 + room.iPlayed;
    entry.iValue = 1;
    LocalReplay replay;
    for (int s = 0; s < room.iSeats; ++s) {
        MJSeat& seat = room.seats[s];
        replay.iScore[s] = seat.iTotal;  // the scores the hand started from
        seat.iTotal += change[s];
        result.iTotalScore[s] = seat.iTotal;
        result.stHandCards[s] = TileList<14>(seat.vcHand);
        result.iHandScore[s] = change[s];
        // Losers of a self-drawn win, and seats not involved in a won discard, keep kind 0: with
        // `from` at -1 no seat counts as having dealt in.
        const int kind = winner < 0 ? kDrawnHandKind
                         : s == winner ? (from < 0 ? kWonSelfDrawn : kWonOnDiscard)
                         : s == from   ? kDealtIn
                                       : 0;
        result.iResultKind[s] = kind;
        record[7 + s] = static_cast<char>(kind);
        // The score change is stored in four bytes, lowest first, from byte 32 + 4 * s. For seat 1
        // a change of -3 fills bytes 36 to 39 with FD FF FF FF. The conversion to unsigned makes
        // the shift of a negative number well defined.
        for (int i = 0; i < 4; ++i) record[32 + 4 * s + i] = static_cast<char>((static_cast<unsigned>(change[s]) >> (8 * i)) & 0xFF);
        entry.iScore[s] = change[s];
        replay.iUserID[s] = seat.iUserID;
        replay.strNickName[s] = seat.strName;
    }
    result.cRoomEnd = last ? 1 : 0;
    ToPlayer(room, result);
    // Must come before the replay copies vcRecords below, or the stored replay would lack its
    // result.
    room.vcRecords.push_back(record);
    room.vcEntries.push_back(entry);
    replay.iReplayCode = entry.iSerial;
    replay.iTableID = room.iCode;
    replay.iGameID = localserver::kMJGameID;
    replay.iStartTime = room.iHandTime;
    replay.vcRecords = room.vcRecords;
    m_Lobby.AddReplay(replay);
    engine::log("LocalMJGame: room %d hand %d of %d ended (%s), replay %d", room.iCode, room.iPlayed, room.iGames,
                winner < 0 ? "drawn" : from < 0 ? "self-drawn" : "on a discard", replay.iReplayCode);

    // The banker stays after its own win and after a drawn hand. Otherwise the role passes to the
    // next seat in order, whoever won: with four seats and banker 0, a win by seat 2 makes seat 1
    // the banker.
    if (winner >= 0 && winner != room.iBanker) room.iBanker = Next(room, room.iBanker);
    room.ePhase = PHASE_BETWEEN;
    room.iTurn = -1;
    if (last) {
        EndRoom(room, false);
        return;
    }
    Schedule(room, 2 * PaceMs());
}

void LocalMJGame::SendRoomEnd(Room& base, bool dissolved) {
    MJRoom& room = static_cast<MJRoom&>(base);
    const int now = NowSeconds();
    MJZhanJi record;
    record.iTime = now;
    record.vcEntry = room.vcEntries;
    MJClientAllGameEnd end;
    end.iEndKind = dissolved ? 1 : 0;
    end.iEndTime = now;
    end.iOwnerSeat = room.iOwnerSeat;
    for (int s = 0; s < room.iSeats; ++s) {
        const MJSeat& seat = room.seats[s];
        record.iTotalScore[s] = seat.iTotal;
        end.iTotalScore[s] = seat.iTotal;
        // The four rows carry, in this order, the wins, the final total, the discards others won
        // on, and the gangs of each seat.
        end.iRow36[s] = seat.iWins;
        end.iRow52[s] = seat.iTotal;
        end.iRow68[s] = seat.iDealtIn;
        end.iRow564[s] = seat.iGangs;
    }
    // A room dissolved before its first hand has no entries, so only the end message is sent.
    if (room.iPlayed > 0) ToPlayer(room, record);
    ToPlayer(room, end);
}

// Rebuilds the table for a player who comes back, from the view of `seat`. Outside a hand the tile
// fields stay at their defaults, and only the phase, the vote and the seats tell the state.
void LocalMJGame::SendSnapshot(Room& base, int seat) {
    MJRoom& room = static_cast<MJRoom&>(base);
    MJAgainLogin snap;
    snap.iGameType = 1;
    const bool inHand = room.ePhase == PHASE_IN_HAND;
    snap.iPhase = inHand ? MJ_AGAIN_IN_HAND : room.iPlayed > 0 ? MJ_AGAIN_BETWEEN_HANDS : MJ_AGAIN_WAITING;
    snap.iOwnSeat = seat;
    snap.cBankerSeat = static_cast<signed char>(inHand ? room.iBanker : -1);
    snap.iLeftCount = static_cast<int>(room.vcWall.size());
    // A discard is reported as pending only while it can still be claimed; later it shows up in
    // the discard rows or in a meld.
    if (inHand && room.eStep == STEP_CLAIMS && room.iDiscarder >= 0) {
        snap.cLastSendSeat = static_cast<signed char>(room.iDiscarder);
        snap.iLastSendTile = room.iLastDiscard;
    }
    for (int s = 0; s < room.iSeats && inHand; ++s) {
        const MJSeat& other = room.seats[s];
        // Only the receiver's own tiles are filled in; for the other seats the snapshot gives just
        // the number of tiles.
        if (s == seat) snap.stHandCards[s] = TileList<14>(other.vcHand);
        snap.cHandCount[s] = static_cast<signed char>(other.vcHand.size());
        snap.stDiscards[s] = TileList<MJAgainLogin::kDiscardRow>(other.vcDiscards);
        snap.iMeldCount[s] = static_cast<int>(std::min<size_t>(other.vcMelds.size(), 4));
        for (int m = 0; m < snap.iMeldCount[s]; ++m) {
            const Meld& meld = other.vcMelds[static_cast<size_t>(m)];
            snap.stMeld[s][m].iKind = meld.iKind;
            // Another seat's concealed gang shows as three tiles of -1, while its kind still tells
            // that it is a gang.
            for (int t = 0; t < 3; ++t) snap.stMeld[s][m].iTile[t] = meld.bConcealed && s != seat ? -1 : meld.iTile[t];
            snap.stMeld[s][m].iFromSeat = meld.iFromSeat;
        }
    }
    // iVotes has one bit per seat: a value of 5 means that seats 0 and 2 have agreed.
    for (int s = 0; s < room.iSeats; ++s) snap.iDissolveAgree[s] = (room.iVotes & (1 << s)) ? 1 : 0;
    snap.iDissolveSeat = room.iVoteSeat;
    // Whole seconds, rounded down but at least 1 while a vote is open: 2900 ms left gives 2, 400
    // ms gives 1. A 0 therefore means no vote.
    snap.iDissolveSeconds =
        room.iVoteSeat >= 0 ? static_cast<int>(std::max<int64_t>(1, (room.iVoteEndMs - NowMs()) / 1000)) : 0;
    ToPlayer(room, TableInfo(room));
    for (int s = 0; s < room.iSeats; ++s)
        if (room.seats[s].iUserID != 0) ToPlayer(room, PlayerInfo(room, s));
    ToPlayer(room, snap);
}

// --- the player ------------------------------------------------------------------------------

void LocalMJGame::PlayerClaim(MJRoom& room, int seat, const MJSpecialCardsReq& req) {
    // Its own turn: a self-drawn win or a gang of its own tiles.
    if (room.ePhase == PHASE_IN_HAND && room.eStep == STEP_TURN && room.iTurn == seat) {
        MJSeat& s = room.seats[seat];
        const int tile = req.iTile[0];
        if (req.cKind == MJ_CLAIM_HU && localmj::CanHu(s.vcHand, MeldsOf(s))) {
            Win(room, seat, -1, room.iDrawn >= 0 ? room.iDrawn : s.vcHand.back());
            return;
        }
        if (req.cKind == MJ_CLAIM_GANG && tile >= 0 && !room.vcWall.empty()) {
            bool added = false;
            for (const Meld& meld : s.vcMelds) added = added || (meld.iKind == MJ_MELD_PENG && meld.iTile[0] == tile);
            // An added gang needs the seat's own peng and one more such tile in hand, a concealed
            // one all four in hand. Unlike a mate, the player may name any such tile, not only the
            // one just drawn.
            if (req.cAddGang ? added && localmj::CountOf(s.vcHand, tile) >= 1 : localmj::CountOf(s.vcHand, tile) == 4) {
                Gang(room, seat, tile, req.cAddGang != 0);
                return;
            }
        }
        // A pass on its own turn changes nothing: the turn stays open for the discard.
        if (req.cKind == MJ_CLAIM_PASS) return;  // it discards instead
        m_Server.SendError(kTextBadClaim, true);
        return;
    }
    // An answer to the claim options on a discard.
    if (room.ePhase != PHASE_IN_HAND || room.eStep != STEP_CLAIMS || !room.bOffered) {
        // This also catches an answer that comes too late, after the wait ran out and
        // ResolveClaims moved the hand on.
        m_Server.SendError(kTextNotYourTurn, true);
        return;
    }
    Claim claim;
    claim.iSeat = seat;
    claim.iKind = req.cKind;
    // The kind is tested against the table again instead of relying on the offer that was sent.
    bool valid = req.cKind == MJ_CLAIM_PASS || CanClaim(room, seat, req.cKind);
    if (valid && req.cKind == MJ_CLAIM_CHI) {
        claim.iTiles[0] = req.iTile[0];
        claim.iTiles[1] = req.iTile[1];
        const std::vector<int>& hand = room.seats[seat].vcHand;
        // The two tiles come from the request, and TakeDiscard removes them without a check. So
        // they must form a run with the discard and both be in the hand; if the same tile were
        // named twice, two copies would be needed.
        valid = localmj::IsChi(req.iTile[0], req.iTile[1], room.iLastDiscard) && localmj::CountOf(hand, req.iTile[0]) > 0 &&
                localmj::CountOf(hand, req.iTile[1]) > (req.iTile[0] == req.iTile[1] ? 1 : 0);
    }
    if (!valid) {
        m_Server.SendError(kTextBadClaim, true);
        return;
    }
    // Written before the claims are settled, so the replay shows the answer ahead of the claim or
    // draw it leads to. A refused answer leaves no record, and the player may try again until the
    // wait ends.
    room.vcRecords.push_back(std::string{REC_ANSWER, static_cast<char>(seat), static_cast<char>(req.cKind)});
    ResolveClaims(room, &claim);
}

void LocalMJGame::OnTableMsg(int userId, const std::string& msg) {
    const char* data = msg.data();
    const int length = static_cast<int>(msg.size());
    const unsigned short id = MJServerScript::IdOf(msg);
    // Requests common to all room games are handled first. Below, `return` means that the request
    // was dealt with, while `break` leads to the unknown-request error at the end, which malformed
    // messages and chat from outside a room also get.
    if (HandleRoomRequest<SitReq, ReadyReq, DissolveRoomReq, LeaveTableReq>(userId, msg)) return;
    MJRoom* room = static_cast<MJRoom*>(RoomOf(userId));
    const int seat = room ? SeatOf(*room, userId) : -1;
    switch (id) {
    case MJ_MSG_CREATE_ROOM_REQ: {
        MJCreateRoomReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        if (BackToOwnRoom(userId)) return;
        int rule = 0, seats = 4;
        GetCreateRuleAndMaxPlayer(req.iRuleType, &rule, &seats);
        // Turns the player count into the row of the round table in LocalGames.h: 4 players use
        // row 0, 3 use row 1, and any other count row 2.
        const int playerOption = seats == 4 ? 0 : seats == 3 ? 1 : 2;
        if (Room* made = CreateRoomFor(userId, seats, req.iCreateOption, playerOption, req.iClubID)) WelcomeCreator(*made);
        return;
    }
    case MJ_MSG_GPS_INFO_REQ:
        // Accepted without an answer; falling through would report an error to the client.
        return;
    case MJ_MSG_SEND_CARD_REQ: {
        MJSendCardReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        // The null test comes first because the other conditions read the room. A claim step fails
        // the test too, so nobody can discard while a tile is still open to claims.
        if (!room || room->ePhase != PHASE_IN_HAND || room->eStep != STEP_TURN || room->iTurn != seat) {
            m_Server.SendError(kTextNotYourTurn, true);
        } else if (localmj::CountOf(room->seats[seat].vcHand, req.iTile) == 0) {
            m_Server.SendError(kTextBadTile, true);
        } else {
            Discard(*room, seat, req.iTile);
        }
        return;
    }
    case MJ_MSG_SPECIAL_CARDS_REQ: {
        MJSpecialCardsReq req;
        if (!ParseTableMsg(data, length, &req)) break;
        if (!room) {
            m_Server.SendError(kTextNotYourTurn, true);
        } else {
            PlayerClaim(*room, seat, req);
        }
        return;
    }
    case MJ_MSG_URGE_CARD_REQ: {
        MJUrgeCardReq req;
        if (!ParseTableMsg(data, length, &req) || !room) break;
        MJUrgeCardNotice notice;
        notice.iPhrase = req.iPhrase;
        // The sender's seat is the one looked up from its user id, not a value taken from the
        // request.
        notice.iSeat = seat;
        ToPlayer(*room, notice);
        return;
    }
    case MJ_MSG_FACE_CHAT: {
        MJFaceChatReq req;
        if (!ParseTableMsg(data, length, &req) || !room) break;
        MJFaceChatNotice notice;
        notice.cSeat = static_cast<signed char>(seat);
        notice.cTargetSeat = req.cTargetSeat;
        notice.cKind = req.cKind;
        ToPlayer(*room, notice);
        return;
    }
    case MJ_MSG_VOICE_DATE_REQ: {
        MJVoiceDateReq req;
        if (!ParseTableMsg(data, length, &req) || !room) break;
        MJVoiceDateNotice notice;
        notice.iSeat = seat;
        // The size is that of the notice's field, so the request's field must be at least as
        // large.
        std::memcpy(notice.szFileID, req.szFileID, sizeof notice.szFileID);
        std::memcpy(notice.szFilePath, req.szFilePath, sizeof notice.szFilePath);
        ToPlayer(*room, notice);
        return;
    }
    case MJ_MSG_TEXT_CHAT_REQ: {
        MJTextChatReq req;
        if (!ParseTableMsg(data, length, &req) || !room) break;
        MJTextChatNotice notice;
        notice.iUserID = userId;
        notice.iKind = req.iKind;
        notice.iIndex = req.iIndex;
        std::memcpy(notice.szText, req.szText, sizeof notice.szText);
        ToPlayer(*room, notice);
        return;
    }
    default:
        break;
    }
    m_Server.SendError(kTextUnknown, true);
}
