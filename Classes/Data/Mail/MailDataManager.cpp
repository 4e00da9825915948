/*
 * Keeps the mails of each box and their reply threads in memory, next to the contact pages, box
 * counts, search results and report details. A pushed mail arrives as a map, becomes a record and
 * is filed in its box. A reply that meets its thread's entry also joins the thread, and the box
 * then shows one entry carrying the thread's size. Adding and removing mails runs through
 * locked(), which logs standard exceptions instead of passing them on. init() has to run before
 * any mail lookup, because the lookups dereference the box and thread maps unchecked.
 */
#include "Data/Mail/MailDataManager.h"

#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "Config/MapUtils.h"
#include "base/Log.h"
#include "core/ProcessInstance.h"

namespace {
bool known(int type) { return type >= MailDataManager::kFirstMailType && type <= MailDataManager::kLastMailType; }

// A scalar "type"; absent, null or a container names no box.
bool readType(const engine::ValueMap& map, int& type) {
    const auto it = map.find("type");
    if (it == map.end() || it->second.isNull() || it->second.isContainer()) return false;
    type = it->second.asInt();
    return true;
}
}  // namespace

MailDataManager* MailDataManager::getInstance() {
    // The nothrow form turns a failed allocation into null instead of an exception.
    return engine::process_instance::once<MailDataManager>([] { return new (std::nothrow) MailDataManager(); },
                                                           &MailDataManager::resetAllData);
}

MailDataManager::MailDataManager() = default;

void MailDataManager::init() {
    battleDetails_ = std::make_shared<BattleReportDetailPageData>();
    lists_ = std::make_shared<MailLists>();
    threads_ = std::make_shared<ReplyThreads>();
}

// There is no rollback: steps done before an exception stay done. Anything not derived from
// std::exception passes through to the caller, with the lock released by the guard.
void MailDataManager::locked(const std::function<void()>& change) {
    std::string logicError;
    std::string error;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        try {
            // logic_error derives from std::exception, so its handler has to come first or it
            // would never run.
            change();
        } catch (const std::logic_error& e) {
            logicError = e.what();
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!logicError.empty()) ENGINE_LOG("MailDataManager logic error %s", logicError.c_str());
    if (!error.empty()) ENGINE_LOG("MailDataManager error %s", error.c_str());
}

// Creates the list on first use, so it is called only inside locked(). Lookups use getMailListData
// instead, which leaves the map unchanged.
std::shared_ptr<MailListData> MailDataManager::listOf(MailType type) {
    std::shared_ptr<MailListData>& list = (*lists_)[type];
    if (list == nullptr) list = std::make_shared<MailListData>();
    return list;
}

std::shared_ptr<MailReplyListData> MailDataManager::threadOf(MailType type, int replyId) {
    std::shared_ptr<MailReplyListData>& thread = (*threads_)[type][replyId];
    if (thread == nullptr) thread = std::make_shared<MailReplyListData>();
    return thread;
}

// The pointer is owned by the stored page set, so it must not be kept across a reset. The fallback
// object is shared by all types without pages; writing to it would show up for each of them.
ContactPageData* MailDataManager::getContactPageData(int type) const {
    static ContactPageData empty;
    const auto it = contactPages_.find(type);
    return it == contactPages_.end() || it->second == nullptr ? &empty : it->second.get();
}

void MailDataManager::addContactPageData(const engine::ValueMap& answer) {
    int type = 0;
    if (!readType(answer, type)) return;
    locked([&] {
        std::shared_ptr<ContactPageData>& pages = contactPages_[type];
        if (pages == nullptr) pages = std::make_shared<ContactPageData>();
        pages->fromValueMap(answer);
    });
}

std::shared_ptr<MailListData> MailDataManager::getMailListData(MailType type) const {
    const auto it = lists_->find(type);
    return it == lists_->end() ? nullptr : it->second;
}

std::shared_ptr<MailReplyListData> MailDataManager::getMailReplyListData(MailType type, int replyId) const {
    const auto box = threads_->find(type);
    if (box == threads_->end()) return nullptr;
    const auto it = box->second.find(replyId);
    return it == box->second.end() ? nullptr : it->second;
}

