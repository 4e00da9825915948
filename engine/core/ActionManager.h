#pragma once
// Runs the actions of every node: the director steps it in each scheduler
// tick, before every other update, with the frame's dt. An action added
// during a tick (by a callback, an update or another action) first steps at
// the next tick. A done action is stopped and dropped.
//
// GL thread only. The manager retains each running action and each node
// that has one, so a node cannot vanish under its own action; removing a
// node's actions (cleanup) lets it go. Targets step in the order they got
// their first action, a target's actions in the order added.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts the action on the target. Refused (soft assertion) for a null
    // action or target, or an action that is already running. `paused` sets
    // the target's paused state when it has no other action yet.
    void addAction(Action* action, Node* target, bool paused);

    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    // The first action with the tag, or every one.
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // The target's actions in the order added.
    std::vector<Action*> getActionsOfTarget(const Node* target) const;
    std::size_t getTargetCount() const { return targets_.size(); }

    // A paused target's actions neither step nor age. The state is forgotten
    // with the target's last action.
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    // Marks the start of a frame's tick (the director calls it before the
    // GL-thread queue runs), so actions added anywhere in the tick wait.
    void beginTick();
    void update(float dt);

private:
    struct Entry {
        Action* action;
        uint64_t firstTick;
    };
    struct TargetEntry {
        Node* target;
        std::vector<Entry> actions;
        bool paused;
    };

    TargetEntry* find(const Node* target) const;
    // Removes the action at the index (stopping it); drops the entry when empty.
    void removeAt(TargetEntry* entry, std::size_t index);
    void dropIfEmpty(const Node* target);

    std::unordered_map<const Node*, std::unique_ptr<TargetEntry>> targets_;
    std::vector<const Node*> order_;
    uint64_t tick_ = 0;
    bool tickBegun_ = false;
};

}  // namespace engine
