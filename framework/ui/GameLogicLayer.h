#pragma once
// Game-state logging: milestones of the player's progress (first lobby entry, shares, view
// choices ...) reported to the web interface as signed asynchronous requests. For log types
// up to 1999 each (user, sub-game, type) is sent only when its state rises above the highest
// one sent before; types from 2000 up are always sent. The highest state sent is kept in the
// engine's settings store ("key_int_record<user>_<sub-game>_<type>"), written only once the
// web interface has answered the report, so a report that failed on the way is sent again
// the next time it is asked for. The lobby adds the layer to its main layer so that it
// receives the answers. Engine thread only.
//
// Request (web message type 241, 156 bytes): the room list's 144-byte signed head, then
//   144 i32 state value    148 i32 log type    152 i32 sub-game id
#include "framework/ui/ZorvGameLayer.h"

#include <deque>
#include <string>

class GameLogicLayer : public ZorvGameLayer {
public:
    // The singleton, created on first use; it lives for the process.
    static GameLogicLayer* shareGameLogicLayer();

    // Sends the milestone; false (logged) when a log type up to 1999 has already been sent,
    // or is on its way, with this state or a higher one, and when the request cannot be
    // signed or has no web address (nothing is sent unsigned).
    bool RecordGameState(int logType, int state, int subGameId);

    // Logs the answers of types 241 and 242. The answer of a report stores its state as the
    // new high-water mark (flushed at once); a failed one only logs.
    void CallBackAsyncHttpRes(char* data, int iLen, char* url, int iMsgType, int iRt) override;

    // "http_url" of "server.conf" in the section named by "use_section" of "agent.txt"
    // (default "release"); registered with the web client as a hex URL.
    static char m_szLogHttpUrl[256];

private:
    GameLogicLayer();

    // A report sent and not answered yet; the web client answers this layer's requests in the
    // order they were made.
    struct PendingReport {
        std::string strKey;  // the high-water key; empty for log types from 2000 up
        int iState;
    };
    // The highest state of `key` stored or on its way.
    int HighestState(const std::string& key) const;

    std::deque<PendingReport> m_vcPendingReport;
};
