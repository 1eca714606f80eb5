#pragma once
// TextFieldTTF: an editable TTF label fed by the input method. It shows its placeholder
// (in the placeholder colour) while its text is empty; getString() is always the typed text.
//
// attachWithIME() / detachWithIME() ask the TextFieldDelegate first and then attach to or
// detach from the IME dispatcher (the platform shows the keyboard for an attached field).
// insertText: the text up to a line break is offered to the delegate and, unless it takes it,
// appended; a line break is then offered on its own and, unless the delegate takes it,
// detaches the field (the keyboard's return key closes it). deleteBackward removes one whole
// UTF-8 character, unless the delegate takes it. Keyboard notifications reach the field as an
// IME delegate (nothing happens by default).
// create functions return an autoreleased field. Engine thread only.
#include <cstddef>
#include <string>

#include "engine/IMEDelegate.h"
#include "engine/LabelTTF.h"

namespace engine {

class TextFieldTTF;

// What the owner of a text field decides. Each returns true to refuse (attach, detach) or
// to take the text itself (insert, delete: the field then leaves its text as it is).
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) { (void)sender; return false; }
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, std::size_t length) {
        (void)sender; (void)text; (void)length;
        return false;
    }
    // `deleted` points at the character that would go, `length` bytes.
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deleted, std::size_t length) {
        (void)sender; (void)deleted; (void)length;
        return false;
    }
};

class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextAlignment alignment, const std::string& fontName, float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);
    bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextAlignment alignment,
                             const std::string& fontName, float fontSize);

    // Not owned; null for none.
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    TextFieldDelegate* getDelegate() const { return delegate_; }

    void setString(const std::string& text) override;
    const std::string& getString() const override { return input_; }
    std::size_t getCharCount() const;
    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color3B& color) { placeholderColor_ = color; }
    const Color3B& getPlaceHolderColor() const { return placeholderColor_; }
    bool isShowingPlaceHolder() const { return input_.empty(); }
    // The kind of soft keyboard the platform shows for the field (a number the host's
    // keyboard understands; 0 by default). Stored only.
    void setKeyboardType(int type) { keyboardType_ = type; }
    int getKeyboardType() const { return keyboardType_; }

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, std::size_t length) override;
    void deleteBackward() override;
    std::string getContentText() const override { return input_; }

    // text="..." placeholder="..."
    std::string describe() const override;

private:
    void refresh() { showText(input_.empty() ? placeholder_ : input_); }

    std::string input_;
    std::string placeholder_;
    Color3B placeholderColor_{127, 127, 127};
    TextFieldDelegate* delegate_ = nullptr;
    int keyboardType_ = 0;
};

}  // namespace engine
