/*
 * Turns the bytes of a text font description into a table of glyphs and places a label's
 * characters with it. parseBMFont() cuts the data into lines, pairsOf() splits a line into pairs
 * and LineReader turns their values into bounded integers. initWithString() parses first, then
 * loads the page images and sets the text last, because layout() reads the parsed configuration.
 * After that, setString() runs layout() again, which rebuilds the glyph list and the content size.
 */
#include "engine/LabelBMFont.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/LabelText.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "engine/SpriteResources.h"

namespace engine {
namespace {
// Bounds on values from a file: far above any real font, far below overflow.
constexpr long kMaxPixels = 1 << 20;
constexpr long kMaxPage = 1023;
constexpr long kMaxCode = 0x10FFFF;

// The key=value pairs of one line after its tag.
std::map<std::string, std::string> pairsOf(const std::string& line, std::size_t from) {
    std::map<std::string, std::string> pairs;
    std::size_t i = from;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        std::string key = line.substr(keyStart, i - keyStart);
        // A word without '=' is passed over; i already stands behind it, so the loop still moves
        // on.
        if (i >= line.size() || line[i] != '=') continue;
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            std::size_t close = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line; i then lands one past the size and the
            // outer loop ends.
            if (close == std::string::npos) close = line.size();
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            std::size_t valueStart = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
            value = line.substr(valueStart, i - valueStart);
        }
        // The last of several equal keys wins. A value with no key before its '=' is read but not
        // kept.
        if (!key.empty()) pairs[key] = value;
    }
    return pairs;
}

// Reads the pairs of one line as numbers. It holds a reference to the pairs and the bare tag
// pointer, so both must outlive it; error may be null.
class LineReader {
public:
    LineReader(const std::map<std::string, std::string>& pairs, const char* tag, std::string* error)
        : pairs_(pairs), tag_(tag), error_(error) {}
    // The integer of `key` within [lo, hi]; a missing key gives `fallback`.
    bool number(const char* key, long lo, long hi, long fallback, long* out) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) {
            *out = fallback;
            return true;
        }
        // strtol() sets errno on overflow but does not clear it, so a leftover value would refuse
        // a good number.
        errno = 0;
        char* end = nullptr;
        long v = std::strtol(it->second.c_str(), &end, 10);
        // The empty test is needed because strtol() stops at the terminator of an empty text and
        // gives 0, which would pass as a number. Trailing characters refuse the value: "12x" stops
        // at the x.
        if (it->second.empty() || *end != '\0' || errno != 0 || v < lo || v > hi) {
            if (error_) *error_ = std::string(tag_) + ": bad " + key + " [" + it->second + "]";
            return false;
        }
        *out = v;
        return true;
    }

private:
    const std::map<std::string, std::string>& pairs_;
    const char* tag_;
    std::string* error_;
};

bool readChar(const std::map<std::string, std::string>& pairs, BMFontConfig* out, std::string* error) {
    LineReader r(pairs, "char", error);
    long id, x, y, w, h, xo, yo, adv, page;
    // The fallback -1 lies outside the accepted range, so a negative id afterwards can only mean
    // that the key was missing. The other keys count as 0 when missing.
    if (!r.number("id", 0, kMaxCode, -1, &id) || !r.number("x", 0, kMaxPixels, 0, &x) ||
        !r.number("y", 0, kMaxPixels, 0, &y) || !r.number("width", 0, kMaxPixels, 0, &w) ||
        !r.number("height", 0, kMaxPixels, 0, &h) || !r.number("xoffset", -kMaxPixels, kMaxPixels, 0, &xo) ||
        !r.number("yoffset", -kMaxPixels, kMaxPixels, 0, &yo) ||
        !r.number("xadvance", -kMaxPixels, kMaxPixels, 0, &adv) || !r.number("page", 0, kMaxPage, 0, &page))
        return false;
    if (id < 0) {
        if (error) *error = "char: no id";
        return false;
    }
    // Reached only once every number is accepted. A later line with the same id overwrites the
    // earlier glyph.
    BMFontChar& c = out->chars[static_cast<uint32_t>(id)];
    c.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    c.xOffset = static_cast<float>(xo);
    c.yOffset = static_cast<float>(yo);
    c.xAdvance = static_cast<float>(adv);
    c.page = static_cast<int>(page);
    return true;
}
}  // namespace

