#pragma once
// The answer to the alliance news ("egan"): the answer's "news_list" replaces all news (none without it) and
// "ui_get_alliance_news" is posted bare. A refusal posts "ui_get_alliance_news_error" with the answer. GL thread
// (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceNewsHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceNewsHandler> getInstance();

    GetAllianceNewsHandler(const GetAllianceNewsHandler&) = delete;
    GetAllianceNewsHandler& operator=(const GetAllianceNewsHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceNewsHandler();

private:
    GetAllianceNewsHandler() = default;
};
