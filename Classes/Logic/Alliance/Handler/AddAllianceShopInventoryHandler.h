#pragma once
// Stock added to the shop ("ealsi"): with "inventory" the loyalty points and
// the stock are replaced, then "ui_alliance_shop_inventory_updated" (bare)
// and "ui_add_alliance_shop_inventory_ok" (with the answer) are posted. A
// refusal posts "ui_add_alliance_shop_inventory_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AddAllianceShopInventoryHandler : public AnswerHandler<AddAllianceShopInventoryHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AddAllianceShopInventoryHandler>;
    AddAllianceShopInventoryHandler() = default;
};
