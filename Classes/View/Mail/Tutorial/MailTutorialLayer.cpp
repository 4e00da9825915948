#include "View/Mail/Tutorial/MailTutorialLayer.h"

MailTutorialLayer* MailTutorialLayer::create() { return engine::initAutoreleased(new MailTutorialLayer()); }

MailTutorialLayer::MailTutorialLayer() = default;

bool MailTutorialLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailTutorialLayer::onClick(engine::Touch* /*touch*/) { return false; }
