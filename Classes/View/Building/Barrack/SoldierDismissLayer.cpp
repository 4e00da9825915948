/*
 * Lets the player pick how many units of one kind to give up and sends that count after a
 * confirmation. showDismissLayer fetches the main scene's screen and hands the unit to
 * showDismissLayerWindow, which stores it in dismissInfo, binds the widgets and then fills them,
 * as the filling reads both. A tap on the confirm button opens a window whose action finds the
 * screen again by serial and calls sendDismiss. That starts wait_, and the matching notice lowers
 * ownedCount and redraws. The chooser's state is selectedCount and maxCount, while wait_ decides
 * whether another dismissal may go out.
 */
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Barrack/ArmInfoScrollLayer.h"
#include "View/Building/Barrack/TroopScreenWindows.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Effect/EffectDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

using N = SoldierDismissLayer::Names;

// The live screens by serial: a late confirmation reaches none that is gone.
std::map<uint64_t, SoldierDismissLayer*>& liveScreens() {
    // Never destroyed: screens leave it from their destructors, at the exit too.
    static auto* const screens = new std::map<uint64_t, SoldierDismissLayer*>();
    return *screens;
}
// Incremented before use, so the first screen gets 1. The value 0 stays free for a screen whose
// init failed early: its destructor then erases a key that was not registered, which does nothing.
uint64_t g_nextSerial = 0;

// The language text of a key that is itself a key of the language table.
std::string twice(const std::string& key) {
    // Two lookups in a row: the inner one turns the key into a second key, the outer one turns
    // that into the text to show. Without a language table the key itself comes back.
    LanguageConfig* language = LanguageConfig::getInstance();
    if (language == nullptr) return key;
    return language->getString(language->getString(key));
}

// One row of stars on the card. The value is a pointer to an ArmDesc getter, so refreshView can
// fill the rows in one loop, and a new row needs just a new entry in kStars.
struct Star {
    const char* panel;
    const char* caption;
    int (ArmDesc::*value)() const;
};
constexpr Star kStars[] = {
    {"Panel_85", "140714", &ArmDesc::getAttackUp},
    {"Panel_86", "140715", &ArmDesc::getDefenseUp},
    {"Panel_87", "140716", &ArmDesc::getHealthUp},
    {"Panel_88", "140717", &ArmDesc::getSpeedUp},
};

// Null both without the config tables and when they give no row for the id; refreshView and
// onClick check the result before using it.
ArmConfig* armConfig(int id) {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getArmConfig(id) : nullptr;
}
ArmDesc* armDesc(int id) {
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getArmDesc(id) : nullptr;
}

// The label shows the text, written only when it differs.
void showRaw(engine::Widget* root, const char* name, const std::string& text) {
    game::ui::setRawText(root, name, text);
}

}  // namespace

SoldierDismissLayer* SoldierDismissLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SoldierDismissLayer());
}

SoldierDismissLayer::~SoldierDismissLayer() {
    // The observers added in init capture this, so they have to go before the object does; a
    // notice arriving later would call into freed memory.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    liveScreens().erase(serial_);
}

// Looks the serial up instead of keeping a pointer. Serials are not reused, so an old one cannot
// lead to a newer screen that happens to sit at the same address.
SoldierDismissLayer* SoldierDismissLayer::liveScreen(uint64_t serial) {
    const auto found = liveScreens().find(serial);
    return found != liveScreens().end() ? found->second : nullptr;
}

void SoldierDismissLayer::showDismissLayer(int unitId, int ownedCount, int dismissType) {
    if (unitId <= 0) return;
    if (SoldierDismissLayer* screen = getPopupLayer()) screen->showDismissLayerWindow(unitId, ownedCount, dismissType);
}

// Not a plain getter: it also switches the screen visible, so call it to open the screen and not
// just to ask about it.
SoldierDismissLayer* SoldierDismissLayer::getPopupLayer() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return nullptr;
    SoldierDismissLayer* screen = scene->getSoldierDismissLayer();
    if (screen == nullptr) return nullptr;
    screen_parts::showList(screen, true);
    return screen;
}

