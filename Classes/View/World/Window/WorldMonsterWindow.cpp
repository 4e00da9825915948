/*
 * Fills and drives the monster popup from one TileData. showWindow stores the tile's id and
 * position, writes every row, then lets showResearchNeeded choose the research panel or falls
 * through to showAttackPanel; whichever runs sets panelMode_, which onClick later uses to decide
 * which buttons count. update looks the tile up again by its stored id and calls showWindow, so a
 * refresh may switch panels while the popup is open. Taps are answered by queuing calls to the
 * controllers rather than by calling them directly.
 */
#include "View/World/Window/WorldMonsterWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "Config/ConfigManager.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Science/ScienceDesc.h"
#include "Config/World/MonsterDesc.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/HeroController.h"
#include "Controller/ResearchController.h"
#include "Controller/ResourceController.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/World/Window/WorldPopupFill.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

using worldpopup::percentOf;
using worldpopup::percentText;

// Handed over as the fallback picture for the monster's icon as well as for the reward icons.
constexpr const char* kRewardPlaceholder = "icon_material_0000";

// The first research requirement the tile names: id and level; false when
// it names none the popup can read.
bool firstResearch(const TileData& tile, int& researchId, int& level) {
    const engine::ValueMap research = tile.getMonsterResearch();
    for (const auto& [key, value] : research) {
        char* end = nullptr;
        const long id = std::strtol(key.c_str(), &end, 10);
        // The whole key has to be a decimal number: "120" is taken, while "120a" stops early at
        // the letter and an empty key reads no digit, so both are passed over and the next entry
        // is tried.
        if (end == key.c_str() || *end != '\0') continue;
        researchId = static_cast<int>(id);
        level = value.asInt();
        return true;
    }
    return false;
}

// Gives 0 without a user or without a record of the research, so a requirement of level 1 or more
// then counts as unmet.
int researchLevel(int researchId) {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<TechData> tech = user != nullptr ? user->getTechData(researchId) : nullptr;
    return tech ? tech->getLevel() : 0;
}

// The start of the march for showAttackPanel. The third component is the server id, the same order
// onClick uses for the tile. Without a user or a city the result is a default WorldPoint.
WorldPoint cityPosition() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    if (!city) return {};
    return WorldPoint{static_cast<float>(city->getX()), static_cast<float>(city->getY()),
                      static_cast<float>(user->getWorldServerId())};
}

}  // namespace

WorldMonsterWindow* WorldMonsterWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMonsterWindow());
}

