/*
 * Runs the forge panel of one recipe in two modes: Choosing, where material slots are filled and
 * swapped, and Forging, where the queue's progress is shown. updateCommand loads a recipe and
 * fills the slots from the player's stock; the chances on the quality buttons and the instant
 * price are then worked out from those materials. updateForgingCommand switches to Forging when
 * the busy queue holds this recipe, and the per-frame update keeps its time and bar current.
 * onClick turns touches into selection changes, the effects popup or the owner's callbacks; no
 * forge request is sent from here. Slots, selected index, mode and equipmentId are the shared
 * state, so the slots have to be updated before the chances.
 */
#include "View/Building/NewIronSmith/NewForgeCommandWidget.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "2d/FadeIn.h"
#include "2d/FadeOut.h"
#include "2d/ParticleSystem.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/BuildingController.h"
#include "Controller/ResourceController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Building/NewIronSmith/ForgeEffectWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

constexpr const char* kLayout = "new/forge_new_08_1";
constexpr const char* kForgeParticles = "ui/new/forge_a1.plist";
constexpr const char* kIconParticles = "ui/new/forge_a2.plist";
constexpr const char* kMissingEquipmentIcon = "icon_equipment_0000";
constexpr const char* kMissingMaterialIcon = "icon_material_0000";
// Colours run from 0 to this value; the button loop, the rate counts and the background check
// share the bound.
constexpr int kTopColor = 5;
constexpr float kPulseSeconds = 0.7f;
constexpr int kProgressFrames = 10;

// The text goes through the language lookup whether it is a key or a ready-made number, and the
// label is touched only when the result differs.
void showText(engine::Widget* root, const char* name, const std::string& text) {
    engine::Text* label = ui_get_child_text(root, name);
    if (!UI_REQUIRE(label)) return;
    label->setVisible(true);
    game::ui::setTextIfDiffers(label, LanguageConfig::getInstance()->getString(text));
}

engine::Widget* selectMark(const NewForgeCommandWidget::MaterialSlot& slot) {
    return ui_get_child_widget(slot.panel, "Image_select");
}

// The tag finds the system a former call added to this parent, so a repeated call restarts that
// one instead of piling up another. File, anchor and position matter only on the first call.
// Returns null without a parent or when the file yields no system.
engine::ParticleSystem* restartParticles(engine::Node* parent, int tag, const char* file, const engine::Vec2& anchor,
                                         const engine::Vec2& position) {
    if (parent == nullptr) return nullptr;
    auto* system = dynamic_cast<engine::ParticleSystem*>(parent->getChildByTag(tag));
    if (system == nullptr) {
        system = engine::ParticleSystem::create(file);
        if (!UI_REQUIRE(system)) return nullptr;
        system->setTag(tag);
        system->setAnchorPoint(anchor);
        system->setPosition(position);
        parent->addChild(system);
    }
    system->resetSystem();
    return system;
}

}  // namespace

NewForgeCommandWidget* NewForgeCommandWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewForgeCommandWidget());
}

NewForgeCommandWidget::~NewForgeCommandWidget() = default;

