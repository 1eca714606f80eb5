/*
 * Keeps the rows in a vector and scrolls by rewriting each row's position; there is no scroll
 * offset. Adding and removing keep the vector, the container's children and m_iTotalHeight in
 * step, and dragging and settling compare that total with the display to tell short content from
 * long. A touch runs from touchesBegan through touchesMoved, which picks the direction, to
 * touchesEnded, which presses on a tap and calls JudgeAllItemPos. That may schedule OnSettleTick,
 * and ChangeItemPosOver then reports visibility. InitVerSlideLayer has to come before the first
 * AddTarget, because rows are placed from the display and the gap.
 */
#include "widgets/LobbyNewSlideLayer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Touch.h"
#include "widgets/LobbyNewSlideItem.h"

LobbyNewSlideLayer::LobbyNewSlideLayer() = default;

void LobbyNewSlideLayer::InitVerSlideLayer(int itemGap, int topInset, int topPull, int bottomPull,
                                           const engine::Rect& display, bool snapToItems,
                                           engine::SpriteBatchNode* batch) {
    m_iItemGap = itemGap;
    m_iTopInset = topInset;
    m_iTopPull = topPull;
    m_iBottomPull = bottomPull;
    m_rtDisplay = display;
    m_bSnapToItems = snapToItems;
    m_pBatchNode = batch;
    // With a display from y 100 to 500, top pull 80 and bottom pull 60, the first row's top can be
    // dragged down to 420; short content's first top can go up to 580, and long content's last
    // bottom up to 160.
    m_iDragDownLimit = DisplayTop() - topPull;
    m_iDragUpLimitShort = DisplayTop() + topPull;
    m_iDragUpLimitLong = static_cast<int>(display.origin.y) + bottomPull;
    m_bSettling = false;
    m_iTotalHeight = 0;
}

// --- geometry -----------------------------------------------------------------------------

float LobbyNewSlideLayer::ItemTop(const LobbyNewSlideItem* item) const { return item->GetRect().getMaxY(); }

float LobbyNewSlideLayer::ItemBottom(const LobbyNewSlideItem* item) const { return item->GetRect().getMinY(); }

int LobbyNewSlideLayer::DisplayTop() const { return static_cast<int>(m_rtDisplay.getMaxY()); }

void LobbyNewSlideLayer::MoveAllItems(float dy) {
    if (dy == 0) return;
    // Lets JudgeAllItemPos report a drag that ends with nothing to ease; ChangeItemPosOver clears
    // it.
    m_bMovedSinceTold = true;
    for (LobbyNewSlideItem* item : m_vcItems) item->SetSlideItemPos(item->GetSlideItemPos() + engine::Point(0, dy));
}

void LobbyNewSlideLayer::ClearSelections() {
    for (LobbyNewSlideItem* item : m_vcItems) {
        item->CallBackItemSelected(false);
        item->SetSlideHSelect(false);
    }
}

// --- rows ---------------------------------------------------------------------------------

