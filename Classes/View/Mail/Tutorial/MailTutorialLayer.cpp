#include "View/Mail/Tutorial/MailTutorialLayer.h"

MailTutorialLayer* MailTutorialLayer::create() { return engine::initAutoreleased(new MailTutorialLayer()); }

MailTutorialLayer::MailTutorialLayer() = default;

void MailTutorialLayer::updateUi(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace where) {
    if (mail == nullptr) return;
    mailId = mail->getId();
    mailType = type;
    place = where;
}

bool MailTutorialLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailTutorialLayer::onClick(engine::Touch* /*touch*/) { return false; }
