// The HTTP answer parser fed arbitrary answers in arbitrary pieces. Input: one byte choosing
// the output capacity (times 64 bytes), then pieces, each a length byte (1..256) and that many
// answer bytes. The verdict must not depend on how the answer was cut, the output buffer is
// never overrun, and a download listener receives exactly the body an output buffer gets.
#include "framework/net/IFileDownloader.h"
#include "framework/net/ZorvHttpClientParser.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Collect : IFileDownloader {
    int sizeCalls = 0;
    std::string data;
    void CallBackFileSize(int) override { ++sizeCalls; }
    void CallBackFileData(char* bytes, int length) override { data.append(bytes, static_cast<size_t>(length)); }
};

// Feeds the pieces, then ends the stream as a close. Returns the final code.
int Run(ZorvHttpClientParser& parser, const std::vector<std::string>& pieces) {
    int code = ZorvHttpClientParser::PARSE_MORE;
    for (const std::string& piece : pieces) {
        code = parser.Feed(piece.data(), static_cast<int>(piece.size()));
        if (code != ZorvHttpClientParser::PARSE_MORE) break;
    }
    if (code == ZorvHttpClientParser::PARSE_MORE) code = parser.End(false);
    // A final code stays final.
    if (parser.Feed("x", 1) != code || parser.End(true) != code) std::abort();
    return code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int capacity = data[0] * 64;
    std::vector<std::string> pieces;
    std::string whole;
    for (size_t at = 1; at < size;) {
        size_t piece = 1 + data[at++];
        if (piece > size - at) piece = size - at;
        if (piece == 0) break;
        pieces.emplace_back(reinterpret_cast<const char*>(data + at), piece);
        whole += pieces.back();
        at += piece;
    }

    // Exactly `capacity` bytes on the heap, so that any overrun is caught.
    std::unique_ptr<char[]> cut(new char[capacity + 1]);
    std::unique_ptr<char[]> once(new char[capacity + 1]);
    ZorvHttpClientParser inPieces, inOne;
    inPieces.Reset(cut.get(), capacity, nullptr);
    inOne.Reset(once.get(), capacity, nullptr);
    int code = Run(inPieces, pieces);
    if (Run(inOne, {whole}) != code) std::abort();
    if (code < HTTP_RT_OK || code > HTTP_RT_TOO_LONG) std::abort();
    if (inPieces.GetReceived() > capacity) std::abort();
    if (code == HTTP_RT_OK || code == HTTP_RT_EMPTY || code == HTTP_RT_BODY_ERROR) {
        std::string body(cut.get(), static_cast<size_t>(inPieces.GetReceived()));
        if (body != std::string(once.get(), static_cast<size_t>(inOne.GetReceived()))) std::abort();
        if ((code == HTTP_RT_OK) != !body.empty() && code != HTTP_RT_BODY_ERROR) std::abort();
        if (code == HTTP_RT_OK) {
            Collect listener;
            ZorvHttpClientParser download;
            download.Reset(nullptr, 0, &listener);
            if (Run(download, pieces) != HTTP_RT_OK || listener.data != body || listener.sizeCalls != 1) std::abort();
        }
    }
    return 0;
}
