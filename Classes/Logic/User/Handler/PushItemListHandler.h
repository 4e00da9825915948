#pragma once
// The push "pil": its "item_list" replaces the player's items, its
// "on_sale_ids" the shop's on-sale ids, and "ui_push_item_list" is posted
// without payload, with or without them. onError does nothing. GL thread.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushItemListHandler : public AnswerHandler<PushItemListHandler> {
public:
    static constexpr const char* kPushed = "ui_push_item_list";

    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushItemListHandler>;
    PushItemListHandler() = default;
};
