// Parsing the two largest mahjong notices the table reads during play: the reconnect snapshot
// (0xA060: four hands, four discard rows and sixteen meld places) and the hand result
// (0xA020: four blocks, four hands and the score details). Goal: at most 2 us each. The
// messages are built once from full records before timing.
#include "mahjong/view/MJTableMsg.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace fourmj_Zuqhimvelo;

std::string SnapshotMsg() {
    MJAgainLogin snap;
    snap.iGameType = 1;
    snap.cLastSendSeat = 2;
    snap.iLastSendTile = 13;
    for (int seat = 0; seat < kMJSeatCount; ++seat) {
        for (int i = 0; i < 13; ++i) snap.stHandCards[seat].Push((seat * 7 + i * 3) % 34);
        snap.cHandCount[seat] = 13;
        for (int i = 0; i < 20; ++i) snap.stDiscards[seat].Push((seat + i * 5) % 34);
        snap.iMeldCount[seat] = 4;
        for (int m = 0; m < 4; ++m) {
            snap.stMeld[seat][m].iKind = m % 3;
            for (int t = 0; t < 3; ++t) snap.stMeld[seat][m].iTile[t] = (seat * 4 + m + t) % 34;
            snap.stMeld[seat][m].iFromSeat = (seat + 1) % 4;
        }
    }
    snap.cBankerSeat = 1;
    snap.iShowTile = 5;
    snap.iBaoTile = 6;
    snap.iLeftCount = 40;
    return BuildTableMsg(snap);
}

std::string ResultMsg() {
    MJGameResultServer result;
    for (int seat = 0; seat < kMJSeatCount; ++seat) {
        result.iTotalScore[seat] = 100 * seat - 150;
        result.cHuCardGiven[seat] = 1;
        result.iHuCard[seat] = seat * 8;
        for (int i = 0; i < 14; ++i) result.stHandCards[seat].Push((seat * 5 + i * 2) % 34);
        result.iHandScore[seat] = seat - 2;
        result.iResultKind[seat] = seat;
        result.stFanInfo[seat].iBaseFan = seat + 1;
    }
    result.cWinSeat[0] = 2;
    result.cWinner = 2;
    return BuildTableMsg(result);
}

void BM_ParseAgainLogin(benchmark::State& state) {
    const std::string msg = SnapshotMsg();
    for (auto _ : state) {
        MJAgainLogin snap;
        benchmark::DoNotOptimize(ParseTableMsg(msg.data(), static_cast<int>(msg.size()), &snap));
        benchmark::DoNotOptimize(snap);
    }
}
BENCHMARK(BM_ParseAgainLogin);

void BM_ParseGameResult(benchmark::State& state) {
    const std::string msg = ResultMsg();
    for (auto _ : state) {
        MJGameResultServer result;
        benchmark::DoNotOptimize(ParseTableMsg(msg.data(), static_cast<int>(msg.size()), &result));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ParseGameResult);

}  // namespace
