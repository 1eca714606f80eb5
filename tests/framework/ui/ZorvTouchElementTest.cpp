/*
 * Puts dialogs, screens and buttons on a scene and checks the counting that turns their touch off
 * and on again. A modal layer entering the stage raises m_iTouchDisableCount of the elements
 * already there and lists them in its m_vcOperateDisable. Removing the layer lowers those counts,
 * and at zero an element gets back the touch state it had before. The static pair DisableAllButton
 * and RecoverAllButton counts the same way, but for buttons only. RecoverTouch, called directly,
 * refuses a layer that has no record of being disabled.
 */
#include "framework/ui/ZorvTouchElement.h"

#include "framework/scene/SpineTestEnv.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"

#include <gtest/gtest.h>

namespace {

using namespace spinetest;

// A modal dialog: disables every other element while it is on the stage.
class ModalLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    // The flag is set in the constructor, so it already holds when AddNew puts the layer on the
    // scene.
    ModalLayer() { m_bDisableOtherTouch = true; }
};

// A plain touch-taking screen.
class ScreenLayer : public ZorvGameLayer, public ZorvTouchElement {
public:
    ScreenLayer() {
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }
};

class ZorvTouchElementTest : public SpineTest {
protected:
    void SetUp() override {
        SpineTest::SetUp();
        scene = RunHookedScene();
    }
    // A button on the stage with touch on.
    ZorvButton* AddButton() {
        ZorvButton* button = AddNew(scene, new ZorvButton());
        button->setTouchEnabled(true);
        return button;
    }
    ModalLayer* OpenDialog() { return AddNew(scene, new ModalLayer()); }

    ZorvGameScene* scene = nullptr;
};

// Traces the screen's count through 1, 2, 1 and 0. Touch and keypad come back only at 0, so
// closing the upper dialog alone is not enough.
TEST_F(ZorvTouchElementTest, StackedDialogsNestAndTheScreenComesBackWithTheLastOne) {
    ScreenLayer* screen = AddNew(scene, new ScreenLayer());
    ModalLayer* lower = OpenDialog();
    EXPECT_EQ(screen->m_iTouchDisableCount, 1);
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_FALSE(screen->isKeypadEnabled());
    ModalLayer* upper = OpenDialog();
    EXPECT_EQ(screen->m_iTouchDisableCount, 2);
    EXPECT_EQ(lower->m_iTouchDisableCount, 1) << "the upper dialog disables the lower one";
    EXPECT_EQ(lower->m_vcSelfDisable.size(), 1u);
    // The screen and the lower dialog are both recorded, although the screen was already off.
    // Without that second count the screen would come back while the lower dialog is still open.
    EXPECT_EQ(upper->m_vcOperateDisable.size(), 2u);

    upper->removeFromParent();
    EXPECT_EQ(screen->m_iTouchDisableCount, 1);
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_EQ(lower->m_iTouchDisableCount, 0);
    lower->removeFromParent();
    EXPECT_EQ(screen->m_iTouchDisableCount, 0);
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_TRUE(screen->isKeypadEnabled());
}

TEST_F(ZorvTouchElementTest, ElementOffBeforeTheDialogStaysOffAfterIt) {
    ZorvButton* off = AddButton();
    off->setTouchEnabled(false);
    ZorvButton* on = AddButton();
    ModalLayer* dialog = OpenDialog();
    // An element that was off already is still counted, so the count alone cannot tell what to
    // restore.
    EXPECT_EQ(off->m_iTouchDisableCount, 1);
    dialog->removeFromParent();
    EXPECT_FALSE(off->isTouchEnabled());
    EXPECT_TRUE(on->isTouchEnabled());
}

TEST_F(ZorvTouchElementTest, ElementsOffTheStageOrCreatedLaterAreLeftAlone) {
    ZorvButton* offStage = new ZorvButton();
    offStage->setTouchEnabled(true);
    ModalLayer* dialog = OpenDialog();
    ZorvButton* later = AddButton();
    EXPECT_EQ(offStage->m_iTouchDisableCount, 0);
    EXPECT_EQ(later->m_iTouchDisableCount, 0);
    EXPECT_TRUE(later->isTouchEnabled());
    // The capture starts just before the removal, so it holds only what the recovery writes.
    LogCapture log;
    dialog->removeFromParent();
    EXPECT_EQ(offStage->m_iTouchDisableCount, 0);
    EXPECT_TRUE(offStage->isTouchEnabled());
    EXPECT_TRUE(later->isTouchEnabled());
    EXPECT_FALSE(log.contains("RecoverTouch"));
    // This button was never added to a parent, so the test gives up the reference itself.
    offStage->release();
}

TEST_F(ZorvTouchElementTest, DisableAllButtonTwiceAndRecoverOnceLeavesButtonsOff) {
    ZorvButton* button = AddButton();
    ScreenLayer* screen = AddNew(scene, new ScreenLayer());
    ZorvTouchElement::DisableAllButton();
    ZorvTouchElement::DisableAllButton();
    // Two disables less one recovery leave a count of 1, which still keeps the button off.
    ZorvTouchElement::RecoverAllButton();
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_EQ(button->m_iTouchDisableCount, 1);
    EXPECT_TRUE(screen->isTouchEnabled()) << "only buttons";
    ZorvTouchElement::RecoverAllButton();
    EXPECT_TRUE(button->isTouchEnabled());
}

TEST_F(ZorvTouchElementTest, RecoveringALayerNeverDisabledIsAbsorbed) {
    ScreenLayer* screen = AddNew(scene, new ScreenLayer());
    screen->m_iTouchDisableCount = 1;  // counted, but never recorded in its own list
    LogCapture log;
    ZorvTouchElement::RecoverTouch(screen, nullptr, nullptr);
    EXPECT_TRUE(log.contains("ZorvTouchElement::RecoverTouch---not self DisableTouch"));
    EXPECT_EQ(screen->m_iTouchDisableCount, 1);
    screen->m_iTouchDisableCount = 0;
}

}  // namespace
