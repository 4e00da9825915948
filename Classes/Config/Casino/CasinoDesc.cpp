/*
 * Keeps the casino events in two views of the same shared records: a map by id, which is the
 * source, and a list rebuilt from it. Server answers come in through addCasinoDescs, which empties
 * both views, or addCasinoDesc, which replaces one event; table rows take the same path.
 * fromValueMap fills a record before it is filed, and the draw cost and animation then follow from
 * the record's mode.
 */
#include "Config/Casino/CasinoDesc.h"

#include <utility>

#include "Config/ConfigController.h"
#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"
#include "core/ProcessInstance.h"

namespace {
// The events last until the engine starts afresh.
struct CasinoTables {
    // Derived from idMap and rebuilt after an add, so nothing should be put into it directly.
    CasinoDescList list;
    CasinoDescMap idMap;
};

// The tables are made at the first call, so no set-up has to run before an event is added or
// looked up.
CasinoTables& tables() {
    return *engine::process_instance::once<CasinoTables>([] { return new CasinoTables(); });
}

CasinoDescList& list() { return tables().list; }

CasinoDescMap& idMap() { return tables().idMap; }

// Copies the shared pointers, not the events: an event changed through one view shows in the
// other. The order is that of the hash map and may change with any add.
void rebuildList() {
    game::map::clear(list());
    list().reserve(idMap().size());
    for (const auto& entry : idMap()) list().push_back(entry.second);
}
}  // namespace

int CasinoDesc::getId() const { return _id; }
void CasinoDesc::setId(int id) { _id = id; }
int CasinoDesc::getType() const { return _type; }
void CasinoDesc::setType(int type) { _type = type; }
double CasinoDesc::getCostBasic() const { return _costBasic; }
void CasinoDesc::setCostBasic(double cost) { _costBasic = cost; }
double CasinoDesc::getCostAdvance() const { return _costAdvance; }
void CasinoDesc::setCostAdvance(double cost) { _costAdvance = cost; }
double CasinoDesc::getCostSenior() const { return _costSenior; }
void CasinoDesc::setCostSenior(double cost) { _costSenior = cost; }
int CasinoDesc::getTypeChip() const { return _typeChip; }
void CasinoDesc::setTypeChip(int typeChip) { _typeChip = typeChip; }
int CasinoDesc::getGroup() const { return _group; }
void CasinoDesc::setGroup(int group) { _group = group; }
int CasinoDesc::getOrder() const { return _order; }
void CasinoDesc::setOrder(int order) { _order = order; }
int64_t CasinoDesc::getReadyTime() const { return _readyTime; }
void CasinoDesc::setReadyTime(int64_t time) { _readyTime = time; }
int64_t CasinoDesc::getStartTime() const { return _startTime; }
void CasinoDesc::setStartTime(int64_t time) { _startTime = time; }
int64_t CasinoDesc::getEndTime() const { return _endTime; }
void CasinoDesc::setEndTime(int64_t time) { _endTime = time; }
std::string CasinoDesc::getName() const { return _name; }
void CasinoDesc::setName(std::string name) { _name = std::move(name); }
std::string CasinoDesc::getDescription() const { return _description; }
void CasinoDesc::setDescription(std::string description) { _description = std::move(description); }
std::string CasinoDesc::getImage() const { return _image; }
void CasinoDesc::setImage(std::string image) { _image = std::move(image); }
std::string CasinoDesc::getBackground() const { return _background; }
void CasinoDesc::setBackground(std::string background) { _background = std::move(background); }
std::string CasinoDesc::getJsonBasic() const { return _jsonBasic; }
void CasinoDesc::setJsonBasic(std::string json) { _jsonBasic = std::move(json); }
std::string CasinoDesc::getJsonAdvance() const { return _jsonAdvance; }
void CasinoDesc::setJsonAdvance(std::string json) { _jsonAdvance = std::move(json); }
std::string CasinoDesc::getJsonSenior() const { return _jsonSenior; }
void CasinoDesc::setJsonSenior(std::string json) { _jsonSenior = std::move(json); }
std::string CasinoDesc::getBackgroundPos() const { return _backgroundPos; }
void CasinoDesc::setBackgroundPos(std::string pos) { _backgroundPos = std::move(pos); }
std::string CasinoDesc::getArmaturePos() const { return _armaturePos; }
void CasinoDesc::setArmaturePos(std::string pos) { _armaturePos = std::move(pos); }
int CasinoDesc::getStatus() const { return _status; }
void CasinoDesc::setStatus(int status) { _status = status; }
int CasinoDesc::getModel() const { return _model; }
void CasinoDesc::setModel(int model) { _model = model; }
int CasinoDesc::getTimesMax() const { return _timesMax; }
void CasinoDesc::setTimesMax(int timesMax) { _timesMax = timesMax; }
int CasinoDesc::getTimes() const { return _times; }
void CasinoDesc::setTimes(int times) { _times = times; }

std::shared_ptr<CasinoChest> CasinoDesc::getCasinoChest() const { return _casinoChest; }

