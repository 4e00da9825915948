#pragma once
// The reward lists of a score event: every rank bracket of a running event,
// the bracket of one rank of a past event (player or alliance brackets), or
// the items of one stage's reward. The owner sets the fields, then calls
// updateScrollLayer once; the rows are not refreshed later. A tap on a row
// does nothing. Copied rows are removed when the list leaves the scene.
//
// Made by createRewardLayer (null for an unknown mode); owned by the window
// it is added to. GL thread only.

#include <vector>

#include "View/ScrollLayer.h"

class EventRankRewardContent;
namespace engine {
class Widget;
}

class NewEventRewardScrollLayer : public ScrollLayer {
public:
    enum RewardScrollMode : int {
        kAllRank = 0,
        kSingleRank = 1,
        kAllRankAlso = 2,
        kAllianceRank = 3,
        kStage = 4,
    };
    static constexpr const char* kRowLayout = "new/event_new_09_1";
    static constexpr float kRowBase = 90;
    static constexpr float kItemHeight = 50;

    static NewEventRewardScrollLayer* createRewardLayer(int mode);
    ~NewEventRewardScrollLayer() override;

    bool onClick(engine::Touch* touch) override;
    void onExit() override;

    virtual void updateContent() = 0;
    virtual void updateScrollSize();
    virtual engine::Widget* copyItem(engine::Widget* item);

    void setEventId(int value) { eventId = value; }
    void setEventType(int value) { eventType = value; }
    void setItemType(int value) { itemType = value; }
    void setRank(int value) { rank = value; }
    void setStage(int value) { stage = value; }
    void setBaseItem(engine::Widget* item) { baseItem = item; }
    void updateScrollLayer();

    const std::vector<engine::Widget*>& getCopiedItems() const { return copiedItems; }
    const std::vector<engine::Widget*>& getRows() const { return rows; }

protected:
    NewEventRewardScrollLayer() = default;
    bool initWithBorders(float top, float bottom);
    // One bracket row with its items at the cursor; its height.
    float addRankRow(const EventRankRewardContent& bracket, bool compactCounts);

    std::vector<engine::Widget*> copiedItems;
    std::vector<engine::Widget*> rows;
    int eventId = 0;
    int eventType = 0;
    int itemType = 0;
    int rank = 0;
    int stage = 0;
    float cursor = 0;
    engine::Widget* baseItem = nullptr;
};

class NewEventAllRankRewardScrollLayer : public NewEventRewardScrollLayer {
public:
    static NewEventAllRankRewardScrollLayer* create();
    bool init() override;
    void updateContent() override;

protected:
    NewEventAllRankRewardScrollLayer() = default;
};

class NewEventSingleRankRewardScrollLayer : public NewEventRewardScrollLayer {
public:
    static NewEventSingleRankRewardScrollLayer* create();
    bool init() override;
    void updateContent() override;

protected:
    NewEventSingleRankRewardScrollLayer() = default;
};

class NewEventStageRewardScrollLayer : public NewEventRewardScrollLayer {
public:
    static constexpr float kLineHeight = 40;

    static NewEventStageRewardScrollLayer* create();
    bool init() override;
    void updateContent() override;
    void updateScrollSize() override {}
    engine::Widget* copyItem(engine::Widget* item) override;

protected:
    NewEventStageRewardScrollLayer() = default;
};
