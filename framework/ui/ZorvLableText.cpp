/*
 * Makes a TTF label that keeps bounded copies of its text and font name. Creation and later text
 * changes both go through CopyText, which cuts without splitting a UTF-8 character, and the engine
 * is given the stored copy, so the kept and the shown text agree.
 */
#include "framework/ui/ZorvLableText.h"

#include <cstring>

namespace {

// Copies `text` cut to `size` - 1 bytes at a character boundary; always terminated.
void CopyText(char* out, std::size_t size, const char* text) {
    const std::size_t n = ZorvUtf8FitLength(text, size - 1);
    // Null text has length 0 and must not reach memcpy, which does not allow a null source.
    if (n > 0) std::memcpy(out, text, n);
    out[n] = '\0';
}

}  // namespace

std::size_t ZorvUtf8FitLength(const char* text, std::size_t room) {
    if (!text) return 0;
    std::size_t n = 0;
    while (n < room && text[n]) ++n;
    if (text[n] == '\0') return n;
    // Cut: step back over continuation bytes to the start of the character that was split.
    std::size_t cut = n;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // With room for 3 bytes, "a" followed by a three-byte character is cut to 1 byte: the steps go
    // from index 3 back to 1, where that character starts.
    return cut;
}

ZorvLableText* ZorvLableText::lableTextWithString(const char* text, float size, const char* font,
                                                 const engine::Size& dims, engine::TextAlignment alignment) {
    ZorvLableText* label = new ZorvLableText();
    CopyText(label->m_szText, sizeof label->m_szText, text);
    CopyText(label->m_szFontName, sizeof label->m_szFontName, font);
    label->m_fFontSize = size;
    label->m_iAlignment = static_cast<int>(alignment);
    label->m_sizeDimensions = dims;
    const bool made = label->initWithString(label->m_szText, label->m_szFontName, size, dims, alignment,
                                            engine::VerticalTextAlignment::Top);
    return engine::autoreleaseIfInitialised(label, made);
}

void ZorvLableText::SetLableString(const char* text) {
    CopyText(m_szText, sizeof m_szText, text);
    setString(m_szText);
}
