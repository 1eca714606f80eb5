/*
 * Builds the row of bottom cards and turns it open as a chain of engine actions. ShowBaseCard
 * takes the message hold, creates the missing faces hidden and starts the first flip; each flip
 * ends in OnFlipStep, which swaps back for face and starts the next through RunFlip until the
 * index reaches the card count. m_bHoldingMsg records that the row owns one lock, so OnFlipStep
 * and EndFlip between them release it just once.
 */
#include "ddz/cards/BaseCard.h"

#include "ddz/cards/SpriteCardManage.h"
#include "ddz/ui/PT.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "framework/scene/GameViewBase.h"

namespace ns_ddz_Zuqhimvelo {

namespace {

constexpr int kFlipActionTag = 0x4243;  // the flip sequences of this row
constexpr float kFlipFrameTime = 0.04f;

// The two-frame turn of a card back.
engine::Animate* CreateFlipAnimate() {
    std::vector<engine::SpriteFrame*> frames;
    for (const char* name : {"fs_card_ani_0.png", "fs_card_ani_1.png"}) {
        // A frame missing from the cache is left out, so the turn gets shorter and the list holds
        // no null.
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
            frames.push_back(frame);
        }
    }
    return engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, kFlipFrameTime));
}

}  // namespace

BaseCard::BaseCard() : ZorvGameLayer(nullptr), m_iGap(PT::g_iBaseCardGap), m_fScale(PT::g_fBaseCardScale) {}

BaseCard::~BaseCard() {
    for (BaseCardInfo* card : m_vcBaseCard) delete card;
}

// The number of a face-down card is stored unchecked, and `visible` counts only for a face.
void BaseCard::AddCard(int number, bool back, bool visible) {
    if (!back && !SpriteCardManage::IsCardNumValid(number)) {
        engine::log("BaseCard::AddCard card number[%d] names no card", number);
        return;
    }
    BaseCardInfo* card = new BaseCardInfo;
    card->iCardNum = number;
    if (back) {
        card->pBackSprite = SpriteCardManage::CreateFrameSprite("cardback.png");
        addChild(card->pBackSprite);
    } else {
        card->pCardSprite = SpriteCardManage::CreateCardSprite(nullptr, number, false, false, false, false);
        card->pCardSprite->setVisible(visible);
        addChild(card->pCardSprite);
    }
    m_vcBaseCard.push_back(card);
    ResetAllCardPosition();
}

void BaseCard::ShowBaseCard(const int* numbers, float delay, bool flag) {
    if (m_vcBaseCard.empty()) return;
    EndFlip();  // a flip still running gives way to this one
    GameViewBase::LockMainMsg();
    m_bHoldingMsg = true;
    m_fFlipDelay = delay;
    m_bShowFlag = flag;
    // A card that has a face keeps it and its number. With null `numbers` each card without one
    // gets -1 here, which is logged, and keeps the number it had.
    for (std::size_t i = 0; i < m_vcBaseCard.size(); ++i) {
        BaseCardInfo* card = m_vcBaseCard[i];
        if (card->pCardSprite) continue;
        const int number = numbers ? numbers[i] : -1;
        if (!SpriteCardManage::IsCardNumValid(number)) {
            engine::log("BaseCard::ShowBaseCard card number[%d] names no card", number);
            continue;
        }
        card->iCardNum = number;
        card->pCardSprite = SpriteCardManage::CreateCardSprite(nullptr, number, false, false, false, false);
        // Hidden until OnFlipStep reaches this card, so that the face does not show before the
        // turn.
        card->pCardSprite->setVisible(false);
        addChild(card->pCardSprite);
    }
    ResetAllCardPosition();
    m_iFlipIndex = 0;
    if (m_vcBaseCard[0]->pBackSprite) {
        RunFlip(m_vcBaseCard[0], false);
    } else {
        OnFlipStep();  // already face up: nothing to turn, but the hold must still end
    }
}

