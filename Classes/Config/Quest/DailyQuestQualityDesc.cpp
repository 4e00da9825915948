/*
 * Turns table rows into heap records keyed by quality id, in a map the caller supplies and whose
 * owner must free them. The public load fetches the table and passes it to the private one, which
 * builds a record from each complete row.
 */
#include "Config/Quest/DailyQuestQualityDesc.h"

#include <memory>
#include <utility>

#include "Config/RecordTable.h"

namespace {
// The loader reads these three fields without defaults, so a field added there belongs here too.
constexpr const char* kRequiredKeys[] = {"id", "icon", "name"};
}  // namespace

int DailyQuestQualityDesc::getId() const { return _id; }
void DailyQuestQualityDesc::setId(int id) { _id = id; }
std::string DailyQuestQualityDesc::getIcon() const { return _icon; }
void DailyQuestQualityDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string DailyQuestQualityDesc::getName() const { return _name; }
void DailyQuestQualityDesc::setName(std::string name) { _name = std::move(name); }

void DailyQuestQualityDesc::loadDailyQuestQualityDesc(DailyQuestQualityDescMap& map) {
    ConfigController* controller = ConfigController::getInstance();
    // No controller is treated like no table: the map stays as it was.
    if (controller == nullptr) return;
    const ConfigController::ConfigDataPtr table = controller->getConfigDataMap(TABLE_NAME);
    if (table) loadDailyQuestQualityDescFromTable(map, *table);
}

void DailyQuestQualityDesc::loadDailyQuestQualityDescFromTable(DailyQuestQualityDescMap& map,
                                                               const ConfigController::ConfigData& table) {
    for (const auto& entry : table) {
        const auto row =
            game::config::requiredRow("DailyQuestQualityDesc", entry.first, entry.second, kRequiredKeys);
        if (!row) continue;
        auto quality = std::make_unique<DailyQuestQualityDesc>();
        quality->setId(row->field("id").asInt());
        quality->setIcon(row->field("icon").asString());
        quality->setName(row->field("name").asString());
        // The map gets the plain pointer first, and ownership is given up only if the insert took
        // place. A duplicate id leaves the record with the unique pointer, which frees it.
        if (map.emplace(quality->getId(), quality.get()).second) quality.release();
    }
}
