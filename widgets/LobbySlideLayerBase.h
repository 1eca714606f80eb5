#pragma once
// LobbySlideLayerBase: what the lobby's two slide lists (LobbyNewSlideLayer, the vertical
// list, and LobbyHSliderLayer, the horizontal strip) share: the display rectangle that
// drawing is clipped to, the container node that owns the items (made on entering the stage,
// in the list itself or in the alternative parent set before), the optional sprite batch
// node added on entering, and the touch state. The display and the touch points are pixels
// in the layer's space (node space times the content scale factor). Engine thread only.
#include "engine/RefPtr.h"
#include "engine/SpriteBatchNode.h"
#include "engine/Types.h"
#include "framework/ui/ZorvGameLayer.h"
#include "framework/ui/ZorvTouchElement.h"

namespace engine {
class Touch;
}

class LobbySlideLayerBase : public ZorvGameLayer, public ZorvTouchElement {
public:
    // The container goes there instead of into the list (set before entering the stage;
    // cleared on leaving it). Not owned.
    void SetAlternativeParent(engine::Node* parent) { m_pAlternativeParent = parent; }
    engine::Node* GetContainer() const { return m_pContainer; }

    // Only when visible, clipped to the display.
    void visit() override;
    // Touch on, a new container, the batch node.
    void onEnter() override;
    // The layer's own exit; the container and the alternative parent are let go (the
    // container keeps its items) and no touch or settle is under way.
    void onExit() override;

    engine::Rect m_rtDisplay;
    bool m_bTouching = false;  // the current touch began inside the display
    bool m_bSettling = false;
    engine::Point m_ptTouchStart, m_ptTouchLast;

protected:
    LobbySlideLayerBase() : ZorvGameLayer(nullptr) {}
    engine::Point TouchPoint(engine::Touch* touch) const;

    engine::RefPtr<engine::SpriteBatchNode> m_pBatchNode;
    engine::RefPtr<engine::Node> m_pContainer;
    engine::Node* m_pAlternativeParent = nullptr;
};
