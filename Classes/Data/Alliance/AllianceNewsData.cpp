#include "Data/Alliance/AllianceNewsData.h"

#include "Constants/ValueMapUtils.h"

void AllianceNewsData::fromValueMap(const engine::ValueMap& entry) {
    _id = try_get_string_value(entry, "id", "");
    _newsId = try_get_int_value(entry, "news_id", 0);
    _timestamp = try_get_longlong_value(entry, "timestamp", 0);
    const engine::ValueMap empty;
    _params = try_get_value_map(entry, "params", empty);
}

int AllianceNewsData::getNewsId() const { return _newsId; }

engine::ValueVector AllianceNewsData::getLocalParams() const {
    const engine::ValueVector empty;
    return try_get_value_vector(_params, "local_params", empty);
}

int AllianceNewsData::getKingdomTitleId() const { return try_get_int_value(_params, "kingdom_title_id", 0); }
