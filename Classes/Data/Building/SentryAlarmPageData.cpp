#include "Data/Building/SentryAlarmPageData.h"

#include "Constants/ValueMapUtils.h"
#include "Data/World/MarchQueue.h"

namespace {
const SentryAlarmPageData::MarchList& emptyList() {
    static const SentryAlarmPageData::MarchList empty;
    return empty;
}
}  // namespace

SentryAlarmPageData::~SentryAlarmPageData() = default;

int SentryAlarmPageData::getPerPageCount() const { return perPageCount_; }
int SentryAlarmPageData::getTotalCount() const { return totalCount_; }
int SentryAlarmPageData::getCurrentPage() const { return currentPage_; }
int SentryAlarmPageData::getType() const { return type_; }
void SentryAlarmPageData::setType(int type) { type_ = type; }
void SentryAlarmPageData::setPerPageCount(int count) { perPageCount_ = count; }
void SentryAlarmPageData::setTotalCount(int count) { totalCount_ = count; }
void SentryAlarmPageData::setCurrentPage(int page) { currentPage_ = page; }

void SentryAlarmPageData::fromValueMap(const engine::ValueMap& answer) {
    setType(try_get_int_value(answer, "type", 0));
    setPerPageCount(try_get_int_value(answer, "per_page_limit", 0));
    setTotalCount(try_get_int_value(answer, "item_count", 0));
    setCurrentPage(try_get_int_value(answer, "page", 0));
    const int64_t current = currentPage_;
    for (auto it = pages_.begin(); it != pages_.end();) {
        const int64_t page = it->first;
        const bool kept = page >= current - kKeptPagesAround && page <= current + kKeptPagesAround;
        it = kept ? std::next(it) : pages_.erase(it);
    }
    pages_.erase(currentPage_);
    if (!isValueVector(answer, "list")) return;
    MarchList marches;
    forEachValueMapVector(answer, "list", [&marches](const engine::ValueMap& record) {
        auto march = std::make_shared<MarchQueue>();
        march->fromValueMap(record);
        marches.push_back(march);
    });
    pages_[currentPage_] = std::move(marches);
}

engine::ValueMap SentryAlarmPageData::toValueMap() const { return engine::ValueMap(); }

const SentryAlarmPageData::Pages& SentryAlarmPageData::getPages() const { return pages_; }

const SentryAlarmPageData::MarchList& SentryAlarmPageData::getPage(int page) const {
    const auto found = pages_.find(page);
    return found == pages_.end() ? emptyList() : found->second;
}

bool SentryAlarmPageData::hasPage(int page) const { return pages_.count(page) != 0; }

const SentryAlarmPageData::MarchList& SentryAlarmPageData::getMarchQueue() const { return getPage(0); }
