#pragma once
// The answer to "db": the held blacklist becomes the answer's, then
// "ui_delete_blacklist" and "ui_backlist_updated" are posted. Registered
// under "edb".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class DeleteBlacklistHandler : public AnswerHandler<DeleteBlacklistHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base's error notices say it all; the list stays as it was.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<DeleteBlacklistHandler>;
    DeleteBlacklistHandler() = default;
};
