#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"

#include <new>

#include "Logic/World/WorldManager.h"
#include "base/RefCounted.h"

WorldRevokeKingdomTitleWindow* WorldRevokeKingdomTitleWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldRevokeKingdomTitleWindow()); }

bool WorldRevokeKingdomTitleWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    return rootWidget_ != nullptr;
}

void WorldRevokeKingdomTitleWindow::showWindow(const KingdomCityTitleInfo& holder) { titleInfo_ = holder; }

void WorldRevokeKingdomTitleWindow::confirm() {
    if (WorldManager* world = WorldManager::getInstance())
        world->doUnSetKingdomTitle(titleInfo_.serverId, titleInfo_.userId);
    doCloseWindow();
}
