// The HUD's profile and resource block: the hero's portrait, level and
// experience, the points marker, the power, the VIP level and badge, the
// shop button and the resource counters.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/BuildingController.h"
#include "Controller/HeroController.h"
#include "Controller/LogController.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/VipData.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/ResourceMenuWidget.h"
#include "View/UIManager.h"
#include "2d/FadeIn.h"
#include "2d/FadeOut.h"
#include "2d/RepeatForever.h"
#include "2d/Sequence.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

namespace {

// One fade takes this long, so a full pulse, in and out, lasts four seconds.
constexpr float kPulseSeconds = 2.0f;
// The recharge log's source for the shop opened from the HUD.
constexpr int32_t kRechargeFromMenu = 2;
// Hero statuses with portraits of their own.
constexpr int kHeroCaptured = 2;
constexpr int kHeroDead = 3;
constexpr int kHeroExecuted = 4;

// Ties a resource to the layout names of its panel and number, so that initProfile can look both
// up in one loop.
struct CounterName {
    ResourceType type;
    const char* panel;
    const char* text;
};
// The order the counters are handed to the resource widget.
constexpr CounterName kCounters[] = {
    {STONE, "Panel_21", "Label_4"}, {WOOD, "Panel_22", "Label_5"}, {IRON, "Panel_23", "Label_6"},
    {FOOD, "Panel_24", "Label_7"},  {GOLD, "Panel_25", "Label_8"},
};

// The named child; a missing one is logged with the caller's name and line.
engine::Widget* child(engine::Widget* root, const char* name, const char* function, int line) {
    engine::Widget* found = ui_get_child_widget(root, name);
    // The check only reports: the null still goes back, and callers have to test it before use.
    engine::Log::check(found != nullptr, name, __FILE__, function, line);
    return found;
}

// A forever fade in and out under the tag, started once; or none at all.
void pulse(engine::Widget* widget, bool on, int tag) {
    if (widget == nullptr) return;
    if (!on) {
        // Switching off leaves the widget transparent, and drops any other action it runs as well
        // as the pulse.
        widget->setOpacity(0);
        widget->stopAllActions();
        return;
    }
    // updateInfo comes here on each user update. Without this test a running pulse would drop back
    // to transparent every time, with one more fade stacked on it.
    if (widget->getActionByTag(tag) != nullptr) return;
    widget->setOpacity(0);
    engine::Action* action = engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeIn::create(kPulseSeconds), engine::FadeOut::create(kPulseSeconds)));
    action->setTag(tag);
    widget->runAction(action);
}

}  // namespace

// Loads the block and fills the pointers that updateInfo and onProfileClicked work with. If the
// layout cannot be loaded, profilePanel is null and updateInfo does nothing.
void NewMenuLayer::initProfile() {
    addPoolWidget(this, &pool, profilePanel, kProfileLayout, engine::Vec2(0, 0));
    if (profilePanel == nullptr) return;
    // By its local z alone: a global z would lift the whole block, its opaque
    // ground among it, over every later child of the HUD (the decorations,
    // the side widgets), in the drawing and in the touches.
    profilePanel->setLocalZOrder(kProfileZOrder);
    const float height = profilePanel->getContentSize().height;
    // On a visible height of 1136, a block 200 high gets y = 936, which leaves exactly its own
    // height up to the top edge.
    profilePanel->setPosition(engine::Vec2(0, visibleSize.height - height));
    if (BuildingController* buildings = BuildingController::getInstance()) {
        buildings->setMainMenuTopHeight(static_cast<int>(height));
    }

    levelText = ui_get_child_text(profilePanel, "Label_60");
    ENGINE_CHECK(levelText != nullptr, "Label_60");
    expBar = ui_get_child_loadingbar(profilePanel, "ProgressBar_57");
    ENGINE_CHECK(expBar != nullptr, "ProgressBar_57");
    if (expBar != nullptr) {
        expBar->setVisible(true);
        expBar->setEnabled(false);
    }
    game::ui::setText(profilePanel, "Label_38", "200501");
    game::ui::setText(profilePanel, "Label_48", "200502");

    std::vector<ResourceMenuWidget::Counter> counters;
    for (const CounterName& name : kCounters) {
        engine::Widget* panel = child(profilePanel, name.panel, __func__, __LINE__);
        engine::Text* text = ui_get_child_text(profilePanel, name.text);
        ENGINE_CHECK(text != nullptr, name.text);
        // A counter is handed on even when its panel or text was not found, so the list keeps the
        // table's length and order.
        counters.push_back({name.type, panel, text});
    }
    engine::Widget* gemPanel = child(profilePanel, "Panel_6", __func__, __LINE__);
    engine::Text* gemText = ui_get_child_text(profilePanel, "Label_49");
    ENGINE_CHECK(gemText != nullptr, "Label_49");
    cityResourceMenu = ResourceMenuWidget::create(counters, gemPanel, gemText);
    if (cityResourceMenu != nullptr) addChild(cityResourceMenu);
}

void NewMenuLayer::onUserUpdated(const engine::Notice&) { updateInfo(); }

