/*
 * Both widgets create their children on entry and forget the pointers on exit, once the base class
 * has dropped the children. The labels start empty and their font sizes are divided by the content
 * scale factor.
 */
#include "partner/ui/GameTips.h"

#include "engine/ClippingNode.h"
#include "engine/ContentScale.h"
#include "engine/Layer.h"
#include "framework/ui/ZorvImageSprite.h"
#include "partner/ui/PT.h"
#include "partner/ui/WidgetParts.h"

namespace ns_yulkts_Zuqhimvelo {

void GameTips::onEnter() {
    ZorvGameLayer::onEnter();
    m_pBubble = ZorvImageSprite::spriteWithFile("tipsBg.png", this);
    // A missing image leaves an empty sprite in its place, so the lines below and the label always
    // have a bubble to work on.
    if (!m_pBubble) m_pBubble = engine::Sprite::create();
    m_pBubble->setPositionInPixels(PT::g_ptGameTips);
    m_pBubble->setVisible(false);
    addChild(m_pBubble);
    const engine::Size size = m_pBubble->getContentSize();
    m_pLabel = AddTextLabel(m_pBubble, "", 24 / engine::contentScaleFactor(), engine::Color3B(250, 250, 252),
                            engine::Point(size.width / 2, size.height / 2));
}

void GameTips::onExit() {
    ZorvGameLayer::onExit();
    m_pBubble = nullptr;
    m_pLabel = nullptr;
}

void RoomTips::onEnter() {
    ZorvGameLayer::onEnter();
    engine::LayerColor* stencil = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), kClipWidth, kClipHeight);
    // Moves the stencil by half its size, so it spans -135..135 across and -15..15 up, with the
    // label at the centre.
    stencil->setPosition(engine::Vec2(-kClipWidth / 2, -kClipHeight / 2));
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    addChild(clip);
    m_pLabel = AddTextLabel(clip, "", 20 / engine::contentScaleFactor(), engine::Color3B::white(), engine::Point(0, 0));
}

void RoomTips::onExit() {
    ZorvGameLayer::onExit();
    m_pLabel = nullptr;
}

}  // namespace ns_yulkts_Zuqhimvelo