bool NewForgeCommandWidget::init() {
    if (!UIWidget::init()) return false;
    // Fills rootWidget, which the lookups below search.
    addPoolWidget(this, &widgetPool, rootWidget, kLayout, engine::Vec2(0, 0));
    if (ui_get_child_widget(rootWidget, "Image_bg") != nullptr) game::ui::setImage(rootWidget, "Image_bg", "crafting_table_bg");
    setAnchorPoint(engine::Vec2(0, 0));
    equipmentPanel = ui_get_child_widget(rootWidget, "Panel_eq1");
    engine::Widget* buttons = ui_get_child_widget(rootWidget, "Panel_button");
    engine::Widget* progress = ui_get_child_widget(rootWidget, "Panel_jindu");
    instantForgeButton = ui_get_child_button(buttons, "Button_left2");
    forgeButton = ui_get_child_button(buttons, "Button_right2");
    helpButton = ui_get_child_button(rootWidget, "Button_ask");
    cancelButton = ui_get_child_button(progress, "Button_left1");
    boostButton = ui_get_child_button(progress, "Button_right1");
    // Colour i sits on the button numbered i + 1: colour 0 on Button_n1, colour 5 on Button_n6. A
    // missing button is still entered as null, so the map keeps six entries, the size
    // updateQualityButtons compares with, and its users check for null.
    for (int i = 0; i <= kTopColor; ++i) {
        char name[20];
        std::snprintf(name, sizeof name, "Button_n%d", i + 1);
        engine::Button* button = ui_get_child_button(rootWidget, name);
        UI_REQUIRE(button);
        qualityButtons[i] = button;
    }
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    // Without this update is not called and the forging time would stand still.
    scheduleUpdate();
    return true;
}

engine::Button* NewForgeCommandWidget::getQualityButton(int color) const {
    const auto found = qualityButtons.find(color);
    return found != qualityButtons.end() ? found->second : nullptr;
}

// Counts equal materials together: slots holding 7, 7 and 9 give {7: 2, 9: 1}. The slot order is
// lost; getMaterialIds keeps it.
NewForgeCommandWidget::Materials NewForgeCommandWidget::getSelectedMaterials() const {
    Materials materials;
    for (const MaterialSlot& slot : materialSlots) ++materials[slot.materialId];
    return materials;
}

std::vector<int> NewForgeCommandWidget::getMaterialIds() const {
    std::vector<int> ids;
    for (const MaterialSlot& slot : materialSlots) ids.push_back(slot.materialId);
    return ids;
}

// Picks one held material for each unit the recipe asks for, taking the first of the right type in
// the sorted stock. It is all or nothing: a single unit that can't be met gives an empty list. The
// result follows the recipe's order, so a recipe wanting two of type 3 and one of type 5 yields
// two ids of type 3, then one of type 5.
std::vector<int> NewForgeCommandWidget::getRequiredBestMaterials() const {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(equipmentId);
    if (config == nullptr || config->getMaterial().size() != config->getNum().size()) return {};
    std::vector<AvailableMaterial> stock = EquipmentDataManager::getInstance()->getSortedAvailableMaterials();
    std::vector<int> ids;
    for (std::size_t i = 0; i < config->getMaterial().size(); ++i) {
        const int type = config->getMaterial()[i];
        for (int n = 0; n < config->getNum()[i]; ++n) {
            bool taken = false;
            for (AvailableMaterial& held : stock) {
                const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(held.materialId);
                if (desc == nullptr || desc->getType() != type || held.materialNums <= 0) continue;
                // Counts down in the local list so that a piece is not picked twice. With one of
                // material A and four of B, both of the wanted type and A first, two units give A,
                // then B.
                --held.materialNums;
                ids.push_back(held.materialId);
                taken = true;
                break;
            }
            if (!taken) return {};
        }
    }
    return ids;
}

std::map<int, float> NewForgeCommandWidget::getEquipmentRates() const {
    std::map<int, int> counts;
    // Seeds each colour with zero, so the rate calculation gets all six keys even for colours no
    // slot has. Slots of colours 2, 2 and 4 give 0, 0, 2, 0, 1, 0.
    for (int c = 0; c <= kTopColor; ++c) counts[c] = 0;
    for (const MaterialSlot& slot : materialSlots) {
        const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(slot.materialId);
        // A colour outside the scale counts for nothing.
        if (desc == nullptr || desc->getColor() < 0 || desc->getColor() > kTopColor) continue;
        ++counts[desc->getColor()];
    }
    std::map<int, float> rates;
    for (const auto& entry : EquipmentConfig::getEquipmentRates(counts)) rates[entry.first] = entry.second;
    return rates;
}

