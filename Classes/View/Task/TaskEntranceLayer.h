#pragma once
// The quest entrance screen: the list of quest kinds (city, alliance, daily,
// VIP and hero quests). It tells the task controller it is open from its init
// to its destruction, so that a second opening refreshes this one instead.
// The quest list request and the rows come with the quest screens: until
// then updateTask only notes that the list was asked for.
//
// Made by create() (null when init fails); the main scene owns it once it is
// opened. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class TaskEntranceLayer : public TouchChainMiddleLayer {
public:
    static TaskEntranceLayer* create();

    ~TaskEntranceLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateTask();
    // Times updateTask was asked (the opening and each refresh).
    int getUpdateCount() const { return updateCount_; }

protected:
    TaskEntranceLayer() = default;

private:
    int updateCount_ = 0;
};
