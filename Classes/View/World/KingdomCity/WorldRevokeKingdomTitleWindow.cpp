#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"

#include <new>

#include "base/RefCounted.h"

WorldRevokeKingdomTitleWindow* WorldRevokeKingdomTitleWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldRevokeKingdomTitleWindow()); }

bool WorldRevokeKingdomTitleWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    return rootWidget_ != nullptr;
}
