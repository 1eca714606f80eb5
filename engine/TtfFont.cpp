/*
 * Finds one font, reads its metrics and draws laid-out lines into an 8-bit alpha buffer. Loading
 * runs once through get, which asks fontconfig, falls back to a fixed path, and wraps the FreeType
 * face in a cairo face that then owns it. Measuring and drawing share the same cached glyph
 * advances in font units, which keeps the pen positions in step with the measured widths. Scaled
 * fonts are cached separately by pixel size, so glyph measurements do not depend on them.
 */
#include "engine/TtfFont.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/LabelTTF.h"
#include "engine/LabelText.h"
#include "engine/Log.h"

namespace engine {

const char* const TtfFont::kFamily = "WenQuanYi Micro Hei";
const char* const TtfFont::kFallbackPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

namespace {
// Code point whose glyph proves the font can show the shipped texts.
constexpr uint32_t kChineseProbe = 0x4E2D;
// Scaled fonts kept at once; more sizes than this drop them all and start again.
constexpr std::size_t kMaxScaledFonts = 48;

// Only its address matters: it identifies the FreeType face attached to the cairo face.
cairo_user_data_key_t g_faceKey;

void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// The file and face index fontconfig holds for the family, when it holds that very family
// (fontconfig answers every query with its best match, which may be another font).
bool findWithFontconfig(std::string* path, int* index) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    bool found = false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(TtfFont::kFamily));
    if (pattern) {
        // Fontconfig expects both substitutions on a pattern before it is matched.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (match) {
            bool family = false;
            FcChar8* name = nullptr;
            // A font can list several family names, so one exact match among them is enough.
            for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
                if (std::strcmp(reinterpret_cast<const char*>(name), TtfFont::kFamily) == 0) family = true;
            }
            FcChar8* file = nullptr;
            int face = 0;
            // The file string belongs to the match pattern and must be copied before that pattern
            // is destroyed.
            if (family && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
                // A collection file holds several faces; without an index the first one is taken.
                if (FcPatternGetInteger(match, FC_INDEX, 0, &face) != FcResultMatch) face = 0;
                *path = reinterpret_cast<const char*>(file);
                *index = face;
                found = true;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}
}  // namespace

struct TtfFont::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;  // owned by `cairoFace` once that exists
    cairo_font_face_t* cairoFace = nullptr;
    cairo_font_options_t* options = nullptr;
    std::unordered_map<uint32_t, Glyph> glyphs;
    std::map<int, cairo_scaled_font_t*> scaled;  // by pixel size in 1/64 pixels

    // Returns a font owned by the cache, so callers must not destroy it. When 48 sizes are held, a
    // request for another size clears them all and leaves just the new one.
    cairo_scaled_font_t* scaledFont(double pixelSize) {
        // Rounding to 1/64 pixel merges nearly equal sizes: 24.3 gives key 1555, and the font is
        // made at 1555 / 64 = 24.296875 pixels.
        const int key = static_cast<int>(std::lround(pixelSize * 64));
        auto it = scaled.find(key);
        if (it != scaled.end()) return it->second;
        if (scaled.size() >= kMaxScaledFonts) {
            for (auto& kv : scaled) cairo_scaled_font_destroy(kv.second);
            scaled.clear();
        }
        cairo_matrix_t fontMatrix, ctm;
        cairo_matrix_init_scale(&fontMatrix, key / 64.0, key / 64.0);
        cairo_matrix_init_identity(&ctm);
        cairo_scaled_font_t* font = cairo_scaled_font_create(cairoFace, &fontMatrix, &ctm, options);
        scaled[key] = font;
        return font;
    }
};

TtfFont* TtfFont::get() {
    static TtfFont* font = nullptr;  // never freed: cairo may hold the face until exit
    // Remembers the attempt rather than its success, so a failed load is not repeated and later
    // calls return null at once.
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto* candidate = new TtfFont();
        std::string error;
        if (candidate->load(&error)) {
            font = candidate;
        } else {
            log("TtfFont: %s", error.c_str());
            delete candidate;
        }
    }
    return font;
}

bool TtfFont::ensureLoaded(std::string* error) {
    if (get()) return true;
    if (error) {
        *error = std::string("no font with Chinese glyphs: fontconfig has no \"") + kFamily + "\" and " +
                 kFallbackPath + " cannot be read (install fonts-wqy-microhei: tools/install-deps)";
    }
    return false;
}

