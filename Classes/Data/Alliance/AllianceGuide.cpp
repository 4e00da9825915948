/*
 * Reads the posts of the guide board from server maps and names the list key under which their
 * pages arrive. A post is filled by fromValueMap, which puts every field through its setter, and
 * is then read through getters that return text as copies. The page class adds only that key and
 * an empty toValueMap here; holding and reading the pages is left to the PageScrollData base.
 */
#include "Data/Alliance/AllianceGuide.h"

#include "Constants/ValueMapUtils.h"

// No value of an earlier reading survives: a key missing from the map resets its field to 0 or
// empty text.
void AllianceGuide::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setUserId(try_get_string_value(map, "uid", ""));
    setNickname(try_get_string_value(map, "nickname", ""));
    setHead(try_get_int_value(map, "head", 0));
    setGuideTitle(try_get_string_value(map, "guide_title", ""));
    setGuideContent(try_get_string_value(map, "guide_content", ""));
    setGuideStatus(try_get_int_value(map, "guide_status", 0));
    setUpdateTime(try_get_int_value(map, "updatetime", 0));
}

// Carries no field, so feeding the result back to fromValueMap would blank the post.
engine::ValueMap AllianceGuide::toValueMap() const { return engine::ValueMap(); }

int32_t AllianceGuide::getId() const { return id_; }
void AllianceGuide::setId(int32_t id) { id_ = id; }
std::string AllianceGuide::getUserId() const { return userId_; }
void AllianceGuide::setUserId(std::string userId) { userId_ = std::move(userId); }
std::string AllianceGuide::getNickname() const { return nickname_; }
void AllianceGuide::setNickname(std::string nickname) { nickname_ = std::move(nickname); }
int32_t AllianceGuide::getHead() const { return head_; }
void AllianceGuide::setHead(int32_t head) { head_ = head; }
std::string AllianceGuide::getGuideTitle() const { return guideTitle_; }
void AllianceGuide::setGuideTitle(std::string title) { guideTitle_ = std::move(title); }
std::string AllianceGuide::getGuideContent() const { return guideContent_; }
void AllianceGuide::setGuideContent(std::string content) { guideContent_ = std::move(content); }
int32_t AllianceGuide::getGuideStatus() const { return guideStatus_; }
void AllianceGuide::setGuideStatus(int32_t status) { guideStatus_ = status; }
int32_t AllianceGuide::getUpdateTime() const { return updateTime_; }
void AllianceGuide::setUpdateTime(int32_t updateTime) { updateTime_ = updateTime; }

AllianceGuidePageData::AllianceGuidePageData() : PageScrollData("alliance_guide_list") {}
AllianceGuidePageData::~AllianceGuidePageData() = default;

engine::ValueMap AllianceGuidePageData::toValueMap() const { return engine::ValueMap(); }
