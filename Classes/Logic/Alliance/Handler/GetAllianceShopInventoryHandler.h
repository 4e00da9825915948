#pragma once
// The shop's stock ("egasi"): with "inventory" the alliance's loyalty points
// ("points", when present) and the whole stock are replaced, then
// "ui_alliance_shop_inventory_updated" is posted bare. A refusal posts
// "ui_get_alliance_shop_inventory_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceShopInventoryHandler : public AnswerHandler<GetAllianceShopInventoryHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceShopInventoryHandler>;
    GetAllianceShopInventoryHandler() = default;
};
