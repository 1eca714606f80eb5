/*
 * Keeps one entry per target with a list of action slots, and steps them by index so that
 * callbacks may add or remove actions meanwhile. Removal happens in two phases: removeSlot()
 * empties the slot and stops the action at once, while purge() later erases empty slots and drops
 * the references. During update() the purge waits until the loops have ended; otherwise the
 * removing method runs it itself.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    // Lets removeAllActions() purge at once, so the references are dropped before the members go
    // away.
    updating_ = false;
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // A target is set from startWithTarget() until stop(), so a non-null one means the action is
    // in use.
    if (action->getTarget()) {
        log("ActionManager::addAction: action is already running; ignored");
        return;
    }
    bool created = false;
    Entry* e = entries_.findOrCreate(target, &created);
    if (created) e->paused = paused;
    action->retain();
    // The current tick marks the birth: an action added while tick 6 is being stepped is skipped
    // there and first steps at tick 7.
    e->slots.push_back(Slot{action, tick_});
    action->startWithTarget(target);
}

void ActionManager::removeSlot(Entry* entry, std::size_t index) {
    Action* action = entry->slots[index].action;
    if (!action) return;
    // Emptied before stop(), so a nested removal finds nothing here and cannot stop or release the
    // action twice.
    entry->slots[index].action = nullptr;
    dirty_ = true;
    action->stop();
    // Released after the step: the action may be the one whose callback is running.
    removed_.push_back(action);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        Entry* e = entries_.at(k);
        for (std::size_t i = 0; i < e->slots.size(); ++i) {
            if (e->slots[i].action == action) {
                removeSlot(e, i);
                if (!updating_) purge();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* e = entries_.find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->slots.size(); ++i) {
        if (e->slots[i].action && e->slots[i].action->getTag() == tag) {
            removeSlot(e, i);
            if (!updating_) purge();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* e = entries_.find(target);
    if (!e) return;
    for (std::size_t i = 0; i < e->slots.size(); ++i) removeSlot(e, i);
    if (!updating_) purge();
}

void ActionManager::removeAllActions() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_.at(i);
        for (std::size_t j = 0; j < e->slots.size(); ++j) removeSlot(e, j);
    }
    if (!updating_) purge();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Entry* e = entries_.find(target);
    if (!e) return nullptr;
    for (const Slot& s : e->slots) {
        if (s.action && s.action->getTag() == tag) return s.action;
    }
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Entry* e = entries_.find(target);
    if (!e) return 0;
    return static_cast<unsigned>(
        std::count_if(e->slots.begin(), e->slots.end(), [](const Slot& s) { return s.action != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = entries_.find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = entries_.find(target)) e->paused = false;
}

void ActionManager::update(float dt) {
    // A nested call from a callback does nothing; it would otherwise step actions twice in one
    // frame.
    if (updating_) return;
    ++tick_;
    updating_ = true;
    // By index: steps may start actions on new targets or on this one.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_.at(i);
        // Size and pause flag are read again on each pass, because a step may append slots or
        // pause this target.
        for (std::size_t j = 0; j < e->slots.size() && !e->paused; ++j) {
            Action* action = e->slots[j].action;
            if (!action || e->slots[j].bornTick == tick_) continue;
            action->step(dt);
            // The step may have removed it (then it is already stopped).
            if (e->slots[j].action == action && action->isDone()) removeSlot(e, j);
        }
    }
    // Cleared before the purge, so removals made by destructors running inside it purge
    // immediately.
    updating_ = false;
    purge();
}

void ActionManager::purge() {
    if (!dirty_ && removed_.empty()) return;
    dirty_ = false;
    std::vector<Node*> released = entries_.sweep([](Entry& e) {
        e.slots.erase(std::remove_if(e.slots.begin(), e.slots.end(), [](const Slot& s) { return !s.action; }),
                      e.slots.end());
        return e.slots.empty();
    });
    // The list is moved to a local first: a release may remove further actions and push onto
    // removed_ during the loop.
    std::vector<Action*> actions;
    actions.swap(removed_);
    // Last: releasing may destroy nodes whose destructors touch the manager again.
    for (Action* a : actions) a->release();
    for (Node* n : released) n->release();
}

}  // namespace engine
