#include "View/Mail/Inbox/MailWriteLayer.h"

MailWriteLayer* MailWriteLayer::create() { return engine::initAutoreleased(new MailWriteLayer()); }

MailWriteLayer::MailWriteLayer() = default;

bool MailWriteLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailWriteLayer::onClick(engine::Touch* /*touch*/) { return false; }
