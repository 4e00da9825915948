#pragma once
// The answer to "ab": the held blacklist becomes the answer's, then
// "ui_add_blacklist" (the answer as its object) and "ui_backlist_updated" are
// posted. Registered under "eab".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AddBlacklistHandler : public ResponseHandler {
public:
    static std::shared_ptr<AddBlacklistHandler> getInstance();

    AddBlacklistHandler(const AddBlacklistHandler&) = delete;
    AddBlacklistHandler& operator=(const AddBlacklistHandler&) = delete;
    virtual ~AddBlacklistHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base's error notices say it all; the list stays as it was.
    void onError(int status, const engine::ValueMap& params) override;

private:
    AddBlacklistHandler() = default;
};
