/*
 * Converts between the engine's points and the pixels the lists calculate in, clips drawing, and
 * sets up and lets go of the container on entering and leaving the stage.
 */
#include "widgets/LobbySlideLayerBase.h"

#include "engine/ContentScale.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

engine::Point LobbySlideLayerBase::TouchPoint(engine::Touch* touch) const {
    return convertTouchToNodeSpace(touch) * engine::contentScaleFactor();
}

void LobbySlideLayerBase::visit() {
    if (!isVisible()) return;
    const float scale = engine::contentScaleFactor();
    // With a scale factor of 2, a display 600 by 400 pixels clips to 300 by 200 points. The scope
    // has to last until the children are drawn.
    engine::ScissorScope scissor(this, engine::Rect(m_rtDisplay.origin / scale, m_rtDisplay.size / scale));
    ZorvGameLayer::visit();
}

void LobbySlideLayerBase::onEnter() {
    ZorvGameLayer::onEnter();
    setTouchEnabled(true);
    m_pContainer = engine::Node::create();
    engine::Node* parent = m_pAlternativeParent ? m_pAlternativeParent : this;
    parent->addChild(m_pContainer);
    // A batch node that already has a parent stays there.
    if (m_pBatchNode && !m_pBatchNode->getParent()) addChild(m_pBatchNode);
}

void LobbySlideLayerBase::onExit() {
    ZorvGameLayer::onExit();
    m_bTouching = false;
    m_bSettling = false;
    m_pContainer = nullptr;
    m_pAlternativeParent = nullptr;
}
