#pragma once
// The answer to "gfrl": with a "list" that is a list, the first-ranked
// entries of its boards are stored and "ui_first_rank_list_updated" posted;
// otherwise nothing happens. A refusal posts "ui_first_rank_list_error".
// Registered under "egfrl".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetFirstRankingListHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetFirstRankingListHandler> getInstance();

    GetFirstRankingListHandler(const GetFirstRankingListHandler&) = delete;
    GetFirstRankingListHandler& operator=(const GetFirstRankingListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetFirstRankingListHandler();

private:
    GetFirstRankingListHandler() = default;
};
