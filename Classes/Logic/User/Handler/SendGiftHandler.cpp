/*
 * Tells the screens that the gift was answered; the answer's content is not read.
 */
#include "Logic/User/Handler/SendGiftHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

void SendGiftHandler::onSuccess(const engine::ValueMap& params) { user_answer::post(notice::kUiSendGiftUpdated); }
