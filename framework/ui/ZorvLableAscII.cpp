/*
 * Turns a number into text and the text into a row of sprites cut from one strip image. setNum
 * formats the number, has ShowText match the sprites to the text when it has changed, then calls
 * LayOut, which must come last because it spaces the row by the number of sprites. Leaving the
 * stage empties the sprite list but keeps the number and text, from which onEnter builds the row
 * again.
 */
#include "framework/ui/ZorvLableAscII.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <cstdlib>

#include "engine/ContentScale.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "framework/store/BoundedCopy.h"
#include "framework/ui/ZorvImageSprite.h"

namespace {

// From the text's left edge the first glyph centre is this many pixels in.
const float kEdgeOffset = 8;

}  // namespace

ZorvLableAscII::ZorvLableAscII() : ZorvGameLayer(nullptr) {}

ZorvLableAscII* ZorvLableAscII::lableAscIIWithFile(const char* file, const engine::Size& cell, char firstChar,
                                                   int alignment, bool noPlus, bool cellCenter) {
    ZorvLableAscII* label = new ZorvLableAscII();
    CopyBounded(label->m_szImgFile, kFileSize, file);
    label->m_sizeCell = cell;
    label->m_cFirstChar = firstChar;
    label->m_iAlignment = alignment;
    label->m_bNoPlus = noPlus;
    label->m_bCellCenter = cellCenter;
    label->autorelease();
    return label;
}

void ZorvLableAscII::SetLablePosition(const engine::Point& pixels) {
    if (pixels == m_ptPos) return;
    m_ptPos = pixels;
    LayOut();
}

void ZorvLableAscII::FormatNum(int n, char* out, int size) const {
    // The formats come from the program's own code, never from outside data.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (m_cFirstChar != '+' || n == INT_MIN) {
        // INT_MIN has no positive counterpart; its own "-" is the sign.
        std::snprintf(out, static_cast<std::size_t>(size), m_szFormat, n);
    } else {
        // The sign is written apart from the absolute value, so with "%d" 7 gives "+7", 0 gives
        // "+0" and -7 gives "-7"; m_bNoPlus turns the first two into "7" and "0".
        const char* sign = n < 0 ? "-" : (m_bNoPlus ? "" : "+");
        char format[kFormatSize + 2];
        std::snprintf(format, sizeof format, "%s%s", sign, m_szFormat);
        std::snprintf(out, static_cast<std::size_t>(size), format, std::abs(n));
    }
#pragma GCC diagnostic pop
}

void ZorvLableAscII::setNum(int n, const char* format) {
    m_iNum = n;
    if (format) CopyBounded(m_szFormat, kFormatSize, format);
    char text[kTextSize];
    FormatNum(n, text, kTextSize);
    // Equal text keeps its sprites, but the layout below still runs, so a changed m_fScale takes
    // effect.
    if (std::strcmp(text, m_szText) != 0) ShowText(text);
    LayOut();
}

void ZorvLableAscII::ShowText(const char* text) {
    CopyBounded(m_szText, kTextSize, text);
    const std::size_t count = std::strlen(m_szText);
    // Which sprites go does not matter, since all come from the same image and the last loop cuts
    // each one anew.
    while (m_vcSprites.size() > count) {
        removeChild(m_vcSprites.front(), true);
        m_vcSprites.erase(m_vcSprites.begin());
    }
    while (m_vcSprites.size() < count) {
        ZorvImageSprite* glyph = ZorvImageSprite::spriteWithFile(m_szImgFile, this);
        if (!glyph) {
            engine::log("ZorvLableAscII::setNum---cannot load [%s]", m_szImgFile);
            break;
        }
        addChild(glyph);
        m_vcSprites.push_back(glyph);
    }
    const float scale = engine::contentScaleFactor();
    // Goes by the sprites, not the text, because a failed load leaves fewer sprites than
    // characters.
    for (std::size_t i = 0; i < m_vcSprites.size(); ++i) {
        ZorvImageSprite* glyph = m_vcSprites[i];
        // With '0' first and cells 20 pixels wide, '7' is cell 7 and covers 140 to 160, so the
        // texture must be at least 160 wide.
        const int cell = static_cast<unsigned char>(m_szText[i]) - static_cast<unsigned char>(m_cFirstChar);
        const float right = static_cast<float>(cell + 1) * m_sizeCell.width;
        const bool inStrip = cell >= 0 && glyph->getTexture() &&
                             right <= static_cast<float>(glyph->getTexture()->getPixelsWide());
        glyph->setVisible(inStrip);
        // A hidden glyph stays in the list and so keeps its place in the row.
        if (!inStrip) continue;
        const engine::Rect pixels(static_cast<float>(cell) * m_sizeCell.width, 0, m_sizeCell.width, m_sizeCell.height);
        glyph->setTextureRect(engine::Rect(pixels.origin / scale, pixels.size / scale));
    }
}

void ZorvLableAscII::LayOut() {
    const float n = static_cast<float>(m_vcSprites.size());
    const float step = m_sizeCell.width * m_fScale;
    float x = m_ptPos.x;
    // With three glyphs, a step of 20 and x = 100, centring puts the glyph centres at 78, 98 and
    // 118 here, and at 80, 100 and 120 with m_bCellCenter.
    if (!m_bCellCenter) {
        if (m_iAlignment == 1) x -= n * step / 2;
        if (m_iAlignment == 2) x -= n * step;
        x += kEdgeOffset;
    } else if (m_iAlignment == 1) {
        x -= (n - 1) * step / 2;
    } else if (m_iAlignment == 2) {
        x -= n * step - step / 2;
    } else {
        x += step / 2;
    }
    for (std::size_t i = 0; i < m_vcSprites.size(); ++i) {
        m_vcSprites[i]->setScale(m_fScale);
        m_vcSprites[i]->setPositionInPixels(engine::Vec2(x + static_cast<float>(i) * step, m_ptPos.y));
    }
}

void ZorvLableAscII::onEnter() {
    ZorvGameLayer::onEnter();
    if (m_szText[0]) {
        // Emptying the text makes setNum see a difference; otherwise the equal text would skip
        // ShowText and leave the row without sprites.
        m_szText[0] = '\0';
        setNum(m_iNum, nullptr);
    }
}

void ZorvLableAscII::onExit() {
    ZorvGameLayer::onExit();
    // The list holds plain pointers, so it must not outlive the children that the base call has
    // dropped.
    m_vcSprites.clear();
}