// Walks the rates from the highest colour down and stops at the first with a chance. Rates of 60
// for colour 1, 40 for colour 2 and 0 above give 2; with no chance anywhere the answer is 0.
int NewForgeCommandWidget::getBestQuality() const {
    const std::map<int, float> rates = getEquipmentRates();
    for (auto it = rates.rbegin(); it != rates.rend(); ++it) {
        if (it->second > 0) return it->first;
    }
    return 0;
}

// An id without a description matches nothing, not even itself.
bool NewForgeCommandWidget::isSameType(int first, int second) {
    const std::shared_ptr<MaterialDesc> a = MaterialDesc::getMaterialDesc(first);
    const std::shared_ptr<MaterialDesc> b = MaterialDesc::getMaterialDesc(second);
    return a != nullptr && b != nullptr && a->getType() == b->getType();
}

// Depends on the materials because they go into the forging time; the gold part comes from the
// recipe alone. Zero for an unknown recipe.
double NewForgeCommandWidget::instantPrice(const std::vector<int>& materialIds) const {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(equipmentId);
    if (config == nullptr) return 0;
    return ItemConfig::diamondsForGoldAndTime(config->getActualGold(), config->getActualTime(materialIds));
}

void NewForgeCommandWidget::showPrices(const std::vector<int>& materialIds) {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(equipmentId);
    if (config == nullptr) return;
    engine::Widget* buttons = ui_get_child_widget(rootWidget, "Panel_button");
    if (!UI_REQUIRE(buttons)) return;
    showText(buttons, "Label_left4", "B100102");
    // The cast drops the fraction, so a price of 12.9 is shown as 12.
    showText(buttons, "Label_left5", num_to_english_text(static_cast<int64_t>(instantPrice(materialIds))));
    showText(buttons, "Label_right4", "B100025");
    showText(buttons, "Label_right5", num_to_english_text(static_cast<int64_t>(config->getActualGold())));
}

// An unknown id leaves the panel and its current recipe untouched.
void NewForgeCommandWidget::updateCommand(int id) {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(id);
    if (config == nullptr) return;
    mode = Choosing;
    // Set before the slots are filled, because getRequiredBestMaterials, the chances and the
    // prices read the recipe from this member.
    equipmentId = id;
    LanguageDownloaderNode::setText(rootWidget, "Label_leftname", config->getName(), config->getName(), false);
    game::ui::setText(rootWidget, "Label_rightname", "142210");
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    showText(rootWidget, "Label_nmber",
             num_to_english_brief_text(village != nullptr ? static_cast<int64_t>(village->getGold()) : 0));
    for (const char* name : {"Image_lv1", "Image_select"}) {
        engine::Widget* widget = ui_get_child_widget(equipmentPanel, name);
        if (UI_REQUIRE(widget)) widget->setVisible(false);
    }
    ImageDownloaderNode::setImage(equipmentPanel, "Image_icon",
                                  config->getIcon().empty() ? kMissingEquipmentIcon : config->getIcon(),
                                  kMissingEquipmentIcon, false);
    // The slots come first: the chances and the price below are computed from what they hold.
    updateMaterialSlots(getRequiredBestMaterials());
    updateQualityButtons();
    showPrices(getMaterialIds());
}

// Puts another material into the selected slot. Ignored while forging, without a selected slot, or
// when the material's type differs from the one in the slot, so the recipe's type for each slot is
// kept.
void NewForgeCommandWidget::changeMaterial(int materialId) {
    if (mode != Choosing) return;
    std::vector<int> ids = getMaterialIds();
    if (selectedSlotIndex < 0 || selectedSlotIndex >= static_cast<int>(ids.size())) return;
    if (!isSameType(materialId, ids[static_cast<std::size_t>(selectedSlotIndex)])) return;
    ids[static_cast<std::size_t>(selectedSlotIndex)] = materialId;
    // Rebuilds the slots from the full list; the selected index is kept, so the swapped slot stays
    // marked.
    updateMaterialSlots(ids);
    updateQualityButtons();
    showPrices(ids);
}

