#pragma once
// The answer to "ra": with a number "diamond" the rating reward is set and
// "ui_rate_ok" posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class RatingHandler : public ResponseHandler {
public:
    static std::shared_ptr<RatingHandler> getInstance();

    RatingHandler(const RatingHandler&) = delete;
    RatingHandler& operator=(const RatingHandler&) = delete;
    virtual ~RatingHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    RatingHandler() = default;
};
