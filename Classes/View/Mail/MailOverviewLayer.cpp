#include "View/Mail/MailOverviewLayer.h"

#include "View/ScreenCreate.h"

MailOverviewLayer* MailOverviewLayer::create() {
    return screen_create::zeroFilled<MailOverviewLayer>(
        [](void* storage) { return new (storage) MailOverviewLayer(); });
}

bool MailOverviewLayer::init() { return MailOverviewBaseLayer::init(); }

bool MailOverviewLayer::onClick(engine::Touch* /*touch*/) { return false; }
