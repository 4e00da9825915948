/*
 * Reads help requests and the paged list that holds them, and answers whether any held request can
 * still be helped. A request keeps its queue details as one generic map, parsed from JSON text
 * inside the server map; the typed getters pick their keys out of that map on each call, so the
 * caller looks at the queue type first and then asks the getter that fits. The page class reads
 * its contribution counters and leaves the list itself to the PageScrollData base, whose pages
 * hasHelp walks.
 */
#include "Data/Alliance/AllianceHelpData.h"

#include <charconv>

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Log.h"

namespace {

// The soldier id of a hospital content key; 0 for a key that is no number.
int32_t soldierIdOf(const std::string& key) {
    // Zero is also the failure result, because from_chars leaves the number untouched when it
    // finds no digits or the value does not fit 32 bits.
    int32_t id = 0;
    const char* end = key.data() + key.size();
    const auto [rest, error] = std::from_chars(key.data(), end, id);
    // The whole key has to be consumed: "1001" gives 1001, while "12a" stops at the letter with 12
    // read and so gives 0.
    return error == std::errc() && rest == end ? id : 0;
}

}  // namespace

void AllianceHelpData::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setUserId(try_get_string_value(map, "uid", ""));
    setHead(try_get_int_value(map, "head", 0));
    setNickname(try_get_string_value(map, "nickname", ""));
    setQueueType(try_get_int_value(map, "queue_type", 0));
    setQueueId(try_get_int_value(map, "queue_id", 0));
    setHelp(try_get_int_value(map, "help", 0));
    setHelpMax(try_get_int_value(map, "help_max", 0));
    setPrivilege(try_get_int_value(map, "privilege", 0));
    // Must stay behind the plain fields, since the return skips whatever follows it; content from
    // an earlier reading is then kept.
    if (!valuemap_contains_key(map, "queue_content")) return;
    // The content comes as JSON text; anything but an object gives no content.
    const engine::Value parsed =
        RapidJSONUtil::getValueFromJsonString(try_get_string_value(map, "queue_content", ""));
    setQueueContent(parsed.getType() == engine::Value::Type::MAP ? parsed.asValueMap() : engine::ValueMap());
}

engine::ValueMap AllianceHelpData::toValueMap() const { return engine::ValueMap(); }

AllianceHelpData::BuildingQueueContent AllianceHelpData::getBuildingQueueContent() const {
    if (getQueueType() != kBuildingQueue) ENGINE_ASSERT_LOG();
    return {try_get_int_value(queueContent_, "building_id", 0), try_get_int_value(queueContent_, "building_lv", 0)};
}

AllianceHelpData::ResearchQueueContent AllianceHelpData::getResearchQueueContent() const {
    if (getQueueType() != kResearchQueue) ENGINE_ASSERT_LOG();
    return {try_get_int_value(queueContent_, "tech_id", 0), try_get_int_value(queueContent_, "tech_lv", 0)};
}

AllianceHelpData::HospitalQueueContent AllianceHelpData::getHospitalQueueContent() const {
    if (getQueueType() != kHospitalQueue) ENGINE_ASSERT_LOG();
    HospitalQueueContent content;
    // A content of {"1001": 20} gives one item with soldier 1001 and count 20; an unreadable key
    // still adds its item, with id 0, so the item count matches the entry count.
    for (const auto& [key, value] : queueContent_) content.items.push_back({soldierIdOf(key), value.asInt()});
    return content;
}

AllianceHelpData::EquipmentForgeQueueContent AllianceHelpData::getEquipmentForgeQueueContent() const {
    if (getQueueType() != kEquipmentForgeQueue) ENGINE_ASSERT_LOG();
    return {try_get_int_value(queueContent_, "equipment_id", 0),
            try_get_int_value(queueContent_, "equipment_quality", 0)};
}

