#pragma once
// The starred shop items ("egfail"): with "favorite_item_list" the stored
// set is replaced, then "ui_favorite_alliance_item_list_updated" is posted
// bare. A refusal posts "ui_get_favorite_alliance_item_list_error" with the
// answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetFavoriteAllianceItemListHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetFavoriteAllianceItemListHandler> getInstance();

    GetFavoriteAllianceItemListHandler(const GetFavoriteAllianceItemListHandler&) = delete;
    GetFavoriteAllianceItemListHandler& operator=(const GetFavoriteAllianceItemListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetFavoriteAllianceItemListHandler();

private:
    GetFavoriteAllianceItemListHandler() = default;
};
