// The readers of the replay answers fed arbitrary answers: the fetch (type 43), its failure
// text and the replay check (type 47). A reader never reads outside the answer; a fetched
// replay holds one byte string per record with the length list at twice its bytes, and every
// text it keeps is terminated inside its field.
#include "lobby/replay/LobbyReplayAnswer.h"
#include "lobby/replay/OneReplay.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const int length = static_cast<int>(size);
    OneReplay replay;
    if (ReadReplayDataRes(bytes, length, &replay)) {
        if (replay.m_vcReplayMsg.size() != replay.m_vcMsgLen.size()) std::abort();
        for (std::size_t i = 0; i < replay.m_vcReplayMsg.size(); ++i) {
            if (replay.m_vcReplayMsg[i].empty() ||
                static_cast<int>(2 * replay.m_vcReplayMsg[i].size()) != replay.m_vcMsgLen[i]) {
                std::abort();
            }
        }
        for (const auto& name : replay.szNickName) {
            if (strnlen(name, sizeof name) >= sizeof name) std::abort();
        }
    }
    char text[16];
    std::memset(text, 0x7f, sizeof text);
    int code = 0;
    if (ReadReplayFailRes(bytes, length, &code, text, 8)) {
        if (strnlen(text, 8) >= 8 || text[8] != 0x7f) std::abort();
    }
    bool exists = false;
    ReadReplayExistsRes(bytes, length, &exists);
    return 0;
}
