/*
 * Stores the idle hints by id and remembers which one is current. Rows arrive either singly or
 * from the configuration table, and both ways end in addIdleGuideDesc, where the newer hint wins.
 * Only addCurrentIdleGuideDesc moves the current id. The current hint is kept as an id and looked
 * up on each request, so replacing the record of that id also changes what getCurrentIdleGuideDesc
 * returns.
 */
#include "Config/IdleGuide/IdleGuideDesc.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"
#include "core/ProcessInstance.h"

namespace {
// What the server sent lasts until the engine starts afresh.
struct IdleGuideTable {
    IdleGuideDescMap descs;
    // Starts at 0, so until a hint is made current the lookup gives null, unless a hint with id 0
    // is stored.
    int currentId = 0;
};

// The map and the current id live in one object so that both start afresh together; an id that
// outlived its map would point at nothing.
IdleGuideTable& held() {
    return *engine::process_instance::once<IdleGuideTable>([] { return new IdleGuideTable(); });
}

IdleGuideDescMap& table() { return held().descs; }
}  // namespace

int IdleGuideDesc::getId() const { return _id; }
void IdleGuideDesc::setId(int id) { _id = id; }
int IdleGuideDesc::getOpenIdleCity() const { return _openIdleCity; }
void IdleGuideDesc::setOpenIdleCity(int openIdleCity) { _openIdleCity = openIdleCity; }
int IdleGuideDesc::getOpenIdleWorld() const { return _openIdleWorld; }
void IdleGuideDesc::setOpenIdleWorld(int openIdleWorld) { _openIdleWorld = openIdleWorld; }
int IdleGuideDesc::getOpenShake() const { return _openShake; }
void IdleGuideDesc::setOpenShake(int openShake) { _openShake = openShake; }
IdleGuideShowType IdleGuideDesc::getTypeShow() const { return _typeShow; }
void IdleGuideDesc::setTypeShow(IdleGuideShowType typeShow) { _typeShow = typeShow; }
std::string IdleGuideDesc::getContent() const { return _content; }
void IdleGuideDesc::setContent(std::string content) { _content = std::move(content); }
std::string IdleGuideDesc::getRewardId() const { return _rewardId; }
void IdleGuideDesc::setRewardId(std::string rewardId) { _rewardId = std::move(rewardId); }
std::string IdleGuideDesc::getButton() const { return _button; }
void IdleGuideDesc::setButton(std::string button) { _button = std::move(button); }
int IdleGuideDesc::getTutorialxId() const { return _tutorialxId; }
void IdleGuideDesc::setTutorialxId(int tutorialxId) { _tutorialxId = tutorialxId; }
double IdleGuideDesc::getShade() const { return _shade; }
void IdleGuideDesc::setShade(double shade) { _shade = shade; }
int IdleGuideDesc::getNum() const { return _num; }
void IdleGuideDesc::setNum(int num) { _num = num; }
int IdleGuideDesc::getLevel() const { return _level; }
void IdleGuideDesc::setLevel(int level) { _level = level; }
int IdleGuideDesc::getInterval() const { return _interval; }
void IdleGuideDesc::setInterval(int interval) { _interval = interval; }
int IdleGuideDesc::getOrder() const { return _order; }
void IdleGuideDesc::setOrder(int order) { _order = order; }

std::shared_ptr<RewardContent> IdleGuideDesc::getRewardContent() const { return _rewardContent; }
// Dialogue is 0, which is also the default, so a row without "type_show" counts as a dialogue.
bool IdleGuideDesc::isDialogue() const { return getTypeShow() == IDLE_GUIDE_SHOW_DIALOGUE; }

void IdleGuideDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setOpenIdleCity(try_get_int_value(row, "open_idle_city", 0));
    setOpenIdleWorld(try_get_int_value(row, "open_idle_world", 0));
    setOpenShake(try_get_int_value(row, "open_shake", 0));
    // The number is not checked against the named values. The enum has a fixed int32_t base, so a
    // number such as 7 is kept as it is and simply matches none of them; a switch over this type
    // needs a default case.
    setTypeShow(static_cast<IdleGuideShowType>(try_get_int_value(row, "type_show", 0)));
    setContent(try_get_string_value(row, "content", ""));
    setRewardId(try_get_string_value(row, "id_reward", ""));
    setButton(try_get_string_value(row, "button", ""));
    setTutorialxId(try_get_int_value(row, "id_tutorialx", 0));
    setShade(try_get_double_value(row, "shade", 0.0));
    setNum(try_get_int_value(row, "num", 0));
    setLevel(try_get_int_value(row, "lv_sh", 0));
    setInterval(try_get_int_value(row, "time_cd", 0));
    setOrder(try_get_int_value(row, "order", 0));
    // A named local because the reference below may refer to it; a temporary would be gone before
    // reward.empty() is called.
    const engine::ValueMap empty;
    const engine::ValueMap& reward = try_get_value_map(row, "reward_content", empty);
    // Assigned in both cases, so reading a row without a reward into a used record also removes
    // the earlier reward.
    _rewardContent = reward.empty() ? nullptr : RewardContent::getRewardContent(reward);
}

void IdleGuideDesc::addIdleGuideDesc(RowView row) {
    auto desc = std::make_shared<IdleGuideDesc>();
    desc->fromValueMap(row);
    // Indexing and assigning replaces an existing hint, where emplace would keep the old one.
    // Callers that hold the old record keep its old values.
    table()[desc->getId()] = desc;
}

void IdleGuideDesc::addCurrentIdleGuideDesc(const engine::ValueMap& row) {
    addIdleGuideDesc(row);
    // Uses the same key and default as fromValueMap, so the current id always names the hint just
    // stored; a row without "id" gives 0 in both places. Keep the two reads alike.
    held().currentId = try_get_int_value(row, "id", 0);
}

std::shared_ptr<IdleGuideDesc> IdleGuideDesc::getCurrentIdleGuideDesc() { return getIdleGuideDesc(held().currentId); }

// Null when no hint has this id, which getCurrentIdleGuideDesc passes on to its callers.
std::shared_ptr<IdleGuideDesc> IdleGuideDesc::getIdleGuideDesc(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

const IdleGuideDescMap& IdleGuideDesc::getIdleGuideDescs() { return table(); }

void IdleGuideDesc::loadIdleGuideDesc() {
    const ConfigController::ConfigDataPtr data = ConfigController::getInstance()->getConfigDataMap(TABLE_NAME);
    // With no data the stored hints stay untouched. A load never sets the current id, though it
    // can replace the record behind it.
    if (data) loadIdleGuideDescFromTable(*data);
}

void IdleGuideDesc::loadIdleGuideDescFromTable(const ConfigController::ConfigData& data) {
    // If two entries carry the same id, the one visited later wins, unlike in tables filled with
    // emplace.
    for (const auto& entry : data) addIdleGuideDesc(entry.second.asValueMap());
}

