#pragma once
// The answer to "gb": the held blacklist becomes the answer's, then
// "ui_backlist_updated" is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BlalcklistHandler : public ResponseHandler {
public:
    static std::shared_ptr<BlalcklistHandler> getInstance();

    BlalcklistHandler(const BlalcklistHandler&) = delete;
    BlalcklistHandler& operator=(const BlalcklistHandler&) = delete;
    virtual ~BlalcklistHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    BlalcklistHandler() = default;
};
