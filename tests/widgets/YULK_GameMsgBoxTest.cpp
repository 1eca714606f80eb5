/*
 * Shows boxes on the fixture's screen and reads back the look, the touch counters and the
 * reference counts that showing and closing them leave behind. The look sits in static members of
 * each box class and so outlives a test; the tests that change it finish by setting kSceneColor
 * and size 32 again. Boxes leave through CloseDialog, a tap or their own countdown. A test that
 * reads a box after a later frame step holds a reference of its own, because leaving the screen
 * can drop the last other one.
 */
#include "widgets/YULK_GameMsgBox.h"

#include "framework/buttons/MsgBoxTestSupport.h"
#include "framework/ui/GameMsgBox.h"

namespace {

using namespace buttonstest;

const engine::Color3B kPlainColor(105, 54, 33);
const engine::Color3B kSceneColor(222, 241, 255);

class YULK_GameMsgBoxTest : public ButtonsTest {
protected:
    // The box gets no callbacks, so tapping its button reports nothing to the screen. The returned
    // pointer is not retained: a caller that reads it after the frame in which the box leaves must
    // retain it first.
    YULK_GameMsgBox* ShowReward(const char* text) {
        YULK_GameMsgBox* box = YULK_GameMsgBox::create();
        box->ShowMessage(text, MSG_BOX_CONFIRM, screen, nullptr, nullptr, 0, 1, true);
        return box;
    }
};

TEST_F(YULK_GameMsgBoxTest, BoxShownBeforeTheLookIsSetUsesThePlainDefaults) {
    // A test that ran earlier may have set the static look, and the defaults show only while none
    // is set.
    ForgetLook<YULK_GameMsgBox>();
    YULK_GameMsgBox* box = ShowReward("reward");
    EXPECT_STREQ(YULK_GameMsgBox::m_cImgPlistName, "msg-box.plist");
    EXPECT_EQ(YULK_GameMsgBox::m_cColor, kPlainColor);
    EXPECT_FLOAT_EQ(YULK_GameMsgBox::m_fWordSize, 30);
    EXPECT_EQ(FrameOf(BackgroundOf(box)), "msg-box-bg-1.png");
    ASSERT_EQ(LinesOf(box).size(), 1u);
    EXPECT_EQ(LinesOf(box)[0]->getColor(), kPlainColor);
    EXPECT_FLOAT_EQ(LinesOf(box)[0]->getFontSize(), 30);
    box->CloseDialog(0);

    YULK_GameMsgBox::InitMessageBox(nullptr, kSceneColor, 32);
    box = ShowReward("reward");
    EXPECT_EQ(LinesOf(box)[0]->getColor(), kSceneColor);
    EXPECT_FLOAT_EQ(LinesOf(box)[0]->getFontSize(), 32);
    box->CloseDialog(0);

    // A skin whose sheet is missing: the box still shows its text.
    YULK_GameMsgBox::InitMessageBox("skin", kSceneColor, 32);
    // Capturing starts before the box is shown, as the missing frame is logged while it is being
    // built.
    LogCapture log;
    box = ShowReward("reward");
    // The skin name goes in front of the frame name with an underscore: "skin" turns
    // msg-box-bg-1.png into skin_msg-box-bg-1.png.
    EXPECT_TRUE(log.contains("no frame [skin_msg-box-bg-1.png]"));
    EXPECT_TRUE(box->isRunning());
    EXPECT_EQ(LinesOf(box).size(), 1u);
    EXPECT_TRUE(ButtonsOf(box).empty()) << "no button frame in the skin";
    box->CloseDialog(0);
    YULK_GameMsgBox::InitMessageBox(nullptr, kSceneColor, 32);
}

TEST_F(YULK_GameMsgBoxTest, EachClassKeepsItsOwnColourAndSize) {
    GameMsgBox::InitMessageBox(nullptr, kSceneColor, 32);
    // Both classes get their values before either box is shown. If they shared one look, this
    // later call would win and the shared box would also show (1, 2, 3) and 20.
    YULK_GameMsgBox::InitMessageBox(nullptr, engine::Color3B(1, 2, 3), 20);
    GameMsgBox* shared = GameMsgBox::shareMessageBox();
    shared->ShowMessage("shared", MSG_BOX_CONFIRM, screen, nullptr, nullptr, 0, 1, false);
    YULK_GameMsgBox* own = ShowReward("own");
    EXPECT_EQ(LinesOf(shared)[0]->getColor(), kSceneColor);
    EXPECT_FLOAT_EQ(LinesOf(shared)[0]->getFontSize(), 32);
    EXPECT_EQ(LinesOf(own)[0]->getColor(), engine::Color3B(1, 2, 3));
    EXPECT_FLOAT_EQ(LinesOf(own)[0]->getFontSize(), 20);
    GameMsgBox::InitMessageBox(nullptr, engine::Color3B(9, 9, 9), 40);
    EXPECT_EQ(YULK_GameMsgBox::m_cColor, engine::Color3B(1, 2, 3)) << "and the reverse";
    EXPECT_FLOAT_EQ(YULK_GameMsgBox::m_fWordSize, 20);
    own->CloseDialog(0);
    shared->CloseDialog(0);
    GameMsgBox::InitMessageBox(nullptr, kSceneColor, 32);
    YULK_GameMsgBox::InitMessageBox(nullptr, kSceneColor, 32);
}

TEST_F(YULK_GameMsgBoxTest, StackedBoxesNestTheTouchCountOfTheLayersBehind) {
    GameMsgBox* shared = GameMsgBox::shareMessageBox();
    shared->ShowMessage("below", MSG_BOX_CONFIRM, screen, nullptr, nullptr, 0, 1, true);
    ZorvButton* below = ButtonsOf(shared)[0];
    // Over this test the screen's count runs 1, 2, 1, 0: each open box holds one, and the screen
    // takes touches again only at 0.
    EXPECT_EQ(screen->m_iTouchDisableCount, 1);
    YULK_GameMsgBox* above = ShowReward("above");
    above->retain();  // looked at after it has gone
    EXPECT_EQ(screen->m_iTouchDisableCount, 2);
    EXPECT_EQ(below->m_iTouchDisableCount, 1) << "the upper box switches the lower box's button off";
    EXPECT_TRUE(ButtonsOf(above)[0]->isTouchEnabled());
    engine::stepSeconds(0.2f);
    Tap(ButtonsOf(above)[0]);
    engine::stepFrames(1);
    EXPECT_FALSE(above->isRunning());
    above->release();
    EXPECT_EQ(screen->m_iTouchDisableCount, 1);
    EXPECT_FALSE(screen->isTouchEnabled());
    EXPECT_TRUE(below->isTouchEnabled());
    shared->CloseDialog(0);
    EXPECT_EQ(screen->m_iTouchDisableCount, 0);
    EXPECT_TRUE(screen->isTouchEnabled());
}

TEST_F(YULK_GameMsgBoxTest, BoxIsReleasedAtTheEndOfTheFrameInWhichItLeaves) {
    YULK_GameMsgBox* box = ShowReward("reward");
    // Without this reference the checks after the box has left, and the second ShowMessage, would
    // use a freed object.
    box->retain();
    // The step also drains the autorelease pool, so the reference from create is gone and the
    // count below is 2, not 3.
    engine::stepSeconds(0.2f);
    EXPECT_EQ(box->getReferenceCount(), 2u) << "its parent and this test";
    Tap(ButtonsOf(box)[0]);
    engine::stepFrames(1);
    EXPECT_FALSE(box->isRunning());
    EXPECT_EQ(box->getReferenceCount(), 1u) << "only this test holds it now";
    EXPECT_TRUE(screen->calls.empty()) << "the reward box has no callbacks";
    box->ShowMessage("again", MSG_BOX_TIP, screen, nullptr, nullptr, 0, 1, true);
    EXPECT_TRUE(box->isRunning()) << "a box can be shown again while it lives";
    box->CloseDialog(0);
    engine::stepFrames(1);
    EXPECT_EQ(box->getReferenceCount(), 1u);
    box->release();

    // This layer is never put on the stage, so ShowMessage has nowhere to show the box. The
    // reference that new gives the test is returned by the release at the end.
    ZorvGameLayer* offStage = new ZorvGameLayer(nullptr);
    YULK_GameMsgBox* unused = YULK_GameMsgBox::create();
    unused->retain();
    unused->ShowMessage("lost", MSG_BOX_CONFIRM, offStage, nullptr, nullptr, 0, 1, true);
    engine::stepFrames(1);
    EXPECT_EQ(unused->getReferenceCount(), 1u) << "nothing holds a box that was not shown";
    unused->release();
    offStage->release();
}

TEST_F(YULK_GameMsgBoxTest, CountdownTipWithoutADelayStaysUntilTheScreenClosesIt) {
    for (MessageBoxType type : {MSG_BOX_TIP_COUNTDOWN, MSG_BOX_TIP_COUNTDOWN_LARGE}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        YULK_GameMsgBox* box = YULK_GameMsgBox::create();
        // The sixth argument is the delay in seconds. With 0 the text has no counter and ten
        // seconds pass without a close; with 2 below, the text starts as "closing (2)" and the box
        // is gone at 2.1 seconds.
        box->ShowMessage("waiting", type, screen, nullptr, nullptr, 0, 1, true);
        engine::stepSeconds(10);
        ASSERT_TRUE(box->isRunning());
        EXPECT_EQ(box->m_pLabel->getString(), "waiting");
        box->CloseDialog(0);
        EXPECT_FALSE(box->isRunning());

        box = YULK_GameMsgBox::create();
        // This box closes itself while time is stepped, so isRunning can be read afterwards only
        // through a held reference.
        box->retain();
        box->ShowMessage("closing", type, screen, nullptr, nullptr, 2, 1, true);
        EXPECT_EQ(box->m_pLabel->getString(), "closing (2)");
        engine::stepSeconds(2.1f);
        EXPECT_FALSE(box->isRunning()) << "a given delay still counts down and closes";
        box->release();
    }
}

}  // namespace
