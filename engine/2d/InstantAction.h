#pragma once
// An action of no duration: its one step (or its update, inside a sequence)
// does its work and it is done.
// GL thread only, as every action.

#include "2d/Action.h"

namespace engine {

class InstantAction : public Action {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

protected:
    InstantAction() = default;

private:
    bool done_ = false;
};

}  // namespace engine