// Only the first card goes without the delay. With three backs, a delay of 0.5 and both frames
// found, each turn takes 0.08 s and the last card opens after about 3 * 0.08 + 2 * 0.5 = 1.24 s.
void BaseCard::RunFlip(BaseCardInfo* card, bool withDelay) {
    std::vector<engine::FiniteTimeAction*> steps;
    if (withDelay) steps.push_back(engine::DelayTime::create(m_fFlipDelay));
    if (card->pBackSprite) steps.push_back(CreateFlipAnimate());
    steps.push_back(engine::CallFunc::create(this, engine::callfuncSelector(&BaseCard::OnFlipStep)));
    engine::Action* sequence = engine::Sequence::createWithVector(steps);
    sequence->setTag(kFlipActionTag);
    // A card without a back has nothing to turn: its wait runs on the row itself.
    engine::Node* target = card->pBackSprite ? static_cast<engine::Node*>(card->pBackSprite) : this;
    target->runAction(sequence);
}

void BaseCard::OnFlipStep() {
    if (m_iFlipIndex >= 0 && m_iFlipIndex < GetCardCount()) {
        BaseCardInfo* card = m_vcBaseCard[static_cast<std::size_t>(m_iFlipIndex)];
        if (card->pCardSprite) card->pCardSprite->setVisible(true);
        if (card->pBackSprite) card->pBackSprite->setVisible(false);
        ++m_iFlipIndex;
    }
    if (m_iFlipIndex < GetCardCount()) {
        RunFlip(m_vcBaseCard[static_cast<std::size_t>(m_iFlipIndex)], true);
    } else if (m_bHoldingMsg) {
        // Cleared before the unlock, so a call from there back into this row finds no hold to
        // release twice.
        m_bHoldingMsg = false;
        GameViewBase::UnLockMainMsg();
    }
}

void BaseCard::EndFlip() {
    if (!m_bHoldingMsg) return;
    m_bHoldingMsg = false;
    // RunFlip puts the sequence on the row or on a back sprite, so both places are searched.
    stopActionByTag(kFlipActionTag);
    for (BaseCardInfo* card : m_vcBaseCard) {
        if (card->pBackSprite) card->pBackSprite->stopActionByTag(kFlipActionTag);
    }
    GameViewBase::UnLockMainMsg();
}

void BaseCard::GetBaseCard(std::vector<int>& out) const {
    // A card not yet given its face reports the number it was added with, 0 for those the deal
    // adds.
    for (const BaseCardInfo* card : m_vcBaseCard) out.push_back(card->iCardNum);
}

void BaseCard::RemoveAllCard() {
    // Comes first because it walks the cards' back sprites, which are gone after the loop.
    EndFlip();
    for (BaseCardInfo* card : m_vcBaseCard) {
        for (engine::Sprite* sprite : {card->pBackSprite, card->pCardSprite, card->pOtherSprite}) {
            if (sprite && sprite->getParent() == this) removeChild(sprite, true);
        }
        delete card;
    }
    m_vcBaseCard.clear();
    ResetAllCardPosition();
}

void BaseCard::onExit() {
    RemoveAllCard();
    ZorvGameLayer::onExit();
}

void BaseCard::ResetAllCardPosition() {
    const int n = GetCardCount();
    const float cardWidth = PT::g_sizeSingleCard.width * m_fScale;
    // The width cancels out for the centres: with a gap of 40, a width of 100 and three cards,
    // left is -(80 + 100) / 2 = -90 and the centres fall at -40, 0 and 40.
    const float left = -(m_iGap * (n - 1) + cardWidth) / 2;
    for (int i = 0; i < n; ++i) {
        BaseCardInfo* card = m_vcBaseCard[static_cast<std::size_t>(i)];
        card->pt = engine::Point(left + m_iGap * i + cardWidth * 0.5f, 0);
        for (engine::Sprite* sprite : {card->pBackSprite, card->pCardSprite}) {
            if (!sprite) continue;
            sprite->setScale(m_fScale);
            sprite->setPositionInPixels(card->pt);
        }
    }
}

}  // namespace ns_ddz_Zuqhimvelo
