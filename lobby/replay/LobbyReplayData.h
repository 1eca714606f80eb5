#pragma once
// The lobby's replay cache and the one way a replay is opened: a replay code is fetched from
// the web interface (type 43, LobbyReplayAnswer.h) as a blocking request, kept per code as a
// OneReplay for the process, and handed to the replay player of its game, which the
// application registers in the upper-window factory (services/IUpperWindowFactory.h). The
// replay-code window and the battle records' rounds both open replays through OpenReplay.
//
// Requests go to the lobby record's web-interface address, signed like every lobby request.
// A failed request leaves the cache as it was. Engine thread only.
#include <map>
#include <memory>
#include <string>

#include "lobby/replay/OneReplay.h"

class ZorvGameLayer;

class LobbyReplayData {
public:
    // Lobby text lines of the replay messages.
    enum {
        TEXT_LOADING = 8,
        TEXT_REPLAY_MISSING = 102,
        TEXT_CODE_PLACEHOLDER = 105,
        TEXT_BAD_CODE = 106,
        TEXT_NO_PLAYER = 108,
    };
    // The layer order of a replay player on the room list.
    static constexpr int kPlayerZOrder = 105;

    // What OpenReplay did.
    enum OpenResult {
        REPLAY_OPEN_FAILED = 0,    // a message box tells why
        REPLAY_OPEN_RUNNING = 1,   // the game's player is already on the stage: nothing more
        REPLAY_OPENED = 2,         // the player has the replay and is on the room list
    };

    // The singleton, created on first use; it lives for the process.
    static LobbyReplayData* shareReplayData();

    // Makes the replay of `replayCode` available: 0 when the cache holds it with at least one
    // record, or it was fetched (type 43) now. Otherwise non-zero with a text for the player
    // in `errorText` (capacity `errorTextSize`, always terminated): 1 with "http_error_txt_2"
    // of "base_txt.conf" [game coution info] for a transport failure or an answer that does
    // not hold its header; the server's code when positive (else 1) with the server's text
    // for a refusal. A fetch whose record text is empty succeeds with an empty replay, which
    // is fetched again next time.
    int GeReplayDataReq(char* errorText, int errorTextSize, int replayCode);
    // The cached replay of `replayCode`, or null.
    OneReplay* GetReplayData(int replayCode);
    // Whether the replay can be shared: 0 when the cache holds the code or the server says it
    // exists (type 47; an empty entry is then cached for the code); -1 when the server says
    // otherwise; 1 on a transport failure or an answer that does not hold its field.
    int IfReplayExit(int replayCode);
    // Bits 0, 1, 2 and 3 of `bits` as four flags (1 or 0).
    static void GetSpecialState(unsigned bits, char& a, char& b, char& c, char& d);

    // The code of a typed replay code: at least three characters, all digits, and a value
    // within the i32 range. False for any other text.
    static bool ParseReplayCode(const std::string& text, int* code);

    // Opens the replay of `replayCode`: fetches it, then hands it to its game's player, added
    // to the current room list at z 105 unless it is already running. Failures show a
    // one-button box on `boxLayer` (nothing shows when it is not on the stage): the fetch's
    // text, lobby text 102 for a replay without records, 108 for a game without a player.
    // The shared message box (the caller's waiting box) is closed on every path before the
    // player is added.
    OpenResult OpenReplay(int replayCode, ZorvGameLayer* boxLayer);

    // Drops every cached replay (tests; a player must not hold one then).
    static void ClearAll();

    // Replay code -> replay, kept for the process.
    static std::map<int, std::unique_ptr<OneReplay>> m_mapAllReplayData;

private:
    LobbyReplayData() = default;
    // Signs and sends a 148-byte request of `type` with `replayCode` at 144 into `answer`;
    // 0, or the web client's non-zero result.
    static int SendCodeRequest(const char* name, int type, int replayCode, std::string* answer);
    // "http_error_txt_2" into `errorText`.
    static void NetErrorText(char* errorText, int errorTextSize);
};
