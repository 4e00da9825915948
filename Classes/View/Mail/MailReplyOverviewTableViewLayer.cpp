/*
 * Finds one thread's list by mail type and reply id together and asks for more from that list's
 * last mail id, so both must be set before the first lookup.
 */
#include <new>

#include "View/Mail/MailReplyOverviewTableViewLayer.h"

#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Logic/Mail/MailManager.h"
#include "base/RefCounted.h"

MailReplyOverviewTableViewLayer* MailReplyOverviewTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReplyOverviewTableViewLayer());
}

std::shared_ptr<MailListData> MailReplyOverviewTableViewLayer::getMailListData() {
    return MailDataManager::getInstance()->getMailReplyListData(mailType, replyId);
}

void MailReplyOverviewTableViewLayer::requestMoreMails() {
    const std::shared_ptr<MailListData> list = getMailListData();
    // Without a list it sends 0, as the thread's screen does.
    MailManager::getInstance()->doGetLetterGroup(mailType, replyId, list != nullptr ? list->getLastMailId() : 0);
}
