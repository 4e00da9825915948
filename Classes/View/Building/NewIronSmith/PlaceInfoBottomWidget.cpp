/*
 * Shows one owned piece with its name, level, buttons and effects, and turns taps into callbacks
 * for the owning screen. updateEquipment drives it all: it records the piece, sets the mode from
 * whether the piece is worn, picks one of two button sets by whether it holds gems, and rebuilds
 * the effect list. The last worn piece shown stays in wornEquipmentId as the base of comparison,
 * so a worn piece shows its plain effects and another one the differences from that base. onClick
 * relies on the button pointers, mode and ids left by the latest update.
 */
#include "View/Building/NewIronSmith/PlaceInfoBottomWidget.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>

#include "Config/Effect/EffectDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kSource = "Classes/View/Building/NewIronSmith/PlaceInfoBottomWidget";
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);

using Effect = EquipmentEffectWidget::Effect;
using Group = EquipmentEffectWidget::EquipmentEffect;

// Only logs a missing widget, under the caller's function and line; the result can still be null
// and has to be checked.
engine::Widget* required(engine::Widget* root, const char* name, const char* function, int line) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) engine::Log::assertion(kSource, function, line);
    return widget;
}

// Passes null through, so a config that is not null also proves that the owned piece exists;
// getEffects relies on this.
std::shared_ptr<EquipmentConfig> configOf(const std::shared_ptr<EquipmentData>& owned) {
    return owned != nullptr ? EquipmentConfig::getEquipmentConfig(owned->getEquipmentId()) : nullptr;
}

// Rows in the equipment display order of their effects; a row without a
// description keeps its place against the others.
void sortByDisplayOrder(std::vector<Effect>& rows, bool reportMissing) {
    std::stable_sort(rows.begin(), rows.end(), [reportMissing](const Effect& a, const Effect& b) {
        const std::shared_ptr<EffectDesc> da = EffectDesc::getEffectDesc(a.effectId);
        const std::shared_ptr<EffectDesc> db = EffectDesc::getEffectDesc(b.effectId);
        if (da == nullptr || db == nullptr) {
            if (reportMissing) engine::Log::assertion(kSource, "diffEffect", __LINE__);
            return false;
        }
        return da->getOrderEqu() < db->getOrderEqu();
    });
}

// Adds to an existing row instead of making a second one: 5 from the piece and 2 from a gem give a
// single row of 7. Rows are grouped by the view of their description, and an effect without a
// description is dropped.
void addEffect(std::map<int, std::vector<Effect>>& groups, int effectId, float value) {
    const std::shared_ptr<EffectDesc> desc = EffectDesc::getEffectDesc(effectId);
    if (desc == nullptr) return;
    std::vector<Effect>& rows = groups[desc->getView()];
    for (Effect& row : rows) {
        if (row.effectId == effectId) {
            row.value += value;
            return;
        }
    }
    Effect row;
    row.effectId = desc->getEffect();
    row.name = desc->getName();
    row.value = value;
    row.color = kWhite;
    rows.push_back(row);
}

// Returns a reference into groups or to the shared empty group, so groups must live as long as the
// result is used.
const Group& firstNamed(const PlaceInfoBottomWidget::Effects& groups, const std::string& name) {
    for (const Group& group : groups) {
        if (group.name == name) return group;
    }
    return EquipmentEffectWidget::EMPTY_EQUIPMENT_EFFECT;
}

}  // namespace

PlaceInfoBottomWidget* PlaceInfoBottomWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) PlaceInfoBottomWidget());
}

PlaceInfoBottomWidget::~PlaceInfoBottomWidget() = default;

bool PlaceInfoBottomWidget::init() {
    if (!UIWidget::init()) return false;
    addPoolWidget(this, &widgetPool, rootWidget, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget == nullptr) return true;
    // Enabled for its buttons' looks; taps come through the owning screen's
    // onClick, so the layout itself must not take them.
    rootWidget->setEnabled(true);
    // The two calls differ on purpose: enabled for the look, touch off for the input.
    rootWidget->setTouchEnabled(false);
    setContentSize(rootWidget->getContentSize());
    effectView = ui_get_child_scrollview(rootWidget, "ScrollView_10");
    if (effectView != nullptr) {
        effectView->setInertiaScrollEnabled(true);
        effectView->setBounceEnabled(true);
        effectView->setClippingEnabled(true);
        effectView->setDirection(engine::ScrollView::Direction::Vertical);
    }
    return true;
}

