/*
 * Lays items side by side in a container and scrolls by moving that container, never the items.
 * The items form a doubly linked list that layout, hit tests and visibility reports walk from the
 * first one. A touch marks an item, a drag shifts the container within limits, and the release
 * presses an item if it was a tap, then lets JudgeAllItemPos settle the strip. While the settling
 * move runs, m_bSettling blocks drags and releases until ItemMoveOver or a new touch clears it.
 * InitHorSlideLayer must run before items are added, because their positions derive from the
 * display rectangle.
 */
#include "widgets/LobbyHSliderLayer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ContentScale.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Log.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Touch.h"
#include "framework/ui/LobbySlideItem.h"

namespace {

// Positions, widths and drag limits here are all in pixels; only the settling move is converted to
// points.
float WidthOf(const LobbySlideItem* item) { return item->getContentSizeInPixels().width; }

// The unused flag is there to fit the function type ForEachItem takes.
void Unselect(LobbySlideItem* item, bool) { item->IsSelected(false); }

void SlideHorizontal(LobbySlideItem* item, bool horizontal) { item->CallBackSlideHorizontal(horizontal); }

}  // namespace

LobbyHSliderLayer::LobbyHSliderLayer() = default;

void LobbyHSliderLayer::InitHorSlideLayer(int leftInset, int pull, int rightInset, const engine::Rect& display,
                                          bool snap, engine::SpriteBatchNode* batch) {
    m_iLeftInset = leftInset;
    m_iPull = pull;
    m_iRightInset = rightInset;
    m_rtDisplay = display;
    m_bSnap = snap;
    m_pBatchNode = batch;
    // The first two limits bound the first item's left edge, the third the last item's right edge.
    // With a display from 100 to 700, pull 50 and right inset 80 they are 150, 50 and 620.
    m_iDragRightLimit = static_cast<int>(display.origin.x) + pull;
    m_iDragLeftLimitShort = static_cast<int>(display.origin.x) - pull;
    m_iDragLeftLimitLong = static_cast<int>(display.origin.x + display.size.width) - rightInset;
}

float LobbyHSliderLayer::Offset() const { return m_pContainer ? m_pContainer->getPositionInPixels().x : 0; }

float LobbyHSliderLayer::LeftEdge(const LobbySlideItem* item) const {
    // An item's position is its centre inside the container, so the container's offset brings the
    // edge into the strip's space. Centre 300, width 200 and offset -150 give a left edge of 50.
    return item->getPositionInPixels().x - WidthOf(item) / 2 + Offset();
}

float LobbyHSliderLayer::RightEdge(const LobbySlideItem* item) const {
    return item->getPositionInPixels().x + WidthOf(item) / 2 + Offset();
}

void LobbyHSliderLayer::ForEachItem(void (*apply)(LobbySlideItem*, bool), bool value) {
    for (LobbySlideItem* item = m_pFirstItem; item; item = item->m_pNextItem) apply(item, value);
}

// --- items --------------------------------------------------------------------------------

void LobbyHSliderLayer::AddTarget(LobbySlideItem* item, LobbySlideItem* before) {
    (void)before;
    if (!item) return;
    // Without a container the item is neither linked nor counted.
    if (!m_pContainer) {
        engine::log("LobbyHSliderLayer::AddTarget---the strip is not on the stage");
        return;
    }
    m_pContainer->addChild(item);
    const float width = WidthOf(item);
    // The first item starts at the left inset and each later one touches its predecessor. With the
    // display at 0 and inset 10, a 200 wide item is centred at 110 and a following 100 wide one at
    // 260.
    float x = m_rtDisplay.origin.x + static_cast<float>(m_iLeftInset) + width / 2;
    if (m_pLastItem) x = m_pLastItem->getPositionInPixels().x + WidthOf(m_pLastItem) / 2 + width / 2;
    item->setPositionInPixels(engine::Point(x, m_rtDisplay.origin.y));
    item->m_pPrevItem = m_pLastItem;
    item->m_pNextItem = nullptr;
    if (m_pLastItem) m_pLastItem->m_pNextItem = item;
    else m_pFirstItem = item;
    m_pLastItem = item;
    m_iTotalWidth += static_cast<int>(width);
    m_iItemCount += 1;
    ChangeItemPosOver();
}

void LobbyHSliderLayer::ClearAllTarget() {
    LobbySlideItem* item = m_pFirstItem;
    m_pFirstItem = m_pLastItem = nullptr;
    while (item) {
        // The successor is read before removal, since removing the child may destroy the item.
        LobbySlideItem* next = item->m_pNextItem;
        item->m_pPrevItem = item->m_pNextItem = nullptr;
        if (m_pContainer) m_pContainer->removeChild(item, true);
        item = next;
    }
    m_iItemCount = 0;
    m_iTotalWidth = 0;
    // Back to zero, so that newly added items appear at the left inset and not at the old scroll
    // offset.
    if (m_pContainer) m_pContainer->setPosition(0, 0);
}

