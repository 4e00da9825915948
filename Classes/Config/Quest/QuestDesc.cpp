/*
 * Serves quest descriptions from a process-wide cache keyed by quest id. A lookup by id answers
 * from the cache or reads that one row from the configuration table and files it; loadQuestDesc
 * instead reads the whole table into the same cache. Both ways build records through makeQuestDesc
 * and keep a record already held, so they can be mixed in either order.
 */
#include "Config/Quest/QuestDesc.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

namespace {

// Both the single lookup and the full load write here, so what it holds depends on which of them
// has run.
QuestDescMap& cache() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new QuestDescMap();
    return *descs;
}

// The one place a row becomes a record, so single and bulk reads give equal fields.
std::shared_ptr<QuestDesc> makeQuestDesc(const RowTable::Entry& row) {
    auto desc = std::make_shared<QuestDesc>();
    desc->fromValueMap(row.asValueMap());
    return desc;
}

}  // namespace

int QuestDesc::getId() const { return _id; }
void QuestDesc::setId(int id) { _id = id; }
int QuestDesc::getTypeView() const { return _typeView; }
void QuestDesc::setTypeView(int typeView) { _typeView = typeView; }
std::string QuestDesc::getIcon() const { return _icon; }
void QuestDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string QuestDesc::getName() const { return _name; }
void QuestDesc::setName(std::string name) { _name = std::move(name); }
std::string QuestDesc::getTips() const { return _tips; }
void QuestDesc::setTips(std::string tips) { _tips = std::move(tips); }
std::string QuestDesc::getDescription() const { return _description; }
void QuestDesc::setDescription(std::string description) { _description = std::move(description); }
std::string QuestDesc::getGuideX() const { return _guideX; }
void QuestDesc::setGuideX(std::string guideX) { _guideX = std::move(guideX); }
int QuestDesc::getHasProgress() const { return _hasProgress; }
void QuestDesc::setHasProgress(int hasProgress) { _hasProgress = hasProgress; }
int QuestDesc::getRecommendedOrder() const { return _recommendedOrder; }
void QuestDesc::setRecommendedOrder(int recommendedOrder) { _recommendedOrder = recommendedOrder; }
int QuestDesc::getViewOrder() const { return _viewOrder; }
void QuestDesc::setViewOrder(int viewOrder) { _viewOrder = viewOrder; }

// Several keys differ from the field names: "progress" fills hasProgress, "order_recommended" and
// "order_view" fill the two orders.
void QuestDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setTypeView(try_get_int_value(row, "type_view", 0));
    setIcon(try_get_string_value(row, "icon", ""));
    setName(try_get_string_value(row, "name", ""));
    setTips(try_get_string_value(row, "tips", ""));
    setDescription(try_get_string_value(row, "description", ""));
    setGuideX(try_get_string_value(row, "guidex", ""));
    setHasProgress(try_get_int_value(row, "progress", 0));
    setRecommendedOrder(try_get_int_value(row, "order_recommended", 0));
    setViewOrder(try_get_int_value(row, "order_view", 0));
}

std::shared_ptr<QuestDesc> QuestDesc::getQuestDesc(int id) {
    QuestDescMap& descs = cache();
    const auto cached = descs.find(id);
    // A hit returns before the configuration is touched, so a cached record stays in use even if
    // the table has changed since.
    if (cached != descs.end()) return cached->second;

    ConfigController* controller = ConfigController::getInstance();
    const ConfigController::ConfigDataPtr table = controller ? controller->getConfigDataMap(TABLE_NAME) : nullptr;
    if (!table) return nullptr;
    // The table is keyed by the id as text, so 12 is looked up as "12".
    const auto row = table->find(engine::Value(id).asString());
    if (row == table->end()) return nullptr;

    std::shared_ptr<QuestDesc> desc = makeQuestDesc(row->second);
    // std::move only casts here; the pointer is taken inside emplace, after desc->getId() has been
    // evaluated, so the order of the arguments does not matter.
    descs.emplace(desc->getId(), std::move(desc));
    // The row's own id files the record; a row filed under another key is no
    // record of the id asked for.
    const auto stored = descs.find(id);
    // Example: 7 is asked for and the row under "7" says id 9. The record is cached as 9, the
    // search for 7 fails and null is returned; the next request for 7 reads the row again.
    return stored != descs.end() ? stored->second : nullptr;
}

void QuestDesc::doLoadQuestDesc(QuestDescMap& map, const std::string& tableName) {
    ConfigController* controller = ConfigController::getInstance();
    const ConfigController::ConfigDataPtr table = controller ? controller->getConfigDataMap(tableName) : nullptr;
    if (table) doLoadQuestDescFromTable(map, *table);
}

// Files by the id inside the row, not by the table's key. When two rows share an id, the one met
// first stays.
void QuestDesc::doLoadQuestDescFromTable(QuestDescMap& map, const ConfigController::ConfigData& table) {
    for (const auto& entry : table) {
        std::shared_ptr<QuestDesc> desc = makeQuestDesc(entry.second);
        map.emplace(desc->getId(), std::move(desc));
    }
}

void QuestDesc::loadQuestDesc() { doLoadQuestDesc(cache(), TABLE_NAME); }

// Holds just the quests looked up so far unless loadQuestDesc has run.
const QuestDescMap& QuestDesc::getQuestDescs() { return cache(); }

// Records still held through shared pointers survive; a later getQuestDesc reads the row anew.
void QuestDesc::clearQuestDescs() { cache().clear(); }
