/*
 * Wraps a strip item's stage hooks around the base layer's enter and exit, and works out the
 * item's hit-test rectangle.
 */
#include "framework/ui/LobbySlideItem.h"

#include "engine/ContentScale.h"

LobbySlideItem::LobbySlideItem() : ZorvGameLayer(nullptr) {}

void LobbySlideItem::onEnter() {
    // The base entry runs first, so AddOtherItems builds on a layer that has already entered.
    ZorvGameLayer::onEnter();
    AddOtherItems();
}

void LobbySlideItem::onExit() {
    // RemoveItemFromBatchNode overrides likewise run after the base exit.
    ZorvGameLayer::onExit();
    RemoveItemFromBatchNode();
}

void LobbySlideItem::IsSelected(bool selected) { CallBackItemSelected(selected); }

void LobbySlideItem::OnPressed() {}

engine::Rect LobbySlideItem::RtInParentRegion() {
    engine::Rect region = boundingBox();
    if (engine::Node* parent = getParent()) {
        const engine::Vec2 at = parent->getPositionInPixels();
        region.origin.x += at.x - getContentSize().width / 2;
        region.origin.y += at.y;
    }
    const float scale = engine::contentScaleFactor();
    return engine::Rect(region.origin.x * scale, region.origin.y * scale, region.size.width * scale,
                        region.size.height * scale);
}