// Replaces the slots with the given materials in order. An empty list, or one longer than
// kMostSlots, changes nothing.
void NewForgeCommandWidget::updateMaterialSlots(const std::vector<int>& materialIds) {
    if (materialIds.empty() || materialIds.size() > static_cast<std::size_t>(kMostSlots)) return;
    // The slot panels are hidden first so that a recipe with fewer materials doesn't show
    // leftovers of a longer one.
    for (int j = 2; j <= 5; ++j) {
        engine::Widget* panel = ui_get_child_widget(rootWidget, "Panel_eq" + std::to_string(j));
        if (panel != nullptr) panel->setVisible(false);
    }
    materialSlots.clear();
    for (std::size_t j = 0; j < materialIds.size(); ++j) {
        // Panel_eq1 holds the equipment itself, so material index 0 goes to Panel_eq2 and index 3
        // to Panel_eq5.
        engine::Widget* panel = ui_get_child_widget(rootWidget, "Panel_eq" + std::to_string(j + 2));
        if (!UI_REQUIRE(panel)) continue;
        panel->setVisible(true);
        const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(materialIds[j]);
        if (desc == nullptr) continue;
        materialSlots.push_back({panel, materialIds[j]});
        ImageDownloaderNode::setImage(panel, "Image_icon", desc->getIcon().empty() ? kMissingMaterialIcon : desc->getIcon(),
                                      kMissingMaterialIcon, false);
        if (desc->getColor() >= 0 && desc->getColor() <= kTopColor) {
            game::ui::setImage(panel, "Image_lv1", ResourceController::getQualityBackground(desc->getColor()));
        }
        engine::Widget* mark = ui_get_child_widget(panel, "Image_select");
        if (UI_REQUIRE(mark)) mark->setVisible(false);
    }
    // The loop has just hidden the marks, so the selected slot gets its own back. An index beyond
    // the new slots marks nothing.
    if (selectedSlotIndex >= 0 && selectedSlotIndex < static_cast<int>(materialSlots.size())) {
        highlightSlot(materialSlots[static_cast<std::size_t>(selectedSlotIndex)]);
    }
}

void NewForgeCommandWidget::updateQualityButtons() {
    const std::map<int, float> rates = getEquipmentRates();
    // Unless there is a rate for each quality button, the titles stay as they are.
    if (rates.size() != qualityButtons.size()) return;
    for (const auto& entry : qualityButtons) {
        if (entry.second == nullptr) continue;
        engine::Button* button = ui_get_child_button(rootWidget, entry.second->getName());
        if (!UI_REQUIRE(button)) continue;
        button->setVisible(true);
        const auto rate = rates.find(entry.first);
        const std::string chance = num_to_text<float>(rate != rates.end() ? rate->second : 0) + "%";
        const std::string title = LanguageConfig::getInstance()->getString(chance);
        if (button->getTitleText() != title) button->setTitleText(title);
    }
}

// Gives one slot a steady mark; clearing the others first keeps a single slot marked and ends a
// running pulse.
void NewForgeCommandWidget::highlightSlot(const MaterialSlot& slot) {
    stopHighlight();
    if (engine::Widget* mark = selectMark(slot)) mark->setVisible(true);
}

void NewForgeCommandWidget::stopHighlight() {
    for (const MaterialSlot& slot : materialSlots) {
        engine::Widget* mark = selectMark(slot);
        if (mark == nullptr) continue;
        mark->setVisible(false);
        // A pulse may be stopped halfway through a fade, so full opacity is restored; otherwise
        // the next steady mark could be faint or invisible.
        mark->setOpacity(255);
        mark->stopAllActions();
    }
}

