#pragma once
// One comment on a player's profile wall or in a comment session: its id and
// server, the writer (name, portrait, VIP, alliance and flag, privilege,
// buffs), the text with its language and machine translation, and when it
// was written. A comment read with a translation shows it first; the list
// screens keep the measured text sizes here. GL thread only, no lock.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Geometry.h"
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
    virtual int getSenderVip() const;
    virtual void setSenderVip(int vip);
    virtual int getSenderVipStatus() const;
    virtual void setSenderVipStatus(int vipStatus);
    virtual std::string getContent() const;
    virtual void setContent(std::string content);
    virtual std::string getLanguage() const;
    virtual void setLanguage(std::string language);
    virtual std::string getSenderAllianceShortName() const;
    virtual void setSenderAllianceShortName(std::string shortName);
    // Empty when the writer is in no alliance.
    virtual std::string getSenderAllianceId() const;
    virtual void setSenderAllianceId(std::string allianceId);
    virtual int getSenderFlagShape() const;
    virtual void setSenderFlagShape(int shape);
    virtual int getSenderFlagColor() const;
    virtual void setSenderFlagColor(int color);
    virtual int getSenderFlagIcon() const;
    virtual void setSenderFlagIcon(int icon);
    virtual int getSenderPrivilege() const;
    virtual void setSenderPrivilege(int privilege);
    // Empty when there is no translation.
    virtual std::string getTranslatedContent() const;
    virtual void setTranslatedContent(std::string content);
    virtual std::string getTranslatedLanguage() const;
    virtual void setTranslatedLanguage(std::string language);
    // The time of writing as the server sends it; the list orders by it.
    virtual int64_t getCreateTime() const;
    virtual void setCreateTime(int64_t createTime);
    // The translation is shown in place of the text.
    virtual bool isTranslateShowing() const;
    virtual void setTranslateShowing(bool showing);
    // Measured by the list screens; a read leaves them.
    virtual engine::Size getMessageSize() const;
    virtual void setMessageSize(const engine::Size& size);
    virtual engine::Size getTranslatedMessageSize() const;
    virtual void setTranslatedMessageSize(const engine::Size& size);
    // The shared message shape's kind and local fields: 0 and empty for comments.
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getLocalId() const;
    virtual void setLocalId(std::string localId);
    virtual std::string getLocalParams() const;
    virtual void setLocalParams(std::string localParams);

    // Reads every keyed field ("id", "server_id", "sender_uid",
    // "sender_server_id", "head", "vip", "vip_status", "nickname", "content",
    // "language", "alliance_shortname", "alliance_id", "banner1" to "banner3",
    // "privilege", "translated_message", "translated_language",
    // "comment_time"); an absent key sets its field's default. A translation
    // read is shown first. A "buff" list replaces the buffs (the first of a
    // type stays); without it they are kept.
    void fromValueMap(const engine::ValueMap& record);

    // The shared message shape's names.
    std::string getAllianceId() const { return getSenderAllianceId(); }
    std::string getNickname() const { return getSenderNickname(); }
    std::string getUID() const { return getSenderId(); }
    std::string getAllianceShortName() const { return getSenderAllianceShortName(); }
    std::string getMessage() const { return getContent(); }
    std::string getTranslatedMessage() const { return getTranslatedContent(); }
    bool hasTranslatedMessage() const { return !getTranslatedContent().empty(); }
    bool showTranslatedMessage() const { return isTranslateShowing(); }
    bool canShowTranslatedMessage() const { return hasTranslatedMessage() && isTranslateShowing(); }
    // The creation time in whole seconds.
    int64_t getTime() const { return getCreateTime() / 1000; }
    int getVIP() const { return getSenderVip(); }
    // Above 0: the VIP badge shows.
    int getVIPStatus() const { return getSenderVipStatus(); }
    // A comment is always a player's own words, never a system line or a card.
    bool isSystemMessage() const { return false; }
    bool isAllianceCard() const { return false; }

    // The writer's city buffs by buff type.
    BuffMap& getBuffs() { return buffs_; }

private:
    int id_ = 0;
    int serverId_ = 0;
    std::string senderId_;
    int senderServerId_ = 0;
    std::string senderNickname_;
    int senderHead_ = 0;
    int senderVip_ = 0;
    int senderVipStatus_ = 0;
    std::string content_;
    std::string language_;
    std::string senderAllianceShortName_;
    std::string senderAllianceId_;
    int senderFlagShape_ = 0;
    int senderFlagColor_ = 0;
    int senderFlagIcon_ = 0;
    int senderPrivilege_ = 0;
    std::string translatedContent_;
    std::string translatedLanguage_;
    int64_t createTime_ = 0;
    bool translateShowing_ = false;
    engine::Size messageSize_;
    engine::Size translatedMessageSize_;
    int type_ = 0;
    std::string localId_;
    std::string localParams_;
    BuffMap buffs_;
};
