#pragma once
// The watchtower's alarm list: the marches heading for the city, as pages of
// the server's list. Each answer replaces its own page and keeps only the
// pages within five of it.

#include <map>
#include <memory>
#include <vector>

#include "Data/Building/PageScrollDataSource.h"
#include "base/Value.h"

class MarchQueue;

class SentryAlarmPageData : public PageScrollDataSource {
public:
    using MarchList = std::vector<std::shared_ptr<MarchQueue>>;
    using Pages = std::map<int, MarchList>;

    static constexpr int kKeptPagesAround = 5;

    SentryAlarmPageData() = default;
    ~SentryAlarmPageData() override;

    int getPerPageCount() const override;
    int getTotalCount() const override;
    int getCurrentPage() const override;
    virtual int getType() const;
    virtual void setType(int type);
    virtual void setPerPageCount(int count);
    virtual void setTotalCount(int count);
    virtual void setCurrentPage(int page);

    // Reads "type", "per_page_limit", "item_count", "page" and the page's
    // "list" of marches (a page without a list is no longer held).
    void fromValueMap(const engine::ValueMap& answer);
    engine::ValueMap toValueMap() const;

    const Pages& getPages() const;
    // The page's marches; an empty list when the page is not held.
    const MarchList& getPage(int page) const;
    bool hasPage(int page) const;
    // The marches of page 0.
    const MarchList& getMarchQueue() const;

private:
    int type_ = 0;
    int perPageCount_ = 0;
    int totalCount_ = 0;
    int currentPage_ = 0;
    Pages pages_;
};
