/*
 * Drives a menu with injected touches and checks which item's handler runs, what the menu reports
 * while a finger is down and what the layer beneath it receives. The fixture builds a running
 * scene with a recording layer and, over it, a menu whose item handlers belong to that layer.
 * Design points are converted to frame coordinates before injection. Touches that fall through and
 * item activations go into one journal, so its joined text shows who took a touch and in what
 * order. Later tests also call the menu and its items directly to check alignment, images, labels
 * and toggles.
 */
#include <vector>

#include "NodesTestSupport.h"
#include "engine/GLView.h"
#include "engine/Input.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

namespace {
using namespace engine;
using enginetest::Journal;
using nodetest::NodesFixture;

// A layer under the menu (priority 0, swallowing) that records the touches it gets, and the
// target of the items' handlers.
class Backdrop : public Layer {
public:
    static Backdrop* create() { return createNode<Backdrop>(); }
    bool init() override {
        Layer::init();
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    // Returning true claims the touch. A "layer" entry therefore means that the menu above
    // declined it, while an empty journal after a touch means that the menu swallowed it without
    // activating anything.
    bool touchBegan(Touch*, Event*) override {
        journal.add("layer");
        return true;
    }
    // The tag is read before the optional removal, while the item is certainly still alive. An
    // item that was given no tag is recorded as "item-1".
    void onItem(Ref* sender) {
        auto* item = static_cast<Node*>(sender);
        journal.add("item" + std::to_string(item->getTag()));
        // Detaches the sender's menu while that menu is still inside its own activation, the case
        // that the removal test needs.
        if (removeMenuOnActivate && item->getParent()) item->getParent()->removeFromParent();
    }
    Journal journal;
    bool removeMenuOnActivate = false;
};

// A menu whose subclass refuses touches while `locked`, as a button wrapper does.
class LockableMenu : public Menu {
public:
    static LockableMenu* create() { return createNode<LockableMenu>(); }
    // The lock is tested first, so a refused touch does not reach Menu::touchBegan and cannot
    // start tracking.
    bool touchBegan(Touch* touch, Event* event) override { return !locked && Menu::touchBegan(touch, event); }
    bool locked = false;
};

// Each phase uses finger 0, so successive calls continue one touch. The inject functions take
// frame coordinates, hence the conversion.
void touch(TouchPhase phase, const Vec2& design) {
    const Vec2 frame = GLView::instance().designToFrame(design);
    switch (phase) {
    case TouchPhase::Began: injectTouchBegan(0, frame.x, frame.y); break;
    case TouchPhase::Moved: injectTouchMoved(0, frame.x, frame.y); break;
    case TouchPhase::Ended: injectTouchEnded(0, frame.x, frame.y); break;
    case TouchPhase::Cancelled: injectTouchCancelled(0, frame.x, frame.y); break;
    }
}

// Items 40x20: A at (-100, 0), B at (100, 0) and a disabled C at (0, 100), in a menu at the
// window's centre (640, 360).
class MenuTest : public NodesFixture {
protected:
    void SetUp() override {
        NodesFixture::SetUp();
        scene_ = runScene();
        backdrop_ = Backdrop::create();
        scene_->addChild(backdrop_);
        menu_ = LockableMenu::create();
        // Tags come before positions because item() finds its item by tag.
        for (int tag = 1; tag <= 3; ++tag) {
            MenuItem* item = MenuItemImage::create("btn_normal.png", "btn_selected.png", backdrop_,
                                                   menuSelector(&Backdrop::onItem));
            item->setTag(tag);
            menu_->addChild(item);
        }
        item(1)->setPosition(-100, 0);
        item(2)->setPosition(100, 0);
        item(3)->setPosition(0, 100);
        item(3)->setEnabled(false);
        scene_->addChild(menu_);
    }
    // Goes through menu_, so it may be called only while the menu is alive.
    MenuItem* item(int tag) const { return static_cast<MenuItem*>(menu_->getChildByTag(tag)); }

