/*
 * Drives text input boxes through touches, typed text and keyboard events, and checks the text,
 * the cursor and what the owner is told. A tap gives a box the keyboard; typing and deleting then
 * go through the engine's input dispatcher and act at that box's cursor. The boxes share static
 * state, the keyboard owner and the keyboard-shown flag, so taking or closing the keyboard in one
 * affects the others and the buttons. The height listener is shared through the platform bridge,
 * whose record pump one test starts to deliver reports frame by frame.
 */
#include "widgets/LobbyTextInput.h"

#include "LobbyWidgetsTestSupport.h"
#include "engine/IMEDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/LabelTTF.h"
#include "framework/platform/OsApiAndroid.h"
#include "framework/ui/ZorvButton.h"

#include <jni.h>

// The bridge's native for keyboard-height reports, as the host's Java side calls it.
extern "C" JNIEXPORT void JNICALL Java_com_vendrasol_common_AndroidApi_nativeCallBackKeyboardChanged(JNIEnv*, jclass,
                                                                                                     jint, jint);

namespace {

using namespace lobbywidgetstest;
using engine::Vec2;

// The box's own coordinates are centred on its position, so this point is in the middle of the
// default box and tapping it hits the box.
const Vec2 kBoxAt(400, 300);
const float kFontSize = 24;

class LobbyTextInputTest : public LobbyWidgetsTest {
protected:
    void SetUp() override {
        LobbyWidgetsTest::SetUp();
        LoadSheet();
    }
    void TearDown() override {
        // Taken off the scheduler before it is released, so no later frame calls a pump that is
        // gone. Tests that did not start one leave the pointer null.
        if (pump) {
            engine::Director::instance().getScheduler().unscheduleAllForTarget(pump);
            pump->release();
        }
        LobbyWidgetsTest::TearDown();
    }
    // Makes a box without adding it to the owner, so nothing here keeps it alive beyond the frame.
    // The listener test relies on that.
    LobbyTextInput* NewBox(ZorvGameLayer* owner, const engine::Size& size = engine::Size(300, 0), bool singleLine = true) {
        return LobbyTextInput::textInputWithDefaultText("tap here", size, "input_cursor.png", owner, singleLine,
                                                        engine::TextAlignment::Left, "Arial", kFontSize);
    }
    LobbyTextInput* Box(ZorvGameLayer* owner, const Vec2& at = kBoxAt, const engine::Size& size = engine::Size(300, 0),
                        bool singleLine = true) {
        LobbyTextInput* box = NewBox(owner, size, singleLine);
        box->setPosition(at);
        owner->addChild(box);
        return box;
    }
    // A point of character i of `box` in the box's parent: its left or right quarter.
    static Vec2 OnCharacter(const LobbyTextInput* box, int i, bool right) {
        // The character rectangles are relative to the box, so its position is added to reach the
        // parent's coordinates. The quarter points stay clear of the middle, where the choice of
        // side changes: a character from x 10 to 18 is touched at 12 or at 16.
        const engine::Rect& r = box->GetElements()[static_cast<std::size_t>(i)].rect;
        const float x = right ? r.getMinX() + r.size.width * 0.75f : r.getMinX() + r.size.width * 0.25f;
        return box->getPosition() + Vec2(x, r.getMidY());
    }
    // An empty path means a press and a release at the same point.
    static void Tap(const Vec2& p) { Drag(p, {}); }
    // The text goes to whatever field is attached to the keyboard, not to a box named here, so a
    // test has to tap a box first.
    static void Type(const std::string& text) { engine::IMEDispatcher::instance().dispatchInsertText(text); }
    static void Delete() { engine::IMEDispatcher::instance().dispatchDeleteBackward(); }
    // The bridge's record pump, as the application scene starts it on Android.
    void StartRecordPump() {
        pump = new OsApiAndroid();
        pump->StartCocosScheduler();
    }

