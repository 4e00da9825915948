#pragma once
// The answer "ebi" to an item purchase ("bi"): the bought items arrive by the
// item-list push ("pil"), so a success changes nothing here. A refusal posts
// "ui_buy_item_error" with the answer, so that a screen waiting for the
// purchase stops waiting. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BuyItemHandler : public ResponseHandler {
public:
    static constexpr const char* kError = "ui_buy_item_error";

    static std::shared_ptr<BuyItemHandler> getInstance();

    BuyItemHandler(const BuyItemHandler&) = delete;
    BuyItemHandler& operator=(const BuyItemHandler&) = delete;
    virtual ~BuyItemHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    BuyItemHandler() = default;
};