void LobbyNewSlideLayer::AddTarget(LobbyNewSlideItem* item, int index) {
    const int count = GetItemCount();
    if (!item) return;
    if (index == -1) index = count;
    if (index < 0 || index > count) return;
    // Without a container nothing would own the row, so it is refused before the vector or the
    // total changes.
    if (!m_pContainer) {
        engine::log("LobbyNewSlideLayer::AddTarget---the list is not on the stage, item tag[%d]", item->GetTag());
        return;
    }
    m_pContainer->addChild(item);
    const float height = item->GetSize().height;
    const float x = m_rtDisplay.getMidX();
    const float gap = static_cast<float>(m_iItemGap);
    if (count == 0) {
        const float top = static_cast<float>(DisplayTop() - m_iTopInset);
        item->SetSlideItemPos(engine::Point(x, top - height / 2));
        m_vcItems.push_back(item);
    } else if (index == 0) {
        // The new first row goes above the present one and no other row moves, so it can start out
        // above the display top.
        const float bottom = ItemTop(m_vcItems.front()) + gap;
        item->SetSlideItemPos(engine::Point(x, bottom + height / 2));
        m_vcItems.insert(m_vcItems.begin(), item);
        m_iTotalHeight += m_iItemGap;
    } else if (index == count) {
        const float top = ItemBottom(m_vcItems.back()) - gap;
        item->SetSlideItemPos(engine::Point(x, top - height / 2));
        m_vcItems.push_back(item);
        m_iTotalHeight += m_iItemGap;
    } else {
        const float top = ItemBottom(m_vcItems[static_cast<std::size_t>(index - 1)]) - gap;
        item->SetSlideItemPos(engine::Point(x, top - height / 2));
        // The rows from the index on make room by the new height plus one gap: a row 100 high with
        // gap 10 pushes them down by 110.
        for (std::size_t i = static_cast<std::size_t>(index); i < m_vcItems.size(); ++i) {
            LobbyNewSlideItem* below = m_vcItems[i];
            below->SetSlideItemPos(below->GetSlideItemPos() - engine::Point(0, height + gap));
        }
        m_vcItems.insert(m_vcItems.begin() + index, item);
        m_iTotalHeight += m_iItemGap;
    }
    // The total is the rows' heights plus one gap per neighbouring pair: two rows of 100 with gap
    // 10 give 210. The height is read once, here, and SetSize does not update the total, so a row
    // gets its size before it is added.
    m_iTotalHeight = static_cast<int>(static_cast<float>(m_iTotalHeight) + height);
    ChangeItemPosOver();
}

void LobbyNewSlideLayer::RemoveTarget(LobbyNewSlideItem* item, int index, bool relayout) {
    auto it = std::find(m_vcItems.begin(), m_vcItems.end(), item);
    // The item's own place wins; the index counts only when the item is not in the list.
    int at = it != m_vcItems.end() ? static_cast<int>(it - m_vcItems.begin()) : index;
    if (at < 0 || at >= GetItemCount()) return;
    LobbyNewSlideItem* victim = m_vcItems[static_cast<std::size_t>(at)];
    // The height is read before removeChild, which may free the row.
    m_iTotalHeight = static_cast<int>(static_cast<float>(m_iTotalHeight) - victim->GetSize().height) - m_iItemGap;
    m_vcItems.erase(m_vcItems.begin() + at);
    if (m_pContainer) m_pContainer->removeChild(victim, true);
    // The last row gone: nothing is left to measure (the gap subtracted above belongs to no pair).
    if (m_vcItems.empty()) m_iTotalHeight = 0;
    // The row before the gap keeps its place and those after it close up; removing row 0 passes
    // -1, which stacks everything from the rest line again. An emptied list returns at once.
    if (relayout) ResetAllItemFromIndex(at - 1);
    ChangeItemPosOver();
}

void LobbyNewSlideLayer::ClearAllTarget() {
    // The list is emptied before the rows leave the container, so code that runs during their
    // removal already sees no rows.
    const std::vector<LobbyNewSlideItem*> items = m_vcItems;
    m_vcItems.clear();
    if (m_pContainer) {
        for (LobbyNewSlideItem* item : items) m_pContainer->removeChild(item, true);
    }
    m_iTotalHeight = 0;
}

LobbyNewSlideItem* LobbyNewSlideLayer::GetSlideItemByIndex(int index) const {
    if (index < 0 || index >= GetItemCount()) return nullptr;
    return m_vcItems[static_cast<std::size_t>(index)];
}

LobbyNewSlideItem* LobbyNewSlideLayer::GetSlideItemByTag(int tag) const {
    for (LobbyNewSlideItem* item : m_vcItems) {
        if (item->GetTag() == tag) return item;
    }
    return nullptr;
}

