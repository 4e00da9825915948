#include "Config/Quest/DailyQuestQualityDesc.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

// The value under a key the row must hold.
const engine::Value& requiredValue(const std::string& rowKey, const engine::Value& entry, const char* key) {
    const engine::ValueMap& row = entry.asValueMap();
    const auto found = row.find(key);
    if (found == row.end()) {
        throw std::out_of_range(std::string(DailyQuestQualityDesc::TABLE_NAME) + " record " + rowKey + " lacks \"" +
                                key + "\"");
    }
    return found->second;
}

}  // namespace

int DailyQuestQualityDesc::getId() const { return _id; }
void DailyQuestQualityDesc::setId(int id) { _id = id; }
std::string DailyQuestQualityDesc::getIcon() const { return _icon; }
void DailyQuestQualityDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string DailyQuestQualityDesc::getName() const { return _name; }
void DailyQuestQualityDesc::setName(std::string name) { _name = std::move(name); }

void DailyQuestQualityDesc::loadDailyQuestQualityDesc(DailyQuestQualityDescMap& map) {
    ConfigController* controller = ConfigController::getInstance();
    if (controller == nullptr) return;
    const ConfigController::ConfigDataPtr table = controller->getConfigDataMap(TABLE_NAME);
    if (table) loadDailyQuestQualityDescFromTable(map, *table);
}

void DailyQuestQualityDesc::loadDailyQuestQualityDescFromTable(DailyQuestQualityDescMap& map,
                                                               const ConfigController::ConfigData& table) {
    for (const auto& entry : table) {
        const int id = requiredValue(entry.first, entry.second, "id").asInt();
        std::string icon = requiredValue(entry.first, entry.second, "icon").asString();
        std::string name = requiredValue(entry.first, entry.second, "name").asString();
        auto quality = std::make_unique<DailyQuestQualityDesc>();
        quality->setId(id);
        quality->setIcon(std::move(icon));
        quality->setName(std::move(name));
        if (map.emplace(quality->getId(), quality.get()).second) quality.release();
    }
}
