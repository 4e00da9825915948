#pragma once
// The answer to a letter to all members ("ewal"): with a true "flag" posts "ui_write_alliance_letter_ok" bare
// and queues the info and sound events with the answer; otherwise nothing. A refusal posts
// "ui_write_alliance_letter_error" with the answer. The mail logic registers its own handler under the same code
// after this one. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class WriteAllianceLetterHandler : public AnswerHandler<WriteAllianceLetterHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<WriteAllianceLetterHandler>;
    WriteAllianceLetterHandler() = default;
};
