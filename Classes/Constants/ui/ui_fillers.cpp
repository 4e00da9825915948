// Fillers shared by several screens: the five-column item grids, the forge
// table, the alliance gates and the alliance flag colours.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "Config/Effect/EffectDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/Building.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Equipment/GameMaterialData.h"
#include "ui/Text.h"
#include "ui/Widget.h"

using engine::Size;
using engine::Vec2;
using engine::Widget;
using game::ui::indexedName;

namespace {

// Grid geometry.
constexpr int kColumns = 5;
// Columns stand at 35, 152, 269, 386 and 503, so 269 is the middle one.
constexpr float kFirstX = 35;
constexpr float kColumnPitch = 117;
constexpr double kRowPitch = 153;
// Two column pitches: a lone cell moves from 35 to 269.
constexpr float kSingleCellShift = 234;
// x of the cells of a last row of 2, 3 or 4 cells, centred on 269.
const std::vector<float> kLastRowX[5] = {{}, {}, {203, 339}, {152, 269, 386}, {67, 203, 339, 475}};

// Item grid panels by the number of rows (1..4).
constexpr int kMaxGridRows = 4;
// Indexed by rows - 1, like kGridTop below. Each height is 54 more than its top, so a change to
// one table needs the same change in the other.
constexpr float kGridPanelHeight[kMaxGridRows] = {260, 410, 560, 710};
constexpr double kGridTop[kMaxGridRows] = {206, 356, 506, 656};
constexpr float kGridPanelWidth = 640;
constexpr float kGridTextX = 166;

// Info grid.
constexpr double kInfoBaseHeight = 740;

// Forge table.
constexpr int kQualities = 6;
constexpr int kEffectColumns = 4;
// Letter j names the heading of effect column j + 1: "text_b" heads the cells whose names end in
// "_1".
constexpr const char kColumnLetters[kEffectColumns] = {'b', 'c', 'd', 'e'};

// Alliance gates.
constexpr const char* kAlertTitleKey = "A200036";
constexpr const char* kAlertButtonKey = "B100033";
constexpr int kWarHallType = 101300;
constexpr int kTradeHallType = 101200;

const engine::Color3B kFlagColors[] = {
    {214, 40, 41}, {171, 65, 187}, {68, 98, 186}, {1, 205, 216}, {0, 163, 254}, {63, 142, 77}, {231, 158, 1},
    {103, 103, 103},
};

// Depends on the column only, so cell 7 (column 2) gets 269 in whichever row it lies.
float columnX(std::size_t i) { return kFirstX + kColumnPitch * static_cast<float>(i % kColumns); }

// A last row of fewer than five cells is centred; its y stays.
void centreLastRow(const std::vector<Widget*>& cells) {
    const std::size_t n = cells.size();
    const std::size_t m = n % kColumns;
    if (m == 0) return;
    if (m == 1) {
        Widget* cell = cells[n - 1];
        // The shift is relative, so the cell must already stand at its column x. Both grid fillers
        // set that before calling; a second call without it would shift the cell again.
        if (cell) cell->setPositionX(cell->getPositionX() + kSingleCellShift);
        return;
    }
    // Here m is 2 to 4 and the positions are absolute. With 8 cells, m is 3 and cells 5, 6 and 7
    // go to 152, 269 and 386.
    for (std::size_t k = 0; k < m; ++k) {
        Widget* cell = cells[n - m + k];
        if (cell) cell->setPositionX(kLastRowX[m][k]);
    }
}

// The caller passes its own __func__, so a missing child is logged under the public function's
// name. The call then returns and the caller goes on with its other children.
void showText(Widget* layout, const std::string& name, const std::string& value, const char* function) {
    engine::Text* text = ui_get_child_text(layout, name);
    if (!UI_REQUIRE_IN(text, function)) return;
    text->setVisible(true);
    game::ui::setTextIfDiffers(text, value);
}

void hideText(Widget* layout, const std::string& name, const char* function) {
    engine::Text* text = ui_get_child_text(layout, name);
    if (UI_REQUIRE_IN(text, function)) text->setVisible(false);
}

// The one-argument form names a quality's chance cell, the other its effect cell: quality 3 gives
// "text_Probability_3", and with effect 2 "text_Probability_3_2".
std::string probabilityName(int quality) { return indexedName("text_Probability_", quality); }
std::string probabilityName(int quality, int effect) {
    return probabilityName(quality) + "_" + std::to_string(effect);
}

// The colour counts of the needed materials: for each needed type, the best
// colour among the player's owned materials of that type (0 when none).
std::map<int, int> materialColourCounts(const std::vector<int>& neededTypes) {
    std::map<int, int> counts;
    // Every colour from 0 to 5 gets an entry, even with a count of 0, so the rate lookup receives
    // a full map.
    for (int colour = 0; colour < kQualities; ++colour) counts[colour] = 0;
    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    // Each needed type adds exactly one to some colour, repeated types included, so the counts add
    // up to the number of needed types. If two types are best owned in colour 3 and a third is not
    // owned, the result is two for colour 3 and one for colour 0.
    for (int type : neededTypes) {
        int best = 0;
        if (equipment != nullptr) {
            for (const auto& entry : equipment->getMaterialDatas()) {
                const auto& owned = entry.second;
                if (!owned || owned->getMaterialNums() <= 0) continue;
                const auto desc = MaterialDesc::getMaterialDesc(owned->getMaterialId());
                // A colour outside the table's six is not one the chances know.
                if (!desc || desc->getType() != type || desc->getColor() < 0 || desc->getColor() >= kQualities) {
                    continue;
                }
                best = std::max(best, desc->getColor());
            }
        }
        ++counts[best];
    }
    return counts;
}

// A refusal, with its reason in the common alert when asked.
bool refuse(bool showAlert, const char* messageKey) {
    if (showAlert) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow(kAlertTitleKey, messageKey, nullptr, kAlertButtonKey);
        }
    }
    return false;
}

}  // namespace

