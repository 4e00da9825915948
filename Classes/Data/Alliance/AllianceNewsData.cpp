#include "Data/Alliance/AllianceNewsData.h"

#include "Constants/ValueMapUtils.h"

void AllianceNewsData::fromValueMap(const engine::ValueMap& entry) {
    static const engine::ValueMap kNoParams;
    static const engine::ValueVector kNoLocalParams;
    setId(try_get_int_value(entry, "id", 0));
    setNewsId(try_get_int_value(entry, "news_id", 0));
    setTimestamp(try_get_longlong_value(entry, "timestamp", 0));
    // The params are copied before the readings inside them, so an entry read
    // into itself never reads from what it just replaced.
    const engine::ValueMap params = try_get_value_map(entry, "params", kNoParams);
    setLocalParams(try_get_value_vector(params, "local_params", kNoLocalParams));
    setKingdomTitleId(try_get_int_value(params, "kingdom_title_id", 0));
    setParams(params);
}
