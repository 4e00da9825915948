#pragma once
// The answer to a call for alliance help: posts "ui_call_alliance_help_ok"
// with the answer as object, only when it holds "flag"; nothing is stored.
// A refusal posts "ui_call_alliance_help_error" with the answer. Registered
// under "ecah".
// An answer without "flag" is logged and dropped.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CallAllianceHelpHandler : public ResponseHandler {
public:
    static std::shared_ptr<CallAllianceHelpHandler> getInstance();

    CallAllianceHelpHandler(const CallAllianceHelpHandler&) = delete;
    CallAllianceHelpHandler& operator=(const CallAllianceHelpHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CallAllianceHelpHandler();

private:
    CallAllianceHelpHandler() = default;
};
