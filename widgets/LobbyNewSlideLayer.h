#pragma once
// LobbyNewSlideLayer: the vertical list of the lobby's dialogs (game choice, rule browser,
// battle records, bulletins, clubs) and of the mahjong table's lists. A column of
// LobbyNewSlideItem rows inside a display rectangle, clipped to it when drawn.
//
// A touch that begins inside the display and moves less than 15 px both ways is a tap: the
// row under the finger gets OnPressed. A larger move decides the direction once per touch:
// vertical moves drag every row, within the pull limits above and below; a leftward
// horizontal drag of 50 px or more hands the drag to the row under the finger (once per
// touch). After the finger lifts the list eases into place (a gap above the first row or
// under the last one closes; with snapping a row boundary meets the display top), one
// pixel more per 0.01 s tick, and then tells every row whether it is in view (also when it
// stays where the finger left it, and after a tap). There is no fling. A list emptied during
// a touch (a tap callback that refills it, for instance) simply stops moving.
//
// Coordinates: the display, the rows' rectangles and the touch points are in the list's
// pixels (node space times the content scale factor); y grows upwards.
//
// Rows are children of a container node made on entering the stage (added to the list, or
// to the alternative parent when one was set before); the container owns them. Rows added
// before the list is on the stage are refused (logged). Engine thread only.
#include <vector>

#include "widgets/LobbySlideLayerBase.h"

class LobbyNewSlideItem;

class LobbyNewSlideLayer : public LobbySlideLayerBase {
public:
    static constexpr int kTapDistance = 14;         // a move of at most this much both ways is a tap
    static constexpr int kHandOverDistance = -50;   // leftward drag that hands the drag to a row
    static constexpr float kSettleTick = 0.01f;

    enum DragDirection { Drag_Undecided = 0, Drag_Vertical = 1, Drag_Horizontal = 2 };

    LobbyNewSlideLayer();

    void InitVerSlideLayer(int itemGap, int topInset, int topPull, int bottomPull, const engine::Rect& display,
                           bool snapToItems, engine::SpriteBatchNode* batch);

    // index -1 appends; otherwise 0 <= index <= count, other values do nothing.
    void AddTarget(LobbyNewSlideItem* item, int index);
    // The item's own place in the list, else `index` when it is 0 or more; nothing when
    // neither names a row. With `relayout` the rows are stacked again from the one before.
    void RemoveTarget(LobbyNewSlideItem* item, int index, bool relayout);
    void ClearAllTarget();
    int GetItemCount() const { return static_cast<int>(m_vcItems.size()); }
    LobbyNewSlideItem* GetSlideItemByIndex(int index) const;
    // The first row with the item tag, or null.
    LobbyNewSlideItem* GetSlideItemByTag(int tag) const;
    // Shows the end of the list: short content from the display top, long content with the
    // last row at the display bottom.
    void ShowLastItem();
    // Stacks the rows from `index` on (-1: all, from display top - top inset).
    void ResetAllItemFromIndex(int index);
    // Settles the rows (see above); `tellWhenStill` tells visibility also when nothing moves.
    void JudgeAllItemPos(bool tellWhenStill, bool unselect);
    // Tells every row whether it is in view.
    void ChangeItemPosOver();
    void OnSettleTick(float dt);

    void touchesBegan(const engine::TouchList& touches, engine::Event* event) override;
    void touchesMoved(const engine::TouchList& touches, engine::Event* event) override;
    void touchesEnded(const engine::TouchList& touches, engine::Event* event) override;
    void onExit() override;

    std::vector<LobbyNewSlideItem*> m_vcItems;  // top to bottom; the container owns them
    int m_iItemGap = 0;
    int m_iTopInset = 0;
    int m_iTopPull = 0;
    int m_iBottomPull = 0;
    int m_iDragDownLimit = 0;
    int m_iDragUpLimitShort = 0;
    int m_iDragUpLimitLong = 0;
    bool m_bSnapToItems = false;
    DragDirection m_eDirection = Drag_Undecided;
    int m_iHorizontalItem = -1;
    int m_iTotalHeight = 0;
    int m_iSettleRemain = 0, m_iSettleStep = 0, m_iSettleAcc = 0;
    bool m_bMovedSinceTold = false;  // rows moved since they were last told their visibility

private:
    float ItemTop(const LobbyNewSlideItem* item) const;
    float ItemBottom(const LobbyNewSlideItem* item) const;
    int DisplayTop() const;
    void MoveAllItems(float dy);
    void ClearSelections();
    void StopSettling();
};