void LobbyNewSlideLayer::ResetAllItemFromIndex(int index) {
    // From 0 on, the row at the index keeps its top and anchors the rest; -1 starts at the rest
    // line instead. Visibility is not told here, so a caller does that itself, as RemoveTarget
    // does.
    if (m_vcItems.empty() || index < -1 || index >= GetItemCount()) return;
    const std::size_t start = index < 0 ? 0 : static_cast<std::size_t>(index);
    const LobbyNewSlideItem* first = m_vcItems[start];
    float top = index < 0 ? static_cast<float>(DisplayTop() - m_iTopInset) : ItemTop(first);
    const float x = first->GetSlideItemPos().x;
    for (std::size_t i = start; i < m_vcItems.size(); ++i) {
        LobbyNewSlideItem* item = m_vcItems[i];
        const float height = item->GetSize().height;
        item->SetSlideItemPos(engine::Point(x, top - height / 2));
        top -= height + static_cast<float>(m_iItemGap);
    }
}

void LobbyNewSlideLayer::ShowLastItem() {
    if (m_vcItems.empty()) return;
    const float gap = static_cast<float>(m_iItemGap);
    // Content that fits is stacked from the display top itself, without the top inset.
    if (static_cast<float>(m_iTotalHeight) <= m_rtDisplay.size.height) {
        float top = m_rtDisplay.getMaxY();
        for (LobbyNewSlideItem* item : m_vcItems) {
            const float height = item->GetSize().height;
            item->SetSlideItemPos(engine::Point(item->GetSlideItemPos().x, top - height / 2));
            top -= height + gap;
        }
    } else {
        // Long content is stacked upwards from the last row, so that its bottom lands exactly on
        // the display bottom and the surplus goes out at the top.
        float bottom = m_rtDisplay.getMinY();
        for (auto it = m_vcItems.rbegin(); it != m_vcItems.rend(); ++it) {
            const float height = (*it)->GetSize().height;
            (*it)->SetSlideItemPos(engine::Point((*it)->GetSlideItemPos().x, bottom + height / 2));
            bottom += height + gap;
        }
    }
    ChangeItemPosOver();
}

void LobbyNewSlideLayer::ChangeItemPosOver() {
    m_bMovedSinceTold = false;
    const float displayTop = m_rtDisplay.getMaxY();
    // A copy: a row may change the list from its callback.
    const std::vector<LobbyNewSlideItem*> items = m_vcItems;
    for (LobbyNewSlideItem* item : items) {
        const engine::Rect& rect = item->GetRect();
        // The two ends differ: at the bottom any overlap counts as in view, at the top a row whose
        // middle has passed the display top counts as out.
        item->CallBackItemMoveOver(rect.intersectsRect(m_rtDisplay) && displayTop >= rect.getMidY());
    }
}

// --- settling -----------------------------------------------------------------------------

