/*
 * Turns the mail actions of the screens into requests, each a short command code with a map of
 * parameters, and hands them to the game client. The answer arrives separately under the command's
 * code with "e" in front, such as "eglbnt" for "glbnt", and the table below ties those codes, and
 * the push "pl", to their handlers. Requests that carry a list of ids share one path that drops
 * empty lists, and only deletion by ids consults the stored mails first. The manager holds no data
 * of its own, so its requests need no particular order.
 */
#include "Logic/Mail/MailManager.h"

#include <memory>
#include <new>
#include <utility>

#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/Handler/SearchUserByNickNameHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/ProcessInstance.h"

namespace {
// The row holds a function instead of a handler instance, so building the table at start-up
// creates no handler; init asks for the instances later.
struct Registration {
    const char* code;
    std::shared_ptr<ResponseHandler> (*handler)();
};

// Gives the handler classes one common signature: the pointer to the concrete handler is converted
// to the base's, which lets a single table column hold them all.
template <class Handler>
std::shared_ptr<ResponseHandler> instanceOf() {
    return Handler::getInstance();
}

// In the order of registration; removed in the same order.
const Registration kRegistrations[] = {
    {"eld", &instanceOf<MailDeleteHandler>},
    {"elr", &instanceOf<MailReadHandler>},
    {"ela", &instanceOf<MailSaveHandler>},
    {"elu", &instanceOf<MailCancelSaveHandler>},
    {"ewl", &instanceOf<MailWriteHandler>},
    {"elre", &instanceOf<MailReplyHandler>},
    {"ewal", &instanceOf<MailAllianceHandler>},
    {"elgara", &instanceOf<LetterGetAttachmentRewardAllHandler>},
    {"elgar", &instanceOf<LetterGetAttachmentRewardHandler>},
    {"egbd", &instanceOf<GetBattleDetailsHandler>},
    {"ewlbu", &instanceOf<WriteLetterByUidHandler>},
    {"egcl", &instanceOf<GetContactsListHandler>},
    {"eglo", &instanceOf<GetLetterOverviewHandler>},
    {"eglbnt", &instanceOf<GetLetterByNewTypeHandler>},
    {"elra", &instanceOf<LetterReadAllHandler>},
    {"elda", &instanceOf<LetterDeleteAllHandler>},
    {"pl", &instanceOf<PushLetterHandler>},
    {"eglg", &instanceOf<GetLetterGroupHandler>},
    {MailManager::kSearchAnswer, &instanceOf<SearchUserByNickNameHandler>},
};

// Keeps order and duplicates: {7, 3, 7} goes out as 7, 3, 7.
engine::Value idList(const std::vector<int>& ids) {
    engine::ValueVector list;
    list.reserve(ids.size());
    for (int id : ids) list.emplace_back(id);
    return engine::Value(std::move(list));
}

// The contact type of a search by keyword.
constexpr int kContactSearchType = 3;
// The player search of the alliance invitation screen.
constexpr int kSearchForInvitation = 1;
}  // namespace

MailManager* MailManager::getInstance() {
    // Its handlers stay registered across an engine reset; it holds nothing else.
    return engine::process_instance::once<MailManager>([] { return new (std::nothrow) MailManager(); },
                                                       engine::process_instance::nothingToReset);
}

// Fetches each handler as its row is added. Without a registry it returns before any handler is
// fetched.
void MailManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const Registration& row : kRegistrations) registry->addHandler(row.code, row.handler());
}

// Removal goes by code alone, so the table must still list the codes that init added.
MailManager::~MailManager() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const Registration& row : kRegistrations) registry->removeHandler(row.code);
}

// Takes the map by value so that it can be moved into the request. Without a client the request is
// dropped, and the caller gets no return value to tell.
void MailManager::send(const std::string& code, engine::ValueMap params) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(code, std::move(params), false));
}

// The box goes out as the number of its enum value, so the values of MailType are part of the
// protocol and renumbering them would ask for other boxes.
void MailManager::doGetMailByType(MailType type, int lastMailId) {
    send("glbnt", {{"type", engine::Value(static_cast<int>(type))}, {"last_mail_id", engine::Value(lastMailId)}});
}

void MailManager::doGetLetterGroup(MailType type, int replyId, int lastMailId) {
    send("glg", {{"type", engine::Value(static_cast<int>(type))},
                 {"reply_id", engine::Value(replyId)},
                 {"last_mail_id", engine::Value(lastMailId)}});
}

void MailManager::doGetLetterOverview() { send("glo", {}); }

void MailManager::doReadMail(const std::vector<int>& mailIds) { doSendMailIdProtocal(mailIds, "lr"); }

void MailManager::doReadAllMail(MailType type) { send("lra", {{"type", engine::Value(static_cast<int>(type))}}); }

// The argument's type picks the overload: a MailType is sent as a box, a plain int as a thread. A
// box number cast to int before the call would therefore name a thread.
void MailManager::doReadAllMail(int replyId) { send("lra", {{"reply_id", engine::Value(replyId)}}); }

// Filters the ids against the stored mails before sending. Given 5 without an attachment, 6 with
// an uncollected one and 7 that the lookup does not find, only 5 goes out; given just 6 and 7,
// nothing is sent.
void MailManager::doDeleteMail(const std::vector<int>& mailIds) {
    const MailDataManager* store = MailDataManager::getInstance();
    if (store == nullptr) return;
    std::vector<int> deletable;
    for (int id : mailIds) {
        if (isDeletable(store->getMailData_(id))) deletable.push_back(id);
    }
    doSendMailIdProtocal(deletable, "ld");
}

