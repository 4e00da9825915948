#include "Data/Mail/MailListData.h"

#include <algorithm>

#include "Config/MapUtils.h"

namespace {
// A scalar "id"; a map without one, or with a container there, names no mail.
bool readId(const engine::ValueMap& map, int& id) {
    const auto it = map.find("id");
    if (it == map.end() || it->second.isNull() || it->second.isContainer()) return false;
    id = it->second.asInt();
    return true;
}
}  // namespace

std::shared_ptr<MailData> MailListData::mergeData(const engine::ValueMap& map) {
    int id = 0;
    if (!readId(map, id)) return nullptr;
    std::shared_ptr<MailData> mail = getMailData(id);
    if (mail == nullptr) {
        mail = std::make_shared<MailData>();
        mails_.push_back(mail);
    }
    mail->fromValueMap(map);
    return mail;
}

void MailListData::addData(const engine::ValueMap& map) {
    if (const std::shared_ptr<MailData> mail = mergeData(map)) mail->setFolderShowing(mail->isFolder());
}

void MailReplyListData::addData(const engine::ValueMap& map) {
    if (const std::shared_ptr<MailData> mail = mergeData(map)) mail->setFolderShowing(false);
}

void MailListData::addDatas(const engine::ValueVector& mails) {
    for (const engine::Value& element : mails) {
        if (element.getType() == engine::Value::Type::MAP) addData(element.asValueMap());
    }
    sort();
}

void MailListData::addDataAndSort(const engine::ValueMap& map) {
    addData(map);
    sort();
}

void MailListData::addDataAndSort(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return;
    removeData(mail->getId());
    mails_.push_back(mail);
    sort();
}

void MailListData::sort() {
    std::sort(mails_.begin(), mails_.end(), [](const std::shared_ptr<MailData>& a, const std::shared_ptr<MailData>& b) {
        return a->getDateTime() > b->getDateTime();
    });
}

void MailListData::removeData(int mailId) {
    const auto it = std::find_if(mails_.begin(), mails_.end(), [mailId](const auto& m) { return m->getId() == mailId; });
    if (it != mails_.end()) mails_.erase(it);
}

void MailListData::removeDataByReplyId(int replyId) {
    const auto it =
        std::find_if(mails_.begin(), mails_.end(), [replyId](const auto& m) { return m->getReplyId() == replyId; });
    if (it != mails_.end()) mails_.erase(it);
}

void MailListData::removeDatas(const std::vector<int>& mailIds) {
    for (int id : mailIds) removeData(id);
}

void MailListData::removeAllDatas() { game::map::clear(mails_); }

void MailListData::markAllMailsAsRead(bool read) {
    for (const auto& mail : mails_) {
        if (!mail->isFolderShowing()) mail->setViewed(read ? 1 : 0);
    }
}

void MailListData::markAllMailsAsSaved(bool saved) {
    for (const auto& mail : mails_) mail->setArchived(saved ? 1 : 0);
}

int MailListData::getFirstMailId() const { return mails_.empty() ? 0 : mails_.front()->getId(); }

int MailListData::getLastMailId() const { return mails_.empty() ? 0 : mails_.back()->getId(); }

std::shared_ptr<MailData> MailListData::getMailData(int mailId) const {
    for (const auto& mail : mails_) {
        if (mail->getId() == mailId) return mail;
    }
    return nullptr;
}

std::shared_ptr<MailData> MailListData::getMailDataByReplyId(int replyId) const {
    for (const auto& mail : mails_) {
        if (mail->getReplyId() == replyId) return mail;
    }
    return nullptr;
}

std::shared_ptr<MailData> MailListData::getPrevMailData(int mailId) const {
    for (size_t i = mails_.size(); i-- > 0;) {
        if (mails_[i]->getId() == mailId) return i == 0 ? nullptr : mails_[i - 1];
    }
    return nullptr;
}

std::shared_ptr<MailData> MailListData::getNextMailData(int mailId) const {
    for (size_t i = 0; i < mails_.size(); ++i) {
        if (mails_[i]->getId() == mailId) return i + 1 < mails_.size() ? mails_[i + 1] : nullptr;
    }
    return nullptr;
}

std::vector<int> MailListData::getMailIds() const {
    std::vector<int> ids;
    ids.reserve(mails_.size());
    for (const auto& mail : mails_) ids.push_back(mail->getId());
    return ids;
}

MailListData::Mails MailListData::getMailSubType(int subType) const {
    Mails found;
    for (const auto& mail : mails_) {
        if (mail->getSubType() == subType) found.push_back(mail);
    }
    return found;
}
