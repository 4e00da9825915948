#pragma once
// Makes the target visible at once; its reverse is a Hide.
// GL thread only, as every action.

#include "2d/InstantAction.h"

namespace engine {

class Show : public InstantAction {
public:
    static Show* create();

    void update(float t) override;
    Show* clone() const override;
    Action* reverse() const override;

private:
    Show() = default;
};

}  // namespace engine
