/*
 * Pushes a scissor rect when constructed and pops it when destroyed, using the same saved renderer
 * pointer.
 */
#include "engine/ScissorScope.h"

#include "engine/Director.h"

namespace engine {

ScissorScope::ScissorScope(const Node* node, const Rect& rect) : renderer_(Director::instance().getRenderer()) {
    if (renderer_) renderer_->pushScissor(node, rect);
}

ScissorScope::~ScissorScope() {
    if (renderer_) renderer_->popScissor();
}

}  // namespace engine
