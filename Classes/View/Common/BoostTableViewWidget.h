#pragma once
// One row of the speed-up chooser's list: the free-finish row of a building
// queue, or the row of one speed-up item (use one owned, or buy one for gems
// after a confirmation and use it at once). Whatever row starts a request,
// every row's button carries a spinner ("ui_boost_started") and takes no tap
// until the list fills the rows again, "ui_boost_ok" or the spinner's own
// 30-second time-out ("ui_boost_expired").
//
// Made by create(); the list owns it through its table cell and refills it
// with updateFreeCell or updateCell. GL thread only.

#include <functional>
#include <memory>

#include "Logic/User/UserManager.h"
#include "View/LifeToken.h"
#include "View/Widget/UIWidget.h"
#include "base/Value.h"

class IQueue;

namespace engine {
class Touch;
}

class BoostTableViewWidget : public UIWidget {
public:
    static constexpr const char* kRowLayout = "new/lords_new_05_1";
    static constexpr const char* kBoostStarted = "ui_boost_started";
    static constexpr const char* kBuyAndUseBoost = "ui_buy_and_use_boost";
    static constexpr const char* kBoostOk = "ui_boost_ok";
    static constexpr const char* kBoostExpired = "ui_boost_expired";

    // What the row shows.
    enum RowMode : int {
        NOT_FILLED = 1,   // made, never filled
        FREE_FINISH = 2,  // the building queue's free finish
        ITEM = 3,         // one speed-up item
    };

    static BoostTableViewWidget* create();
    BoostTableViewWidget() = default;
    ~BoostTableViewWidget() override;

    bool init() override;
    void update(float elapsed) override;

    // started / startedItemId: the list's memory of a request under way.
    void updateFreeCell(std::shared_ptr<IQueue> shown, bool started, int startedItemId);
    void updateCell(int item, std::shared_ptr<IQueue> shown, UserManager::QueueType type, bool started,
                    int startedItemId);
    // Back to a row not filled: no item, no queue, no button, no wait. Its
    // cell waits for reuse.
    void forgetItem();
    // True when the row took the tap.
    bool onClick(engine::Touch* touch);

    void onBoostStarted(const engine::ValueMap* started);
    void onBuyAndUseBoost(const engine::ValueMap* chosen);

    int getItemId() const { return itemId; }
    int getRowMode() const { return rowMode; }
    engine::Widget* getRowWidget() const { return rowWidget; }
    engine::Widget* getActionButton() const { return actionButton; }

protected:

    void initItem();
    // The button's spinner over send; true when it stands after the send.
    bool startRequest(const std::function<void()>& send);
    void stopRequest();
    int ownedCount() const;
    void postStarted(int id);

    engine::Widget* rowWidget = nullptr;
    int itemId = 0;
    std::shared_ptr<IQueue> queue;
    UserManager::QueueType queueType = UserManager::QUEUE_TYPE_BUILDING;
    int rowMode = NOT_FILLED;
    engine::Widget* actionButton = nullptr;
    LifeToken life;
};
