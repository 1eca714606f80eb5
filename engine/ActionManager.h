#pragma once
// The action manager: steps every running action once per frame. It is the scheduler's
// first update target, so actions move before any scheduled selector runs.
//
// Order: targets in the order they got their first action, a target's actions in the order
// they were started. An action started during a step (by a call-func, or by any scheduled
// selector) first steps in the next frame. Removing actions, also the running one and also
// from inside its own callback, is safe; removal calls the action's stop().
//
// Ownership: the manager holds a reference on each running action and on each target that
// has actions; both are released after the step in which they finished or were removed.
// Engine thread only.
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/TargetRegistry.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // Starts `action` on `target` at once (startWithTarget). `paused` is the target's pause
    // state when this is its first action. An action that is already running is refused.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    // The first running action with the tag, or null.
    Action* getActionByTag(int tag, Node* target) const;
    unsigned numberOfRunningActionsInTarget(Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One frame: steps every action of every unpaused target by dt.
    void update(float dt);

private:
    struct Slot {
        Action* action = nullptr;  // null once removed
        uint64_t bornTick = 0;
    };
    struct Entry {
        Node* target = nullptr;
        std::vector<Slot> slots;
        bool paused = false;
    };

    void removeSlot(Entry* entry, std::size_t index);
    void purge();

    TargetRegistry<Node, Entry> entries_;
    std::vector<Action*> removed_;  // stopped during a step, released after it
    uint64_t tick_ = 0;
    bool updating_ = false;
    bool dirty_ = false;
};

}  // namespace engine
