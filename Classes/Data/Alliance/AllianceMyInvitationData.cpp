/*
 * Reads the alliances' invitations to the player, each a letter id plus an AllianceData filled
 * from the same map. Paging comes from PageScrollData, and an invitation is removed by its
 * alliance's id rather than by its letter id.
 */
#include "Data/Alliance/AllianceMyInvitationData.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceData.h"

// The alliance exists from construction, so it can be asked for its id before any reading.
AllianceMyInvitationData::AllianceMyInvitationData() : allianceData(std::make_shared<AllianceData>()) {}
AllianceMyInvitationData::~AllianceMyInvitationData() = default;

void AllianceMyInvitationData::fromValueMap(const engine::ValueMap& map) {
    setLetterId(try_get_int_value(map, "letter_id", 0));
    // The alliance's keys come beside the letter's own.
    if (allianceData == nullptr) allianceData = std::make_shared<AllianceData>();
    allianceData->fromValueMap(map);
}

int32_t AllianceMyInvitationData::getLetterId() const { return letterId_; }
void AllianceMyInvitationData::setLetterId(int32_t letterId) { letterId_ = letterId; }

AllianceMyInvitationPageData::AllianceMyInvitationPageData() : PageScrollData("list") {}
AllianceMyInvitationPageData::~AllianceMyInvitationPageData() = default;

engine::ValueMap AllianceMyInvitationPageData::toValueMap() const { return engine::ValueMap(); }

void AllianceMyInvitationPageData::removeAlliance(const std::string& allianceId) {
    // The match dereferences allianceData unchecked, which relies on the pointer never being
    // emptied from outside.
    removeFirst([&allianceId](const AllianceMyInvitationData& invitation) {
        return invitation.allianceData->getId() == allianceId;
    });
}
