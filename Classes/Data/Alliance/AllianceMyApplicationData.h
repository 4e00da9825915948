#pragma once
// The player's own pending applications to alliances, each with the alliance
// applied to. Every application read is also entered in the alliance store's
// registry of pending applications.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceData;

class AllianceMyApplicationData {
public:
    AllianceMyApplicationData();
    virtual ~AllianceMyApplicationData();

    // "applicant_id", then the alliance's keys from the same map.
    void fromValueMap(const engine::ValueMap& map);

    // The id of this application.
    virtual int32_t getApplicantId() const;
    virtual void setApplicantId(int32_t applicantId);

    // The alliance applied to; never empty.
    std::shared_ptr<AllianceData> allianceData;

private:
    int32_t applicantId_ = 0;
};

class AllianceMyApplicationPageData : public PageScrollDataSource {
public:
    using List = std::vector<std::shared_ptr<AllianceMyApplicationData>>;
    using Pages = std::map<int32_t, List>;

    AllianceMyApplicationPageData() = default;
    ~AllianceMyApplicationPageData() override = default;

    // One page under "list"; each application is registered with the store,
    // which keeps an entry it holds already.
    void fromValueMap(const engine::ValueMap& answer);
    engine::ValueMap toValueMap() const;

    const Pages& getPages() const;
    const List& getPage(int32_t page) const;
    bool hasPage(int32_t page) const;
    // Takes the first held application to that alliance out of its page (the
    // lowest page first); the page stays held.
    void removeAlliance(const std::string& allianceId);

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
