#pragma once
// The prison list of a player ("egcal"): replaces the held prisoners and
// posts "building_ui_prison_data_updated" with the answer.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetCaptureListHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetCaptureListHandler> getInstance();

    GetCaptureListHandler(const GetCaptureListHandler&) = delete;
    GetCaptureListHandler& operator=(const GetCaptureListHandler&) = delete;
    virtual ~GetCaptureListHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetCaptureListHandler() = default;
};
