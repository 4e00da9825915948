#pragma once
// The per-second accumulator of a screen's per-frame update: it adds each
// frame's time and answers true once the sum reaches a second, then starts
// again from 0. It starts full, so a screen refreshes on its first frame
// (with AtLeastOne even when that frame's time is 0; with MoreThanOne on the
// first frame whose time is above 0).
// GL thread only, in the screen's update; no lock.

class SecondTicker {
public:
    enum class Rule {
        AtLeastOne,   // a sum of 1.0 s or more
        MoreThanOne,  // a sum above 1.0 s
    };

    explicit SecondTicker(Rule rule) : rule_(rule) {}

    // True when the second is complete.
    bool add(float dt) {
        sum_ += dt;
        const bool due = rule_ == Rule::AtLeastOne ? sum_ >= 1.0f : sum_ > 1.0f;
        if (due) sum_ = 0;
        return due;
    }
    float getSum() const { return sum_; }

private:
    Rule rule_{};
    float sum_ = 1.0f;
};