// Pulses the marks of the slots whose material has this type, replacing the steady mark of a
// selected slot. The selected index itself doesn't change.
void NewForgeCommandWidget::highlightSelectedMaterials(int materialType) {
    if (mode != Choosing) return;
    stopHighlight();
    for (const MaterialSlot& slot : materialSlots) {
        const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(slot.materialId);
        engine::Widget* mark = selectMark(slot);
        if (desc == nullptr || desc->getType() != materialType || mark == nullptr) continue;
        mark->setVisible(true);
        // The pulse opens with a fade-in, so the mark starts transparent. One full cycle lasts 1.4
        // seconds, 0.7 each way.
        mark->setOpacity(0);
        if (auto* pulse = engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeIn::create(kPulseSeconds), engine::FadeOut::create(kPulseSeconds)))) {
            mark->runAction(pulse);
        }
    }
}

// Opens the effects popup for one quality, with that quality's button as the only one highlighted.
// The popup is built on first use and afterwards only refilled and shown, since hideEffectWidget
// merely hides it.
void NewForgeCommandWidget::showEffectWidget(int color) {
    for (const auto& entry : qualityButtons) {
        if (entry.second != nullptr) entry.second->setHighlighted(false);
    }
    if (engine::Button* chosen = getQualityButton(color)) chosen->setHighlighted(true);
    if (effectWidget == nullptr) {
        effectWidget = ForgeEffectWidget::create();
        if (effectWidget == nullptr) return;
        effectWidget->setLocalZOrder(500);
        const float rootHeight = rootWidget != nullptr ? rootWidget->getContentSize().height : 0;
        // Aligns the popup's top edge with the panel's: a root 900 high and a popup 400 high give
        // y = 500.
        effectWidget->setPositionY(rootHeight - effectWidget->getContentSize().height);
        addChild(effectWidget);
    }
    // Worked out anew on each opening, because a material swap changes the chances.
    const std::map<int, float> rates = getEquipmentRates();
    const auto rate = rates.find(color);
    effectWidget->updateEffects(equipmentId, color, rate != rates.end() ? rate->second : 0);
    effectWidget->setVisible(true);
}

void NewForgeCommandWidget::hideEffectWidget() {
    for (const auto& entry : qualityButtons) {
        if (entry.second != nullptr) entry.second->setHighlighted(false);
    }
    if (effectWidget != nullptr) effectWidget->setVisible(false);
}

// Tests the targets from the front to the back, and the first hit ends the search. Returns true
// when the touch was used up here, even if it led to no action.
bool NewForgeCommandWidget::onClick(engine::Touch* touch) {
    if (effectWidget != nullptr && effectWidget->isVisible()) {
        if (effectWidget->isCloseClicked(touch)) {
            hideEffectWidget();
            return true;
        }
        // A touch inside the open popup stops here, so it doesn't reach the buttons and slots
        // underneath.
        if (ui_is_clicked(effectWidget->getRootWidget(), touch)) return true;
    }
    for (const auto& entry : qualityButtons) {
        if (entry.second != nullptr && ui_button_is_clicked(entry.second, touch)) {
            showEffectWidget(entry.first);
            return true;
        }
    }
    if (ui_is_clicked(equipmentPanel, touch)) {
        // A tap on the equipment opens the popup at the highest quality the current materials can
        // give.
        showEffectWidget(getBestQuality());
        return true;
    }
    if (mode == Choosing) {
        for (std::size_t i = 0; i < materialSlots.size(); ++i) {
            if (!ui_is_clicked(materialSlots[i].panel, touch)) continue;
            // A second tap on the selected slot clears the selection. The index is changed before
            // the callback, so the owner already sees the new state when it runs.
            if (selectedSlotIndex == static_cast<int>(i)) {
                selectedSlotIndex = kNoSlot;
                stopHighlight();
                onMaterialUnselected();
            } else {
                selectedSlotIndex = static_cast<int>(i);
                highlightSlot(materialSlots[i]);
                onMaterialClicked(materialSlots[i].materialId);
            }
            return true;
        }
        if (ui_button_is_clicked(instantForgeButton, touch)) {
            onInstantForgeClicked(equipmentId, getSelectedMaterials());
            return true;
        }
        if (ui_button_is_clicked(forgeButton, touch)) {
            // When the queue can't be used, the owner isn't called, but the touch still counts as
            // handled.
            if (BuildingController::getInstance()->checkIfCanUseForgeQueue()) onForgeClicked(equipmentId, getSelectedMaterials());
            return true;
        }
    } else {
        if (ui_button_is_clicked(cancelButton, touch)) {
            onCancelForgeClicked(equipmentId);
            return true;
        }
        if (ui_button_is_clicked(boostButton, touch)) {
            onBoostForgeClicked(equipmentId);
            return true;
        }
    }
    if (ui_button_is_clicked(helpButton, touch)) {
        // The mode goes along so that the owner can tell help on choosing from help on a running
        // forge.
        onHelpClicked(mode);
        return true;
    }
    // Touches on empty parts of the panel are claimed too and don't fall through to what lies
    // behind it.
    return ui_is_clicked(rootWidget, touch);
}