LobbySlideItem* LobbyHSliderLayer::GetSlideItemByIndex(int index) const {
    if (index < 0) return nullptr;
    LobbySlideItem* item = m_pFirstItem;
    // Stops at the end of the list, so an index past the last item gives null.
    for (int i = 0; item && i < index; ++i) item = item->m_pNextItem;
    return item;
}

void LobbyHSliderLayer::ChangeItemPosOver() {
    // Judged in the strip's space, where the touches and the item regions are.
    for (LobbySlideItem* item = m_pFirstItem; item; item = item->m_pNextItem) {
        const float left = LeftEdge(item);
        const engine::Rect region(left, item->getPositionInPixels().y, WidthOf(item),
                                  item->getContentSizeInPixels().height);
        const float centre = region.getMidX();
        // An item counts as visible only while its centre lies within the display, so one that is
        // more than half cut off sideways is reported as hidden.
        const bool visible = region.intersectsRect(m_rtDisplay) && centre >= m_rtDisplay.getMinX() &&
                             centre <= m_rtDisplay.getMaxX();
        item->CallBackItemMoveOver(visible);
    }
}

// --- settling -----------------------------------------------------------------------------

void LobbyHSliderLayer::JudgeAllItemPos(bool unselect) {
    if (unselect) ForEachItem(Unselect, false);
    if (!m_pFirstItem || !m_pContainer) return;
    // The resting place depends on where the first item's left edge stands: right of the display's
    // edge, cut by it, or wholly beyond it.
    const int left = static_cast<int>(LeftEdge(m_pFirstItem));
    const int displayLeft = static_cast<int>(m_rtDisplay.origin.x);
    const bool narrow = static_cast<float>(m_iTotalWidth) < m_rtDisplay.size.width;
    int distance = 0;
    if (left > displayLeft || narrow) {
        // Narrow content always comes back to the left inset, whichever way it was dragged.
        distance = displayLeft + m_iLeftInset - left;
    } else if (left + static_cast<int>(WidthOf(m_pFirstItem)) >= displayLeft) {
        // The first item still reaches the display, so the strip stays where it was left and no
        // snapping is done.
        ChangeItemPosOver();
        return;
    } else {
        const int right = static_cast<int>(RightEdge(m_pLastItem));
        const int displayRight = static_cast<int>(m_rtDisplay.getMaxX());
        if (right < displayRight) {
            // Closes the gap behind the last item: right edge 560 in a display ending at 600 moves
            // the strip by 40.
            distance = displayRight - right;
        } else if (right > displayRight && m_bSnap) {
            for (LobbySlideItem* item = m_pFirstItem; item; item = item->m_pNextItem) {
                // Items wholly beyond the right edge are passed over: the one found is cut by it.
                if (static_cast<int>(LeftEdge(item)) >= displayRight) continue;
                const int itemRight = static_cast<int>(RightEdge(item));
                if (itemRight > displayRight) {
                    // Snapping pulls the cut item fully into view: right edge 650 against 600
                    // gives -50.
                    distance = displayRight - itemRight;
                    break;
                }
            }
        }
    }
    // Nothing to move, so the end of the settling is run directly instead of through an action.
    if (distance == 0) {
        ItemMoveOver();
        return;
    }
    // Set before the action starts; the callback at the end of the sequence clears it.
    m_bSettling = true;
    // MoveBy works in points: -50 pixels at a scale factor of 2 become -25.
    const float dx = static_cast<float>(distance) / engine::contentScaleFactor();
    m_pContainer->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(engine::MoveBy::create(kSettleTime, engine::Vec2(dx, 0))),
        engine::CallFunc::create(this, engine::callfuncSelector(&LobbyHSliderLayer::ItemMoveOver))));
}

void LobbyHSliderLayer::ItemMoveOver() {
    m_bSettling = false;
    ChangeItemPosOver();
}

// --- touches ------------------------------------------------------------------------------

void LobbyHSliderLayer::touchesBegan(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || !isVisible() || (getParent() && !getParent()->isVisible())) return;
    m_bTouching = false;
    // A new touch catches the strip in mid-move. The stopped sequence never reaches its callback,
    // so the flag has to be cleared here.
    if (m_bSettling && m_pContainer) m_pContainer->stopAllActions();
    m_bSettling = false;
    if (!m_pFirstItem) return;
    ForEachItem(SlideHorizontal, false);
    const engine::Point p = TouchPoint(touches[0]);
    // A touch starting outside the display leaves m_bTouching false, and the later move and end
    // events are then ignored.
    if (!m_rtDisplay.containsPoint(p)) return;
    m_bTouching = true;
    m_ptTouchStart = m_ptTouchLast = p;
    m_iMoved = 0;
    for (LobbySlideItem* item = m_pFirstItem; item; item = item->m_pNextItem) {
        if (item->RtInParentRegion().containsPoint(p)) {
            // Only a provisional mark: it is taken back once the touch turns into a drag.
            item->IsSelected(true);
            break;
        }
    }
}

