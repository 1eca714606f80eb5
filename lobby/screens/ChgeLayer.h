#pragma once
// The room-card shop, in its least form: an empty modal window with its close button that the
// lobby's purchase buttons add (tag 5000). The offers and the purchase come with the
// room-card purchase's own work. Engine thread only.
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"
#include "lobby/screens/YULKMJ_CommonVac.h"

// The room-card shop. Least form: an empty modal window with its close button.
class ChgeLayer : public ZorvGameLayer, public ZorvTouchElement, public ICallBackCommonVac {
public:
    // A new, auto-released shop window.
    static ChgeLayer* create();
    // Closes the window through the deferred child removal (the back key passes null).
    void OnBtnClose(engine::Ref* sender);

private:
    ChgeLayer() { m_bDisableOtherTouch = true; }
};
