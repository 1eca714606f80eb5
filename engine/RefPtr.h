#pragma once
// A strong reference to an engine object: it retains what it is given and releases it when it
// is reset, given another object or destroyed, so a slot that keeps a node says so in its type.
// Moving hands the reference over without touching the count. It converts to a raw pointer for
// use; raw pointers only observe. Engine thread only, like the objects it holds.
//
//   m_pClock = engine::adoptRef(new GameClock(hand));   // takes over the creation reference
//   m_pTable = engine::Sprite::create(name);             // retains an auto-released object
//   m_pClock = nullptr;                                  // releases it
#include <cstddef>
#include <utility>

namespace engine {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Retains `object` (null allowed).
    RefPtr(T* object) : ptr_(object) {
        if (ptr_) ptr_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(other.ptr_) { other.ptr_ = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    template <class U>
    RefPtr(RefPtr<U>&& other) noexcept : ptr_(other.release()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) { return *this = other.ptr_; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            T* old = ptr_;
            ptr_ = other.ptr_;
            other.ptr_ = nullptr;
            if (old) old->release();
        }
        return *this;
    }
    template <class U>
    RefPtr& operator=(RefPtr<U>&& other) noexcept {
        T* old = ptr_;
        ptr_ = other.release();
        if (old) old->release();
        return *this;
    }
    // Retains `object` before releasing the old one, so assigning the held object is safe.
    RefPtr& operator=(T* object) {
        if (object) object->retain();
        T* old = ptr_;
        ptr_ = object;
        if (old) old->release();
        return *this;
    }
    RefPtr& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    // Releases the held object (if any).
    void reset() {
        T* old = ptr_;
        ptr_ = nullptr;
        if (old) old->release();
    }
    // Hands the held reference to the caller and empties this.
    T* release() {
        T* held = ptr_;
        ptr_ = nullptr;
        return held;
    }
    // Takes over one reference the caller already holds (a creation reference).
    static RefPtr adopt(T* object) {
        RefPtr held;
        held.ptr_ = object;
        return held;
    }

    T* get() const { return ptr_; }
    operator T*() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }

private:
    T* ptr_ = nullptr;
};

// A RefPtr that takes over the creation reference of `object` (new T(...)).
template <class T>
RefPtr<T> adoptRef(T* object) {
    return RefPtr<T>::adopt(object);
}

}  // namespace engine
