#pragma once
// One mail as the client holds it: a letter, a report or a notice, read from
// the server's mail map (fromValueMap) and shared through shared pointers
// with the mail lists, the screens and the typed mail views. Setters only
// assign; filling a stored record again overwrites the fields whose keys are
// present and always replaces or empties the parameter and attachment maps.
//
// GL thread only; a record has no lock of its own.

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/Value.h"

class CityBuffData;

namespace engine {
class Text;
}

// The mail box of a mail, as the mail overview names it.
enum MailType : int {
    kMailTypeInbox = 1,         // "inbox": letters from players
    kMailTypeBattleReport = 2,  // "battle_report"
    kMailTypeAlliance = 3,      // "alliance"
    kMailTypeSystem = 4,        // "system"
    kMailTypeOfficial = 5,      // "official"
    kMailTypeSaved = 6,         // "saved": copies that keep their own box's type
    kMailTypeGatherReport = 7,  // "gather_report"
};

constexpr int kFirstMailType = kMailTypeInbox;
constexpr int kLastMailType = kMailTypeGatherReport;

// The overview's name of a box ("inbox" ... "gather_report"); empty for any
// other value.
const char* mailTypeName(int type);

class MailData {
public:
    using BuffMap = std::unordered_map<int, std::shared_ptr<CityBuffData>>;

    MailData() = default;
    virtual ~MailData() = default;
    MailData(const MailData&) = delete;
    MailData& operator=(const MailData&) = delete;

