#pragma once
// One fetched replay: the record every game's replay player reads. The lobby's replay cache
// fills and owns it (entries live for the process); a player keeps only a pointer.
// The length list holds, per record, the length of the record's hexadecimal text as it
// arrived: twice its byte count. A player bounds its reads of record i by
// m_vcMsgLen[i] / 2 bytes.
#include <string>
#include <vector>

struct OneReplay {
    int iReplayCode = 0;
    int iTableID = 0;
    int iGameID = 0;     // 13, 21 or 30
    int iStartTime = 0;  // seconds since 1970
    int iUserID[4] = {0, 0, 0, 0};
    int iScore[4] = {0, 0, 0, 0};
    char szNickName[4][32] = {};
    // One byte string per replay record: byte 0 is the record kind of its game, the rest its
    // body.
    std::vector<std::string> m_vcReplayMsg;
    // Per record: the length of its hexadecimal text (twice its byte count).
    std::vector<int> m_vcMsgLen;
};
