/*
 * Runs scene-graph nodes through the engine fixture and checks child order, refused adds,
 * geometry, cascaded opacity and colour, life-cycle calls, overload dispatch, casts and ownership.
 * Tests that need a running tree call runScene() first and add nodes below that scene, while the
 * others work on detached nodes. LifeNode writes its life-cycle calls to the Journal in the
 * fixture, so their order is compared as one joined string. TaggingLayer and ElementLayer model
 * subclasses that override one addChild form or inherit from a second base.
 */
#include <functional>

#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Values.h"

namespace {
using namespace engine;
using enginetest::EngineFixture;
using enginetest::Journal;

// Joins the children's tags in list order, each followed by a space, so the expected strings end
// in a space too.
std::string order(const Node* parent) {
    std::string s;
    for (const Node* c : parent->getChildren()) s += std::to_string(c->getTag()) + " ";
    return s;
}

class NodeTest : public EngineFixture {
protected:
    Journal j;  // outlives the teardown, which still calls onExit
};

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndReorderGoesLast) {
    Node* p = Node::create();
    const std::pair<int, int> adds[] = {{1, 0}, {2, -1}, {3, 0}, {4, 5}, {5, -1}};  // tag, z
    // The z -1 pair (2, 5) comes first, then z 0 (1, 3), then z 5 (4); within one z the earlier
    // add stays in front.
    for (auto [tag, z] : adds) p->addChild(Node::create(), z, tag);
    EXPECT_EQ(order(p), "2 5 1 3 4 ");
    p->reorderChild(p->getChildByTag(1), 0);  // same z, moves behind its peers
    EXPECT_EQ(order(p), "2 5 3 1 4 ");
    // Changing z is enough to move the node, with no reorderChild call: 4 drops from z 5 to -2 and
    // passes the z -1 pair.
    p->getChildByTag(4)->setZOrder(-2);
    EXPECT_EQ(order(p), "4 2 5 3 1 ");
    p->removeChildByTag(5);
    EXPECT_EQ(order(p), "4 2 3 1 ");
    EXPECT_EQ(p->getChildByTag(99), nullptr);
}

TEST_F(NodeTest, RefusedAddsLeaveTheTreeUnchanged) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    Node* other = Node::create();
    other->addChild(b);  // already has a parent
    b->addChild(a);      // would make a cycle
    a->addChild(a);
    a->addChild(nullptr);
    // b keeps its first parent and a stays a root, so no refused call left half a link behind.
    EXPECT_EQ(b->getParent(), a);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(other->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
}

// One table row: the settings applied to a fresh node and the box expected in its parent's space.
struct GeometryCase {
    const char* name;
    Vec2 position, anchor;
    Size size;
    float scaleX, scaleY, rotation;
    bool ignoreAnchor;
    Rect expectedBox;
};

