/*
 * Holds one player comment: its text, its sender's details, an optional translation and the
 * sender's buffs, along with values that the client sets itself. A read replaces all that comes
 * from the record, with 0 or empty text for absent keys, except the buffs, which stay when the
 * record has none. Type, local id, local params and the two message sizes are not part of the
 * record, so they survive a read.
 */
#include "Data/User/UserComment.h"

#include <utility>

#include "Constants/ValueMapUtils.h"
#include "Data/Effect/CityBuffData.h"

UserComment::~UserComment() = default;

int UserComment::getId() const { return id_; }
void UserComment::setId(int id) { id_ = id; }
int UserComment::getServerId() const { return serverId_; }
void UserComment::setServerId(int serverId) { serverId_ = serverId; }
std::string UserComment::getSenderId() const { return senderId_; }
void UserComment::setSenderId(std::string senderId) { senderId_ = std::move(senderId); }
int UserComment::getSenderServerId() const { return senderServerId_; }
void UserComment::setSenderServerId(int senderServerId) { senderServerId_ = senderServerId; }
std::string UserComment::getSenderNickname() const { return senderNickname_; }
void UserComment::setSenderNickname(std::string nickname) { senderNickname_ = std::move(nickname); }
int UserComment::getSenderHead() const { return senderHead_; }
void UserComment::setSenderHead(int head) { senderHead_ = head; }
int UserComment::getSenderVip() const { return senderVip_; }
void UserComment::setSenderVip(int vip) { senderVip_ = vip; }
int UserComment::getSenderVipStatus() const { return senderVipStatus_; }
void UserComment::setSenderVipStatus(int vipStatus) { senderVipStatus_ = vipStatus; }
std::string UserComment::getContent() const { return content_; }
// Text setters take their argument by value and move it in, so a caller passing a temporary pays
// for no extra copy. Setting the content alone leaves the translation and the measured size as
// they are.
void UserComment::setContent(std::string content) { content_ = std::move(content); }
std::string UserComment::getLanguage() const { return language_; }
void UserComment::setLanguage(std::string language) { language_ = std::move(language); }
std::string UserComment::getSenderAllianceShortName() const { return senderAllianceShortName_; }
void UserComment::setSenderAllianceShortName(std::string shortName) { senderAllianceShortName_ = std::move(shortName); }
std::string UserComment::getSenderAllianceId() const { return senderAllianceId_; }
void UserComment::setSenderAllianceId(std::string allianceId) { senderAllianceId_ = std::move(allianceId); }
int UserComment::getSenderFlagShape() const { return senderFlagShape_; }
void UserComment::setSenderFlagShape(int shape) { senderFlagShape_ = shape; }
int UserComment::getSenderFlagColor() const { return senderFlagColor_; }
void UserComment::setSenderFlagColor(int color) { senderFlagColor_ = color; }
int UserComment::getSenderFlagIcon() const { return senderFlagIcon_; }
void UserComment::setSenderFlagIcon(int icon) { senderFlagIcon_ = icon; }
int UserComment::getSenderPrivilege() const { return senderPrivilege_; }
void UserComment::setSenderPrivilege(int privilege) { senderPrivilege_ = privilege; }
std::string UserComment::getTranslatedContent() const { return translatedContent_; }
void UserComment::setTranslatedContent(std::string content) { translatedContent_ = std::move(content); }
std::string UserComment::getTranslatedLanguage() const { return translatedLanguage_; }
void UserComment::setTranslatedLanguage(std::string language) { translatedLanguage_ = std::move(language); }
// Kept in the unit the record uses; no scaling is done here or in the read, so a caller comparing
// it with a clock must match units itself.
int64_t UserComment::getCreateTime() const { return createTime_; }
void UserComment::setCreateTime(int64_t createTime) { createTime_ = createTime; }
// Tells whether the translation is the text on show. A read sets it anew, so a choice made through
// the setter lasts only until the next read.
bool UserComment::isTranslateShowing() const { return translateShowing_; }
void UserComment::setTranslateShowing(bool showing) { translateShowing_ = showing; }
// The size belongs to whoever set it last. Reading a record does not recompute it, so a caller
// reusing the object for another text has to set it again; the same goes for the translated size.
engine::Size UserComment::getMessageSize() const { return messageSize_; }
void UserComment::setMessageSize(const engine::Size& size) { messageSize_ = size; }
engine::Size UserComment::getTranslatedMessageSize() const { return translatedMessageSize_; }
void UserComment::setTranslatedMessageSize(const engine::Size& size) { translatedMessageSize_ = size; }
int UserComment::getType() const { return type_; }
void UserComment::setType(int type) { type_ = type; }
// Comes from the client alone: no record key feeds it, and a read leaves it untouched.
std::string UserComment::getLocalId() const { return localId_; }
void UserComment::setLocalId(std::string localId) { localId_ = std::move(localId); }
std::string UserComment::getLocalParams() const { return localParams_; }
void UserComment::setLocalParams(std::string localParams) { localParams_ = std::move(localParams); }

void UserComment::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_int_value(record, "id", 0));
    // "server_id" and "sender_server_id" are separate keys held in separate fields; the one does
    // not stand in for the other when absent.
    setServerId(try_get_int_value(record, "server_id", 0));
    setSenderId(try_get_string_value(record, "sender_uid", ""));
    setSenderServerId(try_get_int_value(record, "sender_server_id", 0));
    // From here on several keys describe the sender without saying so: "head", "vip", "vip_status"
    // and "nickname" go to sender fields.
    setSenderHead(try_get_int_value(record, "head", 0));
    setSenderVip(try_get_int_value(record, "vip", 0));
    setSenderVipStatus(try_get_int_value(record, "vip_status", 0));
    setSenderNickname(try_get_string_value(record, "nickname", ""));
    setContent(try_get_string_value(record, "content", ""));
    setLanguage(try_get_string_value(record, "language", ""));
    setSenderAllianceShortName(try_get_string_value(record, "alliance_shortname", ""));
    setSenderAllianceId(try_get_string_value(record, "alliance_id", ""));
    // The banner keys carry shape, colour and icon in that order. All three are plain ints, so the
    // compiler would not notice a swap.
    setSenderFlagShape(try_get_int_value(record, "banner1", 0));
    setSenderFlagColor(try_get_int_value(record, "banner2", 0));
    setSenderFlagIcon(try_get_int_value(record, "banner3", 0));
    setSenderPrivilege(try_get_int_value(record, "privilege", 0));
    setTranslatedContent(try_get_string_value(record, "translated_message", ""));
    setTranslatedLanguage(try_get_string_value(record, "translated_language", ""));
    setCreateTime(try_get_longlong_value(record, "comment_time", 0));
    // Must follow the translated text set above, since it is derived from it: a record with a
    // "translated_message" starts out showing the translation, one without it or with empty text
    // shows the original.
    setTranslateShowing(!getTranslatedContent().empty());
    // Absent and empty differ: without the key the buffs held stay, while an empty list clears
    // them.
    if (!valuemap_contains_key(record, "buff")) return;
    // Cleared before filling, so buffs of an earlier record do not mix with the new ones.
    buffs_.clear();
    forEachValueMapVector(record, "buff", [this](const engine::ValueMap& entry) {
        auto buff = std::make_shared<CityBuffData>();
        // The buff is filled before it is stored, because its key, getType, is asked of the filled
        // object. Shared ownership lets a holder keep a buff after the next read clears the
        // container.
        buff->fromValueMap(entry);
        buffs_.emplace(buff->getType(), buff);
    });
}
