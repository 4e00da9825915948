#pragma once
// One action a whole number of times (the system repeats up to 864000 times
// for "for ever, in practice"); it lasts the action's duration times the
// count. Each round starts the action again on the target.
// GL thread only, as every action.

#include "2d/IntervalAction.h"

namespace engine {

class Repeat : public IntervalAction {
public:
    // Null (with an error line) for a null action or one without end.
    static Repeat* create(Action* action, unsigned int times);

    ~Repeat() override;

    bool init(Action* action, unsigned int times);
    Action* getInnerAction() const { return inner_; }
    unsigned int getTimes() const { return times_; }
    unsigned int getCompletedRounds() const { return rounds_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateAtTime(double seconds) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

private:
    Repeat() = default;
    // Ends the running round; starts the next when one is left.
    bool finishRound();

    Action* inner_ = nullptr;
    unsigned int times_ = 0;
    unsigned int rounds_ = 0;
    bool innerRunning_ = false;
    bool stopped_ = false;
};

}  // namespace engine
