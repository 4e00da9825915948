#pragma once
// The answer to the alliance name check ("ecan"): posts "ui_check_alliance_name_ok" with the answer when it
// holds "legal"; nothing is stored here. A refusal posts "ui_check_alliance_name_error" with the answer. GL
// thread (the base schedules onSuccess and onError there).
// An answer without "legal" or of the wrong shape (alliance_answer::wellFormedMembership) is logged, dropped
// and refused: "ui_check_alliance_name_error" with the answer.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CheckAllianceNameHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<CheckAllianceNameHandler> getInstance();

    CheckAllianceNameHandler(const CheckAllianceNameHandler&) = delete;
    CheckAllianceNameHandler& operator=(const CheckAllianceNameHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CheckAllianceNameHandler();

private:
    CheckAllianceNameHandler() = default;
};
