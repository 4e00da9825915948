#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"

#include <new>

#include "base/RefCounted.h"

WorldGrantKingdomTitleWindow* WorldGrantKingdomTitleWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldGrantKingdomTitleWindow()); }

bool WorldGrantKingdomTitleWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    return rootWidget_ != nullptr;
}
