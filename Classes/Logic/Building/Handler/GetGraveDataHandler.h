#pragma once
// The grave of a player ("egci"): stores the heroes that player killed and
// lost under the scalar "target_uid" read as text, and posts
// "building_ui_grave_data_updated" with the answer. An answer whose
// "target_uid" is missing or not scalar is ignored.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetGraveDataHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetGraveDataHandler> getInstance();

    GetGraveDataHandler(const GetGraveDataHandler&) = delete;
    GetGraveDataHandler& operator=(const GetGraveDataHandler&) = delete;
    virtual ~GetGraveDataHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetGraveDataHandler() = default;
};
