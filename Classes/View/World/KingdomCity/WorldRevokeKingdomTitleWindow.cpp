/*
 * Asks the king to confirm taking a title back and sends the request on his yes. showWindow() has
 * to come first, since both the message and send() read the holder it keeps.
 */
#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"

#include <new>
#include <string>

#include "Constants/ui/text.h"
#include "Logic/World/WorldManager.h"
#include "View/World/KingdomCity/KingdomTitleConfirm.h"
#include "View/World/KingdomCity/WorldKingdomCityTitleWidget.h"
#include "base/RefCounted.h"

WorldRevokeKingdomTitleWindow* WorldRevokeKingdomTitleWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldRevokeKingdomTitleWindow()); }

bool WorldRevokeKingdomTitleWindow::init() {
    // The layout is added only after the base window is ready; either failure leaves a null root
    // and makes init() fail.
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    if (rootWidget_ == nullptr) return false;
    kingdom_title_confirm::fillLayout(rootWidget_, "A500016");
    return true;
}

void WorldRevokeKingdomTitleWindow::showWindow(const KingdomCityTitleInfo& holder) {
    titleInfo_ = holder;
    std::string title;
    if (kingdom_title_confirm::titleName(titleInfo_.titleId, title))
        game::ui::setText(rootWidget_, "Label_1", "A500017", {WorldKingdomCityTitleWidget::displayName(titleInfo_), title});
}

bool WorldRevokeKingdomTitleWindow::onClickAndClose(engine::Touch* touch) {
    // The callback only sends; closing is left to the returned value, unlike confirm(), which
    // closes the window itself.
    return kingdom_title_confirm::closesOn(rootWidget_, touch, [this] { send(); });
}

void WorldRevokeKingdomTitleWindow::send() {
    // The holder is named by kingdom and user id alone; the title id is not sent.
    if (WorldManager* world = WorldManager::getInstance()) world->doUnSetKingdomTitle(titleInfo_.serverId, titleInfo_.userId);
}

void WorldRevokeKingdomTitleWindow::confirm() {
    send();
    doCloseWindow();
}
