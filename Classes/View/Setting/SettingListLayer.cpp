/*
 * Builds the settings menu and turns a tap on one of its icons into the matching screen or dialog.
 * The opening step stacks a tip and the menu panel, then registers a record per button holding its
 * panel, an availability test, an action and a fallback. A tap walks these records, asks the test
 * of the one hit and runs either the action or the fallback. Menu entries therefore differ only in
 * what they register, and the tap code needs no case for each. A separate step shows or hides the
 * badge on the blog entry.
 */
#include "View/Setting/SettingListLayer.h"

#include <memory>
#include <new>
#include <string>

#include "Config/BlogConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AccountController.h"
#include "Controller/BuildingController.h"
#include "Controller/GameController.h"
#include "Controller/HeroController.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Plugin/HelpshiftSDK.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/Rank/RankCategoryLayer.h"
#include "View/Setting/Facebook/FacebookInviteLayer.h"
#include "View/Setting/SettingBlacklistLayer.h"
#include "View/Setting/SettingOptionLayer.h"
#include "View/UIManager.h"
#include "2d/Call.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace {

// These type ids are passed both to the availability test and to the action of an entry, so the
// two must name the same building.
constexpr int kAcademy = 100100;
constexpr int kBarracks = 100400;
constexpr int kIronSmith = 101400;
constexpr int kWall = 101700;
constexpr int kCasino = 102700;

// The screen of the player's highest building of the type; nothing without one.
void openBuilding(int type) {
    const std::shared_ptr<Building> building = Building::getHighestLevelBuilding(type);
    MainScene* scene = mainScene();
    if (building != nullptr && scene != nullptr) scene->showNewBuildingLayer(building);
}

std::function<void()> alert(const char* title, const char* text) {
    // The closure keeps the two pointers, not copies of the text, so callers must pass strings
    // that outlive the menu, such as literals.
    return [title, text] {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow(title, text, nullptr, "B100033");
        }
    };
}

std::function<bool()> always() {
    return [] { return true; };
}

std::function<bool()> hasBuilding(int type) {
    // The question is asked when the closure is called, not when it is made, so a building gained
    // while the menu is open counts at the next tap.
    return [type] { return Building::hasBuilding(type); };
}

}  // namespace

bool SettingListLayer::isTestBuild() {
    GlobalData* global = GlobalData::getInstance();
    // Missing global data counts as not a test build, which keeps the test panels hidden.
    return global != nullptr && global->stringFromKey("production_mode") == "test";
}

SettingListLayer* SettingListLayer::create(float bannerHeight) {
    return engine::initAutoreleased(new (std::nothrow) SettingListLayer(), bannerHeight);
}