bool WorldMonsterWindow::init() {
    // The base class has to succeed before the layout is attached; a failure here leaves no
    // widgets and no scheduled update.
    if (!WorldTileWindow::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    // Without this update is not called, and health, energy and the buff's time would stay as
    // showWindow first wrote them.
    scheduleUpdate();
    return true;
}

void WorldMonsterWindow::showWindow(TileData& tile) {
    if (!tile.isMonster()) return;
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    // Kept as a member because showAttackPanel needs it for the march time and for the attack
    // rule, so it has to be set before that call below.
    position_ = tile.getVec3();
    const std::shared_ptr<MonsterDesc> monster = tile.getMonsterDesc();
    if (!monster) return;
    engine::Widget* root = rootWidget_;

    // The same name serves the title, where it is the argument of text 300600, and the name row,
    // where it stands alone.
    const std::string name = tile.getTypeName();
    LanguageDownloaderNode::setText(root, "Label_top", LanguageDownloaderTextInfo("300600", name, {name}), false);
    ImageDownloaderNode::setImage(root, "Image_icon1", monster->getIcon(), kRewardPlaceholder, false);
    LanguageDownloaderNode::setText(root, "Label_name1", name, name, false);
    game::ui::setText(root, "Label_lv", "300601", {std::to_string(tile.getLevel())});
    game::ui::setText(root, "Label_ms1", "300602",
                      {std::to_string(tile.getServerId()), std::to_string(tile.getX()), std::to_string(tile.getY())});

    const int healthMax = tile.getMonsterHealthMax();
    WORLD_POPUP_BAR(root, "ProgressBar_61", percentOf(tile.getMonsterHealth(), healthMax));
    game::ui::setRawText(root, "Label_62",
                         percentText(percentOf(tile.getMonsterHealth(), static_cast<float>(healthMax))));
    game::ui::setText(root, "Label_ms2", "300603");

    fillRewards(monster->getIconRewards());

    game::ui::setText(root, "Label_ms4", "300604");
    if (engine::Widget* buff = WORLD_POPUP_CHILD(root, "Panel_up3")) {
        game::ui::setText(buff, "Label_37", "300605");
        fillBuffTime(tile.getMonsterBuffEndTime());
        game::ui::setText(buff, "Label_39", "300606", {std::to_string(tile.getMonsterAttackStreak())});
        game::ui::setRawText(buff, "Label_40", std::to_string(tile.getMonsterEffect()) + "%");
    }

    updatePhysicalView();
    // Exactly one lower panel is chosen. showResearchNeeded returns true once it has taken the
    // lower area, and then the attack costs are not worked out at all.
    if (!showResearchNeeded(tile)) showAttackPanel(tile);
}

void WorldMonsterWindow::fillRewards(const std::vector<int>& rewardIds) {
    int n = 0;
    for (const int id : rewardIds) {
        // Counts before any skip, so a reward's number stays tied to its place in the list: the
        // third id goes to "Panel_item03" even if the second had no panel.
        ++n;
        const std::string panelName = "Panel_item0" + std::to_string(n);
        engine::Widget* panel = WORLD_POPUP_CHILD(rootWidget_, panelName);
        // A reward without its panel is left out; the rest still show.
        if (panel == nullptr) continue;
        // An id is tried as an item first and as a material only when no item has it. The
        // background is hidden for items and shown for materials, and both branches set it because
        // the same panel is filled again on each refresh and for other monsters.
        if (const std::shared_ptr<ItemDesc> item = ItemDesc::getItemDesc(id)) {
            game::ui::hide(panel, "Image_itembg");
            ImageDownloaderNode::setImage(panel, "Image_item", item->getIcon(), kRewardPlaceholder, false);
        } else if (const std::shared_ptr<MaterialDesc> material = MaterialDesc::getMaterialDesc(id)) {
            game::ui::show(panel, "Image_itembg");
            ImageDownloaderNode::setImage(panel, "Image_item", material->getIcon(), kRewardPlaceholder, false);
            ImageDownloaderNode::setImage(panel, "Image_itembg",
                                          ResourceController::getQualityBackground(material->getColor()), "", false);
        }
    }
}

// Writes only the remaining time of the buff, so update can call it apart from the full filling.
void WorldMonsterWindow::fillBuffTime(int64_t endTimeMs) {
    engine::Widget* buff = ui_get_child_widget(rootWidget_, "Panel_up3");
    if (buff == nullptr) return;
    game::ui::setRawText(buff, "Label_38", getTimestampDeviationString(endTimeMs, true));
}

// Changes panelMode_ and the panels only when research is lacking; on false nothing has been
// touched and the caller goes on to showAttackPanel.
bool WorldMonsterWindow::showResearchNeeded(const TileData& tile) {
    int researchId = 0;
    int required = 0;
    // A monster that names no research asks for none.
    if (!firstResearch(tile, researchId, required)) return false;
    // Reaching the required level is enough: with level 5 required, a player at 5 gets the attack
    // panel and a player at 4 the research panel.
    if (researchLevel(researchId) >= required) return false;

    panelMode_ = kResearchPanel;
    game::ui::show(rootWidget_, "Panel_up4");
    game::ui::hide(rootWidget_, "Panel_up5");
    engine::Widget* panel = WORLD_POPUP_CHILD(rootWidget_, "Panel_up4");
    // The mode is already set, so the answer remains true even without the panel; false would make
    // the caller show the attack panel instead.
    if (panel == nullptr) return true;
    game::ui::setText(panel, "Label_40", "300608");
    ConfigManager* config = ConfigManager::getInstance();
    // An unknown research id still shows the sentence, with an empty name in it.
    const ScienceDesc* science = config != nullptr ? config->getScienceDesc(researchId) : nullptr;
    const std::string researchName = science != nullptr ? game::ui::getText(science->getName()) : "";
    game::ui::setText(panel, "Label_41", "300609", {researchName});
    game::ui::setButtonText(panel, "Button_40", "B100089");
    return true;
}

void WorldMonsterWindow::showAttackPanel(const TileData& tile) {
    engine::Widget* root = rootWidget_;
    const bool inTown = HeroController::isGeneralInTown();
    game::ui::setVisible(root, "Panel_up6", !inTown);
    if (!inTown) {
        // The states are tested in this order and the first that holds gives the reason why the
        // hero cannot march.
        if (HeroController::isGeneralOutside()) {
            game::ui::setText(root, "Label_61", "300607");
        } else if (HeroController::isGeneralDeath()) {
            game::ui::setText(root, "Label_61", "300615");
        } else if (HeroController::isGeneralCaputured()) {
            game::ui::setText(root, "Label_61", "300614");
        }
    }

    // Set on each filling, since an earlier one may have left the research mode, in which onClick
    // ignores both attack buttons.
    panelMode_ = kAttackPanel;
    game::ui::hide(root, "Panel_up4");
    game::ui::show(root, "Panel_up5");

    const int energy = HeroController::getRealtimePhysical();
    const float reduction = static_cast<float>(getConfigEffectPercent({kEnergyReductionEffect}));
    // A reduction of 100 percent or more makes the attack free, never paid.
    const int64_t cost = std::max<int64_t>(
        0, static_cast<int64_t>(static_cast<double>(tile.getMonsterEnergy()) * (100.0 - reduction) / 100.0));
    int64_t count = 1;
    // The number of attacks the present energy pays for, by whole division: energy 50 at cost 8
    // gives 6. With energy 5 it would be 0 and is raised to 1, so the full row then shows the
    // price of one attack. The test for a positive cost keeps a free attack from dividing by zero;
    // its count stays 1.
    if (cost > 0) count = std::max<int64_t>(1, energy / cost);

    WorldController* controller = WorldController::getInstance();
    // One march from the city to the monster, or 0 without a controller. Both rows below show this
    // same time, as the count does not enter into it.
    const int32_t marchSeconds = controller != nullptr ? controller->getHeroMarchTime(cityPosition(), position_) : 0;
    const std::string marchTime = getTimeDiffDeviationString(marchSeconds);
    const std::string bonus =
        percentText(getConfigEffectPercent({std::begin(kAttackBonusEffects), std::end(kAttackBonusEffects)}));

    if (engine::Widget* panel = WORLD_POPUP_CHILD(root, "Panel_up5")) {
        game::ui::setRawText(panel, "Label_51", toThousandSeparatorString(static_cast<long long>(cost)));
        game::ui::setText(panel, "Label_52", "300610", {"1"});
        game::ui::setText(panel, "Label_53", "300611", {marchTime});
        game::ui::setText(panel, "Label_54", "300612", {bonus});
        // The full attack's total: at energy 50 and cost 8 this is 8 * 6 = 48, leaving 2 that pay
        // for no further attack.
        game::ui::setRawText(panel, "Label_55", toThousandSeparatorString(static_cast<long long>(cost * count)));
        game::ui::setText(panel, "Label_56", "300610", {std::to_string(count)});
        game::ui::setText(panel, "Label_57", "300611", {marchTime});
        game::ui::setText(panel, "Label_58", "300612", {bonus});
    }

    WorldCrossServerController* rules = WorldCrossServerController::getInstance();
    // Energy is held against the cost of one attack, not of the full count, so both buttons always
    // share one state.
    const bool mayAttack = rules != nullptr && rules->canAttackMonster(position_) && energy >= cost && inTown;
    game::ui::setBright(root, "Button_50", mayAttack);
    game::ui::setBright(root, "Button_51", mayAttack);
}

// Does nothing without a general, leaving the row as it was. It needs no tile, so it can be called
// on its own when only the energy has changed.
void WorldMonsterWindow::updatePhysicalView() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<General> general = user != nullptr ? user->getGeneral() : nullptr;
    if (!general) return;
    const int energy = HeroController::getRealtimePhysical();
    const int maximum = general->getPhysicalMax();
    game::ui::setRawText(rootWidget_, "Label_left",
                         toThousandSeparatorString(energy) + "/" + toThousandSeparatorString(maximum));
    if (general->getPhysical() >= maximum) {
        game::ui::setText(rootWidget_, "Label_right", "160504");
    } else {
        const double speed = HeroController::getActualEnergySpeed();
        // Without regeneration there is no time until full to show.
        const std::string left =
            speed > 0 ? getTimeDiffDeviationString(static_cast<int64_t>(std::floor((maximum - energy) / speed))) : "";
        game::ui::setRawText(rootWidget_, "Label_right", left);
    }
    WORLD_POPUP_BAR(rootWidget_, "ProgressBar_1", percentOf(energy, maximum));
}

