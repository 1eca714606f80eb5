/*
 * Draws text from a strip image through one sprite batch, where the glyph of slot i is the child
 * with tag i. onEnter derives the cell size from the texture, makes the batch and shows the
 * waiting text, or the number when no text waits. Until the batch exists SetString just stores the
 * text; after that it compares the text with m_szShown and cuts new cells for the slots that
 * differ. SetNum formats and goes through SetString, while setColor and setOpacity also keep their
 * values for glyphs made later.
 */
#include "framework/ui/ZorvLableAscIIEx.h"

#include <cstdio>
#include <cstring>

#include "engine/ContentScale.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "framework/store/BoundedCopy.h"

namespace {

const int kBatchCapacity = ZorvLableAscIIEx::kMaxChars;
// The colour operations reach the glyphs of these slots.
const int kColouredSlots = ZorvLableAscIIEx::kMaxChars - 1;

}  // namespace

ZorvLableAscIIEx* ZorvLableAscIIEx::Make(const char* image, const char* charMap, int wordSpace, int alignment,
                                         int mode) {
    ZorvLableAscIIEx* label = new ZorvLableAscIIEx();
    if (!CopyBounded(label->m_szImgFile, kFileSize, image)) {
        engine::log("ZorvLableAscIIEx::Create---image name cut [%s]", label->m_szImgFile);
    }
    CopyBounded(label->m_szCharMap, kTextSize, charMap);
    label->m_iWordSpace = wordSpace;
    label->m_iAlignment = alignment;
    label->m_iAnchorMode = mode;
    label->autorelease();
    return label;
}

ZorvLableAscIIEx* ZorvLableAscIIEx::CreateLableAscIIEx(const char* image, const char* charMap, int wordSpace,
                                                       int alignment) {
    return Make(image, charMap, wordSpace, alignment, 0);
}

ZorvLableAscIIEx* ZorvLableAscIIEx::CreateLableAscIIEx2(const char* image, const char* charMap, int wordSpace,
                                                        int alignment) {
    return Make(image, charMap, wordSpace, alignment, 1);
}

void ZorvLableAscIIEx::onEnter() {
    engine::Node::onEnter();
    // Entering again starts from no glyphs, so nothing of an earlier text stays behind.
    if (m_pBatch) m_pBatch->removeAllChildren();
    // Must go with the removal above: SetString skips a slot whose recorded character is
    // unchanged, so a stale record would leave it without a glyph.
    std::memset(m_szShown, 0, sizeof m_szShown);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(m_szImgFile);
    const std::size_t cells = std::strlen(m_szCharMap);
    if (!texture || cells == 0) {
        engine::log("ZorvLableAscIIEx::onEnter---no picture [%s] or empty map", m_szImgFile);
        return;
    }
    // The map's length is the number of cells: a strip 320 pixels wide with a map of 10 characters
    // gives cells 32 pixels wide. The check above keeps the divisor from being zero.
    m_sizeCell = engine::Size(static_cast<float>(texture->getPixelsWide()) / static_cast<float>(cells),
                              static_cast<float>(texture->getPixelsHigh()));
    if (!m_pBatch) {
        m_pBatch = engine::SpriteBatchNode::createWithTexture(texture, kBatchCapacity);
        if (m_iAnchorMode == 0) m_pBatch->setAnchorPoint(engine::Vec2(0, 0.5f));
        addChild(m_pBatch);
    }
    if (m_szPending[0]) {
        char text[kTextSize];
        // SetString writes into m_szPending, so it is given a copy rather than its own destination
        // as the source.
        std::memcpy(text, m_szPending, sizeof text);
        SetString(text);
    } else {
        SetNum(m_iNum);
    }
}

