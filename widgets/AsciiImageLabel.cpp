/*
 * Draws a text as sprites cut from a strip picture, all of them children of one batch node and
 * tagged with their text position. SetNum formats a number and passes it to SetString, which
 * stores the text and lays it out only once onEnter has measured the cells and made the batch.
 * m_szShown records the character on each position, so a new layout recuts only glyphs that
 * changed, and the colour and opacity setters use it to find the glyphs in use.
 */
#include "widgets/AsciiImageLabel.h"

#include <cstdio>

#include "engine/ContentScale.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace {

// Null counts as empty. Cutting the map here also keeps every map index inside m_iExtraWidth,
// which has kMaxChars entries.
std::string CutToMax(const char* text) {
    std::string s = text ? text : "";
    if (s.size() > static_cast<std::size_t>(AsciiImageLabel::kMaxChars)) s.resize(AsciiImageLabel::kMaxChars);
    return s;
}

}  // namespace

AsciiImageLabel* AsciiImageLabel::CreateLableAscIIEx(const char* picture, const char* charMap, const int* extraWidths,
                                                     int alignment) {
    auto* label = new AsciiImageLabel();
    label->m_strImgFile = picture ? picture : "";
    label->m_strCharMap = CutToMax(charMap);
    if (extraWidths) {
        // The caller's array needs an entry for each character of the cut map; the label copies
        // them and does not keep the pointer.
        for (std::size_t i = 0; i < label->m_strCharMap.size(); ++i) label->m_iExtraWidth[i] = extraWidths[i];
    }
    label->m_iAlignment = alignment;
    label->autorelease();
    return label;
}

