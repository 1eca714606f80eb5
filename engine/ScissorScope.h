#pragma once
// ScissorScope: cuts what a node's subtree draws to a rectangle in the node's own space while
// it lives. Made in the node's visit() before Node::visit(); without a renderer attached it
// does nothing. Scopes nest (each is cut to the one outside it, by the renderer).
//     void MyList::visit() { engine::ScissorScope scissor(this, m_rtDisplay); Layer::visit(); }
// Engine thread only.
#include "engine/Types.h"

namespace engine {

class Node;
class Renderer;

class ScissorScope {
public:
    ScissorScope(const Node* node, const Rect& rect);
    ~ScissorScope();
    ScissorScope(const ScissorScope&) = delete;
    ScissorScope& operator=(const ScissorScope&) = delete;

private:
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
