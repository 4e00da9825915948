#include "View/Mail/Report/MailReportResourceGatherLayer.h"

#include "View/ScreenCreate.h"

MailReportResourceGatherLayer* MailReportResourceGatherLayer::create() {
    return screen_create::zeroFilled<MailReportResourceGatherLayer>(
        [](void* storage) { return new (storage) MailReportResourceGatherLayer(); });
}

bool MailReportResourceGatherLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailReportResourceGatherLayer::onClick(engine::Touch* /*touch*/) { return false; }
