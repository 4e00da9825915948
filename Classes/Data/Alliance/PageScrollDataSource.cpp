/*
 * Holds the parts of paging that do not depend on the record type, so the PageScrollData template
 * can call them from its own fromValueMap.
 */
#include "Data/Alliance/PageScrollDataSource.h"

#include <cstdint>

#include "Constants/ValueMapUtils.h"

namespace paging {

bool keepsPage(int page, int current) {
    // With current page 8, page 3 is kept and page 2 dropped.
    const int64_t distance = static_cast<int64_t>(page) - static_cast<int64_t>(current);
    return distance >= -kKeptPagesAround && distance <= kKeptPagesAround;
}

Counts readCounts(const engine::ValueMap& answer) {
    Counts counts;
    counts.perPage = try_get_int_value(answer, "per_page_limit", 0);
    counts.total = try_get_int_value(answer, "item_count", 0);
    counts.page = try_get_int_value(answer, "page", 0);
    return counts;
}

}  // namespace paging
