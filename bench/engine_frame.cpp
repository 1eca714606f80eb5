// One engine frame (Director::mainLoop) over a scene of 2,000 nodes four levels deep with
// 500 running actions: the cost the engine adds to every frame of a busy table screen.
// Goal: at most 250 us per frame on one core.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/testing/FrameStepper.h"

namespace {
using namespace engine;

constexpr int kNodes = 2000;
constexpr int kActions = 500;

// Levels of 8, 48 and 288 nodes; the remaining 1,656 spread over the third level.
Scene* buildScene() {
    Scene* scene = Scene::create();
    std::vector<Node*> level = {scene};
    const int fanOut[3] = {8, 6, 6};
    int made = 0;
    std::vector<Node*> all;
    for (int depth = 0; depth < 3; ++depth) {
        std::vector<Node*> next;
        for (Node* parent : level) {
            for (int i = 0; i < fanOut[depth]; ++i) {
                Node* n = depth == 0 ? Layer::create() : Node::create();
                n->setPosition(static_cast<float>(made % 97), static_cast<float>(made % 53));
                n->setContentSize(Size(40, 30));
                parent->addChild(n, made % 3, made);
                next.push_back(n);
                all.push_back(n);
                ++made;
            }
        }
        level.swap(next);
    }
    for (int i = 0; made < kNodes; ++i, ++made) {
        Node* n = Node::create();
        level[static_cast<std::size_t>(i) % level.size()]->addChild(n, i % 5 - 2, made);
        all.push_back(n);
    }
    // Looping actions of the usual kinds on every fourth node.
    for (int i = 0; i < kActions; ++i) {
        Node* n = all[static_cast<std::size_t>(i) * 4 % all.size()];
        ActionInterval* loop = nullptr;
        switch (i % 4) {
            case 0: {
                auto* move = MoveBy::create(0.5f, Vec2(30, 0));
                loop = Sequence::create(move, move->reverse());
                break;
            }
            case 1: loop = RotateBy::create(1.0f, 360); break;
            case 2: loop = Sequence::create(FadeTo::create(0.3f, 80), FadeTo::create(0.3f, 255)); break;
            default: loop = EaseSineInOut::create(Sequence::create(ScaleTo::create(0.4f, 1.2f), ScaleTo::create(0.4f, 1.0f))); break;
        }
        n->runAction(RepeatForever::create(loop));
    }
    return scene;
}

void BM_EngineFrame(benchmark::State& state) {
    Director::instance().runWithScene(buildScene());
    stepFrames(2);  // enter the scene and start every action
    for (auto _ : state) Director::instance().mainLoop(1.0f / 60);
    state.counters["nodes"] = kNodes;
    state.counters["actions"] = kActions;
    resetEngine();
}
BENCHMARK(BM_EngineFrame);

}  // namespace
