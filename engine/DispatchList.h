#pragma once
// An ordered list of receivers that stays safe while it is being walked: the touch and
// keypad dispatchers and the notification centre keep their receivers in one.
//
// Order: ascending priority, equal priorities in the order they were added. During a walk
// the list itself never changes: receivers added meanwhile join when the outermost walk
// ends (they miss the event being delivered), receivers removed meanwhile are skipped from
// that moment on and dropped when the walk ends. Walks may nest. Engine thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class DispatchList {
public:
    void add(T value, int priority = 0) {
        auto slot = std::make_shared<Slot>(Slot{std::move(value), priority, nextOrder_++, false});
        if (depth_ > 0) {
            pending_.push_back(std::move(slot));
        } else {
            insertSorted(std::move(slot));
        }
    }

    // Removes every receiver for which pred(value) is true; returns whether there was one.
    template <class Pred>
    bool removeIf(Pred pred) {
        bool any = false;
        for (auto* list : {&slots_, &pending_}) {
            for (auto& s : *list) {
                if (!s->removed && pred(s->value)) {
                    s->removed = true;
                    any = true;
                }
            }
        }
        if (any && depth_ == 0) flush();
        return any;
    }

    // The first live receiver (also one still waiting to join) matching pred, or null.
    template <class Pred>
    T* find(Pred pred) {
        for (auto* list : {&slots_, &pending_}) {
            for (auto& s : *list) {
                if (!s->removed && pred(s->value)) return &s->value;
            }
        }
        return nullptr;
    }

    // Calls f(value, removedFlag) for each live receiver in order while f returns true.
    // `removedFlag` turns true if the receiver is removed while f runs.
    template <class F>
    void forEach(F f) {
        ++depth_;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            std::shared_ptr<Slot> s = slots_[i];
            if (s->removed) continue;
            if (!f(s->value, static_cast<const bool&>(s->removed))) break;
        }
        if (--depth_ == 0) flush();
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (auto* list : {&slots_, &pending_}) {
            for (auto& s : *list) n += s->removed ? 0 : 1;
        }
        return n;
    }
    bool empty() const { return size() == 0; }
    void clear() {
        removeIf([](const T&) { return true; });
    }

private:
    struct Slot {
        T value;
        int priority;
        uint64_t order;
        bool removed;
    };

    void insertSorted(std::shared_ptr<Slot> slot) {
        // Its order is the newest, so it goes after every receiver of the same priority.
        auto pos = std::upper_bound(slots_.begin(), slots_.end(), slot->priority,
                                    [](int p, const std::shared_ptr<Slot>& s) { return p < s->priority; });
        slots_.insert(pos, std::move(slot));
    }

    void flush() {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const std::shared_ptr<Slot>& s) { return s->removed; }),
                     slots_.end());
        std::vector<std::shared_ptr<Slot>> joining;
        joining.swap(pending_);
        for (auto& s : joining) {
            if (!s->removed) insertSorted(std::move(s));
        }
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    std::vector<std::shared_ptr<Slot>> pending_;
    int depth_ = 0;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine
