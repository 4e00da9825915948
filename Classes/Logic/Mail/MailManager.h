#pragma once
// The one entry through which the screens ask the game server about mail:
// box pages and reply threads, read, delete, save and unsave marks,
// attachments, letters, replies and alliance mails, contacts, player search
// and battle report pages. Every request goes out at once through the
// client's one send; none changes the mail data (the answers' handlers do).
// Creating the manager registers the handlers of every mail answer and of
// the new-mail push "pl"; made after the alliance logic, its "ewal" is the
// registration in force. Lists of ids that end up empty send nothing.
//
// Use: MailManager::getInstance()->doGetMailByType(kMailTypeInbox, 0). GL
// thread; the manager is made once on first call.

#include <memory>
#include <string>
#include <vector>

#include "Data/Mail/MailData.h"
#include "base/Value.h"
#include "core/ProcessInstance.h"

class MailManager {
public:
    static constexpr const char* kSearchAnswer = "esubn";

    // The process-wide manager; null only when it could not be allocated.
    static MailManager* getInstance();

    MailManager(const MailManager&) = delete;
    MailManager& operator=(const MailManager&) = delete;
    // Removes the registrations of init.
    ~MailManager();

    // "glbnt": a page of the box older than lastMailId (0 for the first).
    void doGetMailByType(MailType type, int lastMailId);
    // "glg": a page of a reply thread.
    void doGetLetterGroup(MailType type, int replyId, int lastMailId);
    // "glo", no parameters.
    void doGetLetterOverview();
    // "lr" with "ids".
    void doReadMail(const std::vector<int>& mailIds);
    // "lra" for a box ("type") or a thread ("reply_id").
    void doReadAllMail(MailType type);
    void doReadAllMail(int replyId);
    // "ld" with the ids of held mails whose attachment is empty or collected.
    void doDeleteMail(const std::vector<int>& mailIds);
    // What doDeleteMail sends: a held mail whose attachment is empty or collected.
    static bool isDeletable(const std::shared_ptr<MailData>& mail);
    // "lda" for a box or a thread.
    void doDeleteAllMail(MailType type);
    void doDeleteAllMail(int replyId);
    // "la" / "lu" with "ids", or with "reply_id" for a thread.
    void doSaveMail(const std::vector<int>& mailIds);
    void doSaveMail(int replyId);
    void doCancelSaveMail(const std::vector<int>& mailIds);
    void doCancelSaveMail(int replyId);
    // "lgar" with "letter_id"; "lgara" with "ids" or with "type".
    void doGetAttachmentReward(int mailId);
    void doGetAttachmentRewards(const std::vector<int>& mailIds);
    void doGetAllAttachmentReward(MailType type);
    // "gbd" with "mail_id" and "page".
    void doGetBattleReportDetails(int mailId, int page);
    // "gcl" with "type" and "page"; by keyword with "keyword", type 3 and "page".
    void doGetContactList(int type, int page);
    void doGetContactList(const std::string& keyword, int page);
    // "wl" to a player by name with the compose screen's "params".
    void doWritePersonalMail(const std::string& nickname, const std::string& topic, const std::string& message,
                             const engine::ValueMap& params);
    // "wlbu" to a player by server and user id.
    void doWritePersonalMail(int serverId, const std::string& userId, const std::string& topic,
                             const std::string& message);
    // "wlbu" answering a mail: to its recipient ("From: " + sender's name)
    // when the player wrote it, else to its sender ("To: " + sender's name).
    void doWritePersonalMail(const std::shared_ptr<MailData>& mail, const std::string& message);
    // "lre": an answer in a thread.
    void doReplyMail(const std::string& topic, const std::string& message, int replyId, int answeredMailId,
                     const engine::ValueMap& params);
    // "wal": a mail to the whole alliance.
    void doAllianceMail(const std::string& topic, const std::string& message, const engine::ValueMap& params);
    // "subn": "nickname"; for the invitation screen with "type" 1 too.
    void doSearchUserByNickName(const std::string& nickname);
    void doSearchUserForInvitation(const std::string& nickname);
    // {"ids": the ids in order} under the code; nothing for an empty list.
    void doSendMailIdProtocal(const std::vector<int>& mailIds, const std::string& code);

private:
    MailManager() = default;
    friend class engine::process_instance::Steps;  // runs the private init
    void init();
    static void send(const std::string& code, engine::ValueMap params);
};
