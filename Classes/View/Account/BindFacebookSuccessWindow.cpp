#include <new>

#include "View/Account/BindFacebookSuccessWindow.h"

#include "base/RefCounted.h"

// "Label_text2" takes the last key of the set.
BindFacebookSuccessWindow::BindFacebookSuccessWindow()
    : BindSuccessWindow({"202633", "202634", "202637", "202635", "202636"}) {}

BindFacebookSuccessWindow* BindFacebookSuccessWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) BindFacebookSuccessWindow());
}
