#pragma once
// The answer "ebi" to an item purchase ("bi"): its "item_list" replaces the
// player's items and "ui_buy_item_ok" is posted; with "item_id" (the bought
// item was used) an info event "ui_use_item_ok" with the answer and its sound
// event are queued. An answer without a list changes and posts nothing. A
// refusal posts "ui_buy_item_error" with the answer, so that a screen waiting
// for the purchase stops waiting. GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class BuyItemHandler : public AnswerHandler<BuyItemHandler> {
public:
    static constexpr const char* kBought = "ui_buy_item_ok";
    static constexpr const char* kError = "ui_buy_item_error";

    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<BuyItemHandler>;
    BuyItemHandler() = default;
};
