/*
 * Converts a sprite-sheet property list into a SpriteSheetData. parseSpriteSheet() reads the
 * metadata before the frames, because the format number decides which keys readFrame() looks up
 * and how it decodes them. readFrame() goes through a FrameReader, which turns a missing or
 * malformed key into an error text naming it, and the caller puts the frame's name in front. The
 * result grows in a local sheet that is moved out at the end, so a refused sheet leaves the
 * caller's data unchanged.
 */
#include "engine/PlistSheet.h"

#include "engine/Plist.h"

#include <cmath>

namespace engine {
namespace {

// Largest coordinate or size accepted, far beyond any texture.
const double kMaxCoordinate = 1 << 20;

// Negative values pass, since offsets may be negative; readFrame() checks sizes for that
// separately.
bool inRange(double v) { return v >= -kMaxCoordinate && v <= kMaxCoordinate; }

// Reads "{a,b}" or "{{a,b},{c,d}}": exactly `count` numbers between braces and commas.
bool parseBraced(const std::string& text, double* values, int count) {
    // Braces are dropped, not matched, so "{{2,4},{30,40}}" becomes "2,4,30,40" and only the
    // commas divide the numbers.
    std::string cleaned;
    for (char c : text)
        if (c != '{' && c != '}') cleaned += c;
    std::size_t start = 0;
    for (int i = 0; i < count; ++i) {
        std::size_t comma = cleaned.find(',', start);
        bool last = i == count - 1;
        // Every part but the last must be followed by a comma and the last must not be. With count
        // 2, "1" fails on the first pass and "1,2,3" on the second.
        if (last != (comma == std::string::npos)) return false;
        std::string part = cleaned.substr(start, last ? std::string::npos : comma - start);
        // Numbers read before a bad one stay in values, so the array is of use only when the call
        // returns true.
        if (!parsePlistNumber(part, &values[i]) || !inRange(values[i])) return false;
        // On the last pass comma is npos and start wraps round to 0, which does no harm as the
        // loop ends there.
        start = comma + 1;
    }
    return true;
}

// Looks up typed values in one frame dict. An absent optional key counts as success and leaves the
// output as it was, so callers set their defaults first. It keeps a reference and a pointer, so
// the dict and the error string must outlive it.
class FrameReader {
public:
    FrameReader(const PlistValue& dict, std::string* error) : dict_(dict), error_(error) {}