    // Window positions of the item centres: the menu's centre plus the item's offset, such as 640
    // - 100 = 540 for A. C's offset of +100 gives y 460.
    static constexpr Vec2 kA{540, 360}, kB{740, 360}, kC{640, 460}, kOutside{100, 100};
    Scene* scene_ = nullptr;
    Backdrop* backdrop_ = nullptr;
    LockableMenu* menu_ = nullptr;
};

TEST_F(MenuTest, SelectionFollowsTheTouchAndOnlyTheItemUnderTheReleaseActivates) {
    struct Step {
        TouchPhase phase;
        Vec2 at;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* journal;
    };
    // An empty journal is a result of its own: the menu took the touch, so the layer saw nothing,
    // and no item was activated on release.
    const Case cases[] = {
        {"tap", {{TouchPhase::Began, kA}, {TouchPhase::Ended, kA}}, "item1"},
        {"release outside", {{TouchPhase::Began, kA}, {TouchPhase::Ended, kOutside}}, ""},
        {"out and back",
         {{TouchPhase::Began, kA}, {TouchPhase::Moved, kOutside}, {TouchPhase::Moved, kA}, {TouchPhase::Ended, kA}},
         "item1"},
        {"over to the other item", {{TouchPhase::Began, kA}, {TouchPhase::Moved, kB}, {TouchPhase::Ended, kB}}, "item2"},
        {"cancelled", {{TouchPhase::Began, kA}, {TouchPhase::Cancelled, kA}}, ""},
        {"outside every item", {{TouchPhase::Began, kOutside}, {TouchPhase::Ended, kOutside}}, "layer"},
        {"disabled item", {{TouchPhase::Began, kC}, {TouchPhase::Ended, kC}}, "layer"},
    };
    // The cases share one menu, so each must finish its touch with an end or a cancel; the checks
    // for Waiting and no selection prove that nothing carries over.
    for (const Case& c : cases) {
        backdrop_->journal.lines.clear();
        for (const Step& s : c.steps) touch(s.phase, s.at);
        EXPECT_EQ(backdrop_->journal.joined(), c.journal) << c.what;
        EXPECT_EQ(menu_->getState(), MenuState::Waiting) << c.what;
        EXPECT_EQ(menu_->getSelectedItem(), nullptr) << c.what;
        EXPECT_FALSE(item(1)->isSelected() || item(2)->isSelected()) << c.what;
    }
}

TEST_F(MenuTest, TrackingStateAndSelectedItemAreReadableDuringATouch) {
    touch(TouchPhase::Began, kA);
    EXPECT_EQ(menu_->getState(), MenuState::TrackingTouch);
    EXPECT_EQ(menu_->getSelectedItem(), item(1));
    EXPECT_TRUE(item(1)->isSelected());
    auto* sprite = static_cast<MenuItemSprite*>(item(1));
    EXPECT_TRUE(sprite->getSelectedImage()->isVisible());
    EXPECT_FALSE(sprite->getNormalImage()->isVisible());

    // Sliding off the item drops the selection but not the touch: the menu keeps tracking, so the
    // finger can still return or reach another item.
    touch(TouchPhase::Moved, kOutside);
    EXPECT_EQ(menu_->getState(), MenuState::TrackingTouch);
    EXPECT_EQ(menu_->getSelectedItem(), nullptr);
    EXPECT_FALSE(item(1)->isSelected());
    EXPECT_TRUE(sprite->getNormalImage()->isVisible());

    // A second finger meanwhile is not the menu's: it reaches the layer below.
    const Vec2 frame = GLView::instance().designToFrame(kB);
    // The second finger lands on B, an enabled item, so only the touch already being tracked can
    // explain why the menu lets it through.
    injectTouchBegan(1, frame.x, frame.y);
    EXPECT_EQ(backdrop_->journal.joined(), "layer");
    touch(TouchPhase::Ended, kOutside);
}

TEST_F(MenuTest, LeavingTheStageWhileTrackingUnselectsTheItem) {
    touch(TouchPhase::Began, kB);
    // Removal drops the scene's reference. This one keeps menu_ and its items readable for the
    // checks below, until the matching release.
    menu_->retain();
    menu_->removeFromParent();
    EXPECT_EQ(menu_->getState(), MenuState::Waiting);
    EXPECT_FALSE(item(2)->isSelected());
    // The release arrives after the menu has left the stage, so neither B's handler nor the layer
    // may record it.
    touch(TouchPhase::Ended, kB);
    EXPECT_EQ(backdrop_->journal.joined(), "");
    menu_->release();
}

TEST_F(MenuTest, AMenuRemovedByItsOwnActivationSurvivesTheCallAndTakesNoMoreTouches) {
    stepFrames(1);  // the creation references are gone: the scene alone holds the menu
    // A precondition of the test: with a single reference, the removal in the handler gives up the
    // last one the scene holds while the menu is still running.
    EXPECT_EQ(menu_->getReferenceCount(), 1u);
    backdrop_->removeMenuOnActivate = true;
    tapAtDesignPoint(kA);
    EXPECT_EQ(backdrop_->journal.joined(), "item1");
    // Only the backdrop remains. From here on menu_ may point to a destroyed object, so the checks
    // use just the scene and the backdrop.
    EXPECT_EQ(scene_->getChildrenCount(), 1u);
    tapAtDesignPoint(kA);
    EXPECT_EQ(backdrop_->journal.joined(), "item1,layer");
}

TEST_F(MenuTest, AnOverriddenTouchBeganCanRefuseTheTouch) {
    menu_->locked = true;
    tapAtDesignPoint(kA);
    menu_->locked = false;
    tapAtDesignPoint(kA);
    EXPECT_EQ(backdrop_->journal.joined(), "layer,item1");
}

TEST_F(MenuTest, AnInvisibleMenuOrParentTakesNoTouch) {
    menu_->setVisible(false);
    tapAtDesignPoint(kA);
    menu_->setVisible(true);
    // The second tap meets a visible but disabled menu, which lets the touch through in the same
    // way.
    menu_->setEnabled(false);
    tapAtDesignPoint(kA);
    EXPECT_EQ(backdrop_->journal.joined(), "layer,layer");
}

TEST_F(MenuTest, ItemsAlignAroundTheMenuOrigin) {
    // Three heights of 20 and two gaps of 5 make 70, so the column's top is at 35 and the first
    // centre at 35 - 10 = 25. The disabled item takes its place like the others.
    menu_->alignItemsVertically();
    EXPECT_EQ(item(1)->getPosition(), Vec2(0, 25));
    EXPECT_EQ(item(2)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(item(3)->getPosition(), Vec2(0, -25));
    // Alignment uses scaled sizes: widths 40, 80 and 40 with two gaps of 10 make 180. The row
    // starts at -90, which puts the first centre at -90 + 20 = -70.
    item(2)->setScale(2);
    menu_->alignItemsHorizontallyWithPadding(10);
    EXPECT_EQ(item(1)->getPosition(), Vec2(-70, 0));
    EXPECT_EQ(item(2)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(item(3)->getPosition(), Vec2(70, 0));
}

TEST_F(MenuTest, SpriteItemsShowTheImageOfTheirState) {
    auto* sprite = static_cast<MenuItemSprite*>(item(3));
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_TRUE(sprite->getNormalImage()->isVisible());  // disabled without a disabled image
    // The item is already disabled, so the new image must show at once, without another change of
    // state.
    sprite->setDisabledImage(Sprite::create("btn_disabled.png"));
    EXPECT_TRUE(sprite->getDisabledImage()->isVisible());
    EXPECT_FALSE(sprite->getNormalImage()->isVisible());
    sprite->setEnabled(true);
    EXPECT_TRUE(sprite->getNormalImage()->isVisible());
    EXPECT_FALSE(sprite->getDisabledImage()->isVisible());
    sprite->setOpacity(100);
    EXPECT_EQ(sprite->getNormalImage()->getDisplayedOpacity(), 100);

    // The normal image is required, while a missing selected image still gives an item. That item
    // must keep showing its normal image when selected, or it would disappear under the finger.
    EXPECT_EQ(MenuItemImage::create("no_such_image.png", "btn_selected.png", nullptr, nullptr), nullptr);
    MenuItemImage* partial = MenuItemImage::create("btn_normal.png", "no_such_image.png", nullptr, nullptr);
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->getSelectedImage(), nullptr);
    partial->selected();
    EXPECT_TRUE(partial->getNormalImage()->isVisible());
}

TEST_F(MenuTest, LabelItemsGreyOutWhileDisabled) {
    LabelTTF* text = LabelTTF::create("Start", "Arial", 20);
    text->setColor(Color3B(10, 20, 30));
    MenuItemLabel* label = MenuItemLabel::create(text, backdrop_, menuSelector(&Backdrop::onItem));
    EXPECT_EQ(label->getContentSize(), nodetest::textSize("Start", 20));
    // Disabling paints the text grey, and enabling must bring back the colour it had before, not a
    // default one.
    label->setEnabled(false);
    EXPECT_EQ(text->getColor(), Color3B(126, 126, 126));
    // The label item is not in the menu, so activate() is called directly; a disabled item has to
    // ignore that call as well.
    label->activate();
    EXPECT_EQ(backdrop_->journal.joined(), "");
    label->setEnabled(true);
    EXPECT_EQ(text->getColor(), Color3B(10, 20, 30));
    label->setString("Go");
    EXPECT_EQ(label->getContentSize(), nodetest::textSize("Go", 20));
    label->activate();
    // No tag was set on this item, hence the -1.
    EXPECT_EQ(backdrop_->journal.joined(), "item-1");
}

TEST_F(MenuTest, ATogglesActivationAdvancesItsSelectionBeforeTheHandler) {
    MenuItemToggle* toggle = MenuItemToggle::create(
        backdrop_, menuSelector(&Backdrop::onItem),
        {MenuItemLabel::create(LabelTTF::create("On", "Arial", 20)), MenuItemLabel::create(LabelTTF::create("Off", "Arial", 20))});
    toggle->setTag(9);
    toggle->setPosition(0, -100);
    menu_->addChild(toggle);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    // Only the sub-item being shown is a child of the toggle; the other one is held outside the
    // child list.
    EXPECT_EQ(toggle->getChildrenCount(), 1u);
    // The menu's centre (640, 360) plus the toggle's offset (0, -100).
    const Vec2 at(640, 260);
    tapAtDesignPoint(at);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    EXPECT_EQ(toggle->getSelectedItem()->getChildren()[0]->describe(), "text=\"Off\"");
    // The toggle takes the size of the sub-item it shows, so its size changes with the selection.
    EXPECT_EQ(toggle->getContentSize(), nodetest::textSize("Off", 20));
    tapAtDesignPoint(at);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(backdrop_->journal.joined(), "item9,item9");
    // Disabling reaches the sub-item that is not showing too, and the tap that follows must not
    // advance the index.
    toggle->setEnabled(false);
    EXPECT_FALSE(toggle->getSubItems()[1]->isEnabled());
    tapAtDesignPoint(at);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
}

}  // namespace
