/*
 * Keeps an ordered vector of raw Ref pointers, taking one reference on insertion and giving it
 * back on removal. Adding goes through insertObject and single removals through
 * removeObjectAtIndex, so range checks and counting stay together there. The destructor empties
 * the array through removeAllObjects, which releases in bulk.
 */
#include "engine/Array.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

Array::~Array() { removeAllObjects(); }

Array* Array::create() {
    auto* a = new Array();
    a->autorelease();
    return a;
}

Array* Array::createWithCapacity(std::size_t capacity) {
    Array* a = create();
    a->items_.reserve(capacity);
    return a;
}

Ref* Array::objectAtIndex(std::size_t index) const {
    return index < items_.size() ? items_[index] : nullptr;
}

std::size_t Array::indexOfObject(const Ref* object) const {
    auto it = std::find(items_.begin(), items_.end(), object);
    return it == items_.end() ? npos : static_cast<std::size_t>(it - items_.begin());
}

void Array::addObject(Ref* object) { insertObject(object, items_.size()); }

void Array::insertObject(Ref* object, std::size_t index) {
    if (!object) return;
    // An index equal to the size passes and appends: with 3 elements, 3 is accepted, while 4 is
    // logged and dropped without a retain.
    if (index > items_.size()) {
        log("Array::insertObject: index %zu beyond count %zu", index, items_.size());
        return;
    }
    object->retain();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), object);
}

bool Array::removeObject(Ref* object) {
    std::size_t index = indexOfObject(object);
    if (index == npos) return false;
    removeObjectAtIndex(index);
    return true;
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index >= items_.size()) {
        log("Array::removeObjectAtIndex: index %zu beyond count %zu", index, items_.size());
        return;
    }
    // The pointer leaves the vector before the release, because the release may destroy the object
    // and its destructor could look at this array.
    Ref* object = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
}

void Array::removeLastObject() {
    if (!items_.empty()) removeObjectAtIndex(items_.size() - 1);
}

void Array::removeAllObjects() {
    // Released after the vector is emptied, so an element's destructor sees a consistent array.
    std::vector<Ref*> old;
    old.swap(items_);
    for (Ref* object : old) object->release();
}

}  // namespace engine
