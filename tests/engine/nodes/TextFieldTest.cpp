/*
 * Sends text, deletions and keyboard notices through the IME dispatcher and checks what reaches
 * the attached text field and its owner. The dispatcher passes input to the one attached field,
 * which asks its owner before changing its string; the owner's flags decide whether it steps in,
 * and its journal records each request. The dispatcher is a shared instance, so attachment and
 * registered delegates are state that outlives a single call.
 */
#include <string>

#include "NodesTestSupport.h"
#include "engine/IMEDispatcher.h"
#include "engine/TextFieldTTF.h"

namespace {
using namespace engine;
using enginetest::Journal;
using nodetest::NodesFixture;

// An owner that records what its field asks and can take texts itself.
class Owner : public TextFieldDelegate {
public:
    // True means refusal: the field then stays detached and attachWithIME returns false.
    bool onTextFieldAttachWithIME(TextFieldTTF*) override { return refuseAttach; }
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, std::size_t length) override {
        journal.add("insert[" + std::string(text, length) + "]");
        // Returning true tells the field that the owner has dealt with the text, so the field
        // neither adds it nor ends the input.
        return takeLineBreak && std::string(text, length) == "\n";
    }
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* deleted, std::size_t length) override {
        journal.add("delete[" + std::string(deleted, length) + "]");
        // True keeps the character in the field although a deletion was requested.
        return keepDeletes;
    }
    Journal journal;
    bool refuseAttach = false, takeLineBreak = false, keepDeletes = false;
};

// An IME delegate that only listens to the keyboard, as a text box widget does.
class KeyboardWatcher : public IMEDelegate {
public:
    void keyboardWillShow(IMEKeyboardNotificationInfo& info) override { add("willShow", info); }
    void keyboardDidShow(IMEKeyboardNotificationInfo& info) override { add("didShow", info); }
    void keyboardWillHide(IMEKeyboardNotificationInfo& info) override { add("willHide", info); }
    void keyboardDidHide(IMEKeyboardNotificationInfo& info) override { add("didHide", info); }
    void add(const char* what, const IMEKeyboardNotificationInfo& info) {
        // The casts drop the fraction, so the journal reads 300 and not 300.000000.
        journal.add(std::string(what) + ":" + std::to_string(static_cast<int>(info.keyboardHeight())) + "@" +
                    std::to_string(static_cast<int>(info.end.origin.y)));
    }
    Journal journal;
};

class TextFieldTest : public NodesFixture {
protected:
    TextFieldTTF* makeField() {
        TextFieldTTF* field = TextFieldTTF::textFieldWithPlaceHolder("Room code", "Arial", 20);
        field->setDelegate(&owner_);
        return field;
    }
    IMEDispatcher& ime() { return IMEDispatcher::instance(); }
    Owner owner_;
};

