/*
 * Shows one tile with a count of copies left, as a tree: the background holds the face and the
 * count frame, and the frame holds the number label. The constructor only stores values;
 * AddOtherItems draws the tree, and SwitchViewModel tears it down and draws it again from those
 * values.
 */
#include "mahjong/hand/MJ_CardSliderItem.h"

#include "engine/Sprite.h"
#include "mahjong/hand/MJSpriteInterface.h"
#include "mahjong/hand/MJ_SpriteCardManage.h"
#include "mahjong/view/YULKMJ_GameData.h"
#include "widgets/AsciiImageLabel.h"

namespace fourmj_Zuqhimvelo {

namespace {

const char* const kCountFrame = "yulkmj_hufan_left_count.png";
const engine::Color3B kBaoColour(255, 203, 203);

}  // namespace

MJ_CardSliderItem::MJ_CardSliderItem(int card, int left, const std::string& digits) : m_iCard(card), m_iLeft(left), m_strDigits(digits) {
    setContentSize(engine::Size(kWidth, kHeight));
}

void MJ_CardSliderItem::AddOtherItems() { Build(); }

// The argument is not used: Build reads the model from YULKMJ_GameData and the frames follow
// MJSpriteInterface's model, so both must be switched before this call.
void MJ_CardSliderItem::SwitchViewModel(int model) {
    (void)model;
    removeAllChildrenWithCleanup(true);
    // Build returns at once while this is set, so it must be cleared for the redraw.
    m_pBackground = nullptr;
    m_pCountLabel = nullptr;
    Build();
}

void MJ_CardSliderItem::Build() {
    if (m_pBackground) return;
    const bool twoD = YULKMJ_GameData::GetInstance()->m_iViewModel == 1;
    engine::RefPtr<engine::Sprite> bg = MJSpriteInterface::CreateSelfHandBg();
    if (!bg) return;
    bg->setAnchorPoint(engine::Point(0.5f, 0));
    // The unscaled width: children are placed in the background's own space and shrink with it.
    const float width = bg->getContentSize().width;
    if (twoD) {
        bg->setPosition(engine::Point(0, 7));
        bg->setScale(0.8333f);
    } else {
        bg->setPosition(engine::Point(0, 0));
        if (width > 0) bg->setScale(kWidth / width);
    }
    // Compared as a tile index; the face below takes index + 1.
    if (m_iCard == MJ_SpriteCardManage::m_iBaoCardNum) bg->setColor(kBaoColour);
    addChild(bg);
    m_pBackground = bg;
    if (engine::RefPtr<engine::Sprite> face = MJSpriteInterface::CreateSelfHandNum(m_iCard + 1)) {
        face->setAnchorPoint(engine::Point(0.5f, 0));
        face->setScale(0.9f);
        face->setPosition(engine::Point(width / 2, twoD ? -2 : 8));
        bg->addChild(face);
    }
    if (engine::Sprite* count = engine::Sprite::createWithSpriteFrameName(kCountFrame)) {
        count->setPosition(engine::Point(width / 2, twoD ? 116 : 128));
        bg->addChild(count);
        m_pCountLabel = AsciiImageLabel::CreateLableAscIIEx(m_strDigits.c_str(), "1234567890", nullptr, 1);
        m_pCountLabel->setPosition(engine::Point(count->getContentSize().width / 2, count->getContentSize().height / 2 + 1));
        count->addChild(m_pCountLabel);
    }
    SetCardLeftCount(m_iLeft);
}

void MJ_CardSliderItem::SetCardLeftCount(int left) {
    // Kept even without a label, since Build applies it again after a redraw.
    m_iLeft = left;
    if (m_pCountLabel) m_pCountLabel->SetNum(left);
}

}  // namespace fourmj_Zuqhimvelo
