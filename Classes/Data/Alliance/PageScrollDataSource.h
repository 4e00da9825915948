#pragma once
// Server-paged lists. The server answers one page at a time and tells how many
// items exist in all; a list keeps the pages it received within five pages of
// the current one, each page being the records of one answer in the server's
// order. Records are shared, so a screen holding one keeps it alive after its
// page leaves the cache.
// GL thread: answers fill the pages and screens read them; no lock.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Value.h"

// What a paged screen reads of a list: no state of its own.
class PageScrollDataSource {
public:
    virtual ~PageScrollDataSource() = default;

    virtual int getPerPageCount() const = 0;
    virtual int getTotalCount() const = 0;
    virtual int getCurrentPage() const = 0;
};

namespace paging {
// Pages kept on each side of the current one.
constexpr int kKeptPagesAround = 5;

// Whether page stays cached while current is the current page (no overflow at the int ends).
bool keepsPage(int page, int current);

// The counts of an answer: "per_page_limit", "item_count" and "page", 0 when absent.
struct Counts {
    int perPage = 0;
    int total = 0;
    int page = 0;
};
Counts readCounts(const engine::ValueMap& answer);
}  // namespace paging

// A paged list of Record (default-constructible, with fromValueMap of a value
// map) read from the list under listKey. Each answer moves the list to its
// page: the counts are read (0 when absent), pages farther than five from the
// new page are dropped, and the page is replaced by the answer's records; an
// answer without a list under the key leaves that page uncached.
template <class Record>
class PageScrollData : public PageScrollDataSource {
public:
    using RecordList = std::vector<std::shared_ptr<Record>>;
    using Pages = std::map<int, RecordList>;

    explicit PageScrollData(std::string listKey) : listKey_(std::move(listKey)) {}
    ~PageScrollData() override = default;

    int getPerPageCount() const override { return perPageCount_; }
    int getTotalCount() const override { return totalCount_; }
    int getCurrentPage() const override { return currentPage_; }
    virtual void setPerPageCount(int count) { perPageCount_ = count; }
    virtual void setTotalCount(int count) { totalCount_ = count; }
    virtual void setCurrentPage(int page) { currentPage_ = page; }

    virtual void fromValueMap(const engine::ValueMap& answer) {
        const paging::Counts counts = paging::readCounts(answer);
        setPerPageCount(counts.perPage);
        setTotalCount(counts.total);
        setCurrentPage(counts.page);
        const int current = currentPage_;
        for (auto it = pages_.begin(); it != pages_.end();) {
            it = paging::keepsPage(it->first, current) ? std::next(it) : pages_.erase(it);
        }
        pages_.erase(current);
        const auto found = answer.find(listKey_);
        if (found == answer.end() || found->second.getType() != engine::Value::Type::VECTOR) return;
        RecordList records;
        for (const engine::Value& element : found->second.asValueVector()) {
            if (element.getType() != engine::Value::Type::MAP) continue;
            auto record = std::make_shared<Record>();
            record->fromValueMap(element.asValueMap());
            records.push_back(std::move(record));
        }
        pages_[current] = std::move(records);
    }

    const Pages& getPages() const { return pages_; }
    // The records of a cached page; for a page not cached, the one empty list of this type.
    const RecordList& getPage(int page) const {
        const auto found = pages_.find(page);
        return found == pages_.end() ? emptyList() : found->second;
    }
    bool hasPage(int page) const { return pages_.count(page) != 0; }
    const std::string& getListKey() const { return listKey_; }
    // The first cached record, in ascending page order, for which
    // match(const Record&) holds; null when none.
    template <class Match>
    std::shared_ptr<Record> findFirst(Match match) const {
        for (const auto& entry : pages_) {
            for (const auto& record : entry.second) {
                if (record != nullptr && match(static_cast<const Record&>(*record))) return record;
            }
        }
        return nullptr;
    }

    static const RecordList& emptyList() {
        static const RecordList empty;
        return empty;
    }

protected:
    // Drops every cached page; the counts stay.
    void clearPages() { pages_.clear(); }
    // Erases the first cached record, in ascending page order, for which
    // match(const Record&) holds; its page stays cached and the counts stay.
    template <class Match>
    bool removeFirst(Match match) {
        for (auto& entry : pages_) {
            RecordList& records = entry.second;
            for (auto it = records.begin(); it != records.end(); ++it) {
                if (*it != nullptr && match(static_cast<const Record&>(**it))) {
                    records.erase(it);
                    return true;
                }
            }
        }
        return false;
    }

private:
    std::string listKey_;
    int perPageCount_ = 0;
    int totalCount_ = 0;
    int currentPage_ = 0;
    Pages pages_;
};
