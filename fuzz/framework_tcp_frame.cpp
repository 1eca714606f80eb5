// The frame parser fed arbitrary receive sequences. Input: byte 0 picks the receive size
// (8..71); then pieces, each a length byte (1..receive size) and that many stream bytes.
// The parser must deliver exactly the complete frames a plain reading of the whole stream
// finds, in order, and break exactly when that reading meets a broken head.
#include "framework/net/TcpFrameParser.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

bool Collect(void* context, char* message, int length) {
    static_cast<std::vector<std::string>*>(context)->emplace_back(message, static_cast<size_t>(length));
    return true;
}

// Reads the whole stream at once: the frames before the first broken head, and whether
// there is one.
bool ReferenceRead(const std::string& stream, int receiveSize, std::vector<std::string>* frames) {
    size_t at = 0;
    while (stream.size() - at >= 4) {
        const unsigned char* head = reinterpret_cast<const unsigned char*>(stream.data() + at);
        size_t length = (static_cast<size_t>(head[2]) << 8) | head[3];
        if (head[0] != 3 || length <= 4 || length > 2 * static_cast<size_t>(receiveSize)) return true;
        if (stream.size() - at < length) return false;
        frames->push_back(stream.substr(at + 4, length - 4));
        at += length;
    }
    return false;
}

}  // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int receiveSize = 8 + data[0] % 64;
    TcpFrameParser parser(receiveSize);
    std::vector<std::string> got;
    std::string stream;
    bool broken = false;
    size_t at = 1;
    while (at < size && !broken) {
        size_t piece = 1 + data[at++] % static_cast<size_t>(receiveSize);
        if (piece > size - at) piece = size - at;
        if (piece == 0) break;
        // The sanitizer catches a read outside the parser's buffer; the comparison with the
        // plain reading catches a judgement made on bytes that have not arrived.
        std::memcpy(parser.ReceiveArea(), data + at, piece);
        stream.append(reinterpret_cast<const char*>(data + at), piece);
        at += piece;
        TcpFrameParser::ParseResult result = parser.Parse(static_cast<int>(piece), &Collect, &got);
        broken = result == TcpFrameParser::PARSE_BAD_HEAD || result == TcpFrameParser::PARSE_TOO_LONG;
        if (!broken && result != TcpFrameParser::PARSE_OK) std::abort();
    }
    std::vector<std::string> expected;
    bool expectBroken = ReferenceRead(stream, receiveSize, &expected);
    if (got != expected || broken != expectBroken) std::abort();
    if (!broken) {
        size_t consumed = 0;
        for (const std::string& m : expected) consumed += m.size() + 4;
        if (static_cast<size_t>(parser.PendingLength()) != stream.size() - consumed) std::abort();
    }
    return 0;
}