    OsApiAndroid* pump = nullptr;
};

TEST_F(LobbyTextInputTest, CharactersAreUtf8SequencesMeasuredWithTheLabelFont) {
    std::vector<LobbyTextInput::TextElement> elements;
    // The length is in bytes: one for "a" and three for the next character, 4 in all.
    LobbyTextInput::JudgeTextElemetInfo("a\xE4\xB8\xAD", 4, elements);
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].iLength, 1);
    EXPECT_EQ(elements[1].iOffset, 1);
    EXPECT_EQ(elements[1].iLength, 3);
    // The literal is split because a hex escape takes in every hex digit after it, and "a" and "b"
    // are hex digits. The same vector is passed again; a size of 2 rather than 4 shows that the
    // old elements were replaced.
    LobbyTextInput::JudgeTextElemetInfo("\xB8" "ab", 3, elements);
    ASSERT_EQ(elements.size(), 2u) << "a stray continuation byte starts no character";

    LobbyTextInput* box = Box(screen);
    box->SetInputString("a\xE4\xB8\xAD");
    ASSERT_EQ(box->GetElements().size(), 2u);
    const float a = engine::LabelTTF::measureWidth("a", kFontSize);
    EXPECT_FLOAT_EQ(box->GetElements()[0].rect.size.width, a);
    // The second width is that of both characters together less that of the first, so the
    // rectangles join up exactly as the label draws the text.
    EXPECT_FLOAT_EQ(box->GetElements()[1].rect.size.width, engine::LabelTTF::measureWidth("a\xE4\xB8\xAD", kFontSize) - a);
    EXPECT_FLOAT_EQ(box->GetElements()[1].rect.getMinX(), box->GetElements()[0].rect.getMaxX());
    // The cursor index is that of the character before the cursor, so 1 means after the second and
    // last character.
    EXPECT_EQ(box->GetCursorIndex(), 1);
}

TEST_F(LobbyTextInputTest, TouchPutsTheCursorBetweenCharactersAndTypingGoesThere) {
    LobbyTextInput* box = Box(screen);
    box->SetInputString("abc");
    Tap(OnCharacter(box, 0, false));
    EXPECT_EQ(LobbyTextInput::m_pKeyboardOwner, box);
    // -1 puts the cursor before the first character. Typing "x" there makes it element 0, and the
    // index moves on to 0.
    EXPECT_EQ(box->GetCursorIndex(), -1);
    Delete();
    EXPECT_EQ(box->GetInputString(), "abc") << "nothing before the cursor";
    Type("x");
    EXPECT_EQ(box->GetInputString(), "xabc");
    EXPECT_EQ(box->GetCursorIndex(), 0);
    EXPECT_TRUE(screen->has("text:xabc"));

    // After the insertion the text is "xabc", so element 2 is "b". Its right half puts the cursor
    // behind it, and deleting removes "b" and steps back to index 1.
    Tap(OnCharacter(box, 2, true));  // the right half of "b"
    EXPECT_EQ(box->GetCursorIndex(), 2);
    Delete();
    EXPECT_EQ(box->GetInputString(), "xac");
    EXPECT_TRUE(screen->has("delete:b"));
    EXPECT_EQ(box->GetCursorIndex(), 1);
    // The cursor stands at the right end of the character before it.
    EXPECT_FLOAT_EQ(box->GetCursor()->getPositionX(), box->GetElements()[1].rect.getMaxX());

    // The owner now claims typed characters for itself, so the box must leave its text alone.
    screen->refuseChars = true;
    Type("y");
    EXPECT_EQ(box->GetInputString(), "xac") << "the owner took the character";
}

