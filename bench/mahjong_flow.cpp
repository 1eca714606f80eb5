// The hand flow of the mahjong table view on the shipped assets, without sockets.
//
// - One own draw handled: the draw notice (0xA05C) taken from the dispatch, parsed, the tile
//   added to a dealt hand of 13, the gang-option finder run on the 14 tiles, the winning-tiles
//   panel and the clock told. Goal: at most 20 us.
// - The winning-tiles panel filled for a raised tile with 9 winners, as the own hand posts
//   "select_hand_card" at every step of a slide: the strip emptied and 9 tile items made with
//   their copies left. Goal: at most 60 us.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Values.h"
#include "engine/testing/FrameStepper.h"
#include "mahjong/hand/DREBMJ_SelfHandCard.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/hand/MJ_HuFanLayer.h"
#include "mahjong/view/DREBMJ_GameView.h"

namespace {
using namespace fourmj_Zuqhimvelo;

struct Stage {
    Stage() {
        engine::setLogSink([](const std::string&) {});
        std::string dir = "/tmp/bench_mahjong_flow.XXXXXX";
        const char* writable = mkdtemp(&dir[0]);
        engine::FileUtils::getInstance()->setWritablePath(std::string(writable ? writable : "/tmp") + "/");
        engine::FileUtils::getInstance()->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets/");
        engine::FileUtils::getInstance()->setSearchPaths({"./"});
        scene = engine::Scene::create();
        scene->retain();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
    }
    ~Stage() {
        scene->release();
        engine::resetEngine();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::setLogSink(nullptr);
    }
    engine::Scene* scene = nullptr;
};

const int kOwnUser = 70001;
const int kHand[13] = {0, 1, 2, 4, 4, 9, 10, 11, 18, 19, 27, 27, 27};

void BM_OwnDrawHandled(benchmark::State& state) {
    Stage stage;
    GameViewBase::m_GlobalInfo.iUserID = kOwnUser;
    auto* view = new DREBMJ_GameView(nullptr, nullptr);
    stage.scene->addChild(view);
    engine::stepFrames(1);
    for (int seat = 0; seat < 4; ++seat) {
        MJPlayerNode& node = view->m_PlayerNode[seat];
        node.Reset();
        node.iUserID = seat == 1 ? kOwnUser : 70010 + seat;
        node.cSeat = static_cast<signed char>(seat);
    }
    DREBMJ_SelfHandCard* hand = view->SelfHand();
    for (int tile : kHand) hand->AddCard(tile, false, false);
    hand->SetLayoutState(1);
    MJSendCardServer draw;
    draw.cSeat = 1;
    draw.iTile = 27;  // the fourth: the finder offers a concealed gang
    draw.iLeftCount = 60;
    std::string message = BuildTableMsg(draw);
    for (auto _ : state) {
        view->CallBackHandleMainSocketNetMsg(&message[0], static_cast<int>(message.size()));
        benchmark::DoNotOptimize(view->m_SelfOptions.m_iGangCount);
        state.PauseTiming();
        hand->CallBackBtnQi();  // closes the claim bar the gang opened
        hand->RemoveCard(27, false);
        hand->SetCanPlay(false);
        view->m_TableItem.iSeenCount[27] = 0;
        state.ResumeTiming();
    }
    if (view->m_SelfOptions.m_iGangCount != 1) state.SkipWithError("the finder found no gang");
    view->removeFromParentAndCleanup(true);
    view->release();
}
BENCHMARK(BM_OwnDrawHandled)->Unit(benchmark::kMicrosecond);

void BM_PanelFilledForARaisedTile(benchmark::State& state) {
    Stage stage;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("mj_mahjong_tile_new.plist");
    MJSpriteInterface::LoadConf(0);
    auto* panel = new MJ_HuFanLayer();
    stage.scene->addChild(panel);
    MJHuFanNotice notice;
    notice.cSeat = 1;
    notice.cMode = 1;
    notice.stCandidate.Push(5);
    notice.cWinnerCount[0] = 9;
    for (int w = 0; w < 9; ++w) notice.stWinner[0].Push(w * 3);
    int seen[34] = {};
    seen[3] = 2;
    panel->SetHuInfo(notice, seen);
    engine::Integer* raised = engine::Integer::create(5);
    raised->retain();
    for (auto _ : state) {
        engine::NotificationCenter::instance().postNotification("select_hand_card", raised);
        benchmark::DoNotOptimize(panel->IsShown());
    }
    if (panel->ShownCards().size() != 9) state.SkipWithError("the panel shows no 9 winners");
    raised->release();
    panel->removeFromParentAndCleanup(true);
    panel->release();
    MJSpriteInterface::ClearConf();
}
BENCHMARK(BM_PanelFilledForARaisedTile)->Unit(benchmark::kMicrosecond);

}  // namespace
