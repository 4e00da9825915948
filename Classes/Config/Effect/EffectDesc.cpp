/*
 * Turns rows of the effect table into shared records and writes effect values as signed display
 * text. Rows arrive in bulk through loadEffectDesc or singly through addEffectDesc; both paths run
 * fromValueMap and then insertByEffect, so they share one rule for duplicates. Lookups read the
 * same process-wide map, which has no lock, so filling must be over before another thread reads.
 * Of the two getEffectText overloads, the one taking an EffectData picks the number that suits the
 * show type and hands it to the one taking a double, which adds the sign and unit.
 */
#include "Config/Effect/EffectDesc.h"

#include <climits>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <utility>

#include "Constants/ui/text.h"
#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Effect/EffectData.h"

namespace {
EffectDescMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new EffectDescMap();
    return *descs;
}

// Values this close to zero are written as zero.
constexpr double kZero = 1.1920928955078125e-7;

// The key is taken from the record at this moment, so fromValueMap must have run first, and a
// later setEffect does not move the record to another key. Rows without an effect value share key
// 0, where emplace keeps the earliest.
void insertByEffect(const std::shared_ptr<EffectDesc>& record) { table().emplace(record->getEffect(), record); }

// The magnitude cut toward zero, held within the 32-bit seconds of a duration.
long long wholeSeconds(double magnitude) {
    // The comparison is negated so that NaN, which compares false with everything, also ends up at
    // INT_MAX. It must precede the cast, because converting NaN or an out-of-range double to an
    // integer is undefined.
    if (!(magnitude < static_cast<double>(INT_MAX))) return INT_MAX;
    return static_cast<long long>(magnitude);
}
}  // namespace

// Shortens by cutting digits, not by rounding: 1599 becomes 1.599, then 1.59, and is returned as
// 1.59K.
template <>
std::string num_to_text<double>(double value) {
    const double a = std::fabs(value);
    // Infinity and NaN leave here too, since neither has digits to scale or cut. Finite values
    // below 1000 get the stream's default six significant digits, so 12.5 stays 12.5.
    if (!std::isfinite(value) || a < 1000.0) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    double divisor = 1e9;
    const char* suffix = "B";
    // The unit is chosen on the magnitude, and each bound belongs to the larger unit: exactly
    // 1000000 is written 1.0M, not 1000.0K.
    if (a < 1e6) {
        divisor = 1e3;
        suffix = "K";
    } else if (a < 1e9) {
        divisor = 1e6;
        suffix = "M";
    }
    std::ostringstream out;
    // The stream's default of six digits would round before the cut below: 999999.9 / 1000 would
    // print as 1000. With sixteen digits the text begins 999.9999 and is cut to 999.9K.
    out << std::setprecision(16) << a / divisor;
    std::string text = out.str();
    const std::size_t dot = text.find('.');
    // A whole quotient prints without a dot, so 2000 gives 2 and then 2.0K. A single decimal, as
    // in 1.5K, is left as it is.
    if (dot == std::string::npos) {
        text += ".0";
    } else if (text.size() - dot - 1 > 2) {
        text.resize(dot + 3);
    }
    // Thousands and millions are held to five characters before the suffix: 123456 goes from
    // 123.45 to 123.4K. Their quotient has at most three digits before the dot, so one decimal
    // survives. Billions are exempt because their whole part can grow longer, as in 1234.56B, and
    // trimming it would change the size of the number.
    if (divisor < 1e9) {
        while (text.size() > 5) text.pop_back();
    }
    text += suffix;
    // The digits came from the magnitude, so the sign is put back here: -1500 gives -1.5K.
    return value < 0 ? "-" + text : text;
}

int EffectDesc::getId() const { return _id; }
void EffectDesc::setId(int id) { _id = id; }
int EffectDesc::getEffect() const { return _effect; }
void EffectDesc::setEffect(int effect) { _effect = effect; }
int EffectDesc::getParamType() const { return _paramType; }
void EffectDesc::setParamType(int paramType) { _paramType = paramType; }
std::string EffectDesc::getName() const { return _name; }
void EffectDesc::setName(const std::string& name) { _name = name; }
std::string EffectDesc::getMilitary() const { return _military; }
void EffectDesc::setMilitary(const std::string& military) { _military = military; }
std::vector<int> EffectDesc::getMilitaryIds() const { return _militaryIds; }
void EffectDesc::setMilitaryIds(std::vector<int> militaryIds) { _militaryIds = std::move(militaryIds); }
std::string EffectDesc::getGeneral() const { return _general; }
void EffectDesc::setGeneral(const std::string& general) { _general = general; }
std::vector<int> EffectDesc::getGeneralIds() const { return _generalIds; }
void EffectDesc::setGeneralIds(std::vector<int> generalIds) { _generalIds = std::move(generalIds); }
std::string EffectDesc::getSoldier() const { return _soldier; }
void EffectDesc::setSoldier(const std::string& soldier) { _soldier = soldier; }
std::vector<int> EffectDesc::getSoldierIds() const { return _soldierIds; }
void EffectDesc::setSoldierIds(std::vector<int> soldierIds) { _soldierIds = std::move(soldierIds); }
std::string EffectDesc::getPara1() const { return _para1; }
void EffectDesc::setPara1(const std::string& para1) { _para1 = para1; }
std::string EffectDesc::getPara2() const { return _para2; }
void EffectDesc::setPara2(const std::string& para2) { _para2 = para2; }
int EffectDesc::getOrder() const { return _order; }
void EffectDesc::setOrder(int order) { _order = order; }
int EffectDesc::getOrderCity() const { return _orderCity; }
void EffectDesc::setOrderCity(int orderCity) { _orderCity = orderCity; }
int EffectDesc::getOrderEqu() const { return _orderEqu; }
void EffectDesc::setOrderEqu(int orderEqu) { _orderEqu = orderEqu; }
int EffectDesc::getOrderHero() const { return _orderHero; }
void EffectDesc::setOrderHero(int orderHero) { _orderHero = orderHero; }
int EffectDesc::getView() const { return _view; }
void EffectDesc::setView(int view) { _view = view; }
int EffectDesc::getGroup() const { return _group; }
void EffectDesc::setGroup(int group) { _group = group; }
int EffectDesc::getShowType() const { return _showType; }
void EffectDesc::setShowType(int showType) { _showType = showType; }

