#pragma once
// One message of the world or the alliance chat channel, filled once from one
// item of a server chat list (fromValueMap) and then shared with the chat
// screens and the HUD's chat preview through shared pointers. The screens
// change only the show-translated flag and the cached text sizes afterwards.
//
// KingdomTitleMessageData is the same record for the system message that
// announces a kingdom-war title (local id "203601"): its title id becomes the
// title's name in the text.
//
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Geometry.h"
#include "base/Value.h"

class CityBuffData;

class MessageData {
public:
    enum TranslateState : int { kNotTranslated = 0 };

    // Message types (`type`); 4 and above are not valid and never stored.
    static constexpr int kNormal = 0;
    static constexpr int kSystem = 1;
    static constexpr int kAllianceCard = 2;
    static constexpr int kUserSystem = 3;
    // The local id of the kingdom-war title message.
    static constexpr const char* kKingdomTitleLocalId = "203601";

    using BuffMap = std::unordered_map<int, std::shared_ptr<CityBuffData>>;

    MessageData() = default;
    MessageData(const MessageData&) = delete;
    MessageData& operator=(const MessageData&) = delete;

    // Reads the item's keys that are present ("id" is required by callers).
    void fromValueMap(const engine::ValueMap& map);

    virtual int64_t getId() const { return id_; }
    virtual void setId(int64_t id) { id_ = id; }
    virtual std::string getUID() const { return uid_; }
    virtual void setUID(const std::string& uid) { uid_ = uid; }
    virtual std::string getNickname() const { return nickname_; }
    virtual void setNickname(const std::string& name) { nickname_ = name; }
    virtual std::string getAllianceId() const { return allianceId_; }
    virtual void setAllianceId(const std::string& id) { allianceId_ = id; }
    virtual std::string getAllianceShortName() const { return allianceShortName_; }
    virtual void setAllianceShortName(const std::string& name) { allianceShortName_ = name; }
    virtual int getHead() const { return head_; }
    virtual void setHead(int head) { head_ = head; }
    virtual std::string getMessage() const { return message_; }
    virtual void setMessage(const std::string& message) { message_ = message; }
    virtual std::string getTranslatedMessage() const { return translatedMessage_; }
    virtual void setTranslatedMessage(const std::string& message) { translatedMessage_ = message; }
    virtual std::string getLanguage() const { return language_; }
    virtual void setLanguage(const std::string& language) { language_ = language; }
    virtual std::string getTranslatedLanguage() const { return translatedLanguage_; }
    virtual void setTranslatedLanguage(const std::string& language) { translatedLanguage_ = language; }
    // Seconds since the epoch on the server's clock.
    virtual int64_t getTime() const { return time_; }
    virtual void setTime(int64_t time) { time_ = time; }
    virtual int getVIP() const { return vip_; }
    virtual void setVIP(int vip) { vip_ = vip; }
    virtual int getVIPStatus() const { return vipStatus_; }
    virtual void setVIPStatus(int status) { vipStatus_ = status; }
    virtual int getTitle() const { return title_; }
    virtual void setTitle(int title) { title_ = title; }
    virtual TranslateState getTranslateState() const { return translateState_; }
    virtual void setTranslateState(TranslateState state) { translateState_ = state; }
    virtual const engine::Size& getMessageSize() const { return messageSize_; }
    virtual void setMessageSize(const engine::Size& size) { messageSize_ = size; }
    virtual const engine::Size& getTranslatedMessageSize() const { return translatedMessageSize_; }
    virtual void setTranslatedMessageSize(const engine::Size& size) { translatedMessageSize_ = size; }
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }
    virtual std::string getLocalId() const { return localId_; }
    virtual void setLocalId(const std::string& id) { localId_ = id; }
    virtual std::string getLocalParams() const { return localParams_; }
    virtual void setLocalParams(const std::string& params) { localParams_ = params; }
    // The language text of the local id with {0}, {1}, ... taken from the JSON
    // array of the params; empty when either is empty or the params are no array.
    virtual std::string getSystemMessage(const std::string& localId, const std::string& localParams);
    // After the accessors, so they keep their slots; records of the kingdom
    // title are freed through the base.
    virtual ~MessageData() = default;

    // The sender is the player.
    bool isSelf() const;
    bool isAutoTranslateAllowed() const { return true; }
    bool showTranslatedMessage() const { return showTranslated_; }
    void setShowTranslatedMessage(bool show) { showTranslated_ = show; }
    bool hasTranslatedMessage() const { return !translatedMessage_.empty(); }
    bool canShowTranslatedMessage() const { return hasTranslatedMessage() && showTranslatedMessage(); }
    BuffMap& getBuffs() { return buffs_; }

    bool isNormalMessage() const { return type_ == kNormal; }
    bool isSystemMessage() const { return type_ == kSystem; }
    bool isAllianceCard() const { return type_ == kAllianceCard; }
    bool isUserSystemMessage() const { return type_ == kUserSystem; }
    static bool isValidMessage(int type) { return type < 4; }

    // What a list shows: "202207" for a system message, else the translation
    // when it may show, else the text.
    std::string getRealMessage() const;

protected:
    // The params as a JSON array; false when either text is empty or they are no array.
    static bool parseParams(const std::string& localId, const std::string& localParams, engine::ValueVector& out);

private:
    int64_t id_ = 0;
    std::string uid_;
    std::string nickname_;
    std::string allianceId_;
    std::string allianceShortName_;
    int head_ = 0;
    std::string message_;
    std::string translatedMessage_;
    std::string language_;
    std::string translatedLanguage_;
    int64_t time_ = 0;
    int vip_ = 0;
    int vipStatus_ = 0;
    int title_ = 0;
    TranslateState translateState_ = kNotTranslated;
    engine::Size messageSize_;
    engine::Size translatedMessageSize_;
    int type_ = 0;
    std::string localId_;
    std::string localParams_;
    bool showTranslated_ = false;
    BuffMap buffs_;
};

class KingdomTitleMessageData : public MessageData {
public:
    // As the base; with exactly two params, a known title id in the second
    // becomes the title's name.
    std::string getSystemMessage(const std::string& localId, const std::string& localParams) override;
};
