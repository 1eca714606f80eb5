// The mahjong tile layout on the shipped 3D tile rows and tile sheet.
//
// - A claim laid out: the claimer's own hand of 13 takes a peng (the meld added and drawn, two
//   tiles taken out, every standing tile moved to its new slot and drawn again) and the
//   discarder's row loses its last tile. Goal: at most 40 us.
// - GetCardPosition for every tile place of a full table: per seat 14 standing tiles, four
//   melds of four tiles and 19 discards (196 places). Goal: at most 10 us.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/FrameStepper.h"
#include "mahjong/hand/DREBMJ_SelfHandCard.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/hand/MJ_SendCard.h"

namespace {
using namespace fourmj_Zuqhimvelo;

struct Table {
    Table() {
        engine::setLogSink([](const std::string&) {});
        engine::FileUtils::getInstance()->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets/");
        engine::FileUtils::getInstance()->setSearchPaths({"./"});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mj_mahjong_tile_new.plist");
        MJSpriteInterface::LoadConf(0);
    }
    ~Table() {
        MJSpriteInterface::ClearConf();
        engine::resetEngine();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::setLogSink(nullptr);
    }
};

const int kHand[13] = {0, 1, 2, 4, 4, 9, 10, 11, 18, 19, 27, 31, 33};

void Deal(MJ_SelfHandCardBase* hand, MJ_SendCard* row) {
    hand->RemoveAllCard();
    for (int tile : kHand) hand->AddCard(tile, false, false);
    hand->SetLayoutState(1);
    row->RemoveAllCard();
    for (int i = 0; i < 10; ++i) row->AddCard(i * 3 % 34, false, false);
    row->AddCard(4, false, false);
}

void BM_LayoutAfterClaim(benchmark::State& state) {
    Table table;
    auto* hand = new DREBMJ_SelfHandCard(nullptr);
    auto* row = new MJ_SendCard(2, nullptr);
    Deal(hand, row);
    PengType peng;
    peng.iFromDiscard = 1;
    peng.iCard = 4;
    peng.iFromSeat = 2;
    for (auto _ : state) {
        hand->AddPengCard(peng, false);
        hand->RemoveCard(4, false);
        hand->RemoveCard(4, false);
        row->RemoveLastCard(4);
        benchmark::DoNotOptimize(hand->getChildrenCount());
        state.PauseTiming();
        Deal(hand, row);
        state.ResumeTiming();
    }
    hand->release();
    row->release();
}
BENCHMARK(BM_LayoutAfterClaim)->Unit(benchmark::kMicrosecond);

void BM_GetCardPositionFullTable(benchmark::State& state) {
    Table table;
    for (auto _ : state) {
        float sum = 0;
        for (int seat = 0; seat < 4; ++seat) {
            for (int i = 0; i < 14; ++i) sum += MJSpriteInterface::GetCardBgPosition(i, seat, MJ_TILE_STAND).x;
            for (int i = 0; i < 16; ++i) sum += MJSpriteInterface::GetCardBgPosition(i, seat, MJ_TILE_CPG).x;
            for (int i = 0; i < 19; ++i) sum += MJSpriteInterface::GetCardBgPosition(i, seat, MJ_TILE_SEND).x;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GetCardPositionFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace
