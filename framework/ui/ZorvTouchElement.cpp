/*
 * Switches layers off and on through a per-element counter over one global registry. Constructor
 * and destructor maintain the registry, the methods for all elements or buttons walk a copy of it,
 * and the counter changes only in DisableTouch and RecoverTouch. A recovery has to name the same
 * operating layer as its disabling, or that layer's list no longer matches the counts.
 */
#include "framework/ui/ZorvTouchElement.h"

#include <algorithm>
#include <cstdint>

#include "engine/Layer.h"
#include "engine/Log.h"
#include "framework/ui/ZorvButton.h"
#include "framework/ui/ZorvGameLayer.h"

std::vector<ZorvTouchElement*> ZorvTouchElement::m_vcAllTouch;

namespace {

// The trace lines print the element pointers as ints, as the trace has always read.
int TraceId(const void* p) { return static_cast<int>(reinterpret_cast<intptr_t>(p)); }

// Removes the first occurrence of `elem`; false when there is none.
bool EraseFirst(std::vector<ZorvTouchElement*>& list, ZorvTouchElement* elem) {
    auto it = std::find(list.begin(), list.end(), elem);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

ZorvTouchElement::ZorvTouchElement() { m_vcAllTouch.push_back(this); }

ZorvTouchElement::~ZorvTouchElement() { EraseFirst(m_vcAllTouch, this); }

void ZorvTouchElement::DisableTouch(ZorvTouchElement* elem, ZorvTouchElement* self, ZorvGameLayer* operate) {
    // A cast across the hierarchy: an element that is not also an engine layer yields null and is
    // left alone.
    engine::Layer* layer = dynamic_cast<engine::Layer*>(elem);
    if (!layer || !layer->isRunning()) return;
    if (ZorvGameLayer* gameLayer = dynamic_cast<ZorvGameLayer*>(elem)) gameLayer->m_vcSelfDisable.push_back(elem);
    // Only the step from 0 to 1 saves the flags; a second save would store false. A layer with
    // touch on, disabled twice, has count 2 and saved true; the first recovery leaves it off at 1,
    // the second restores true at 0.
    if (elem->m_iTouchDisableCount == 0) {
        elem->m_bOldTouchEnabled = layer->isTouchEnabled();
        elem->m_bOldKeypadEnabled = layer->isKeypadEnabled();
        layer->setTouchEnabled(false);
        layer->setKeypadEnabled(false);
    }
    elem->m_iTouchDisableCount += 1;
    if (elem->m_iLogID > 0) {
        engine::log("@DisableTouch, [%d] m_iTouchDisableCount=%d pSelf=%d pZorvGameLayerOperate=%d", elem->m_iLogID,
                    elem->m_iTouchDisableCount, TraceId(self), TraceId(operate));
    }
    if (operate) operate->m_vcOperateDisable.push_back(elem);
}

void ZorvTouchElement::RecoverTouch(ZorvTouchElement* elem, ZorvTouchElement* self, ZorvGameLayer* operate) {
    engine::Layer* layer = dynamic_cast<engine::Layer*>(elem);
    // Unlike DisableTouch this has no isRunning test, so an element that left the stage while
    // disabled can still be counted down.
    if (!layer || elem->m_iTouchDisableCount <= 0) return;
    if (ZorvGameLayer* gameLayer = dynamic_cast<ZorvGameLayer*>(elem)) {
        // Without an entry of its own the call ends before the count changes, whereas a missing
        // entry in operate is only logged and the count still drops.
        if (!EraseFirst(gameLayer->m_vcSelfDisable, elem)) {
            engine::log("ZorvTouchElement::RecoverTouch---not self DisableTouch");
            return;
        }
    }
    if (operate && !EraseFirst(operate->m_vcOperateDisable, elem)) {
        engine::log("ZorvTouchElement::RecoverTouch- ERROR --not toplayer");
    }
    elem->m_iTouchDisableCount -= 1;
    if (elem->m_iTouchDisableCount == 0) {
        layer->setTouchEnabled(elem->m_bOldTouchEnabled);
        layer->setKeypadEnabled(elem->m_bOldKeypadEnabled);
    }
    if (elem->m_iLogID > 0) {
        engine::log("@RecoverTouch, [%d] m_iTouchDisableCount=%d pSelf=%d pZorvGameLayerOperate=%d", elem->m_iLogID,
                    elem->m_iTouchDisableCount, TraceId(self), TraceId(operate));
    }
}

void ZorvTouchElement::DisableAllTouch(ZorvTouchElement* self, ZorvGameLayer* operate) {
    if (self && self->m_iLogID > 0) engine::log("@DisableAllTouch [%d] pSelf=%d", self->m_iLogID, TraceId(self));
    // The copy keeps the loop valid if an element registers meanwhile, but its pointers are not
    // rechecked, so no element may be destroyed during the walk.
    const std::vector<ZorvTouchElement*> all = m_vcAllTouch;
    for (ZorvTouchElement* e : all) {
        if (e != self) DisableTouch(e, self, operate);
    }
}

void ZorvTouchElement::RecoverAllTouch(ZorvTouchElement* self, ZorvGameLayer* operate) {
    if (self && self->m_iLogID > 0) {
        engine::log("@RecoverAllTouch [%d] pSelf=%d pZorvGameLayerOperate=%d", self->m_iLogID, TraceId(self),
                    TraceId(operate));
    }
    const std::vector<ZorvTouchElement*> all = m_vcAllTouch;
    // self is walked too; if nothing disabled it, its count of 0 makes RecoverTouch return at
    // once.
    for (ZorvTouchElement* e : all) RecoverTouch(e, self, operate);
    if (operate) {
        operate->m_vcOperateDisable.clear();
        operate->m_vcSelfDisable.clear();
    }
}

void ZorvTouchElement::DisableAllButton() {
    const std::vector<ZorvTouchElement*> all = m_vcAllTouch;
    for (ZorvTouchElement* e : all) {
        // This uses the same count as modal layers, so a button disabled by both stays off until
        // both are undone.
        if (dynamic_cast<ZorvButton*>(e)) DisableTouch(e, nullptr, nullptr);
    }
}

void ZorvTouchElement::RecoverAllButton() {
    const std::vector<ZorvTouchElement*> all = m_vcAllTouch;
    for (ZorvTouchElement* e : all) {
        if (dynamic_cast<ZorvButton*>(e)) RecoverTouch(e, nullptr, nullptr);
    }
}

void ZorvTouchElement::ZorvButtonMouseMove(const engine::Point& point) {
    const std::vector<ZorvTouchElement*> all = m_vcAllTouch;
    for (ZorvTouchElement* e : all) {
        ZorvButton* button = dynamic_cast<ZorvButton*>(e);
        if (button && button->isTouchEnabled()) button->CheckMouseMoveImage(point);
    }
}