    bool number(const char* key, double* out, bool required) {
        const PlistValue* v = dict_.find(key);
        // fail() returns false, so the result is true exactly when the key is optional.
        if (!v) return !required || fail(key, "missing");
        if (!v->toNumber(out) || !inRange(*out)) return fail(key, "not a number");
        return true;
    }
    bool braced(const char* key, double* out, int count, bool required) {
        const PlistValue* v = dict_.find(key);
        if (!v) return !required || fail(key, "missing");
        if (v->type() != PlistValue::Type::String || !parseBraced(v->text(), out, count)) return fail(key, "malformed");
        return true;
    }
    bool flag(const char* key, bool* out) {
        const PlistValue* v = dict_.find(key);
        if (v && !v->toBool(out)) return fail(key, "not a flag");
        return true;
    }
    bool fail(const char* key, const char* why) {
        *error_ = std::string("key [") + key + "] " + why;
        return false;
    }

private:
    const PlistValue& dict_;
    std::string* error_;
};

bool readFrame(const PlistValue& dict, int format, SheetFrame* f, std::string* error) {
    FrameReader r(dict, error);
    // These are the values that absent optional keys leave behind, such as a zero offset.
    double rect[4] = {0, 0, 0, 0}, offset[2] = {0, 0}, original[2] = {-1, -1};
    bool ok = true;
    switch (format) {
    case 0:
        // The chain stops at the first key that fails, so the error names that one.
        ok = r.number("x", &rect[0], true) && r.number("y", &rect[1], true) && r.number("width", &rect[2], true) &&
             r.number("height", &rect[3], true) && r.number("offsetX", &offset[0], false) &&
             r.number("offsetY", &offset[1], false) && r.number("originalWidth", &original[0], false) &&
             r.number("originalHeight", &original[1], false);
        original[0] = std::fabs(original[0]);
        original[1] = std::fabs(original[1]);
        break;
    // Both formats share their keys, but "rotated" is looked up for format 2 only; in format 1 the
    // flag keeps its default of false.
    case 1:
    case 2:
        ok = r.braced("frame", rect, 4, true) && r.braced("offset", offset, 2, false) &&
             r.braced("sourceSize", original, 2, false) && (format == 1 || r.flag("rotated", &f->rotated));
        break;
    // Only format 3 gets here, as parseSpriteSheet() refuses anything outside 0 to 3.
    default: {
        double size[2] = {-1, -1};
        ok = r.braced("textureRect", rect, 4, true) && r.braced("spriteSize", size, 2, false) &&
             r.braced("spriteOffset", offset, 2, false) && r.braced("spriteSourceSize", original, 2, false) &&
             r.flag("textureRotated", &f->rotated);
        // A given spriteSize replaces the size part of textureRect: "{{2,2},{40,30}}" with
        // spriteSize "{32,30}" gives a 32 by 30 rect at 2,2. The preset -1 means the key is absent
        // and the rect keeps its own size.
        if (ok && size[0] >= 0) {
            rect[2] = size[0];
            rect[3] = size[1];
        }
        if (const PlistValue* aliases = dict.find("aliases")) {
            if (!aliases->isArray()) return r.fail("aliases", "not an array");
            for (const PlistValue& a : aliases->items()) {
                if (a.type() != PlistValue::Type::String) return r.fail("aliases", "holds a non-string");
                f->aliases.push_back(a.text());
            }
        }
        break;
    }
    }
    if (!ok) return false;
    // Tested after the switch so that it covers the size finally chosen, including one taken from
    // spriteSize.
    if (rect[2] < 0 || rect[3] < 0) return r.fail("size", "negative");
    if (original[0] < 0 || original[1] < 0) {  // not given: the frame is untrimmed
        original[0] = rect[2];
        original[1] = rect[3];
    }
    f->rect = Rect(static_cast<float>(rect[0]), static_cast<float>(rect[1]), static_cast<float>(rect[2]),
                   static_cast<float>(rect[3]));
    f->offset = Vec2(static_cast<float>(offset[0]), static_cast<float>(offset[1]));
    f->originalSize = Size(static_cast<float>(original[0]), static_cast<float>(original[1]));
    return true;
}

}  // namespace

bool parseSpriteSheet(const char* data, std::size_t size, SpriteSheetData* out, std::string* error) {
    std::string why;
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        return false;
    };
    PlistValue root;
    if (!parsePlist(data, size, &root, &why)) return fail(why);
    if (!root.isDict()) return fail("top value is not a dict");
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) return fail("no \"frames\" dict");

    SpriteSheetData sheet;
    if (const PlistValue* meta = root.find("metadata")) {
        if (!meta->isDict()) return fail("\"metadata\" is not a dict");
        double format = 0;
        if (const PlistValue* f = meta->find("format")) {
            // toNumber() also takes numeric text, so a format given as the string "2" works, while
            // 1.5 is refused before the cast could cut it down to 1.
            if (!f->toNumber(&format) || format != std::floor(format) || format < 0 || format > 3)
                return fail("unsupported format [" + f->text() + "]");
        }
        sheet.format = static_cast<int>(format);
        if (const PlistValue* tex = meta->find("textureFileName")) {
            if (tex->type() != PlistValue::Type::String) return fail("\"textureFileName\" is not a string");
            sheet.textureFileName = tex->text();
        }
    }
    // Frames keep their file order, and a name that occurs twice yields two frames, as this walks
    // the entries and does not use find().
    for (const auto& entry : frames->entries()) {
        if (!entry.second.isDict()) return fail("frame [" + entry.first + "] is not a dict");
        SheetFrame frame;
        frame.name = entry.first;
        if (!readFrame(entry.second, sheet.format, &frame, &why)) return fail("frame [" + entry.first + "]: " + why);
        sheet.frames.push_back(std::move(frame));
    }
    *out = std::move(sheet);
    return true;
}

}  // namespace engine
