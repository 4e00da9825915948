#include "Data/World/MarchQueue.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"

namespace {

int playerWorldServerId() {
    GameUser* user = GameUser::getInstance();
    return user ? user->getWorldServerId() : 0;
}

// A march without a server of its own is in the player's kingdom.
int readServerId(const engine::ValueMap& record, const char* key) {
    int serverId = try_get_int_value(record, key, 0);
    return serverId != 0 ? serverId : playerWorldServerId();
}

}  // namespace

MarchQueue::~MarchQueue() = default;

int MarchQueue::getIdentity() const { return identity_; }
void MarchQueue::setIdentity(int identity) { identity_ = identity; }
int MarchQueue::getStartX() const { return startX_; }
void MarchQueue::setStartX(int startX) { startX_ = startX; }
int MarchQueue::getStartY() const { return startY_; }
void MarchQueue::setStartY(int startY) { startY_ = startY; }
int MarchQueue::getStartServerId() const { return startServerId_; }
void MarchQueue::setStartServerId(int startServerId) { startServerId_ = startServerId; }
int MarchQueue::getEndX() const { return endX_; }
void MarchQueue::setEndX(int endX) { endX_ = endX; }
int MarchQueue::getEndY() const { return endY_; }
void MarchQueue::setEndY(int endY) { endY_ = endY; }
int MarchQueue::getEndServerId() const { return endServerId_; }
void MarchQueue::setEndServerId(int endServerId) { endServerId_ = endServerId; }
int MarchQueue::getMarchType() const { return marchType_; }
void MarchQueue::setMarchType(int marchType) { marchType_ = marchType; }
const engine::ValueMap& MarchQueue::getMarchContent() const { return marchContent_; }
void MarchQueue::setMarchContent(const engine::ValueMap& marchContent) { marchContent_ = marchContent; }
int MarchQueue::getProcess() const { return process_; }
void MarchQueue::setProcess(int process) { process_ = process; }
std::string MarchQueue::getNickname() const { return nickname_; }
void MarchQueue::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
std::string MarchQueue::getHeroName() const { return heroName_; }
void MarchQueue::setHeroName(std::string heroName) { heroName_ = std::move(heroName); }
std::string MarchQueue::getAllianceName() const { return allianceName_; }
void MarchQueue::setAllianceName(std::string allianceName) { allianceName_ = std::move(allianceName); }
std::string MarchQueue::getAllianceShortName() const { return allianceShortName_; }
void MarchQueue::setAllianceShortName(std::string allianceShortName) {
    allianceShortName_ = std::move(allianceShortName);
}
int MarchQueue::getHead() const { return head_; }
void MarchQueue::setHead(int head) { head_ = head; }
int MarchQueue::getLevel() const { return level_; }
void MarchQueue::setLevel(int level) { level_ = level; }
int MarchQueue::getWarId() const { return warId_; }
void MarchQueue::setWarId(int warId) { warId_ = warId; }
int MarchQueue::getRecall() const { return recall_; }
void MarchQueue::setRecall(int recall) { recall_ = recall; }
int MarchQueue::getGeneral() const { return general_; }
void MarchQueue::setGeneral(int general) { general_ = general; }
std::string MarchQueue::getTargetUserId() const { return targetUserId_; }
void MarchQueue::setTargetUserId(std::string targetUserId) { targetUserId_ = std::move(targetUserId); }
int MarchQueue::getTargetMapType() const { return targetMapType_; }
void MarchQueue::setTargetMapType(int targetMapType) { targetMapType_ = targetMapType; }
bool MarchQueue::isBusy() const { return status_ == 1; }
bool MarchQueue::isIdle() const { return status_ == 0; }

void MarchQueue::fromValueMap(const engine::ValueMap& record) {
    id_ = try_get_int_value(record, "id", 0);
    uid_ = try_get_string_value(record, "uid", "");
    identity_ = try_get_int_value(record, "identity", 0);
    startX_ = try_get_int_value(record, "startX", 0);
    startY_ = try_get_int_value(record, "startY", 0);
    startServerId_ = readServerId(record, "from_server");
    endX_ = try_get_int_value(record, "endX", 0);
    endY_ = try_get_int_value(record, "endY", 0);
    endServerId_ = readServerId(record, "to_server");
    marchType_ = try_get_int_value(record, "march_type", 0);
    if (isValueMap(record, "march_content")) marchContent_ = record.at("march_content").asValueMap();
    process_ = try_get_int_value(record, "process", 0);
    status_ = try_get_int_value(record, "status", 0);
    startTime_ = readTime(record, "starttime", 1, startTime_);
    endTime_ = readTime(record, "endtime", 1, endTime_);
    heroName_ = try_get_string_value(record, "hero_name", "");
    nickname_ = try_get_string_value(record, "nickname", "");
    allianceName_ = try_get_string_value(record, "a_name", "");
    allianceShortName_ = try_get_string_value(record, "alliance_shortname", "");
    head_ = try_get_int_value(record, "head", 0);
    level_ = try_get_int_value(record, "level", 0);
    warId_ = try_get_int_value(record, "warid", 0);
    recall_ = try_get_int_value(record, "recall", 0);
    general_ = try_get_int_value(record, "general", 0);
    targetUserId_ = try_get_string_value(record, "target_uid", "");
    targetMapType_ = try_get_int_value(record, "target_map_type", 0);
    readBoostInfo(record);
}
