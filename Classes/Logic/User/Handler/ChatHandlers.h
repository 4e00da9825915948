#pragma once
// The chat answers beside the list's (GetChatMessageListHandler):
// - SendChatMessageHandler ("escm"): stores the answer's "chat_list" in its
//   channel as the list answer does, posts "ui_message_updated" (the answer
//   as object) and "ui_message_sent", then queues one info and sound event
//   pair "ui_message_sent" (the answer as data) per message of the player's
//   own; a refusal posts "ui_message_sent_error". An answer without
//   "chat_channel" or "chat_list" posts nothing.
// - MessageTipsHandler ("pmt"): a push with "type" is posted on as
//   "ui_message_tips_updated" (the push as object); one without is ignored.
// GL thread for every handler here (the base schedules onSuccess and onError there).

#include "Logic/User/Handler/UserAnswerHandler.h"

KC_USER_ANSWER_HANDLER_WITH_ERROR(SendChatMessageHandler);
KC_USER_ANSWER_HANDLER(MessageTipsHandler);
