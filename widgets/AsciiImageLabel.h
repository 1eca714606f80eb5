#pragma once
// AsciiImageLabel: a label drawn with characters cut from one picture file holding a strip of
// equally wide cells in the order of a character map (at most 50 one-byte characters), each
// map character with an extra width of its own (negative pulls neighbours together). The
// payment screen's prices and the create dialog's counts use it.
//
// Layout: glyph i shows text position i; its centre sits half a cell plus half its extra
// width (halved toward zero) after the previous glyph's end, so "105" with 20-pixel cells and
// extra -2 has centres 9, 27, 45 and width 54. Left alignment starts at x 0, right ends
// there, centre centres on it. A character missing from the map is skipped without advance
// and its glyph keeps what it showed; glyphs past a shorter text are hidden.
//
// The picture is measured and the glyph batch made when the label enters the stage; a text
// set before is kept (pending) and shown then. Texts, the pending text and the number format
// are cut at 50 characters. Without its picture the label draws nothing and keeps its
// pending text. Colour and opacity go to the shown glyphs. Engine thread only.
#include <cstdint>
#include <string>

#include "engine/Node.h"

namespace engine {
class SpriteBatchNode;
}

class AsciiImageLabel : public engine::Node, public virtual engine::RGBAProtocol {
public:
    static constexpr int kMaxChars = 50;

    // Autoreleased. `extraWidths` holds one value per map character (null: all 0).
    // Alignment 0 left, 1 centre, 2 right.
    static AsciiImageLabel* CreateLableAscIIEx(const char* picture, const char* charMap, const int* extraWidths,
                                               int alignment);

    // Shows `text` (its first 50 characters); before the label is on the stage it is kept.
    void SetString(const char* text);
    // Stores `format` (null clears it) and shows n: through the stored format when it has two
    // characters or more, else "+%d" for n >= 1 with `plus`, else "%d".
    void SetNum(int n, const char* format = nullptr, bool plus = false);
    // The width of the last layout; before the label is on the stage, the width the pending
    // text will take (the picture is measured for it); without the picture the last width.
    float GetWidth();

    void onEnter() override;
    void setColor(const engine::Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void setOpacityModifyRGB(bool value) override;

    std::string m_strImgFile;
    std::string m_strCharMap;
    int m_iExtraWidth[kMaxChars] = {};
    int m_iAlignment = 0;
    engine::Size m_sizeCell;                       // pixels, measured on entering the stage
    engine::SpriteBatchNode* m_pBatch = nullptr;   // a child once made
    char m_szShown[kMaxChars] = {};                // character of each glyph position, 0 none
    std::string m_strPending;
    std::string m_strFormat;
    int m_iNum = 0;
    float m_fTotalWidth = 0;

private:
    // Map position of `c`, -1 when it is not in the map.
    int MapIndex(char c) const;
    // Calls `apply` on the glyphs from position 0 up to the first that shows nothing.
    template <class F>
    void ForShownGlyphs(F apply);
};
