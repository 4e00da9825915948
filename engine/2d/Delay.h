#pragma once
// Waits for its duration and changes nothing.
// GL thread only, as every action.

#include "2d/IntervalAction.h"

namespace engine {

class Delay : public IntervalAction {
public:
    static Delay* create(float seconds);

    Delay* clone() const override;
    Delay* reverse() const override { return clone(); }

private:
    Delay() = default;
};

}  // namespace engine
