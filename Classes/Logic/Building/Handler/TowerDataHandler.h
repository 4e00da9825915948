#pragma once
// The watchtower's alarm page ("eost"): the alarm list reads the answer, then
// "ui_tower_data_updated".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class TowerDataHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<TowerDataHandler> getInstance();

    TowerDataHandler(const TowerDataHandler&) = delete;
    TowerDataHandler& operator=(const TowerDataHandler&) = delete;
    virtual ~TowerDataHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    TowerDataHandler() = default;
};