bool SettingListLayer::init(float bannerHeight) {
    if (!ScrollLayer::init()) return false;
    const float resourceBar = getUIResourceMenuHeight();
    layOutBetweenBorders(resourceBar + bannerHeight, 150);
    // The size is read after the layout between the borders, because the positions below count
    // down from its height.
    const engine::Size size = getContentSize();
    resize();

    float y = size.height;
    float tipHeight = 0;
    addTipWidget(container, tipWidget, &tipHeight, engine::Vec2(0, y), "202401");
    y -= tipHeight;
    // The menu's height is known only once its layout is loaded, so it is added at the origin and
    // moved afterwards.
    addWidget(container, menuWidget, kMenuLayout, engine::Vec2(0, 0));
    const float menuHeight = menuWidget != nullptr ? menuWidget->getContentSize().height : 0;
    // With a content height of 900, a tip of 60 and a menu of 700, y goes from 900 to 840 and then
    // to 135, which leaves a gap of 5 under the tip.
    y -= menuHeight + 5;
    if (menuWidget != nullptr) menuWidget->setPositionY(y);

    const bool test = isTestBuild();
    for (const char* name : {"Panel_restart", "Panel_debug", "Panel_facebook"}) game::ui::setVisible(menuWidget, name, test);

    // Calling an empty std::function throws, so entries that need no fallback get this one that
    // does nothing.
    auto nothing = [] {};
    // The actions capture nothing from this layer; each looks up its controller or scene at the
    // moment of the tap.
    addButton(ButtonType::Help, "Panel_help", "202409", always(), [] {
        if (const auto& desk = HelpshiftSDK::getInstance()) desk->showFAQs();
    }, nothing);
    addButton(ButtonType::Feedback, "Panel_feedback", "202402", always(), [] {
        if (const auto& desk = HelpshiftSDK::getInstance()) desk->showConversation({"more"});
    }, nothing);
    addButton(ButtonType::Profile, "Panel_profile", "202403", always(), [] {
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        // The lord layer is given the player's own id before it is shown, so that it opens on this
        // player.
        if (NewLordInfoLayer* lord = scene->getNewLordInfoLayer()) lord->updateLordInfo(GameUser::getInstance()->getId());
        scene->showNewLordInfoLayer();
    }, nothing);
    addButton(ButtonType::Hero, "Panel_hero", "202404", always(), [] {
        if (HeroController* heroes = HeroController::getInstance()) heroes->openHeroInfoLayer(GameUser::getInstance()->getId());
    }, nothing);
    // The three entries with a building test explain through an alert why nothing opens when the
    // building is missing.
    addButton(ButtonType::Research, "Panel_research", "202405", hasBuilding(kAcademy), [] { openBuilding(kAcademy); },
              alert("W300038", "W300039"));
    addButton(ButtonType::Troops, "Panel_troops", "202406", hasBuilding(kBarracks), [] { openBuilding(kBarracks); },
              alert("W300042", "W300043"));
    addButton(ButtonType::Forge, "Panel_forge", "202407", hasBuilding(kIronSmith), [] { openBuilding(kIronSmith); },
              alert("W300040", "W300041"));
    // The wall has no test and no alert: openBuilding simply does nothing when the player has
    // none.
    addButton(ButtonType::Traps, "Panel_traps", "202408", always(), [] { openBuilding(kWall); }, nothing);
    addButton(ButtonType::Sound, "Panel_sound", "202410", always(), [] {
        UIManager* ui = UIManager::getInstance();
        SettingOptionLayer* options = SettingOptionLayer::create();
        if (ui != nullptr && options != nullptr) ui->openLayer(options);
    }, nothing);
    addButton(ButtonType::Restart, "Panel_restart", "Restart Game", always(), [] {
        WindowController* windows = WindowController::getInstance();
        if (windows == nullptr) return;
        // The restart hangs on the confirm window's callback, so the tap alone only asks.
        windows->showConfirmWindow("Confirm", "Restart Game?", engine::Call::create([] {
            if (GameController* game = GameController::getInstance()) game->doRestartGame();
        }), nullptr, "B100033", "B100034", nullptr);
    }, nothing);
    addButton(ButtonType::Account, "Panel_account", "202411", always(), [] {
        AccountController* accounts = AccountController::getInstance();
        // A guest gets the popup for choosing an account and never reaches the account layer;
        // other players see that layer, updated first.
        if (accounts != nullptr && accounts->isGuestAccount()) {
            CommonPopupLayer::showAccountChoose(static_cast<AccountChooseWindow::Mode>(0));
            return;
        }
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        if (JUXAccountLayer* account = scene->getJUXAccountLayer()) account->updateUI();
        scene->showJUXAccountLayer();
    }, nothing);
    addButton(ButtonType::Push, "Panel_push", "202412", always(), [] {
        if (MainScene* scene = mainScene()) scene->showSettingPushLayer();
    }, nothing);
    addButton(ButtonType::Rank, "Panel_rank", "202413", always(), [] {
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        // The ranking is set to category 0 before it is shown, so each opening from here starts
        // there.
        if (RankCategoryLayer* ranks = scene->getRankCategoryLayer()) ranks->updateCategory(0);
        scene->showRankCategoryLayer();
    }, nothing);
    addButton(ButtonType::Blacklist, "Panel_blacklist", "202415", always(), [] {
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        if (SettingBlacklistLayer* blacklist = scene->getSettingBlacklistLayer()) blacklist->updateBlackList();
        scene->showSettingBlacklistLayer();
    }, nothing);
    addButton(ButtonType::Debug, "Panel_debug", "_切换服_", always(), [] {
        if (MainScene* scene = mainScene()) scene->showSettingChangeServerLayer();
    }, nothing);
    addButton(ButtonType::Search, "Panel_search", "202416", always(), [] {
        if (MainScene* scene = mainScene()) scene->showSettingSearchLayer();
    }, nothing);
    addButton(ButtonType::Swap, "Panel_swap", "202417", always(), [] {
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        // The order matters: the open layers are closed and the scene switched to the city before
        // the edit mode is announced, since that mode works on the city view.
        scene->closeUILayers();
        scene->switchToCityMode();
        engine::NotificationCenter::getInstance().postNotification(notice::kUiEnterBuildingEditMode, nullptr);
    }, nothing);
    addButton(ButtonType::Casino, "Panel_casino", "202419", always(), [] {
        if (BuildingController* buildings = BuildingController::getInstance()) buildings->showBuildingLayer(kCasino);
    }, nothing);
    addButton(ButtonType::Blog, "Panel_blog", "202420", always(), [] {
        if (GameController* game = GameController::getInstance()) game->openBlogLayer();
    }, nothing);
    addButton(ButtonType::Facebook, "Panel_facebook", "202414", always(), [] {
        FacebookInviteLayer* invite = FacebookInviteLayer::create();
        if (invite == nullptr) return;
        invite->updateInvite();
        if (UIManager* ui = UIManager::getInstance()) ui->openLayer(invite);
    }, nothing);
    updateBlogBadge();

    // The scroll height adds up both borders, the tip, the menu, the gap of 5 and 160 more. With
    // borders of 200 and 150, a tip of 60 and a menu of 700 that is 1275. The second resize is
    // needed because this sum was not known at the first.
    actualHeight = topBorder + bottomBorder + tipHeight + menuHeight + 5 + 160;
    resize();
    return true;
}

