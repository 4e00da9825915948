#pragma once
// The answer to leaving the alliance ("eqa"): posts "ui_quit_alliance_ok" with the answer only when it holds
// "flag"; nothing is stored here: the alliance data empties itself on that notice. A refusal posts
// "ui_quit_alliance_error" with the answer. GL thread (the base schedules onSuccess and onError there).
// An answer without "flag" is logged and dropped.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class QuitAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<QuitAllianceHandler> getInstance();

    QuitAllianceHandler(const QuitAllianceHandler&) = delete;
    QuitAllianceHandler& operator=(const QuitAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~QuitAllianceHandler();

private:
    QuitAllianceHandler() = default;
};
