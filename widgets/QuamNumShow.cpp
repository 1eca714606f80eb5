/*
 * Rebuilds a row of sprites whenever the shown number changes. CreateNum prepares the batch,
 * prefix, anchor and symbol before its first SetNum, because the drawing reads them. SetNum and
 * SetNumWithVec both end in ShowPictures, which replaces the sprites and passes on to ResetNumPos
 * for the layout. The batch's child list is the one record of what is shown: width, layout and
 * opacity all walk it.
 */
#include "widgets/QuamNumShow.h"

#include <cstdio>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "framework/store/BoundedCopy.h"

namespace {

// snprintf cuts a name that does not fit the 64 bytes and still terminates it. A stored prefix has
// at most 31 characters, so with "_", an int and ".png" it fits.
std::string PictureName(const char* prefix, int number) {
    char name[64];
    std::snprintf(name, sizeof name, "%s_%d.png", prefix, number);
    return name;
}

}  // namespace

QuamNumShow* QuamNumShow::CreateNum(const char* prefix, int value, int x, int y, QuamNumAnchor anchor,
                                    int symbolSide, int symbolIndex, const char* sheetFile) {
    if (!prefix || !sheetFile) return nullptr;
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(sheetFile, kBatchCapacity);
    if (!batch) {
        engine::log("QuamNumShow::CreateNum---no sheet [%s]", sheetFile);
        return nullptr;
    }
    auto* show = new QuamNumShow();
    show->autorelease();
    CopyBounded(show->m_szPrefix, kPrefixSize, prefix);
    show->m_iX = x;
    show->m_iY = y;
    show->m_eAnchor = anchor;
    show->m_iSymbolSide = symbolSide;
    show->m_iSymbolIndex = symbolIndex;
    if (engine::SpriteFrame* zero = engine::SpriteFrameCache::getInstance()->spriteFrameByName(PictureName(prefix, 0))) {
        show->m_iDigitWidth = static_cast<int>(zero->getOriginalSize().width);
    }
    show->m_pBatch = batch;
    show->addChild(batch);
    show->SetNum(value, true);
    return show;
}

void QuamNumShow::SetNum(int value, bool force) {
    if (m_bShown && value == m_iNum && !force) return;
    // Digits from the units up, each as an absolute value, so the lowest int has its digits too.
    std::vector<int> digits;
    int rest = value;
    // The loop body runs before the test, so 0 still gives one digit. For -305 the remainders are
    // -5, 0 and -3, stored as 3, 0, 5.
    do {
        const int digit = rest % 10;
        digits.insert(digits.begin(), digit < 0 ? -digit : digit);
        rest /= 10;
    } while (rest != 0 && static_cast<int>(digits.size()) < kMaxDigits);
    m_iNum = value;
    ShowPictures(digits);
}

void QuamNumShow::SetNumWithVec(const std::vector<int>& digits, int value, bool force) {
    // Compares the value, not the digits: after {5} with value 5, a call with {0, 5} and value 5
    // changes nothing unless force is set.
    if (m_bShown && value == m_iNum && !force) return;
    m_iNum = value;
    ShowPictures(digits);
}

void QuamNumShow::ShowPictures(const std::vector<int>& digits) {
    if (!m_pBatch) return;
    m_pBatch->setPosition(0, 0);
    m_pBatch->removeAllChildren();
    std::vector<int> pictures;
    if (m_iSymbolSide == -1 && m_iSymbolIndex > 0) pictures.push_back(m_iSymbolIndex);
    pictures.insert(pictures.end(), digits.begin(), digits.end());
    if (m_iSymbolSide == 1 && m_iSymbolIndex > 0) pictures.push_back(m_iSymbolIndex);
    for (int picture : pictures) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(PictureName(m_szPrefix, picture));
        if (!sprite) {
            engine::log("QuamNumShow::SetNum---no picture [%s_%d.png]", m_szPrefix, picture);
            // A missing picture is left out and leaves no gap, since the layout counts the sprites
            // that were added.
            continue;
        }
        // New sprites take over the node's present opacity, so a number that changes during a fade
        // does not flash back to full.
        sprite->setOpacity(getOpacity());
        m_pBatch->addChild(sprite);
    }
    m_bShown = true;
    ResetNumPos(m_iX, m_iY, m_eAnchor);
}

void QuamNumShow::ResetNumPos(int x, int y, QuamNumAnchor anchor) {
    m_iX = x;
    m_iY = y;
    m_eAnchor = anchor;
    setPosition(static_cast<float>(x), static_cast<float>(y));
    if (!m_pBatch) return;
    // Three pictures 20 wide give a total of 60: they start at -30, -10 and 10 when centred, at
    // -60, -40 and -20 for the right anchor, and at 0, 20 and 40 for the left.
    const int total = GetNowNumWidth();
    int left = -total;
    if (anchor == QuamNumAnchor_Center) left = -total / 2;
    if (anchor == QuamNumAnchor_Left) left = 0;
    float at = static_cast<float>(left);
    for (engine::Node* sprite : m_pBatch->getChildren()) {
        sprite->setAnchorPoint(engine::Vec2(0, 0.5f));
        sprite->setPosition(at, 0);
        // Cut to a whole number just as GetNowNumWidth does, so the row ends where the total says
        // it does.
        at += static_cast<float>(static_cast<int>(sprite->getContentSize().width));
    }
}

int QuamNumShow::GetNowNumWidth() const {
    int total = 0;
    if (!m_pBatch) return 0;
    for (engine::Node* sprite : m_pBatch->getChildren()) total += static_cast<int>(sprite->getContentSize().width);
    return total;
}

void QuamNumShow::setOpacity(uint8_t opacity) {
    engine::Node::setOpacity(opacity);
    if (!m_pBatch) return;
    for (engine::Node* sprite : m_pBatch->getChildren()) sprite->setOpacity(opacity);
}
