#pragma once
// A node that draws many sprites of one texture together. Its children must be sprites of
// that texture: anything else is refused (logged). The capacity is a hint for a renderer;
// more children are accepted. Holds one reference on the texture. create() functions return
// autoreleased nodes, null when the texture cannot be loaded. Engine thread only.
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
public:
    static constexpr unsigned kDefaultCapacity = 29;

    SpriteBatchNode() = default;
    ~SpriteBatchNode() override;
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = kDefaultCapacity);
    bool initWithTexture(Texture2D* texture, unsigned capacity);

    Texture2D* getTexture() const { return texture_; }
    unsigned getCapacity() const { return capacity_; }

    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    // Whether `child` may join: a sprite of the batch's texture.
    bool accepts(Node* child) const;
    void adopt(Node* child);
    // Clears the batch of every sprite among `nodes` that is no longer a child.
    void forgetLeavers(const std::vector<Node*>& nodes);

    Texture2D* texture_ = nullptr;
    unsigned capacity_ = kDefaultCapacity;
};

}  // namespace engine
