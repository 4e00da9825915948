#include "View/Mail/Report/NewMailReportLayer.h"

#include "View/ScreenCreate.h"

NewMailReportLayer* NewMailReportLayer::create() {
    return screen_create::zeroFilled<NewMailReportLayer>(
        [](void* storage) { return new (storage) NewMailReportLayer(); });
}

bool NewMailReportLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewMailReportLayer::onClick(engine::Touch* /*touch*/) { return false; }
