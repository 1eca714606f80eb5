#pragma once
// LobbyNewSlideItem: one row of the vertical slide list (LobbyNewSlideLayer). A small layer
// that the list places by its centre, hit-tests by its rectangle and notifies; a tap on it
// calls its owner's press callback with the item and its item tag. Concrete rows override the
// notifications (all empty here) and build their content in AddOtherItems.
//
// Geometry: the item's position (pixels) is its centre; its rectangle (x, y, width, height in
// the list's pixels) is kept centred on it. The owner is not owned; it outlives its rows.
// Engine thread only.
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"

namespace engine {
class SpriteBatchNode;
}

class LobbyNewSlideItem;

// The owner's press callback: (the item, its item tag).
using SlideItemPressSelector = void (ZorvGameLayer::*)(LobbyNewSlideItem* item, int tag);
template <class T>
inline SlideItemPressSelector slideItemPressSelector(void (T::*method)(LobbyNewSlideItem*, int)) {
    return static_cast<SlideItemPressSelector>(method);
}

class LobbyNewSlideItem : public ZorvGameLayer {
public:
    LobbyNewSlideItem();

    // `owner` receives `pressed`; `batch` (may be null) is a batch node the item may draw into.
    void InitSlideItem(ZorvGameLayer* owner, SlideItemPressSelector pressed, engine::SpriteBatchNode* batch);

    // The tag passed to the press callback and matched by the list's GetSlideItemByTag.
    void SetTag(int tag) { m_iItemTag = tag; }
    int GetTag() const { return m_iItemTag; }
    // Sets the rectangle's size, keeping its centre.
    void SetSize(const engine::Size& size);
    engine::Size GetSize() const { return m_rtItem.size; }
    const engine::Rect& GetRect() const { return m_rtItem; }
    // Places the item's centre at `p` (pixels), then SetItemPosInBatchNode().
    void SetSlideItemPos(const engine::Point& p);
    // The centre (pixels).
    engine::Point GetSlideItemPos() const;
    bool IsContainTouchPoint(const engine::Point& p) const { return m_rtItem.containsPoint(p); }
    // The owner's press callback with (this, tag), when both are set.
    void OnPressed();
    void IsSelected(bool selected) { CallBackItemSelected(selected); }
    bool IsSlideHSelect() const { return m_bSlideHSelect; }
    void SetSlideHSelect(bool select) { m_bSlideHSelect = select; }

    // The layer's own entering, then AddOtherItems; its own exit, then RemoveItemFromBatchNode.
    void onEnter() override;
    void onExit() override;

    // --- notifications, in slot order ------------------------------------------------------
    virtual void AddOtherItems() {}
    // False for every item when a touch begins; true for the item that takes a leftward drag.
    virtual void CallBackSlideHorizontal(bool horizontal) { (void)horizontal; }
    // Whenever the list has settled: whether the item is in view.
    virtual void CallBackItemMoveOver(bool visible) { (void)visible; }
    virtual int CallBackChangeItem(LobbyNewSlideItem* a, LobbyNewSlideItem* b) {
        (void)a, (void)b;
        return 0;
    }
    virtual void RemoveItemFromBatchNode() {}
    virtual int IfFirstItemInList() { return 0; }
    virtual int IfLastItemInList() { return 0; }
    // Pressed look on and off.
    virtual void CallBackItemSelected(bool selected) { (void)selected; }
    // After every position change.
    virtual void SetItemPosInBatchNode() {}

    engine::SpriteBatchNode* m_pBatchNode = nullptr;  // not owned
    ZorvGameLayer* m_pOwner = nullptr;                // not owned
    SlideItemPressSelector m_pfnPressed = nullptr;
    int m_iItemTag = 0;
    engine::Rect m_rtItem;
    bool m_bSlideHSelect = false;
};