void SettingListLayer::addButton(ButtonType type, const char* panelName, const char* titleKey,
                                 std::function<bool()> available, std::function<void()> action,
                                 std::function<void()> fallback) {
    engine::Widget* panel = ui_get_child_widget(menuWidget, panelName);
    // Only these three types show the dark image when unavailable. It is set from the answer at
    // this moment, while a tap asks the test again.
    if (type == ButtonType::Research || type == ButtonType::Troops || type == ButtonType::Forge) {
        game::ui::setVisible(panel, "Image_black", !available());
    }
    game::ui::setText(panel, "Label_name", titleKey);
    if (engine::Button* button = ui_get_child_button(panel, "Button_icon")) button->setPressedActionEnabled(true);
    // There is one record per type, so a second call with the same type replaces the first. A
    // panel that was not found is stored as null and skipped by onClick.
    buttons[type] = SettingButton{panel, std::move(available), std::move(action), std::move(fallback)};
}

void SettingListLayer::updateBlogBadge() {
    engine::Widget* blog = ui_get_child_widget(menuWidget, "Panel_blog");
    if (blog == nullptr) return;
    const std::shared_ptr<BlogConfig> record = BlogConfig::getBlogConfig();
    // A missing record and one that is not new both hide the badge, so calling this again also
    // clears a badge shown earlier.
    const bool badge = record != nullptr && record->isNew();
    game::ui::setVisible(blog, "Image_nm", badge);
    game::ui::setVisible(blog, "Label_nm", badge);
    // The record is read only with the badge on, which implies that it is not null.
    if (badge) game::ui::setText(blog, "Label_nm", record->getNewMessage());
}

bool SettingListLayer::onClick(engine::Touch* touch) {
    // The first panel hit ends the search, so one tap runs one action or one fallback. The tap
    // counts as handled in both cases, even when the fallback does nothing.
    for (auto& [type, button] : buttons) {
        if (button.panel == nullptr || !ui_child_button_is_clicked(button.panel, "Button_icon", touch)) continue;
        if (button.available()) button.action();
        else button.fallback();
        return true;
    }
    return false;
}
