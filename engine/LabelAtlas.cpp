/*
 * Shows text with a texture cut into equal cells, where consecutive character codes from
 * startChar_ fill the cells row by row. Both create() functions end in the initWithString() that
 * takes a texture; it fixes the grid and then calls setString(). That maps the text to cell
 * indexes, which getGlyphRect() turns into texture rectangles. Item sizes are stored unscaled and
 * multiplied by the content scale factor to get pixels.
 */
#include "engine/LabelAtlas.h"

#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Image.h"
#include "engine/LabelText.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Texture2D.h"
#include "engine/SpriteResources.h"

namespace engine {
namespace {
bool plistNumber(const PlistValue& dict, const char* key, double* out) {
    const PlistValue* v = dict.find(key);
    return v && v->toNumber(out);
}
}  // namespace

LabelAtlas::LabelAtlas() { setAnchorPoint(Vec2(0, 0)); }

LabelAtlas::~LabelAtlas() {
    if (texture_) texture_->release();
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, float itemWidth,
                               float itemHeight, unsigned char startChar) {
    // Loaded before the label is allocated, so a failure here leaves nothing to clean up.
    Texture2D* texture = loadTextureOrLog(charMapFile, "LabelAtlas");
    if (!texture) return nullptr;
    auto* label = new LabelAtlas();
    return autoreleaseIfInitialised(label, label->initWithString(text, texture, itemWidth, itemHeight, startChar));
}

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& plistFile) {
    auto* label = new LabelAtlas();
    return autoreleaseIfInitialised(label, label->initWithString(text, plistFile));
}

bool LabelAtlas::initWithString(const std::string& text, Texture2D* texture, float itemWidth, float itemHeight,
                                unsigned char startChar) {
    if (!texture) return false;
    const float factor = contentScaleFactor();
    const int cellW = static_cast<int>(itemWidth * factor), cellH = static_cast<int>(itemHeight * factor);
    // Cells are cut to whole pixels, so an item width of 0.4 at factor 2 becomes 0 and is refused;
    // the divisions below rely on this. No member has changed yet, so a refused call leaves the
    // label as it was.
    if (!(itemWidth > 0) || !(itemHeight > 0) || cellW <= 0 || cellH <= 0 || cellW > texture->getPixelsWide() ||
        cellH > texture->getPixelsHigh()) {
        log("LabelAtlas: item size %gx%g does not fit a %dx%d image", static_cast<double>(itemWidth),
            static_cast<double>(itemHeight), texture->getPixelsWide(), texture->getPixelsHigh());
        return false;
    }
    assignRetained(texture_, texture);
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    // A partial cell at the edge is left out: 100 pixels with cells of 30 give 3 columns.
    columns_ = texture->getPixelsWide() / cellW;
    rows_ = texture->getPixelsHigh() / cellH;
    // Comes last because it needs the grid, the start character and the item size.
    setString(text);
    return true;
}

bool LabelAtlas::initWithString(const std::string& text, const std::string& plistFile) {
    ResourceFile file;
    std::string error;
    PlistValue root;
    if (!readResourceFile(plistFile, "LabelAtlas", &file)) return false;
    if (!parsePlist(file.bytes.data(), file.bytes.size(), &root, &error)) {
        log("LabelAtlas: [%s] refused: %s", plistFile.c_str(), error.c_str());
        return false;
    }
    const PlistValue* textureName = root.find("textureFilename");
    double width = 0, height = 0, first = 0;
    if (!root.isDict() || !textureName || textureName->text().empty() || !plistNumber(root, "itemWidth", &width) ||
        !plistNumber(root, "itemHeight", &height) || !plistNumber(root, "firstChar", &first) || first < 0 ||
        first > 255) {
        log("LabelAtlas: [%s] lacks textureFilename, itemWidth, itemHeight or firstChar", plistFile.c_str());
        return false;
    }
    // Written as a negated range so that NaN is refused too.
    if (!(width > 0 && width <= Image::kMaxDimension && height > 0 && height <= Image::kMaxDimension)) {
        log("LabelAtlas: [%s] item size %gx%g fits no image", plistFile.c_str(), width, height);
        return false;
    }
    Texture2D* texture = loadTextureOrLog(file.folder + textureName->text(), "LabelAtlas");
    if (!texture) return false;
    const float factor = contentScaleFactor();
    // The plist gives pixels. Dividing by the factor cancels the multiplication in the other
    // overload: 32 at factor 2 is passed as 16 and becomes a 32 pixel cell.
    return initWithString(text, texture, static_cast<float>(width) / factor, static_cast<float>(height) / factor,
                          static_cast<unsigned char>(first));
}

void LabelAtlas::setString(const std::string& text) {
    text_ = text;
    indexes_.clear();
    const int cells = columns_ * rows_;
    for (char c : text_) {
        // The cast keeps bytes above 127 from turning negative. With '0' as start character, '7'
        // gives 7, while a space gives -16 and is stored as -1.
        const int index = static_cast<unsigned char>(c) - startChar_;
        indexes_.push_back(index >= 0 && index < cells ? index : -1);
    }
    // Counts bytes, including those without a cell, so an unmapped character still takes up one
    // item width.
    setContentSize(Size(itemWidth_ * static_cast<float>(text_.size()), itemHeight_));
}

Rect LabelAtlas::getGlyphRect(std::size_t i) const {
    // An empty rectangle stands for a position past the text, a character without a cell or a
    // label not yet initialised.
    if (i >= indexes_.size() || indexes_[i] < 0 || columns_ <= 0) return Rect();
    const float factor = contentScaleFactor();
    // Cuts to whole pixels just as initWithString() does, so the rectangles match its grid.
    const float w = static_cast<float>(static_cast<int>(itemWidth_ * factor));
    const float h = static_cast<float>(static_cast<int>(itemHeight_ * factor));
    const int index = indexes_[i];
    // With 10 columns of 16x20 cells, index 13 is column 3 of row 1, at (48, 20).
    return Rect(static_cast<float>(index % columns_) * w, static_cast<float>(index / columns_) * h, w, h);
}

void LabelAtlas::draw() {
    if (Renderer* renderer = Director::instance().getRenderer()) renderer->drawCharMapLabel(this);
}

std::string LabelAtlas::describe() const { return describeText("text", text_); }

}  // namespace engine
