#pragma once
// LabelAtlas: a char-map label. Its image holds equal cells of `itemWidth` x `itemHeight`
// points, left to right and then top to bottom; cell k shows the character `startChar` + k.
// Each byte of the text is one character. The content size is the number of characters times
// the item width by the item height. Characters before the start character or beyond the
// last cell have no glyph (index -1) but keep their place.
//
// The configuration may also come from a .plist file (outside data) with "textureFilename"
// (beside the plist), "itemWidth" and "itemHeight" (pixels) and "firstChar" (a number).
// The texture is retained. create() returns an autoreleased label, null (logged) when the
// image does not load, the item size is not above 0 or larger than the image, or the plist is
// missing or incomplete. Engine thread only.
#include <string>
#include <vector>

#include "engine/LabelProtocol.h"
#include "engine/Node.h"

namespace engine {

class Texture2D;

class LabelAtlas : public Node, public LabelProtocol {
public:
    LabelAtlas();
    ~LabelAtlas() override;
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile, float itemWidth,
                              float itemHeight, unsigned char startChar);
    static LabelAtlas* create(const std::string& text, const std::string& plistFile);
    bool initWithString(const std::string& text, Texture2D* texture, float itemWidth, float itemHeight,
                        unsigned char startChar);
    bool initWithString(const std::string& text, const std::string& plistFile);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return text_; }

    Texture2D* getTexture() const { return texture_; }
    float getItemWidth() const { return itemWidth_; }
    float getItemHeight() const { return itemHeight_; }
    unsigned char getStartChar() const { return startChar_; }
    // Per character of the text: the cell index, -1 when the image has no cell for it.
    const std::vector<int>& getGlyphIndexes() const { return indexes_; }
    // The cell of character i in the image (pixels); empty without a cell or out of range.
    Rect getGlyphRect(std::size_t i) const;

    void draw() override;
    // text="..."
    std::string describe() const override;

private:
    std::string text_;
    Texture2D* texture_ = nullptr;
    float itemWidth_ = 0, itemHeight_ = 0;  // points
    unsigned char startChar_ = 0;
    int columns_ = 0, rows_ = 0;
    std::vector<int> indexes_;
};

}  // namespace engine
