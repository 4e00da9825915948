#pragma once
// Actions one after another; the time left over when one ends goes to the
// next, so the sequence lasts the sum of their durations. Actions without end
// (RepeatForever) cannot be part of it.
// GL thread only, as every action.

#include <vector>

#include "2d/ActionGroup.h"

namespace engine {

class Sequence : public ActionGroup {
public:
    // Null entries are skipped: create(a, b, nullptr) is create(a, b). Null
    // (with an error line) when an action never ends or none is given.
    static Sequence* createWithList(const std::vector<Action*>& actions);
    template <typename... Rest>
    static Sequence* create(Action* first, Rest... rest) {
        return createWithList(std::vector<Action*>{first, static_cast<Action*>(rest)...});
    }

    bool init(const std::vector<Action*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateAtTime(double seconds) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

private:
    Sequence() = default;

    std::vector<double> starts_;
    std::vector<char> started_;
};

}  // namespace engine