// Finds the first match, so a character listed twice in the map is drawn from its first cell.
int AsciiImageLabel::MapIndex(char c) const {
    const std::size_t at = m_strCharMap.find(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

void AsciiImageLabel::onEnter() {
    engine::Node::onEnter();
    // Entering again starts from no glyphs, so nothing of an earlier layout stays behind.
    if (m_pBatch) m_pBatch->removeAllChildren();
    for (char& c : m_szShown) c = 0;
    engine::Texture2D* texture =
        m_strImgFile.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(m_strImgFile);
    if (!texture || m_strCharMap.empty()) {
        engine::log("AsciiImageLabel::onEnter---no picture [%s] or empty map", m_strImgFile.c_str());
        return;
    }
    // A picture of 200 x 30 pixels with a map of 10 characters gives cells of 20 x 30. The
    // division is in floats, so a width that is no multiple of the map's length gives fractional
    // cells.
    m_sizeCell = engine::Size(static_cast<float>(texture->getPixelsWide()) / static_cast<float>(m_strCharMap.size()),
                              static_cast<float>(texture->getPixelsHigh()));
    if (!m_pBatch) {
        m_pBatch = engine::SpriteBatchNode::createWithTexture(texture, kMaxChars);
        addChild(m_pBatch);
    }
    if (!m_strPending.empty()) {
        // SetString assigns m_strPending, so it gets its text from a copy and not from the member
        // being replaced.
        const std::string pending = m_strPending;
        SetString(pending.c_str());
    } else {
        // With no text waiting the label shows its number, so a label that was never given
        // anything enters with "0".
        SetNum(m_iNum);
    }
}

void AsciiImageLabel::SetString(const char* text) {
    // Stored before the batch is tested, so that a text set off stage is there for onEnter.
    m_strPending = CutToMax(text);
    if (!m_pBatch) return;
    const float scale = engine::contentScaleFactor();
    const float cellWidth = m_sizeCell.width;
    float x = 0;
    m_fTotalWidth = 0;
    for (int i = 0; i < kMaxChars; ++i) {
        auto* glyph = static_cast<engine::Sprite*>(m_pBatch->getChildByTag(i));
        if (i >= static_cast<int>(m_strPending.size())) {
            // Every position past the text is hidden, also behind a position that showed
            // nothing (a character missing from the map).
            if (glyph) glyph->setVisible(false);
            m_szShown[i] = 0;
            continue;
        }
        const char c = m_strPending[static_cast<std::size_t>(i)];
        const int b = MapIndex(c);
        if (b < 0) continue;
        // A glyph hidden by a shorter text has 0 in m_szShown and so differs from any character
        // here; this branch is what makes it visible again.
        if (m_szShown[i] != c || !glyph) {
            // The cell size is in pixels but texture rectangles are in points. With 20-pixel cells
            // and a scale of 2, cell 3 starts at pixel 60, which is point 30, and is 10 points
            // wide.
            const engine::Rect cell(engine::Vec2(static_cast<float>(b) * cellWidth, 0) / scale, m_sizeCell / scale);
            if (glyph) {
                glyph->setTextureRect(cell);
            } else {
                glyph = engine::Sprite::createWithTexture(m_pBatch->getTexture(), cell);
                glyph->setColor(getColor());
                glyph->setOpacity(getOpacity());
                glyph->setOpacityModifyRGB(isOpacityModifyRGB());
                m_pBatch->addChild(glyph, 0, i);
            }
            glyph->setVisible(true);
            m_szShown[i] = c;
        }
        const float half = cellWidth / 2 + static_cast<float>(m_iExtraWidth[b] / 2);
        x += half;
        glyph->setPositionInPixels(engine::Vec2(x, 0));
        x += half;
        m_fTotalWidth += cellWidth + static_cast<float>(m_iExtraWidth[b]);
    }
    float batchX = 0;
    // Glyphs are always laid out rightward from 0, and alignment then moves the whole batch: an
    // end position x of 54 puts it at -54 for right and -27 for centre.
    if (m_iAlignment == 2) batchX = -x;
    if (m_iAlignment == 1) batchX = -x / 2;
    m_pBatch->setPositionInPixels(engine::Vec2(batchX, 0));
}

// A format must take exactly one int, as n is the only argument passed to it.
void AsciiImageLabel::SetNum(int n, const char* format, bool plus) {
    m_strFormat = CutToMax(format);
    // With `plus`, 5 shows as "+5", 0 as "0" and -3 as "-3".
    const char* shown = m_strFormat.size() >= 2 ? m_strFormat.c_str() : (n >= 1 && plus ? "+%d" : "%d");
    char text[kMaxChars * 4];
    // The formats come from the program's own code, never from outside data.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, shown, n);
#pragma GCC diagnostic pop
    SetString(text);
    m_iNum = n;
}

// Off stage this adds up cell width plus extra width for each mapped character, as SetString does,
// without changing m_fTotalWidth: three 20-pixel cells with extra -2 give 54.
float AsciiImageLabel::GetWidth() {
    if (isRunning() || m_strPending.empty()) return m_fTotalWidth;
    engine::Texture2D* texture =
        m_strImgFile.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(m_strImgFile);
    if (!texture || m_strCharMap.empty()) return m_fTotalWidth;
    const float cellWidth = static_cast<float>(texture->getPixelsWide()) / static_cast<float>(m_strCharMap.size());
    float width = 0;
    for (char c : m_strPending) {
        const int b = MapIndex(c);
        if (b >= 0) width += cellWidth + static_cast<float>(m_iExtraWidth[b]);
    }
    return width;
}

template <class F>
void AsciiImageLabel::ForShownGlyphs(F apply) {
    if (!m_pBatch) return;
    for (int i = 0; i < kMaxChars && m_szShown[i] != 0; ++i) {
        if (engine::Node* glyph = m_pBatch->getChildByTag(i)) apply(glyph);
    }
}

void AsciiImageLabel::setColor(const engine::Color3B& color) {
    // The label keeps the value too, because ForShownGlyphs reaches only glyphs that exist;
    // SetString copies it to those it makes later. The two opacity setters work the same way.
    engine::Node::setColor(color);
    ForShownGlyphs([&color](engine::Node* glyph) { glyph->setColor(color); });
}

void AsciiImageLabel::setOpacity(uint8_t opacity) {
    engine::Node::setOpacity(opacity);
    ForShownGlyphs([opacity](engine::Node* glyph) { glyph->setOpacity(opacity); });
}

void AsciiImageLabel::setOpacityModifyRGB(bool value) {
    engine::Node::setOpacityModifyRGB(value);
    ForShownGlyphs([value](engine::Node* glyph) { glyph->setOpacityModifyRGB(value); });
}
