#pragma once
// The player's alliance data: the player's own membership (the alliance id),
// as the session sets it from the server, the member lists of alliances as
// their answers brought them, and the alliance's wars by war id; every reset
// of the engine clears them. GL thread; the war writers change the war map
// under the data lock and log a failure instead of passing it on.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/AllianceWarData.h"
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
    // That user in the alliance's stored member list; null when either is
    // not stored.
    std::shared_ptr<AllianceMember> getMember(const std::string& allianceId, const std::string& userId);

    using WarMap = std::unordered_map<int, std::shared_ptr<AllianceWarData>>;
    // A new war map, then one war per map of the list (others skipped); a
    // screen holding the old map keeps its content.
    void addAllianceWarDatas(const engine::ValueVector& list);
    // The war of the map's "id" re-reads it, or a new one is added; nothing
    // without "id".
    void addAllianceWarData(const engine::ValueMap& map);
    // Only a stored war of the map's "id" re-reads it; none is created.
    void updateAllianceWarData(const engine::ValueMap& map);
    void removeAllianceWarData(int warId);
    // A shared copy of the war map (the records are the stored ones).
    std::shared_ptr<WarMap> getAllianceWarDatas() const;
    // The wars of that side, sharing the stored records.
    WarMap getAllianceWarDatas(WarTag tag) const;
    // Null when not stored.
    std::shared_ptr<AllianceWarData> getAllianceWarData(int warId) const;

    void resetAllData();

private:
    AllianceDataManager() = default;
    static void initInstance();

    std::string allianceId_;
    std::shared_ptr<AllianceMemberInfo> memberInfo_;
    std::map<std::string, std::shared_ptr<MemberMap>> members_;
    std::shared_ptr<WarMap> wars_ = std::make_shared<WarMap>();
    mutable std::recursive_mutex dataMutex_;
};
