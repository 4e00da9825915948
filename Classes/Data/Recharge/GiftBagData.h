#pragma once
// A purchasable shop pack. For now only what the store purchase reads: the
// pack id, the store's product id and the pushed gift offer it belongs to.

#include <string>

#include "base/Value.h"

class GiftBagData {
public:
    GiftBagData() = default;

    // Reads "id", "product_id" and "gift_push_id" of the pack record; a missing
    // entry keeps its default (0, empty, 0).
    void fromValueMap(const engine::ValueMap& record);

    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    const std::string& getProductId() const { return productId_; }
    void setProductId(const std::string& productId) { productId_ = productId; }
    int getGiftPushId() const { return giftPushId_; }
    void setGiftPushId(int giftPushId) { giftPushId_ = giftPushId; }

private:
    int id_ = 0;
    std::string productId_;
    int giftPushId_ = 0;
};
