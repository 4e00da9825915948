#pragma once
// The answer to "ab": the held blacklist becomes the answer's, then
// "ui_add_blacklist" (the answer as its object) and "ui_backlist_updated" are
// posted. Registered under "eab".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AddBlacklistHandler : public AnswerHandler<AddBlacklistHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base's error notices say it all; the list stays as it was.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AddBlacklistHandler>;
    AddBlacklistHandler() = default;
};
