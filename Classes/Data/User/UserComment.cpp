#include "Data/User/UserComment.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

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
std::string UserComment::getContent() const { return content_; }
void UserComment::setContent(std::string content) { content_ = std::move(content); }
std::string UserComment::getSenderAllianceId() const { return senderAllianceId_; }
void UserComment::setSenderAllianceId(std::string allianceId) { senderAllianceId_ = std::move(allianceId); }
int64_t UserComment::getCreateTime() const { return createTime_; }
void UserComment::setCreateTime(int64_t createTime) { createTime_ = createTime; }

int UserComment::getSenderVip() const { return senderVip_; }
void UserComment::setSenderVip(int vip) { senderVip_ = vip; }
int UserComment::getSenderVipStatus() const { return senderVipStatus_; }
void UserComment::setSenderVipStatus(int status) { senderVipStatus_ = status; }
std::string UserComment::getLanguage() const { return language_; }
void UserComment::setLanguage(std::string language) { language_ = std::move(language); }
std::string UserComment::getSenderAllianceShortName() const { return senderAllianceShortName_; }
void UserComment::setSenderAllianceShortName(std::string shortName) { senderAllianceShortName_ = std::move(shortName); }
int UserComment::getSenderFlagShape() const { return senderFlagShape_; }
void UserComment::setSenderFlagShape(int shape) { senderFlagShape_ = shape; }
int UserComment::getSenderFlagColor() const { return senderFlagColor_; }
void UserComment::setSenderFlagColor(int color) { senderFlagColor_ = color; }
int UserComment::getSenderFlagIcon() const { return senderFlagIcon_; }
void UserComment::setSenderFlagIcon(int icon) { senderFlagIcon_ = icon; }
int UserComment::getSenderPrivilege() const { return senderPrivilege_; }
void UserComment::setSenderPrivilege(int privilege) { senderPrivilege_ = privilege; }
std::string UserComment::getTranslatedContent() const { return translatedContent_; }
void UserComment::setTranslatedContent(std::string text) { translatedContent_ = std::move(text); }
std::string UserComment::getTranslatedLanguage() const { return translatedLanguage_; }
void UserComment::setTranslatedLanguage(std::string language) { translatedLanguage_ = std::move(language); }

void UserComment::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_int_value(record, "id", 0));
    setServerId(try_get_int_value(record, "server_id", 0));
    setSenderId(try_get_string_value(record, "sender_uid", ""));
    setSenderServerId(try_get_int_value(record, "sender_server_id", 0));
    setSenderHead(try_get_int_value(record, "head", 0));
    setSenderNickname(try_get_string_value(record, "nickname", ""));
    setContent(try_get_string_value(record, "content", ""));
    setSenderAllianceId(try_get_string_value(record, "alliance_id", ""));
    setCreateTime(try_get_longlong_value(record, "comment_time", 0));
    setSenderVip(try_get_int_value(record, "vip", 0));
    setSenderVipStatus(try_get_int_value(record, "vip_status", 0));
    setLanguage(try_get_string_value(record, "language", ""));
    setSenderAllianceShortName(try_get_string_value(record, "alliance_shortname", ""));
    setSenderFlagShape(try_get_int_value(record, "banner1", 0));
    setSenderFlagColor(try_get_int_value(record, "banner2", 0));
    setSenderFlagIcon(try_get_int_value(record, "banner3", 0));
    setSenderPrivilege(try_get_int_value(record, "privilege", 0));
    setTranslatedContent(try_get_string_value(record, "translated_message", ""));
    setTranslatedLanguage(try_get_string_value(record, "translated_language", ""));
    setTranslateShowing(hasTranslatedMessage());
}