TEST_F(TextFieldTest, TypedTextIsAppendedAndDeleteRemovesOneWholeCharacter) {
    TextFieldTTF* field = makeField();
    EXPECT_TRUE(field->isShowingPlaceHolder());
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(field->getContentSize(), nodetest::textSize("Room code", 20));  // the placeholder's size
    ime().dispatchInsertText("x");
    EXPECT_EQ(field->getString(), "");  // not attached: nothing arrives

    ASSERT_TRUE(field->attachWithIME());
    EXPECT_TRUE(ime().isKeyboardRequested());
    ime().dispatchInsertText("a");
    ime().dispatchInsertText("\xe4\xb8\xad\xe6\x96\x87");  // two three-byte characters
    EXPECT_EQ(field->getString(), "a\xe4\xb8\xad\xe6\x96\x87");
    // Three characters but seven bytes: one for the letter and three for each of the others.
    // Deletion goes by character, so it takes three bytes at a time here.
    EXPECT_EQ(field->getCharCount(), 3u);
    EXPECT_EQ(ime().getContentText(), field->getString());
    EXPECT_EQ(field->getContentSize(), nodetest::textSize("a\xe4\xb8\xad\xe6\x96\x87", 20));

    ime().dispatchDeleteBackward();
    EXPECT_EQ(field->getString(), "a\xe4\xb8\xad");
    // The owner is still asked and records the request, but the text stays. That is why the same
    // character appears in two delete entries below.
    owner_.keepDeletes = true;
    ime().dispatchDeleteBackward();
    EXPECT_EQ(field->getString(), "a\xe4\xb8\xad");
    owner_.keepDeletes = false;
    ime().dispatchDeleteBackward();
    ime().dispatchDeleteBackward();
    ime().dispatchDeleteBackward();  // empty: nothing to delete, the owner is not asked
    EXPECT_EQ(field->getString(), "");
    EXPECT_TRUE(field->isShowingPlaceHolder());
    EXPECT_EQ(owner_.journal.joined(),
              "insert[a],insert[\xe4\xb8\xad\xe6\x96\x87],delete[\xe6\x96\x87],delete[\xe4\xb8\xad],"
              "delete[\xe4\xb8\xad],delete[a]");
    EXPECT_EQ(field->describe(), "text=\"\" placeholder=\"Room code\"");
}

TEST_F(TextFieldTest, ALineBreakEndsTheInputUnlessTheOwnerTakesIt) {
    TextFieldTTF* field = makeField();
    field->attachWithIME();
    // The text is split at the break: "12" is inserted, the break is offered to the owner on its
    // own, and "34" is dropped because the input has ended.
    ime().dispatchInsertText("12\n34");
    EXPECT_EQ(field->getString(), "12");
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ(owner_.journal.joined(), "insert[12],insert[\n]");

    owner_.takeLineBreak = true;
    field->attachWithIME();
    ime().dispatchInsertText("\n");
    // The owner took the break, so the field stays attached and its text is unchanged.
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_EQ(field->getString(), "12");
}

TEST_F(TextFieldTest, OneFieldAtATimeOwnsTheInputMethod) {
    TextFieldTTF* first = makeField();
    TextFieldTTF* second = TextFieldTTF::textFieldWithPlaceHolder("Phone", "Arial", 20);
    first->attachWithIME();
    // Attaching the second field detaches the first without an explicit call. This field has no
    // owner, so nobody can refuse.
    ASSERT_TRUE(second->attachWithIME());
    EXPECT_FALSE(first->isAttachedWithIME());
    ime().dispatchInsertText("5");
    EXPECT_EQ(second->getString(), "5");
    EXPECT_EQ(first->getString(), "");
    owner_.refuseAttach = true;
    // A refused attach leaves the current holder in place, as the successful detach of the second
    // field shows. A repeated detach returns false.
    EXPECT_FALSE(first->attachWithIME());
    EXPECT_TRUE(second->detachWithIME());
    EXPECT_FALSE(second->detachWithIME());
    EXPECT_FALSE(ime().isKeyboardRequested());
}

TEST_F(TextFieldTest, KeyboardNotificationsCarryTheKeyboardsHeight) {
    KeyboardWatcher watcher;
    // Taken after the watcher is made, and compared relatively below because other delegates may
    // be registered too.
    const std::size_t registered = ime().delegateCount();
    ime().injectKeyboardShow(300);
    ime().injectKeyboardHide();
    // When shown, the keyboard's final y is 0; when hidden it is -300, one full height lower.
    EXPECT_EQ(watcher.journal.joined(), "willShow:300@0,didShow:300@0,willHide:300@-300,didHide:300@-300");
    {
        // Construction registers a delegate and destruction removes it, so the dispatcher keeps no
        // pointer to it after this block.
        KeyboardWatcher gone;
        EXPECT_EQ(ime().delegateCount(), registered + 1);
    }
    EXPECT_EQ(ime().delegateCount(), registered);
}

}  // namespace
