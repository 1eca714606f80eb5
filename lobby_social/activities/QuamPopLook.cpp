/*
 * Gives pop-up windows their common geometry, backdrop, entry animation and close button.
 * WindowSize picks the source of the measurements and WindowCentre halves it, while AtPixels and
 * AddCloseButton bridge between layout pixels and the engine's scaled units. The functions keep no
 * state of their own.
 */
#include "lobby_social/activities/QuamPopLook.h"

#include "engine/ContentScale.h"
#include "engine/Director.h"
#include "engine/IntervalActions.h"
#include "engine/Layer.h"
#include "framework/ui/BasePT.h"
#include "framework/ui/ZorvButton.h"

namespace QuamPopLook {

engine::Size WindowSize() {
    // Both measurements must be above 0; if one is still 0 the pair is ignored, so width and
    // height come from the same source.
    if (BasePT::g_iWindowWidth > 0 && BasePT::g_iWindowHeight > 0)
        return engine::Size(static_cast<float>(BasePT::g_iWindowWidth), static_cast<float>(BasePT::g_iWindowHeight));
    return engine::Director::instance().getWinSizeInPixels();
}

engine::Point WindowCentre() {
    engine::Size size = WindowSize();
    return engine::Point(size.width / 2, size.height / 2);
}

void AtPixels(engine::Node* node, float x, float y) {
    if (node) node->setPositionInPixels(engine::Point(x, y));
}

engine::LayerColor* AddShade(engine::Node* parent, int zOrder) {
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150));
    shade->setScale(2);
    parent->addChild(shade, zOrder);
    return shade;
}

void PopIn(engine::Node* window, float from) {
    if (!window) return;
    // The start scale is set at once, so the window is not drawn at full size before the action's
    // first step.
    window->setScale(from);
    window->runAction(engine::ScaleTo::create(kPopInTime, 1.0f));
}

ZorvButton* AddCloseButton(engine::Node* window, engine::Node* target, engine::MenuSelector sel, float right,
                           float top) {
    ZorvButton* close = ZorvButton::buttonWithSpriteFrame("msg-cancel-x.png", nullptr, nullptr, target, sel);
    if (!close) return nullptr;
    const engine::Size size = window->getContentSize();
    // The content size is in scaled units while SetBtnPos takes pixels, hence the factor: width
    // 600, right 24 and factor 2 give (600 - 24) * 2 = 1152. `window` must not be null here.
    close->SetBtnPos(engine::Point((size.width - right) * engine::contentScaleFactor(),
                                   (size.height - top) * engine::contentScaleFactor()));
    window->addChild(close, 10);
    return close;
}

}  // namespace QuamPopLook
