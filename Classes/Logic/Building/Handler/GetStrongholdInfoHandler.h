#pragma once
// The stronghold information ("egshi"): barracks, traps, hospital and the
// embassy's reinforcements, each when present, then
// "ui_get_stronghold_info_ok". The embassy map updates the city's
// reinforcement record of the alliance data in place.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetStrongholdInfoHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetStrongholdInfoHandler> getInstance();

    GetStrongholdInfoHandler(const GetStrongholdInfoHandler&) = delete;
    GetStrongholdInfoHandler& operator=(const GetStrongholdInfoHandler&) = delete;
    virtual ~GetStrongholdInfoHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetStrongholdInfoHandler() = default;
};
