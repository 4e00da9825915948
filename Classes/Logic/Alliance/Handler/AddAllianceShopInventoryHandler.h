#pragma once
// Stock added to the shop ("ealsi"): with "inventory" the loyalty points and
// the stock are replaced, then "ui_alliance_shop_inventory_updated" (bare)
// and "ui_add_alliance_shop_inventory_ok" (with the answer) are posted. A
// refusal posts "ui_add_alliance_shop_inventory_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AddAllianceShopInventoryHandler : public ResponseHandler {
public:
    static std::shared_ptr<AddAllianceShopInventoryHandler> getInstance();

    AddAllianceShopInventoryHandler(const AddAllianceShopInventoryHandler&) = delete;
    AddAllianceShopInventoryHandler& operator=(const AddAllianceShopInventoryHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~AddAllianceShopInventoryHandler();

private:
    AddAllianceShopInventoryHandler() = default;
};
