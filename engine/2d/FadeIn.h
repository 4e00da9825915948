#pragma once
// Fades the target's opacity to 255; its reverse is a FadeOut.
// GL thread only, as every action.

#include "2d/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    Action* reverse() const override;

private:
    FadeIn() = default;
};

}  // namespace engine
