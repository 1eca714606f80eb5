// The agent rooms' readers fed arbitrary messages and answers: the create and dissolve answers,
// the authentication result and server list of the agent connection, and the web answers of
// the open rooms (86), finished rooms (87) and head-picture addresses (46). The first byte
// picks the reader. They read nothing beyond the bytes given (the sanitizers watch), take no
// more records than arrived whole, and always terminate their texts.
#include "lobby/logic/QuamWebMsg.h"
#include "lobby_social/agent/YULKMJ_AgentMsg.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

template <std::size_t N>
void CheckText(const char (&text)[N]) {
    if (!std::memchr(text, '\0', N)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    const int which = data[0] % 7;
    const size_t length = size - 1;
    std::unique_ptr<char[]> bytes(new char[length ? length : 1]);
    if (length) std::memcpy(bytes.get(), data + 1, length);
    const char* msg = bytes.get();
    const int n = static_cast<int>(length);
    switch (which) {
        case 0: {
            AgentCreateRoomRes res;
            if (ParseAgentCreateRoomRes(msg, n, &res)) CheckText(res.szError);
            break;
        }
        case 1: {
            AgentDissolveRoomRes res;
            if (ParseAgentDissolveRoomRes(msg, n, &res)) CheckText(res.szText);
            break;
        }
        case 2: {
            int result = 0;
            ParseAgentAuthenResult(msg, n, &result);
            break;
        }
        case 3: {
            std::vector<ClientServerInfo> servers;
            if (ParseAgentServerList(msg, n, &servers) && 16 + servers.size() * 16 > length) std::abort();
            break;
        }
        case 4: {
            std::vector<AgentRecordState> open;
            if (ReadAgentRoomStateRes(msg, n, &open)) {
                if (8 + open.size() * AGENT_STATE_RECORD_SIZE > length || open.size() > 49) std::abort();
                for (const AgentRecordState& s : open) CheckText(s.szNames), CheckText(s.szUserIds);
            }
            break;
        }
        case 5: {
            std::vector<AgentRoomResultData> done;
            if (ReadAgentRoomResultRes(msg, n, &done)) {
                if (8 + done.size() * AGENT_RESULT_RECORD_SIZE > length || done.size() > 123) std::abort();
                for (const AgentRoomResultData& d : done) {
                    CheckText(d.szText), CheckText(d.szNickNames), CheckText(d.szScores), CheckText(d.szUserIds);
                }
            }
            break;
        }
        default: {
            std::vector<UserHeadUrl> urls;
            if (ReadUserHeadUrlsRes(msg, n, &urls)) {
                if (!urls.empty() && 8 + urls.size() * QUAM_HEAD_URL_ENTRY_SIZE > length) std::abort();
                for (const UserHeadUrl& u : urls) CheckText(u.szHeadUrl);
            }
            break;
        }
    }
    return 0;
}
