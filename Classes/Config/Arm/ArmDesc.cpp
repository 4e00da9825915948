/*
 * Turns a row of display data into a record and, on request, into readable sentences about what a
 * kind is strong or weak against. The row's columns are stored as they come, so the strong and
 * weak lists stay language keys; the texts are looked up again at each description call and no
 * translated text is kept. The bulk load passes the controller's whole table to a shared record
 * loader and leaves the cache alone when the controller or the table is absent.
 */
#include "Config/Arm/ArmDesc.h"

#include <memory>
#include <utility>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Config/RecordTable.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {

// Each key's text, ", " between them; a trailing "|" leaves an empty last piece.
std::string joinTexts(const std::string& keys) {
    if (keys.empty()) return std::string();
    LanguageConfig* language = LanguageConfig::getInstance();
    const std::vector<std::string> pieces = string_split(keys, "|");
    std::string sentence;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Without a language table the raw key is shown in place of its text, so the sentence
        // keeps its number of pieces.
        sentence += language != nullptr ? language->getString(pieces[i]) : pieces[i];
        // Two pieces get one separator: after index 0 because 1 < 2, none after index 1.
        if (i + 1 < pieces.size()) sentence += ", ";
    }
    return sentence;
}

}  // namespace

int ArmDesc::getId() const { return _id; }
void ArmDesc::setId(int id) { _id = id; }
std::string ArmDesc::getName() const { return _name; }
void ArmDesc::setName(std::string name) { _name = std::move(name); }
std::string ArmDesc::getIcon() const { return _icon; }
void ArmDesc::setIcon(std::string icon) { _icon = std::move(icon); }
int ArmDesc::getAttackUp() const { return _attackUp; }
void ArmDesc::setAttackUp(int attackUp) { _attackUp = attackUp; }
int ArmDesc::getDefenseUp() const { return _defenseUp; }
void ArmDesc::setDefenseUp(int defenseUp) { _defenseUp = defenseUp; }
int ArmDesc::getHealthUp() const { return _healthUp; }
void ArmDesc::setHealthUp(int healthUp) { _healthUp = healthUp; }
int ArmDesc::getSpeedUp() const { return _speedUp; }
void ArmDesc::setSpeedUp(int speedUp) { _speedUp = speedUp; }
std::string ArmDesc::getStrong() const { return _strong; }
void ArmDesc::setStrong(std::string strong) { _strong = std::move(strong); }
std::string ArmDesc::getWeak() const { return _weak; }
void ArmDesc::setWeak(std::string weak) { _weak = std::move(weak); }
std::string ArmDesc::getTypeName() const { return _typeName; }
void ArmDesc::setTypeName(std::string typeName) { _typeName = std::move(typeName); }

// Each field is assigned, with its default when the column is absent, so filling a record a second
// time leaves nothing of the earlier row.
void ArmDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setIcon(try_get_string_value(row, "icon", ""));
    setName(try_get_string_value(row, "name", ""));
    setAttackUp(try_get_int_value(row, "attack_up", 0));
    setDefenseUp(try_get_int_value(row, "defense_up", 0));
    setHealthUp(try_get_int_value(row, "health_up", 0));
    setSpeedUp(try_get_int_value(row, "speed_up", 0));
    setStrong(try_get_string_value(row, "strong", ""));
    setWeak(try_get_string_value(row, "weak", ""));
    setTypeName(try_get_string_value(row, "name_type", ""));
}

// Works on the stored keys at each call; a caller that draws often can keep the result until the
// language changes.
std::string ArmDesc::getStrongDesc() const { return joinTexts(getStrong()); }

std::string ArmDesc::getWeakDesc() const { return joinTexts(getWeak()); }

void ArmDesc::loadArmDesc(ArmDescMap* cache) {
    if (cache == nullptr) return;
    ConfigController* controller = ConfigController::getInstance();
    if (controller == nullptr) return;
    const ConfigController::ConfigDataPtr table = controller->getConfigDataMap(TABLE_NAME);
    if (table) loadArmDescFromTable(cache, *table);
}

void ArmDesc::loadArmDescFromTable(ArmDescMap* cache, const ConfigController::ConfigData& table) {
    // The map holds plain pointers, so erasing an entry does not free its record.
    if (cache != nullptr) game::config::loadOwnedRecordsFromTable<ArmDesc>(*cache, table);
}