// Switches to the progress view only if the queue is busy with this very recipe. With an idle
// queue, another recipe in it or no recipe loaded, the mode stays as it is. updateCommand has to
// run first, as it sets the recipe and puts the mode back to Choosing.
void NewForgeCommandWidget::updateForgingCommand() {
    if (equipmentId == 0) return;
    const std::shared_ptr<EquipmentForgeQueue> queue = EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
    if (queue == nullptr || !queue->isBusy() || queue->getEquipmentId() != equipmentId) return;
    // Set before the two calls at the end, which return at once in any other mode.
    mode = Forging;
    engine::Widget* progress = ui_get_child_widget(rootWidget, "Panel_jindu");
    engine::Widget* buttons = ui_get_child_widget(rootWidget, "Panel_button");
    if (UI_REQUIRE(progress)) progress->setVisible(true);
    if (UI_REQUIRE(buttons)) buttons->setVisible(false);
    // Fills in time and bar right away instead of waiting for the next refresh from update.
    updateQueueProgress();
    playCraftingEffect();
}

void NewForgeCommandWidget::update(float /*elapsed*/) {
    // Refreshes on frames 0, 10, 20 and so on, which spares rebuilding the time text on each
    // frame. The counter runs in both modes; updateQueueProgress drops the call unless forging.
    if (frameCounter++ % kProgressFrames == 0) updateQueueProgress();
}

// Reads the end time and the percentage from the queue on each call, so a changed end time shows
// at the next refresh.
void NewForgeCommandWidget::updateQueueProgress() {
    if (mode != Forging) return;
    const std::shared_ptr<EquipmentForgeQueue> queue = EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
    if (queue == nullptr) return;
    engine::Widget* progress = ui_get_child_widget(rootWidget, "Panel_jindu");
    if (!UI_REQUIRE(progress)) return;
    showText(progress, "Label_time1", getTimestampDeviationString(queue->getEndTime(), true));
    engine::LoadingBar* bar = ui_get_child_loadingbar(progress, "ProgressBar_1");
    if (UI_REQUIRE(bar)) bar->setPercent(queue->getCompletePercent());
}

// Starts the sparks on the panel and on the equipment icon. Each has its own tag, by which
// restartParticles finds it again when this is called repeatedly.
void NewForgeCommandWidget::playCraftingEffect() {
    if (mode != Forging || rootWidget == nullptr) return;
    restartParticles(rootWidget, kForgeParticleTag, kForgeParticles, engine::Vec2(0.5f, 0), engine::Vec2(320, 10));
    engine::Widget* icon = ui_get_child_widget(equipmentPanel, "Image_icon");
    if (icon != nullptr) {
        // The particles become a child of the icon's panel, not of the icon, so they copy its
        // anchor and position to lie over it.
        restartParticles(equipmentPanel, kIconParticleTag, kIconParticles, icon->getAnchorPoint(), icon->getPosition());
    }
}
