/*
 * Breaks a text into lines, measures them, places them in a content box and makes a picture of the
 * result on demand. Text reaches layout() through setString() and showText(); the setters for
 * size, dimensions and alignment run it directly. layout() takes its lines from breakLines() and
 * their widths from measureWidth(), which both rest on charAdvance(), so wrapping and measuring
 * agree. It also drops the cached picture, which getTextRaster() makes anew when next asked.
 */
#include "engine/LabelTTF.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/LabelText.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {
namespace {
// Tolerance of the "does it still fit" test, so sums of half sizes never break early.
constexpr float kFitEpsilon = 1e-3f;

// Without the font, at size 20 an ASCII byte advances 10 and a Chinese character 20. A stray
// single byte of 0x80 or above counts as the wide kind.
float charAdvance(const char* c, std::size_t length, float fontSize) {
    if (TtfFont* font = TtfFont::get()) return font->advance(utf8CodePoint(c, length), fontSize);
    const bool ascii = length == 1 && static_cast<unsigned char>(c[0]) < 0x80;
    return (ascii ? 0.5f : 1.0f) * fontSize;
}

// One character with its advance, kept so that what remains after a break can be summed without
// measuring again.
struct Piece {
    std::string text;
    float width;
};

std::string joined(std::vector<Piece>::const_iterator begin, std::vector<Piece>::const_iterator end) {
    std::string s;
    for (auto it = begin; it != end; ++it) s += it->text;
    return s;
}

float widthOf(const std::vector<Piece>& pieces) {
    float w = 0;
    for (const Piece& p : pieces) w += p.width;
    return w;
}

// Wraps one paragraph (no "\n" in it) at maxWidth.
void wrapParagraph(const std::string& paragraph, float fontSize, float maxWidth, std::vector<std::string>* out) {
    // The characters of the open line. With advances of 10 and a maxWidth of 50, "ab cde" fills
    // the 50 at the d; the e does not fit, so "ab" goes out, "cd" stays and the line becomes
    // "cde".
    std::vector<Piece> line;
    float lineWidth = 0;
    std::size_t at = 0;
    for (std::size_t length : utf8CharLengths(paragraph)) {
        Piece c{paragraph.substr(at, length), charAdvance(paragraph.data() + at, length, fontSize)};
        at += length;
        bool dropped = false;
        // Repeats because the rest kept after a break may still be too wide together with c. The
        // empty test ends the loop for a character wider than maxWidth, which is then placed
        // anyway.
        while (!line.empty() && lineWidth + c.width > maxWidth + kFitEpsilon) {
            if (c.text == " ") {  // the line ends at this space
                out->push_back(joined(line.begin(), line.end()));
                line.clear();
                dropped = true;
                break;
            }
            // Searches backwards but leaves out the first piece, since breaking at a leading space
            // would put out an empty line. The loop condition ensures that rend() - 1 exists.
            auto space = std::find_if(line.rbegin(), line.rend() - 1, [](const Piece& p) { return p.text == " "; });
            if (space != line.rend() - 1) {
                // base() points one behind the element the reverse iterator stands on, hence the
                // step back.
                auto cut = space.base() - 1;  // the space itself
                out->push_back(joined(line.begin(), cut));
                line.erase(line.begin(), cut + 1);
            } else {
                out->push_back(joined(line.begin(), line.end()));
                line.clear();
            }
            lineWidth = widthOf(line);
        }
        lineWidth = dropped ? 0 : lineWidth + c.width;
        if (!dropped) line.push_back(std::move(c));
    }
    // Runs for an empty paragraph too, so a blank line between two line breaks keeps its place.
    out->push_back(joined(line.begin(), line.end()));
}
}  // namespace

LabelTTF::LabelTTF() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

