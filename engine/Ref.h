#pragma once
// Intrusive reference counting for every engine object.
//
// A new object starts with one reference (the creation reference). `release` drops one and
// deletes the object at zero; `autorelease` hands one reference to the autorelease pool, which
// the director drains once per frame. Parents retain their children, so "create, add to a
// parent, release the creation reference" leaves the parent as the only owner.
// Not thread safe: engine objects live on the engine thread.
#include <cstddef>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; deletes the object when none is left.
    void release();
    // Hands one reference to the current autorelease pool; returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    unsigned refCount_ = 1;
};

// The pool of objects whose release is deferred to the end of the frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every object once, in the order they were added. Objects autoreleased while
    // the pool is draining stay for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Retains `incoming`, releases `current` and stores `incoming` in it (null allowed on both).
template <typename T>
inline void assignRetained(T*& current, T* incoming) {
    if (current == incoming) return;
    if (incoming) incoming->retain();
    if (current) current->release();
    current = incoming;
}

}  // namespace engine
