#pragma once
// The alliance lists of the alliance-list answer: the general list a player
// browses to find an alliance, and the results of a keyword search.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceData;

class AlliancePageData : public PageScrollDataSource {
public:
    using List = std::vector<std::shared_ptr<AllianceData>>;
    using Pages = std::map<int32_t, List>;

    AlliancePageData();
    ~AlliancePageData() override;

    // One page under "alliance_list".
    void fromValueMap(const engine::ValueMap& answer);
    engine::ValueMap toValueMap() const;

    const Pages& getPages() const;
    const List& getPage(int32_t page) const;
    bool hasPage(int32_t page) const;

    int32_t getPerPageCount() const override;
    int32_t getTotalCount() const override;
    int32_t getCurrentPage() const override;
    virtual void setPerPageCount(int32_t count);
    virtual void setTotalCount(int32_t count);
    virtual void setCurrentPage(int32_t page);

private:
    int32_t perPageCount_ = 0;
    int32_t totalCount_ = 0;
    int32_t currentPage_ = 0;
    Pages pages_;
};

class AllianceSearchPageData : public PageScrollDataSource {
public:
    using List = std::vector<std::shared_ptr<AllianceData>>;
    using Pages = std::map<int32_t, List>;

    AllianceSearchPageData();
    ~AllianceSearchPageData() override;

    // The keyword from "keywords" ("" when missing), then one page under
    // "alliance_list".
    void fromValueMap(const engine::ValueMap& answer);
    engine::ValueMap toValueMap() const;

    const Pages& getPages() const;
    const List& getPage(int32_t page) const;
    bool hasPage(int32_t page) const;

    int32_t getPerPageCount() const override;
    int32_t getTotalCount() const override;
    int32_t getCurrentPage() const override;
    virtual void setPerPageCount(int32_t count);
    virtual void setTotalCount(int32_t count);
    virtual void setCurrentPage(int32_t page);
    virtual std::string getKeyword() const;
    virtual void setKeyword(std::string keyword);

private:
    int32_t perPageCount_ = 0;
    int32_t totalCount_ = 0;
    int32_t currentPage_ = 0;
    std::string keyword_;
    Pages pages_;
};
