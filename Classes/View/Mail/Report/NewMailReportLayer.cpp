#include "View/Mail/Report/NewMailReportLayer.h"

#include "View/ScreenCreate.h"

NewMailReportLayer* NewMailReportLayer::create() {
    return screen_create::zeroFilled<NewMailReportLayer>(
        [](void* storage) { return new (storage) NewMailReportLayer(); });
}

void NewMailReportLayer::updateMail(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace where) {
    if (mail == nullptr) return;
    mailId = mail->getId();
    mailType = type;
    place = where;
}

bool NewMailReportLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewMailReportLayer::onClick(engine::Touch* /*touch*/) { return false; }
