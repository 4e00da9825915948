#pragma once
// The push "pra": with a number "diamond" and a text "url" the rating
// button is shown with that reward and link. Nothing is posted.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushRatingHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushRatingHandler> getInstance();

    PushRatingHandler(const PushRatingHandler&) = delete;
    PushRatingHandler& operator=(const PushRatingHandler&) = delete;
    virtual ~PushRatingHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushRatingHandler() = default;
};
