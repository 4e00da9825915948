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
}
