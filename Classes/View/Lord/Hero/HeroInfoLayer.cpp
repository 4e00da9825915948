/*
 * Shows one player's hero, and adds energy, points and action buttons when the hero is the user's
 * own. updateHero() sends the request, and its answer reaches onHeroUpdated(), which loads the
 * image sheets the first time and redraws directly once the widgets exist. When the sheets are
 * loaded, initWidgets() builds the panels and doUpdateHero() fills them from the stored hero, in
 * that order. userId decides between the own and the foreign layout throughout, so it must be set
 * before the widgets are built. Equipping is requested elsewhere; this screen only shows a wait on
 * the slot concerned.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/HeroController.h"
#include "Controller/ResourceController.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentData.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Notices.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/NewPlaceInfoLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Lord/Hero/HeroImageWidget.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Lord/Hero/OtherHeroEquipmentWindow.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

// All four lead to onHeroUpdated(), the error included, so a refusal also ends the hero wait and
// still brings up the widgets from whatever hero is stored.
constexpr const char* kHeroNames[] = {notice::kUiHeroInfoUpdated, notice::kUiHeroInfoError,
                                      notice::kUiEquipmentInlayGemOk, notice::kUiEquipmentRemoveGemOk};
// The order counts: onBeginEquipOrUnequip() takes the first entry for equipping and the other for
// unequipping.
constexpr const char* kBeginNames[] = {notice::kUiBeginEquipEquipment, notice::kUiBeginUnequipEquipment};
// The place screen's requests behind the two begin notices.
constexpr const char* kEquipCommand = "ep";
constexpr const char* kUnequipCommand = "eu";
constexpr int kPanelOrder = 500;
constexpr int kPictureOrder = 499;
// One above the mask order 9998 in HeroScreenLayer.cpp, so the tip window stands in front of the
// mask it is shown with.
constexpr int kTipOrder = 9999;
constexpr float kSummaryY = 155;
constexpr float kPictureBottom = 150;
// An energy speed closer to zero than this counts as none, which keeps updateHeroEnergy() from
// dividing by it.
constexpr double kSpeedEpsilon = 1.1920929e-07;

// The slot widgets "weapon1" to "weapon7" and their positions.
constexpr EquipmentPos kSlotPositions[] = {EquipmentPos::POS_5, EquipmentPos::POS_1, EquipmentPos::POS_3,
                                           EquipmentPos::POS_6, EquipmentPos::POS_2, EquipmentPos::POS_4,
                                           EquipmentPos::POS_7};

// Null when the child is missing or is no button; hit() takes null as not clicked, so callers need
// no check.
engine::Button* button(engine::Widget* root, const std::string& name) {
    return dynamic_cast<engine::Button*>(ui_get_child_widget(root, name));
}

std::string ownId() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getId() : std::string();
}

}  // namespace

HeroInfoLayer* HeroInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) HeroInfoLayer());
}

HeroInfoLayer::~HeroInfoLayer() = default;

bool HeroInfoLayer::init() {
    if (!initHeroScreen(true)) return false;
    // The equip or unequip its begin notice stands for is refused: the slot's wait ends.
    slotWait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("hero");
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name : kHeroNames)
        centre.addObserver(
            this, [this](const engine::Notice& object) { onHeroUpdated(object); }, name);
    for (const char* name : kBeginNames) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onBeginEquipOrUnequip(object); }, name);
    }
    centre.addObserver(
        this, [this](const engine::Notice& object) { onEquipmentDecomposed(object); },
        notice::kUiEquipmentDecomposedOk);
    addUIMenu("160500");
    game::ui::setImage(rootWidget, "Image_123_0", "general_5_640960");
    scheduleUpdate();
    return true;
}

// Asks for the user's hero again on each call, except while a request for the same user is still
// waiting. For the own hero the equipment data is requested too, as getEquipmentCount() reads it
// when a slot is tapped.
void HeroInfoLayer::updateHero(const std::string& user) {
    // Reopened for another hero while the last request waits: the new hero
    // is the one shown.
    if (heroWait.isWaiting() && user == userId) return;
    if (widgetsReady && user != userId) {
        // userId changes before initWidgets() because isSelfHero() picks the panels and buttons;
        // clearing widgetsReady is what lets the rebuild run. The new hero's values follow with
        // the answer to the request below.
        userId = user;
        widgetsReady = false;
        initWidgets();
    }
    userId = user;
    requestHero();
    if (isSelfHero()) {
        if (EquipmentManager* equipment = EquipmentManager::getInstance()) equipment->doGetEquipmentData();
    }
}

void HeroInfoLayer::onHeroUpdated(const engine::Notice& object) {
    if (heroWait.isWaiting()) endHeroRequest();
    // A refusal ends the slot's wait only when it refuses the slot's own request.
    if (object.name() != notice::kUiHeroInfoError || slotWait.isOwn(object)) slotWait.answered();
    // The loader is made once and kept, so later answers skip this step. An answer that comes
    // while the sheets are still loading draws nothing itself; loadingResourceFinished() then
    // draws the hero stored by that time.
    if (!imagesLoader) {
        imagesLoader = std::make_shared<AsyncImagesLoader>(
            std::vector<std::string>{"plist/hero-0.pvr.ccz", "plist/ironsmith-0.pvr.ccz", "plist/gem-0.pvr.ccz"},
            std::vector<std::string>{"plist/hero-0.plist", "plist/ironsmith-0.plist", "plist/gem-0.plist"},
            [this] { loadingResourceFinished(); });
    }
    if (widgetsReady) doUpdateHero();
}

void HeroInfoLayer::loadingResourceFinished() {
    initWidgets();
    doUpdateHero();
}

// Lowers top by the panel's own height and puts the panel there, so the next panel continues
// below: from 860, a panel 100 high is placed at 760 and top becomes 760. A null panel takes no
// room.
void HeroInfoLayer::stack(engine::Widget* panel, float& top) {
    if (panel == nullptr) return;
    top -= panel->getContentSize().height;
    panel->setPositionY(top);
}

// Builds the panels for the current userId, and does nothing until updateHero() clears
// widgetsReady for another user.
void HeroInfoLayer::initWidgets() {
    if (widgetsReady) return;
    float top = visibleSize.height - getUIResourceMenuHeight();
    const bool self = isSelfHero();
    if (self) {
        addWidget(this, energyPanel, kEnergyLayout, engine::Vec2(0, 0));
        stack(energyPanel, top);
        game::ui::hide(energyPanel, "Label_10");
        energyButton = button(energyPanel, "Button_4");
        energyHelpButton = button(energyPanel, "Button_12");
    } else {
        // The two buttons are children of the energy panel, so their pointers are cleared with it;
        // onClick() would otherwise test widgets that have left the screen.
        if (energyPanel != nullptr) energyPanel->removeFromParent();
        energyPanel = nullptr;
        energyButton = nullptr;
        energyHelpButton = nullptr;
    }
    addWidget(this, equipmentPanel, kEquipmentLayout, engine::Vec2(0, 0));
    stack(equipmentPanel, top);
    // Pairs each slot widget with its position through kSlotPositions: "weapon1" holds POS_5,
    // "weapon2" POS_1. General::kSlotCount must not exceed that table's seven entries. "weapon7"
    // comes last, which doUpdateHero() relies on when it uses slots.back().
    slots.clear();
    for (int n = 1; n <= General::kSlotCount; ++n) {
        slots.push_back({kSlotPositions[n - 1], ui_get_child_widget(equipmentPanel, "weapon" + std::to_string(n))});
    }
    if (self) {
        lockedSlot = ui_get_child_widget(equipmentPanel, "weapon8");
    } else {
        // The smithy level is known for the own user only, so another player's hero shows the
        // seventh slot without a lock.
        game::ui::show(equipmentPanel, "weapon7");
        game::ui::hide(equipmentPanel, "weapon8");
        lockedSlot = nullptr;
    }
    addWidget(this, summaryPanel, kSummaryLayout, engine::Vec2(0, kSummaryY));
    // For another player's hero the buttons are hidden and their pointers null, so hit() cannot
    // match them either.
    itemButton = self ? button(summaryPanel, "Button_4") : nullptr;
    boostsButton = self ? button(summaryPanel, "Button_1") : nullptr;
    skillButton = self ? button(summaryPanel, "Button_2") : nullptr;
    moreItemButton = self ? button(summaryPanel, "Button_3") : nullptr;
    if (summaryPanel != nullptr) {
        for (const char* name : {"Button_1", "Button_2", "Button_3", "Button_4"}) {
            game::ui::setVisible(summaryPanel, name, self);
        }
    }
    widgetsReady = true;
}

// Fills the existing widgets from the stored hero; when none is stored, the screen keeps what it
// showed. Runs after initWidgets(), since it writes into the panels and slots made there.
void HeroInfoLayer::doUpdateHero() {
    const std::shared_ptr<General> hero = shownHero();
    if (hero == nullptr) return;
    const bool self = isSelfHero();
    const int exp = hero->getEXP();
    const int expMax = hero->getExpMax();
    if (exp < expMax) {
        game::ui::setText(summaryPanel, "Label_9", "160501", {num_to_english_text(exp), num_to_english_text(expMax)});
    } else {
        game::ui::setText(summaryPanel, "Label_9", "160504");
    }
    // 50 of 200 gives 25 percent. With expMax 0 the bar is set to 0 instead of dividing, and an
    // exp of 0 has then taken the "160504" text above.
    setPercent(summaryPanel, "ProgressBar_5", expMax == 0 ? 0.0 : static_cast<double>(exp) * 100 / expMax);
    game::ui::setText(summaryPanel, "Label_99", hero->getLevel());
    // The name as the player gave it, never read as a text key.
    game::ui::setRawText(summaryPanel, "Label_name", hero->getName());
    game::ui::setText(summaryPanel, "Label_level", "160507");
    updateHeroEnergy();
    if (self) {
        const bool unlocked = isIronSmithMaxLevel();
        // The last slot, "weapon7", and the locked "weapon8" take turns: exactly one of them is
        // visible, depending on whether the smithy has reached its top level.
        if (!slots.empty() && slots.back().widget != nullptr) slots.back().widget->setVisible(unlocked);
        if (lockedSlot != nullptr) lockedSlot->setVisible(!unlocked);
    }
    const std::vector<General::EquipmentInfo> infos = hero->getEquipmentInfos();
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // The list is ordered by position and starts at 1, so infos[0] belongs to position 1;
        // getEquipmentInfo() reverses this mapping. A position without a slot yields null, which
        // updateEquipmentSlot() ignores.
        updateEquipmentSlot(getEquipmentSlot(static_cast<EquipmentPos>(i + 1)), infos[i]);
    }
    if (self) {
        game::ui::setText(summaryPanel, "Label_12", "B100048");
        game::ui::setText(summaryPanel, "Label_qp", hero->getSkillPoint() + hero->getMonsterPoint());
        game::ui::setText(summaryPanel, "Label_11", "B100079");
        game::ui::setText(summaryPanel, "Label_14", "B100287");
        game::ui::show(summaryPanel, "Panel_21");
    } else {
        game::ui::hide(summaryPanel, "Panel_21");
    }
    // The picture is replaced on every redraw, since the head may differ from the one shown
    // before.
    if (heroImage != nullptr) heroImage->removeFromParent();
    heroImage = HeroImageWidget::create();
    if (heroImage != nullptr) {
        heroImage->showHeroImage(hero->getHead(), getUIResourceMenuHeight(), kPictureBottom);
        addChild(heroImage, kPictureOrder);
    }
}

// Shows one of three panels: Panel_a for a filled slot of the own hero, Panel_c for a filled slot
// of another's, Panel_b for an empty one. An equipment id without a configuration counts as empty.
// Gems are drawn for the own hero only.
void HeroInfoLayer::updateEquipmentSlot(EquipmentSlot* slot, const General::EquipmentInfo& info) {
    if (slot == nullptr || slot->widget == nullptr) return;
    const std::shared_ptr<EquipmentConfig> config =
        info.equipmentId != 0 ? EquipmentConfig::getEquipmentConfig(info.equipmentId) : nullptr;
    const bool filled = config != nullptr;
    const bool self = isSelfHero();
    engine::Widget* widget = slot->widget;
    game::ui::setVisible(widget, "Panel_a", self && filled);
    game::ui::setVisible(widget, "Panel_b", !filled);
    game::ui::setVisible(widget, "Panel_c", !self && filled);
    if (!filled) return;
    engine::Widget* panel = ui_get_child_widget(widget, self ? "Panel_a" : "Panel_c");
    game::ui::setImage(panel, "Image_lv", ResourceController::getQualityBackground(info.equipmentQuality));
    ImageDownloaderNode::setImage(panel, self ? "Image_eq" : "weapon3_icon", config->getIcon(), "icon_equipment_0000",
                                  false);
    if (!self) return;
    const int gems[] = {info.gem1, info.gem2, info.gem3};
    for (int n = 1; n <= 3; ++n) {
        const std::string name = "Image_gem" + std::to_string(n);
        // An id below 1 means no gem, and the image is hidden so that a gem taken out does not
        // linger from the previous drawing.
        if (gems[n - 1] < 1) {
            game::ui::hide(panel, name);
            continue;
        }
        if (const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(gems[n - 1])) {
            game::ui::show(panel, name);
            game::ui::setImage(panel, name, gem->getIcon());
        }
    }
}

// Restarts the energy count from the stored value, as doUpdateHero() calls it on each redraw.
// Without any recovery speed it draws once and starts no timer.
void HeroInfoLayer::updateHeroEnergy() {
    if (!isSelfHero()) return;
    const std::shared_ptr<General> hero = shownHero();
    if (hero == nullptr) return;
    const double speed = HeroController::getActualEnergySpeed();
    if (std::fabs(speed) < kSpeedEpsilon) {
        recoverEnergy(0);
        return;
    }
    // Seconds until full, cut to whole ones: 40 of 100 at a speed of 0.5 gives 60 / 0.5 = 120.
    energyFullTime = static_cast<float>(static_cast<int>((hero->getPhysicalMax() - hero->getPhysical()) / speed));
    energyElapsed = 0;
    schedule([this](float elapsed) { recoverEnergy(elapsed); }, 1.0f, kEnergyTimer);
    // Drawn after scheduling on purpose: besides showing the value at once, this call removes the
    // timer again when the hero's energy is already full.
    recoverEnergy(0);
}

// Computes the shown energy from the stored value and the time since the last restart, without
// writing to the hero. With 40 stored and a speed of 0.5, ten seconds show 45.
void HeroInfoLayer::recoverEnergy(float elapsed) {
    if (!isSelfHero()) return;
    const std::shared_ptr<General> hero = shownHero();
    if (hero == nullptr) return;
    energyElapsed = std::min(energyElapsed + elapsed, energyFullTime);
    const double speed = HeroController::getActualEnergySpeed();
    const int maximum = hero->getPhysicalMax();
    const float grown = static_cast<float>(static_cast<int>(hero->getPhysical() + energyElapsed * speed));
    // A stored value above the maximum shows as the maximum. The inner max keeps the upper bound
    // from falling below 0, as std::clamp needs its bounds in order.
    const int shown = static_cast<int>(std::clamp(grown, 0.0f, static_cast<float>(std::max(maximum, 0))));
    game::ui::setText(energyPanel, "Label_9", "160501", {num_to_english_text(shown), num_to_english_text(maximum)});
    setPercent(energyPanel, "ProgressBar_5", maximum == 0 ? 0.0 : static_cast<double>(shown) * 100 / maximum);
    if (hero->getPhysical() >= maximum) unschedule(kEnergyTimer);
}

bool HeroInfoLayer::isSelfHero() const { return userId == ownId(); }

// The pointer leads into slots, so it holds only until initWidgets() fills that list again; null
// when no slot has the position.
HeroInfoLayer::EquipmentSlot* HeroInfoLayer::getEquipmentSlot(EquipmentPos position) {
    for (EquipmentSlot& slot : slots) {
        if (slot.position == position) return &slot;
    }
    return nullptr;
}

// Position 1 reads index 0. A missing hero or a position outside the list gives a default info,
// which onClick() tells from a worn piece by its equipmentId.
General::EquipmentInfo HeroInfoLayer::getEquipmentInfo(EquipmentPos position) const {
    const std::shared_ptr<General> hero = shownHero();
    if (hero == nullptr) return {};
    const std::vector<General::EquipmentInfo> infos = hero->getEquipmentInfos();
    const int index = static_cast<int>(position) - 1;
    if (index < 0 || index >= static_cast<int>(infos.size())) return {};
    return infos[index];
}

// Counts the owned pieces whose configured type fits the position. Entries without data or
// configuration are skipped, and onClick() only asks whether the result is above 0.
int HeroInfoLayer::getEquipmentCount(EquipmentPos position) const {
    EquipmentDataManager* manager = EquipmentDataManager::getInstance();
    if (manager == nullptr) return 0;
    const EquipmentDataMap owned = manager->getEquipmentDatas();
    const int type = getEquipmentType(position);
    int count = 0;
    for (const auto& [id, data] : owned) {
        if (data == nullptr) continue;
        const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(data->getEquipmentId());
        if (config != nullptr && config->getType() == type) ++count;
    }
    return count;
}

// Decides whether the own hero's seventh slot is open. A missing smithy, manager or description
// gives false, which leaves the slot locked.
bool HeroInfoLayer::isIronSmithMaxLevel() {
    BuildingDataManager* buildings = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> smithy = buildings != nullptr ? buildings->getBuildingByType(kSmithyType) : nullptr;
    if (smithy == nullptr) return false;
    BuildingConfigManager* configs = BuildingConfigManager::getInstance();
    const std::shared_ptr<BuildingDesc> desc = configs != nullptr ? configs->getBuildingDesc(kSmithyType) : nullptr;
    return desc != nullptr && smithy->getLevel() == desc->getMaxLevel();
}

// The notice carries the slot's position as an integer; anything else is ignored. So is a second
// begin while one slot is waiting, because slotWait serves a single slot at a time.
void HeroInfoLayer::onBeginEquipOrUnequip(const engine::Notice& object) {
    const auto* value = object.value();
    if (value == nullptr || value->getType() != engine::Value::Type::INTEGER || slotWait.isWaiting()) return;
    EquipmentSlot* slot = getEquipmentSlot(static_cast<EquipmentPos>(value->asInt()));
    if (slot == nullptr || slot->widget == nullptr) return;
    // The notice goes just before the place screen sends its request: the
    // wait awaits the request that follows, and ends when none went.
    const std::string command = object.name() == kBeginNames[0] ? kEquipCommand : kUnequipCommand;
    slotWait.start(slot->widget, [this, &command] { slotWait.awaitNext(command); });
}

void HeroInfoLayer::onEquipmentDecomposed(const engine::Notice& object) {
    const auto* reply = object.map();
    if (reply == nullptr) return;
    const auto found = reply->find("decompose_material");
    if (found != reply->end()) IronSimithPopupLayer::showDecomposedMaterial(found->second.asInt());
}

void HeroInfoLayer::showTipWindow(const std::string& titleKey, const std::string& textKey) {
    // The window is loaded on first use and then only hidden, so later tips reuse it with new
    // texts.
    if (tipWindow == nullptr) {
        addPoolWidget(this, &pool, tipWindow, kTipLayout, engine::Vec2(0, 0));
        if (tipWindow == nullptr) return;
        tipWindow->setLocalZOrder(kTipOrder);
        tipWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        tipWindow->setPosition(engine::Vec2(visibleSize.width * 0.5f, visibleSize.height * 0.7f));
    }
    game::ui::setText(tipWindow, "Label_5", titleKey);
    game::ui::setMultiLineText(tipWindow, "Label_4", textKey, false, false);
    game::ui::setButtonText(tipWindow, "Button_3", "B100033");
    tipWindow->setVisible(true);
    if (heroMask != nullptr) heroMask->setVisible(true);
}

void HeroInfoLayer::hideTipWindow() {
    if (tipWindow != nullptr) tipWindow->setVisible(false);
    // The mask is shared with the hero request, so closing a tip must leave it up while that
    // request is still waiting.
    if (heroMask != nullptr) heroMask->setVisible(heroWait.isWaiting());
}

void HeroInfoLayer::onTipWindowClicked(engine::Touch* touch) {
    if (ui_child_button_is_clicked(tipWindow, "Button_3", touch)) hideTipWindow();
}

void HeroInfoLayer::openPurchase(int kind) {
    MainScene* scene = mainScene();
    ItemPurchaseLayer* purchase = scene != nullptr ? scene->getItemPurchaseLayer() : nullptr;
    if (purchase == nullptr) return;
    // The items are set before the layer is shown, so it opens with the chosen kind.
    purchase->updatePurchaseItems(kind);
    scene->showItemPurchaseLayer();
}

// Returns true when the tap is taken. An open tip window comes first and takes every tap: one
// outside it closes it and reaches nothing beneath.
bool HeroInfoLayer::onClick(engine::Touch* touch) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return true;
    if (tipWindow != nullptr && tipWindow->isVisible()) {
        if (ui_is_clicked(tipWindow, touch)) {
            onTipWindowClicked(touch);
        } else {
            hideTipWindow();
        }
        return true;
    }
    if (hit(itemButton, touch)) {
        openPurchase(0);
    } else if (hit(energyButton, touch)) {
        openPurchase(1);
    } else if (hit(energyHelpButton, touch)) {
        showTipWindow("A200048", "A200049");
    } else if (hit(boostsButton, touch)) {
        CommonPopupLayer::showHeroBoosts();
    } else if (hit(skillButton, touch)) {
        HeroController::getInstance()->openLordSkillLayer(userId);
    } else if (lockedSlot != nullptr && lockedSlot->isVisible() && ui_is_clicked(lockedSlot, touch)) {
        showTipWindow("A200046", "A200047");
    } else if (hit(moreItemButton, touch)) {
        openPurchase(7);
    } else {
        for (EquipmentSlot& slot : slots) {
            if (slot.widget == nullptr || !ui_is_clicked(slot.widget, touch)) continue;
            if (isSelfHero()) {
                // The own hero's slot needs a fitting owned piece to open the place screen, while
                // another player's slot needs a worn one to open its window; otherwise a tip
                // explains the tap.
                if (getEquipmentCount(slot.position) > 0) {
                    if (NewPlaceInfoLayer* place = scene->getNewPlaceInfoLayer()) {
                        place->updatePlace(slot.position);
                        scene->showNewPlaceInfoLayer();
                    }
                } else {
                    showTipWindow("A200044", "A200045");
                }
            } else {
                const General::EquipmentInfo info = getEquipmentInfo(slot.position);
                if (info.equipmentId != 0) {
                    if (OtherHeroEquipmentWindow* window = OtherHeroEquipmentWindow::create()) {
                        window->showWindow(info);
                        WindowController::getInstance()->showWindow(window);
                    }
                } else {
                    showTipWindow("W300016", "W300017");
                }
            }
            return true;
        }
        // Nothing was hit, so the tap is left to others.
        return false;
    }
    return true;
}

void HeroInfoLayer::update(float /*elapsed*/) {
    // A refused unequip answers nothing: the slot's wait ends by its time-out.
}
