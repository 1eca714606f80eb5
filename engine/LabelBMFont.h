#pragma once
// LabelBMFont: a label drawn with the glyphs of a bitmap font described by a text .fnt file.
//
// The .fnt file is outside data. Lines start with a tag followed by key=value pairs (values
// may be quoted); the lines read are
//   common lineHeight=L base=B ...
//   page id=N file="name.png"
//   char id=C x= y= width= height= xoffset= yoffset= xadvance= page=
// and every other line is ignored. Values are texture pixels. A file without a common line
// with a line height above 0, without a page, or with a number that does not parse (or lies
// out of range) is refused whole with an error text.
//
// Layout: glyphs follow each other on a line by their advance; "\n" starts a new line one
// line height lower; characters the font lacks are skipped. The content size is the widest
// line's advance by the number of lines times the line height (in points: pixels divided by
// the content scale factor). Page images are loaded beside the .fnt file and retained.
// create() returns an autoreleased label, null (logged) when the file is missing or refused or a
// page image does not load. Engine thread only.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/LabelProtocol.h"
#include "engine/Node.h"

namespace engine {

class Texture2D;

struct BMFontChar {
    Rect rect;  // in the page image, pixels
    float xOffset = 0, yOffset = 0, xAdvance = 0;  // pixels
    int page = 0;
};

struct BMFontConfig {
    float lineHeight = 0;  // pixels
    float base = 0;
    std::map<int, std::string> pages;  // page id -> image file
    std::map<uint32_t, BMFontChar> chars;
};

// Reads a text .fnt file. On failure returns false and sets *error (when given).
bool parseBMFont(const char* data, std::size_t size, BMFontConfig* out, std::string* error);

// One glyph as laid out.
struct BMFontGlyph {
    uint32_t code = 0;
    int page = 0;
    Rect textureRect;  // in the page image, pixels
    Rect box;          // in the label's space, points
};

class LabelBMFont : public Node, public LabelProtocol {
public:
    LabelBMFont();
    ~LabelBMFont() override;
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    bool initWithString(const std::string& text, const std::string& fntFile);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }

    const std::vector<BMFontGlyph>& getGlyphs() const { return glyphs_; }
    // The image of a page, or null.
    Texture2D* getTexture(int page = 0) const;
    const BMFontConfig& getConfig() const { return config_; }

    void draw() override;
    // text="..."
    std::string describe() const override;

private:
    void layout();

    std::string text_;
    BMFontConfig config_;
    std::map<int, Texture2D*> textures_;  // one reference each
    std::vector<BMFontGlyph> glyphs_;
};

}  // namespace engine
