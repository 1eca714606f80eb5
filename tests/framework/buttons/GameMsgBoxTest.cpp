/*
 * Checks the shared message box by showing a message over a recording screen, letting engine time
 * pass, and then reading the box's nodes and the callbacks the screen noted. Show is the usual way
 * in: it decides which callbacks are set, while type, delay and autoClose decide how the box ends.
 * Time moves on in steps that stop shortly before and shortly after a deadline, so no check hangs
 * on one exact frame. Loops reuse the same box, and clear the recorded calls where a case expects
 * its own.
 */
#include "engine/LabelTTF.h"
#include "framework/ui/GameMsgBox.h"

#include "MsgBoxTestSupport.h"

#include <cstring>

namespace {

using namespace buttonstest;

// Differs from the (105, 54, 33) that ForgetLook sets, so text in this colour shows that the
// argument of InitMessageBox was used.
const engine::Color3B kSceneColor(222, 241, 255);

class GameMsgBoxTest : public ButtonsTest {
protected:
    // The base set-up comes first, as it makes the running scene, the layout values and the
    // screen. Colour and font size are set before the box is fetched; the large look's lines take
    // the 32, the small look's label stays at 24.
    void SetUp() override {
        ButtonsTest::SetUp();
        GameMsgBox::InitMessageBox(nullptr, kSceneColor, 32);
        box = GameMsgBox::shareMessageBox();
    }
    // Shows a modal message on the screen. A false flag passes a null selector, which is how the
    // tests reach the cases without a callback. With the defaults both callbacks are set and
    // autoClose is 1, so a countdown that runs out reports "cancel".
    void Show(const char* text, MessageBoxType type, float delay = 0, bool withCancel = true, int autoClose = 1,
              bool withConfirm = true) {
        box->ShowMessage(text, type, screen, withConfirm ? engine::menuSelector(&Screen::OnOk) : nullptr,
                         withCancel ? engine::menuSelector(&Screen::OnCancel) : nullptr, delay, autoClose, true);
    }
    GameMsgBox* box = nullptr;
};

// Shows the types one after another without closing the box in between, so a button, corner or
// scale left over from one case would fail the next. The delays of 10 and 5 seconds outlast the
// 0.2 seconds a case runs, so no timer ends the box inside the loop.
TEST_F(GameMsgBoxTest, EveryTypeHasItsLookButtonsAndPopIn) {
    struct Case {
        MessageBoxType type;
        float delay;
        bool large;
        std::vector<engine::Point> buttons;  // pixels on the background
        bool popIn;
        float boxScale;
        const char* label;  // the small look's text
    };
    // The large background is 580 pixels wide: a single button sits at its middle, 290, and a pair
    // sits 140 to each side, at 150 and 430.
    const Case cases[] = {
        {MSG_BOX_CONFIRM_CANCEL, 0, true, {{150, 70}, {430, 70}}, true, 1, nullptr},
        {MSG_BOX_CONFIRM, 0, true, {{290, 70}}, true, 1, nullptr},
        {MSG_BOX_CONFIRM_COUNTDOWN, 10, true, {{290, 70}}, true, 1, nullptr},
        {MSG_BOX_TIP, 0, false, {}, false, 1, "hello"},
        {MSG_BOX_TIP_COUNTDOWN_LARGE, 5, false, {}, true, 1.3f, "hello (5)"},
        {MSG_BOX_TIMED_CONFIRM, 0, false, {}, true, 1, "hello"},
        {MSG_BOX_TIP_COUNTDOWN, 5, false, {}, false, 1, "hello (5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        Show("hello", c.type, c.delay);
        ASSERT_TRUE(box->isRunning());
        EXPECT_EQ(box->getParent(), screen);
        EXPECT_EQ(box->getZOrder(), 1000001);
        EXPECT_EQ(box->getPositionInPixels(), engine::Vec2(640, 360));
        EXPECT_FLOAT_EQ(box->getScale(), c.boxScale);
        EXPECT_EQ(box->m_iMsgBoxType, c.type);
        engine::Node* bg = BackgroundOf(box);
        EXPECT_EQ(Dims(box), c.large);
        EXPECT_EQ(FrameOf(bg), c.large ? "msg-box-bg-1.png" : "msg-box-bg-0.png");
        EXPECT_FLOAT_EQ(bg->getScale(), c.popIn ? 0.75f : 1.0f);
        std::vector<ZorvButton*> buttons = ButtonsOf(box);
        ASSERT_EQ(buttons.size(), c.buttons.size());
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->getParent(), bg);
            EXPECT_EQ(buttons[i]->getPositionInPixels(), c.buttons[i]);
        }
        if (c.large) {
            EXPECT_EQ(bg->getContentSize(), engine::Size(580, 280)) << "the text area plus its margins";
            EXPECT_FALSE(box->m_pLabel->isVisible());
            // The four corner pictures share one frame and differ in their flips. Child order
            // counts: the first is the top left one at (0, 280), flipped both ways, the last the
            // bottom right one at (580, 0), unflipped.
            std::vector<engine::Sprite*> corners;
            for (engine::Node* n : bg->getChildren()) {
                if (FrameOf(n) == "msg-box-bianjiao.png") corners.push_back(static_cast<engine::Sprite*>(n));
            }
            ASSERT_EQ(corners.size(), 4u);
            EXPECT_TRUE(corners[0]->isFlipX() && corners[0]->isFlipY());
            EXPECT_EQ(corners[0]->getAnchorPoint(), engine::Vec2(0, 1));
            EXPECT_EQ(corners[0]->getPosition(), engine::Vec2(0, 280));
            EXPECT_TRUE(!corners[3]->isFlipX() && !corners[3]->isFlipY());
            EXPECT_EQ(corners[3]->getPosition(), engine::Vec2(580, 0));
        } else {
            EXPECT_TRUE(box->m_pLabel->isVisible());
            EXPECT_EQ(box->m_pLabel->getString(), c.label);
            EXPECT_EQ(box->m_pLabel->getPosition(), engine::Vec2(200, 55));
            EXPECT_FLOAT_EQ(box->m_pLabel->getFontSize(), 24);
        }
        // The confirm countdown has a label of its own for the seconds; the countdown tips write
        // them into the text instead, as in "hello (5)".
        EXPECT_EQ(box->m_pCountDownLabel != nullptr, c.type == MSG_BOX_CONFIRM_COUNTDOWN);
        engine::stepSeconds(0.2f);
        EXPECT_FLOAT_EQ(bg->getScale(), 1.0f) << "grown to full size in 0.15 s";
    }
    box->CloseDialog(0);
    EXPECT_FALSE(box->isRunning());
    EXPECT_TRUE(screen->calls.empty()) << "closing by the screen calls nothing";
}

