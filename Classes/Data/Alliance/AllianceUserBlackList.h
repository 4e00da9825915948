#pragma once
// One player on the alliance's user blacklist, and the page list through
// which the server hands that blacklist out. Held by shared pointers; GL
// thread, no lock of their own.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Value.h"

class AllianceUserBlackList {
public:
    AllianceUserBlackList() = default;
    virtual ~AllianceUserBlackList() = default;

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string userId) { userId_ = std::move(userId); }
    virtual int getServerId() const { return serverId_; }
    virtual void setServerId(int serverId) { serverId_ = serverId; }
    virtual std::string getNickname() const { return nickname_; }
    virtual void setNickname(std::string nickname) { nickname_ = std::move(nickname); }
    virtual std::string getAllianceId() const { return allianceId_; }
    virtual void setAllianceId(std::string allianceId) { allianceId_ = std::move(allianceId); }
    virtual std::string getAllianceShortName() const { return allianceShortName_; }
    virtual void setAllianceShortName(std::string shortName) { allianceShortName_ = std::move(shortName); }
    virtual int getHead() const { return head_; }
    virtual void setHead(int head) { head_ = head; }
    virtual int64_t getPower() const { return power_; }
    virtual void setPower(int64_t power) { power_ = power; }

    // Every field set: "id", "nickname", "user_id", "server_id",
    // "alliance_id", "alliance_shortname", "head", "power" (0 or "" when
    // absent).
    void fromValueMap(const engine::ValueMap& map);

private:
    int id_ = 0;
    std::string userId_;
    int serverId_ = 0;
    std::string nickname_;
    std::string allianceId_;
    std::string allianceShortName_;
    int head_ = 0;
    int64_t power_ = 0;
};

// The blacklist's pages, read from the list "list"; the screen shows page 0.
class AllianceUserBlackListPageData : public PageScrollData<AllianceUserBlackList> {
public:
    using EntryList = RecordList;

    AllianceUserBlackListPageData() : PageScrollData<AllianceUserBlackList>("list") {}
    ~AllianceUserBlackListPageData() override = default;

    // A new empty map; nothing of the list is written into it.
    engine::ValueMap toValueMap() const { return engine::ValueMap(); }
};
