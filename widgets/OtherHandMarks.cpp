/*
 * Creates the two marks, hangs them under the caller's parent and returns them, so that the caller
 * can set the count or show the warning later.
 */
#include "widgets/OtherHandMarks.h"

#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Sprite.h"
#include "framework/ui/ZorvLableAscIIEx.h"

namespace {

const char* const kAlertFrame = "kletddz_kuang_fg.png";
constexpr int kLabelAlignCentre = 1;

// Falls back to an empty sprite, so the alert code can use the result without a null test.
engine::Sprite* FrameOrEmpty(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

ZorvLableAscIIEx* AddOtherHandCountLabel(engine::Node* parent, const engine::Point& at) {
    ZorvLableAscIIEx* label =
        ZorvLableAscIIEx::CreateLableAscIIEx("brovddz_other_card_num.png", "0123456789", -4, kLabelAlignCentre);
    if (!label) return nullptr;
    label->setPositionInPixels(at);
    parent->addChild(label, 100);
    return label;
}

engine::Sprite* AddOtherHandAlert(engine::Node* parent, const engine::Point& handAt, float tick, float blinkDrop) {
    engine::Sprite* alert = FrameOrEmpty(kAlertFrame);
    alert->setAnchorPoint(engine::Vec2(0.5f, 0));
    alert->setPositionInPixels(handAt + engine::Point(0, -2));
    alert->setVisible(false);
    parent->addChild(alert, 99);
    engine::Sprite* blink = FrameOrEmpty(kAlertFrame);
    const engine::Size size = alert->getContentSize();
    // A child's position counts from its parent's lower left corner: a 100 by 80 frame with a
    // blinkDrop of 5 puts the copy at (50, 35). Being a child, it also stays unseen while the
    // alert is hidden.
    blink->setPosition(engine::Point(size.width / 2, size.height / 2 - blinkDrop));
    blink->setScale(1.08f);
    alert->addChild(blink);
    blink->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Show::create(), engine::DelayTime::create(tick), engine::Hide::create(), engine::DelayTime::create(tick))));
    return alert;
}