void SoldierDismissLayer::closeLayer() {
    if (MainScene* scene = mainScene()) scene->closeSoldierDismissLayer();
}

bool SoldierDismissLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // Registered only once the base init has succeeded; from here on a confirmation can find this
    // screen until the destructor removes it.
    serial_ = ++g_nextSerial;
    liveScreens()[serial_] = this;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // The screen listens to the notices of the three unit kinds, because one instance serves them
    // all. Each observer captures its own notice by value, which lets onSoldierDismissed tell
    // which one arrived.
    for (const char* notice : {UI_SOLDIER_DATA_UPDATED, UI_TRAP_DATA_UPDATED, UI_HOSPITAL_DATA_UPDATED}) {
        center.addObserver(
            this, [this, notice](const engine::Notice&) { onSoldierDismissed(notice); }, notice);
    }
    // The dismissal's own error answer or reload ends the wait; then the
    // spinner goes and the chooser is usable again.
    wait_.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    wait_.setOnEnd([this](RequestWait::End end) {
        if (RequestWait::lost(end)) {
            engine::Log::info("SoldierDismissLayer: no answer to the dismissal");
        }
        // Nothing is outstanding once the wait has ended. A handler that still needs the count has
        // to copy it before it ends the wait, as onSoldierDismissed does.
        pendingCount_ = 0;
        refreshDismissView();
    });
    setContentSize(visibleSize);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setVisible(true);
    UIMenuTopLayer::addUIMenuTopCopy();
    scheduleUpdate();
    return true;
}

// The order matters: refreshView reads dismissInfo and writes into the widgets that
// initDismissLayer binds.
void SoldierDismissLayer::showDismissLayerWindow(int unitId, int ownedCount, int dismissType) {
    dismissInfo = DismissInfo{unitId, ownedCount, dismissType};
    initDismissLayer();
    refreshView();
}

void SoldierDismissLayer::initDismissLayer() {
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    if (rootWidget == nullptr) return;
    // Keeps the layout below the effect list, which refreshView adds at 600.
    rootWidget->setLocalZOrder(500);
    rootWidget->setEnabled(true);
    rootWidget->setTouchEnabled(true);
    // Its taps come through the main scene's touch chain: no swallowing here.
    rootWidget->setSwallowTouches(false);
    rootWidget->setContentSize(visibleSize);
    // Made with the first opening: a screen that was never opened holds nothing.
    if (dimLayer == nullptr) {
        dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height), 1);
    }
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    game::ui::hide(rootWidget, N::kHidden);
    engine::Widget* chooser = game::ui::getWidget(rootWidget, N::kChooser);
    // Without the chooser neither the count input nor the confirm button is bound here, so the
    // code that uses confirmButton tests it for null.
    if (chooser == nullptr) return;
    bindCountInput(chooser, N::kSlider, N::kField);
    confirmButton = ui_get_child_button(chooser, N::kConfirm);
    if (confirmButton != nullptr) {
        confirmButton->setVisible(true);
        game::ui::setButtonText(confirmButton, "B100013");
    }
    if (engine::Widget* card = game::ui::getWidget(rootWidget, N::kCard)) {
        // With the anchor at the top left, the y position is that of the card's upper edge: at a
        // visible height of 1000 the edge sits at 1200.
        card->setAnchorPoint(engine::Vec2(0, 1));
        card->setPositionY(visibleSize.height + 200);
    }
}

