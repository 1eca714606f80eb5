#pragma once
// ZorvLableText: the TTF text label of the screens and message boxes. It keeps its own copy of
// the text (at most 1023 bytes; a longer text is cut at a character boundary), of the font
// name (at most 15 bytes) and of the layout it was made with. Engine thread only.
#include <cstddef>

#include "engine/LabelTTF.h"

// The byte length of the longest start of `text` that holds at most `room` bytes and does
// not end inside a UTF-8 character. Null counts as empty.
std::size_t ZorvUtf8FitLength(const char* text, std::size_t room);

class ZorvLableText : public engine::LabelTTF {
public:
    static constexpr int kTextSize = 1024;
    static constexpr int kFontNameSize = 16;

    // Autoreleased; null when the engine cannot build it (a font size of 0 or below).
    // Zero dimensions: one line without a limit.
    static ZorvLableText* lableTextWithString(const char* text, float size, const char* font,
                                             const engine::Size& dims, engine::TextAlignment alignment);
    // Copies the text (cut to fit) and shows it.
    void SetLableString(const char* text);

    char m_szText[kTextSize] = {};
    float m_fFontSize = 0;
    char m_szFontName[kFontNameSize] = {};
    int m_iAlignment = 0;  // 0 left, 1 centre, 2 right
    engine::Size m_sizeDimensions;
};
