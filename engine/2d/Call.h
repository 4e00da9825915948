#pragma once
// Calls a function at once: as a step of a sequence, when run on a node (at
// the next tick), or by hand with execute() (a window's continuation).
// GL thread only, as every action; the function runs there.

#include <functional>

#include "2d/InstantAction.h"

namespace engine {

class Call : public InstantAction {
public:
    static Call* create(std::function<void()> callback);
    // The callback gets the target (null when run by hand without one).
    static Call* create(std::function<void(Node*)> callback);

    // Runs the callback now; the action stays alive through it.
    void execute();

    void update(float t) override;
    Call* clone() const override;
    Call* reverse() const override { return clone(); }

private:
    Call() = default;

    std::function<void()> callback_;
    std::function<void(Node*)> nodeCallback_;
};

}  // namespace engine
