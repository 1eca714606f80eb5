// The proxy answer parser fed arbitrary answers in arbitrary pieces. Input: pieces, each a
// length byte (1..256) and that many answer bytes. The verdict must match a plain reading
// of the whole answer, and the bytes left for the tunnel must be those behind its end.
#include "framework/net/Proxy.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const size_t kRoom = Proxy::PROXY_PACKET_BUFF_SIZE - 1;

// The verdict on the whole answer, and where it ends (npos: never complete).
int ReferenceVerdict(const std::string& answer, size_t* end) {
    size_t blank = answer.find("\r\n\r\n");
    if (blank == std::string::npos || blank + 4 > kRoom) {
        *end = std::string::npos;
        return answer.size() > kRoom ? Proxy::PROXY_NO_DATA : Proxy::PROXY_NEED_MORE;
    }
    *end = blank + 4;
    size_t space = answer.find(' ');
    if (space == std::string::npos || space + 4 > *end) return Proxy::PROXY_FAILED;
    std::string status = answer.substr(space + 1, 3);
    if (status == "200") return Proxy::PROXY_OPEN;
    if (status == "407") return Proxy::PROXY_AUTH_REQUIRED;
    return Proxy::PROXY_FAILED;
}

}  // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Proxy proxy;
    proxy.Initialize(PROXY_TYPE_HTTP, true, "10.0.0.5", 9000, nullptr, nullptr);
    if (proxy.MakePacket(nullptr, 0) <= 0) std::abort();

    std::string fed;
    int result = Proxy::PROXY_NEED_MORE;
    size_t lastPiece = 0;
    size_t at = 0;
    while (at < size && result == Proxy::PROXY_NEED_MORE) {
        size_t piece = 1 + data[at++];
        if (piece > size - at) piece = size - at;
        if (piece == 0) break;
        std::string bytes(reinterpret_cast<const char*>(data + at), piece);
        at += piece;
        fed += bytes;
        lastPiece = piece;
        result = proxy.MakePacket(bytes.data(), static_cast<long>(bytes.size()));
    }
    size_t end;
    int expected = ReferenceVerdict(fed, &end);
    if (result != expected) std::abort();
    if (result == Proxy::PROXY_OPEN) {
        size_t tunnel = static_cast<size_t>(proxy.GetTunnelDataLen());
        if (tunnel > lastPiece || fed.size() - end != tunnel) std::abort();
    }
    return 0;
}
