#pragma once
// Fills a loading bar from empty to a target percentage over a duration (the
// event screens run it for 0.5 s to the reached fraction times 100). Run on
// any other node it logs and changes nothing, but still lasts its duration.
// GL thread only, as every action; no lock.

#include "2d/IntervalAction.h"

class ProgressIncrease : public engine::IntervalAction {
public:
    // Autoreleased; null when it cannot be built.
    static ProgressIncrease* create(float duration, float toPercent);

    ~ProgressIncrease() override = default;

    bool initWithDuration(float duration, float toPercent);
    ProgressIncrease* clone() const override;
    // Not supported: logs and gives null.
    ProgressIncrease* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    ProgressIncrease() = default;

private:
    float toPercent = 0;
    float fromPercent = 0;
};
