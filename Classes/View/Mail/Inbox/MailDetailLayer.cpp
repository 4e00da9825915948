#include "View/Mail/Inbox/MailDetailLayer.h"

MailDetailLayer* MailDetailLayer::create() { return engine::initAutoreleased(new MailDetailLayer()); }

MailDetailLayer::MailDetailLayer() : mailId(0) {}

bool MailDetailLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailDetailLayer::onClick(engine::Touch* /*touch*/) { return false; }
