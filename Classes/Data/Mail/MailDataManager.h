#pragma once
// The mail data: one newest-first list per mail box (MailType 1 to 7), the
// reply threads of each box by reply id, the count of each box as the mail
// overview sets it, the contact pages by contact type, the last player search
// results and the detail pages of the battle report being viewed. The mail
// logic's handlers and the alliance logic's invitation list write it; the
// mail, HUD, alliance and search screens read it. Every reset of the engine
// or of the account empties it.
//
// Threads: in a box a thread is represented by one entry, the first whose
// reply id is the thread's; the thread list of (box, reply id) holds the
// messages. Box 6 holds saved copies that keep their own box's type.
//
// GL thread; the operations that change the containers hold the mail data's
// recursive lock, the getters and lookups run without it. A failure inside
// a locked operation is logged ("MailDataManager logic error %s" /
// "MailDataManager error %s") and ends the operation.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "Data/Mail/BattleReportDetail.h"
#include "Data/Mail/ContactData.h"
#include "Data/Mail/MailData.h"
#include "Data/Mail/MailListData.h"
#include "Data/Mail/UserSearchResult.h"
#include "base/Value.h"
#include "core/ProcessInstance.h"

class MailDataManager {
public:
    static constexpr int kFirstMailType = ::kFirstMailType;
    static constexpr int kLastMailType = ::kLastMailType;

    using MailCount = std::array<int, kLastMailType>;
    using MailLists = std::map<MailType, std::shared_ptr<MailListData>>;
    using ReplyThreads = std::map<MailType, std::map<int, std::shared_ptr<MailReplyListData>>>;
    using ContactPages = std::unordered_map<int, std::shared_ptr<ContactPageData>>;
    using SearchResults = std::vector<std::shared_ptr<UserSearchResult>>;

    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static MailDataManager* getInstance();

    MailDataManager(const MailDataManager&) = delete;
    MailDataManager& operator=(const MailDataManager&) = delete;

    // The detail pages, shared: a window that keeps them reads valid pages
    // after a reset, which makes new ones for the store.
    std::shared_ptr<BattleReportDetailPageData> getBattleReportDetailPageData() const { return battleDetails_; }

    const ContactPages& getContactPages() const { return contactPages_; }
    // Never null: a type without pages gives one shared empty page set.
    ContactPageData* getContactPageData(int type) const;
    // A contact page answer, stored under its "type"; nothing without one.
    void addContactPageData(const engine::ValueMap& answer);

    // Null when the box or the thread has none.
    std::shared_ptr<MailListData> getMailListData(MailType type) const;
    std::shared_ptr<MailReplyListData> getMailReplyListData(MailType type, int replyId) const;

    // A pushed mail: nothing without "type"; else read into a new record and
    // filed by the typed form.
    void addMailDataAndSort(const engine::ValueMap& map);
    // Files a copy of the mail in the box; a reply meeting its thread's entry
    // goes into the thread with that entry, and the box then holds a copy of
    // the reply carrying the thread's size. Null changes nothing.
    void addMailDataAndSort(MailType type, const std::shared_ptr<MailData>& mail);
    // A page of a box, or of a reply thread, merged with the server's total.
    // Adding to a type outside 1 to 7 changes nothing.
    void addMailListData(MailType type, const engine::ValueVector& mails, int total);
    void addMailListData(MailType type, int replyId, const engine::ValueVector& mails, int total);

    // The first mail with the id in the boxes (ascending type), then in the
    // threads (ascending type and reply id); null when none holds it.
    std::shared_ptr<MailData> getMailData_(int mailId) const;
    // In the box for reply id 0 or the mail's own id, else in every thread of
    // the box.
    std::shared_ptr<MailData> getMailData(MailType type, int mailId, int replyId) const;
    // A deleted mail: out of the first box and the first thread that hold it.
    void removeMailData(int mailId);
    // A mail taken out of a box, with its thread when it is a folder.
    void removeMailData(MailType type, const std::shared_ptr<MailData>& mail);
    // The save star set or cleared: archived marks and the saved box's copy.
    void saveMail(const std::shared_ptr<MailData>& mail);
    void cancelSaveMail(const std::shared_ptr<MailData>& mail);

    // Replaces the stored results by one per element that is a map (others
    // are skipped).
    void addUserSearchResults(const engine::ValueVector& players);
    SearchResults getUserSearchResults() const;
    void resetUserSearchResults();

    // Types 1 to 7 only; a negative count is logged and stored all the same.
    void setMailCount(int type, int count);
    // 0 for any other type.
    int getMailCount(int type) const;

    void resetAllData();

private:
    MailDataManager();
    friend class engine::process_instance::Steps;  // runs the private init
    void init();
    // Runs the change under the lock; a failure is logged after the unlock.
    void locked(const std::function<void()>& change);
    std::shared_ptr<MailListData> listOf(MailType type);
    std::shared_ptr<MailReplyListData> threadOf(MailType type, int replyId);

    std::shared_ptr<BattleReportDetailPageData> battleDetails_;
    ContactPages contactPages_;
    std::shared_ptr<MailLists> lists_;
    std::shared_ptr<ReplyThreads> threads_;
    MailCount counts_{};
    SearchResults searchResults_;
    mutable std::recursive_mutex mutex_;
};
