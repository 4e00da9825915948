#pragma once
// The answer to the collection of healed soldiers: stores the healing queue
// and the hospital and ends the collection's mark; an error or a malformed
// answer takes the mark back.
// Registered under "esrc". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SoldierRecoverCompleteHandler : public AnswerHandler<SoldierRecoverCompleteHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SoldierRecoverCompleteHandler>;
    SoldierRecoverCompleteHandler() = default;
};
