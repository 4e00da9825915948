/*
 * Keeps the mails in a vector, which carries the order, and in a hash index from id to the same
 * shared records, which carries the lookups. A received map goes through mergeData, which finds or
 * creates the record and fills it, and the list operations then sort once. Removals look the
 * records up first and hand them to erase, which takes them out of both containers. Both
 * containers have to change together, because lookups answer from the index while neighbours,
 * first and last mail follow the vector.
 */
#include "Data/Mail/MailListData.h"

#include <algorithm>
#include <unordered_set>

#include "Config/MapUtils.h"

namespace {
// A scalar "id"; a map without one, or with a container there, names no mail.
bool readId(const engine::ValueMap& map, int& id) {
    // On a refusal the caller's id is left untouched, so it may be used only after a true result.
    const auto it = map.find("id");
    if (it == map.end() || it->second.isNull() || it->second.isContainer()) return false;
    id = it->second.asInt();
    return true;
}
}  // namespace

std::shared_ptr<MailData> MailListData::mergeData(const engine::ValueMap& map) {
    int id = 0;
    if (!readId(map, id)) return nullptr;
    std::shared_ptr<MailData> mail = indexed(id);
    if (mail == nullptr) {
        mail = std::make_shared<MailData>();
        mails_.push_back(mail);
        // The index entry uses the id read from the map, since the new record has not been filled
        // yet at this point.
        byId_.emplace(id, mail);
    }
    mail->fromValueMap(map);
    return mail;
}

void MailListData::addData(const engine::ValueMap& map) {
    // The flag is derived after the merge, so it follows the contents just received and is renewed
    // on every update of a held mail.
    if (const std::shared_ptr<MailData> mail = mergeData(map)) mail->setFolderShowing(mail->isFolder());
}

void MailReplyListData::addData(const engine::ValueMap& map) {
    if (const std::shared_ptr<MailData> mail = mergeData(map)) mail->setFolderShowing(false);
}

void MailListData::addDatas(const engine::ValueVector& mails) {
    for (const engine::Value& element : mails) {
        // addData is virtual, so a reply list runs its own version here and its messages stay
        // unfolded. Elements that are not maps are skipped without ending the loop.
        if (element.getType() == engine::Value::Type::MAP) addData(element.asValueMap());
    }
    sort();
}

void MailListData::addDataAndSort(const engine::ValueMap& map) {
    addData(map);
    sort();
}

namespace {
bool newerFirst(const std::shared_ptr<MailData>& a, const std::shared_ptr<MailData>& b) {
    // The comparison must stay strict: std::sort and std::upper_bound require that two mails of
    // equal date come out as neither before the other, which >= would break.
    return a->getDateTime() > b->getDateTime();
}
}  // namespace

void MailListData::addDataAndSort(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return;
    const int id = mail->getId();
    // The old entry has to go before the emplace below, because emplace does not overwrite: with
    // the id still present the index would go on pointing to the replaced record.
    removeData(id);
    byId_.emplace(id, mail);
    // A sorted list takes the mail in its place, which is what a sort after
    // appending it gives.
    if (std::is_sorted(mails_.begin(), mails_.end(), newerFirst)) {
        // The binary search is valid only on a sorted list, hence the test above; addData alone
        // can leave the list unsorted. A mail goes behind those of equal date: with dates 30, 20,
        // 20, 10 a new 20 lands at position 3, before the 10.
        mails_.insert(std::upper_bound(mails_.begin(), mails_.end(), mail, newerFirst), mail);
        return;
    }
    mails_.push_back(mail);
    sort();
}

// A list already in order (a page that only updated held mails) is left as it is.
void MailListData::sort() {
    // std::sort may swap mails of equal date, so skipping it on an ordered list also keeps such
    // rows from changing places.
    if (!std::is_sorted(mails_.begin(), mails_.end(), newerFirst)) std::sort(mails_.begin(), mails_.end(), newerFirst);
}

void MailListData::removeData(int mailId) {
    if (const std::shared_ptr<MailData> mail = indexed(mailId)) erase({mail.get()});
}

void MailListData::removeDataByReplyId(int replyId) {
    const auto it =
        std::find_if(mails_.begin(), mails_.end(), [replyId](const auto& m) { return m->getReplyId() == replyId; });
    if (it != mails_.end()) erase({it->get()});
}

