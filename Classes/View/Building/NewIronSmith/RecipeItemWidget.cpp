/*
 * Shows one forge recipe as a card and holds the rules that decide whether it can be forged.
 * updateItem drives the card: it turns the recipe's requirements into material colours, those into
 * quality chances, and the best reachable quality into the effects shown. Requirements come from a
 * cache shared by all cards, filled from one snapshot of the material stock, and resetRequirements
 * must be called for new stock to count. Hero level and gold are not part of that snapshot and are
 * read live at each check. Taps then either start forging, open the requirements window or preview
 * another quality.
 */
#include "View/Building/NewIronSmith/RecipeItemWidget.h"

#include <cstdio>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Controller/WindowController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Village.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Building/NewIronSmith/ForgeRequirementsWindow.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/ProcessInstance.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr const char* kCardLayout = "forge_new_04_1";
constexpr const char* kQualityLayout = "forge_new_35_1";
constexpr const char* kEffectLayout = "new/forge_new_05_1";
constexpr const char* kMissingIcon = "icon_material_0000";
constexpr const char* kUnknownMaterial = "901401";
// Colours run from 0 to this one, which makes the six of kQualities; the two constants have to
// change together.
constexpr int kTopColor = 5;
constexpr float kRequirementsMask = 180;

// The flag tells a missing hero from one at level 0, so that a recipe asking for level 0 is still
// not met when there is no hero.
int heroLevel(bool* known) {
    const std::shared_ptr<General> hero = GameUser::getInstance()->getGeneral();
    *known = hero != nullptr;
    return hero != nullptr ? hero->getLevel() : 0;
}

double cityGold() {
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    return village != nullptr ? village->getGold() : 0;
}

// A held stack with its material's type, looked up once per stock taken.
struct HeldStack {
    int materialId = 0;
    int materialNums = 0;
    int type = 0;
    // False when the material has no description. The type is then a meaningless 0, and the flag
    // keeps the stack from matching a recipe that asks for type 0.
    bool described = false;
};

// The cached requirements and the stock they are judged against, taken
// (sorted, the highest colour first) by the first recipe judged after a
// reset: every recipe of a sort then copies it instead of sorting the store
// again. They belong to an engine's life: a fresh engine starts with none.
struct RequirementCache {
    std::unordered_map<int, std::vector<RecipeItemWidget::Requirement>> requirements;
    std::vector<HeldStack> stock;
    // Kept apart from the vector because an empty stock is a valid snapshot and must not be
    // fetched again for each recipe.
    bool stockTaken = false;
};

RequirementCache& requirementCache() {
    return *engine::process_instance::once<RequirementCache>([] { return new (std::nothrow) RequirementCache(); });
}

// Returns a reference into the cache, so a caller that wants to use up pieces has to work on a
// copy. The old contents survive a reset and are cleared only here, when the next snapshot is
// taken.
const std::vector<HeldStack>& currentStock() {
    std::vector<HeldStack>& stock = requirementCache().stock;
    if (requirementCache().stockTaken) return stock;
    stock.clear();
    for (const AvailableMaterial& held : EquipmentDataManager::getInstance()->getSortedAvailableMaterials()) {
        HeldStack entry;
        entry.materialId = held.materialId;
        entry.materialNums = held.materialNums;
        if (const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(held.materialId)) {
            entry.type = desc->getType();
            entry.described = true;
        }
        stock.push_back(entry);
    }
    requirementCache().stockTaken = true;
    return stock;
}

void setHeight(engine::Widget* widget, float height) {
    if (widget != nullptr) widget->setContentSize(engine::Size(widget->getContentSize().width, height));
}

}  // namespace

// Level and gold are compared with the player's present values, so their answer can change without
// a reset. A material's answer was fixed when the requirement was computed and set its count.
bool RecipeItemWidget::Requirement::meetRequirement() const {
    switch (kind) {
        case kHeroLevel: {
            bool known = false;
            const int have = heroLevel(&known);
            return known && have >= level;
        }
        case kGold:
            return cityGold() >= gold;
        case kMaterial:
            return count > 0;
        default:
            return false;
    }
}

std::string RecipeItemWidget::Requirement::getNumText() const {
    char buffer[96];
    switch (kind) {
        case kHeroLevel: {
            bool known = false;
            const int have = heroLevel(&known);
            std::snprintf(buffer, sizeof buffer, "%d/%d", have, level);
            return buffer;
        }
        case kGold:
            // The cast drops the fraction, in line with the check: 999.9 gold against a price of
            // 1000 shows as 999 and is not met.
            std::snprintf(buffer, sizeof buffer, "%s/%s",
                          toThousandSeparatorString(static_cast<long>(cityGold())).c_str(),
                          toThousandSeparatorString(gold).c_str());
            return buffer;
        case kMaterial:
            // Each material requirement stands for a single piece, so this reads 1/1 when one was
            // set aside and 0/1 when none was.
            std::snprintf(buffer, sizeof buffer, "%d/%d", count, 1);
            return buffer;
        default:
            return "";
    }
}

