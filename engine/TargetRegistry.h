#pragma once
// Per-target records in the order they were created, found by target in constant time:
// what the scheduler and the action manager keep. The registry holds one reference on each
// target while its record exists; sweep() hands the references of dropped records back to
// the caller, who releases them once its own bookkeeping is consistent (a release may
// destroy the target, whose destructor may call back in). Engine thread only.
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Entry: default-constructible, with a member `Target* target`.
template <class Target, class Entry>
class TargetRegistry {
public:
    Entry* find(const Target* target) const {
        auto it = index_.find(target);
        return it == index_.end() ? nullptr : it->second;
    }

    // The target's record, created (and the target retained) when it has none; `created`
    // tells which.
    Entry* findOrCreate(Target* target, bool* created) {
        Entry* e = find(target);
        *created = e == nullptr;
        if (e) return e;
        auto entry = std::make_unique<Entry>();
        entry->target = target;
        target->retain();
        e = entry.get();
        entries_.push_back(std::move(entry));
        index_[target] = e;
        return e;
    }

    // Records by position; records appended while walking by index are seen, and records
    // stay at their positions until the next sweep.
    std::size_t size() const { return entries_.size(); }
    Entry* at(std::size_t i) const { return entries_[i].get(); }

    // Drops every record for which finished(record) is true; returns their targets, whose
    // references now belong to the caller.
    template <class Pred>
    std::vector<Target*> sweep(Pred finished) {
        std::vector<Target*> released;
        auto gone = [&](const std::unique_ptr<Entry>& e) {
            if (!finished(*e)) return false;
            released.push_back(e->target);
            index_.erase(e->target);
            return true;
        };
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), gone), entries_.end());
        return released;
    }

private:
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Target*, Entry*> index_;
};

}  // namespace engine
