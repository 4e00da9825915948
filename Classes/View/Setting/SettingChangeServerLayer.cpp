/*
 * Lets the player move between two server environments, numbered 1 for production and 2 for test.
 * The opening step reads the number in use and the kingdom, writes both into a label and lights
 * the button of the other environment. A tap on a button resets the player data, stores the new
 * number, replaces the scene with the loading scene and leaves the logout to a later task.
 */
#include "View/Setting/SettingChangeServerLayer.h"

#include <new>
#include <string>

#include "2d/ColorLayer.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Plugin/SFSClient.h"
#include "View/Loading/LoadingLayer.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"
#include "core/Director.h"
#include "ui/Button.h"

namespace {
constexpr const char* kProduction = "正式服";
constexpr const char* kTest = "测试服";
}  // namespace

SettingChangeServerLayer* SettingChangeServerLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingChangeServerLayer());
}

SettingChangeServerLayer::SettingChangeServerLayer() : frameWidget(nullptr), dimLayer(nullptr), panelWidget(nullptr) {}

SettingChangeServerLayer::~SettingChangeServerLayer() = default;

int SettingChangeServerLayer::buildMode() {
    GlobalData* global = GlobalData::getInstance();
    // Without global data the mode is an empty string, which ends as 0 like any other unknown
    // mode.
    const std::string mode = global != nullptr ? global->stringFromKey("production_mode") : std::string();
    if (mode == "prod") return 1;
    if (mode == "test") return 2;
    return 0;
}

bool SettingChangeServerLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    addUIMenu("切换服务器");
    dimLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    addPoolWidget(this, &pool, panelWidget, kPanelLayout,
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - 500));
    LocalDataManager* local = LocalDataManager::getInstance();
    const int type = local != nullptr ? local->getServerType(buildMode()) : buildMode();
    GameUser* user = GameUser::getInstance();
    const int kingdom = user != nullptr ? user->getWorldServerId() : 0;
    // A type other than 1 or 2 has no name, so the label then holds only the prefix and the
    // kingdom number.
    const std::string name = type == 1 ? kProduction : (type == 2 ? kTest : "");
    game::ui::setText(panelWidget, "Label_text", std::string("当前服：") + name + std::to_string(kingdom));
    game::ui::setButtonText(panelWidget, "Button_1", kTest);
    game::ui::setButtonText(panelWidget, "Button_2", kProduction);
    game::ui::hide(panelWidget, "Button_3");
    // Button_1 carries the test caption and Button_2 the production one, so type 1 lights
    // Button_1. Anything but 1, including 0, is treated like test and lights Button_2.
    game::ui::setBright(panelWidget, "Button_1", type == 1);
    game::ui::setBright(panelWidget, "Button_2", type != 1);
    return true;
}

bool SettingChangeServerLayer::onClick(engine::Touch* touch) {
    // The stored numbers run opposite to the button numbers: Button_2 stores 1 and Button_1 stores
    // 2.
    int type = 0;
    if (ui_button_is_clicked(ui_get_child_button(panelWidget, "Button_2"), touch)) type = 1;
    else if (ui_button_is_clicked(ui_get_child_button(panelWidget, "Button_1"), touch)) type = 2;
    else return false;
    if (GameUser* user = GameUser::getInstance()) user->resetAllData();
    if (LocalDataManager* local = LocalDataManager::getInstance()) local->setServerType(type);
    if (engine::Scene* loading = LoadingLayer::scene()) engine::Director::getInstance().replaceScene(loading);
    // The task captures nothing, so it does not depend on this layer still existing after the
    // scene change.
    engine::Director::getInstance().getScheduler().runOnGlThread([] {
        if (SFSClient* client = SFSClient::getInstance()) client->logoutAndDisconnect();
    });
    return true;
}
