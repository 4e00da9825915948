#pragma once
// One message on an alliance's comment board: its writer (user, alliance,
// head and flag, city buffs), the text with its translation and languages, the
// sizes the board measured for both texts and whether the board shows the
// translation; and the paged list of the board ("list").
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "Data/Alliance/PageScrollDataSource.h"
#include "base/Geometry.h"
#include "base/Value.h"

class CityBuffData;

class AllianceComment {
public:
    using BuffMap = std::unordered_map<int, std::shared_ptr<CityBuffData>>;

    AllianceComment();
    virtual ~AllianceComment();

    virtual int32_t getId() const { return id_; }
    virtual void setId(int32_t value) { id_ = value; }
    virtual std::string getAllianceId() const { return allianceId_; }
    virtual void setAllianceId(std::string value) { allianceId_ = std::move(value); }
    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string value) { userId_ = std::move(value); }
    virtual int32_t getHead() const { return head_; }
    virtual void setHead(int32_t value) { head_ = value; }
    virtual int32_t getFlagShape() const { return flagShape_; }
    virtual void setFlagShape(int32_t value) { flagShape_ = value; }
    virtual int32_t getFlagColor() const { return flagColor_; }
    virtual void setFlagColor(int32_t value) { flagColor_ = value; }
    virtual int32_t getFlagIcon() const { return flagIcon_; }
    virtual void setFlagIcon(int32_t value) { flagIcon_ = value; }
    virtual std::string getNickname() const { return nickname_; }
    virtual void setNickname(std::string value) { nickname_ = std::move(value); }
    virtual std::string getAllianceShortName() const { return allianceShortName_; }
    virtual void setAllianceShortName(std::string value) { allianceShortName_ = std::move(value); }
    virtual std::string getAllianceName() const { return allianceName_; }
    virtual void setAllianceName(std::string value) { allianceName_ = std::move(value); }
    virtual std::string getMessage() const { return message_; }
    virtual void setMessage(std::string value) { message_ = std::move(value); }
    virtual std::string getTranslatedMessage() const { return translatedMessage_; }
    virtual void setTranslatedMessage(std::string value) { translatedMessage_ = std::move(value); }
    virtual std::string getLanguage() const { return language_; }
    virtual void setLanguage(std::string value) { language_ = std::move(value); }
    virtual std::string getTranslatedLanguage() const { return translatedLanguage_; }
    virtual void setTranslatedLanguage(std::string value) { translatedLanguage_ = std::move(value); }
    virtual const engine::Size& getMessageSize() const { return messageSize_; }
    virtual void setMessageSize(const engine::Size& value) { messageSize_ = value; }
    virtual const engine::Size& getTranslatedMessageSize() const { return translatedMessageSize_; }
    virtual void setTranslatedMessageSize(const engine::Size& value) { translatedMessageSize_ = value; }
    virtual int32_t getCreateTime() const { return createTime_; }
    virtual void setCreateTime(int32_t value) { createTime_ = value; }
    virtual bool isTranslateShowing() const { return translateShowing_; }
    virtual void setTranslateShowing(bool value) { translateShowing_ = value; }

    // Every keyed field from its key (0 or "" when absent); the translation
    // shows when there is one and the player did not write the comment; the
    // buffs are replaced only when the map holds a "buff" list (the first
    // buff of a type stays). The measured sizes stay.
    void fromValueMap(const engine::ValueMap& map);
    // Whether the player wrote it.
    bool isSelf() const;
    BuffMap& getBuffs() { return buffs_; }
    const BuffMap& getBuffs() const { return buffs_; }

private:
    int32_t id_ = 0;
    std::string allianceId_;
    std::string userId_;
    int32_t head_ = 0;
    int32_t flagShape_ = 0;
    int32_t flagColor_ = 0;
    int32_t flagIcon_ = 0;
    std::string nickname_;
    std::string allianceShortName_;
    std::string allianceName_;
    std::string message_;
    std::string translatedMessage_;
    std::string language_;
    std::string translatedLanguage_;
    engine::Size messageSize_;
    engine::Size translatedMessageSize_;
    int32_t createTime_ = 0;
    bool translateShowing_ = false;
    BuffMap buffs_;
};

class AllianceCommentPageData : public PageScrollData<AllianceComment> {
public:
    AllianceCommentPageData() : PageScrollData<AllianceComment>("list") {}
    // The first cached comment with that id, in ascending page order; null when none.
    std::shared_ptr<AllianceComment> getAllianceComment(int32_t id) const;
};