void MailDataManager::addMailDataAndSort(const engine::ValueMap& map) {
    int type = 0;
    if (!readType(map, type)) return;
    auto mail = std::make_shared<MailData>();
    mail->fromValueMap(map);
    // The enum has int as its fixed underlying type, so casting any number is well defined; the
    // typed form then drops values outside 1 to 7.
    addMailDataAndSort(static_cast<MailType>(type), mail);
}

void MailDataManager::addMailDataAndSort(MailType type, const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr || !known(type)) return;
    locked([&] {
        const std::shared_ptr<MailListData> list = listOf(type);
        if (!mail->isReply()) {
            list->addDataAndSort(mail->clone());
            return;
        }
        const int replyId = mail->getReplyId();
        const std::shared_ptr<MailData> representative = list->getMailDataByReplyId(replyId);
        if (representative == nullptr) {
            // The first message seen of a thread stands alone in the box, and no thread list is
            // created for it yet.
            list->addDataAndSort(mail->clone());
            return;
        }
        const std::shared_ptr<MailReplyListData> thread = threadOf(type, replyId);
        // Sizes belong to the box entry only. With 0, neither message counts as a folder inside
        // the thread. The passed record itself is stored there, so the caller's object changes
        // too.
        mail->setMessageSize(0);
        representative->setMessageSize(0);
        thread->addDataAndSort(mail);
        thread->addDataAndSort(representative);
        // The old entry leaves before the new one is added, so the thread does not get two rows.
        // The local shared pointer keeps the old record alive.
        list->removeDataByReplyId(replyId);
        // Example: entry 10 meets reply 12 with reply id 10. The thread now holds both, and the
        // box gets a copy of 12 with size 2, which isFolder() accepts because 12 differs from 10.
        const std::shared_ptr<MailData> entry = mail->clone();
        entry->setMessageSize(static_cast<int>(thread->size()));
        list->addDataAndSort(entry);
    });
}

void MailDataManager::addMailListData(MailType type, const engine::ValueVector& mails, int total) {
    if (!known(type)) return;
    locked([&] {
        // An empty page still creates the list, so getMailListData returns non-null afterwards.
        const std::shared_ptr<MailListData> list = listOf(type);
        list->setNumTotalMails(total);
        list->addDatas(mails);
    });
}

void MailDataManager::addMailListData(MailType type, int replyId, const engine::ValueVector& mails, int total) {
    if (!known(type)) return;
    locked([&] {
        const std::shared_ptr<MailReplyListData> thread = threadOf(type, replyId);
        thread->setNumTotalMails(total);
        thread->addDatas(mails);
    });
}

std::shared_ptr<MailData> MailDataManager::getMailData_(int mailId) const {
    for (const auto& entry : *lists_) {
        if (entry.second == nullptr) continue;
        if (std::shared_ptr<MailData> mail = entry.second->getMailData(mailId)) return mail;
    }
    for (const auto& box : *threads_) {
        for (const auto& thread : box.second) {
            if (thread.second == nullptr) continue;
            if (std::shared_ptr<MailData> mail = thread.second->getMailData(mailId)) return mail;
        }
    }
    return nullptr;
}

std::shared_ptr<MailData> MailDataManager::getMailData(MailType type, int mailId, int replyId) const {
    if (replyId == 0 || replyId == mailId) {
        const std::shared_ptr<MailListData> list = getMailListData(type);
        return list == nullptr ? nullptr : list->getMailData(mailId);
    }
    const auto box = threads_->find(type);
    if (box == threads_->end()) return nullptr;
    // The reply id only selects the thread branch; the mail is then found by its own id in
    // whichever thread of the box holds it.
    for (const auto& thread : box->second) {
        if (thread.second == nullptr) continue;
        if (std::shared_ptr<MailData> mail = thread.second->getMailData(mailId)) return mail;
    }
    return nullptr;
}

void MailDataManager::removeMailData(int mailId) {
    locked([&] {
        for (const auto& entry : *lists_) {
            if (entry.second != nullptr && entry.second->getMailData(mailId) != nullptr) {
                entry.second->removeDatas({mailId});
                // Leaves only the box loop: a message can be in its box and in a thread at once,
                // so the threads are searched as well. Removal changes the inner list, not the map
                // being iterated.
                break;
            }
        }
        for (const auto& box : *threads_) {
            for (const auto& thread : box.second) {
                if (thread.second != nullptr && thread.second->getMailData(mailId) != nullptr) {
                    thread.second->removeData(mailId);
                    return;
                }
            }
        }
    });
}

