/*
 * Binds the shared overview screen to one thread through the pair of mail type and reply id. The
 * list lookup and the list request read the pair at each call, while the table gets its own copy
 * when it is created. Both values must therefore be set before the table is built: a later change
 * on the screen does not reach a table that already exists.
 */
#include <new>

#include "View/Mail/MailReplyOverviewLayer.h"

#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Logic/Mail/MailManager.h"
#include "View/Mail/MailReplyOverviewTableViewLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"

MailReplyOverviewLayer* MailReplyOverviewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReplyOverviewLayer());
}

std::shared_ptr<MailListData> MailReplyOverviewLayer::getMailListData() {
    return MailDataManager::getInstance()->getMailReplyListData(mailType, replyId);
}

MailOverviewTableViewBaseLayer* MailReplyOverviewLayer::createTableViewLayer() {
    MailReplyOverviewTableViewLayer* created = MailReplyOverviewTableViewLayer::create();
    if (created != nullptr) {
        created->setMailType(mailType);
        created->setReplyId(replyId);
    }
    return created;
}

// The last argument is the mail id to go on from: 0 here, while the table's "more" row passes its
// list's last mail id.
void MailReplyOverviewLayer::requestMailList() { MailManager::getInstance()->doGetLetterGroup(mailType, replyId, 0); }
void MailReplyOverviewLayer::doDeleteAllMail() { MailManager::getInstance()->doDeleteAllMail(replyId); }
void MailReplyOverviewLayer::doReadAllMail() { MailManager::getInstance()->doReadAllMail(replyId); }

void MailReplyOverviewLayer::onMenuBackClicked() {
    if (MainScene* scene = mainScene()) scene->closeMailReplyOverviewLayer();
}
