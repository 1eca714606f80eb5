#pragma once
// An ordered array of engine objects that holds one reference on each element while the
// element is in it (an object added twice is held twice). Indexes are 0-based; an index out
// of range is ignored (logged) by the mutators and gives null from objectAtIndex.
// Do not add or remove while iterating with begin()/end(). Engine thread only.
#include <cstddef>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Array final : public Ref {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    Array() = default;
    ~Array() override;
    // Autoreleased empty array.
    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);

    std::size_t count() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    Ref* objectAtIndex(std::size_t index) const;
    Ref* lastObject() const { return items_.empty() ? nullptr : items_.back(); }
    // Position of the first element that is `object` itself, or npos.
    std::size_t indexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const { return indexOfObject(object) != npos; }

    // Null objects are ignored.
    void addObject(Ref* object);
    // `index` may be count() (append).
    void insertObject(Ref* object, std::size_t index);
    // Removes the first occurrence; returns whether there was one.
    bool removeObject(Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeLastObject();
    void removeAllObjects();

    std::vector<Ref*>::const_iterator begin() const { return items_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return items_.end(); }

private:
    std::vector<Ref*> items_;
};

}  // namespace engine