// The records link the buttons by id: entry 2 of the confirm record names 2, the cancel button,
// and entry 3 of the cancel record leads back to 1. Ids start at 1 here, so the 0 in the cancel
// record names neither button.
TEST_F(GameMsgBoxTest, ConfirmAndCancelFocusRecordsOfTheTwoButtonBox) {
    Show("hello", MSG_BOX_CONFIRM_CANCEL);
    ASSERT_EQ(box->m_vcTVTouchInfo.size(), 2u);
    const TVTouchInfo& ok = box->m_vcTVTouchInfo[0];
    const TVTouchInfo& cancel = box->m_vcTVTouchInfo[1];
    EXPECT_EQ(ok.iID, 1);
    EXPECT_EQ(ok.iOri[2], 2);
    EXPECT_EQ(ok.ptEx, engine::Point(285, 188));
    EXPECT_EQ(cancel.iID, 2);
    EXPECT_EQ(cancel.iOri[3], 1);
    EXPECT_EQ(cancel.iOri[2], 0);
    EXPECT_EQ(ok.pNode, ButtonsOf(box)[0]);
}

TEST_F(GameMsgBoxTest, LargeBoxLinesAreRaisedByTheirCountOrWidth) {
    struct Case {
        std::string text;
        std::size_t lines;
        float firstY;
    };
    // Font 32: line height h (the engine font's); the first line's base is 210 raised by
    // h/3, 2h/3 or 4h/3, and each line sits 8 plus its own height lower.
    const float h = engine::LabelTTF::lineHeightFor(32);
    // firstY is the lower edge of the line, as lines are anchored at (0.5, 0). If h were 36, three
    // lines would be raised by 24: the first at 210 + 24 - 8 - 36 = 190, the second at 146. A
    // wrapped text stays one label of two or three rows, hence 2h and 3h.
    const Case cases[] = {
        {"one!@two!@three", 3, 210 + 2 * h / 3 - 8 - h},
        {"one!@two", 2, 210 + h / 3 - 8 - h},
        {"a!@b!@c!@d", 4, 210 + 4 * h / 3 - 8 - h},
        {"short", 1, 210 - 8 - h},
        {std::string(30, 'a'), 1, 210 + h / 3 - 8 - 2 * h},      // wider than the area: wraps once
        {std::string(60, 'a'), 1, 210 + 2 * h / 3 - 8 - 3 * h},  // wider than twice the area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Show(c.text.c_str(), MSG_BOX_CONFIRM);
        std::vector<ZorvLableText*> lines = LinesOf(box);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_NEAR(lines[0]->getPositionY(), c.firstY, 1e-3);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FLOAT_EQ(lines[i]->getPositionX(), 290);
            EXPECT_EQ(lines[i]->getAnchorPoint(), engine::Vec2(0.5f, 0));
            EXPECT_EQ(lines[i]->getColor(), kSceneColor);
            EXPECT_FLOAT_EQ(lines[i]->getFontSize(), 32);
            if (i > 0) {
                EXPECT_NEAR(lines[i]->getPositionY(), lines[i - 1]->getPositionY() - 8 - h, 1e-3);
            }
        }
    }
    std::vector<std::string> parts;
    // Neighbouring separators and one at the end each yield an empty part, so three separators
    // give four parts.
    GameMsgBoxBase::cutString(parts, "x!@!@y!@");
    EXPECT_EQ(parts, (std::vector<std::string>{"x", "", "y", ""}));
}

