#pragma once
// The answer to "db": the held blacklist becomes the answer's, then
// "ui_delete_blacklist" and "ui_backlist_updated" are posted. Registered
// under "edb".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DeleteBlacklistHandler : public ResponseHandler {
public:
    static std::shared_ptr<DeleteBlacklistHandler> getInstance();

    DeleteBlacklistHandler(const DeleteBlacklistHandler&) = delete;
    DeleteBlacklistHandler& operator=(const DeleteBlacklistHandler&) = delete;
    virtual ~DeleteBlacklistHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base's error notices say it all; the list stays as it was.
    void onError(int status, const engine::ValueMap& params) override;

private:
    DeleteBlacklistHandler() = default;
};
