#pragma once
// The answer to the alliance settings ("eas"): posts "ui_change_alliance_setting_ok" with the answer only when
// it holds "flag"; nothing is stored here. A refusal posts "ui_change_alliance_setting_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AllianceSettingHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<AllianceSettingHandler> getInstance();

    AllianceSettingHandler(const AllianceSettingHandler&) = delete;
    AllianceSettingHandler& operator=(const AllianceSettingHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~AllianceSettingHandler();

private:
    AllianceSettingHandler() = default;
};