void SoldierDismissLayer::refreshView() {
    // The limits are set before the early return below, so the chooser is bounded by the new
    // unit's count even when its config is absent. The choice starts at 0, which keeps the confirm
    // button grey until the player picks a number.
    maxCount = dismissInfo.ownedCount;
    selectedCount = 0;
    ArmConfig* config = armConfig(dismissInfo.unitId);
    ArmDesc* desc = armDesc(dismissInfo.unitId);
    if (config == nullptr || desc == nullptr || rootWidget == nullptr) return;
    showRaw(rootWidget, N::kName, twice(desc->getName()));
    engine::Widget* card = game::ui::getWidget(rootWidget, N::kCard);
    if (card == nullptr) return;
    game::ui::setText(card, "Label_10", "140707");
    game::ui::setText(card, "Label_12", "140708");
    game::ui::setText(card, "Label_11", "140709");
    showRaw(card, "Label_15", twice(config->getTypeName()));
    showRaw(card, "Label_14", game::ui::getText(desc->getStrongDesc()));
    showRaw(card, "Label_9", game::ui::getText(desc->getWeakDesc()));
    for (const Star& star : kStars) {
        engine::Widget* panel = game::ui::getWidget(card, star.panel);
        // A missing panel ends the loop, so the star rows after it stay as they are too; the
        // labels below are still filled.
        if (panel == nullptr) break;
        game::ui::setText(panel, "Label_24", star.caption);
        setStarView(panel, (desc->*star.value)());
    }
    game::ui::setText(card, "Label_16", "140710");
    showRaw(card, "Label_41", toThousandSeparatorString(dismissInfo.ownedCount));
    game::ui::setText(card, "Label_17", "140711");
    showRaw(card, "Label_42", num_to_text<int>(config->getUpkeep()));
    game::ui::setText(card, "Label_18", "140712");
    showRaw(card, "Label_43", num_to_text<long long>(config->getPower()));
    game::ui::setText(card, "Label_19", "140713");
    showRaw(card, "Label_44", num_to_text<int>(config->getLoad()));
    initArmEffectMap();
    // A unit that no effect names gets an empty map, and updateView is called with it all the
    // same, so the list is told about the new unit instead of being left with the previous one.
    const auto found = armEffectMap.find(dismissInfo.unitId);
    const std::map<int, int> groups = found != armEffectMap.end() ? found->second : std::map<int, int>{};
    if (armInfoLayer == nullptr) {
        armInfoLayer = ArmInfoScrollLayer::create();
        if (armInfoLayer != nullptr) addChild(armInfoLayer, 600);
    }
    if (armInfoLayer != nullptr) armInfoLayer->updateView(groups, dismissInfo.unitId);
    refreshDismissView();
}

// Star i is lit when value is greater than i: a value of 3 lights the first three and hides the
// fourth. A value of 0 or less hides all four, and one above 4 looks like 4.
void SoldierDismissLayer::setStarView(engine::Widget* panel, int value) {
    const char* stars[] = {"Image_103", "Image_104", "Image_105", "Image_106"};
    for (int i = 0; i < 4; ++i) game::ui::setVisible(panel, stars[i], value > i);
}

// Turns the effect table round, from effect to units into unit to groups. It is built once and
// kept; only while the result is still empty does a later call go through the table again.
void SoldierDismissLayer::initArmEffectMap() {
    if (!armEffectMap.empty()) return;
    for (const auto& entry : EffectDesc::getEffectDescs()) {
        if (!entry.second) continue;
        const int group = entry.second->getGroup();
        // emplace leaves an existing key alone, so two effects of group 7 that both name the unit
        // give a single entry 7.
        for (int unitId : entry.second->getSoldierIds()) armEffectMap[unitId].emplace(group, group);
    }
}

// Redraws just the chooser part. It runs after a change of the count, after a send and at the end
// of a wait, so it must keep selectedCount as it is; refreshView is the one that resets it.
void SoldierDismissLayer::refreshDismissView() {
    if (rootWidget == nullptr || game::ui::getWidget(rootWidget, N::kChooser) == nullptr) return;
    if (confirmButton != nullptr) {
        confirmButton->setVisible(true);
        game::ui::setButtonText(confirmButton, dismissInfo.dismissType == kSoldiers ? "B100013" : "B100179");
    }
    showCount();
    // Greyed while the count is 0 or a dismissal waits for its answer.
    if (confirmButton != nullptr) confirmButton->setBright(selectedCount > 0 && !wait_.isWaiting());
}

