#include "engine/TextFieldTTF.h"

#include "engine/LabelText.h"

namespace engine {

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    auto* field = new TextFieldTTF();
    return autoreleaseIfInitialised(field, field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize));
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                     float fontSize) {
    return textFieldWithPlaceHolder(placeholder, Size(), TextAlignment::Left, fontName, fontSize);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions, TextAlignment alignment,
                                       const std::string& fontName, float fontSize) {
    placeholder_ = placeholder;
    return initWithString("", fontName, fontSize, dimensions, alignment, VerticalTextAlignment::Top);
}

void TextFieldTTF::setString(const std::string& text) {
    input_ = text;
    refresh();
}

std::size_t TextFieldTTF::getCharCount() const { return utf8CharCount(input_); }

void TextFieldTTF::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refresh();
}

bool TextFieldTTF::canAttachWithIME() { return !(delegate_ && delegate_->onTextFieldAttachWithIME(this)); }

bool TextFieldTTF::canDetachWithIME() { return !(delegate_ && delegate_->onTextFieldDetachWithIME(this)); }

void TextFieldTTF::insertText(const char* text, std::size_t length) {
    if (!text || length == 0) return;
    std::string inserted(text, length);
    const std::size_t lineBreak = inserted.find('\n');
    if (lineBreak != std::string::npos) inserted.erase(lineBreak);
    if (!inserted.empty()) {
        if (delegate_ && delegate_->onTextFieldInsertText(this, inserted.c_str(), inserted.size())) return;
        setString(input_ + inserted);
    }
    if (lineBreak == std::string::npos) return;
    if (delegate_ && delegate_->onTextFieldInsertText(this, "\n", 1)) return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    const std::size_t length = utf8LastCharLength(input_);
    if (length == 0) return;
    const std::size_t keep = input_.size() - length;
    if (delegate_ && delegate_->onTextFieldDeleteBackward(this, input_.c_str() + keep, length)) return;
    setString(input_.substr(0, keep));
}

std::string TextFieldTTF::describe() const {
    return describeText("text", input_) + " " + describeText("placeholder", placeholder_);
}

}  // namespace engine