void LobbyNewSlideLayer::JudgeAllItemPos(bool tellWhenStill, bool unselect) {
    if (unselect) ClearSelections();
    // A list emptied during the touch has nothing to settle.
    if (m_vcItems.empty()) return;
    const int top = static_cast<int>(ItemTop(m_vcItems.front()));
    const int displayTop = DisplayTop();
    // The rest line: where the first row's top belongs when the list is scrolled to its start.
    const int restTop = displayTop - m_iTopInset;
    const bool shortContent = m_rtDisplay.size.height > static_cast<float>(m_iTotalHeight);
    int distance = 0;
    if (top < displayTop || (top > displayTop && shortContent)) {
        distance = restTop - top;
    } else if (top > displayTop) {
        const int bottom = static_cast<int>(ItemBottom(m_vcItems.back()));
        const int displayBottom = static_cast<int>(m_rtDisplay.origin.y);
        // Long content is scrolled up here. A gap under the last row closes downwards: display
        // bottom 100 and last bottom 130 give -30.
        if (bottom > displayBottom) {
            distance = displayBottom - bottom;
        } else if (bottom < displayBottom && m_bSnapToItems) {
            for (LobbyNewSlideItem* item : m_vcItems) {
                const int itemTop = static_cast<int>(ItemTop(item));
                const int itemBottom = static_cast<int>(ItemBottom(item));
                if (itemTop > displayTop && itemBottom < displayTop) {
                    // The row cut by the display top moves by its nearer edge. With display top
                    // 500, no inset and a row 100 high whose top is at 530, 30 is hidden, less
                    // than half, so -30 brings it back whole; with its top at 570, its bottom is
                    // at 470 and +30 takes it out of view.
                    const bool nearTop = static_cast<float>(itemTop - displayTop) < item->GetSize().height / 2;
                    distance = restTop - (nearTop ? itemTop : itemBottom);
                    break;
                }
            }
        }
    } else if (shortContent && top != restTop) {
        // Short content always comes back to its rest, also from exactly the display top.
        distance = restTop - top;
    } else {
        ChangeItemPosOver();
        return;
    }
    if (distance == 0) {
        // Rows the finger moved hear where they stopped, even when nothing eases.
        if (tellWhenStill || m_bMovedSinceTold) ChangeItemPosOver();
        return;
    }
    m_iSettleRemain = std::abs(distance);
    // The step and its growth share the sign of the distance, positive being upwards; the
    // remainder is kept without a sign.
    m_iSettleStep = m_iSettleAcc = distance > 0 ? 1 : -1;
    m_bSettling = true;
    schedule(engine::scheduleSelector(&LobbyNewSlideLayer::OnSettleTick), kSettleTick);
}

void LobbyNewSlideLayer::OnSettleTick(float) {
    // The owner can empty the list between two ticks.
    if (m_vcItems.empty()) {
        StopSettling();
        return;
    }
    MoveAllItems(static_cast<float>(m_iSettleStep));
    m_iSettleRemain -= std::abs(m_iSettleStep);
    m_iSettleStep += m_iSettleAcc;
    // The last step is cut to what remains, or the rows would overshoot: a distance of 12 goes 1,
    // 2, 3, 4 and then 2 instead of 5.
    if (std::abs(m_iSettleStep) > m_iSettleRemain) m_iSettleStep = m_iSettleAcc > 0 ? m_iSettleRemain : -m_iSettleRemain;
    if (m_iSettleRemain <= 0) {
        // Stopped before the rows are told, so that a callback that starts a new settle does not
        // have it cancelled here.
        StopSettling();
        ChangeItemPosOver();
    }
}

void LobbyNewSlideLayer::StopSettling() {
    unschedule(engine::scheduleSelector(&LobbyNewSlideLayer::OnSettleTick));
    m_bSettling = false;
}

// --- touches ------------------------------------------------------------------------------

void LobbyNewSlideLayer::touchesBegan(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || !isVisible() || (getParent() && !getParent()->isVisible())) return;
    m_bTouching = false;
    // A new touch catches the rows in mid-settle; touchesMoved and touchesEnded ignore touches
    // while the flag is set.
    if (m_bSettling) StopSettling();
    if (m_vcItems.empty()) return;
    for (LobbyNewSlideItem* item : m_vcItems) item->CallBackSlideHorizontal(false);
    const engine::Point p = TouchPoint(touches[0]);
    if (!m_rtDisplay.containsPoint(p)) return;
    m_bTouching = true;
    m_ptTouchStart = m_ptTouchLast = p;
    m_eDirection = Drag_Undecided;
    m_iHorizontalItem = -1;
    for (LobbyNewSlideItem* item : m_vcItems) {
        if (item->IsContainTouchPoint(p)) {
            item->CallBackItemSelected(true);
            break;
        }
    }
}

