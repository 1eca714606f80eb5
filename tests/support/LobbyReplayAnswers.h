#pragma once
// Answers of the scripted web interface to the replay requests, written from the answer
// layouts (not from the readers under test): the replay fetch (type 43: a 180-byte header,
// then the records as hexadecimal text joined by ","), the head-picture addresses (type 46:
// 204-byte entries from offset 8) and the replay check (type 47: the i32 at 4).
#include "support/LobbyWebServer.h"

#include <string>
#include <utility>
#include <vector>

namespace replayanswers {

enum { kReplayData = 43, kHeadUrls = 46, kReplayExists = 47 };

// The header fields of a fetched replay.
struct ReplayHead {
    int iTableID = 0;
    int iGameID = 21;
    int iStartTime = 0;
    int iUserID[4] = {};
    int iScore[4] = {};
    std::string strName[4];
};

// Upper-case hexadecimal text of `bytes`.
inline std::string Hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

// The records joined as the answer carries them.
inline std::string RecordText(const std::vector<std::string>& records) {
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + Hex(records[i]);
    return text;
}

// A successful fetch answer with `recordText` after the header (nothing after it: the
// answer's end ends the text).
inline std::string ReplayDataAnswer(const ReplayHead& head, const std::string& recordText) {
    LobbyAnswer answer;
    answer.I32(0).I32(head.iTableID).I32(head.iGameID).I32(head.iStartTime);
    for (int user : head.iUserID) answer.I32(user);
    for (int score : head.iScore) answer.I32(score);
    for (const std::string& name : head.strName) answer.Text(name, 32);
    answer.PadTo(180).Raw(recordText);
    return answer.Bytes();
}

// A head-picture answer: one 204-byte entry (user id, 200-byte address) per pair.
inline std::string HeadUrlsAnswer(const std::vector<std::pair<int, std::string>>& entries) {
    LobbyAnswer answer;
    answer.I32(0).I32(static_cast<int>(entries.size()));
    for (const auto& entry : entries) answer.I32(entry.first).Text(entry.second, 200);
    return answer.Bytes();
}

// A replay-check answer holding `value` at 4 (1: the replay exists).
inline std::string ReplayExistsAnswer(int value) { return LobbyAnswer().I32(0).I32(value).Bytes(); }

// The i32 at `offset` of a request record (little-endian), 0 when it is not all there.
inline int RequestI32(const std::string& record, std::size_t offset) {
    if (offset + 4 > record.size()) return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(record.data() + offset);
    return static_cast<int>(static_cast<unsigned>(p[0]) | static_cast<unsigned>(p[1]) << 8 |
                            static_cast<unsigned>(p[2]) << 16 | static_cast<unsigned>(p[3]) << 24);
}

}  // namespace replayanswers
