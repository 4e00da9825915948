#pragma once
// Makes the target invisible at once; its reverse is a Show.
// GL thread only, as every action.

#include "2d/InstantAction.h"

namespace engine {

class Hide : public InstantAction {
public:
    static Hide* create();

    void update(float t) override;
    Hide* clone() const override;
    Action* reverse() const override;

private:
    Hide() = default;
};

}  // namespace engine