// The scroll view and the list are emptied together, so no entry is left for a widget already
// removed.
void PlaceInfoBottomWidget::clearEffectWidgets() {
    for (EquipmentEffectWidget* widget : effectWidgets) widget->removeFromParent();
    effectWidgets.clear();
}

// The effect list is gone after an exit and comes back only with the next updateEquipment.
void PlaceInfoBottomWidget::onExit() {
    clearEffectWidgets();
    UIWidget::onExit();
}

// One gem in any of the three sockets is enough; a piece that is not in the store counts as having
// none.
bool PlaceInfoBottomWidget::hasGems(int id) {
    const std::shared_ptr<EquipmentData> owned = EquipmentDataManager::getInstance()->getEquipmentData(id);
    return owned != nullptr && (owned->getGem1() > 0 || owned->getGem2() > 0 || owned->getGem3() > 0);
}

bool PlaceInfoBottomWidget::isEquipped(int id) {
    // Id 0 is never worn, even if an entry of the worn list holds 0.
    if (id == 0) return false;
    const std::shared_ptr<General> lord = GameUser::getInstance()->getGeneral();
    if (lord == nullptr) return false;
    for (const auto& worn : lord->getEquipmentInfos()) {
        if (worn.id == id) return true;
    }
    return false;
}

// Equal levels are enough: a lord of level 20 may wear a piece of level 20 but not one of level
// 21. False when the piece, its config or the lord is missing.
bool PlaceInfoBottomWidget::canEquip(int id) {
    const std::shared_ptr<EquipmentConfig> config = configOf(EquipmentDataManager::getInstance()->getEquipmentData(id));
    const std::shared_ptr<General> lord = GameUser::getInstance()->getGeneral();
    return config != nullptr && lord != nullptr && lord->getLevel() >= config->getLevel();
}

// One button serves both equipping and taking off, so its text and textures are set anew each
// time. It reads mode, which must therefore be set before the call.
void PlaceInfoBottomWidget::styleCommandButton(const char* name) {
    auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(rootWidget, name));
    if (button == nullptr) return;
    button->setVisible(true);
    if (button->getTitleRenderer() == nullptr) engine::Log::assertion(kSource, __func__, __LINE__);
    game::ui::setButtonText(button, mode == kEquipMode ? "B100103" : "B100110");
    if (mode == kEquipMode) {
        button->loadTextures("league_9patch_01.png", "league_9patch_02.png", "", engine::TextureResType::Plist);
    } else {
        button->loadTextures("league_9patch_05.png", "league_9patch_06.png", "", engine::TextureResType::Plist);
    }
}

void PlaceInfoBottomWidget::updateEquipment(int id) {
    const std::shared_ptr<EquipmentData> owned = EquipmentDataManager::getInstance()->getEquipmentData(id);
    const std::shared_ptr<EquipmentConfig> config = configOf(owned);
    // An unknown piece leaves the panel, its ids and its mode on the piece shown before.
    if (config == nullptr) return;
    LanguageDownloaderNode::setText(rootWidget, "Label_7", config->getName(), config->getName(), false);
    if (engine::Text* level = dynamic_cast<engine::Text*>(required(rootWidget, "Label_8", __func__, __LINE__))) {
        level->setVisible(true);
        game::ui::setTextIfDiffers(level,
                                   ui_get_string_with_arg_1("160903", toThousandSeparatorString(config->getLevel())));
        level->setTextColor(canEquip(id) ? kGreen : kRed);
    }
    equipmentId = id;
    if (isEquipped(id)) {
        // Written only for a worn piece. With 11 worn and shown first, choosing 42 leaves 11 here,
        // and the effects below become the change from 11 to 42.
        wornEquipmentId = id;
        mode = kUnequipMode;
    } else {
        mode = kEquipMode;
    }
    // Button_4 and Button_5 serve a piece without gems, Panel_11 with its three buttons one with
    // gems; exactly one of the two sets is made visible.
    const bool gems = hasGems(id);
    for (const char* name : {"Button_4", "Button_5"}) {
        if (engine::Widget* w = required(rootWidget, name, __func__, __LINE__)) w->setVisible(!gems);
    }
    if (engine::Widget* panel = required(rootWidget, "Panel_11", __func__, __LINE__)) panel->setVisible(gems);
    if (gems) {
        // The members are pointed at the set in use, since onClick tests these pointers and not
        // the names.
        commandButton = ui_get_child_button(rootWidget, "Button_7");
        installButton = ui_get_child_button(rootWidget, "Button_6");
        gemsButton = ui_get_child_button(rootWidget, "Button_8");
        styleCommandButton("Button_7");
        if (required(rootWidget, "Button_6", __func__, __LINE__) != nullptr) {
            game::ui::show(rootWidget, "Button_6");
            game::ui::setButtonText(rootWidget, "Button_6", "B100105");
        }
        if (required(rootWidget, "Button_8", __func__, __LINE__) != nullptr) {
            game::ui::show(rootWidget, "Button_8");
            game::ui::setButtonText(rootWidget, "Button_8", "B100029");
        }
    } else {
        commandButton = ui_get_child_button(rootWidget, "Button_5");
        installButton = ui_get_child_button(rootWidget, "Button_4");
        styleCommandButton("Button_5");
        if (installButton != nullptr) {
            installButton->setVisible(true);
            game::ui::setButtonText(installButton, "B100105");
        }
    }
    // Dimming is more than a look: onClick ignores a button that is not bright, so this also
    // blocks the tap.
    if (installButton != nullptr) installButton->setBright(canEquip(id));
    effectsButton = ui_get_child_button(rootWidget, "Button_10");
    // The layout leaves the effects button untitled: it is named as the effect list's heading.
    if (effectsButton != nullptr) game::ui::setButtonText(effectsButton, "160904");
    // Must come after wornEquipmentId is settled above, or a worn piece would be compared with the
    // earlier one.
    updateEffects(wornEquipmentId == id ? getEffects(id) : diffEffects(wornEquipmentId, id));
}

