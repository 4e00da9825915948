#include "View/Mail/System/MailSystemRewardLayer.h"

MailSystemRewardLayer* MailSystemRewardLayer::create() { return engine::initAutoreleased(new MailSystemRewardLayer()); }

MailSystemRewardLayer::MailSystemRewardLayer() = default;

bool MailSystemRewardLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailSystemRewardLayer::onClick(engine::Touch* /*touch*/) { return false; }