void LobbyNewSlideLayer::touchesMoved(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || m_bSettling || !m_bTouching || m_vcItems.empty()) return;
    const engine::Point p = TouchPoint(touches[0]);
    // While the direction is undecided m_ptTouchLast is still the starting point, so these are the
    // distances from there; afterwards they are the steps since the previous move.
    const int dx = static_cast<int>(p.x - m_ptTouchLast.x);
    const int dy = static_cast<int>(p.y - m_ptTouchLast.y);
    if (m_eDirection == Drag_Undecided) {
        if (std::abs(dx) <= kTapDistance && std::abs(dy) <= kTapDistance) return;
        ClearSelections();
        // A tie goes to vertical.
        m_eDirection = std::abs(dy) < std::abs(dx) ? Drag_Horizontal : Drag_Vertical;
    }
    m_ptTouchLast = p;
    if (m_eDirection == Drag_Horizontal) {
        if (m_iHorizontalItem >= 0) return;
        for (std::size_t i = 0; i < m_vcItems.size(); ++i) {
            LobbyNewSlideItem* item = m_vcItems[i];
            if (!item->IsContainTouchPoint(p)) continue;
            // The distance counts from the start of the touch, but the row is the one under the
            // finger now: from x 300, it is handed over at 250 or further left.
            if (static_cast<int>(p.x - m_ptTouchStart.x) <= kHandOverDistance) {
                m_iHorizontalItem = static_cast<int>(i);
                item->SetSlideHSelect(true);
                item->CallBackSlideHorizontal(true);
            }
            break;
        }
        return;
    }
    float move = static_cast<float>(dy);
    if (dy < 0) {
        const float top = ItemTop(m_vcItems.front());
        // The move is cut so that the top stops at the limit: limit 420, top 430 and a move of -25
        // give -10. When the rows are already past the limit, min with 0 holds them still instead
        // of throwing them back; the two upward cases do the same with max.
        if (top + move < static_cast<float>(m_iDragDownLimit)) move = std::min(0.0f, m_iDragDownLimit - top);
    } else if (static_cast<float>(m_iTotalHeight) < m_rtDisplay.size.height) {
        const float top = ItemTop(m_vcItems.front());
        if (top + move > static_cast<float>(m_iDragUpLimitShort)) move = std::max(0.0f, m_iDragUpLimitShort - top);
    } else {
        const float bottom = ItemBottom(m_vcItems.back());
        if (bottom + move > static_cast<float>(m_iDragUpLimitLong)) move = std::max(0.0f, m_iDragUpLimitLong - bottom);
    }
    MoveAllItems(move);
}

void LobbyNewSlideLayer::touchesEnded(const engine::TouchList& touches, engine::Event*) {
    if (touches.empty() || m_bSettling || !m_bTouching) return;
    m_bTouching = false;
    const engine::Point p = TouchPoint(touches[0]);
    const bool tap = m_eDirection == Drag_Undecided && std::abs(static_cast<int>(p.y - m_ptTouchStart.y)) <= kTapDistance &&
                     std::abs(static_cast<int>(p.x - m_ptTouchLast.x)) <= kTapDistance;
    if (tap) {
        ClearSelections();
        for (LobbyNewSlideItem* item : m_vcItems) {
            if (!item->IsContainTouchPoint(p)) continue;
            // The owner may clear the list from the callback: the row stays alive through it.
            engine::RefPtr<LobbyNewSlideItem> pressed(item);
            pressed->OnPressed();
            // The callback may have changed the vector, so the loop must not take another step.
            break;
        }
    }
    // After a tap visibility is told even when nothing moves. The callback may have refilled the
    // list, so settling works on the rows as they are now.
    JudgeAllItemPos(tap, false);
}

// --- stage --------------------------------------------------------------------------------

void LobbyNewSlideLayer::onExit() {
    LobbySlideLayerBase::onExit();
    // The container keeps its rows; the list no longer knows them.
    m_vcItems.clear();
    // Goes with the rows; a stale total would be added to when the list is filled again.
    m_iTotalHeight = 0;
}
