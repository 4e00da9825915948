#include "View/World/Battle/GatherGoldTipWindow.h"

#include <new>

#include "base/RefCounted.h"

GatherGoldTipWindow* GatherGoldTipWindow::create() { return engine::initAutoreleased(new (std::nothrow) GatherGoldTipWindow()); }

bool GatherGoldTipWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    return rootWidget_ != nullptr;
}
