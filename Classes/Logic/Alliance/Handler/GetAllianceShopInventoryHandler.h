#pragma once
// The shop's stock ("egasi"): with "inventory" the alliance's loyalty points
// ("points", when present) and the whole stock are replaced, then
// "ui_alliance_shop_inventory_updated" is posted bare. A refusal posts
// "ui_get_alliance_shop_inventory_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceShopInventoryHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetAllianceShopInventoryHandler> getInstance();

    GetAllianceShopInventoryHandler(const GetAllianceShopInventoryHandler&) = delete;
    GetAllianceShopInventoryHandler& operator=(const GetAllianceShopInventoryHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceShopInventoryHandler();

private:
    GetAllianceShopInventoryHandler() = default;
};