    // Fills the record from one mail map of the server; absent keys leave
    // their fields as they are, keys of another kind read as the value's
    // conversion. "params" or "attachment" that is no JSON object reads as
    // an empty map; a "buff" that is no list, or an element that is no map,
    // is skipped.
    void fromValueMap(const engine::ValueMap& map);

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }
    virtual std::string getTargetId() const { return targetId_; }
    virtual void setTargetId(std::string id) { targetId_ = std::move(id); }
    virtual int getTargetServerId() const { return targetServerId_; }
    virtual void setTargetServerId(int serverId) { targetServerId_ = serverId; }
    virtual std::string getOwnerId() const { return ownerId_; }
    virtual void setOwnerId(std::string id) { ownerId_ = std::move(id); }
    virtual int getOwnerServerId() const { return ownerServerId_; }
    virtual void setOwnerServerId(int serverId) { ownerServerId_ = serverId; }
    virtual MailType getType() const { return type_; }
    virtual void setType(MailType type) { type_ = type; }
    virtual int getSubType() const { return subType_; }
    virtual void setSubType(int subType) { subType_ = subType; }
    // Seconds since 1970 on the server's clock.
    virtual int getDateTime() const { return dateTime_; }
    virtual void setDateTime(int dateTime) { dateTime_ = dateTime; }
    virtual int getArchived() const { return archived_; }
    virtual void setArchived(int archived) { archived_ = archived; }
    virtual int getViewed() const { return viewed_; }
    virtual void setViewed(int viewed) { viewed_ = viewed; }
    // 1 once the attachment has been claimed.
    virtual int getAttached() const { return attached_; }
    virtual void setAttached(int attached) { attached_ = attached; }
    virtual std::string getTopic() const { return topic_; }
    virtual void setTopic(std::string topic) { topic_ = std::move(topic); }
    virtual std::string getTranslatedTopic() const { return translatedTopic_; }
    virtual void setTranslatedTopic(std::string topic) { translatedTopic_ = std::move(topic); }
    virtual std::string getMessage() const { return message_; }
    virtual void setMessage(std::string message) { message_ = std::move(message); }
    virtual std::string getTranslatedMessage() const { return translatedMessage_; }
    virtual void setTranslatedMessage(std::string message) { translatedMessage_ = std::move(message); }
    virtual std::string getLanguage() const { return language_; }
    virtual void setLanguage(std::string language) { language_ = std::move(language); }
    virtual std::string getTranslatedLanguage() const { return translatedLanguage_; }
    virtual void setTranslatedLanguage(std::string language) { translatedLanguage_ = std::move(language); }
    virtual std::string getOwnerName() const { return ownerName_; }
    virtual void setOwnerName(std::string name) { ownerName_ = std::move(name); }
    virtual int getOwnerHead() const { return ownerHead_; }
    virtual void setOwnerHead(int head) { ownerHead_ = head; }
    virtual std::string getOwnerAllianceId() const { return ownerAllianceId_; }
    virtual void setOwnerAllianceId(std::string id) { ownerAllianceId_ = std::move(id); }
    virtual std::string getOwnerAllianceName() const { return ownerAllianceName_; }
    virtual void setOwnerAllianceName(std::string name) { ownerAllianceName_ = std::move(name); }
    virtual std::string getOwnerAllianceShortName() const { return ownerAllianceShortName_; }
    virtual void setOwnerAllianceShortName(std::string name) { ownerAllianceShortName_ = std::move(name); }
    virtual int getX() const { return x_; }
    virtual void setX(int x) { x_ = x; }
    virtual int getY() const { return y_; }
    virtual void setY(int y) { y_ = y; }
    // The subtype's parameters, read by the typed mail views.
    virtual const engine::ValueMap& getParam() const { return param_; }
    virtual void setParam(const engine::ValueMap& param) { param_ = param; }
    virtual const engine::ValueMap& getAttachment() const { return attachment_; }
    virtual void setAttachment(const engine::ValueMap& attachment) { attachment_ = attachment; }
    virtual int getPageNo() const { return pageNo_; }
    virtual void setPageNo(int pageNo) { pageNo_ = pageNo; }
    virtual int getNo() const { return no_; }
    virtual void setNo(int no) { no_ = no; }
    // Messages in the mail's reply thread.
    virtual int getMessageSize() const { return messageSize_; }
    virtual void setMessageSize(int size) { messageSize_ = size; }
    // The reply thread's id: the mail's own id for a mail that is no reply.
    virtual int getReplyId() const { return replyId_; }
    virtual void setReplyId(int replyId) { replyId_ = replyId; }
    virtual int getArchivedReply() const { return archivedReply_; }
    virtual void setArchivedReply(int archived) { archivedReply_ = archived; }
    virtual bool isTranslateShowing() const { return translateShowing_; }
    virtual void setTranslateShowing(bool showing) { translateShowing_ = showing; }
    virtual bool isFolderShowing() const { return folderShowing_; }
    virtual void setFolderShowing(bool showing) { folderShowing_ = showing; }

    // The title of the list rows and the report title bar (defined with the
    // mail titles).
    std::string getTitle() const;
    // Reply id 0 is no thread (a mail that came without one): its own thread.
    bool isReply() const { return getReplyId() != 0 && getReplyId() != getId(); }
    // A reply whose thread holds more than one message.
    bool isFolder() const { return isReply() && getMessageSize() > 1; }
    // The report icon of the subtype; empty for a subtype without one.
    std::string getReportIcon() const;
    // The part of the text's first line that fits the widget, with the
    // ellipsis when it is cut. Measured once per text: the same text returns
    // the kept line, another text (a translation, say) is measured anew. A
    // null widget or an empty text returns the kept line unchanged.
    const std::string& getFirstLineWithEllipsis(engine::Text* widget, const std::string& text, float lineHeightBound,
                                                const std::string& ellipsis, float ellipsisFontSize);
    // A new record with every field copied but the folder flag (false), the
    // first line (none) and the buffs (none).
    std::shared_ptr<MailData> clone() const;
    // The city buffs of the player the mail is about, by buff type.
    BuffMap& getBuffs() { return buffs_; }

private:
    int id_ = 0;
    std::string targetId_;
    int targetServerId_ = 0;
    std::string ownerId_;
    int ownerServerId_ = 0;
    MailType type_ = kMailTypeInbox;
    int subType_ = 0;
    int dateTime_ = 0;
    int archived_ = 0;
    int viewed_ = 0;
    int attached_ = 0;
    std::string topic_;
    std::string translatedTopic_;
    std::string message_;
    std::string translatedMessage_;
    std::string language_;
    std::string translatedLanguage_;
    std::string ownerName_;
    int ownerHead_ = 0;
    std::string ownerAllianceId_;
    std::string ownerAllianceName_;
    std::string ownerAllianceShortName_;
    int x_ = 0;
    int y_ = 0;
    engine::ValueMap param_;
    engine::ValueMap attachment_;
    int pageNo_ = 0;
    int no_ = 0;
    int messageSize_ = 0;
    int replyId_ = 0;
    int archivedReply_ = 0;
    bool translateShowing_ = false;
    bool folderShowing_ = false;
    // The text the kept first line was measured from.
    std::string firstLineText_;
    std::string firstLine_;
    BuffMap buffs_;
};
