#pragma once
// The engine's one TrueType font. Every LabelTTF measures and draws with it, whatever font
// name it was given: the shipped texts are Chinese, so the font must hold Chinese glyphs
// (WenQuanYi Micro Hei, Debian's fonts-wqy-microhei). It is found through fontconfig, with
// the package's own path as fall-back; a font that cannot be found is an error at start-up
// (the host refuses to run) and a logged error at the first label, never a silent change of
// metrics.
//
// Metrics are the font's own, unhinted, so they scale linearly with the size: the advance
// of a character, the line height (ascender - descender + line gap) and the ascent, in
// points for a font size in points. Labels draw glyphs at exactly the advances they were
// measured with, so text cut to a width or wrapped matches what is drawn.
//
// Glyphs are rasterised by cairo's FreeType back end. One scaled font is kept per pixel
// size, and cairo caches the glyphs of each, so a text drawn again at a size is not
// rasterised again. Engine thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace engine {

struct LabelLine;

// An 8-bit coverage picture of laid-out text: `width` x `height` pixels, rows top to
// bottom, `stride` bytes apart (a multiple of 4).
struct TextRaster {
    int width = 0, height = 0, stride = 0;
    float pixelsPerPoint = 0;
    std::vector<uint8_t> alpha;
    bool empty() const { return width <= 0 || height <= 0; }
};

class TtfFont {
public:
    // The family looked up through fontconfig, and the file used when fontconfig has none.
    static const char* const kFamily;
    static const char* const kFallbackPath;

    // The font, loaded on first use; null when it cannot be found (the error is logged once).
    static TtfFont* get();
    // Loads the font when needed; false with the reason in *error when it cannot be found.
    static bool ensureLoaded(std::string* error);

    // The file and face index in use.
    const std::string& getPath() const { return path_; }
    int getFaceIndex() const { return faceIndex_; }

    // Advance of one code point at `fontSize` points (a missing glyph advances by the
    // font's missing-glyph advance).
    float advance(uint32_t codePoint, float fontSize);
    float lineHeight(float fontSize) const { return lineHeightUnits_ * fontSize / unitsPerEm_; }
    float ascent(float fontSize) const { return ascentUnits_ * fontSize / unitsPerEm_; }
    // Whether the font has a glyph for the code point.
    bool hasGlyph(uint32_t codePoint);

    // Draws `lines` (as LabelTTF lays them out in a box of `box` points, y up) at
    // `fontSize` points into *out at `pixelsPerPoint`. False (out emptied) for an empty box.
    bool rasterise(const std::vector<LabelLine>& lines, const Size& box, float fontSize, float pixelsPerPoint,
                   TextRaster* out);

    // Pixel sizes with a scaled font kept (inspection and tests).
    std::size_t getCachedSizeCount() const;

    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

private:
    struct Impl;
    TtfFont() = default;
    ~TtfFont() = default;
    bool load(std::string* error);
    struct Glyph {
        unsigned index;
        int32_t advanceUnits;
    };
    const Glyph& glyph(uint32_t codePoint);

    Impl* impl_ = nullptr;  // FreeType and cairo objects; kept for the whole process
    std::string path_;
    int faceIndex_ = 0;
    float unitsPerEm_ = 1000;
    float lineHeightUnits_ = 1200;
    float ascentUnits_ = 1000;
};

}  // namespace engine
