/*
 * Turns an alliance news entry into the text and icon of its row, both steered by the type of the
 * matching record. For the text, the entry's raw parameters pass through getLocalParams, which
 * swaps some of them for language texts, and then fill the text found under the description key.
 * For the icon, some types look for a special one first and fall back to the record's own.
 * Equipment, title and privilege data are looked up at each call, not when the table is loaded.
 */
#include "Config/Alliance/AllianceNewsDesc.h"

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/ui/text.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/HeroController.h"
#include "Controller/ResourceController.h"
#include "Data/Alliance/AllianceNewsData.h"

namespace {
AllianceNewsDescMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new AllianceNewsDescMap();
    return *descs;
}
}  // namespace

int AllianceNewsDesc::getId() const { return _id; }
void AllianceNewsDesc::setId(int id) { _id = id; }
int AllianceNewsDesc::getType() const { return _type; }
void AllianceNewsDesc::setType(int type) { _type = type; }
std::string AllianceNewsDesc::getIcon() const { return _icon; }
void AllianceNewsDesc::setIcon(std::string icon) { _icon = std::move(icon); }
int AllianceNewsDesc::getColor() const { return _color; }
void AllianceNewsDesc::setColor(int color) { _color = color; }
std::string AllianceNewsDesc::getDescription() const { return _description; }
void AllianceNewsDesc::setDescription(std::string description) { _description = std::move(description); }

void AllianceNewsDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setType(try_get_int_value(row, "type", 0));
    setIcon(try_get_string_value(row, "icon", ""));
    setColor(try_get_int_value(row, "color", 0));
    setDescription(try_get_string_value(row, "description", ""));
}

engine::ValueVector AllianceNewsDesc::getLocalParams(const std::shared_ptr<AllianceNewsData>& news) const {
    // Without an entry the list is empty, so getDescription still looks up its text, only with no
    // parameters.
    if (!news) return {};
    engine::ValueVector params = news->getLocalParams();
    const int type = getType();
    // Index 2 is read below, so three parameters are needed; a shorter list is returned unchanged.
    if (type == 1 && params.size() > 2) {
        const auto equipment = EquipmentConfig::getEquipmentConfig(params[1].asInt());
        // An unknown equipment id leaves both numbers in the list as they came.
        if (equipment) {
            // The two slots trade meaning: index 1 arrives as the equipment id and leaves as the
            // quality name, index 2 arrives as the quality and leaves as the equipment name. Both
            // inputs are read before either slot is written.
            const int quality = params[2].asInt();
            params[1] = engine::Value(game::ui::getText(HeroController::getEquipmentQualityName(quality)));
            params[2] = engine::Value(game::ui::getText(equipment->getName()));
        }
    } else if ((type == 17 || type == 18) && params.size() > 1) {
        params[1] = engine::Value(game::ui::getText(params[1].asString()));
    }
    return params;
}

std::string AllianceNewsDesc::getDescription(const std::shared_ptr<AllianceNewsData>& news) const {
    // The call without arguments is the plain getter and yields the language key, not a finished
    // text.
    return game::ui::getText(getDescription(), getLocalParams(news));
}

std::string AllianceNewsDesc::getIcon(const std::shared_ptr<AllianceNewsData>& news) const {
    if (!news) return getIcon();
    const int type = getType();
    if (type == 17 || type == 18) {
        const auto title = WorldConfigManager::getInstance()->getKingdomWarTitleDesc(news->getKingdomTitleId());
        // A title without a record falls through to the record's own icon at the end.
        if (title) return title->getIcon();
    } else if (type == 20 || type == 21) {
        const engine::ValueVector params = news->getLocalParams();
        if (params.size() > 2) return ResourceController::getAlliancePrivilegeIcon(params[2].asInt());
    }
    return getIcon();
}

void AllianceNewsDesc::loadAllianceNewsDesc() { game::config::loadRecords<AllianceNewsDesc>(table(), TABLE_NAME); }

void AllianceNewsDesc::addAllianceNewsDesc(const engine::ValueMap& row) { game::config::addRecord<AllianceNewsDesc>(table(), row); }

const AllianceNewsDescMap& AllianceNewsDesc::getAllianceNewsDescs() { return table(); }

// An unknown id gives null, so callers have to test the result.
std::shared_ptr<AllianceNewsDesc> AllianceNewsDesc::getAllianceNewsDesc(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

void AllianceNewsDesc::clearAllianceNewsDescs() { table().clear(); }
