#pragma once
// The answer to "grl": with "type", the board's entries and the player's rank
// are stored (a missing list keeps the board) and "ui_rank_list_updated" is
// posted with the answer itself as the object; without "type" nothing happens.
// A refusal posts "ui_rank_list_error".
// Registered under "egrl".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetRankingListHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetRankingListHandler> getInstance();

    GetRankingListHandler(const GetRankingListHandler&) = delete;
    GetRankingListHandler& operator=(const GetRankingListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetRankingListHandler();

private:
    GetRankingListHandler() = default;
};
