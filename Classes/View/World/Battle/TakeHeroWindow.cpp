#include "View/World/Battle/TakeHeroWindow.h"

#include <new>

#include "base/RefCounted.h"

TakeHeroWindow* TakeHeroWindow::create() { return engine::initAutoreleased(new (std::nothrow) TakeHeroWindow()); }

bool TakeHeroWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    return rootWidget_ != nullptr;
}
