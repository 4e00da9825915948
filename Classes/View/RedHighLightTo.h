#pragma once
// Fades the red pulse of an enemy kingdom in or out. Over its duration the target's
// "f_addcolor" rises from 0 to 0.3 when the highlight is on, and falls from
// 0.3 to 0 when it is off.
// GL thread only, as every action; no lock.

#include "2d/IntervalAction.h"

class RedHighLightTo : public engine::IntervalAction {
public:
    // Autoreleased.
    static RedHighLightTo* create(float duration, bool on);

    void setIsHighLight(bool on) { isHighLight = on ? 1.0f : 0.0f; }
    bool getIsHighLight() const { return isHighLight != 0.0f; }

    RedHighLightTo* clone() const override;
    // The same duration with the flag turned over.
    RedHighLightTo* reverse() const override;
    void update(float t) override;

protected:
    RedHighLightTo() = default;

private:
    float isHighLight = 0.0f;
};
