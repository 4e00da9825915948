#include "View/World/Bookmark/WorldBookmarkWindow.h"

#include <new>

#include "base/RefCounted.h"

WorldBookmarkWindow* WorldBookmarkWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldBookmarkWindow()); }

bool WorldBookmarkWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    return rootWidget_ != nullptr;
}