std::pair<std::string, std::string> RecipeItemWidget::Requirement::getMateiralIconAndName() const {
    if (kind != kMaterial) return {"", ""};
    // Searches by type, not by materialId, so a piece the player lacks still gets an icon and a
    // name.
    for (const auto& entry : MaterialDesc::getMaterialDescs()) {
        if (entry.second != nullptr && entry.second->getType() == materialType) {
            return {entry.second->getIcon(), entry.second->getName()};
        }
    }
    return {kMissingIcon, kUnknownMaterial};
}

RecipeItemWidget* RecipeItemWidget::create() { return engine::initAutoreleased(new (std::nothrow) RecipeItemWidget()); }

RecipeItemWidget::~RecipeItemWidget() = default;

bool RecipeItemWidget::init() {
    if (!UIWidget::init()) return false;
    cardWidget = game::ui::createWidget(this, kCardLayout, engine::Vec2(0, 0));
    forgeButton = ui_get_child_widget(cardWidget, "Button_3_0_1");
    qualityPanel = game::ui::createWidget(this, kQualityLayout, engine::Vec2(0, 0));
    for (int i = 0; i < kQualities; ++i) {
        char name[20];
        // Colours count from 0 but the layout's names from 1: colour 0 is Panel_21 and colour 5 is
        // Panel_26. All six keys are stored even if a child is not found, so the map's size stays
        // 6.
        std::snprintf(name, sizeof name, "Panel_2%d", i + 1);
        qualityButtons[i] = ui_get_child_widget(qualityPanel, name);
    }
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void RecipeItemWidget::onExit() {
    recycleWidgets();
    UIWidget::onExit();
}

engine::Widget* RecipeItemWidget::getQualityButton(int color) const {
    const auto found = qualityButtons.find(color);
    return found != qualityButtons.end() ? found->second : nullptr;
}

// Needs no card, so a list can reserve the space beforehand. It counts the effects at quality 0,
// while updateItem places rows for the quality shown; the two agree as long as a piece has equally
// many effects at both.
float RecipeItemWidget::getHeight(int id) {
    const float effects = static_cast<float>(getEquipmentEffectDescs(id, 0).size());
    return getForgeNew04Height() + 40 + effects * getForgeNew05Height();
}

// The reference stays good while other recipes are added, since unordered_map does not move its
// elements, but resetRequirements ends its life. Do not keep it across a reset.
const std::vector<RecipeItemWidget::Requirement>& RecipeItemWidget::getRequirements(int id) {
    auto& cached = requirementCache().requirements;
    auto found = cached.find(id);
    if (found == cached.end()) found = cached.emplace(id, doGetRequirements(id)).first;
    return found->second;
}

std::size_t RecipeItemWidget::cachedRequirementCount() { return requirementCache().requirements.size(); }

// Lists the hero level, then the gold, then one entry per material piece: kinds {3, 7} with counts
// {2, 1} give five entries. An unknown id, or kinds and counts of different length, gives an empty
// list.
std::vector<RecipeItemWidget::Requirement> RecipeItemWidget::doGetRequirements(int id) {
    std::vector<Requirement> list;
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(id);
    if (config == nullptr) return list;
    const std::vector<int>& kinds = config->getMaterial();
    const std::vector<int>& counts = config->getNum();
    if (kinds.size() != counts.size()) return list;
    // This recipe's own copy: every recipe is judged against the whole stock.
    std::vector<HeldStack> stock = currentStock();
    Requirement level;
    level.kind = kHeroLevel;
    level.level = config->getLevel();
    list.push_back(level);
    Requirement gold;
    gold.kind = kGold;
    gold.gold = static_cast<int>(config->getActualGold());
    list.push_back(gold);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        for (int n = 0; n < counts[i]; ++n) {
            Requirement piece;
            piece.kind = kMaterial;
            piece.materialType = kinds[i];
            // The stock is sorted with the highest colour first, so the first match is the best
            // piece left. With one piece of colour 5 and four of colour 2 in the wanted type, two
            // wanted pieces take the 5 and then a 2.
            for (HeldStack& held : stock) {
                if (!held.described || held.type != kinds[i] || held.materialNums <= 0) continue;
                piece.materialId = held.materialId;
                piece.count = 1;
                // Using the piece up in the copy keeps a later entry of this recipe from claiming
                // it again.
                --held.materialNums;
                break;
            }
            // Pushed even when nothing matched, with materialId and count at 0, so the missing
            // piece is listed and fails the recipe.
            list.push_back(piece);
        }
    }
    return list;
}

