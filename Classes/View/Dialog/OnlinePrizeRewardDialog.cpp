#include "View/Dialog/OnlinePrizeRewardDialog.h"

#include "View/ScreenCreate.h"

OnlinePrizeRewardDialog* OnlinePrizeRewardDialog::create() {
    return screen_create::zeroFilled<OnlinePrizeRewardDialog>(
        [](void* storage) { return new (storage) OnlinePrizeRewardDialog(); });
}

bool OnlinePrizeRewardDialog::init() {
    if (!TouchChainNodeLayer::init()) return false;
    scheduleUpdate();
    return true;
}

bool OnlinePrizeRewardDialog::onClick(engine::Touch* /*touch*/) { return false; }

void OnlinePrizeRewardDialog::showWaitingWindow() { windowMode = WAITING; }

void OnlinePrizeRewardDialog::showRewardWindow() { windowMode = REWARD; }

void OnlinePrizeRewardDialog::update(float dt) {
    if (perSecond.add(dt)) updatePerSecond();
}

void OnlinePrizeRewardDialog::updatePerSecond() {}
