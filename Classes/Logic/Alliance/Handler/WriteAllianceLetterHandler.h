#pragma once
// The answer to a letter to all members ("ewal"): with a true "flag" posts "ui_write_alliance_letter_ok" bare
// and queues the info and sound events with the answer; otherwise nothing. A refusal posts
// "ui_write_alliance_letter_error" with the answer. The mail logic registers its own handler under the same code
// after this one. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class WriteAllianceLetterHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<WriteAllianceLetterHandler> getInstance();

    WriteAllianceLetterHandler(const WriteAllianceLetterHandler&) = delete;
    WriteAllianceLetterHandler& operator=(const WriteAllianceLetterHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~WriteAllianceLetterHandler();

private:
    WriteAllianceLetterHandler() = default;
};
