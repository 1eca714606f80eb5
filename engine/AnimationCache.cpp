/*
 * Maps names to retained animations behind an instance created on first use; lookups lend the
 * pointer without adding a reference.
 */
#include "engine/AnimationCache.h"

#include "engine/Animation.h"
#include "engine/Log.h"

namespace engine {
namespace {
AnimationCache* g_instance = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!g_instance) g_instance = new AnimationCache();
    return g_instance;
}

void AnimationCache::destroyInstance() {
    // Deleting null is harmless, and a later getInstance() starts with an empty cache.
    delete g_instance;
    g_instance = nullptr;
}

AnimationCache::~AnimationCache() {
    for (auto& kv : animations_) kv.second->release();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    // A new name gets a null slot, so storing and replacing share the same assignment.
    Animation*& slot = animations_[name];
    assignRetained(slot, animation);
}

Animation* AnimationCache::animationByName(const std::string& name) const {
    auto it = animations_.find(name);
    if (it == animations_.end()) {
        log("AnimationCache::animationByName: animation [%s] not found", name.c_str());
        return nullptr;
    }
    return it->second;
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end()) return;
    Animation* animation = it->second;
    // Erased before the release, so the map never holds a pointer to a destroyed animation.
    animations_.erase(it);
    animation->release();
}

}  // namespace engine
