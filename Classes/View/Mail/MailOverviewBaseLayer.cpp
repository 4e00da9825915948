#include "View/Mail/MailOverviewBaseLayer.h"

bool MailOverviewBaseLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailOverviewBaseLayer::onClick(engine::Touch* /*touch*/) { return false; }