LabelTTF* LabelTTF::create() { return createNode<LabelTTF>(); }

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Left, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    auto* label = new LabelTTF();
    return autoreleaseIfInitialised(label,
                                    label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

bool LabelTTF::init() {
    return initWithString("", "", 12, Size(), TextAlignment::Left, VerticalTextAlignment::Top);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    // Written as a negation so that NaN is refused as well.
    if (!(fontSize > 0)) {
        log("LabelTTF: font size %g refused", static_cast<double>(fontSize));
        return false;
    }
    // Fields are set directly because the setters for size, dimensions and alignment would each
    // run layout(); setString() runs it once with all of them in place.
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    setString(text);
    return true;
}

void LabelTTF::setString(const std::string& text) {
    text_ = text;
    showText(text);
}

// Changes only what is laid out and leaves text_ alone, so getString() still gives the text that
// was set.
void LabelTTF::showText(const std::string& shown) {
    shown_ = shown;
    layout();
}

void LabelTTF::setFontSize(float size) {
    // NaN fails the comparison and becomes 0 too. Unlike initWithString(), this accepts a size of
    // 0.
    fontSize_ = size > 0 ? size : 0;
    layout();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    dimensions_ = dimensions;
    layout();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    hAlignment_ = alignment;
    layout();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    vAlignment_ = alignment;
    layout();
}

float LabelTTF::lineHeightFor(float fontSize) {
    if (TtfFont* font = TtfFont::get()) return font->lineHeight(fontSize);
    return 1.2f * fontSize;
}

float LabelTTF::measureWidth(const std::string& text, float fontSize) {
    float width = 0;
    std::size_t at = 0;
    for (std::size_t length : utf8CharLengths(text)) {
        if (text[at] != '\n') width += charAdvance(text.data() + at, length, fontSize);
        at += length;
    }
    return width;
}

std::vector<std::string> LabelTTF::breakLines(const std::string& text, float fontSize, float maxWidth) {
    std::vector<std::string> lines;
    // An empty text has no lines at all, while "a\n" gives two: "a" and an empty one.
    if (text.empty()) return lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth > 0) wrapParagraph(paragraph, fontSize, maxWidth, &lines);
        else lines.push_back(std::move(paragraph));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void LabelTTF::layout() {
    // getTextRaster() compares only the scale, so a picture of the old lines left here would be
    // returned as current.
    raster_.reset();
    lines_.clear();
    float measuredWidth = 0;
    for (std::string& text : breakLines(shown_, fontSize_, dimensions_.width)) {
        LabelLine line;
        // Must come before the move below, which empties the source text.
        line.width = measureWidth(text, fontSize_);
        line.text = std::move(text);
        measuredWidth = std::max(measuredWidth, line.width);
        lines_.push_back(std::move(line));
    }
    const float lineHeight = getLineHeight();
    const float measuredHeight = lineHeight * static_cast<float>(lines_.size());
    const float width = dimensions_.width > 0 ? dimensions_.width : measuredWidth;
    const float height = dimensions_.height > 0 ? dimensions_.height : measuredHeight;
    setContentSize(Size(width, height));

    float top = height;
    // In a height of 100 with two lines of 24 (48 measured), Center gives top 74 and Bottom gives
    // 48. Text taller than the box sticks out above it for Bottom and on both sides for Center.
    if (vAlignment_ == VerticalTextAlignment::Center) top = height - (height - measuredHeight) / 2;
    if (vAlignment_ == VerticalTextAlignment::Bottom) top = measuredHeight;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        LabelLine& line = lines_[i];
        float x = 0;
        // x is negative for a line wider than the box, such as a single character wider than the
        // wrap width.
        if (hAlignment_ == TextAlignment::Center) x = (width - line.width) / 2;
        if (hAlignment_ == TextAlignment::Right) x = width - line.width;
        // The origin is the bottom of the line's box, hence i + 1: from top 74 with a line height
        // of 24 the lines sit at 50 and 26.
        line.origin = Vec2(x, top - lineHeight * static_cast<float>(i + 1));
    }
}

const TextRaster* LabelTTF::getTextRaster(float pixelsPerPoint) const {
    // An empty picture stays cached as well, so repeated calls at one scale do not rasterise it
    // again.
    if (raster_ && raster_->pixelsPerPoint == pixelsPerPoint) return raster_->empty() ? nullptr : raster_.get();
    TtfFont* font = TtfFont::get();
    if (!font) return nullptr;
    // The object is reused for another scale, so a pointer handed out earlier then shows the new
    // picture, and layout() destroys it. Callers must not keep the pointer.
    if (!raster_) raster_ = std::make_unique<TextRaster>();
    font->rasterise(lines_, getContentSize(), fontSize_, pixelsPerPoint, raster_.get());
    raster_->pixelsPerPoint = pixelsPerPoint;
    return raster_->empty() ? nullptr : raster_.get();
}

void LabelTTF::draw() {
    if (Renderer* renderer = Director::instance().getRenderer()) renderer->drawLabel(this);
}

std::string LabelTTF::describe() const { return describeText("text", shown_); }

}  // namespace engine
