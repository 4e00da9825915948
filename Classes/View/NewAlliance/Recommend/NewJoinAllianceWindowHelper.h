#pragma once
// The invisible starter of the new join flow: put under a screen, it asks
// the game server for the recommended alliances ("gral") with a spinner on
// that screen and, once they have arrived, opens the recommended-alliance
// window in the middle and leaves. Without an answer the spinner goes after
// its time-out and no window opens. GL thread only.

#include "2d/Node.h"
#include "core/Notice.h"

class NewJoinAllianceWindowHelper : public engine::Node {
public:
    // Nothing without a parent. openAllianceLayer: a join asks for the
    // alliance home; showFilterButton: the window offers the filter.
    static void start(engine::Node* parent, bool openAllianceLayer, bool showFilterButton);
    static NewJoinAllianceWindowHelper* create();
    ~NewJoinAllianceWindowHelper() override;
    bool init() override;
    void onRecommendAllianceUpdated(const engine::Notice& object);

protected:
    NewJoinAllianceWindowHelper() = default;

private:
    bool openAllianceLayer_ = false;
    bool showFilterButton_ = false;
};
