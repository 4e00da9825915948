#pragma once
// Stand-in for one comment on an alliance's wall: its writer as the wall
// shows him (user id, alliance, portrait head and city buffs). The text and
// the wall come with the alliance comment screens. Setters only assign.

#include <memory>
#include <string>
#include <unordered_map>

class CityBuffData;

class AllianceComment {
public:
    using BuffMap = std::unordered_map<int, std::shared_ptr<CityBuffData>>;

    virtual ~AllianceComment() = default;

    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string id) { userId_ = std::move(id); }
    virtual std::string getAllianceId() const { return allianceId_; }
    virtual void setAllianceId(std::string id) { allianceId_ = std::move(id); }
    virtual int getHead() const { return head_; }
    virtual void setHead(int head) { head_ = head; }
    BuffMap& getBuffs() { return buffs_; }

private:
    std::string userId_;
    std::string allianceId_;
    int head_ = 0;
    BuffMap buffs_;
};