// Fills the members only after every step has succeeded; a failure leaves them at their defaults.
bool TtfFont::load(std::string* error) {
    std::string path;
    int index = 0;
    if (!findWithFontconfig(&path, &index)) {
        path = kFallbackPath;
        index = 0;
    }
    auto* impl = new Impl();
    // Frees whatever exists so far, the face before the library it came from. It works only while
    // impl->face is still the owner.
    auto fail = [&](const std::string& why) {
        if (impl->face) FT_Done_Face(impl->face);
        if (impl->library) FT_Done_FreeType(impl->library);
        delete impl;
        *error = why;
        return false;
    };
    if (FT_Init_FreeType(&impl->library) != 0) return fail("FreeType does not start");
    if (FT_New_Face(impl->library, path.c_str(), index, &impl->face) != 0) {
        impl->face = nullptr;
        return fail(std::string("no font with Chinese glyphs: fontconfig has no \"") + kFamily + "\" and [" + path +
                    "] cannot be read (install fonts-wqy-microhei: tools/install-deps)");
    }
    FT_Face face = impl->face;
    // Index 0 means the font lacks the probe character. The em size is checked because every
    // metric is divided by it.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || FT_Get_Char_Index(face, kChineseProbe) == 0)
        return fail("[" + path + "] is not a scalable font with Chinese glyphs");
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);

    // Hinting is turned off here and in the options below, so drawn shapes scale like the unhinted
    // advances.
    impl->cairoFace = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
    // Ties the FreeType face's life to cairo's face, which may outlive our own reference. If this
    // fails, ownership has not moved, and fail frees the face after cairo's wrapper is gone.
    if (cairo_font_face_set_user_data(impl->cairoFace, &g_faceKey, face, doneFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(impl->cairoFace);
        return fail("cairo does not take the font");
    }
    impl->face = nullptr;  // cairo's face frees it now
    impl->options = cairo_font_options_create();
    cairo_font_options_set_antialias(impl->options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(impl->options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(impl->options, CAIRO_HINT_METRICS_OFF);

    impl_ = impl;
    path_ = path;
    faceIndex_ = index;
    unitsPerEm_ = face->units_per_EM;
    ascentUnits_ = face->ascender;
    // The descender is normally negative, so subtracting adds its depth: 1900 and -500 give 2400
    // units.
    lineHeightUnits_ = face->height > 0 ? face->height : face->ascender - face->descender;
    return true;
}

// The returned reference stays valid as more glyphs are added, because an unordered_map does not
// move its elements. Missing glyphs are cached too, with index 0.
const TtfFont::Glyph& TtfFont::glyph(uint32_t codePoint) {
    auto it = impl_->glyphs.find(codePoint);
    if (it != impl_->glyphs.end()) return it->second;
    FT_Face face = static_cast<FT_Face>(cairo_font_face_get_user_data(impl_->cairoFace, &g_faceKey));
    Glyph g{0, 0};
    g.index = FT_Get_Char_Index(face, codePoint);
    FT_Fixed advance = 0;
    // Unscaled loading yields font units, independent of any size; on failure the advance stays 0.
    if (FT_Get_Advance(face, g.index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING, &advance) == 0)
        g.advanceUnits = static_cast<int32_t>(advance);
    return impl_->glyphs.emplace(codePoint, g).first->second;
}

float TtfFont::advance(uint32_t codePoint, float fontSize) {
    // For example, 1024 units in an em of 2048 at 20 points advance 10 points.
    return static_cast<float>(glyph(codePoint).advanceUnits) * fontSize / unitsPerEm_;
}

bool TtfFont::hasGlyph(uint32_t codePoint) { return glyph(codePoint).index != 0; }

std::size_t TtfFont::getCachedSizeCount() const { return impl_->scaled.size(); }

bool TtfFont::rasterise(const std::vector<LabelLine>& lines, const Size& box, float fontSize, float pixelsPerPoint,
                        TextRaster* out) {
    *out = TextRaster();
    // The small subtraction absorbs float noise: 128.0005 pixels stay 128 instead of becoming 129,
    // while 128.01 still rounds up.
    const int width = static_cast<int>(std::ceil(box.width * pixelsPerPoint - 1e-3f));
    const int height = static_cast<int>(std::ceil(box.height * pixelsPerPoint - 1e-3f));
    // The negated comparison also rejects a NaN font size.
    if (width <= 0 || height <= 0 || !(fontSize > 0) || width > 16384 || height > 16384) return false;
    out->width = width;
    out->height = height;
    out->stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    out->pixelsPerPoint = pixelsPerPoint;
    out->alpha.assign(static_cast<std::size_t>(out->stride) * static_cast<std::size_t>(height), 0);

    std::vector<cairo_glyph_t> glyphs;
    const float lineHeightPoints = lineHeight(fontSize);
    const float ascentPoints = ascent(fontSize);
    // With a box 40 high, a line at y 10, line height 24 and ascent 19, the baseline lies 15 above
    // the bottom and 25 below the top: row 50 at two pixels per point.
    for (const LabelLine& line : lines) {
        // Line boxes are y up from the bottom of the box; the raster is y down.
        const double baseline = (box.height - (line.origin.y + lineHeightPoints - ascentPoints)) * pixelsPerPoint;
        float pen = line.origin.x;
        std::size_t at = 0;
        for (std::size_t length : utf8CharLengths(line.text)) {
            const uint32_t cp = utf8CodePoint(line.text.data() + at, length);
            at += length;
            const Glyph& g = glyph(cp);
            // Blanks move the pen but draw nothing.
            if (cp != ' ' && cp != '\t') glyphs.push_back({g.index, pen * pixelsPerPoint, baseline});
            pen += static_cast<float>(g.advanceUnits) * fontSize / unitsPerEm_;
        }
    }
    // Text with nothing to draw still succeeds, leaving the zeroed, fully transparent buffer.
    if (glyphs.empty()) return true;
    // Cairo draws straight into out->alpha, so the vector must not be resized until the surface is
    // finished.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(out->alpha.data(), CAIRO_FORMAT_A8, width, height, out->stride);
    cairo_t* cr = cairo_create(surface);
    cairo_set_scaled_font(cr, impl_->scaledFont(static_cast<double>(fontSize) * pixelsPerPoint));
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return true;
}

}  // namespace engine
