#pragma once
// Game-state logging: milestones of the player's progress (first lobby entry, shares, view
// choices ...) reported to the web interface as signed asynchronous requests. For log types
// up to 1999 each (user, sub-game, type) is sent only when its state rises above the highest
// one sent before, kept in the engine's settings store; types from 2000 up are always sent.
// The lobby adds the layer to its main layer so that it receives the answers. Engine thread
// only.
//
// Request (web message type 241, 156 bytes): the room list's 144-byte signed head, then
//   144 i32 state value    148 i32 log type    152 i32 sub-game id
#include "framework/ui/ZorvGameLayer.h"

class GameLogicLayer : public ZorvGameLayer {
public:
    // The singleton, created on first use; it lives for the process.
    static GameLogicLayer* shareGameLogicLayer();

    // Sends the milestone; false (logged) when a log type up to 1999 has already been sent
    // with this state or a higher one. The new high-water mark is stored and flushed before
    // the request goes out.
    bool RecordGameState(int logType, int state, int subGameId);

    // Logs the answers of types 241 and 242.
    void CallBackAsyncHttpRes(char* data, int iLen, char* url, int iMsgType, int iRt) override;

    // "http_url" of "server.conf" in the section named by "use_section" of "agent.txt"
    // (default "release"); registered with the web client as a hex URL.
    static char m_szLogHttpUrl[256];

private:
    GameLogicLayer();
};
