#include "View/Dialog/OnlinePrizeRegisterDialog.h"

#include "View/ScreenCreate.h"

OnlinePrizeRegisterDialog* OnlinePrizeRegisterDialog::create() {
    return screen_create::zeroFilled<OnlinePrizeRegisterDialog>(
        [](void* storage) { return new (storage) OnlinePrizeRegisterDialog(); });
}

bool OnlinePrizeRegisterDialog::init() { return TouchChainNodeLayer::init(); }

bool OnlinePrizeRegisterDialog::onClick(engine::Touch* /*touch*/) { return false; }
