#pragma once
// One comment on a player's profile wall or in a comment session: its id and
// server, the writer, the text and when it was written.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Value.h"

class CityBuffData;

class UserComment {
public:
    using BuffMap = std::unordered_map<int, std::shared_ptr<CityBuffData>>;

    UserComment() = default;
    virtual ~UserComment();

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getServerId() const;
    virtual void setServerId(int serverId);
    virtual std::string getSenderId() const;
    virtual void setSenderId(std::string senderId);
    virtual int getSenderServerId() const;
    virtual void setSenderServerId(int senderServerId);
    virtual std::string getSenderNickname() const;
    virtual void setSenderNickname(std::string nickname);
    virtual int getSenderHead() const;
    virtual void setSenderHead(int head);
    virtual std::string getContent() const;
    virtual void setContent(std::string content);
    // Empty when the writer is in no alliance.
    virtual std::string getSenderAllianceId() const;
    virtual void setSenderAllianceId(std::string allianceId);
    // The time of writing as the server sends it; the list orders by it.
    virtual int64_t getCreateTime() const;
    virtual void setCreateTime(int64_t createTime);

    // Reads "id", "server_id", "sender_uid", "sender_server_id", "nickname",
    // "head", "content", "alliance_id" and "comment_time"; an absent key
    // sets its field's default.
    void fromValueMap(const engine::ValueMap& record);

    // The writer's city buffs by buff type; the reader leaves them alone.
    BuffMap& getBuffs() { return buffs_; }

private:
    int id_ = 0;
    int serverId_ = 0;
    std::string senderId_;
    int senderServerId_ = 0;
    std::string senderNickname_;
    int senderHead_ = 0;
    std::string content_;
    std::string senderAllianceId_;
    int64_t createTime_ = 0;
    BuffMap buffs_;
};
