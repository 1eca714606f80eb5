#pragma once
// Named frame animations. The cache holds one reference to each animation; returned
// pointers are not autoreleased. Engine thread only.
#include <map>
#include <string>

namespace engine {

class Animation;

class AnimationCache {
public:
    static AnimationCache* getInstance();
    // Drops every animation and deletes the singleton (tests).
    static void destroyInstance();

    // Stores (retains) the animation under the name, replacing any animation of that name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null (logged) when there is none.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    std::size_t getAnimationCount() const { return animations_.size(); }

private:
    AnimationCache() = default;
    ~AnimationCache();
    std::map<std::string, Animation*> animations_;
};

}  // namespace engine
