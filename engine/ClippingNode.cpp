/*
 * Draws its children through a mask taken from a separately retained stencil node. visit() asks
 * the renderer how to clip and brackets the ordinary drawing with beginClip and endClip. As the
 * stencil is not a child, stage callbacks are passed to it by hand while stencilFollows() holds.
 */
#include "engine/ClippingNode.h"

#include <algorithm>
#include <cstdio>

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace engine {

ClippingNode::~ClippingNode() {
    if (stencil_) stencil_->release();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = createNode<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

// A stencil that is a child elsewhere follows its own parent onto and off the stage.
bool ClippingNode::stencilFollows() const { return stencil_ && !stencil_->getParent(); }

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The old stencil must leave the stage while stencil_ still points at it; after the swap this
    // node can no longer reach it.
    if (stencilFollows() && stencil_->isRunning()) stencil_->onExit();
    assignRetained(stencil_, stencil);
    // A stencil set on a running node has missed the node's own enter callbacks, so it receives
    // both here.
    if (stencilFollows() && isRunning() && !stencil_->isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

// NaN becomes 0, since std::max keeps its first argument when the comparison is false.
void ClippingNode::setAlphaThreshold(float threshold) { alphaThreshold_ = std::min(1.0f, std::max(0.0f, threshold)); }

void ClippingNode::visit() {
    if (!isVisible()) return;
    Renderer* renderer = Director::instance().getRenderer();
    const Renderer::ClipPass pass = renderer ? renderer->beginClip(this) : Renderer::ClipPass::Unclipped;
    if (pass == Renderer::ClipPass::Nothing) return;
    Node::visit();
    // endClip answers only a Masked beginClip; an unclipped pass has nothing to close.
    if (pass == Renderer::ClipPass::Masked) renderer->endClip(this);
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencilFollows() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencilFollows()) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExit() {
    // Mirrors onEnter in reverse: the stencil leaves before the node does.
    if (stencilFollows() && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencilFollows()) stencil_->cleanup();
    Node::cleanup();
}

std::string ClippingNode::describe() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "alphaThreshold=%g inverted=%d", static_cast<double>(alphaThreshold_),
                  inverted_ ? 1 : 0);
    return buf;
}

}  // namespace engine
