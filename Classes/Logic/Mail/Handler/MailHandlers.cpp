/*
 * Turns mail answers and pushes into changes of the mail store, then tells the screens. A handler
 * reads the wire values through the helpers of mail_answer, drops an answer that lacks what it
 * needs, changes the store and only then posts, so observers find the new state. Notices run at
 * once, while info and sound events wait in the UI queue. Some handlers change no mail and only
 * pass the answer on.
 */
#include "Logic/Mail/Handler/MailHandlers.h"

#include <memory>
#include <utility>

#include "Constants/ValueMapUtils.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/MTNotificationQueue.h"
#include "core/NotificationCenter.h"

namespace mail_answer {

bool intAt(const engine::ValueMap& answer, const char* key, int& out) {
    const auto it = answer.find(key);
    // On false, out is left untouched, so the value a caller sets beforehand serves as its
    // default, as the totals of 0 below do.
    if (it == answer.end() || it->second.isNull() || it->second.isContainer()) return false;
    out = it->second.asInt();
    return true;
}

const engine::ValueVector* listAt(const engine::ValueMap& answer, const char* key) {
    const auto it = answer.find(key);
    // The pointer leads into the answer itself and holds only as long as that map does; nothing is
    // copied.
    return it == answer.end() || it->second.getType() != engine::Value::Type::VECTOR ? nullptr
                                                                                     : &it->second.asValueVector();
}

const engine::ValueMap* mapAt(const engine::ValueMap& answer, const char* key) {
    const auto it = answer.find(key);
    return it == answer.end() || it->second.getType() != engine::Value::Type::MAP ? nullptr : &it->second.asValueMap();
}

std::vector<int> intsOf(const engine::ValueVector& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const engine::Value& element : list) {
        // Elements that are no scalar are skipped, while order and duplicates stay: 3, null, 5, 3
        // gives 3, 5, 3.
        if (!element.isNull() && !element.isContainer()) ids.push_back(element.asInt());
    }
    return ids;
}

void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

void post(const char* name, const engine::ValueMap& answer) {
    // Observers copy what they keep; the map lives only during the post.
    engine::ValueMap object = answer;
    // Observers get the copy, so a change they make through the pointer does not reach the answer,
    // which postWithEvents still queues afterwards.
    engine::NotificationCenter::getInstance().postNotification(name, &object);
}

void queueInfo(const char* name, const engine::Value& data) {
    const engine::ValueMap payload{{"name", name}, {"data", data}};
    // The payload ends with this call but the queue is drained later, so the queue needs a copy of
    // its own.
    MTNotificationQueue::postUICopy(UI_INFO_EVENT, &payload);
}

void queueSound(const char* name, const engine::Value& data) {
    const engine::ValueMap payload{{"name", name}, {"data", data}};
    MTNotificationQueue::postUICopy(UI_SOUND_EVENT, &payload);
}

}  // namespace mail_answer

using namespace mail_answer;
using namespace mail_notice;

namespace {

MailDataManager& store() { return *MailDataManager::getInstance(); }

// The notice, then the info and sound events of the name with the answer.
void postWithEvents(const char* notice, const char* event, const engine::ValueMap& params, bool withObject) {
    // withObject decides only about the notice; both queued events carry the answer either way.
    if (withObject) {
        post(notice, params);
    } else {
        post(notice);
    }
    queueInfo(event, engine::Value(params));
    queueSound(event, engine::Value(params));
}

}  // namespace

void GetLetterByNewTypeHandler::onSuccess(const engine::ValueMap& params) {
    int type = 0;
    const engine::ValueVector* list = listAt(params, "list");
    // The type and the list are required, but "count" is not: without it the total goes to the
    // store as 0.
    if (!intAt(params, "type", type) || list == nullptr) return;
    int total = 0;
    intAt(params, "count", total);
    store().addMailListData(static_cast<MailType>(type), *list, total);
    post(kListUpdated);
}

void GetLetterGroupHandler::onSuccess(const engine::ValueMap& params) {
    int type = 0;
    int replyId = 0;
    const engine::ValueVector* list = listAt(params, "list");
    // A group also needs its "reply_id"; without one the answer is dropped and not stored as a
    // plain list.
    if (!intAt(params, "type", type) || !intAt(params, "reply_id", replyId) || list == nullptr) return;
    int total = 0;
    intAt(params, "count", total);
    store().addMailListData(static_cast<MailType>(type), replyId, *list, total);
    post(kListUpdated);
}

void GetLetterOverviewHandler::onSuccess(const engine::ValueMap& params) {
    for (int type = kFirstMailType; type <= kLastMailType; ++type) {
        // A count past 32 bits holds at the top instead of wrapping; one below 0
        // is none, so that it takes nothing from the other boxes in the badge.
        const auto it = params.find(mailTypeName(type));
        // A box the answer does not name keeps the count it had, so a partial overview changes
        // only the boxes it holds.
        if (it == params.end() || it->second.isNull() || it->second.isContainer()) continue;
        store().setMailCount(type, value_as_count(it->second));
    }
    post(kOverview);
}

