#include "View/Mail/System/MailSystemRewardLayer.h"

MailSystemRewardLayer* MailSystemRewardLayer::create() { return engine::initAutoreleased(new MailSystemRewardLayer()); }

MailSystemRewardLayer::MailSystemRewardLayer() = default;

void MailSystemRewardLayer::updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace where) {
    if (mail == nullptr) return;
    mailId = mail->getId();
    mailType = type;
    place = where;
}

bool MailSystemRewardLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailSystemRewardLayer::onClick(engine::Touch* /*touch*/) { return false; }
