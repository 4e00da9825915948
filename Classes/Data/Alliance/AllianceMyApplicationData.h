#pragma once
// The player's own pending applications to alliances, each with the alliance
// applied to. Every application read is also entered in the alliance store's
// registry of pending applications.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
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

class AllianceMyApplicationPageData : public PageScrollData<AllianceMyApplicationData> {
public:
    using List = RecordList;

    AllianceMyApplicationPageData();
    ~AllianceMyApplicationPageData() override;

    // Pages under "list"; each application read is registered with the
    // store, which keeps an entry it holds already.
    void fromValueMap(const engine::ValueMap& answer) override;

    engine::ValueMap toValueMap() const;
    // Takes the first held application to that alliance out of its page (the
    // lowest page first); the page stays held.
    void removeAlliance(const std::string& allianceId);
};