bool parseBMFont(const char* data, std::size_t size, BMFontConfig* out, std::string* error) {
    // Filled apart from *out, so a refused file leaves the caller's configuration as it was.
    BMFontConfig config;
    bool haveCommon = false;
    std::size_t at = 0;
    while (data && at < size) {
        const char* nl = static_cast<const char*>(std::memchr(data + at, '\n', size - at));
        std::size_t end = nl ? static_cast<std::size_t>(nl - data) : size;
        std::string line(data + at, end - at);
        // After a last line without a line break this passes size, which ends the loop.
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t tagEnd = line.find_first_of(" \t");
        const std::string tag = line.substr(0, tagEnd);
        // Whole tags are compared, so a "chars" line is ignored and not taken for "char".
        if (tag != "common" && tag != "page" && tag != "char") continue;
        const auto pairs = pairsOf(line, tagEnd == std::string::npos ? line.size() : tagEnd);
        LineReader r(pairs, tag.c_str(), error);
        if (tag == "common") {
            long lineHeight, base;
            if (!r.number("lineHeight", 0, kMaxPixels, 0, &lineHeight) || !r.number("base", -kMaxPixels, kMaxPixels, 0, &base))
                return false;
            config.lineHeight = static_cast<float>(lineHeight);
            config.base = static_cast<float>(base);
            haveCommon = true;
        } else if (tag == "page") {
            long id;
            // A page line without an id counts as page 0, and a repeated id replaces the earlier
            // file name.
            if (!r.number("id", 0, kMaxPage, 0, &id)) return false;
            auto file = pairs.find("file");
            if (file == pairs.end() || file->second.empty()) {
                if (error) *error = "page: no file";
                return false;
            }
            config.pages[static_cast<int>(id)] = file->second;
        } else if (!readChar(pairs, &config, error)) {
            return false;
        }
    }
    // A common line that lacks lineHeight leaves it at 0 and is caught here too.
    if (!haveCommon || config.lineHeight <= 0) {
        if (error) *error = "no common line with a line height";
        return false;
    }
    if (config.pages.empty()) {
        if (error) *error = "no page";
        return false;
    }
    *out = std::move(config);
    return true;
}

LabelBMFont::LabelBMFont() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

LabelBMFont::~LabelBMFont() {
    // Gives back the reference initWithString() took on each page image, including those loaded
    // before a later page failed.
    for (auto& kv : textures_) kv.second->release();
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    auto* label = new LabelBMFont();
    return autoreleaseIfInitialised(label, label->initWithString(text, fntFile));
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile) {
    ResourceFile file;
    std::string error;
    if (!readResourceFile(fntFile, "LabelBMFont", &file)) return false;
    if (!parseBMFont(file.bytes.data(), file.bytes.size(), &config_, &error)) {
        log("LabelBMFont: [%s] refused: %s", fntFile.c_str(), error.c_str());
        return false;
    }
    for (const auto& page : config_.pages) {
        Texture2D* texture = loadTextureOrLog(file.folder + page.second, "LabelBMFont");
        if (!texture) return false;
        texture->retain();
        textures_[page.first] = texture;
    }
    setString(text);
    return true;
}

Texture2D* LabelBMFont::getTexture(int page) const {
    auto it = textures_.find(page);
    return it == textures_.end() ? nullptr : it->second;
}

void LabelBMFont::setString(const std::string& text) {
    text_ = text;
    layout();
}

// Works with y pointing up from the bottom of the box, so lineTop starts at the full height and
// each line break lowers it. With a line height of 40 pixels at scale 2, "A\nB" is two lines of 20
// points: the height is 40, the first line's top is 40 and the second's 20.
void LabelBMFont::layout() {
    glyphs_.clear();
    const float toPoints = 1.0f / contentScaleFactor();
    const float lineHeight = config_.lineHeight * toPoints;
    std::vector<uint32_t> codes = utf8Decode(text_);
    // Line breaks plus one, so a text ending in "\n" has an empty last line that adds to the
    // height. An empty text has no lines and height 0.
    const std::size_t lineCount = codes.empty() ? 0 : 1 + static_cast<std::size_t>(std::count(codes.begin(), codes.end(), '\n'));
    const float height = lineHeight * static_cast<float>(lineCount);
    float penX = 0, widest = 0, lineTop = height;
    for (uint32_t code : codes) {
        if (code == '\n') {
            widest = std::max(widest, penX);
            penX = 0;
            lineTop -= lineHeight;
            continue;
        }
        auto it = config_.chars.find(code);
        // The pen stays where it is, so a character the font lacks leaves no gap.
        if (it == config_.chars.end()) continue;
        const BMFontChar& c = it->second;
        BMFontGlyph glyph;
        glyph.code = code;
        glyph.page = c.page;
        glyph.textureRect = c.rect;
        const float w = c.rect.size.width * toPoints, h = c.rect.size.height * toPoints;
        // yOffset runs down from the top of the line, while the box starts at its bottom edge,
        // hence top - h below. At scale 2 with lineTop 40, a yOffset of 4 and a height of 20
        // pixels give top 38 and a box from 28 to 38.
        const float top = lineTop - c.yOffset * toPoints;
        glyph.box = Rect(penX + c.xOffset * toPoints, top - h, w, h);
        glyphs_.push_back(glyph);
        penX += c.xAdvance * toPoints;
    }
    // The last line has no line break behind it to record its width. Only advances count, so a
    // glyph's box may reach past the content size.
    widest = std::max(widest, penX);
    setContentSize(Size(widest, height));
}

void LabelBMFont::draw() {
    if (Renderer* renderer = Director::instance().getRenderer()) renderer->drawBitmapLabel(this);
}

std::string LabelBMFont::describe() const { return describeText("text", text_); }

}  // namespace engine
