// Frame parsing throughput: a stream of equal messages handed to the parser in 4,096-byte
// receives, as the table views' sockets take it in. Items are messages.
#include "framework/net/TcpClientSock.h"
#include "framework/net/TcpFrameParser.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

bool Count(void* context, char* message, int length) {
    benchmark::DoNotOptimize(message);
    *static_cast<long*>(context) += length > 0 ? 1 : 0;
    return true;
}

void BM_FrameParse(benchmark::State& state) {
    const int messageLength = static_cast<int>(state.range(0));
    const int frameLength = messageLength + TCP_FRAME_HEAD_LEN;
    // Whole frames for about 1 MB of input, so that the receive cuts fall everywhere.
    const int frames = (1 << 20) / frameLength;
    std::string stream(static_cast<size_t>(frames) * frameLength, 'm');
    for (int i = 0; i < frames; ++i) TcpFrameParser::WriteHead(&stream[static_cast<size_t>(i) * frameLength], messageLength);

    TcpFrameParser parser(TCP_SOCK_BUFF_SIZE);
    long delivered = 0;
    for (auto _ : state) {
        for (size_t at = 0; at < stream.size(); at += TCP_SOCK_BUFF_SIZE) {
            size_t n = std::min(stream.size() - at, static_cast<size_t>(TCP_SOCK_BUFF_SIZE));
            std::memcpy(parser.ReceiveArea(), stream.data() + at, n);  // stands in for recv
            parser.Parse(static_cast<int>(n), &Count, &delivered);
        }
    }
    if (delivered != static_cast<long>(frames) * static_cast<long>(state.iterations())) {
        state.SkipWithError("messages lost");
    }
    state.SetItemsProcessed(delivered);
}

BENCHMARK(BM_FrameParse)->Arg(64)->Arg(1024);

}  // namespace