void ui_stronghold_2_add_stronghold_1(Widget* layout, const std::vector<Widget*>& cells) {
    const std::size_t n = cells.size();
    // Rounded up: 11 cells make 3 rows, none make 0.
    const int rows = static_cast<int>(std::ceil(static_cast<double>(n) / kColumns));
    // Guards the table lookups by rows - 1. With no cells or more than 20, the panels are left
    // alone and the cells get a new x but keep their y.
    const bool sized = rows >= 1 && rows <= kMaxGridRows;
    if (sized) {
        Widget* panel = ui_get_child_widget(layout, "Panel_14");
        if (UI_REQUIRE(panel)) {
            panel->setVisible(true);
            panel->setContentSize(Size(kGridPanelWidth, kGridPanelHeight[rows - 1]));
        }
        Widget* text = ui_get_child_widget(layout, "Panel_text");
        if (UI_REQUIRE(text)) {
            game::ui::setPositionIfDiffers(text, Vec2(kGridTextX, static_cast<float>(kGridTop[rows - 1])));
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        Widget* cell = cells[i];
        if (cell == nullptr) continue;
        cell->setPositionX(columnX(i));
        if (sized) {
            // Rows count from 1 at the top: cell 4 is in row 1, cell 5 in row 2.
            const double row = std::ceil(static_cast<double>(i + 1) / kColumns);
            // y falls as the row number grows. With 7 cells the top is 356, so the rows stand at
            // 203 and 50.
            cell->setPositionY(static_cast<float>(kGridTop[rows - 1] - kRowPitch * row));
        }
    }
    // Must follow the loop, which puts every cell at its plain column x first.
    centreLastRow(cells);
}

void ui_info_1_add_stronghold_1(Widget* layout, const std::vector<Widget*>& cells) {
    const std::size_t n = cells.size();
    // An empty list returns before the lookup, so a missing "text_2" is not logged and the layout
    // keeps its size.
    if (n == 0) return;
    Widget* text = ui_get_child_widget(layout, "text_2");
    if (!UI_REQUIRE(text)) return;
    // The rows hang below this text, so its y must be final before the call.
    const double base = text->getPositionY();
    for (std::size_t i = 0; i < n; ++i) {
        Widget* cell = cells[i];
        if (cell == nullptr) continue;
        // The half keeps the quotient off whole numbers: cell 4 gives 0.9 and row 1, cell 5 gives
        // 1.1 and row 2.
        const double row = std::ceil((static_cast<double>(i) + 0.5) / kColumns);
        cell->setPosition(Vec2(columnX(i), static_cast<float>(base - kRowPitch * row)));
    }
    centreLastRow(cells);
    // A multiple of five cells counts one row more than they fill.
    const double rows = std::ceil((static_cast<double>(n) + 0.5) / kColumns);
    const double height = std::trunc(kInfoBaseHeight - base + kRowPitch * rows);
    // Only ever sets a height above 740. With the text at y 300 and 7 cells, 740 - 300 + 306 gives
    // 746. The layout cannot be null here, since a null root finds no "text_2".
    if (height > kInfoBaseHeight) layout->setContentSize(Size(kGridPanelWidth, static_cast<float>(height)));
}

void ui_set_forge_table(Widget* layout, int equipmentId) {
    const auto record = EquipmentConfig::getEquipmentConfig(equipmentId);
    if (!record || layout == nullptr) return;
    const std::vector<int> materials = record->getMaterial();
    const std::vector<int> effects = record->getEffect();
    const std::vector<double> values = record->getValueIds();
    // There must be one value for each pair of quality and effect. A mismatch returns before any
    // widget is touched, so the table keeps what it showed.
    if (effects.size() * kQualities != values.size()) return;

    showText(layout, "text_a", game::ui::getText("100429"), __func__);
    showText(layout, "text_f", game::ui::getText("100430"), __func__);
    showText(layout, "text_g", game::ui::getText("100431"), __func__);
    // Everything that varies is hidden first and shown again only when filled, so columns of a
    // previously shown equipment with more effects do not linger.
    for (char letter : kColumnLetters) hideText(layout, std::string("text_") + letter, __func__);
    for (int q = 1; q <= kQualities; ++q) {
        hideText(layout, probabilityName(q), __func__);
        for (int e = 1; e <= kEffectColumns; ++e) hideText(layout, probabilityName(q, e), __func__);
    }

    // The table has four effect columns; effects past them are not shown.
    const std::size_t shown = std::min<std::size_t>(effects.size(), kEffectColumns);
    for (std::size_t j = 0; j < shown; ++j) {
        const auto desc = EffectDesc::getEffectDesc(effects[j]);
        // An effect without a description leaves its column hidden; the later effects keep their
        // own columns.
        if (!desc) continue;
        showText(layout, std::string("text_") + kColumnLetters[j], game::ui::getText(desc->getName()), __func__);
        for (int q = 1; q <= kQualities; ++q) {
            // Values lie quality by quality, and the stride is the full effect count, not the
            // number shown. With 5 effects, quality 3 and j = 1 read index 2 * 5 + 1 = 11.
            const double value = values[static_cast<std::size_t>(q - 1) * effects.size() + j];
            showText(layout, probabilityName(q, static_cast<int>(j) + 1),
                     game::ui::getText(num_to_text<double>(value)) + "%", __func__);
        }
    }

    const EquipmentConfig::EquipmentRates rates = EquipmentConfig::getEquipmentRates(materialColourCounts(materials));
    // Without exactly six rates the chance cells stay hidden, while the effect columns filled
    // above remain.
    if (rates.size() != static_cast<std::size_t>(kQualities)) return;
    for (int q = 1; q <= kQualities; ++q) {
        // Cell names count qualities from 1, colours count from 0.
        const auto rate = rates.find(static_cast<EquipmentConfig::EquipmentColor>(q - 1));
        if (rate == rates.end()) continue;
        // getText returns its key when no text has it, so a number without a text of its own shows
        // as itself before the percent sign.
        showText(layout, probabilityName(q), game::ui::getText(num_to_text<float>(rate->second)) + "%", __func__);
    }
}

bool ui_can_use_alliance_function(bool showAlert) {
    // refuse runs only for a player outside an alliance, so a member sees no alert.
    return AllianceDataManager::isMember() || refuse(showAlert, "100082");
}

bool ui_can_use_alliance_war(bool showAlert) {
    // Membership is tested before the hall, so a player lacking both is told about the alliance
    // first.
    if (!AllianceDataManager::isMember()) return refuse(showAlert, "W103003");
    return Building::hasBuilding(kWarHallType) || refuse(showAlert, "W103009");
}

bool ui_can_use_resource_help(bool showAlert) {
    if (!AllianceDataManager::isMember()) return refuse(showAlert, "W103001");
    return Building::hasBuilding(kTradeHallType) || refuse(showAlert, "W103002");
}

engine::Color3B ui_get_flag_color(int index) {
    // A negative index becomes a very large unsigned one, so the single comparison below covers
    // both ends: -1 and 8 both give colour 0.
    const unsigned int at = static_cast<unsigned int>(index);
    return at < std::size(kFlagColors) ? kFlagColors[at] : kFlagColors[0];
}

// Valid indices for ui_get_flag_color run from 0 to this count less one; the count follows the
// table by itself.
int ui_flag_colors_size() { return static_cast<int>(std::size(kFlagColors)); }

void ui_add_gray_sprite(Widget*, const std::string&, const std::string&) {}

void ui_remove_gray_sprite(Widget*, const std::string&) {}
