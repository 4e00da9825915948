#pragma once
// The answer to a war-detail subscription change ("eswdu", on and off
// alike): with "success" it posts "ui_subcribe_war_list_ui_ok" with the
// answer, as the war list's subscription does. A refusal posts
// "ui_subcribe_war_detail_ui_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SubscribeWarDetailUIHandler : public ResponseHandler {
public:
    static std::shared_ptr<SubscribeWarDetailUIHandler> getInstance();

    SubscribeWarDetailUIHandler(const SubscribeWarDetailUIHandler&) = delete;
    SubscribeWarDetailUIHandler& operator=(const SubscribeWarDetailUIHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SubscribeWarDetailUIHandler();

private:
    SubscribeWarDetailUIHandler() = default;
};
