#pragma once
// Screen tests' look-up of a widget in a scene: the first node of type T under `root`
// (depth first, children in drawing order), or null.
#include "engine/Node.h"

namespace testsupport {

template <class T>
T* Find(engine::Node* root) {
    if (!root) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (engine::Node* child : root->getChildren()) {
        if (T* hit = Find<T>(child)) return hit;
    }
    return nullptr;
}

}  // namespace testsupport