// Can be repeated at will: without a user, block, lord or hero it leaves the screen as it was, and
// the portrait, level and power are written only when they have changed.
void NewMenuLayer::updateInfo() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr || profilePanel == nullptr) return;
    const std::shared_ptr<LordInfo> lord = user->getLordInfo();
    const std::shared_ptr<General> hero = user->getGeneral();
    if (!lord || !hero) return;

    engine::Button* free = ui_get_child_button(profilePanel, "Button_chick");
    engine::Button* captured = ui_get_child_button(profilePanel, "Button_chick1");
    engine::Button* dead = ui_get_child_button(profilePanel, "Button_chick2");
    // All three are hidden first, so that a change of status cannot leave the old portrait
    // standing beside the new one.
    for (engine::Button* button : {free, captured, dead}) {
        if (button != nullptr) button->setVisible(false);
    }
    const int status = hero->getStatus();
    const bool held = status == kHeroCaptured || status == kHeroDead || status == kHeroExecuted;
    if (status == kHeroCaptured) {
        heroPortraitButton = captured;
    } else if (status == kHeroDead || status == kHeroExecuted) {
        heroPortraitButton = dead;
    } else {
        heroPortraitButton = free;
        if (free != nullptr) {
            const std::string frame = General::getGeneralIcon(hero->getHead()) + ".png";
            // Comparing with the frame already loaded avoids setting the same texture again on
            // each user update.
            if (free->getNormalImage().ref.path != frame) free->loadTextureNormal(frame, engine::TextureResType::Plist);
        }
    }
    ENGINE_CHECK(heroPortraitButton != nullptr, "Button_chick");
    if (heroPortraitButton != nullptr) heroPortraitButton->setVisible(true);

    engine::Widget* marker = child(profilePanel, "Image_38", __func__, __LINE__);
    // The sum is made in 64 bits: two counts of 2000000000 would not fit a 32-bit int.
    const bool hasPoints = int64_t{hero->getSkillPoint()} + hero->getMonsterPoint() > 0;
    if (marker != nullptr) marker->setVisible(hasPoints);
    // A captured, dead or executed hero gets no pulse even with points left: the marker is then
    // flagged visible but stands at opacity 0, so nothing is seen.
    pulse(marker, hasPoints && !held, kPointsPulseTag);

    if (levelText != nullptr) {
        const std::string level = num_to_text(hero->getLevel());
        if (levelText->getString() != level) levelText->setString(level);
    }
    if (expBar != nullptr) {
        // A record without a maximum shows an empty bar.
        const double max = hero->getExpMax();
        // 150 of 600 gives 25 percent. An amount past the maximum, such as 700 of 600, comes to
        // about 116.7 and is cut to 100 below; a negative one becomes 0.
        double percent = max > 0 ? static_cast<double>(hero->getEXP()) * 100.0 / max : 0.0;
        if (percent < 0) percent = 0;
        if (percent > 100) percent = 100;
        expBar->setPercent(static_cast<float>(percent));
    }
    engine::Text* power = ui_get_child_text(profilePanel, "Label_39");
    ENGINE_CHECK(power != nullptr, "Label_39");
    if (power != nullptr) {
        power->setVisible(true);
        const std::string shown = toThousandSeparatorString(static_cast<long long>(lord->getPower()));
        if (power->getString() != shown) power->setString(shown);
    }

    const std::shared_ptr<VipData> vip = user->getVipData();
    // Only the VIP parts follow, which is why the returns from here on may end the method early. A
    // step that does not depend on the VIP data belongs above this line.
    if (!vip) return;
    game::ui::setText(profilePanel, "Label_28", "200500", {std::to_string(vip->getLevel())});
    engine::Widget* badge = child(profilePanel, "Image_39", __func__, __LINE__);
    const bool active = vip->getActive() != 0;
    if (badge == nullptr) return;
    badge->setVisible(active);
    if (active) {
        pulse(badge, true, kVipPulseTag);
    } else {
        // The badge is already hidden, so its opacity does not matter. With the tagged action
        // gone, pulse can start a new one when the VIP turns active again.
        badge->stopAllActions();
    }
}

// Tells whether the block took the touch. The answer is true for any touch inside the panel, even
// when a controller or the scene is missing and nothing opens. The targets are tested in order and
// the first hit wins.
bool NewMenuLayer::onProfileClicked(engine::Touch* touch) {
    if (!ui_is_clicked(profilePanel, touch)) return false;
    GameUser* user = GameUser::getInstance();
    const std::string userId = user != nullptr ? user->getId() : std::string();
    // Only the portrait button that updateInfo last chose is tested, not the two it hid.
    if (heroPortraitButton != nullptr && ui_is_clicked(heroPortraitButton, touch)) {
        // The controller picks the free, captured or dead hero's screen.
        if (HeroController* heroes = HeroController::getInstance()) heroes->openHeroInfoLayer(userId);
        return true;
    }
    if (ui_child_is_clicked(profilePanel, "Panel_4", touch)) {
        if (MainScene* scene = getMainScene()) scene->showVipLayer();
        return true;
    }
    if (ui_child_is_clicked(profilePanel, "Panel_5", touch)) {
        MainScene* scene = getMainScene();
        // The profile screen is filled with the player's own id, then shown.
        NewLordInfoLayer* lord = scene != nullptr ? scene->getNewLordInfoLayer() : nullptr;
        if (lord != nullptr) {
            lord->updateLordInfo(userId);
            scene->showNewLordInfoLayer();
        }
        return true;
    }
    if (ui_child_button_is_clicked(profilePanel, "Button_53", touch)) {
        UIManager::getInstance()->showRechargeLayer();
        // The shop is opened first, so a missing log controller costs only the two log entries.
        if (LogController* log = LogController::getInstance()) {
            log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeFromMenu));
            log->logOperation(LogController::kOperationPurchase, "", "");
        }
        return true;
    }
    // What no target above claimed goes to the resource counters. Their answer is not used, since
    // the touch counts as taken either way.
    if (cityResourceMenu != nullptr) cityResourceMenu->onClick(touch);
    return true;
}