// Depends on the mode at the moment of the call, so a later setModel changes the answer. With
// costs 10, 50 and 200, mode 1 gives 50, mode 2 gives 200, and mode 0 or 7 gives 10.
double CasinoDesc::getCost() const {
    switch (getModel()) {
        case MODEL_ADVANCE: return getCostAdvance();
        case MODEL_SENIOR: return getCostSenior();
        default: return getCostBasic();
    }
}

// Must choose by the same modes as getCost, or the animation shown would not match the price.
std::string CasinoDesc::getJson() const {
    switch (getModel()) {
        case MODEL_ADVANCE: return getJsonAdvance();
        case MODEL_SENIOR: return getJsonSenior();
        default: return getJsonBasic();
    }
}

void CasinoDesc::fromValueMap(RowView map) {
    setId(try_get_int_value(map, "id", 0));
    setType(try_get_int_value(map, "type", 0));
    setCostBasic(try_get_double_value(map, "cost_basic", 0.0));
    setCostAdvance(try_get_double_value(map, "cost_advance", 0.0));
    setCostSenior(try_get_double_value(map, "cost_senior", 0.0));
    setTypeChip(try_get_int_value(map, "type_chip", 0));
    setGroup(try_get_int_value(map, "group", 0));
    setOrder(try_get_int_value(map, "order", 0));
    // Millisecond times pass 2^31 and must not be cut to 32 bits.
    setReadyTime(try_get_longlong_value(map, "ready_time", 0));
    setStartTime(try_get_longlong_value(map, "start_time", 0));
    setEndTime(try_get_longlong_value(map, "end_time", 0));
    setName(try_get_string_value(map, "name", ""));
    setDescription(try_get_string_value(map, "description", ""));
    setImage(try_get_string_value(map, "image", ""));
    setBackground(try_get_string_value(map, "background_new", ""));
    setJsonBasic(try_get_string_value(map, "json_basic_new", ""));
    setJsonAdvance(try_get_string_value(map, "json_advance_new", ""));
    setJsonSenior(try_get_string_value(map, "json_senior_new", ""));
    setBackgroundPos(try_get_string_value(map, "casino_background_pos", ""));
    setArmaturePos(try_get_string_value(map, "casino_armature_pos", ""));
    setStatus(try_get_int_value(map, "status", 0));
    setModel(try_get_int_value(map, "model", 0));
    setTimesMax(try_get_int_value(map, "times_max", 0));
    setTimes(try_get_int_value(map, "times", 0));

    static const engine::ValueMap kNone;
    const engine::ValueMap& chest = try_get_value_map(map, "chest", kNone);
    if (chest.empty()) {
        // Needed when a record is read again: without it the chest of the earlier read would stay
        // on an event that no longer has one.
        _casinoChest = nullptr;
    } else {
        // A fresh chest instead of a refill, so whoever still holds the former one sees no change
        // in it.
        _casinoChest = std::make_shared<CasinoChest>();
        _casinoChest->fromValueMap(chest);
    }
}

// The event is read completely before the map is touched. Whoever holds the old event of this id
// keeps that object and must ask again to see the new one.
void CasinoDesc::addCasinoDesc(RowView map) {
    auto desc = std::make_shared<CasinoDesc>();
    desc->fromValueMap(map);
    const int id = desc->getId();
    // emplace leaves an existing entry as it is, so the old event has to go first for the new one
    // to take its place.
    idMap().erase(id);
    idMap().emplace(id, std::move(desc));
    // The list is rebuilt for each added event, so a set of 20 events is copied 20 times on its
    // way in.
    rebuildList();
}

// The old set goes before the answer is read, so an answer without "casino_list" leaves no events.
// When two elements share an id, the later one wins.
void CasinoDesc::addCasinoDescs(const engine::ValueMap& params) {
    clearCasinoDescs();
    static const engine::ValueVector kNone;
    for (const engine::Value& element : try_get_value_vector(params, "casino_list", kNone)) {
        if (element.getType() != engine::Value::Type::MAP) continue;
        addCasinoDesc(element.asValueMap());
    }
}

// Adds to the events already held instead of clearing them; a row with a known id replaces that
// event. Without a controller or a loaded table the set stays as it was.
void CasinoDesc::loadCasinoDesc() {
    ConfigController* controller = ConfigController::getInstance();
    if (controller == nullptr) return;
    const ConfigController::ConfigDataPtr table = controller->getConfigDataMap(TABLE_NAME);
    if (!table) return;
    for (const auto& entry : *table) addCasinoDesc(entry.second.asValueMap());
}

// Hands out the live list: adding or clearing events while a caller loops over it breaks that
// loop, so a caller that may do so needs a copy.
const CasinoDescList& CasinoDesc::getCasinoDescs() { return list(); }

// Null for an unknown id. The shared pointer keeps the event alive even after it is replaced or
// the set is cleared.
std::shared_ptr<CasinoDesc> CasinoDesc::getCasinoDesc(int id) { return game::map::getOrDefault(idMap(), id, nullptr); }

// Both views are emptied together, since events left in the list would still be shown though no id
// finds them.
void CasinoDesc::clearCasinoDescs() {
    game::map::clear(idMap());
    game::map::clear(list());
}
