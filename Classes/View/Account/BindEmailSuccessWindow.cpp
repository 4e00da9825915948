#include <new>

#include "View/Account/BindEmailSuccessWindow.h"

#include "base/RefCounted.h"

// "Label_text2" takes the last key of the set.
BindEmailSuccessWindow::BindEmailSuccessWindow()
    : BindSuccessWindow({"202628", "202629", "202632", "202630", "202631"}) {}

BindEmailSuccessWindow* BindEmailSuccessWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) BindEmailSuccessWindow());
}