// The null test must come first, since the others read the mail. An empty attachment passes
// whatever getAttached gives; with a filled one, 0 keeps the mail and 1 lets it go.
bool MailManager::isDeletable(const std::shared_ptr<MailData>& mail) {
    // A mail with a reward not collected yet stays.
    return mail != nullptr && (mail->getAttachment().empty() || mail->getAttached() != 0);
}

// Unlike deletion by ids, this does not go through isDeletable: only the box is named, and which
// mails go is up to the server.
void MailManager::doDeleteAllMail(MailType type) { send("lda", {{"type", engine::Value(static_cast<int>(type))}}); }

void MailManager::doDeleteAllMail(int replyId) { send("lda", {{"reply_id", engine::Value(replyId)}}); }

void MailManager::doSaveMail(const std::vector<int>& mailIds) { doSendMailIdProtocal(mailIds, "la"); }

void MailManager::doSaveMail(int replyId) { send("la", {{"reply_id", engine::Value(replyId)}}); }

void MailManager::doCancelSaveMail(const std::vector<int>& mailIds) { doSendMailIdProtocal(mailIds, "lu"); }

void MailManager::doCancelSaveMail(int replyId) { send("lu", {{"reply_id", engine::Value(replyId)}}); }

void MailManager::doGetAttachmentReward(int mailId) { send("lgar", {{"letter_id", engine::Value(mailId)}}); }

// Shares "lgara" with the request for a whole box; the key, "ids" or "type", tells them apart.
void MailManager::doGetAttachmentRewards(const std::vector<int>& mailIds) { doSendMailIdProtocal(mailIds, "lgara"); }

void MailManager::doGetAllAttachmentReward(MailType type) {
    send("lgara", {{"type", engine::Value(static_cast<int>(type))}});
}

void MailManager::doGetBattleReportDetails(int mailId, int page) {
    send("gbd", {{"mail_id", engine::Value(mailId)}, {"page", engine::Value(page)}});
}

void MailManager::doGetContactList(int type, int page) {
    send("gcl", {{"type", engine::Value(type)}, {"page", engine::Value(page)}});
}

void MailManager::doGetContactList(const std::string& keyword, int page) {
    // The type must stay equal to the one in mail_notice, for which the contact handler posts the
    // search notice.
    send("gcl", {{"keyword", engine::Value(keyword)},
                 {"type", engine::Value(kContactSearchType)},
                 {"page", engine::Value(page)}});
}

void MailManager::doWritePersonalMail(const std::string& nickname, const std::string& topic, const std::string& message,
                                      const engine::ValueMap& params) {
    // The caller's map is nested under "params", not merged, so its keys cannot clash with "topic"
    // or "message".
    send("wl", {{"target_nickname", engine::Value(nickname)},
                {"topic", engine::Value(topic)},
                {"message", engine::Value(message)},
                {"params", engine::Value(params)}});
}

void MailManager::doWritePersonalMail(int serverId, const std::string& userId, const std::string& topic,
                                      const std::string& message) {
    send("wlbu", {{"server_id", engine::Value(serverId)},
                  {"user_id", engine::Value(userId)},
                  {"topic", engine::Value(topic)},
                  {"message", engine::Value(message)}});
}

void MailManager::doWritePersonalMail(const std::shared_ptr<MailData>& mail, const std::string& message) {
    if (mail == nullptr) return;
    const GameUser* user = GameUser::getInstance();
    // Server and user id must both match: for player "5" on server 1, a mail owned by "5" on
    // server 2 is someone else's. Without a user the mail counts as someone else's too, and the
    // letter goes to its owner.
    const bool mine =
        user != nullptr && user->getServerId() == mail->getOwnerServerId() && user->getId() == mail->getOwnerId();
    if (mine) {
        doWritePersonalMail(mail->getTargetServerId(), mail->getTargetId(), "From: " + mail->getOwnerName(), message);
    } else {
        doWritePersonalMail(mail->getOwnerServerId(), mail->getOwnerId(), "To: " + mail->getOwnerName(), message);
    }
}

void MailManager::doReplyMail(const std::string& topic, const std::string& message, int replyId, int answeredMailId,
                              const engine::ValueMap& params) {
    // Two ids travel together: "reply_id" for the thread and "original_mail_id" for the mail being
    // answered.
    send("lre", {{"topic", engine::Value(topic)},
                 {"message", engine::Value(message)},
                 {"reply_id", engine::Value(replyId)},
                 {"original_mail_id", engine::Value(answeredMailId)},
                 {"params", engine::Value(params)}});
}

void MailManager::doAllianceMail(const std::string& topic, const std::string& message,
                                 const engine::ValueMap& params) {
    send("wal", {{"topic", engine::Value(topic)}, {"message", engine::Value(message)}, {"params", engine::Value(params)}});
}

void MailManager::doSearchUserByNickName(const std::string& nickname) {
    send("subn", {{"nickname", engine::Value(nickname)}});
}

// Uses the same command as the plain search, so both answers reach the same handler and replace
// the same stored results.
void MailManager::doSearchUserForInvitation(const std::string& nickname) {
    send("subn", {{"nickname", engine::Value(nickname)}, {"type", engine::Value(kSearchForInvitation)}});
}

void MailManager::doSendMailIdProtocal(const std::vector<int>& mailIds, const std::string& code) {
    // This one guard covers the id lists of read, delete, save, unsave and reward requests.
    if (mailIds.empty()) return;
    send(code, {{"ids", idList(mailIds)}});
}
