#include "View/Dialog/VipBoxRewardDialog.h"

#include "View/ScreenCreate.h"

VipBoxRewardDialog* VipBoxRewardDialog::create() {
    return screen_create::zeroFilled<VipBoxRewardDialog>(
        [](void* storage) { return new (storage) VipBoxRewardDialog(); });
}

bool VipBoxRewardDialog::init() { return TouchChainNodeLayer::init(); }

bool VipBoxRewardDialog::onClick(engine::Touch* /*touch*/) { return false; }
