#pragma once
// The handlers of the mail answers and of the new-mail push, one instance
// each, registered by MailManager under their codes. Each changes the mail
// data as its answer says and then posts its notices: the immediate notice,
// then the queued info and sound events. An answer without the keys a handler
// needs (or with a list or map key of another kind) changes nothing and
// posts nothing. A refusal reaches onError: the three writing handlers and
// the alliance mail post "ui_mail_fail" with the refusal, so the compose
// screen stops waiting; the others add nothing to the base's error notices.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/Mail/Handler/MailHandler.h"

namespace mail_notice {
constexpr const char* kListUpdated = "ui_mail_list_updated";
constexpr const char* kOverview = "ui_get_letter_overview_ok";
constexpr const char* kNewMailPushed = "ui_new_mail_pushed";
constexpr const char* kUpdate = "ui_mail_update";
constexpr const char* kReadAll = "ui_letter_read_all_ok";
constexpr const char* kDelete = "ui_mail_delete";
constexpr const char* kAttachmentReward = "ui_mail_attachment_reward_update";
constexpr const char* kAttachmentRewardAll = "ui_letter_get_attachment_reward_all_ok";
constexpr const char* kWrite = "ui_mail_write";
constexpr const char* kReply = "ui_mail_reply";
constexpr const char* kAlliance = "ui_mail_alliance";
constexpr const char* kFail = "ui_mail_fail";
constexpr const char* kContactList = "ui_get_contact_list_ok";
constexpr const char* kContactSearchList = "ui_get_contact_search_list_ok";
constexpr const char* kBattleDetails = "ui_get_battle_report_detail_list_ok";
// The contact type of a search by keyword.
constexpr int kContactSearchType = 3;
}  // namespace mail_notice

// "eglbnt": "type" and the list "list" merged into that box with the total
// "count" (0 when absent).
MAIL_HANDLER(GetLetterByNewTypeHandler);
// "eglg": "type", "reply_id" and the list "list" merged into that thread.
MAIL_HANDLER(GetLetterGroupHandler);
// "eglo", also unprompted: every box count present ("inbox" ... "gather_report").
MAIL_HANDLER(GetLetterOverviewHandler);
// "pl": the map "letter_item" filed as a new mail (nothing stored without its
// "type"); the notice and the info event with the item, no sound.
MAIL_HANDLER(PushLetterHandler);
// "elr": the listed mails marked read, but folder rows; the notice with the
// answer only when one of them was unread.
MAIL_HANDLER(MailReadHandler);
// "elra": the notice with the answer.
MAIL_HANDLER(LetterReadAllHandler);
// "eld": the listed mails out of the mail data; the notice with the answer and
// both events, also for an empty list.
MAIL_HANDLER(MailDeleteHandler);
// "elda": the bare notice and the sound event.
MAIL_HANDLER(LetterDeleteAllHandler);
// "ela": the screens marked the mails saved already; the notice.
MAIL_HANDLER(MailSaveHandler);
// "elu": the listed saved mails unsaved; the notice.
MAIL_HANDLER(MailCancelSaveHandler);
// "elgar": the held mail of "letter_id" takes the answer's "attachment" (empty
// when absent) and is marked collected; nothing for a mail not held.
MAIL_HANDLER(LetterGetAttachmentRewardHandler);
// "elgara": the notice with the answer.
MAIL_HANDLER(LetterGetAttachmentRewardAllHandler);
// "ewl", "ewlbu", "elre", "ewal": the notice and the events of a written mail.
MAIL_HANDLER_WITH_ERROR(MailWriteHandler);
MAIL_HANDLER_WITH_ERROR(WriteLetterByUidHandler);
MAIL_HANDLER_WITH_ERROR(MailReplyHandler);
MAIL_HANDLER_WITH_ERROR(MailAllianceHandler);
// "egcl": the contact page stored under its "type"; the list notice, then the
// search notice for type 3.
MAIL_HANDLER(GetContactsListHandler);
// "egbd": the answer read into the battle report detail pages.
MAIL_HANDLER(GetBattleDetailsHandler);
