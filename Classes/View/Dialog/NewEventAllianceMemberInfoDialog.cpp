#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"

#include "View/ScreenCreate.h"

NewEventAllianceMemberInfoDialog* NewEventAllianceMemberInfoDialog::create() {
    return screen_create::zeroFilled<NewEventAllianceMemberInfoDialog>(
        [](void* storage) { return new (storage) NewEventAllianceMemberInfoDialog(); });
}

bool NewEventAllianceMemberInfoDialog::init() { return TouchChainNodeLayer::init(); }

bool NewEventAllianceMemberInfoDialog::onClick(engine::Touch* /*touch*/) { return false; }
