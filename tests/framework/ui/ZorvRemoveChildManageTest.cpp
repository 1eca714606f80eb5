/*
 * Tests the deferred removal of nodes: RemoveChild queues a pair of child and parent, and the
 * removal happens when the frame ends. Until then the queue holds references, so code still
 * running inside the node can finish. The tests change the tree between request and frame end and
 * check what the pass then does with the outdated requests.
 */
#include "framework/ui/ZorvRemoveChildManage.h"

#include "engine/Layer.h"
#include "framework/scene/SpineTestEnv.h"

#include <gtest/gtest.h>

namespace {

using namespace spinetest;

// A node that counts its destruction.
class CountedNode : public engine::Node {
public:
    // The counter belongs to the test and must outlive the node, since the destructor writes to
    // it.
    explicit CountedNode(int* deaths) : deaths_(deaths) {}
    ~CountedNode() override { ++*deaths_; }

private:
    int* deaths_;
};

class ZorvRemoveChildManageTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        scene = RunHookedScene();
    }
    ZorvRemoveChildManage* manage() { return ZorvRemoveChildManage::sharedRemoveChildManage(); }

    ZorvGameScene* scene = nullptr;
};

TEST_F(ZorvRemoveChildManageTest, PopupClosingItselfStaysForTheFrameAndItsLayersTakeNoMoreInput) {
    engine::Layer* popup = engine::Layer::create();
    engine::Layer* button = engine::Layer::create();
    button->setTouchEnabled(true);
    button->setKeypadEnabled(true);
    popup->addChild(button);
    scene->addChild(popup);
    manage()->RemoveChild(popup, scene);
    EXPECT_EQ(popup->getParent(), scene) << "still on the stage for the rest of the frame";
    // Input is switched off at once, and also for layers below the popup; otherwise a second tap
    // in the same frame could still reach the button.
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_FALSE(button->isKeypadEnabled());
    engine::stepFrames(1);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ZorvRemoveChildManageTest, RepeatedRequestIsLoggedOnceAndOnlyTheMatchingParentRemoves) {
    engine::Node* popup = engine::Node::create();
    engine::Node* other = engine::Node::create();
    scene->addChild(popup);
    scene->addChild(other);
    LogCapture log;
    manage()->RemoveChild(popup, scene);
    manage()->RemoveChild(popup, scene);
    manage()->RemoveChild(popup, other);
    // A request is identified by child and parent together. The second is a repeat and is dropped,
    // while the third names another parent and is queued, making two entries.
    EXPECT_EQ(manage()->m_pElements->count(), 2u);
    int repeats = 0;
    for (const std::string& line : log.lines()) repeats += line == "ZorvRemoveChildManage::RemoveChild  have in arr";
    EXPECT_EQ(repeats, 1);
    // The pass drops the scene's reference, and this one keeps the popup readable for the checks
    // that follow.
    popup->retain();
    engine::stepFrames(1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(ZorvRemoveChildManageTest, NullParentMeansTheParentAtTheEndOfTheFrame) {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    engine::Node* moved = engine::Node::create();
    engine::Node* leftAlone = engine::Node::create();
    scene->addChild(first);
    scene->addChild(second);
    first->addChild(moved);
    first->addChild(leftAlone);
    manage()->RemoveChild(moved, nullptr);
    manage()->RemoveChild(leftAlone, first);
    // Both nodes change parents below and would be destroyed between removal and adding without a
    // reference of the test's own.
    moved->retain();
    leftAlone->retain();
    moved->removeFromParentAndCleanup(false);
    second->addChild(moved);
    leftAlone->removeFromParentAndCleanup(false);
    second->addChild(leftAlone);
    // `second` owns this node now, and it stays there. `moved` keeps the extra reference, because
    // the pass takes it out and its parent is read afterwards.
    leftAlone->release();
    engine::stepFrames(1);
    EXPECT_EQ(moved->getParent(), nullptr) << "removed from the parent it had at the frame's end";
    EXPECT_EQ(leftAlone->getParent(), second) << "moved away from the parent named in the request";
    moved->release();
}

TEST_F(ZorvRemoveChildManageTest, QueuedRemovalKeepsChildAndParentAliveUntilTheFrameEnds) {
    int deaths = 0;
    auto* parent = new CountedNode(&deaths);
    auto* child = new CountedNode(&deaths);
    scene->addChild(parent);
    parent->addChild(child);
    child->release();
    manage()->RemoveChild(child, parent);
    // One reference is held by the parent and one by the queue; the one from `new` has been
    // released.
    EXPECT_EQ(child->getReferenceCount(), 2u);
    // The owner drops the parent in the same frame, before the removal pass.
    scene->removeChild(parent, true);
    // This gives up the test's last reference to the parent. What keeps both nodes alive from here
    // on is the queue, which is why no destructor has run yet.
    parent->release();
    EXPECT_EQ(deaths, 0);
    engine::stepFrames(1);
    EXPECT_EQ(deaths, 2) << "both released once the pass has run";
}

}  // namespace
