// The table-view base's readers of the framework messages (kick-out, network test, server
// list, authentication result) fed arbitrary messages. Input: the message bytes, head
// included. A reader must accept exactly what its size rules allow and never read past the
// message; the kick-out text must come back terminated.
#include "framework/scene/GameViewMsg.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int32_t I32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > TCP_SOCK_BUFF_SIZE) return 0;
    // A copy of exactly the message, so a read past its end shows under the sanitizer.
    std::vector<char> bytes(data, data + size);
    const char* msg = bytes.empty() ? nullptr : bytes.data();
    const int length = static_cast<int>(size);

    static CommonClientRes notice;
    bool kick = ParseKickOut(msg, length, &notice);
    if (kick != (length >= KICK_OUT_MIN_LEN)) std::abort();
    if (kick && std::memchr(notice.szText, '\0', sizeof notice.szText) == nullptr) std::abort();

    int stage = -1;
    if (ParseNetTest(msg, length, &stage) != (length == NET_TEST_LEN)) std::abort();

    AuthenResInfo res;
    if (ParseAuthenRes(msg, length, &res) != (length >= AUTHEN_RES_MIN_LEN)) std::abort();

    int count = 0;
    std::vector<ClientServerInfo> servers;
    bool list = ParseServerList(msg, length, &count, &servers);
    if (length >= SERVER_LIST_HEAD_LEN) {
        int64_t n = I32(data + 12);
        bool fits = n >= -1 && (n <= 0 || SERVER_LIST_HEAD_LEN + SERVER_INFO_LEN * n <= length);
        if (list != fits) std::abort();
        if (list && (count != n || servers.size() != static_cast<size_t>(n > 0 ? n : 0))) std::abort();
    } else if (list) {
        std::abort();
    }
    return 0;
}
