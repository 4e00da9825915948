#pragma once
// The mails of one mail box (MailListData) or of one reply thread
// (MailReplyListData) as far as the client has received them, newest first
// after every sorting operation, with the total the server last reported.
// Merging a mail whose id is held updates that record in place (every holder
// sees the change), never duplicates it. Records are shared with the screens
// and typed views; a record's id is its key here and is not changed while a
// list holds it. Lookups by id go through an index, so a page merges in time
// linear in its size.
//
// GL thread only; no lock of its own (the mail data holds its lock while it
// adds or removes).

#include <memory>
#include <unordered_map>
#include <vector>

#include "Data/Mail/MailData.h"
#include "base/Value.h"

class MailListData {
public:
    using Mails = std::vector<std::shared_ptr<MailData>>;

    virtual ~MailListData() = default;

    // One mail map: a map without "id" is ignored; the held record of that id
    // is filled again, else a new one is appended. In a box a reply with more
    // than one message shows as a folder. Not sorted.
    virtual void addData(const engine::ValueMap& map);
    // Every element that is a map through addData, then one sort.
    void addDatas(const engine::ValueVector& mails);
    void addDataAndSort(const engine::ValueMap& map);
    // Replaces the held record of the same id by this one (not a copy); null
    // changes nothing.
    void addDataAndSort(const std::shared_ptr<MailData>& mail);
    // The first mail with the id (or reply id); nothing when none.
    void removeData(int mailId);
    void removeDataByReplyId(int replyId);
    void removeDatas(const std::vector<int>& mailIds);
    void removeAllDatas();
    // The viewed mark of every mail but folder rows; the saved mark of all.
    void markAllMailsAsRead(bool read);
    void markAllMailsAsSaved(bool saved);

    // 0 for an empty list.
    int getFirstMailId() const;
    int getLastMailId() const;
    size_t size() const { return mails_.size(); }
    bool empty() const { return mails_.empty(); }
    // Null when none.
    std::shared_ptr<MailData> getMailData(int mailId) const;
    std::shared_ptr<MailData> getMailDataByReplyId(int replyId) const;
    // The neighbours towards the front (newer) and the end (older); null at
    // the ends and for an id not held.
    std::shared_ptr<MailData> getPrevMailData(int mailId) const;
    std::shared_ptr<MailData> getNextMailData(int mailId) const;
    std::vector<int> getMailIds() const;
    Mails getMailSubType(int subType) const;
    const Mails& getMails() const { return mails_; }

    int getNumTotalMails() const { return numTotalMails_; }
    void setNumTotalMails(int total) { numTotalMails_ = total; }
    bool isFirstRequestData() const { return firstRequestData_; }
    void setFirstRequestData(bool first) { firstRequestData_ = first; }

protected:
    // The held or a new record of the map's id, filled from the map; null
    // for a map without "id".
    std::shared_ptr<MailData> mergeData(const engine::ValueMap& map);
    void sort();

private:
    // The record of the id in mails_, from the index; null when none.
    std::shared_ptr<MailData> indexed(int mailId) const;
    void rebuildIndex() const;
    // Takes the records out of mails_ and the index.
    void erase(const std::vector<const MailData*>& records);

    Mails mails_;
    // Id -> the first record of mails_ with that id.
    mutable std::unordered_map<int, std::shared_ptr<MailData>> byId_;
    int numTotalMails_ = 0;
    bool firstRequestData_ = true;
};

class MailReplyListData : public MailListData {
public:
    // As a box's, but inside a thread no message shows as a folder.
    void addData(const engine::ValueMap& map) override;
};