void EffectDesc::fromValueMap(RowView row) {
    _id = try_get_int_value(row, "id", 0);
    _effect = try_get_int_value(row, "effect", 0);
    _paramType = try_get_int_value(row, "param_type", 0);
    _name = try_get_string_value(row, "name", "");
    _military = try_get_string_value(row, "military", "");
    _general = try_get_string_value(row, "general", "");
    _soldier = try_get_string_value(row, "soldier", "");
    // Derived from the text read just above, so the order of these two lines matters: 3|7 gives
    // the ids 3 and 7. setSoldier alone does not refresh this list.
    _soldierIds = getIntVectorFromString(_soldier, "|");
    _para1 = try_get_string_value(row, "param1", "");
    _para2 = try_get_string_value(row, "param2", "");
    _order = try_get_int_value(row, "order", -1);
    _orderCity = try_get_int_value(row, "order_city", -1);
    _orderEqu = try_get_int_value(row, "order_equ", -1);
    _orderHero = try_get_int_value(row, "order_hero", -1);
    _view = try_get_int_value(row, "view", -1);
    _group = try_get_int_value(row, "group", -1);
    // The default -1 equals none of the kShow constants, so a record without a show type yields
    // empty text from both getEffectText overloads.
    _showType = try_get_int_value(row, "show_type", -1);
}

// The sign is chosen here and only the magnitude is passed on; otherwise num_to_text would add a
// second minus. Near-zero values are answered before the sign test, which would otherwise give an
// exact zero a minus in the number and percent forms. A percent value is already in percent units:
// 12.5 gives +12.5%, with no scaling by 100.
std::string EffectDesc::getEffectText(double value) const {
    const double a = std::fabs(value);
    switch (_showType) {
        case kShowNumber:
            if (a < kZero) return "+0";
            return (value > 0 ? "+" : "-") + num_to_text<double>(a);
        case kShowPercent:
            if (a < kZero) return "+0%";
            return (value > 0 ? "+" : "-") + num_to_text<double>(a) + "%";
        case kShowTime:
            // A positive number of seconds shortens a time: written as a minus.
            if (a < kZero) return "-00:00";
            // Fractions of a second are dropped after the sign is settled: 90.7 is formatted as 90
            // seconds, and 0.5 keeps its minus although zero whole seconds are formatted.
            return (value > 0 ? "-" : "+") + getTimeDiffDeviationString(wholeSeconds(a));
        default:
            return "";
    }
}

// The show type decides which getter is read: numbers and times use the effect value, percents the
// effect percent. The texts for null must stay equal to the near-zero texts of the other overload,
// so that a missing effect and a zero one look alike.
std::string EffectDesc::getEffectText(const std::shared_ptr<EffectData>& effect) const {
    switch (_showType) {
        case kShowNumber:
            return effect ? getEffectText(static_cast<double>(effect->getEffectValue())) : "+0";
        case kShowPercent:
            return effect ? getEffectText(effect->getEffectPercent()) : "+0%";
        case kShowTime:
            return effect ? getEffectText(static_cast<double>(effect->getEffectValue())) : "-00:00";
        default:
            return "";
    }
}

void EffectDesc::loadEffectDesc() {
    ConfigController* controller = ConfigController::getInstance();
    // Without a controller or without the table's data nothing is inserted and the present records
    // remain.
    const ConfigController::ConfigDataPtr data = controller ? controller->getConfigDataMap(TABLE_NAME) : nullptr;
    if (data) loadEffectDescFromTable(*data);
}

// The key of each source entry is ignored, since records are filed by effect id. When two rows
// share an effect id, the one walked first is kept.
void EffectDesc::loadEffectDescFromTable(const ConfigController::ConfigData& data) {
    for (const auto& entry : data) {
        auto record = std::make_shared<EffectDesc>();
        record->fromValueMap(entry.second.asValueMap());
        insertByEffect(record);
    }
}

void EffectDesc::addEffectDesc(const engine::ValueMap& row) {
    auto record = std::make_shared<EffectDesc>();
    record->fromValueMap(row);
    insertByEffect(record);
}

// Hands out the live map, not a copy. The reference itself stays valid, but iterators into the map
// do not survive clearEffectDescs.
const EffectDescMap& EffectDesc::getEffectDescs() { return table(); }

std::shared_ptr<EffectDesc> EffectDesc::getEffectDesc(int effect) {
    return game::map::getOrDefault(table(), effect, nullptr);
}

// Drops only the map's own references; a record still held through a shared pointer lives on with
// its holder.
void EffectDesc::clearEffectDescs() { table().clear(); }
