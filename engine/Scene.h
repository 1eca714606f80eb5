#pragma once
// Scene: the root of a tree the director runs. Covers the window and ignores its anchor
// for its position.
#include "engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();
    static Scene* create();
    bool init() override;
};

}  // namespace engine