void WorldMonsterWindow::update(float) {
    // The counter rises before the test, so the first nine calls return and the tenth is the first
    // to refresh.
    if (++refreshCounter_ % kRefreshFrames != 0) return;
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(getTileId()) : nullptr;
    // The popup holds no tile of its own. When the store no longer has this id, the last content
    // stays on screen.
    if (!tile) return;
    showWindow(*tile);
    // Also reached when showWindow returned early, for instance because the monster's description
    // was not found, so the time goes on running.
    fillBuffTime(tile->getMonsterBuffEndTime());
}

// Only reports the tap; closing is left to the caller.
bool WorldMonsterWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

// Tests the buttons one after another and stops at the first hit. Each queued action captures
// plain values and not this, so it does not depend on the popup still being there when it runs.
bool WorldMonsterWindow::onClick(engine::Touch* touch) {
    const int64_t tileId = getTileId();
    const WorldPoint tile{static_cast<float>(getX()), static_cast<float>(getY()), static_cast<float>(getServerId())};
    if (ui_child_button_is_clicked(rootWidget_, "Button_jia", touch)) {
        // Twice through the queue, so the energy screen opens after the popup
        // layer has settled its close.
        runLater([tileId] {
            runLater([tileId] {
                if (WorldController* controller = WorldController::getInstance()) controller->showHeroEnergy(tileId);
            });
        });
        return true;
    }
    if (ui_child_button_is_clicked(rootWidget_, "Button_ask", touch)) {
        runLater([tileId] {
            if (WorldController* controller = WorldController::getInstance()) controller->showMonsterDetail(tileId);
        });
        return true;
    }
    // Only the panel chosen by the last filling may act, so "Button_50" and "Button_51" are not
    // even tested while the research panel is up.
    if (panelMode_ == kAttackPanel) {
        // false stands for the single attack on "Button_50", true for the full attack on
        // "Button_51".
        for (const bool full : {false, true}) {
            if (!ui_child_button_is_clicked(rootWidget_, full ? "Button_51" : "Button_50", touch)) continue;
            WorldCrossServerController* rules = WorldCrossServerController::getInstance();
            // The rule is asked again at the moment of the tap instead of being read from the
            // button's brightness. When it refuses, nothing is queued, yet the tap still counts as
            // taken.
            if (rules != nullptr && rules->canAttackMonster(tile)) {
                runLater([tileId, full] {
                    WorldController* controller = WorldController::getInstance();
                    if (controller == nullptr) return;
                    if (full) {
                        controller->fullAttackMonster(tileId);
                    } else {
                        controller->attackMonster(tileId);
                    }
                });
            }
            return true;
        }
    }
    if (panelMode_ == kResearchPanel && ui_child_button_is_clicked(rootWidget_, "Button_40", touch)) {
        runLater([] { ResearchController::showMonsterResearch(); });
        return true;
    }
    return false;
}