// Reads the same piece from the store again, for when its gems have changed but the selection has
// not.
void PlaceInfoBottomWidget::updateEquipment() { updateEquipment(equipmentId); }

bool PlaceInfoBottomWidget::onClick(engine::Touch* touch) {
    // Hidden or dimmed buttons never match.
    const auto hit = [touch](engine::Button* button) {
        return button != nullptr && button->isBright() && ui_button_is_clicked(button, touch);
    };
    if (hit(commandButton)) {
        // The same button sends either action, chosen by the mode of the last update. Nothing is
        // read from this widget after the callback, which may close the screen.
        if (mode == kEquipMode) {
            onEquipButtonClicked(equipmentId);
        } else {
            onUnequipButtonClicked(equipmentId);
        }
        return true;
    }
    if (hit(installButton)) {
        onInstallButtonClicked(equipmentId);
        return true;
    }
    if (hit(gemsButton)) {
        onViewGemsButtonClicked(equipmentId);
        return true;
    }
    if (hit(effectsButton)) {
        // A worn piece has nothing to be compared with, so the popup gets one list; for another
        // piece it gets the worn piece's effects and the differences.
        if (wornEquipmentId == equipmentId) {
            IronSimithPopupLayer::showEquipmentEffects(wornEquipmentId, getEffects(wornEquipmentId));
        } else {
            IronSimithPopupLayer::showEquipmentEffects(equipmentId, getEffects(wornEquipmentId),
                                                       diffEffects(wornEquipmentId, equipmentId));
        }
        return true;
    }
    return false;
}

PlaceInfoBottomWidget::Effects PlaceInfoBottomWidget::getEffects(int id) {
    const std::shared_ptr<EquipmentData> owned = EquipmentDataManager::getInstance()->getEquipmentData(id);
    const std::shared_ptr<EquipmentConfig> config = configOf(owned);
    // From here on owned is known to exist, because configOf gives null for a null piece.
    if (config == nullptr) return {};
    std::map<int, std::vector<Effect>> groups;
    const std::vector<int>& numbers = config->getEffect();
    const std::vector<double>& values = config->getValueIds();
    const std::size_t n = numbers.size();
    const int quality = owned->getEquipmentQuality();
    // A negative quality skips the piece's own values, but its gems are still counted below.
    for (std::size_t i = 0; i < n && quality >= 0; ++i) {
        // A table short of this quality's row gives no value.
        const std::size_t at = static_cast<std::size_t>(quality) * n + i;
        if (at >= values.size()) continue;
        addEffect(groups, numbers[i], static_cast<float>(values[at]));
    }
    // Gem effects go through the same addEffect, so they merge with the piece's own rows. A socket
    // whose id has no gem config is skipped.
    for (int gemId : {owned->getGem1(), owned->getGem2(), owned->getGem3()}) {
        const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(gemId);
        if (gem == nullptr) continue;
        for (const GemEffect& effect : gem->getGemEffects()) addEffect(groups, effect.effectId, effect.value);
    }
    Effects result;
    // The map is walked by rising view number, which fixes the order of the groups.
    for (auto& [view, rows] : groups) {
        sortByDisplayOrder(rows, false);
        Group group;
        group.name = getEffectViewName(view);
        group.effects = rows;
        result.push_back(group);
    }
    return result;
}

