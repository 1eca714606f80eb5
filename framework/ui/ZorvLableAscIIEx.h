#pragma once
// ZorvLableAscIIEx: the image-font label of the screens. Up to 50 characters drawn from one
// image holding a strip of equal cells in the order of a character map, through one sprite
// batch in which glyph i has tag i. Setting a text updates only the slots whose character
// changed; slots past the new text are hidden. Characters outside the map leave their slot
// as it was. The cell size is known once the label has entered the stage; a text set
// before that is kept and shown on entering. Texts longer than 50 characters are cut.
// Colour and opacity are given to every glyph. Engine thread only.
#include <cstdint>

#include "engine/Node.h"

namespace engine {
class SpriteBatchNode;
}

class ZorvLableAscIIEx : public engine::Node, public virtual engine::RGBAProtocol {
public:
    static constexpr int kMaxChars = 50;
    static constexpr int kTextSize = kMaxChars + 1;  // the characters and a terminator
    static constexpr int kFileSize = 128;
    static constexpr int kFormatSize = 10;

    // Autoreleased. Anchor mode 0: the batch is anchored at (0, 0.5). Alignment 0 left,
    // 1 centre, 2 right; `wordSpace` extra pixels between glyphs.
    static ZorvLableAscIIEx* CreateLableAscIIEx(const char* image, const char* charMap, int wordSpace,
                                                int alignment);
    // The same with anchor mode 1: each glyph is anchored at (0, 0.5).
    static ZorvLableAscIIEx* CreateLableAscIIEx2(const char* image, const char* charMap, int wordSpace,
                                                 int alignment);

    void SetString(const char* text);
    // A given format different from the stored one replaces it; with no format of at least
    // two characters, "+%d" for n > 0 with `plus`, else "%d".
    void SetNum(int n, const char* format = nullptr, bool plus = false);
    void onEnter() override;

    // Each stores the value and gives it to the shown glyphs.
    void setColor(const engine::Color3B& color) override;
    void setOpacity(uint8_t opacity) override;
    void setOpacityModifyRGB(bool value) override;

    // --- fields ---------------------------------------------------------------------------
    engine::Color3B m_color{255, 255, 255};
    uint8_t m_cOpacity = 255;
    int m_iAlignment = 0;
    int m_iWordSpace = 0;
    char m_szCharMap[kTextSize] = {};
    char m_szImgFile[kFileSize] = {};
    engine::Size m_sizeCell;                  // pixels, known after entering the stage
    engine::SpriteBatchNode* m_pBatch = nullptr;  // a child once made
    char m_szShown[kTextSize] = {};           // one character per glyph slot
    char m_szPending[kTextSize] = {};         // the text to show (kept for entering the stage)
    int m_iNum = 0;
    char m_szFormat[kFormatSize] = {};
    int m_iAnchorMode = 0;

private:
    static ZorvLableAscIIEx* Make(const char* image, const char* charMap, int wordSpace, int alignment, int mode);
    // Calls `apply` on the glyphs of the shown slots (up to the first empty or non-ASCII one).
    template <class F>
    void ForShownGlyphs(F apply);
};
