#pragma once
// The answer to a war-list subscription change ("eswlu", both on and off):
// with "success" it posts "ui_subcribe_war_list_ui_ok" with the answer as
// object; otherwise nothing. A refusal posts "ui_subcribe_war_list_ui_error"
// with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SubscribeWarListUIHandler : public ResponseHandler {
public:
    static std::shared_ptr<SubscribeWarListUIHandler> getInstance();

    SubscribeWarListUIHandler(const SubscribeWarListUIHandler&) = delete;
    SubscribeWarListUIHandler& operator=(const SubscribeWarListUIHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SubscribeWarListUIHandler();

private:
    SubscribeWarListUIHandler() = default;
};
