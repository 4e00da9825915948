#pragma once
// The alliance lists of the alliance-list answer, pages under
// "alliance_list": the general list a player browses to find an alliance, and
// the results of a keyword search.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <string>

#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AlliancePageData : public PageScrollData<AllianceData> {
public:
    using List = RecordList;

    AlliancePageData();
    ~AlliancePageData() override;

    engine::ValueMap toValueMap() const;
};

class AllianceSearchPageData : public PageScrollData<AllianceData> {
public:
    using List = RecordList;

    AllianceSearchPageData();
    ~AllianceSearchPageData() override;

    // The keyword from "keywords" ("" when missing), then the page.
    void fromValueMap(const engine::ValueMap& answer) override;
    engine::ValueMap toValueMap() const;

    virtual std::string getKeyword() const;
    virtual void setKeyword(std::string keyword);

private:
    std::string keyword_;
};
