#include "View/Mail/Inbox/MailWriteAttachmentLayer.h"

MailWriteAttachmentLayer* MailWriteAttachmentLayer::create() {
    return engine::initAutoreleased(new MailWriteAttachmentLayer());
}

MailWriteAttachmentLayer::MailWriteAttachmentLayer() = default;

bool MailWriteAttachmentLayer::init() { return TouchChainMiddleLayer::init(); }

bool MailWriteAttachmentLayer::onClick(engine::Touch* /*touch*/) { return false; }