// Both parts have to go together: with only the requirements cleared, they would be computed again
// from the old stock.
void RecipeItemWidget::resetRequirements() {
    requirementCache().requirements.clear();
    requirementCache().stockTaken = false;
}

// Every requirement has to hold, and the first that fails ends the check. An empty list yields
// true.
bool RecipeItemWidget::meetRecipeRequirements(int id) {
    for (const Requirement& requirement : getRequirements(id)) {
        if (!requirement.meetRequirement()) return false;
    }
    return true;
}

int RecipeItemWidget::getMaterialId(int materialType, int color) {
    for (const auto& entry : MaterialDesc::getMaterialDescs()) {
        if (entry.second != nullptr && entry.second->getType() == materialType && entry.second->getColor() == color) {
            return entry.first;
        }
    }
    return 0;
}

std::map<int, int> RecipeItemWidget::getRequiredMaterials() const {
    std::map<int, int> counts;
    // Starting each colour at 0 hands the rate calculation a full scale. Set-aside pieces of
    // colours 5, 2 and 2 give 2 for colour 2, 1 for colour 5 and 0 for the other four.
    for (int c = 0; c <= kTopColor; ++c) counts[c] = 0;
    for (const Requirement& requirement : getRequirements(equipmentId)) {
        if (requirement.kind != kMaterial) continue;
        const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(requirement.materialId);
        // A colour outside the scale counts for nothing.
        if (desc == nullptr || desc->getColor() < 0 || desc->getColor() > kTopColor) continue;
        ++counts[desc->getColor()];
    }
    return counts;
}

int RecipeItemWidget::getHighestQuality() const {
    const EquipmentConfig::EquipmentRates rates = EquipmentConfig::getEquipmentRates(getRequiredMaterials());
    // Walks down from the highest colour to the first with a real chance: if only colours 0 and 3
    // have rates above zero, the result is 3. With no such rate the top colour is returned, so a
    // card always has a quality to show.
    for (auto it = rates.rbegin(); it != rates.rend(); ++it) {
        if (it->second > 0) return it->first;
    }
    return kTopColor;
}

void RecipeItemWidget::updateQualityButtons() {
    const EquipmentConfig::EquipmentRates rates = EquipmentConfig::getEquipmentRates(getRequiredMaterials());
    // Unless there is one rate per button, the labels keep their present text.
    if (rates.size() != qualityButtons.size()) return;
    LanguageConfig* language = LanguageConfig::getInstance();
    for (const auto& entry : qualityButtons) {
        engine::Text* label = ui_get_child_text(entry.second, "Label_100");
        if (!UI_REQUIRE(label)) continue;
        const auto rate = rates.find(static_cast<EquipmentConfig::EquipmentColor>(entry.first));
        const std::string chance = rate != rates.end() ? num_to_text<float>(rate->second) + "%" : "0%";
        label->setVisible(true);
        game::ui::setTextIfDiffers(label, language->getString(chance));
    }
}

// Clears every mark before setting one, so at most one button is marked; a colour without a button
// leaves none.
void RecipeItemWidget::highlightQualityButton(int color) {
    for (const auto& entry : qualityButtons) {
        engine::Widget* mark = ui_get_child_widget(entry.second, "Image_sle");
        if (UI_REQUIRE(mark)) mark->setVisible(false);
    }
    engine::Widget* chosen = getQualityButton(color);
    if (chosen == nullptr) return;
    engine::Widget* mark = ui_get_child_widget(chosen, "Image_sle");
    if (UI_REQUIRE(mark)) mark->setVisible(true);
}

engine::Widget* RecipeItemWidget::getOrCreateEffectWidget(int index) {
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) < effectRows.size()) return effectRows[static_cast<std::size_t>(index)];
    // A new row goes to the end whatever the index was, so callers must ask for indexes in
    // ascending order, as updateItem does. Rows are reused from one recipe to the next, and the
    // vector never shrinks.
    engine::Widget* row = nullptr;
    addCacheWidget(this, row, kEffectLayout, engine::Vec2(0, 0));
    if (row != nullptr) effectRows.push_back(row);
    return row;
}

void RecipeItemWidget::updateEffectWidget(engine::Widget* row, const EquipmentEffectDesc& effect) {
    if (row == nullptr) return;
    game::ui::setText(row, "Label_left", effect.name);
    game::ui::setText(row, "Label_right", effect.value);
}

int RecipeItemWidget::getVisibleEffectWidgetSize() const {
    int visible = 0;
    for (engine::Widget* row : effectRows) visible += row->isVisible() ? 1 : 0;
    return visible;
}

