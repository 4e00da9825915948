#include "View/Mail/MailReplyOverviewLayer.h"

#include "View/ScreenCreate.h"

MailReplyOverviewLayer* MailReplyOverviewLayer::create() {
    return screen_create::zeroFilled<MailReplyOverviewLayer>(
        [](void* storage) { return new (storage) MailReplyOverviewLayer(); });
}
