#pragma once
// The navigation state every open mail carries: the mail on screen, the list
// it was found in (its box and whether that was the box's list or a reply
// thread), which screen shows a mail of a given subtype, how to step to the
// newer or older neighbour of that list and how to close the current mail's
// screen. A plain value held by the menu bar and the command bar of each mail
// screen; it changes only through updateCommands.
//
// The open and close tables are built once, before any screen exists, and
// only read afterwards. GL thread only.

#include <functional>
#include <map>
#include <memory>

#include "Data/Mail/MailData.h"

class MailListData;

// Where a mail screen was opened from.
enum MailDataPlace : int {
    kMailDataPlaceList = 0,    // the list of the mail's box
    kMailDataPlaceThread = 1,  // a reply thread of that box
};

class MailCommands {
public:
    static constexpr int kNoMail = 2147483647;

    using OpenCommand = std::function<void(const std::shared_ptr<MailData>&, MailType, MailDataPlace)>;
    using CloseCommand = std::function<void(const std::shared_ptr<MailData>&)>;

    // Subtype to the fill-and-show of its screen, and to the close of that screen.
    static const std::map<int, OpenCommand>& openMailCommands();
    static const std::map<int, CloseCommand>& closeMailCommands();

    // Records the mail's box, place, id and reply id; a null mail changes nothing.
    void updateCommands(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place);

    MailType getMailType() const { return mailType; }
    MailDataPlace getMailDataPlace() const { return place; }
    int getMailId() const { return mailId; }
    int getReplyId() const { return replyId; }

    // The list the current mail belongs to; null for another place or a list never loaded.
    std::shared_ptr<MailListData> getMailListData() const;
    // The newer and the older neighbour of the current mail; null at the ends.
    std::shared_ptr<MailData> getPrevMail() const;
    std::shared_ptr<MailData> getNextMail() const;

    void openPrevMail() const;
    void openNextMail() const;
    // Sends the read request of target and shows it, closing the current
    // mail's screen first unless both share one; nothing for a null target or
    // one no screen shows.
    void openPrevMail(const std::shared_ptr<MailData>& current, const std::shared_ptr<MailData>& target) const;
    void openNextMail(const std::shared_ptr<MailData>& current, const std::shared_ptr<MailData>& target) const;
    void closeCurrentLayer() const;

    static bool isReportMail(const std::shared_ptr<MailData>& mail);
    static bool isRewardMail(const std::shared_ptr<MailData>& mail);
    static bool isGuideMail(const std::shared_ptr<MailData>& mail);
    static bool hasSamePresentation(const std::shared_ptr<MailData>& a, const std::shared_ptr<MailData>& b);
    static void tryCloseCurrentMail(const std::shared_ptr<MailData>& current, const std::shared_ptr<MailData>& next);

private:
    void openMail(const std::shared_ptr<MailData>& current, const std::shared_ptr<MailData>& target) const;

    MailType mailType = kMailTypeInbox;
    MailDataPlace place = kMailDataPlaceList;
    int mailId = kNoMail;
    int replyId = kNoMail;
};
