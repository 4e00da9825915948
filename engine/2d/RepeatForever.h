#pragma once
// One action round after round until stopped; never done. A round of no
// duration runs once per tick.
// GL thread only, as every action.

#include "2d/Action.h"

namespace engine {

class RepeatForever : public Action {
public:
    // Null (with an error line) for a null action or one without end.
    static RepeatForever* create(Action* action);

    ~RepeatForever() override;

    bool init(Action* action);
    Action* getInnerAction() const { return inner_; }

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

private:
    RepeatForever() = default;

    Action* inner_ = nullptr;
    double elapsed_ = 0;  // in the running round
    bool innerRunning_ = false;
    bool stopped_ = false;
};

}  // namespace engine