void MailDataManager::removeMailData(MailType type, const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return;
    locked([&] {
        const std::shared_ptr<MailListData> list = getMailListData(type);
        if (list == nullptr) return;
        const int id = mail->getId();
        const int replyId = mail->getReplyId();
        const std::shared_ptr<MailReplyListData> thread = getMailReplyListData(type, replyId);
        if (!mail->isReply()) {
            list->removeData(id);
            return;
        }
        if (mail->isFolder()) {
            if (thread != nullptr) thread->removeAllDatas();
            list->removeData(id);
            return;
        }
        // Both memberships are read before either removal, since the refill below depends on the
        // state before it.
        const bool inList = list->getMailData(id) != nullptr;
        const bool inThread = thread != nullptr && thread->getMailData(id) != nullptr;
        if (inList) list->removeData(id);
        if (inThread) thread->removeData(id);
        // The deleted message was the thread's row in the box, so the first one left takes its
        // place. This adds the thread's own record, not a copy, so the size set below shows in the
        // thread too.
        if (inList && inThread) {
            if (std::shared_ptr<MailData> newest = thread->getMailData(thread->getFirstMailId()))
                list->addDataAndSort(newest);
        }
        if (thread != nullptr) {
            // With three messages and one deleted, the entry gets size 2 and stays a folder if it
            // is a reply; at size 1 it opens as a single mail.
            if (std::shared_ptr<MailData> entry = list->getMailDataByReplyId(replyId))
                entry->setMessageSize(static_cast<int>(thread->size()));
        }
    });
}

void MailDataManager::saveMail(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return;
    mail->setArchived(1);
    if (mail->isFolder()) {
        // getType() gives the mail's own box even for a saved copy, so the marks go to the
        // original thread, not to one in the saved box.
        if (const std::shared_ptr<MailReplyListData> thread = getMailReplyListData(mail->getType(), mail->getReplyId()))
            thread->markAllMailsAsSaved(true);
    }
    addMailDataAndSort(kMailTypeSaved, mail);
}

void MailDataManager::cancelSaveMail(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return;
    // A folder's stored record is its thread's: the row the star was cleared on is unmarked too.
    mail->setArchived(0);
    if (const std::shared_ptr<MailData> stored = getMailData(mail->getType(), mail->getId(), mail->getReplyId()))
        stored->setArchived(0);
    if (mail->isFolder()) {
        if (const std::shared_ptr<MailReplyListData> thread = getMailReplyListData(mail->getType(), mail->getReplyId()))
            thread->markAllMailsAsSaved(false);
    }
    // Runs last and names the saved box explicitly, as the mail's own type would take it out of
    // its original box.
    removeMailData(kMailTypeSaved, mail);
}

void MailDataManager::setMailCount(int type, int count) {
    if (count < 0) ENGINE_ASSERT_LOG();
    // Type 1 uses slot 0 and type 7 slot 6, the last of the array.
    if (known(type)) counts_[static_cast<std::size_t>(type - kFirstMailType)] = count;
}

int MailDataManager::getMailCount(int type) const {
    return known(type) ? counts_[static_cast<std::size_t>(type - kFirstMailType)] : 0;
}

void MailDataManager::addUserSearchResults(const engine::ValueVector& players) {
    locked([&] {
        SearchResults results;
        for (const engine::Value& player : players) {
            if (player.getType() == engine::Value::Type::MAP)
                results.push_back(std::make_shared<UserSearchResult>(player.asValueMap()));
        }
        // The new results are built aside first, so an exception while reading a player keeps the
        // previous ones.
        searchResults_.swap(results);
    });
}

MailDataManager::SearchResults MailDataManager::getUserSearchResults() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The vector is copied before the guard releases the lock; the records in it stay shared with
    // the store.
    return searchResults_;
}

void MailDataManager::resetUserSearchResults() {
    locked([&] { game::map::clear(searchResults_); });
}

void MailDataManager::resetAllData() {
    locked([&] {
        battleDetails_ = std::make_shared<BattleReportDetailPageData>();
        game::map::clear(contactPages_);
        // New maps replace the old ones instead of being cleared, and the pointers are never left
        // null for the lookups.
        lists_ = std::make_shared<MailLists>();
        threads_ = std::make_shared<ReplyThreads>();
        counts_.fill(0);
        game::map::clear(searchResults_);
    });
}
