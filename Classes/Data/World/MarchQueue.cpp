#include "Data/World/MarchQueue.h"

#include <initializer_list>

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

bool typeIn(int type, std::initializer_list<int> codes) {
    for (int code : codes) {
        if (code == type) return true;
    }
    return false;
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
bool MarchQueue::canSpeedup() const { return isBusy() && isMarching(); }

bool MarchQueue::isAttacking() const { return typeIn(marchType_, {1, 2, 4, 18, 19, 24, 29, 31, 35, 36}); }
bool MarchQueue::isAttackReturning() const { return typeIn(marchType_, {7, 8, 14, 20, 25, 37, 42}); }
bool MarchQueue::isPersonalAttack() const { return typeIn(marchType_, {2, 4, 24, 29, 31}); }
bool MarchQueue::isPersonalAttackReturning() const { return typeIn(marchType_, {7, 25, 37}); }
bool MarchQueue::isOffensiveMarching() const { return typeIn(marchType_, {2, 4, 6, 18, 19, 27, 28, 29, 31, 35, 36, 43}); }
bool MarchQueue::isMarching() const { return typeIn(marchType_, {1, 2, 3, 4, 6, 18, 19, 24, 27, 28, 29, 31, 35, 36, 43}); }
bool MarchQueue::isScouting() const { return typeIn(marchType_, {6, 27, 28, 43}); }
bool MarchQueue::isScoutReturning() const { return typeIn(marchType_, {9}); }
bool MarchQueue::isReturning() const { return typeIn(marchType_, {7, 8, 9, 10, 12, 14, 20, 23, 25, 26, 37, 41, 42}); }
bool MarchQueue::isCamping() const { return typeIn(marchType_, {13}); }
bool MarchQueue::isGotoCamping() const { return typeIn(marchType_, {1}); }
bool MarchQueue::isCampingReturning() const { return typeIn(marchType_, {8}); }
bool MarchQueue::isGathering() const { return typeIn(marchType_, {3}); }
bool MarchQueue::isCollecting() const { return typeIn(marchType_, {5}); }
bool MarchQueue::isGatherReturning() const { return typeIn(marchType_, {10}); }
bool MarchQueue::isHelping() const { return typeIn(marchType_, {11, 39}); }
bool MarchQueue::isHelped() const { return typeIn(marchType_, {21, 40}); }
bool MarchQueue::isHelpReturning() const { return typeIn(marchType_, {12, 41}); }
bool MarchQueue::isLeader() const { return typeIn(marchType_, {16, 18, 33, 35}); }
bool MarchQueue::isMember() const { return typeIn(marchType_, {15, 17, 19, 32, 34, 36}); }
bool MarchQueue::isTeamRally() const { return typeIn(marchType_, {15, 16, 17, 32, 33, 34}); }
bool MarchQueue::isTeamAttack() const { return typeIn(marchType_, {18, 19, 35, 36}); }
bool MarchQueue::isTeamAttackReturning() const { return typeIn(marchType_, {20, 42}); }
bool MarchQueue::isTeamRalliedByLeader() const { return typeIn(marchType_, {16, 33}); }
bool MarchQueue::isTeamRalliedByMember() const { return typeIn(marchType_, {17, 34}); }
bool MarchQueue::isTeamRallyByMember() const { return typeIn(marchType_, {15, 32}); }
bool MarchQueue::isTeamDefense() const { return typeIn(marchType_, {11, 21, 39, 40}); }
bool MarchQueue::isResourceHelping() const { return typeIn(marchType_, {22}); }
bool MarchQueue::isResourceHelpReturning() const { return typeIn(marchType_, {23}); }
bool MarchQueue::isMonsterAttacking() const { return typeIn(marchType_, {24}); }
bool MarchQueue::isMonsterAttackReturning() const { return typeIn(marchType_, {25}); }
bool MarchQueue::isHeroReleaseReturning() const { return typeIn(marchType_, {26}); }
bool MarchQueue::isKingdomCityOccupying() const { return typeIn(marchType_, {38}); }

bool MarchQueue::canUserComplete() const {
    const bool moving = isMarching() || isHelping() || isTeamAttack() || isTeamRally() || isCollecting() ||
                        isReturning() || isResourceHelping();
    return moving && !typeIn(marchType_, {19, 36});
}

int64_t MarchQueue::getTroopsCount() const {
    int64_t total = 0;
    for (const auto& entry : marchContent_) total += entry.second.asInt64();
    return total;
}

bool MarchQueue::isSelf() const {
    GameUser* user = GameUser::getInstance();
    return user != nullptr && user->getId() == uid_;
}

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
    level_ = try_get_level_value(record, "level", 0);
    warId_ = try_get_int_value(record, "warid", 0);
    recall_ = try_get_int_value(record, "recall", 0);
    general_ = try_get_int_value(record, "general", 0);
    targetUserId_ = try_get_string_value(record, "target_uid", "");
    targetMapType_ = try_get_int_value(record, "target_map_type", 0);
    readBoostInfo(record);
}
