#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"

#include <new>

#include "Logic/World/WorldManager.h"
#include "base/RefCounted.h"

WorldGrantKingdomTitleWindow* WorldGrantKingdomTitleWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldGrantKingdomTitleWindow()); }

bool WorldGrantKingdomTitleWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    return rootWidget_ != nullptr;
}

void WorldGrantKingdomTitleWindow::showWindow(const KingdomCityTitleInfo& entry, const KingdomCityTitleInfo& target) {
    chosenTitle_ = entry;
    target_ = target;
}

void WorldGrantKingdomTitleWindow::confirm() {
    if (WorldManager* world = WorldManager::getInstance())
        world->doSetKingdomTitle(target_.serverId, target_.userId, target_.titleId);
    doCloseWindow();
}
