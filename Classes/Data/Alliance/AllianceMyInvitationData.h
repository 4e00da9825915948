#pragma once
// The invitations that alliances sent to the player, each with the inviting
// alliance.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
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

// The invitations' pages, under "list".
class AllianceMyInvitationPageData : public PageScrollData<AllianceMyInvitationData> {
public:
    using List = RecordList;

    AllianceMyInvitationPageData();
    ~AllianceMyInvitationPageData() override;

    engine::ValueMap toValueMap() const;
    // Takes the first held invitation of that alliance out of its page (the
    // lowest page first); the page stays held.
    void removeAlliance(const std::string& allianceId);
};