void RecipeItemWidget::updateEffects(const std::vector<EquipmentEffectDesc>& effects) {
    // Only rewrites texts and neither adds, hides nor moves rows. It therefore acts only when the
    // rows laid out by updateItem match the new effects in number.
    if (static_cast<std::size_t>(getVisibleEffectWidgetSize()) != effects.size()) return;
    for (std::size_t i = 0; i < effects.size() && i < effectRows.size(); ++i) updateEffectWidget(effectRows[i], effects[i]);
}

// Hides the rows but keeps them for reuse. updateItem shows again just those it needs, which is
// what makes the visible count equal the effects on display.
void RecipeItemWidget::recycleWidgets() {
    for (engine::Widget* row : effectRows) row->setVisible(false);
}

void RecipeItemWidget::updateItem(int id) {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(id);
    if (config == nullptr) return;
    recycleWidgets();
    // Must be set before getHighestQuality, which reaches the requirements through this field and
    // would otherwise judge the previous recipe.
    equipmentId = id;
    const int quality = getHighestQuality();
    ImageDownloaderNode::setImage(cardWidget, "Image_eq", config->getIcon().empty() ? "icon_equipment_0000" : config->getIcon(),
                                  "icon_equipment_0000", false);
    game::ui::setImage(cardWidget, "Image_lv", ResourceController::getQualityBackground(quality));
    LanguageDownloaderNode::setText(cardWidget, "Label_name", config->getName(), config->getName(), false);
    LanguageDownloaderNode::setText(cardWidget, "Label_01", config->getDescription(), config->getDescription(), false);
    game::ui::setButtonText(cardWidget, "Button_3_0_1", "B100025");
    game::ui::setText(cardWidget, "Label_text", "142100");
    game::ui::setButtonText(cardWidget, "Button_3_0", "B100288");
    game::ui::setButtonText(cardWidget, "Button_3", "B100288");
    highlightQualityButton(quality);
    updateQualityButtons();

    const std::vector<EquipmentEffectDesc> effects = getEquipmentEffectDescs(id, quality);
    const float rowHeight = getForgeNew05Height();
    const float n = static_cast<float>(effects.size());
    // Rows are placed from the top down, y being lowered before each use: three effects at a row
    // height of 40 start from 118 and land at 78, 38 and -2.
    float y = n * rowHeight - 2;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        engine::Widget* row = getOrCreateEffectWidget(static_cast<int>(i));
        if (row == nullptr) continue;
        row->setVisible(true);
        y -= rowHeight;
        row->setPositionY(y);
        updateEffectWidget(row, effects[i]);
    }

    const bool met = meetRecipeRequirements(id);
    // The brightness is more than a look: onClick forges only while the button is bright.
    if (forgeButton != nullptr) forgeButton->setBright(met);
    ui_set_visible(cardWidget, "Panel_yes", met);
    ui_set_visible(cardWidget, "Panel_no", !met);

    const float height = getHeight(id);
    if (cardWidget != nullptr) cardWidget->setContentSize(engine::Size(getContentSize().width, height));
    setHeight(ui_get_child_widget(cardWidget, "Panel_31"), height);
    setHeight(ui_get_child_widget(cardWidget, "Panel_1"), height);
    // Effect rows plus the same 40 that getHeight adds on top of the card's base height, so the
    // panel and the card grow by equal amounts per effect.
    setHeight(qualityPanel, n * rowHeight + 40);
    setContentSize(engine::Size(getContentSize().width, height));
}

bool RecipeItemWidget::onClick(engine::Touch* touch) {
    // While the button is dim, a tap on it is not taken here and falls through to the checks
    // below.
    if (forgeButton != nullptr && forgeButton->isBright() && ui_is_clicked(forgeButton, touch)) {
        onForgeClicked(equipmentId);
        return true;
    }
    if (ui_is_clicked(ui_get_child_widget(cardWidget, "Button_3_0"), touch) ||
        ui_is_clicked(ui_get_child_widget(cardWidget, "Button_3"), touch)) {
        // The tap counts as handled even if the window could not be made.
        if (ForgeRequirementsWindow* window = ForgeRequirementsWindow::create()) {
            window->showWindow(equipmentId, getRequirements(equipmentId));
            window->setMaskOpacity(kRequirementsMask);
            WindowController::getInstance()->showWindow(window);
        }
        return true;
    }
    for (const auto& entry : qualityButtons) {
        // Choosing a quality is a preview: it changes the card's background, the mark and the
        // effect values, but not the chances, the requirements or what the forge button does. The
        // next updateItem returns to the best reachable quality.
        if (!ui_is_clicked(ui_get_child_widget(entry.second, "Image_lv"), touch)) continue;
        game::ui::setImage(cardWidget, "Image_lv", ResourceController::getQualityBackground(entry.first));
        highlightQualityButton(entry.first);
        updateEffects(getEquipmentEffectDescs(equipmentId, entry.first));
        return true;
    }
    return false;
}
