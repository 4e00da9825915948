/*
 * Looks up its list by the mail type set on the table, asks for more from that list's last mail
 * id, and on each update checks the scroll offset for a pull past the top.
 */
#include <new>

#include "View/Mail/MailOverviewTableViewLayer.h"

#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Logic/Mail/MailManager.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"

MailOverviewTableViewLayer* MailOverviewTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailOverviewTableViewLayer());
}

std::shared_ptr<MailListData> MailOverviewTableViewLayer::getMailListData() {
    return MailDataManager::getInstance()->getMailListData(mailType);
}

void MailOverviewTableViewLayer::requestMoreMails() {
    const std::shared_ptr<MailListData> list = getMailListData();
    // With no list yet, 0 goes out in place of a last mail's id.
    MailManager::getInstance()->doGetMailByType(mailType, list != nullptr ? list->getLastMailId() : 0);
}

void MailOverviewTableViewLayer::update(float seconds) {
    MailOverviewTableViewBaseLayer::update(seconds);
    if (mailType != kMailTypeInbox || tableView == nullptr || !tableView->isBounceable()) return;
    // The least offset is the list's top. With a least offset of -400, an offset of -401 stays
    // quiet and -402 posts. The notice repeats on every update while the pull lasts, so its
    // receiver must bear repeats.
    const float top = tableView->minContainerOffset().y;
    if (tableView->getContentOffset().y < top - 1) {
        engine::NotificationCenter::getInstance().postNotification(kShowSearch);
    }
}