// Ids are held once each, so taking every listed one out in one pass is
// removing them one by one.
void MailListData::removeDatas(const std::vector<int>& mailIds) {
    // Plain pointers are enough, as mails_ owns the records until erase drops them. An id listed
    // twice, such as {5, 5}, gives the same pointer twice, and the set in erase folds them into
    // one.
    std::vector<const MailData*> records;
    records.reserve(mailIds.size());
    for (int id : mailIds) {
        if (const std::shared_ptr<MailData> mail = indexed(id)) records.push_back(mail.get());
    }
    if (!records.empty()) erase(records);
}

void MailListData::removeAllDatas() {
    game::map::clear(mails_);
    // Swapping with an empty map also releases the bucket storage, which clear() would normally
    // keep. The reported total and the first-request flag are not reset here.
    std::unordered_map<int, std::shared_ptr<MailData>>().swap(byId_);
}

std::shared_ptr<MailData> MailListData::indexed(int mailId) const {
    auto found = byId_.find(mailId);
    if (found == byId_.end()) return nullptr;
    // A hit counts only if the record still carries the id it was filed under. If a record filed
    // under 7 now has id 9, a lookup of 7 rebuilds the index and then finds 7 only if another
    // record carries it.
    if (found->second->getId() == mailId) return found->second;
    // A holder changed the record's id: the index is read from the list again.
    rebuildIndex();
    found = byId_.find(mailId);
    return found == byId_.end() ? nullptr : found->second;
}

void MailListData::rebuildIndex() const {
    byId_.clear();
    // emplace keeps the first entry for an id, so of two records with one id the one nearer the
    // front is indexed. The index is mutable so that the const lookups can do this.
    for (const auto& mail : mails_) byId_.emplace(mail->getId(), mail);
}

void MailListData::erase(const std::vector<const MailData*>& records) {
    // A single record is taken out by a plain search, without building a set.
    if (records.size() == 1) {
        const MailData* record = records.front();
        const auto it = std::find_if(mails_.begin(), mails_.end(), [record](const auto& m) { return m.get() == record; });
        if (it == mails_.end()) return;
        const auto entry = byId_.find((*it)->getId());
        // The entry is dropped only if it points to this very record; another record filed under
        // the same id keeps its entry.
        if (entry != byId_.end() && entry->second.get() == record) byId_.erase(entry);
        mails_.erase(it);
        return;
    }
    const std::unordered_set<const MailData*> leaving(records.begin(), records.end());
    // The index is cleaned while mails_ is still whole, because the ids are read from its records;
    // remove_if below moves the pointers about. The mails that stay keep their relative order.
    for (const auto& mail : mails_) {
        if (leaving.count(mail.get()) == 0) continue;
        const auto entry = byId_.find(mail->getId());
        if (entry != byId_.end() && entry->second == mail) byId_.erase(entry);
    }
    mails_.erase(std::remove_if(mails_.begin(), mails_.end(),
                                [&leaving](const auto& m) { return leaving.count(m.get()) != 0; }),
                 mails_.end());
}

void MailListData::markAllMailsAsRead(bool read) {
    for (const auto& mail : mails_) {
        if (!mail->isFolderShowing()) mail->setViewed(read ? 1 : 0);
    }
}

void MailListData::markAllMailsAsSaved(bool saved) {
    for (const auto& mail : mails_) mail->setArchived(saved ? 1 : 0);
}

// The first mail is the newest, and the last the oldest, only while the list is sorted.
int MailListData::getFirstMailId() const { return mails_.empty() ? 0 : mails_.front()->getId(); }

int MailListData::getLastMailId() const { return mails_.empty() ? 0 : mails_.back()->getId(); }

std::shared_ptr<MailData> MailListData::getMailData(int mailId) const { return indexed(mailId); }

std::shared_ptr<MailData> MailListData::getMailDataByReplyId(int replyId) const {
    for (const auto& mail : mails_) {
        if (mail->getReplyId() == replyId) return mail;
    }
    return nullptr;
}

std::shared_ptr<MailData> MailListData::getPrevMailData(int mailId) const {
    // The index holds no positions, so a neighbour is found by scanning. The counter is tested
    // before it is lowered, so the body sees size - 1 down to 0 and the unsigned value is never
    // used after wrapping.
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
    // The matches keep the list's order and are the shared records themselves, so changing one
    // changes the list's mail.
    for (const auto& mail : mails_) {
        if (mail->getSubType() == subType) found.push_back(mail);
    }
    return found;
}
