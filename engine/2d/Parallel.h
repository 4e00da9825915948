#pragma once
// Actions side by side, all started together; it lasts as long as the
// longest. Actions without end cannot be part of it.
// GL thread only, as every action.

#include <vector>

#include "2d/ActionGroup.h"

namespace engine {

class Parallel : public ActionGroup {
public:
    // Null entries are skipped. Null (with an error line) when an action never
    // ends or none is given.
    static Parallel* createWithList(const std::vector<Action*>& actions);
    template <typename... Rest>
    static Parallel* create(Action* first, Rest... rest) {
        return createWithList(std::vector<Action*>{first, static_cast<Action*>(rest)...});
    }

    bool init(const std::vector<Action*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateAtTime(double seconds) override;
    Parallel* clone() const override;
    Parallel* reverse() const override;

private:
    Parallel() = default;

};

}  // namespace engine