void LobbyHSliderLayer::touchesMoved(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || !m_bTouching || m_bSettling || !m_pFirstItem) return;
    const engine::Point p = TouchPoint(touches[0]);
    int dx = static_cast<int>(p.x - m_ptTouchLast.x);
    const int dy = static_cast<int>(p.y - m_ptTouchLast.y);
    if (m_iMoved == 0) {
        // m_ptTouchLast is left at the starting point here, so slow small movements add up until
        // they pass the tap distance, and the first step then covers the whole way.
        if (std::abs(dx) <= kTapDistance && std::abs(dy) <= kTapDistance) return;
        ForEachItem(Unselect, false);
        m_iMoved = 1;
    }
    m_ptTouchLast = p;
    const float left = LeftEdge(m_pFirstItem);
    if (dx >= 1) {
        if (left + static_cast<float>(dx) > static_cast<float>(m_iDragRightLimit)) {
            // Shortens the step to end on the limit: left edge 140, limit 150 and a step of 30
            // give 10. The floor of 0 keeps a strip already past the limit from jumping back
            // during a drag to the right.
            dx = std::max(0, static_cast<int>(static_cast<float>(m_iDragRightLimit) - left));
        }
    } else if (static_cast<float>(m_iTotalWidth) < m_rtDisplay.size.width) {
        if (left + static_cast<float>(dx) < static_cast<float>(m_iDragLeftLimitShort)) {
            // Content narrower than the display is held by its left edge, as its right edge may
            // lie inside the display from the start.
            dx = std::min(0, static_cast<int>(static_cast<float>(m_iDragLeftLimitShort) - left));
        }
    } else {
        const float right = RightEdge(m_pLastItem);
        if (right + static_cast<float>(dx) < static_cast<float>(m_iDragLeftLimitLong)) {
            // Longer content is held by its right edge: edge 640, limit 620 and a step of -50 give
            // -20. The cap of 0 prevents a jump to the right.
            dx = std::min(0, static_cast<int>(static_cast<float>(m_iDragLeftLimitLong) - right));
        }
    }
    if (dx == 0) return;
    const engine::Point at = m_pContainer->getPositionInPixels();
    m_pContainer->setPositionInPixels(engine::Point(at.x + static_cast<float>(dx), at.y));
}

void LobbyHSliderLayer::touchesEnded(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || !m_bTouching || m_bSettling || !m_pFirstItem) return;
    m_bTouching = false;
    const engine::Point p = TouchPoint(touches[0]);
    // Both the whole gesture and its end point must stay within the tap distance; one drag step is
    // enough to rule out a press.
    const bool tap = m_iMoved == 0 && std::abs(static_cast<int>(p.y - m_ptTouchStart.y)) <= kTapDistance &&
                     std::abs(static_cast<int>(p.x - m_ptTouchLast.x)) <= kTapDistance;
    if (tap) {
        ForEachItem(Unselect, false);
        int index = 0;
        for (LobbySlideItem* item = m_pFirstItem; item; item = item->m_pNextItem, ++index) {
            const engine::Rect region = item->RtInParentRegion();
            engine::log("[%d]:RtInParentRegion[%f,%f,%f,%f]", index, static_cast<double>(region.origin.x),
                        static_cast<double>(region.origin.y), static_cast<double>(region.size.width),
                        static_cast<double>(region.size.height));
            if (region.containsPoint(p)) {
                engine::log("[%d]:containsPoint[%f,%f]", index, static_cast<double>(p.x), static_cast<double>(p.y));
                // The press handler may take the item off the strip, so a reference keeps it alive
                // during the call. The loop ends right after, because the links may have changed.
                engine::RefPtr<LobbySlideItem> pressed(item);
                pressed->OnPressed();
                break;
            }
        }
    }
    JudgeAllItemPos(false);
}

// --- stage --------------------------------------------------------------------------------

void LobbyHSliderLayer::onExit() {
    // A settle still running on a container in another parent must not call back a strip
    // that has left.
    if (m_pContainer) m_pContainer->stopAllActions();
    LobbySlideLayerBase::onExit();
    // Reset once the base has left the stage, so that late touches or settling calls find an empty
    // strip and return early.
    m_pFirstItem = m_pLastItem = nullptr;
    m_iItemCount = 0;
    m_iTotalWidth = 0;
}