void PushLetterHandler::onSuccess(const engine::ValueMap& params) {
    const engine::ValueMap* item = mapAt(params, "letter_item");
    if (item == nullptr) return;
    store().addMailDataAndSort(*item);
    post(kNewMailPushed);
    // The queued event carries only the letter, not the whole push.
    queueInfo(kNewMailPushed, engine::Value(*item));
}

void MailReadHandler::onSuccess(const engine::ValueMap& params) {
    const engine::ValueVector* ids = listAt(params, "ids");
    if (ids == nullptr) return;
    bool metUnread = false;
    for (int id : intsOf(*ids)) {
        const std::shared_ptr<MailData> mail = store().getMailData_(id);
        // Unknown and already viewed mails do not count. With ids 7, 8 and 9, where 7 is unknown,
        // 8 viewed and 9 unread, only 9 leads to the notice; without it none is posted.
        if (mail == nullptr || mail->getViewed() == 1) continue;
        metUnread = true;
        // A mail whose folder is showing stays unread here, yet it has already counted for the
        // notice.
        if (!mail->isFolderShowing()) mail->setViewed(1);
    }
    if (metUnread) post(kUpdate, params);
}

void LetterReadAllHandler::onSuccess(const engine::ValueMap& params) { post(kReadAll, params); }

void MailDeleteHandler::onSuccess(const engine::ValueMap& params) {
    const engine::ValueVector* ids = listAt(params, "ids");
    if (ids == nullptr) return;
    // The mails leave the store before the notice, so an observer that rebuilds its list no longer
    // meets them.
    for (int id : intsOf(*ids)) store().removeMailData(id);
    postWithEvents(kDelete, kDelete, params, true);
}

void LetterDeleteAllHandler::onSuccess(const engine::ValueMap& /*params*/) {
    post(kDelete);
    // Unlike the delete of single mails, this queues no info event, and the sound event carries a
    // null value because there is no answer to pass on.
    queueSound(kDelete, engine::Value());
}

void MailSaveHandler::onSuccess(const engine::ValueMap& params) {
    if (listAt(params, "ids") == nullptr) return;
    post(kUpdate);
}

void MailCancelSaveHandler::onSuccess(const engine::ValueMap& params) {
    const engine::ValueVector* ids = listAt(params, "ids");
    if (ids == nullptr) return;
    for (int id : intsOf(*ids)) {
        const std::shared_ptr<MailData> mail = store().getMailData_(id);
        // Ids the store does not know are skipped, and the notice below goes out even when no mail
        // changed.
        if (mail != nullptr && mail->getArchived() == 1) mail->setArchived(0);
    }
    post(kUpdate);
}

void LetterGetAttachmentRewardHandler::onSuccess(const engine::ValueMap& params) {
    int id = 0;
    if (!intAt(params, "letter_id", id)) return;
    const std::shared_ptr<MailData> mail = store().getMailData_(id);
    // For a mail the store does not hold, neither the notice nor the events go out.
    if (mail == nullptr) return;
    const engine::ValueMap* attachment = mapAt(params, "attachment");
    // An answer without an attachment map empties the stored attachment instead of leaving the old
    // one.
    mail->setAttachment(attachment != nullptr ? *attachment : engine::ValueMap());
    mail->setAttached(1);
    postWithEvents(kAttachmentReward, kAttachmentReward, params, false);
}

void LetterGetAttachmentRewardAllHandler::onSuccess(const engine::ValueMap& params) {
    post(kAttachmentRewardAll, params);
}

void MailWriteHandler::onSuccess(const engine::ValueMap& params) { postWithEvents(kWrite, kWrite, params, false); }
void MailWriteHandler::onError(int /*status*/, const engine::ValueMap& params) { post(kFail, params); }

void WriteLetterByUidHandler::onSuccess(const engine::ValueMap& params) {
    postWithEvents(kWrite, kWrite, params, false);
}
void WriteLetterByUidHandler::onError(int /*status*/, const engine::ValueMap& params) { post(kFail, params); }

// The notice has the reply's own name, but the queued events go under the write name, so their
// listeners cannot tell a reply from a new mail. Alliance mail does the same.
void MailReplyHandler::onSuccess(const engine::ValueMap& params) { postWithEvents(kReply, kWrite, params, false); }
void MailReplyHandler::onError(int /*status*/, const engine::ValueMap& params) { post(kFail, params); }

void MailAllianceHandler::onSuccess(const engine::ValueMap& params) {
    postWithEvents(kAlliance, kWrite, params, false);
}
// A failed alliance mail ends the compose screen's wait as a failed personal one does.
void MailAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) { post(kFail, params); }

void GetContactsListHandler::onSuccess(const engine::ValueMap& params) {
    int type = 0;
    if (!intAt(params, "type", type)) return;
    // The store takes the whole answer; the type read above only decides on the second notice.
    store().addContactPageData(params);
    post(kContactList);
    // A search answer posts both notices, the general one first, so observers of the plain contact
    // list hear of searches too.
    if (type == kContactSearchType) post(kContactSearchList);
}

void GetBattleDetailsHandler::onSuccess(const engine::ValueMap& params) {
    // Without page data the answer is not kept, but the notice is still posted.
    if (const std::shared_ptr<BattleReportDetailPageData> pages = store().getBattleReportDetailPageData())
        pages->fromValueMap(params);
    post(kBattleDetails);
}
