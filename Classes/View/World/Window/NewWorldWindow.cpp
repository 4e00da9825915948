#include "View/World/Window/NewWorldWindow.h"

bool NewWorldWindow::initWithLayout(const char* layout) {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(layout, true) : nullptr;
    return rootWidget_ != nullptr;
}