TEST_F(LobbyTextInputTest, LimitOfElevenRefusesATwelfthDigitAndAPastePastItWhole) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;
        std::string text;
    };
    // The refused paste would make 10 + 2 = 12 characters. It is dropped entirely, not shortened
    // to the one digit that still fits.
    const std::vector<Case> cases = {
        {"eleven digits fit", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1"}, "12345678901"},
        {"a twelfth is refused", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2"}, "12345678901"},
        {"a paste that would pass the limit is refused whole", {"1234567890", "12"}, "1234567890"},
        {"a paste that fills it is taken", {"1234567890", "1"}, "12345678901"},
    };
    for (const Case& c : cases) {
        LobbyTextInput* box = Box(screen);
        box->m_iMaxCharNum = 11;
        Tap(kBoxAt);
        for (const std::string& t : c.typed) Type(t);
        EXPECT_EQ(box->GetInputString(), c.text) << c.name;
        // The next case puts its box at the same point, so this one has to go first for the tap to
        // reach the new one.
        box->removeFromParent();
    }
}

TEST_F(LobbyTextInputTest, EnterGoesOnlyToAnOwnerThatHearsTheKeyboard) {
    LobbyTextInput* plain = Box(screen);
    Tap(kBoxAt);
    Type("ab");
    Type("\n");
    EXPECT_EQ(plain->GetInputString(), "ab");
    EXPECT_TRUE(plain->GetTextField()->isAttachedWithIME()) << "the keyboard stays";
    // Removed before the second half, which taps the same point for a box with another owner.
    plain->removeFromParent();

    KeyboardScreen* keyboard = AddNew(scene, new KeyboardScreen());
    Box(keyboard);
    Tap(kBoxAt);
    Type("\n");
    EXPECT_TRUE(keyboard->has("enter"));
}

TEST_F(LobbyTextInputTest, TwoBoxesHandTheKeyboardOverAndATouchOutsideClosesIt) {
    // The button belongs to the scene and not to the boxes' owner, which shows that switching
    // buttons off reaches beyond the owner.
    ZorvButton* button = ZorvButton::create("btn_price.png", nullptr, nullptr, nullptr, screen, nullptr);
    button->SetBtnPos(Vec2(100, 600));
    scene->addChild(button);
    KeyboardScreen* owner = AddNew(scene, new KeyboardScreen());
    LobbyTextInput* first = Box(owner, Vec2(400, 300));
    LobbyTextInput* second = Box(owner, Vec2(400, 200));
    EXPECT_TRUE(first->isTouchEnabled()) << "the first box of a parent handles its touches";
    EXPECT_FALSE(second->isTouchEnabled());

    Tap(Vec2(400, 300));
    EXPECT_EQ(LobbyTextInput::m_pKeyboardOwner, first);
    EXPECT_TRUE(LobbyTextInput::m_bKeyBoardShow);
    EXPECT_FALSE(button->isTouchEnabled()) << "buttons are off while the keyboard is up";
    EXPECT_EQ(first->GetTextField()->getPlaceHolder(), "");
    EXPECT_TRUE(first->IsCursorShown());

    Tap(Vec2(400, 200 + 14));  // inside the second box's area (its line plus 15 px)
    EXPECT_EQ(LobbyTextInput::m_pKeyboardOwner, second);
    EXPECT_EQ(first->GetTextField()->getPlaceHolder(), "tap here");
    EXPECT_FALSE(first->IsCursorShown());
    EXPECT_TRUE(second->GetTextField()->isAttachedWithIME());
    // Handing the keyboard over must not turn the buttons on in between and leave them on, as the
    // first box's closing would do if it were treated as a full close.
    EXPECT_FALSE(button->isTouchEnabled());
    // Two shows with no hide between them: the owner hears the handover as a second show.
    EXPECT_EQ(owner->lines, (std::vector<std::string>{"show", "show"}));

    // Well above both boxes, which stand at y 300 and 200.
    Tap(Vec2(400, 500));
    EXPECT_EQ(LobbyTextInput::m_pKeyboardOwner, nullptr);
    EXPECT_FALSE(LobbyTextInput::m_bKeyBoardShow);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(second->GetTextField()->getPlaceHolder(), "tap here");
    EXPECT_FALSE(second->GetTextField()->isAttachedWithIME());
    EXPECT_EQ(owner->lines.back(), "hide");

    // The keyboard going away by itself closes the box in the same way.
    Tap(Vec2(400, 300));
    EXPECT_FALSE(button->isTouchEnabled());
    // No touch is involved here: the hide event alone has to clear the owner and turn the buttons
    // back on.
    engine::IMEDispatcher::instance().injectKeyboardHide();
    EXPECT_EQ(LobbyTextInput::m_pKeyboardOwner, nullptr);
    EXPECT_TRUE(button->isTouchEnabled());
}

TEST_F(LobbyTextInputTest, LongLineKeepsItsEndAndTheCursorInView) {
    LobbyTextInput* box = Box(screen, kBoxAt, engine::Size(100, 0));
    Tap(kBoxAt);
    Type("short");
    const float cursorWidth = box->GetCursor()->getContentSize().width;
    EXPECT_FLOAT_EQ(box->GetTextField()->getAnchorPoint().x, 0) << "short text starts at the left edge";
    EXPECT_FLOAT_EQ(box->GetTextField()->getPositionX(), -50);
    for (int i = 0; i < 30; ++i) Type("w");
    // The text must be wider than the box and the cursor together, or the checks below would still
    // be looking at the left-aligned state.
    ASSERT_GT(box->GetTextField()->getContentSize().width, 100 + cursorWidth);
    EXPECT_FLOAT_EQ(box->GetTextField()->getAnchorPoint().x, 1);
    // The box is 100 wide, so its right edge is at 50. Text and cursor centre both stop half a
    // cursor width before it, which keeps the whole cursor inside.
    EXPECT_FLOAT_EQ(box->GetTextField()->getPositionX(), 50 - cursorWidth / 2);
    EXPECT_FLOAT_EQ(box->GetCursor()->getPositionX(), 50 - cursorWidth / 2);
    EXPECT_FLOAT_EQ(box->GetElements().back().rect.getMaxX(), 50 - cursorWidth / 2);
}

TEST_F(LobbyTextInputTest, MultiLineBoxReportsItsLines) {
    LobbyTextInput* box = Box(screen, kBoxAt, engine::Size(120, 200), false);
    Tap(kBoxAt);
    Type("ab");
    EXPECT_FALSE(screen->has("lines:2"));
    std::string text = "ab";
    // Adds one letter at a time until the text wraps, so the last letter is the first on line two
    // and one deletion brings back a single line. The limit of 100 ends the loop if wrapping does
    // not happen.
    while (box->GetLineCount() < 2) {
        Type("m");
        text += "m";
        ASSERT_LT(text.size(), 100u);
    }
    EXPECT_TRUE(screen->has("lines:2"));
    const auto& elements = box->GetElements();
    EXPECT_LT(elements.back().rect.getMinY(), elements.front().rect.getMinY()) << "the last character is a line lower";
    EXPECT_FLOAT_EQ(elements.back().rect.getMinX(), elements.front().rect.getMinX());
    Delete();
    EXPECT_TRUE(screen->has("lines:1"));
}

TEST_F(LobbyTextInputTest, HeightReportOfZeroFromTheRecordQueueDeselectsAlsoAfterAnUnenteredBoxWasDestroyed) {
    StartRecordPump();
    KeyboardScreen* owner = AddNew(scene, new KeyboardScreen());
    LobbyTextInput* box = Box(owner);
    // Making a box registers it as the height listener even though it was not added to anything.
    NewBox(owner);  // the last box made is the listener, then it is gone at the end of the frame
    engine::stepFrames(1);
    EXPECT_EQ(OsApiBase::shareOsApi()->m_pKeyboardHeightListen, nullptr) << "the destroyed box cleared it";

    Tap(kBoxAt);
    EXPECT_EQ(OsApiBase::shareOsApi()->m_pKeyboardHeightListen, box) << "the box that takes the keyboard listens";
    // Two reports are queued before a frame runs. The pump handles one a frame: the first, ending
    // at 560, leaves the box selected, and the second, ending at 0, closes it.
    Java_com_vendrasol_common_AndroidApi_nativeCallBackKeyboardChanged(nullptr, nullptr, 0, 560);
    Java_com_vendrasol_common_AndroidApi_nativeCallBackKeyboardChanged(nullptr, nullptr, 560, 0);
    engine::stepFrames(1);
    EXPECT_EQ(LobbyTextInput::m_pKeyboardOwner, box) << "a keyboard rising keeps the box";
    engine::stepFrames(1);
    EXPECT_EQ(LobbyTextInput::m_pKeyboardOwner, nullptr);
    EXPECT_EQ(owner->lines.back(), "hide");

    // Another box leaving the stage does not take the listener from the one that has it.
    LobbyTextInput* other = Box(owner, Vec2(400, 100));
    // Making the other box had moved the listener to it; this tap brings it back before the other
    // box leaves.
    Tap(kBoxAt);
    other->removeFromParent();
    EXPECT_EQ(OsApiBase::shareOsApi()->m_pKeyboardHeightListen, box);
    box->removeFromParent();
    EXPECT_EQ(OsApiBase::shareOsApi()->m_pKeyboardHeightListen, nullptr);
}

}  // namespace
