#include "View/Mail/Inbox/MailAddLordLayer.h"

MailAddLordLayer* MailAddLordLayer::create() { return engine::initAutoreleased(new MailAddLordLayer()); }

MailAddLordLayer::MailAddLordLayer() : showType(0) {}

bool MailAddLordLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailAddLordLayer::onClick(engine::Touch* /*touch*/) { return false; }
