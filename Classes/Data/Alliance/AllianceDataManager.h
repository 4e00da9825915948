#pragma once
// The player's alliance data: the player's own membership (the alliance id),
// as the session sets it from the server, and the member lists of alliances
// as their answers brought them; every reset of the engine clears both. GL
// thread.

#include <map>
#include <memory>
#include <string>

#include "Data/Alliance/AllianceMember.h"
#include "base/Value.h"

class AllianceDataManager {
public:
    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static AllianceDataManager* getInstance();

    AllianceDataManager(const AllianceDataManager&) = delete;
    AllianceDataManager& operator=(const AllianceDataManager&) = delete;

    // Whether the player's own membership holds an alliance id.
    bool hasAlliance() const { return !allianceId_.empty(); }
    const std::string& getAllianceId() const { return allianceId_; }
    // "" when the player left or has none.
    void setAllianceId(const std::string& id);
    // The player's membership record; null outside an alliance.
    std::shared_ptr<AllianceMemberInfo> getMemberInfo() const { return memberInfo_; }

    using MemberMap = std::map<std::string, std::shared_ptr<AllianceMember>>;
    // Replaces the alliance's members by the list's value maps, keyed by id;
    // other elements are skipped.
    void addMembers(const std::string& allianceId, const engine::ValueVector& list);
    // The alliance's stored member map, or a shared empty one.
    std::shared_ptr<MemberMap> getMembers(const std::string& allianceId);
    void resetAllData();

private:
    AllianceDataManager() = default;
    static void initInstance();

    std::string allianceId_;
    std::shared_ptr<AllianceMemberInfo> memberInfo_;
    std::map<std::string, std::shared_ptr<MemberMap>> members_;
};