// Returns true when the tap was used up here, also when the unit has no config and nothing opens.
// A tap on neither button returns false.
bool SoldierDismissLayer::onClick(engine::Touch* touch) {
    if (rootWidget == nullptr) return false;
    if (ui_child_is_clicked(rootWidget, N::kClose, touch)) {
        closeLayer();
        return true;
    }
    if (confirmButton == nullptr || !ui_button_is_clicked(confirmButton, touch)) return false;
    ArmDesc* desc = armDesc(dismissInfo.unitId);
    ArmConfig* config = armConfig(dismissInfo.unitId);
    if (desc == nullptr || config == nullptr) return true;
    // Widened before multiplying, since the product can outgrow an int: a power of 1000 times
    // 3000000 units is 3000000000, above the 32-bit limit of 2147483647.
    const long long power = static_cast<long long>(config->getPower()) * static_cast<long long>(selectedCount);
    const std::string message =
        game::ui::getText("A200001", std::vector<std::string>{toThousandSeparatorString(selectedCount),
                                                              game::ui::getText(desc->getName()),
                                                              num_to_text<long long>(power)});
    // The count of the confirmation is the one sent.
    const int count = selectedCount;
    // The window may outlive the screen: the action finds this screen alive or does nothing.
    const uint64_t serial = serial_;
    std::function<void()> action = [count, serial] {
        if (SoldierDismissLayer* screen = liveScreen(serial)) screen->sendDismiss(count);
    };
    troop_screen::confirm("A200000", message, std::move(action));
    return true;
}

// Tests everything again at the moment of sending, because the confirmation comes later than the
// tap: another dismissal may be waiting by then. An unknown type is turned away before anything is
// recorded.
bool SoldierDismissLayer::sendDismiss(int count) {
    BattleManager* manager = BattleManager::getInstance();
    if (manager == nullptr || count <= 0 || wait_.isWaiting()) return false;
    const int type = dismissInfo.dismissType;
    if (type != kSoldiers && type != kTraps && type != kWounded) return false;
    const int unitId = dismissInfo.unitId;
    // Recorded before the request goes out, so the count is in place however soon the answer
    // comes.
    pendingCount_ = count;
    // Refused before it left: nothing to wait for.
    const bool sent = wait_.start(this, [manager, type, unitId, count] {
        if (type == kSoldiers) {
            manager->doSoldierDissmiss(unitId, count);
        } else if (type == kTraps) {
            manager->doTrapDissmiss(unitId, count);
        } else {
            manager->doDismissHospitalSoldier(unitId, count);
        }
    });
    // Greys the confirm button if the request is now waiting, and leaves it usable if it was
    // refused.
    refreshDismissView();
    return sent;
}

// Runs per frame through the scheduleUpdate in init; the slider is polled here.
void SoldierDismissLayer::update(float /*seconds*/) { updateSliderChanged(); }

// Has to pair with the three branches in sendDismiss: a kind sent there but not named here would
// wait for the soldiers' notice. The default also takes unknown types, which sendDismiss does not
// send.
const char* SoldierDismissLayer::answerNotice() const {
    switch (dismissInfo.dismissType) {
        case kTraps:
            return UI_TRAP_DATA_UPDATED;
        case kWounded:
            return UI_HOSPITAL_DATA_UPDATED;
        default:
            return UI_SOLDIER_DATA_UPDATED;
    }
}

void SoldierDismissLayer::onSoldierDismissed(const char* notice) {
    // Only the answer of the kind this screen sent lowers its count.
    if (!wait_.isWaiting() || std::string(notice) != answerNotice()) return;
    // Copied first, because the callback set in init clears pendingCount_ when the wait ends.
    const int sent = pendingCount_;
    wait_.answered();
    // With 120 owned and 50 sent, 70 remain, and refreshView then offers 0 to 70. The floor of 0
    // keeps the chooser's upper limit from turning negative.
    dismissInfo.ownedCount = std::max(0, dismissInfo.ownedCount - sent);
    refreshView();
}

bool SoldierDismissLayer::isWindowShowing() { return rootWidget != nullptr && rootWidget->isVisible(); }