void ZorvLableAscIIEx::SetString(const char* text) {
    CopyBounded(m_szPending, kTextSize, text);
    if (!m_pBatch) return;
    const float scale = engine::contentScaleFactor();
    const float width = m_sizeCell.width;
    const int length = static_cast<int>(std::strlen(m_szPending));
    for (int i = 0; i < kMaxChars; ++i) {
        auto* glyph = static_cast<engine::Sprite*>(m_pBatch->getChildByTag(i));
        // Slots past the text keep their sprites for reuse. Recording '\0' makes a later character
        // count as a change, even the same one, so that the glyph is made visible again.
        if (i >= length) {
            if (glyph) glyph->setVisible(false);
            m_szShown[i] = '\0';
            continue;
        }
        const char c = m_szPending[i];
        if (c == m_szShown[i]) continue;
        // The index is below the length, so c is not '\0' and cannot match the map's terminator.
        const char* at = std::strchr(m_szCharMap, c);
        if (!at) continue;
        // In the map "0123456789" with cells 32 pixels wide, '3' is cut from x = 96.
        const float x = static_cast<float>(at - m_szCharMap) * width;
        const engine::Rect rect(engine::Vec2(x, 0) / scale, engine::Size(width, m_sizeCell.height) / scale);
        if (glyph) {
            glyph->setTextureRect(rect);
            glyph->setVisible(true);
        } else {
            glyph = engine::Sprite::createWithTexture(m_pBatch->getTexture(), rect);
            // The place depends on the slot and not on the character, so it is set once, when the
            // glyph is made. It is cut to whole pixels: a cell width of 32.5 and a word space of 2
            // put slot 3 at 103, from 103.5.
            glyph->setPositionInPixels(engine::Vec2(static_cast<float>(static_cast<int>((m_iWordSpace + width) * i)), 0));
            if (m_iAnchorMode == 1) glyph->setAnchorPoint(engine::Vec2(0, 0.5f));
            glyph->setColor(m_color);
            glyph->setOpacity(m_cOpacity);
            // The tag is how later calls find the glyph of this slot.
            m_pBatch->addChild(glyph, 0, i);
        }
        m_szShown[i] = c;
    }
    // There is one gap fewer than characters: four cells of 32 with a word space of 2 span 128 + 6
    // = 134. Centring then moves the batch to -67 and right alignment to -134, while the glyphs
    // keep their places inside it.
    const float span = length > 0 ? static_cast<float>(length) * width + static_cast<float>(m_iWordSpace * (length - 1)) : 0;
    float x = 0;
    if (m_iAlignment == 2) x = -span;
    if (m_iAlignment == 1) x = -span / 2;
    m_pBatch->setPositionInPixels(engine::Vec2(x, 0));
}

void ZorvLableAscIIEx::SetNum(int n, const char* format, bool plus) {
    if (format && std::strcmp(format, m_szFormat) != 0) CopyBounded(m_szFormat, kFormatSize, format);
    // A stored format takes precedence over plus. Without one, plus gives "+5" for 5, but "0" for
    // 0 and "-5" for -5.
    const char* shown = std::strlen(m_szFormat) >= 2 ? m_szFormat : (n > 0 && plus ? "+%d" : "%d");
    char text[64];
    // The formats come from the program's own code, never from outside data.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, shown, n);
#pragma GCC diagnostic pop
    SetString(text);
    // Kept so that onEnter can show the number when no text is waiting.
    m_iNum = n;
}

template <class F>
void ZorvLableAscIIEx::ForShownGlyphs(F apply) {
    if (!m_pBatch) return;
    for (int i = 0; i < kColouredSlots; ++i) {
        const unsigned char c = static_cast<unsigned char>(m_szShown[i]);
        if (c == 0 || c > 127) break;
        if (engine::Node* glyph = m_pBatch->getChildByTag(i)) apply(glyph);
    }
}

void ZorvLableAscIIEx::setColor(const engine::Color3B& color) {
    // Stored because SetString colours each new glyph from m_color; the call below reaches just
    // the glyphs that exist now.
    m_color = color;
    engine::Node::setColor(color);
    ForShownGlyphs([&color](engine::Node* glyph) { glyph->setColor(color); });
}

void ZorvLableAscIIEx::setOpacity(uint8_t opacity) {
    m_cOpacity = opacity;
    engine::Node::setOpacity(opacity);
    ForShownGlyphs([opacity](engine::Node* glyph) { glyph->setOpacity(opacity); });
}

void ZorvLableAscIIEx::setOpacityModifyRGB(bool value) {
    engine::Node::setOpacityModifyRGB(value);
    ForShownGlyphs([value](engine::Node* glyph) { glyph->setOpacityModifyRGB(value); });
}
