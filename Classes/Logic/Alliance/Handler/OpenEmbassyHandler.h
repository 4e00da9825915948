#pragma once
// The reinforcements stationed in the player's city ("eoe"): the whole answer
// replaces the embassy record, then "ui_get_alliance_reinforce_list_ok" is
// posted with the answer. A refusal posts
// "ui_get_alliance_reinforce_list_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class OpenEmbassyHandler : public ResponseHandler {
public:
    static std::shared_ptr<OpenEmbassyHandler> getInstance();

    OpenEmbassyHandler(const OpenEmbassyHandler&) = delete;
    OpenEmbassyHandler& operator=(const OpenEmbassyHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~OpenEmbassyHandler();

private:
    OpenEmbassyHandler() = default;
};
