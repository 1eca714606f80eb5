#pragma once
// LabelTTF: a text label. Every font name is drawn with the engine's one TrueType font
// (engine/TtfFont.h, a font with Chinese glyphs), measured with that font's own advances and
// line height; "\n" starts a new line. Without the font (an error logged at start-up) the
// label still lays out, with stand-in metrics of 0.5 x the font size per ASCII byte, 1.0 x
// per other character and a line height of 1.2 x.
// With a dimension width above 0 lines wrap at that width: at the last space of the line
// when it has one (the space is dropped), else before the character that does not fit (a
// character wider than the width stands alone). The content size is the dimensions where
// they are given (a 0 width or height takes the measured one), else the measured text: the
// widest line by the number of lines times the line height.
// The lines are laid out in the content box by the horizontal and vertical alignments;
// getLines() gives them (text, width, and the bottom-left corner of each line's box).
// Drawn, the glyphs sit at exactly the measured advances, each line's baseline one ascent
// below the top of its box, in the label's displayed colour and opacity; the picture of the
// text is made once per text, layout and scale and kept with the label.
// create() returns an autoreleased label, null for a font size of 0 or below. Engine thread only.
#include <string>
#include <vector>

#include <memory>

#include "engine/LabelProtocol.h"
#include "engine/Node.h"
#include "engine/TtfFont.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalTextAlignment { Top = 0, Center = 1, Bottom = 2 };

struct LabelLine {
    std::string text;
    float width = 0;
    Vec2 origin;  // bottom-left corner of the line's box, in the label's space (points)
};

class LabelTTF : public Node, public LabelProtocol {
public:
    LabelTTF();
    static LabelTTF* create();
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment,
                            VerticalTextAlignment vAlignment = VerticalTextAlignment::Top);
    bool init() override;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }

    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    // Values below 0 count as 0.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return vAlignment_; }

    const std::vector<LabelLine>& getLines() const { return lines_; }
    float getLineHeight() const { return lineHeightFor(fontSize_); }
    static float lineHeightFor(float fontSize);

    // The advance of `text` on one line at `fontSize` (line breaks count as nothing).
    static float measureWidth(const std::string& text, float fontSize);
    // `text` broken into lines: at "\n", and at `maxWidth` when it is above 0.
    static std::vector<std::string> breakLines(const std::string& text, float fontSize, float maxWidth);

    // The picture of the laid-out text at `pixelsPerPoint`, covering the content box; made
    // again only after the text, size or layout changed or at another scale. Null without
    // the font or for an empty box.
    const TextRaster* getTextRaster(float pixelsPerPoint) const;
    void draw() override;

    // text="..."
    std::string describe() const override;

protected:
    // The text that is laid out; the text field shows its placeholder instead of an empty text.
    void showText(const std::string& shown);

private:
    void layout();

    std::string text_;     // what getString() gives
    std::string shown_;    // what is laid out
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextAlignment hAlignment_ = TextAlignment::Left;
    VerticalTextAlignment vAlignment_ = VerticalTextAlignment::Top;
    std::vector<LabelLine> lines_;
    mutable std::unique_ptr<TextRaster> raster_;  // null until drawn, and after a change
};

}  // namespace engine
