/*
 * Asks the king to confirm a grant and sends it on yes. showWindow must come first: it stores both
 * records, picks the message from them, and send later reads the target back. A tap goes through
 * the shared closesOn, which calls send for the yes button; confirm does the same without a touch.
 */
#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"

#include <new>
#include <string>

#include "Constants/ui/text.h"
#include "Logic/World/WorldManager.h"
#include "View/World/KingdomCity/KingdomTitleConfirm.h"
#include "View/World/KingdomCity/WorldKingdomCityTitleWidget.h"
#include "base/RefCounted.h"

WorldGrantKingdomTitleWindow* WorldGrantKingdomTitleWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldGrantKingdomTitleWindow()); }

bool WorldGrantKingdomTitleWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    if (rootWidget_ == nullptr) return false;
    kingdom_title_confirm::fillLayout(rootWidget_, "A500018");
    return true;
}

void WorldGrantKingdomTitleWindow::showWindow(const KingdomCityTitleInfo& entry, const KingdomCityTitleInfo& target) {
    chosenTitle_ = entry;
    target_ = target;
    // Players' names go in as they are; only the title's name is a text key.
    const std::string receiver = WorldKingdomCityTitleWidget::displayName(target_);
    // A user id in the entry means the title is held, so the message names the holder and the
    // receiver; an empty one leads to the title's name instead.
    if (!chosenTitle_.userId.empty()) {
        game::ui::setText(rootWidget_, "Label_1", "A500021",
                          {WorldKingdomCityTitleWidget::displayName(chosenTitle_), receiver});
        return;
    }
    std::string title;
    if (kingdom_title_confirm::titleName(target_.titleId, title))
        game::ui::setText(rootWidget_, "Label_1", "A500019", {title, receiver});
}

bool WorldGrantKingdomTitleWindow::onClickAndClose(engine::Touch* touch) {
    return kingdom_title_confirm::closesOn(rootWidget_, touch, [this] { send(); });
}

void WorldGrantKingdomTitleWindow::send() {
    // All three arguments come from target_, so the caller must have put the id of the title to
    // grant there; chosenTitle_ only shapes the message.
    if (WorldManager* world = WorldManager::getInstance())
        world->doSetKingdomTitle(target_.serverId, target_.userId, target_.titleId);
}

void WorldGrantKingdomTitleWindow::confirm() {
    send();
    // No tap result tells a host to close here, so the window closes itself.
    doCloseWindow();
}
