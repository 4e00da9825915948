#pragma once
// Removes the target from its parent at once, with cleanup by default.
// GL thread only, as every action.

#include "2d/InstantAction.h"

namespace engine {

class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);

    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override { return clone(); }

private:
    RemoveSelf() = default;

    bool cleanup_ = true;
};

}  // namespace engine