// Differences are id minus baseId, so swapping the arguments flips every sign. An unknown baseId
// gives no groups, and all effects of id then count as changes from zero.
PlaceInfoBottomWidget::Effects PlaceInfoBottomWidget::diffEffects(int baseId, int id) {
    const Effects a = getEffects(baseId);
    const Effects b = getEffects(id);
    // The set joins groups found on either side, so one that only the base piece has still shows
    // its losses. It also puts the result in name order, not in the view order of getEffects.
    std::set<std::string> names;
    for (const Group& group : a) names.insert(group.name);
    for (const Group& group : b) names.insert(group.name);
    Effects result;
    for (const std::string& name : names) {
        Group d = diffEffect(firstNamed(a, name), firstNamed(b, name));
        // A group whose rows all cancelled out is left out, so no bare heading appears.
        if (!d.effects.empty()) result.push_back(d);
    }
    return result;
}

// Gives y minus x for one group. With x holding A 10 and B 5, and y holding A 12 and C 3, the rows
// become A +2 and C +3 in green and B -5 in red.
EquipmentEffectWidget::EquipmentEffect PlaceInfoBottomWidget::diffEffect(const Group& x, const Group& y) {
    Group d;
    // Either side may be the empty group from firstNamed, so the name comes from whichever has
    // one.
    d.name = !x.name.empty() ? x.name : y.name;
    d.effects = y.effects;
    for (const Effect& e : x.effects) {
        const bool present = std::any_of(d.effects.begin(), d.effects.end(),
                                         [&e](const Effect& f) { return f.effectId == e.effectId; });
        if (present) continue;
        Effect row;
        row.effectId = e.effectId;
        row.name = e.name;
        // An effect only x has starts at 0, so the subtraction below turns it into a full loss.
        row.value = 0;
        row.color = e.color;
        d.effects.push_back(row);
    }
    sortByDisplayOrder(d.effects, true);
    for (Effect& f : d.effects) {
        for (const Effect& e : x.effects) {
            if (e.effectId == f.effectId) {
                f.value -= e.value;
                break;
            }
        }
        f.color = f.value > 0 ? kGreen : kRed;
    }
    // Unchanged effects are dropped only now, after the subtraction; only a value of exactly 0
    // counts as unchanged.
    d.effects.erase(std::remove_if(d.effects.begin(), d.effects.end(), [](const Effect& f) { return f.value == 0; }),
                    d.effects.end());
    return d;
}

void PlaceInfoBottomWidget::updateEffects(const Effects& groups) {
    // Runs even when there is no scroll view, so old rows never stay on show for a new piece.
    clearEffectWidgets();
    if (effectView == nullptr) return;
    std::vector<EquipmentEffectWidget*> left;
    std::vector<EquipmentEffectWidget*> right;
    // Even groups go to the left column and odd ones to the right: of five groups, 0, 2 and 4
    // stand left, 1 and 3 right.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EquipmentEffectWidget* widget = EquipmentEffectWidget::create();
        if (widget == nullptr) continue;
        widget->updateEffects(groups[i]);
        effectView->addChild(widget);
        effectWidgets.push_back(widget);
        (i % 2 == 0 ? left : right).push_back(widget);
    }
    std::vector<float> heights;
    float total = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const float l = left[i]->getContentSize().height;
        const float r = i < right.size() ? right[i]->getContentSize().height : 0;
        // Both columns share the row height of the taller widget, so the next row starts level on
        // both sides. A last row without a right widget counts 0 for it.
        heights.push_back(std::max(l, r));
        total += heights.back();
    }
    // Content shorter than the view is laid out in the full view height; otherwise it would hang
    // at the bottom instead of the top.
    if (effectView->getContentSize().height >= total) total = effectView->getContentSize().height;
    // Here y is the distance already used from the top, while positions count from the bottom.
    // With a total of 300 and a first row of 100 left and 80 right, the widgets sit at 200 and
    // 220; a second left widget of 60 then sits at 300 - 100 - 60 = 140.
    float y = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        left[i]->setPosition(engine::Vec2(0, total - y - left[i]->getContentSize().height));
        if (i < right.size()) {
            right[i]->setPosition(
                engine::Vec2(left[i]->getContentSize().width, total - y - right[i]->getContentSize().height));
        }
        y += heights[i];
    }
    // The inner height must equal the total used for the positions above, or the rows would not
    // line up with the scroll range; the width is kept.
    effectView->setInnerContainerSize(engine::Size(effectView->getInnerContainerSize().width, total));
}