TEST_F(GameMsgBoxTest, ButtonsQueueTheirCallbackForTheNextTickAndClose) {
    Show("hello", MSG_BOX_CONFIRM_CANCEL);
    engine::stepSeconds(0.2f);
    std::vector<ZorvButton*> buttons = ButtonsOf(box);
    Tap(buttons[1]);
    EXPECT_TRUE(screen->calls.empty()) << "not inside the touch";
    // After this frame the box is already off the stage while the record is still empty; the
    // callback runs in the frames that follow, so it finds the box closed.
    engine::stepFrames(1);
    EXPECT_FALSE(box->isRunning());
    EXPECT_TRUE(screen->calls.empty());
    engine::stepFrames(3);
    ASSERT_EQ(screen->names(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(screen->calls[0].sender, screen) << "called with the operate layer";

    Show("hello", MSG_BOX_CONFIRM_CANCEL, 0, /*withCancel=*/false);
    engine::stepSeconds(0.2f);
    Tap(ButtonsOf(box)[1]);
    engine::stepSeconds(0.2f);
    EXPECT_FALSE(box->isRunning()) << "without a cancel callback the button only closes";
    EXPECT_EQ(screen->calls.size(), 1u);
}

TEST_F(GameMsgBoxTest, AutomaticCloseCancelsOnlyWhenAskedAndACancelIsSet) {
    struct Case {
        MessageBoxType type;
        bool withCancel;
        int autoClose;
        const char* called;
    };
    // The delay is 5 seconds, checked at 4.9 and 5.2. With autoClose 1 the cancel callback is
    // called if set, otherwise confirm, as in the first case; with autoClose 0 confirm is called
    // although a cancel is set. The last case shows the rule for a tip without buttons.
    const Case cases[] = {{MSG_BOX_CONFIRM, false, 1, "ok"},
                          {MSG_BOX_CONFIRM_CANCEL, true, 1, "cancel"},
                          {MSG_BOX_CONFIRM_CANCEL, true, 0, "ok"},
                          {MSG_BOX_TIP, true, 1, "cancel"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.called);
        screen->calls.clear();
        Show("hello", c.type, 5, c.withCancel, c.autoClose);
        engine::stepSeconds(4.9f);
        EXPECT_TRUE(box->isRunning());
        EXPECT_TRUE(screen->calls.empty());
        engine::stepSeconds(0.3f);
        EXPECT_FALSE(box->isRunning());
        EXPECT_EQ(screen->names(), std::vector<std::string>{c.called});
    }
}

TEST_F(GameMsgBoxTest, CountdownsShowTheSecondsLeftAndEndTheBoxAtZero) {
    // The extra 0.1 second puts the checks just behind the ticks: "2" at 1.1, "1" at 2.1, gone at
    // 3.1. No cancel is set, so running out calls confirm.
    Show("wait", MSG_BOX_TIP_COUNTDOWN, 3, /*withCancel=*/false);
    EXPECT_EQ(box->m_pLabel->getString(), "wait (3)");
    engine::stepSeconds(1.1f);
    EXPECT_EQ(box->m_pLabel->getString(), "wait (2)");
    engine::stepSeconds(1.0f);
    EXPECT_EQ(box->m_pLabel->getString(), "wait (1)");
    EXPECT_TRUE(screen->calls.empty());
    engine::stepSeconds(1.0f);
    EXPECT_FALSE(box->isRunning());
    EXPECT_EQ(screen->names(), std::vector<std::string>{"ok"});

    screen->calls.clear();
    Show("ask", MSG_BOX_CONFIRM_COUNTDOWN, 10);
    EXPECT_STREQ(box->m_pCountDownLabel->m_szText, "10");
    EXPECT_EQ(box->m_pCountDownLabel->getPositionInPixels(), engine::Vec2(535, 45));
    EXPECT_EQ(box->m_pCountDownLabel->getColor(), kSceneColor);
    engine::stepSeconds(1.1f);
    EXPECT_STREQ(box->m_pCountDownLabel->m_szText, "9");
    // By now 1.1 + 8.0 = 9.1 seconds have passed, and nine ticks down from 10 leave 1. The next
    // second ends the box, with cancel because that callback is set.
    engine::stepSeconds(8.0f);
    EXPECT_STREQ(box->m_pCountDownLabel->m_szText, "1");
    EXPECT_TRUE(screen->calls.empty());
    engine::stepSeconds(1.0f);
    EXPECT_FALSE(box->isRunning());
    EXPECT_EQ(screen->names(), std::vector<std::string>{"cancel"});
}

TEST_F(GameMsgBoxTest, CountdownTipWithoutADelayStaysUpAndAShortDelayStillCloses) {
    // Without a delay a countdown tip (4, 6) is a waiting tip as type 3 is: plain text, no
    // enlargement, up until the screen closes it. A delay below one second counts from 1.
    struct Case {
        MessageBoxType type;
        float delay;
        const char* label;  // the small look's text; null for the large look
        float boxScale;
        float goneBy;  // 0: still up after 10 s
    };
    // The null label belongs to a case that closes by itself, so the waiting branch below never
    // compares with a null text.
    const Case cases[] = {{MSG_BOX_TIP_COUNTDOWN, 0, "wait", 1, 0},
                          {MSG_BOX_TIP_COUNTDOWN_LARGE, 0, "wait", 1, 0},
                          {MSG_BOX_TIP, 0, "wait", 1, 0},
                          {MSG_BOX_TIP_COUNTDOWN, 0.5f, "wait (1)", 1, 1.2f},
                          {MSG_BOX_TIP_COUNTDOWN_LARGE, 0.5f, "wait (1)", 1.3f, 1.2f},
                          {MSG_BOX_CONFIRM_COUNTDOWN, 0.5f, nullptr, 1, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " delay " << c.delay);
        screen->calls.clear();
        Show("wait", c.type, c.delay, /*withCancel=*/false);
        if (c.label) {
            EXPECT_EQ(box->m_pLabel->getString(), c.label);
        }
        EXPECT_FLOAT_EQ(box->getScale(), c.boxScale);
        if (c.goneBy == 0) {
            engine::stepSeconds(10);
            ASSERT_TRUE(box->isRunning()) << "a waiting tip stays until the screen closes it";
            EXPECT_EQ(box->m_pLabel->getString(), c.label) << "no countdown runs";
            EXPECT_TRUE(screen->calls.empty());
            box->CloseDialog(0);
            EXPECT_FALSE(box->isRunning());
            continue;
        }
        // A delay of 0.5 taken as it is would have ended by 0.9; the box still being up shows the
        // count from a full second. It is gone 0.3 seconds later, at 1.2.
        engine::stepSeconds(0.9f);
        EXPECT_TRUE(box->isRunning());
        engine::stepSeconds(c.goneBy - 0.9f);
        EXPECT_FALSE(box->isRunning());
    }
}

TEST_F(GameMsgBoxTest, TimedConfirmCallsBackWithTheBoxOrJustClosesWithoutACallback) {
    struct Case {
        float delay;
        bool withConfirm;
        float upAt;
    };
    // A delay of 0 means about three seconds for this type: up at 2.9, gone at 3.1. The 2.7 loses
    // its fraction, so that box is up at 1.9 and gone at 2.1.
    const Case cases[] = {{0, true, 2.9f}, {2.7f, true, 1.9f}, {0, false, 2.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " confirm " << c.withConfirm);
        screen->calls.clear();
        Show("timed", MSG_BOX_TIMED_CONFIRM, c.delay, false, 1, c.withConfirm);
        engine::stepSeconds(c.upAt);
        EXPECT_TRUE(box->isRunning());
        EXPECT_TRUE(screen->calls.empty());
        engine::stepSeconds(0.2f);
        EXPECT_FALSE(box->isRunning());
        if (c.withConfirm) {
            ASSERT_EQ(screen->names(), std::vector<std::string>{"ok"});
            EXPECT_EQ(screen->calls[0].sender, box) << "called at once with the box";
        } else {
            EXPECT_TRUE(screen->calls.empty());
        }
    }
}

TEST_F(GameMsgBoxTest, NewMessageReplacesTheOldOneAndTouchComesBackOnce) {
    Show("first", MSG_BOX_CONFIRM, 5);
    EXPECT_EQ(screen->m_iTouchDisableCount, 1);
    EXPECT_FALSE(screen->isTouchEnabled());
    // The count must stay 1 across the replacement: at 2, the single CloseDialog below would leave
    // the screen without touch.
    box->ShowMessage("second", MSG_BOX_TIP, screen, nullptr, nullptr, 0, 1, true);
    EXPECT_EQ(screen->m_iTouchDisableCount, 1) << "the replaced box gave its disabling back";
    EXPECT_TRUE(ButtonsOf(box).empty());
    EXPECT_EQ(box->m_pLabel->getString(), "second");
    // Six seconds go past the 5-second delay of the first message, whose timer would otherwise
    // close the second one and call the screen.
    engine::stepSeconds(6);
    EXPECT_TRUE(box->isRunning()) << "the first message's timer went with it";
    EXPECT_TRUE(screen->calls.empty());
    box->CloseDialog(0);
    EXPECT_EQ(screen->m_iTouchDisableCount, 0);
    EXPECT_TRUE(screen->isTouchEnabled());
    EXPECT_TRUE(screen->isKeypadEnabled());

    box->ShowMessage("not modal", MSG_BOX_TIP, screen, nullptr, nullptr, 0, 1, false);
    EXPECT_TRUE(screen->isTouchEnabled());
    box->CloseDialog(0);
}

TEST_F(GameMsgBoxTest, TextIsCopiedWithABound) {
    char text[2000];
    std::memset(text, 'x', sizeof text);
    text[sizeof text - 1] = '\0';
    // 1999 characters go in and 1023 are kept. Changing the buffer afterwards shows that neither
    // the box nor its label reads the caller's memory.
    Show(text, MSG_BOX_TIP);
    EXPECT_EQ(box->m_strMsg.size(), 1023u);
    text[0] = 'y';
    EXPECT_EQ(box->m_strMsg[0], 'x');
    EXPECT_EQ(box->m_pLabel->getString()[0], 'x');
    box->CloseDialog(0);
}

TEST_F(GameMsgBoxTest, LayerOffTheStageShowsNothing) {
    // Never gets a parent, so the reference from new stays with the test, which releases it at the
    // end.
    ZorvGameLayer* offStage = new ZorvGameLayer(nullptr);
    LogCapture log;
    box->ShowMessage("lost", MSG_BOX_CONFIRM, offStage, nullptr, nullptr, 0, 1, true);
    EXPECT_FALSE(box->isRunning());
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_TRUE(log.contains("GameMsgBox::ShowMessage---no layer on the stage"));
    box->ShowMessage("lost", MSG_BOX_CONFIRM, nullptr, nullptr, nullptr, 0, 1, true, nullptr);
    EXPECT_FALSE(box->isRunning());
    offStage->release();
    EXPECT_EQ(screen->m_iTouchDisableCount, 0);
}

}  // namespace
