#pragma once
// The answer to "mc", the completed march's record: it is stored in the player
// state; when the player then holds that march, "ui_march_queues_updated" is
// posted with the answer and the info and sound events of that name are
// queued, else "user_data_error" is posted without an object. An answer
// without "id" names no march: the assertion line is logged and nothing is
// stored or posted. Errors are left to the base. Registered under "emc".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class MarchCompleteHandler : public AnswerHandler<MarchCompleteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<MarchCompleteHandler>;
    MarchCompleteHandler() = default;
};