int32_t AllianceHelpData::getId() const { return id_; }
void AllianceHelpData::setId(int32_t id) { id_ = id; }
std::string AllianceHelpData::getUserId() const { return userId_; }
void AllianceHelpData::setUserId(std::string userId) { userId_ = std::move(userId); }
int32_t AllianceHelpData::getHead() const { return head_; }
void AllianceHelpData::setHead(int32_t head) { head_ = head; }
std::string AllianceHelpData::getNickname() const { return nickname_; }
void AllianceHelpData::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
int32_t AllianceHelpData::getQueueType() const { return queueType_; }
void AllianceHelpData::setQueueType(int32_t queueType) { queueType_ = queueType; }
int32_t AllianceHelpData::getQueueId() const { return queueId_; }
void AllianceHelpData::setQueueId(int32_t queueId) { queueId_ = queueId; }
int32_t AllianceHelpData::getHelp() const { return help_; }
void AllianceHelpData::setHelp(int32_t help) { help_ = help; }
int32_t AllianceHelpData::getHelpMax() const { return helpMax_; }
void AllianceHelpData::setHelpMax(int32_t helpMax) { helpMax_ = helpMax; }
int32_t AllianceHelpData::getPrivilege() const { return privilege_; }
void AllianceHelpData::setPrivilege(int32_t privilege) { privilege_ = privilege; }
// The reference follows the record: it must not outlive it, and a later setQueueContent changes
// what it shows.
const engine::ValueMap& AllianceHelpData::getQueueContent() const { return queueContent_; }
void AllianceHelpData::setQueueContent(engine::ValueMap content) { queueContent_ = std::move(content); }

// --- AllianceHelpPageData ---------------------------------------------------

AllianceHelpPageData::AllianceHelpPageData() : PageScrollData("list") {}
AllianceHelpPageData::~AllianceHelpPageData() = default;

void AllianceHelpPageData::fromValueMap(const engine::ValueMap& answer) {
    setContribution(try_get_int_value(answer, "contribution", 0));
    setContributionMax(try_get_int_value(answer, "contribution_max", 0));
    setContributionStart(try_get_longlong_value(answer, "contribution_start", 0));
    setContributionCountdown(try_get_longlong_value(answer, "contribution_count_down", 0));
    // The base call is qualified because the plain name would call this override again without
    // end. It gets the same map, as the counters stand beside the list in one answer.
    PageScrollData::fromValueMap(answer);
}

engine::ValueMap AllianceHelpPageData::toValueMap() const { return engine::ValueMap(); }

// Looks only at pages already held, so false does not speak for pages still to be fetched.
bool AllianceHelpPageData::hasHelp() const {
    GameUser* user = GameUser::getInstance();
    // Without a user the id is empty, and every request with a non-empty user id counts as another
    // member's.
    const std::string me = user != nullptr ? user->getId() : std::string();
    for (const auto& [page, requests] : getPages()) {
        for (const std::shared_ptr<AllianceHelpData>& request : requests) {
            // Own requests and full ones are passed over: 3 of 5 takes help, 5 of 5 does not, and
            // neither does 0 of 0.
            if (request->getUserId() == me || request->getHelp() >= request->getHelpMax()) continue;
            return true;
        }
    }
    return false;
}

int32_t AllianceHelpPageData::getContribution() const { return contribution_; }
void AllianceHelpPageData::setContribution(int32_t contribution) { contribution_ = contribution; }
int32_t AllianceHelpPageData::getContributionMax() const { return contributionMax_; }
void AllianceHelpPageData::setContributionMax(int32_t contributionMax) { contributionMax_ = contributionMax; }
int64_t AllianceHelpPageData::getContributionStart() const { return contributionStart_; }
void AllianceHelpPageData::setContributionStart(int64_t start) { contributionStart_ = start; }
int64_t AllianceHelpPageData::getContributionCountdown() const { return contributionCountdown_; }
void AllianceHelpPageData::setContributionCountdown(int64_t countdown) { contributionCountdown_ = countdown; }
