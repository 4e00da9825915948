/*
 * Announces a letter sent to the alliance, by a notice and queued events.
 */
#include "Logic/Alliance/Handler/WriteAllianceLetterHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

void WriteAllianceLetterHandler::onSuccess(const engine::ValueMap& params) {
    // A missing "flag" counts as false, and such an answer ends here without an ok or an error
    // notice.
    if (!try_get_bool_value(params, "flag", false)) return;
    post("ui_write_alliance_letter_ok");
    queueEvents("ui_write_alliance_letter_ok", engine::Value(params));
}

void WriteAllianceLetterHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_write_alliance_letter_error", params);
}
