#pragma once
// ZorvLableAscII: a number label drawn from one image file holding a horizontal strip of
// equal-width character cells; cell k shows the character m_cFirstChar + k. One sprite per
// shown character (ZorvImageSprite, its texture counted for this label), laid out in pixels
// from a reference position by alignment and scale. A strip that starts with '+' is a sign
// strip: negative numbers get "-", others "+" unless m_bNoPlus. The shown text holds at most
// 31 characters; a character outside the strip is not drawn. Engine thread only.
#include <vector>

#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

class ZorvImageSprite;

class ZorvLableAscII : public ZorvGameLayer {
public:
    static constexpr int kFileSize = 128;
    static constexpr int kFormatSize = 32;
    static constexpr int kTextSize = 32;

    ZorvLableAscII();
    // Autoreleased. `cell` is the cell size in pixels; alignment 0 left, 1 centre, 2 right.
    // `cellCenter` lays the glyph centres out from the position instead of the text's edge.
    static ZorvLableAscII* lableAscIIWithFile(const char* file, const engine::Size& cell, char firstChar,
                                              int alignment, bool noPlus, bool cellCenter);

    // A different point is stored and the glyphs are laid out again (pixels).
    void SetLablePosition(const engine::Point& pixels);
    // Shows `n`; a given format replaces the stored one.
    void setNum(int n, const char* format = nullptr);
    // The base layer's; a text shown before is shown again.
    void onEnter() override;
    // The base layer's (which drops the glyphs with the other children).
    void onExit() override;

    // --- fields, in order -----------------------------------------------------------------
    char m_szImgFile[kFileSize] = {};
    char m_cFirstChar = '0';
    int m_iAlignment = 0;
    bool m_bNoPlus = false;
    bool m_bCellCenter = false;
    int m_iNum = 0;
    float m_fScale = 1.0f;
    engine::Point m_ptPos;
    char m_szFormat[kFormatSize] = "%d";
    engine::Size m_sizeCell;
    std::vector<ZorvImageSprite*> m_vcSprites;  // children while on the list
    char m_szText[kTextSize] = {};

private:
    // The text of `n` by the format and the sign-strip rule.
    void FormatNum(int n, char* out, int size) const;
    void ShowText(const char* text);
    void LayOut();
};