TEST_F(NodeTest, BoundingBoxesFollowAnchorScaleAndRotation) {
    // The origin is the position minus the anchor's share of the scaled size: in the first row 100
    // - 0.5 * 100 = 50 and 100 - 0.5 * 40 = 80. An ignored anchor puts the corner on the position
    // itself. Positive rotation is clockwise with y up, so the quarter turn sends the 40-long edge
    // down to y -40 and the 10-long edge out to x 10. A negative scale still gives a positive
    // width, with the origin moved to -10.
    const GeometryCase cases[] = {
        {"centre anchor", {100, 100}, {0.5f, 0.5f}, {50, 20}, 2, 2, 0, false, {50, 80, 100, 40}},
        {"corner anchor", {100, 100}, {0, 0}, {50, 20}, 1, 1, 0, false, {100, 100, 50, 20}},
        {"top-right anchor, x scale", {0, 0}, {1, 1}, {10, 10}, 3, 1, 0, false, {-30, -10, 30, 10}},
        {"ignored anchor", {100, 100}, {0.5f, 0.5f}, {50, 20}, 1, 1, 0, true, {100, 100, 50, 20}},
        {"quarter turn", {0, 0}, {0, 0}, {40, 10}, 1, 1, 90, false, {0, -40, 10, 40}},
        {"negative scale flips", {0, 0}, {0, 0}, {10, 10}, -1, 1, 0, false, {-10, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setContentSize(c.size);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        n->setRotation(c.rotation);
        n->ignoreAnchorPointForPosition(c.ignoreAnchor);
        Rect box = n->boundingBox();
        // The rotated row goes through floating-point trigonometry, so the boxes are compared with
        // a tolerance.
        EXPECT_NEAR(box.origin.x, c.expectedBox.origin.x, 1e-3f);
        EXPECT_NEAR(box.origin.y, c.expectedBox.origin.y, 1e-3f);
        EXPECT_NEAR(box.size.width, c.expectedBox.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height, c.expectedBox.size.height, 1e-3f);
    }
}

TEST_F(NodeTest, WorldAndNodeSpaceConversionsRoundTripThroughNestedTransforms) {
    Node* outer = Node::create();
    outer->setPosition(200, 100);
    outer->setScale(2);
    outer->setRotation(30);
    Node* inner = Node::create();
    inner->setContentSize(Size(40, 20));
    inner->setAnchorPoint(Vec2(0.5f, 0.5f));
    inner->setPosition(10, 5);
    inner->setScaleY(0.5f);
    inner->setSkewX(10);
    outer->addChild(inner);

    // The anchor point sits at the position in the parent, hence at the parent's world point.
    Vec2 anchorWorld = inner->convertToWorldSpaceAR(Vec2(0, 0));
    // Scale and skew act around the anchor, so they leave this one point of inner where its
    // position puts it.
    EXPECT_TRUE(anchorWorld.fuzzyEquals(outer->convertToWorldSpace(Vec2(10, 5)), 1e-3f));
    // Two opposite corners and a point outside the content rectangle: conversion is pure geometry
    // and does not clip to the size.
    for (Vec2 p : {Vec2(0, 0), Vec2(40, 20), Vec2(-7, 13)}) {
        Vec2 back = inner->convertToNodeSpace(inner->convertToWorldSpace(p));
        EXPECT_TRUE(back.fuzzyEquals(p, 1e-3f)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(inner->convertToNodeSpaceAR(anchorWorld).fuzzyEquals(Vec2(0, 0), 1e-3f));
}

TEST_F(NodeTest, HitTestInWorldSpaceRespectsParentScaleAndAnchor) {
    Scene* scene = runScene();
    Node* panel = Node::create();
    panel->setPosition(640, 360);
    panel->setScale(0.5f);
    scene->addChild(panel);
    Node* button = Node::create();
    button->setContentSize(Size(100, 60));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(200, 0);  // world centre: 640 + 100, 360
    panel->addChild(button);
    // At half scale the 100 x 60 button covers 50 x 30 around (740, 360), so x runs from 715 to
    // 765 and y from 345 to 375.
    Rect world = button->worldBoundingBox();
    EXPECT_TRUE(world.containsPoint(Vec2(740, 360)));
    EXPECT_TRUE(world.containsPoint(Vec2(715, 345)));   // corner, edges included
    EXPECT_FALSE(world.containsPoint(Vec2(714, 360)));  // just outside the half-size box
    // Node space starts at the content corner and is unscaled, so the centre reads as half of 100
    // x 60, not of 50 x 30.
    Vec2 local = button->convertToNodeSpace(Vec2(740, 360));
    EXPECT_TRUE(local.fuzzyEquals(Vec2(50, 30), 1e-3f));
}

TEST_F(NodeTest, PixelAccessorsUseTheContentScaleFactor) {
    Director::instance().setContentScaleFactor(2.0f);
    Node* n = Node::create();
    // Pixels are divided by the factor on the way in (300 / 2 = 150) and points multiplied on the
    // way out (10 * 2 = 20).
    n->setPositionInPixels(Vec2(300, 100));
    EXPECT_EQ(n->getPosition(), Vec2(150, 50));
    n->setContentSize(Size(10, 4));
    EXPECT_EQ(n->getContentSizeInPixels(), Size(20, 8));
    EXPECT_EQ(n->getPositionInPixels(), Vec2(300, 100));
}

TEST_F(NodeTest, CascadingOpacityAndColourReachGrandchildrenOnlyWhenEnabled) {
    Node* root = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    root->addChild(child);
    child->addChild(grandchild);
    root->setOpacity(128);
    // Without the cascade flag on root, its 128 stays its own affair.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    // Each level needs its own flag: root's passes the value to child, and child's passes it on to
    // grandchild. Setting a flag updates the displayed values at once.
    root->setCascadeOpacityEnabled(true);
    child->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 128);
    child->setOpacity(128);
    // Displayed opacity is the product along the chain: 128 * 128 / 255 is about 64. The
    // grandchild's own value stays 255, so the cascade can be undone.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getOpacity(), 255);
    root->setCascadeColorEnabled(true);
    root->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B(255, 255, 255));  // child does not cascade colour
    root->removeChild(child, true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // its own opacity again
}

// Records the life-cycle calls.
class LifeNode : public Node {
public:
    LifeNode(Journal* j, std::string name) : journal_(j), name_(std::move(name)) {}
    static LifeNode* create(Journal* j, const std::string& name) { return createNode<LifeNode>(j, name); }
    // The line is written before the base call, because Node::onEnter enters the children; a
    // parent is therefore listed ahead of them.
    void onEnter() override {
        journal_->add("enter " + name_);
        Node::onEnter();
        // By now the base call has marked this node running and has finished with its children, so
        // a child added by the hook is entered by addChild itself.
        if (onEnterHook) onEnterHook(this);
    }
    void onExit() override {
        journal_->add("exit " + name_);
        Node::onExit();
    }
    void cleanup() override {
        journal_->add("cleanup " + name_);
        Node::cleanup();
    }
    std::function<void(LifeNode*)> onEnterHook;

private:
    // Not owned: the journal must live until the node's last life-cycle call.
    Journal* journal_;
    std::string name_;
};

TEST_F(NodeTest, LifeCycleReachesSubtreesAndAChildOfARunningParentEntersAtOnce) {
    Scene* scene = runScene();
    LifeNode* a = LifeNode::create(&j, "a");
    a->addChild(LifeNode::create(&j, "b"));
    EXPECT_TRUE(j.lines.empty());  // not on stage yet
    scene->addChild(a);
    EXPECT_EQ(j.joined(), "enter a,enter b");
    EXPECT_TRUE(a->isRunning());
    j.lines.clear();
    a->removeFromParentAndCleanup(true);
    // The whole subtree exits before any of it is cleaned up.
    EXPECT_EQ(j.joined(), "exit a,exit b,cleanup a,cleanup b");
}

TEST_F(NodeTest, ChildAddedDuringOnEnterEntersExactlyOnce) {
    Scene* scene = runScene();
    LifeNode* a = LifeNode::create(&j, "a");
    a->onEnterHook = [this](LifeNode* self) {
        // The guard keeps a second entry from adding another child. "enter late" may appear once
        // only, although both the parent's entry and addChild are able to enter a child.
        if (self->getChildrenCount() == 0) self->addChild(LifeNode::create(&j, "late"));
    };
    scene->addChild(a);
    EXPECT_EQ(j.joined(), "enter a,enter late");
}

TEST_F(NodeTest, RemovingAllChildrenWithoutCleanupKeepsTheirSelectorsPaused) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    Node* keep = Node::create();
    // The parent drops its reference on removal, so the test needs one of its own to inspect the
    // node afterwards.
    keep->retain();
    parent->addChild(keep);
    keep->scheduleUpdate();
    parent->removeAllChildrenWithCleanup(false);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(keep->getParent(), nullptr);
    EXPECT_FALSE(keep->isRunning());
    // Leaving the stage pauses the target but keeps its update registered; an unscheduled target
    // would be a different outcome.
    EXPECT_TRUE(Director::instance().getScheduler().isTargetPaused(keep));
    keep->release();
}

// A subclass that extends only the three-argument addChild, as the framework's base layer does.
class TaggingLayer : public Layer {
public:
    static TaggingLayer* create() { return createNode<TaggingLayer>(); }
    using Layer::addChild;
    // Declaring one overload hides the inherited ones by name; the using declaration above keeps
    // the one- and two-argument calls compiling on this type.
    void addChild(Node* child, int zOrder, int tag) override {
        Layer::addChild(child, zOrder, tag);
        ++threeArgumentAdds;
    }
    int threeArgumentAdds = 0;
};

TEST_F(NodeTest, TheShortAddChildFormsDoNotRouteThroughTheThreeArgumentOverride) {
    TaggingLayer* layer = TaggingLayer::create();
    layer->addChild(Node::create());
    layer->addChild(Node::create(), 3);
    // The short forms do add the child, as the final count of 3 shows, but an override of the long
    // form never sees it. A subclass that must notice every child has to override the short forms
    // as well.
    EXPECT_EQ(layer->threeArgumentAdds, 0);
    Node* base = layer;
    base->addChild(Node::create(), 1, 9);  // virtual dispatch from the base
    EXPECT_EQ(layer->threeArgumentAdds, 1);
    EXPECT_EQ(layer->getChildrenCount(), 3u);
}

// A mix-in interface, as the framework's touch element is.
struct TouchElementLike {
    // A virtual member makes the type polymorphic, which dynamic_cast needs when it starts from
    // this type.
    virtual ~TouchElementLike() = default;
    int count = 0;
};
class ElementLayer : public Layer, public TouchElementLike {
public:
    static ElementLayer* create() { return createNode<ElementLayer>(); }
};

TEST_F(NodeTest, DynamicCastCrossesBetweenALayerAndItsMixInBase) {
    ElementLayer* layer = ElementLayer::create();
    Node* asNode = layer;
    // Node and the mix-in are unrelated types, so the cast must look at the complete object and
    // shift the pointer to the other base.
    TouchElementLike* element = dynamic_cast<TouchElementLike*>(asNode);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(dynamic_cast<Layer*>(element), layer);
    EXPECT_EQ(dynamic_cast<TouchElementLike*>(Node::create()), nullptr);
    EXPECT_NE(dynamic_cast<RGBAProtocol*>(asNode), nullptr);
}

TEST_F(NodeTest, UserObjectIsHeldAndUserDataIsNot) {
    Node* n = Node::create();
    // Keeps the node itself alive through the pool drain below.
    n->retain();
    Integer* id = Integer::create(42);
    n->setUserObject(id);
    AutoreleasePool::instance().clear();  // the node keeps the box alive
    EXPECT_EQ(static_cast<Integer*>(n->getUserObject())->getValue(), 42);
    int local = 5;
    // Only the address is stored, so a stack variable will do; its owner must keep it alive for as
    // long as it is used.
    n->setUserData(&local);
    EXPECT_EQ(n->getUserData(), &local);
    n->setUserObject(nullptr);
    n->release();
}

}  // namespace
