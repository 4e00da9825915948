/*
 * Stands between the shop and the payment platform: it checks that a purchase can start, and opens
 * the windows that report results. The two directions are not linked by a call: buyProduct ends
 * once the platform has the pack, and success or reward windows open only when their notifications
 * arrive. No purchase state is kept here.
 */
#include "Controller/RechargeController.h"

#include <new>

#include "Logic/Notices.h"
#include "core/ProcessInstance.h"
#include "Controller/WindowController.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "View/Recharge/RechargeRewardWindowWidget.h"
#include "View/Recharge/RechargeSuccessWindowWidget.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

void alert(const std::string& message) {
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("A200036", message, nullptr, "B100033");
    }
}

void showWindow(AbstractWindowWidget* window) {
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}
}  // namespace

RechargeController* RechargeController::getInstance() {
    return engine::process_instance::once<RechargeController>([] { return new (std::nothrow) RechargeController(); });
}

// The observers hold a plain this pointer, so they must be removed before the object is gone.
RechargeController::~RechargeController() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool RechargeController::init() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onRechargeRewardUpdated(object); },
        notice::kExchangePurchaseScoreRewardUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onPurchaseSuccess(object); }, notice::kUiExchangeOk);
    return true;
}

void RechargeController::buyProduct(int packId) {
    RechargeDataManager* store = RechargeDataManager::getInstance();
    // A missing data manager and an unknown id both end as a null pack, and the request is dropped
    // without a message.
    const std::shared_ptr<GiftBagData> pack = store != nullptr ? store->getGiftBagData(packId) : nullptr;
    if (pack == nullptr) return;
    buyProduct(pack);
}

void RechargeController::buyProduct(const std::shared_ptr<GiftBagData>& pack) {
    if (pack == nullptr) return;
    VUVIVO* platform = VUVIVO::getInstance();
    if (platform == nullptr) return;
    // Device support is tested before the connection: a device that fails both gets only the
    // support message, since connecting would not help it.
    if (!platform->isDeviceSupports()) {
        alert(platform->deviceNotSupportedString());
        return;
    }
    if (!platform->isConnected()) {
        alert(platform->notConnectedString());
        return;
    }
    // Reached only with a pack, a supported device and a connection; the shared pointer is passed
    // on, and no result is read back here.
    platform->startPayment(pack);
}

void RechargeController::onPurchaseSuccess(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    RechargeSuccessWindowWidget* window = RechargeSuccessWindowWidget::create();
    if (window == nullptr) return;
    // The window takes its content before it is shown; the notice's map is only borrowed, and a
    // notice without one opens nothing.
    window->rechargeSuccess(*object.map());
    showWindow(window);
}

void RechargeController::onRechargeRewardUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    RechargeRewardWindowWidget* window = RechargeRewardWindowWidget::create();
    if (window == nullptr) return;
    // Same order as for a purchase: fill first, then show.
    window->showRechargeReward(*object.map());
    showWindow(window);
}
