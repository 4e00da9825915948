/*
 * Turns pushed rows into shared records and keeps them in one id-ordered table that the static
 * getters read. Reading a row sets each field, so a sparse row yields zeros, empty strings and
 * null rewards. The table is held through process_instance rather than as a plain static, so its
 * life is tied to the engine's.
 */
#include "Config/Invite/InviteConfig.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"
#include "core/ProcessInstance.h"

namespace {
// What the server sent lasts until the engine starts afresh.
struct InviteTable {
    InviteConfigMap configs;
};

InviteConfigMap& table() {
    return engine::process_instance::once<InviteTable>([] { return new InviteTable(); })->configs;
}

std::shared_ptr<RewardContent> rewardUnder(RowView row, const char* key) {
    // A named local, because try_get_value_map may hand back this very fallback by reference; a
    // temporary would be gone before the map is tested below.
    const engine::ValueMap empty;
    const engine::ValueMap& map = try_get_value_map(row, key, empty);
    return map.empty() ? nullptr : RewardContent::getRewardContent(map);
}
}  // namespace

int InviteConfig::getId() const { return _id; }
void InviteConfig::setId(int id) { _id = id; }
int InviteConfig::getLevel() const { return _level; }
void InviteConfig::setLevel(int level) { _level = level; }
std::string InviteConfig::getName() const { return _name; }
void InviteConfig::setName(std::string name) { _name = std::move(name); }
std::string InviteConfig::getDescription1() const { return _description1; }
void InviteConfig::setDescription1(std::string description1) { _description1 = std::move(description1); }
std::string InviteConfig::getDescription2() const { return _description2; }
void InviteConfig::setDescription2(std::string description2) { _description2 = std::move(description2); }
std::shared_ptr<RewardContent> InviteConfig::getRewardContent() const { return _rewardContent; }
std::shared_ptr<RewardContent> InviteConfig::getRewardContentExtra() const { return _rewardContentExtra; }

void InviteConfig::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setLevel(try_get_int_value(row, "lv", 0));
    setName(try_get_string_value(row, "name", ""));
    setDescription1(try_get_string_value(row, "description1", ""));
    setDescription2(try_get_string_value(row, "description2", ""));
    _rewardContent = rewardUnder(row, "reward");
    _rewardContentExtra = rewardUnder(row, "reward_extra");
}

void InviteConfig::addInviteConfig(const engine::ValueMap& row) {
    auto config = std::make_shared<InviteConfig>();
    config->fromValueMap(row);
    // std::map::emplace keeps an existing entry, so the old record has to be removed first.
    // Callers that still hold the old shared_ptr keep the outdated record alive. A row without an
    // id is filed under 0.
    table().erase(config->getId());
    table().emplace(config->getId(), config);
}

std::shared_ptr<InviteConfig> InviteConfig::getInviteConfig(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

const InviteConfigMap& InviteConfig::getInviteConfigs() { return table(); }

