#pragma once
// What the action groups (Sequence, Parallel) share: their parts, retained,
// kept from a list that skips null entries and refuses actions without end,
// and which parts have finished since the group started.
// GL thread only, as every action.

#include <vector>

#include "2d/IntervalAction.h"

namespace engine {

class ActionGroup : public IntervalAction {
public:
    ~ActionGroup() override;

    const std::vector<Action*>& getActions() const { return actions_; }

protected:
    ActionGroup() = default;

    // Keeps the non-null actions, retained. False, with the error line, when
    // one never ends or none is given (nothing kept then).
    bool keepActions(const std::vector<Action*>& actions, const char* withoutEndError, const char* noneError);
    // Clones of the parts in order: a group of them, with this group's tag.
    template <typename Group>
    static Group* cloneOf(const Group& group) {
        std::vector<Action*> copies;
        for (Action* action : group.actions_) copies.push_back(action->clone());
        Group* copy = Group::createWithList(copies);
        if (copy) copy->setTag(group.tag_);
        return copy;
    }
    // The parts' reverses, in order or backwards; false when one has none.
    bool reversedActions(bool backwards, std::vector<Action*>& reversed) const;

    std::vector<Action*> actions_;
    std::vector<char> finished_;
    bool stopped_ = false;
};

}  // namespace engine
