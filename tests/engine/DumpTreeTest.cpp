/*
 * Builds a small scene tree with known properties and compares its text dump with the exact
 * expected string. The tree mixes plain engine nodes with a custom kind from another namespace, so
 * both forms of class name and the optional description at the end of a line are covered.
 */
#include "EngineFixture.h"
#include "engine/DumpTree.h"
#include "engine/Layer.h"

namespace {
using namespace engine;
using enginetest::EngineFixture;

namespace game {
// A node kind outside the engine with a description, as labels and sprites will have.
class TitleLabel : public Node {
public:
    static TitleLabel* create() { return createNode<TitleLabel>(); }
    // The dump appends this text after the common properties of the node.
    std::string describe() const override { return "text=\"Room 12345\""; }
};
}  // namespace game

class DumpTreeTest : public EngineFixture {};

// The values are picked for the formatting: 1/3 is cut to 0.333, and scale prints as one number
// when both axes agree but as a pair for (1.25,1). Two spaces of indent are added per level.
TEST_F(DumpTreeTest, PrintsOneStableIndentedLinePerNodeInChildOrder) {
    Scene* scene = Scene::create();
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 150));
    scene->addChild(dim, 5, 7);
    auto* title = game::TitleLabel::create();
    title->setPosition(640.5f, 1.0f / 3);
    title->setAnchorPoint(Vec2(0.5f, 0.5f));
    title->setContentSize(Size(200, 40));
    title->setScaleX(1.25f);
    title->setVisible(false);
    title->setOpacity(128);
    dim->addChild(title, -1, 2);
    dim->addChild(Node::create(), 0, 3);
    const char* expected =
        "Scene tag=-1 z=0 pos=(0,0) anchor=(0.5,0.5) size=(1280,720) scale=1 visible=1 opacity=255\n"
        "  LayerColor tag=7 z=5 pos=(0,0) anchor=(0.5,0.5) size=(1280,720) scale=1 visible=1 opacity=150 "
        "color=(0,0,0)\n"
        "    (anonymous namespace)::game::TitleLabel tag=2 z=-1 pos=(640.5,0.333) anchor=(0.5,0.5) size=(200,40) "
        "scale=(1.25,1) visible=0 opacity=128 text=\"Room 12345\"\n"
        "    Node tag=3 z=0 pos=(0,0) anchor=(0,0) size=(0,0) scale=1 visible=1 opacity=255\n";
    EXPECT_EQ(dumpTree(scene), expected);
    EXPECT_EQ(dumpTree(scene), dumpTree(scene));
    // A null root gives an empty string instead of a failure.
    EXPECT_EQ(dumpTree(nullptr), "");
}

}  // namespace
