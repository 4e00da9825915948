#pragma once
// Every reinforcement sent home ("ertbe"): the whole answer replaces the
// embassy record, then "ui_repatriate_alliance_reinforce_ok" is posted with
// the answer. A refusal posts "ui_repatriate_alliance_reinforce_error" with
// the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class RemandTroopsByEmbassyHandler : public ResponseHandler {
public:
    static std::shared_ptr<RemandTroopsByEmbassyHandler> getInstance();

    RemandTroopsByEmbassyHandler(const RemandTroopsByEmbassyHandler&) = delete;
    RemandTroopsByEmbassyHandler& operator=(const RemandTroopsByEmbassyHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~RemandTroopsByEmbassyHandler();

private:
    RemandTroopsByEmbassyHandler() = default;
};
