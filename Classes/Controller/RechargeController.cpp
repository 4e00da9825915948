#include "Controller/RechargeController.h"

#include <mutex>
#include <new>

#include "Controller/WindowController.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "View/Recharge/RechargeRewardWindowWidget.h"
#include "View/Recharge/RechargeSuccessWindowWidget.h"
#include "base/Value.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"

namespace {
std::once_flag g_once;
RechargeController* g_instance = nullptr;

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
    std::call_once(g_once, &RechargeController::initInstance);
    return g_instance;
}

void RechargeController::initInstance() {
    g_instance = new (std::nothrow) RechargeController();
    if (g_instance == nullptr) return;
    g_instance->init();
    engine::Engine::addResetHook([] {
        if (g_instance != nullptr) g_instance->init();
    });
}

RechargeController::~RechargeController() {
    if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool RechargeController::init() {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](void* object) { onRechargeRewardUpdated(object); }, kRewardUpdated);
    centre.addObserver(this, [this](void* object) { onPurchaseSuccess(object); }, kExchangeOk);
    return true;
}

void RechargeController::buyProduct(int packId) {
    RechargeDataManager* store = RechargeDataManager::getInstance();
    const std::shared_ptr<GiftBagData> pack = store != nullptr ? store->getGiftBagData(packId) : nullptr;
    if (pack == nullptr) return;
    buyProduct(pack);
}

void RechargeController::buyProduct(const std::shared_ptr<GiftBagData>& pack) {
    if (pack == nullptr) return;
    VUVIVO* platform = VUVIVO::getInstance();
    if (platform == nullptr) return;
    if (!platform->isDeviceSupports()) {
        alert(platform->deviceNotSupportedString());
        return;
    }
    if (!platform->isConnected()) {
        alert(platform->notConnectedString());
        return;
    }
    platform->startPayment(pack);
}

void RechargeController::onPurchaseSuccess(void* object) {
    if (object == nullptr) return;
    RechargeSuccessWindowWidget* window = RechargeSuccessWindowWidget::create();
    if (window == nullptr) return;
    window->rechargeSuccess(*static_cast<const engine::ValueMap*>(object));
    showWindow(window);
}

void RechargeController::onRechargeRewardUpdated(void* object) {
    if (object == nullptr) return;
    RechargeRewardWindowWidget* window = RechargeRewardWindowWidget::create();
    if (window == nullptr) return;
    window->showRechargeReward(*static_cast<const engine::ValueMap*>(object));
    showWindow(window);
}
