#include "Data/Recharge/GiftBagData.h"

#include "Constants/ValueMapUtils.h"

void GiftBagData::fromValueMap(const engine::ValueMap& record) {
    id_ = try_get_int_value(record, "id", id_);
    productId_ = try_get_string_value(record, "product_id", productId_);
    giftPushId_ = try_get_int_value(record, "gift_push_id", giftPushId_);
}
