/*
 * Groups sprites that share one texture and keeps each child's batchNode_ in step with its parent
 * link. Adding runs accepts, the Node call, then adopt; removing runs the Node call, then
 * forgetLeavers. While batchNode_ is set, the sprite itself refuses a different texture.
 */
#include "engine/SpriteBatchNode.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/SpriteResources.h"

namespace engine {
// This body runs before the Node base is destroyed, so the child list can still be read.
SpriteBatchNode::~SpriteBatchNode() {
    // Children still held elsewhere outlive the batch.
    for (Node* child : getChildren()) static_cast<Sprite*>(child)->batchNode_ = nullptr;
    if (texture_) texture_->release();
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, unsigned capacity) {
    Texture2D* texture = loadTextureOrLog(file, "SpriteBatchNode::create");
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    auto* batch = new SpriteBatchNode();
    return autoreleaseIfInitialised(batch, batch->initWithTexture(texture, capacity));
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned capacity) {
    if (!texture) {
        log("SpriteBatchNode::initWithTexture: no texture");
        return false;
    }
    assignRetained(texture_, texture);
    capacity_ = capacity;
    return true;
}

bool SpriteBatchNode::accepts(Node* child) const {
    // A null child also gives null here and is refused. The static casts elsewhere rely on this
    // check.
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        log("SpriteBatchNode::addChild: only sprites can join a batch; ignored");
        return false;
    }
    if (sprite->getTexture() != texture_) {
        log("SpriteBatchNode::addChild: the sprite uses another texture; ignored");
        return false;
    }
    return true;
}

void SpriteBatchNode::adopt(Node* child) {
    // The pointer is set only if the Node call really made this batch the parent.
    if (child->getParent() == this) static_cast<Sprite*>(child)->batchNode_ = this;
}

void SpriteBatchNode::forgetLeavers(const std::vector<Node*>& nodes) {
    for (Node* n : nodes) {
        if (n->getParent() != this) static_cast<Sprite*>(n)->batchNode_ = nullptr;
    }
}

void SpriteBatchNode::addChild(Node* child) {
    if (!accepts(child)) return;
    Node::addChild(child);
    adopt(child);
}

void SpriteBatchNode::addChild(Node* child, int zOrder) {
    if (!accepts(child)) return;
    Node::addChild(child, zOrder);
    adopt(child);
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    if (!accepts(child)) return;
    Node::addChild(child, zOrder, tag);
    adopt(child);
}

void SpriteBatchNode::removeChild(Node* child, bool cleanup) {
    // A sprite of another batch must stop here, since forgetLeavers would see a foreign parent and
    // clear its pointer.
    if (!child || child->getParent() != this) return;
    // Held because the Node call may drop the last reference before forgetLeavers reads the child.
    child->retain();
    Node::removeChild(child, cleanup);
    forgetLeavers({child});
    child->release();
}

void SpriteBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
    // Works on a copy, as the removal changes the child list; the references keep each child alive
    // until its pointer is cleared.
    std::vector<Node*> children = getChildren();
    for (Node* c : children) c->retain();
    Node::removeAllChildrenWithCleanup(cleanup);
    forgetLeavers(children);
    for (Node* c : children) c->release();
}

}  // namespace engine
