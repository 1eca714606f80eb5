#pragma once
// The one hand-off from worker threads to the engine thread (web answers, download callbacks,
// the JNI records). Workers post items in any number and from any thread; the engine thread
// takes them in post order, at most as many per call as its caller allows, and hands each one
// over outside the lock, so a delivery may post again.
//
// Items addressed to an object hold it weakly (EngineTargetRef): a target that is destroyed
// while items for it wait simply gets none of them, without anyone scrubbing the queue.
//
// Threads: Post, Size, IsEmpty and Clear from any thread; DeliverSome on the engine thread only
// (checked in debug builds). Each queue has its own lock, held only to add or take an item.
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

#include "engine/EngineThread.h"
#include "engine/Selectors.h"
#include "framework/net/ZorvAutoLock.h"
#include "framework/net/ZorvMutexLock.h"

// Schedules `selector` on `target` every frame, or resumes it when it is scheduled and paused:
// the tick through which an owner of a queue delivers. Engine thread.
void ResumeEngineTick(engine::Ref* target, engine::ScheduleSelector selector);

// Something queued items may be addressed to. It owns a life token that dies with it, and the
// references to it (EngineTargetRef) watch that token. A copy is a new target.
class EngineTarget {
public:
    EngineTarget() : m_pLife(std::make_shared<char>(0)) {}
    EngineTarget(const EngineTarget&) : EngineTarget() {}
    EngineTarget& operator=(const EngineTarget&) { return *this; }

    // Starts a new generation: every reference made before sees this target as gone, so
    // nothing queued for it so far is delivered. Engine thread.
    void ForgetQueuedItems() { m_pLife = std::make_shared<char>(0); }

protected:
    ~EngineTarget() = default;

private:
    template <class T>
    friend class EngineTargetRef;
    std::shared_ptr<char> m_pLife;
};

// A weak reference to a target of type T (a class derived from EngineTarget).
template <class T>
class EngineTargetRef {
public:
    EngineTargetRef() = default;
    // Null makes an empty reference, as if its target were gone.
    explicit EngineTargetRef(T* target) : m_pTarget(target) {
        if (target) m_Life = static_cast<const EngineTarget*>(target)->m_pLife;
    }
    // The target, or null once it is gone. Engine thread (where targets are destroyed).
    T* Get() const { return m_Life.expired() ? nullptr : m_pTarget; }
    // Whether the target is gone (or the reference was reset). Any thread.
    bool Expired() const { return m_Life.expired(); }
    // Whether this refers to `target` (compared by address; nothing is dereferenced).
    bool RefersTo(const T* target) const { return target && m_pTarget == target; }
    // Forgets the target.
    void Reset() {
        m_pTarget = nullptr;
        m_Life.reset();
    }

private:
    T* m_pTarget = nullptr;
    std::weak_ptr<char> m_Life;
};

template <class Item>
class EngineThreadQueue {
public:
    EngineThreadQueue() = default;
    EngineThreadQueue(const EngineThreadQueue&) = delete;
    EngineThreadQueue& operator=(const EngineThreadQueue&) = delete;

    // Appends an item. Any thread.
    void Post(Item item) {
        ZorvAutoLock hold(m_Lock);
        m_vcItem.push_back(std::move(item));
    }

    // Takes up to `limit` items, oldest first, and calls deliver(item) for each outside the
    // lock. Returns the number taken. Engine thread.
    template <class Deliver>
    int DeliverSome(int limit, Deliver&& deliver) {
        ENGINE_ASSERT_ENGINE_THREAD("EngineThreadQueue::DeliverSome");
        int taken = 0;
        while (taken < limit) {
            std::optional<Item> item;
            {
                ZorvAutoLock hold(m_Lock);
                if (m_vcItem.empty()) break;
                item.emplace(std::move(m_vcItem.front()));
                m_vcItem.pop_front();
            }
            ++taken;
            deliver(*item);
        }
        return taken;
    }

    std::size_t Size() const {
        ZorvAutoLock hold(m_Lock);
        return m_vcItem.size();
    }
    bool IsEmpty() const { return Size() == 0; }

    // Drops every waiting item (destroyed outside the lock).
    void Clear() {
        std::deque<Item> dropped;
        {
            ZorvAutoLock hold(m_Lock);
            dropped.swap(m_vcItem);
        }
    }

private:
    mutable ZorvMutexLock m_Lock;
    std::deque<Item> m_vcItem;
};

// Items of type Payload addressed to targets of type T: delivered only while their target
// lives. An item whose target is gone still counts against the caller's limit, as taken.
template <class T, class Payload>
class EngineTargetQueue {
public:
    struct Entry {
        EngineTargetRef<T> Target;
        Payload Data;
    };

    void Post(const EngineTargetRef<T>& target, Payload payload) { m_Queue.Post(Entry{target, std::move(payload)}); }

    // As EngineThreadQueue::DeliverSome, calling deliver(target, payload) for live targets.
    template <class Deliver>
    int DeliverSome(int limit, Deliver&& deliver) {
        return m_Queue.DeliverSome(limit, [&deliver](Entry& entry) {
            if (T* target = entry.Target.Get()) deliver(*target, entry.Data);
        });
    }

    std::size_t Size() const { return m_Queue.Size(); }
    bool IsEmpty() const { return m_Queue.IsEmpty(); }
    void Clear() { m_Queue.Clear(); }

private:
    EngineThreadQueue<Entry> m_Queue;
};
