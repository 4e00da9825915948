#pragma once
// The answer to "ukt", a kingdom title revoked: as the grant's answer, with
// "ui_unset_kingdom_title_ok". Registered under "eukt".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class UnSetKingdomTitleHandler : public ResponseHandler {
public:
    static std::shared_ptr<UnSetKingdomTitleHandler> getInstance();

    UnSetKingdomTitleHandler(const UnSetKingdomTitleHandler&) = delete;
    UnSetKingdomTitleHandler& operator=(const UnSetKingdomTitleHandler&) = delete;
    virtual ~UnSetKingdomTitleHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    UnSetKingdomTitleHandler() = default;
};
