/*
 * Builds the common popup windows and passes them to the one registered popup host, and checks
 * gems before a purchase. The window builders end in showWindow, which drops the window when there
 * is no host. The host pointer is borrowed, so it must be cleared through setPopupLayer before the
 * host is destroyed.
 */
#include "Controller/WindowController.h"

#include <cmath>
#include <memory>
#include <new>

#include "2d/Call.h"
#include "2d/Node.h"
#include "2d/Scene.h"
#include "Config/Item/ItemConfig.h"
#include "core/ProcessInstance.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "View/Main/PopupLayer.h"
#include "View/Window/AbstractWindowWidget.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmEventWindow.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "core/Director.h"

WindowController* WindowController::getInstance() {
    return engine::process_instance::once<WindowController>([] { return new (std::nothrow) WindowController(); });
}

bool WindowController::isPopupLayerDrawnNow() const {
    if (popupLayer_ == nullptr) return false;
    engine::Director& director = engine::Director::getInstance();
    // A waiting scene will replace the running one and take the host's windows with it, so the
    // answer is already no.
    if (director.getNextScene() != nullptr) return false;
    const engine::Node* root = popupLayer_;
    while (root->getParent() != nullptr) root = root->getParent();
    // The root is the topmost parent of the host. It passes if it is the running scene, or if it
    // is no scene at all, meaning the host's tree is not attached to one; a host under some other
    // scene fails.
    return root == director.getRunningScene() || dynamic_cast<const engine::Scene*>(root) == nullptr;
}

void WindowController::showWindow(AbstractWindowWidget* window) {
    if (window == nullptr || popupLayer_ == nullptr) return;
    popupLayer_->showWindow(window);
}

// The position is set after the window is handed over, so it replaces any place the host gave it.
// Without a host the window is still positioned but not shown.
void WindowController::showWindowInMiddle(AbstractWindowWidget* window) {
    showWindow(window);
    if (window == nullptr) return;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setPosition(visible.width / 2, visible.height / 2);
}

bool WindowController::isGoldEnoughOrShowRecharge(int price) {
    // Tested before the gems are read, so without a host the answer is false even for a player who
    // could pay.
    if (popupLayer_ == nullptr) return false;
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
    if (!village) return false;
    // An exact match is enough: 100 gems cover a price of 100, while 99 open the out-of-gems
    // window with that price.
    if (village->getDiamond() < static_cast<double>(price)) {
        popupLayer_->showOutOfCoins(price);
        return false;
    }
    return true;
}

bool WindowController::isGoldEnoughToBuyItemsOrShowRecharge(int itemId, int count) {
    const std::shared_ptr<ItemConfig> item = ItemConfig::getItemConfig(itemId);
    if (!item) return false;
    // Multiplied as doubles, so a large count cannot overflow an int.
    const double total = item->getPrice() * static_cast<double>(count);
    // A price that is no number (a corrupt row) buys nothing.
    if (std::isnan(total)) return false;
    // Held within the integer range before the cut towards zero.
    constexpr double kMost = 2147483647.0;
    // Casting a double outside the int range is undefined, so the total is held to the limits
    // first: 3 items at 1000000000 make 3000000000, which becomes 2147483647. A total of 7.5 is
    // cut to 7 by the cast below.
    const double held = total > kMost ? kMost : (total < -kMost ? -kMost : total);
    return isGoldEnoughOrShowRecharge(static_cast<int>(held));
}

void WindowController::showAlertWindow(std::string titleKey, std::string message, engine::Call* callback,
                                       std::string buttonKey) {
    // Checked before the window is created, so none is built that no host would take.
    if (popupLayer_ == nullptr) return;
    showWindow(CommonAlertWindowWidget::create(std::move(titleKey), std::move(message), callback,
                                               std::move(buttonKey)));
}

void WindowController::showRawAlertWindow(std::string titleKey, std::string text, engine::Call* callback,
                                          std::string buttonKey) {
    if (popupLayer_ == nullptr) return;
    // The text is copied here and not moved like the keys, because setRawContent needs it again
    // below. The raw content is set before the window is shown, so the looked-up form of the
    // message never appears.
    CommonAlertWindowWidget* alert =
        CommonAlertWindowWidget::create(std::move(titleKey), text, callback, std::move(buttonKey));
    if (alert == nullptr) return;
    alert->setRawContent(text);
    showWindow(alert);
}

void WindowController::showConfirmWindow(std::string titleKey, std::string message, engine::Call* confirm,
                                         engine::Call* cancel, std::string confirmButtonKey,
                                         std::string cancelButtonKey, engine::Call* close) {
    if (popupLayer_ == nullptr) return;
    // The result is not tested here, since showWindow ignores a null window.
    showWindow(CommonConfirmWindowWidget::create(std::move(titleKey), std::move(message), confirm, cancel,
                                                 std::move(confirmButtonKey), std::move(cancelButtonKey), close));
}

// Chosen when the answers are given as strings and not as actions; the caller then listens for the
// named notifications and has no callback object to create.
void WindowController::showConfirmWindow(const std::string& titleKey, const std::string& message,
                                         const std::string& confirmEvent, const std::string& cancelEvent,
                                         const std::string& confirmButtonKey, const std::string& cancelButtonKey,
                                         const std::string& closeEvent) {
    if (popupLayer_ == nullptr) return;
    showWindow(CommonConfirmEventWindow::create(titleKey, message, confirmEvent, cancelEvent, confirmButtonKey,
                                                cancelButtonKey, closeEvent));
}
