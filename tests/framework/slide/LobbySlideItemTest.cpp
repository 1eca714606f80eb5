// LobbySlideItem: the region the strip hit-tests at content scale factors 1 and 2, the entering
// and leaving hooks, and a base item whose notifications change nothing.
#include "framework/ui/LobbySlideItem.h"

#include "engine/ContentScale.h"
#include "engine/DumpTree.h"
#include "framework/scene/SpineTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace spinetest;

// Notes each hook call by name, in order. The overrides do not call the base class, so whatever
// else happens on entering or leaving is done by code outside them.
class ProbeItem : public LobbySlideItem {
public:
    void AddOtherItems() override { calls.push_back("add"); }
    void RemoveItemFromBatchNode() override { calls.push_back("remove"); }
    void CallBackItemSelected(bool selected) override { calls.push_back(selected ? "selected" : "unselected"); }
    std::vector<std::string> calls;
};

class SlideItem : public SpineTest {};

// Expected boxes are x, y, width and height in pixels. At factor 1 the shift is the container's x
// less half the item's unscaled width, 100 - 40 = 60, so the item at 40 lands at 100 and the
// scaled box at 60 lands at 120. Without a parent there is no shift, and factor 2 just doubles the
// box.
TEST_F(SlideItem, RegionIsTheBoxInTheContainerShiftedByTheContainerInPixelsAndScaled) {
    struct Case {
        const char* name;
        float scaleFactor;
        bool inContainer;
        engine::Vec2 container;  // points
        engine::Vec2 item;       // points
        float itemScale;
        engine::Rect expected;
    } cases[] = {
        {"no parent", 1, false, {0, 0}, {30, 20}, 1, {30, 20, 80, 120}},
        {"no parent, factor 2", 2, false, {0, 0}, {30, 20}, 1, {60, 40, 160, 240}},
        {"container at x 100", 1, true, {100, 0}, {40, 0}, 1, {100, 0, 80, 120}},
        {"container, factor 2", 2, true, {100, 5}, {40, 10}, 1, {400, 40, 160, 240}},
        // Scaled about its centre: the box starts at (60, 30); the shift still uses the whole width.
        {"scaled item", 1, true, {100, 0}, {40, 0}, 0.5f, {120, 30, 40, 60}},
    };
    for (const Case& c : cases) {
        engine::setContentScaleFactor(c.scaleFactor);
        engine::Node* container = engine::Node::create();
        container->retain();
        container->setPosition(c.container);
        LobbySlideItem* item = new LobbySlideItem();
        item->setContentSize(engine::Size(80, 120));
        item->setPosition(c.item);
        item->setScale(c.itemScale);
        if (c.inContainer) container->addChild(item);
        EXPECT_EQ(item->RtInParentRegion(), c.expected) << c.name;
        // Drops the reference that came with new. In the container rows the parent still holds the
        // item, until the container itself is released.
        item->release();
        container->release();
    }
}

TEST_F(SlideItem, NewItemHasNoNeighboursAndItsNotificationsChangeNothing) {
    LobbySlideItem* item = new LobbySlideItem();
    item->setContentSize(engine::Size(80, 120));
    EXPECT_EQ(item->m_pPrevItem, nullptr);
    EXPECT_EQ(item->m_pNextItem, nullptr);
    const std::string before = engine::dumpTree(item);
    item->CallBackSlideHorizontal(false);
    item->CallBackItemMoveOver(true);
    item->CallBackChangeItem(item, item);
    item->IsSelected(true);
    item->OnPressed();
    EXPECT_FALSE(item->IfFirstItemInList());
    EXPECT_FALSE(item->IfLastItemInList());
    EXPECT_EQ(engine::dumpTree(item), before);
    EXPECT_EQ(item->m_pPrevItem, nullptr);
    item->release();
}

TEST_F(SlideItem, EnteringBuildsTheContentAndLeavingRemovesItAfterTheLayersOwnSteps) {
    // The scene must be running first, so that adding the item enters it at once, with no further
    // frame stepped.
    ZorvGameScene* scene = RunHookedScene();
    ProbeItem* item = new ProbeItem();
    // Gives the layer's exit a timer to clear; with none set, the empty list checked below would
    // prove nothing.
    item->SetTimer(1, 1.0f, 0);
    scene->addChild(item);
    item->IsSelected(true);
    item->IsSelected(false);
    // The test still owns the creation reference, so the item outlives its removal and its records
    // can be read below.
    item->removeFromParent();
    EXPECT_EQ(item->calls, (std::vector<std::string>{"add", "selected", "unselected", "remove"}));
    EXPECT_TRUE(item->m_vcTimer.empty()) << "the layer's own exit ran";
    item->release();
}

}  // namespace
