#pragma once
// The mahjong side of the scripted game server: a test plays the table server's part of a
// mahjong room by name (game info, players, sit result, table information, deal, draws,
// discards, claims, results, votes, reconnect snapshot, chat) and reads the client's requests
// back into their records. Messages are built and read with the table's own builders and
// parsers (mahjong/view/MJTableMsg.h), so a script speaks exactly the protocol the table view
// reads. The framework's part (authentication on both sockets, heartbeats) is
// FrameworkServerScript's.
//
// Drives a ScriptedGameServer with an accepted connection; acts at once on the calling thread.
// Every call returns false when the message could not be built or sent, or (Expect) when no
// frame of the wanted message came in time (heartbeats and other messages before it skipped).
//
//   TableServers table;
//   MJServerScript mj(*table.main);
//   ... view authenticated ...
//   mj.SendGameInfo(1);
//   MJCreateRoomReq create;
//   mj.Expect(&create);
//   mj.SendPlayer(MJServerScript::Player(70001, 0, "东风"));
#include "mahjong/view/MJTableMsg.h"
#include "support/ScriptedGameServer.h"

#include <string>
#include <vector>

class MJServerScript {
public:
    explicit MJServerScript(ScriptedGameServer& server) : m_Server(server) {}

    // Any table message built from its record.
    template <class Rec>
    bool Send(const Rec& rec) {
        std::string msg = fourmj_Zuqhimvelo::BuildTableMsg(rec);
        return !msg.empty() && m_Server.SendFrame(msg);
    }
    // Reads frames until one with Rec's id; true when it parses as Rec (into *out, its bytes
    // into *bytes when not null).
    template <class Rec>
    bool Expect(Rec* out, std::string* bytes = nullptr, int timeoutMs = loopback::WAIT_MS) {
        std::string msg;
        if (!NextWithId(Rec::kMsgId, &msg, timeoutMs)) return false;
        if (bytes) *bytes = msg;
        return fourmj_Zuqhimvelo::ParseTableMsg(msg.data(), static_cast<int>(msg.size()), out);
    }
    // The next frame that is not a heartbeat (into *msg).
    bool Next(std::string* msg, int timeoutMs = loopback::WAIT_MS);
    // Whether only heartbeats or nothing came within `timeoutMs`.
    bool NothingBut(int timeoutMs);
    // The id of a message's head (0 for fewer than 12 bytes).
    static unsigned short IdOf(const std::string& msg);

    // --- notices by name ----------------------------------------------------------------
    bool SendGameInfo(int gameType);
    bool SendPlayer(const fourmj_Zuqhimvelo::ClientPlayerInfo& player) { return Send(player); }
    bool SendLeave(int kind, int seat, int userId = 0);
    bool SendReady(int seat);
    bool SendSitDown(int result, int seat);
    bool SendTableInfo(const fourmj_Zuqhimvelo::MJTableInfo& info) { return Send(info); }
    bool SendHandResult(const fourmj_Zuqhimvelo::MJGameResultServer& result) { return Send(result); }
    bool SendDissolve(int kind, int seat, int seconds = 0);
    bool SendAllGameEnd(const fourmj_Zuqhimvelo::MJClientAllGameEnd& end) { return Send(end); }
    bool SendStartNow(int kind, int seat, int seated, const char* textOnly = nullptr);
    bool SendZhanJi(const fourmj_Zuqhimvelo::MJZhanJi& record) { return Send(record); }
    bool SendFaceChat(int seat, int targetSeat, int kind, int ignore = 0);
    bool SendDiscard(int seat, int tile);
    bool SendClaim(const fourmj_Zuqhimvelo::MJSpecialCardsNotice& claim) { return Send(claim); }
    // A chi of `seat` on the discard of `fromSeat`: the claimer's own two tiles at +15 and +16,
    // the claimed discard at +17 (tile indices).
    bool SendChi(int seat, int fromSeat, int own1, int own2, int claimed);
    bool SendPeng(int seat, int fromSeat, int tile);
    // A gang on the discard of `fromSeat` (0..3), or from the own hand (`fromSeat` -1):
    // `added` 1 onto an exposed peng, else concealed.
    bool SendGang(int seat, int fromSeat, int tile, int added = 0);
    // A win of `seat` (kind 4) on the discard of `fromSeat`, or self-drawn with -1; kinds 5
    // and 6 are the two further announcements.
    bool SendHu(int seat, int fromSeat, int tile, int kind = 4);
    bool SendAllGameStart(const std::vector<int>& userIds, int maxPlayer, int games);
    bool SendHuFan(const fourmj_Zuqhimvelo::MJHuFanNotice& notice) { return Send(notice); }
    bool SendDeal(const fourmj_Zuqhimvelo::MJDealCardsServer& deal) { return Send(deal); }
    bool SendDraw(int seat, int tile, int leftCount, bool win = false);
    bool SendClaimOptions(int seat, bool chi, bool gang, bool peng, bool hu);
    bool SendAgainLogin(const fourmj_Zuqhimvelo::MJAgainLogin& snapshot) { return Send(snapshot); }
    bool SendUrge(int phrase, int seat);
    bool SendVoice(int seat, const char* fileId, const char* filePath);
    bool SendTextChat(const fourmj_Zuqhimvelo::MJTextChatNotice& chat) { return Send(chat); }

    // A seated player record with plain values (not ready, online, no location).
    static fourmj_Zuqhimvelo::ClientPlayerInfo Player(int userId, int seat, const char* nickName, int score = 0);
    // A room of `games` games for `maxPlayer` players with start-now allowed from two players
    // and judged at once.
    static fourmj_Zuqhimvelo::MJTableInfo Room(int roomNum, int games, int maxPlayer);

private:
    bool SendSpecial(int seat, int kind, int fromSeat, int tile0, int tile1, int tile2, int gangFlag);
    bool NextWithId(unsigned short id, std::string* msg, int timeoutMs);

    ScriptedGameServer& m_Server;
};
