#pragma once
// The push "pil": its "item_list" replaces the player's items, its
// "on_sale_ids" the shop's on-sale ids, and "ui_push_item_list" is posted
// without payload, with or without them. onError does nothing. GL thread.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushItemListHandler : public ResponseHandler {
public:
    static constexpr const char* kPushed = "ui_push_item_list";

    static std::shared_ptr<PushItemListHandler> getInstance();

    PushItemListHandler(const PushItemListHandler&) = delete;
    PushItemListHandler& operator=(const PushItemListHandler&) = delete;
    virtual ~PushItemListHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushItemListHandler() = default;
};
