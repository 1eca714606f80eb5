#pragma once
// Touch control: every touch-taking layer, button and list of the system also derives from
// ZorvTouchElement. All live elements are registered in one global list, so a modal layer
// can switch the touch and keypad of every other element off while it is on the stage and
// on again when it leaves.
//
// Disabling is counted per element: stacked dialogs nest, an element comes back only when
// the last disabling has been undone, and it comes back in the state it had before (one
// that was already off stays off). Only elements that are engine layers and on the stage
// are disabled. Unbalanced recoveries are absorbed (logged).
//
// A ZorvGameLayer keeps who disabled whom: m_vcSelfDisable (one entry per disabling of the
// layer itself) and m_vcOperateDisable (the elements the layer disabled as the operating,
// modal layer). Engine thread only; the global list has no lock.
#include <vector>

#include "engine/Types.h"

class ZorvGameLayer;

class ZorvTouchElement {
public:
    ZorvTouchElement();
    // Unregisters the element. Its layer must have left the stage first.
    virtual ~ZorvTouchElement();
    ZorvTouchElement(const ZorvTouchElement&) = delete;
    ZorvTouchElement& operator=(const ZorvTouchElement&) = delete;

    // Disables `elem` on behalf of `self`, recording it in `operate` (null: not recorded).
    static void DisableTouch(ZorvTouchElement* elem, ZorvTouchElement* self, ZorvGameLayer* operate);
    // Undoes one disabling of `elem`.
    static void RecoverTouch(ZorvTouchElement* elem, ZorvTouchElement* self, ZorvGameLayer* operate);
    // Disables every registered element except `self`, in list order.
    static void DisableAllTouch(ZorvTouchElement* self, ZorvGameLayer* operate);
    // Recovers every registered element, then empties both lists of `operate`.
    static void RecoverAllTouch(ZorvTouchElement* self, ZorvGameLayer* operate);
    // The same for every registered ZorvButton (the soft keyboard switches buttons off).
    static void DisableAllButton();
    static void RecoverAllButton();
    // A pointer moved without a press: every registered ZorvButton with touch on checks its
    // hover picture.
    static void ZorvButtonMouseMove(const engine::Point& point);

    bool m_bOldTouchEnabled = false;   // saved by the first disabling
    bool m_bOldKeypadEnabled = false;  // saved by the first disabling
    int m_iTouchDisableCount = 0;      // outstanding disablings
    int m_iLogID = -1;                 // > 0 writes the trace lines of this element

    // Every live element, in order of construction.
    static std::vector<ZorvTouchElement*> m_vcAllTouch;
};
