#pragma once
// LobbyHSliderLayer: a horizontal strip of LobbySlideItem objects inside a display rectangle,
// clipped to it when drawn. The finger drags the whole strip sideways within limits (a
// container node holds the items; its x is the scroll offset); a tap (less than 15 px both
// ways) presses the item under the finger; after the finger lifts the strip eases back in
// 0.2 s so that its ends meet the display's edges, or, with snapping, so that the item cut
// by the display's right edge comes fully into view. Content narrower than the display
// always comes back with its first item at the left inset.
//
// Items follow each other without gaps, each centred horizontally on its position with its
// bottom at the display's y; they are chained through their m_pPrevItem / m_pNextItem links.
// Coordinates (display, touch points, item regions) are the strip's pixels.
//
// The container is made on entering the stage (in the strip, or in the alternative parent
// when one was set before) and owns the items; items appended before are refused (logged).
// Engine thread only.
#include "widgets/LobbySlideLayerBase.h"

class LobbySlideItem;

class LobbyHSliderLayer : public LobbySlideLayerBase {
public:
    static constexpr int kTapDistance = 14;
    static constexpr float kSettleTime = 0.2f;

    LobbyHSliderLayer();

    void InitHorSlideLayer(int leftInset, int pull, int rightInset, const engine::Rect& display, bool snap,
                           engine::SpriteBatchNode* batch);

    // Appends `item`; the strip has no other use for `before` (always null) and ignores it.
    void AddTarget(LobbySlideItem* item, LobbySlideItem* before);
    void ClearAllTarget();
    // The index-th item along the list, or null.
    LobbySlideItem* GetSlideItemByIndex(int index) const;
    int GetItemCount() const { return m_iItemCount; }

    // --- operations added, in slot order ----------------------------------------------------
    // Eases the strip into place (see above); `unselect` takes every item's selection first.
    virtual void JudgeAllItemPos(bool unselect);
    // The settle move is over: visibility is told.
    virtual void ItemMoveOver();

    // Tells every item whether it is in view.
    void ChangeItemPosOver();

    void touchesBegan(const engine::TouchList& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchList& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchList& touches, engine::Event* event) override;
    void onExit() override;

    LobbySlideItem* m_pFirstItem = nullptr;  // the container owns the items
    LobbySlideItem* m_pLastItem = nullptr;
    int m_iItemCount = 0;
    int m_iTotalWidth = 0;
    int m_iLeftInset = 0;
    int m_iPull = 0;
    int m_iRightInset = 0;
    int m_iDragRightLimit = 0;       // display x + pull
    int m_iDragLeftLimitShort = 0;   // display x - pull
    int m_iDragLeftLimitLong = 0;    // display x + w - right inset
    bool m_bSnap = false;
    int m_iMoved = 0;

private:
    float Offset() const;
    // Edges with the scroll offset.
    float LeftEdge(const LobbySlideItem* item) const;
    float RightEdge(const LobbySlideItem* item) const;
    void ForEachItem(void (*apply)(LobbySlideItem*, bool), bool value);
};
