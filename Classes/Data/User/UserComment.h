#pragma once
// One comment on a player's profile wall or in a comment session: its id and
// server, the writer, the text and when it was written.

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
    virtual std::string getContent() const;
    virtual void setContent(std::string content);
    // Empty when the writer is in no alliance.
    virtual std::string getSenderAllianceId() const;
    virtual void setSenderAllianceId(std::string allianceId);
    // The time of writing as the server sends it; the list orders by it.
    virtual int64_t getCreateTime() const;
    virtual void setCreateTime(int64_t createTime);

    // The writer's VIP level and status (above 0: a VIP), the language the
    // content was written in, the writer's alliance short name, flag
    // (shape, colour, icon) and rank in it.
    virtual int getSenderVip() const;
    virtual void setSenderVip(int vip);
    virtual int getSenderVipStatus() const;
    virtual void setSenderVipStatus(int status);
    virtual std::string getLanguage() const;
    virtual void setLanguage(std::string language);
    virtual std::string getSenderAllianceShortName() const;
    virtual void setSenderAllianceShortName(std::string shortName);
    virtual int getSenderFlagShape() const;
    virtual void setSenderFlagShape(int shape);
    virtual int getSenderFlagColor() const;
    virtual void setSenderFlagColor(int color);
    virtual int getSenderFlagIcon() const;
    virtual void setSenderFlagIcon(int icon);
    virtual int getSenderPrivilege() const;
    virtual void setSenderPrivilege(int privilege);
    // The content translated for the reader, and its language; empty without one.
    virtual std::string getTranslatedContent() const;
    virtual void setTranslatedContent(std::string text);
    virtual std::string getTranslatedLanguage() const;
    virtual void setTranslatedLanguage(std::string language);
    bool hasTranslatedMessage() const { return !translatedContent_.empty(); }
    // Whether the translation is on show; every read sets it to hasTranslatedMessage.
    bool isTranslateShowing() const { return translateShowing_; }
    void setTranslateShowing(bool showing) { translateShowing_ = showing; }
    bool canShowTranslatedMessage() const { return hasTranslatedMessage() && translateShowing_; }
    // The measured sizes of the content and of the translation; 0 x 0 until
    // the comment text-size cache measures them; a re-read keeps them.
    const engine::Size& getMessageSize() const { return messageSize_; }
    void setMessageSize(const engine::Size& size) { messageSize_ = size; }
    const engine::Size& getTranslatedMessageSize() const { return translatedMessageSize_; }
    void setTranslatedMessageSize(const engine::Size& size) { translatedMessageSize_ = size; }
    // The names the comment screens share with chat messages.
    std::string getUID() const { return getSenderId(); }
    std::string getNickname() const { return getSenderNickname(); }
    std::string getMessage() const { return getContent(); }
    std::string getTranslatedMessage() const { return getTranslatedContent(); }
    std::string getAllianceShortName() const { return getSenderAllianceShortName(); }
    // The creation time in whole seconds.
    int64_t getTime() const { return createTime_ / 1000; }

    // Reads "id", "server_id", "sender_uid", "sender_server_id", "nickname",
    // "head", "vip", "vip_status", "content", "language", "alliance_id",
    // "alliance_shortname", "banner1" to "banner3", "privilege",
    // "translated_message", "translated_language" and "comment_time"
    // (milliseconds); an absent key sets its field's default.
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
    int senderVip_ = 0;
    int senderVipStatus_ = 0;
    std::string language_;
    std::string senderAllianceShortName_;
    int senderFlagShape_ = 0;
    int senderFlagColor_ = 0;
    int senderFlagIcon_ = 0;
    int senderPrivilege_ = 0;
    std::string translatedContent_;
    std::string translatedLanguage_;
    bool translateShowing_ = false;
    engine::Size messageSize_;
    engine::Size translatedMessageSize_;
    BuffMap buffs_;
};
