// The software renderer on one 1280 x 720 frame (Director::mainLoop with the renderer
// attached) of a table in play, built as the Dou Di Zhu table builds its own: about 300
// sprites (background, felt, hand, played cards, card backs, buttons, marks; some scaled,
// faded, tinted or turned), 40 labels (one a clock that changes every second), six
// nine-slice panels and a clipping node. Goal: at most 4 ms per frame on one core;
// unchanged labels are not rasterised again.
//
// The engine frame with the renderer attached over 2,000 and 8,000 nodes, a quarter of
// them small sprites: what the draw path adds to every visit and every picture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/FrameStepper.h"

namespace {
using namespace engine;

void useShippedAssets() {
    FileUtils::getInstance()->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets/");
    FileUtils::getInstance()->setSearchPaths({"./"});
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("CardLayer1.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("msg-box.plist");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("kletddz_btn_res.plist");
}

void tearDown() {
    Director::instance().setRenderer(nullptr);
    resetEngine();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
}

// A card as the table builds one: its face with the number, the small and the big suit.
Sprite* card(int i) {
    Sprite* face = Sprite::createWithSpriteFrameName("new_card_bg.png");
    char name[40];
    std::snprintf(name, sizeof name, "new_card_num_%d_%d.png", i % 2, i % 15);
    const struct {
        std::string frame;
        Vec2 at;
    } parts[] = {{name, Vec2(24, 162)},
                 {"new_card_type_s_" + std::to_string(i % 4) + ".png", Vec2(24, 124)},
                 {"new_card_type_" + std::to_string(i % 4) + ".png", Vec2(84, 62)}};
    for (const auto& part : parts) {
        Sprite* s = Sprite::createWithSpriteFrameName(part.frame);
        s->setPosition(part.at);
        face->addChild(s);
    }
    return face;
}

Sprite* framed(const char* frame, float x, float y) {
    Sprite* s = Sprite::createWithSpriteFrameName(frame);
    s->setPosition(x, y);
    return s;
}

LabelTTF* clockLabel = nullptr;

// About 300 sprites: the background, the felt and the side panels; the own hand of 20
// cards and 24 played cards at 0.6 (four sprites each); 34 card backs; eight buttons with
// their words; 62 small marks (some faded or tinted, some turned).
Scene* buildTable(unsigned* sprites) {
    Scene* scene = Scene::create();
    unsigned count = 0;
    auto add = [&](Node* parent, Node* child, int z) {
        parent->addChild(child, z);
        count += 1 + static_cast<unsigned>(child->getChildrenCount());
    };
    if (Sprite* background = Sprite::create("kletddz_yx_bg.jpg")) {
        background->setPosition(640, 360);
        add(scene, background, -100);
    }
    if (Sprite* felt = Sprite::create("kletddz_yx_zhuozi.png")) {
        felt->setPosition(640, 320);
        add(scene, felt, -50);
    }
    for (float x : {110.0f, 1170.0f}) {
        if (Sprite* side = Sprite::create("kletddz_yx_rwzhezhao.png")) {
            side->setPosition(x, 240);
            add(scene, side, -40);
        }
    }
    for (int i = 0; i < 20; ++i) {
        Sprite* c = card(i);
        c->setPosition(74 + 59.0f * static_cast<float>(i), i == 7 ? 130.0f : 110.0f);  // one card raised
        add(scene, c, 100 + i);
    }
    for (int i = 0; i < 24; ++i) {
        Sprite* c = card(i + 3);
        c->setScale(0.6f);
        c->setPosition(static_cast<float>(200 + (i % 8) * 35 + (i / 8) * 320), static_cast<float>(320 + (i / 8) * 40));
        add(scene, c, 200 + i);
    }
    for (int i = 0; i < 34; ++i) {
        const float side = i < 17 ? 0 : 900;
        add(scene, framed("kletddz_sypai.png", 190 + side - 3.0f * static_cast<float>(i % 17), 407 + 3.0f * static_cast<float>(i % 17)), 300 + i);
    }
    for (int i = 0; i < 8; ++i) {
        Sprite* button = framed(i % 2 ? "kletddz_btn_normal_1.png" : "kletddz_btn_normal_2.png", 250 + 110.0f * static_cast<float>(i), 260);
        Sprite* word = framed(("kletddz_btn_word_" + std::to_string(i) + ".png").c_str(), 90, 40);
        button->addChild(word);
        add(scene, button, 400);
    }
    for (int i = 0; i < 62; ++i) {
        Sprite* mark = framed(i % 3 ? "srddz_landower.png" : "kletddz_icon_jiantou.png",
                              40 + 40.0f * static_cast<float>(i % 31), i < 31 ? 680.0f : 470.0f);
        if (i % 5 == 0) mark->setOpacity(160);
        if (i % 7 == 0) mark->setColor(Color3B(255, 203, 203));
        if (i % 15 == 0) mark->setRotation(30);
        add(scene, mark, 500);
    }
    // Panels of the top bar and the player panels.
    for (int i = 0; i < 6; ++i) {
        Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("msg-box-bg-1.png", Rect(40, 40, 40, 40));
        panel->setPreferredSize(Size(static_cast<float>(200 + 20 * i), static_cast<float>(60 + 10 * i)));
        panel->setPosition(static_cast<float>(150 + 190 * i), 560);
        add(scene, panel, 5);
    }
    const char* const texts[] = {"\xe6\x88\xbf\xe9\x97\xb4\xe5\x8f\xb7 345678", "\xe5\xba\x95\xe5\x88\x86 3",
                                 "\xe5\x80\x8d\xe6\x95\xb0 x4", "Player 70001", "\xe5\x87\xba\xe7\x89\x8c"};
    for (int i = 0; i < 40; ++i) {
        LabelTTF* label = LabelTTF::create(texts[i % 5], "Arial", static_cast<float>(20 + (i % 4) * 4));
        label->setPosition(static_cast<float>(80 + (i % 8) * 150), static_cast<float>(600 - (i / 8) * 26));
        label->setColor(Color3B(255, 230, 150));
        scene->addChild(label, 6);
        if (i == 0) clockLabel = label;
    }
    // A head picture in a round frame: a card clipped to the frame's shape.
    ClippingNode* head = ClippingNode::create(Sprite::createWithSpriteFrameName("gold_card_focus.png"));
    head->setAlphaThreshold(0.5f);
    head->setPosition(1200, 400);
    head->addChild(framed("cardback.png", 0, 0));
    add(scene, head, 7);
    *sprites = count;
    return scene;
}

void BM_RenderTableFrame(benchmark::State& state) {
    GLView::instance().setFrameSize(1280, 720);
    useShippedAssets();
    Renderer renderer;
    Director::instance().setRenderer(&renderer);
    unsigned sprites = 0;
    Director::instance().runWithScene(buildTable(&sprites));
    stepFrames(2);  // enter the scene; every label's picture is made once
    int tick = 0;
    char text[16];
    for (auto _ : state) {
        std::snprintf(text, sizeof text, "%d", (tick++ / 60) % 30);
        clockLabel->setString(text);  // the clock's label changes once a second
        Director::instance().mainLoop(1.0f / 60);
    }
    state.counters["sprites"] = sprites;
    state.counters["pictures"] = renderer.getDrawCount();
    tearDown();
}
BENCHMARK(BM_RenderTableFrame)->Unit(benchmark::kMillisecond);

// `nodes` nodes under 40 layers, in groups of four: a plain node holding two plain nodes
// and a small mark sprite (24 x 24 points), spread over the frame.
Scene* buildTree(int nodes) {
    Scene* scene = Scene::create();
    std::vector<Layer*> layers;
    for (int i = 0; i < 40; ++i) {
        layers.push_back(Layer::create());
        scene->addChild(layers.back(), i % 3);
    }
    for (int made = 40, group = 0; made + 4 <= nodes; made += 4, ++group) {
        Node* holder = Node::create();
        holder->setPosition(static_cast<float>((group * 37) % 1240 + 20), static_cast<float>((group * 53) % 680 + 20));
        holder->addChild(Node::create(), -1);
        holder->addChild(Node::create(), 1);
        Sprite* mark = framed("srddz_landower.png", 0, 0);
        mark->setScale(0.5f);
        holder->addChild(mark);
        layers[static_cast<std::size_t>(group) % layers.size()]->addChild(holder, group % 5 - 2);
    }
    return scene;
}

void BM_EngineFrameWithRenderer(benchmark::State& state) {
    GLView::instance().setFrameSize(1280, 720);
    useShippedAssets();
    Renderer renderer;
    Director::instance().setRenderer(&renderer);
    Director::instance().runWithScene(buildTree(static_cast<int>(state.range(0))));
    stepFrames(2);
    for (auto _ : state) Director::instance().mainLoop(1.0f / 60);
    state.counters["nodes"] = static_cast<double>(state.range(0));
    state.counters["pictures"] = renderer.getDrawCount();
    tearDown();
}
BENCHMARK(BM_EngineFrameWithRenderer)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
