#pragma once
// The answer to "gmq": each record of its list "march_queue" is stored in the
// player state in list order (marches it does not name stay as they are),
// then "ui_march_queues_updated" is posted once without an object, also for
// an empty list. An answer without the list changes and posts nothing. A
// refusal posts "ui_march_queues_error" with the answer, after which the
// base adds its own notices. Registered under "egmq".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetMarchQueuesHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetMarchQueuesHandler> getInstance();

    GetMarchQueuesHandler(const GetMarchQueuesHandler&) = delete;
    GetMarchQueuesHandler& operator=(const GetMarchQueuesHandler&) = delete;
    virtual ~GetMarchQueuesHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetMarchQueuesHandler() = default;
};
