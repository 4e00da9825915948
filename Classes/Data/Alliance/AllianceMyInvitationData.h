#pragma once
// The invitations that alliances sent to the player, each with the inviting
// alliance.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceData;

class AllianceMyInvitationData {
public:
    AllianceMyInvitationData();
    virtual ~AllianceMyInvitationData();

    // "letter_id", then the alliance's keys from the same map.
    void fromValueMap(const engine::ValueMap& map);

    // The id of the invitation letter.
    virtual int32_t getLetterId() const;
    virtual void setLetterId(int32_t letterId);

    // The inviting alliance; never empty.
    std::shared_ptr<AllianceData> allianceData;

private:
    int32_t letterId_ = 0;
};

class AllianceMyInvitationPageData : public PageScrollDataSource {
public:
    using List = std::vector<std::shared_ptr<AllianceMyInvitationData>>;
    using Pages = std::map<int32_t, List>;

    AllianceMyInvitationPageData() = default;
    ~AllianceMyInvitationPageData() override = default;

    // One page under "list".
    void fromValueMap(const engine::ValueMap& answer);
    engine::ValueMap toValueMap() const;

    const Pages& getPages() const;
    const List& getPage(int32_t page) const;
    bool hasPage(int32_t page) const;
    // Takes the first held invitation of that alliance out of its page (the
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
