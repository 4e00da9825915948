#pragma once
// Fades the target's opacity to 0; its reverse is a FadeIn.
// GL thread only, as every action.

#include "2d/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    Action* reverse() const override;

private:
    FadeOut() = default;
};

}  // namespace engine
