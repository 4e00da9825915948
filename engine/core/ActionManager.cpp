/*
 * Keeps one entry per target node in a hash map, with a parallel list of the same keys that fixes
 * the stepping order; both change together. Adding an action takes references and starts it,
 * update steps it, and the removal paths stop it and give the references back. Stopping, stepping
 * or releasing can call back into the manager, so bookkeeping is finished first and entries are
 * looked up again afterwards.
 */
#include "core/ActionManager.h"

#include <algorithm>

#include "2d/Action.h"
#include "2d/Node.h"
#include "base/Log.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

// The entry pointer holds only until the target's last action goes, so callers search again after
// anything that can run a callback.
ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    auto found = targets_.find(target);
    return found == targets_.end() ? nullptr : found->second.get();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!ENGINE_CHECK(action && target, "action and target must not be null")) return;
    if (!ENGINE_CHECK(!action->getTarget(), "the action is already running")) return;
    TargetEntry* entry = find(target);
    if (!entry) {
        auto created = std::make_unique<TargetEntry>();
        created->target = target;
        created->paused = paused;
        entry = created.get();
        // One reference per entry, not per action; whichever path erases the entry gives it back.
        target->retain();
        targets_.emplace(target, std::move(created));
        order_.push_back(target);
    }
    action->retain();
    // An action added in tick 7 gets 8: the rest of tick 7 skips it, and the next increment of the
    // counter lets it step.
    entry->actions.push_back(Entry{action, tick_ + 1});
    action->startWithTarget(target);
}

void ActionManager::removeAt(TargetEntry* entry, std::size_t index) {
    Action* action = entry->actions[index].action;
    // Erased before it is stopped, so a callback from stop no longer finds it here; the manager's
    // reference keeps the action alive until the release below.
    entry->actions.erase(entry->actions.begin() + static_cast<long>(index));
    // Copied now because stop may remove the target's other actions and the entry with them.
    const Node* target = entry->target;
    if (action->getTarget()) action->stop();
    action->release();
    dropIfEmpty(target);
}

void ActionManager::dropIfEmpty(const Node* target) {
    auto found = targets_.find(target);
    if (found == targets_.end() || !found->second->actions.empty()) return;
    // Read before the erase destroys the entry; the node's release waits until map and list agree
    // again.
    Node* node = found->second->target;
    targets_.erase(found);
    order_.erase(std::find(order_.begin(), order_.end(), target));
    node->release();  // may destroy the node, which asks this manager again
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    const Node* target = action->getOriginalTarget();
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].action == action) {
            removeAt(entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    auto found = targets_.find(target);
    if (found == targets_.end()) return;
    // The entry is taken out whole first, so the loop runs over a list that callbacks can no
    // longer reach. An action they add to this node goes into a new entry and survives.
    std::unique_ptr<TargetEntry> entry = std::move(found->second);
    targets_.erase(found);
    order_.erase(std::find(order_.begin(), order_.end(), target));
    for (const Entry& e : entry->actions) {
        if (e.action->getTarget()) e.action->stop();
        e.action->release();
    }
    entry->target->release();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].action->getTag() == tag) {
            // Returns at once, since the entry may be gone and the indices have shifted.
            removeAt(entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    Node* node = entry->target;
    node->retain();  // the entry goes with its last action
    for (;;) {
        // Each round searches afresh, as stopping one action may add or remove others.
        entry = find(node);
        if (!entry) break;
        auto it = std::find_if(entry->actions.begin(), entry->actions.end(),
                               [tag](const Entry& e) { return e.action->getTag() == tag; });
        if (it == entry->actions.end()) break;
        removeAt(entry, static_cast<std::size_t>(it - entry->actions.begin()));
    }
    node->release();
}

void ActionManager::removeAllActions() {
    // A copy, because each removal erases from the list; a target already gone by its turn is
    // skipped by the lookup.
    std::vector<const Node*> order = order_;
    for (const Node* target : order) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) return nullptr;
    for (const Entry& e : entry->actions) {
        if (e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

std::vector<Action*> ActionManager::getActionsOfTarget(const Node* target) const {
    std::vector<Action*> actions;
    if (TargetEntry* entry = find(target)) {
        for (const Entry& e : entry->actions) actions.push_back(e.action);
    }
    return actions;
}

void ActionManager::pauseTarget(const Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    TargetEntry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::beginTick() {
    ++tick_;
    tickBegun_ = true;
}

void ActionManager::update(float dt) {
    // Without a preceding beginTick the counter moves here, so it advances once per frame either
    // way.
    if (!tickBegun_) ++tick_;
    tickBegun_ = false;
    // Snapshot with references: actions and callbacks may remove anything.
    std::vector<Node*> targets;
    targets.reserve(order_.size());
    for (const Node* target : order_) {
        Node* node = targets_.at(target)->target;
        node->retain();
        targets.push_back(node);
    }
    std::vector<Action*> actions;
    for (Node* node : targets) {
        TargetEntry* entry = find(node);
        if (!entry || entry->paused) continue;
        actions.clear();
        for (const Entry& e : entry->actions) {
            if (e.firstTick > tick_) continue;  // added during this tick
            e.action->retain();
            actions.push_back(e.action);
        }
        for (Action* action : actions) {
            // An earlier action's step may have removed this one, paused the node or dropped the
            // entry, so all three are checked before each step.
            entry = find(node);
            const bool present =
                entry && !entry->paused &&
                std::any_of(entry->actions.begin(), entry->actions.end(),
                            [action](const Entry& e) { return e.action == action; });
            if (present && action->getTarget()) {
                action->step(dt);
                if (action->isDone()) removeAction(action);
            }
            action->release();
        }
    }
    // Held until every target is done, so node pointers in the snapshot stay valid even after
    // their actions are removed.
    for (Node* node : targets) node->release();
}

}  // namespace engine
