#pragma once
// The base of the items a horizontal slide strip holds: a small layer that the strip
// positions, hit-tests and notifies. It carries the strip's list links, the item's region for
// hit-testing and a row of notifications with empty defaults that concrete items override.
// Engine thread only.
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

class LobbySlideItem : public ZorvGameLayer {
public:
    // No loading layer; concrete items set their content size themselves.
    LobbySlideItem();

    // The layer's own entering, then AddOtherItems.
    void onEnter() override;
    // The layer's own exit, then RemoveItemFromBatchNode.
    void onExit() override;

    // Forwards to CallBackItemSelected.
    void IsSelected(bool selected);
    // The strip's tap on this item; the base item keeps no press callback.
    void OnPressed();
    // The item's region in the space where the strip tests touch points, in pixels: its
    // bounding box in its parent; with a parent (the strip's container), moved by the
    // container's position in pixels less half the item's width; then every value times the
    // content scale factor.
    engine::Rect RtInParentRegion();

    // --- notifications, in slot order ------------------------------------------------------
    // Where a concrete item builds its content (on entering the stage).
    virtual void AddOtherItems() {}
    virtual void CallBackSlideHorizontal(bool horizontal) { (void)horizontal; }
    // After the strip moved: whether the item is in view.
    virtual void CallBackItemMoveOver(bool visible) { (void)visible; }
    virtual void CallBackChangeItem(LobbySlideItem* prev, LobbySlideItem* next) { (void)prev, (void)next; }
    // On leaving the stage.
    virtual void RemoveItemFromBatchNode() {}
    virtual bool IfFirstItemInList() { return false; }
    virtual bool IfLastItemInList() { return false; }
    virtual void CallBackItemSelected(bool selected) { (void)selected; }

    // The strip's doubly linked list (not owned; null outside a strip and at its ends). Only
    // the strip sets them.
    LobbySlideItem* m_pPrevItem = nullptr;
    LobbySlideItem* m_pNextItem = nullptr;
};
