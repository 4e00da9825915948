// The popup layer's message window (a notice that flips in, stays a second
// and flips out) and the notifications it turns into notices or windows.

#include "2d/CameraOrbit.h"
#include "2d/Delay.h"
#include "2d/Sequence.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/GlobalData.h"
#include "Logic/Notices.h"
#include "View/CommonPopupLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Dialog/VipBoxRewardDialog.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/Value.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kWarningIcon = "icon_tip0";
constexpr const char* kGoldIcon = "gold_icon";
// The out-of-gems text: a confirmation that leads to the recharge screen.
constexpr const char* kOutOfGemsText = "W203005";
// Where the message window's centre stands: above the bottom bar, or higher
// while the world map shows its full menus.
const engine::Vec2 kMessagePlace(320, 81);
const engine::Vec2 kMessagePlaceOverWorldMenus(320, 156);
constexpr float kFlipDuration = 0.3f;
constexpr float kMessageHold = 1.0f;

// The text of a key of the map when it holds a plain value; empty otherwise.
std::string plainString(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    if (it == map.end() || it->second.isNull() || it->second.isContainer()) return std::string();
    return it->second.asString();
}

// Whether the head-up display of the layer's scene shows the world map's full
// menus (always, outside the world map); false without one.
bool isWorldMapAllMenuShown(engine::Node* parent) {
    auto* scene = dynamic_cast<MainScene*>(parent);
    NewMenuLayer* hud = scene != nullptr ? scene->getMenuLayer() : nullptr;
    return hud != nullptr && hud->isShowWorldMapAllMenu();
}

}  // namespace

void PopupLayer::initWindow() {
    if (messageWindow != nullptr) return;
    messageWindow = addBuiltInWindow(kMessageLayout, kMessagePlace, kMessageZOrder);
    if (messageWindow == nullptr) return;
    messageWindow->setGlobalZOrder(kMessageZOrder);
    requiredChild(messageWindow, kMessageText, __func__);

    if (messageHideAction == nullptr) {
        messageHideAction = engine::CameraOrbit::create(kFlipDuration, 1, 0, 0, 90, 90, 0);
        if (messageHideAction != nullptr) messageHideAction->retain();
    }
    if (messageShowAction == nullptr && messageHideAction != nullptr) {
        messageShowAction = messageHideAction->reverse();
        if (messageShowAction != nullptr) messageShowAction->retain();
    }
}

void PopupLayer::showMessage(const std::string& icon, const std::string& text) {
    if (NewTutorialConfig::isInNewUserTutorial()) return;
    if (text == kOutOfGemsText) {
        showConfirm(kOutOfGemsText, 0, newRechargeAction(), nullptr);
        return;
    }
    initWindow();
    if (messageWindow == nullptr) return;
    game::ui::setImage(messageWindow, kMessageIcon, icon);
    game::ui::setText(messageWindow, kMessageText, text);
    messageWindow->setPosition(isWorldMapAllMenuShown(getParent()) ? kMessagePlaceOverWorldMenus : kMessagePlace);
    messageWindow->setVisible(true);
    messageWindow->stopAllActions();
    if (messageShowAction == nullptr || messageHideAction == nullptr) return;
    messageWindow->runAction(engine::Sequence::create(messageShowAction->clone(), engine::Delay::create(kMessageHold),
                                                      messageHideAction->clone()));
}

void PopupLayer::showWarning(const std::string& text) { showMessage(kWarningIcon, text); }

void PopupLayer::showInfo(const std::string& icon, const std::string& text) { showMessage(icon, text); }

void PopupLayer::onMessageUpdated(const engine::Notice& payload) {
    const auto* map = payload.map();
    if (map == nullptr || map->count("icon") == 0 || map->count("text") == 0) return;
    showMessage(map->at("icon").asString(), map->at("text").asString());
}

void PopupLayer::onErrorUpdated(const engine::Notice& payload) {
    const auto* map = payload.map();
    if (map == nullptr) return;
    if (GlobalData::getInstance()->stringFromKey("production_mode") != "test") return;
    auto it = map->find("error_message");
    if (it == map->end()) return;
    showMessage(kWarningIcon, it->second.asString());
}

void PopupLayer::showExchangeOK(const engine::Notice& payload) {
    const auto* map = payload.map();
    if (map == nullptr) return;
    auto it = map->find("reward_info");
    if (it != map->end()) {
        const engine::Value reward = it->second;
        UIManager::getInstance()->showInfo(std::string(notice::kUiExchangeOk), reward);
        return;
    }
    showMessage(kGoldIcon, "W203008");
}

void PopupLayer::showExchangeError(const engine::Notice&) { showMessage(kGoldIcon, "W203009"); }

void PopupLayer::onAddBlacklist(const engine::Notice& payload) {
    const auto* map = payload.map();
    if (map == nullptr) return;
    const std::string nickname = plainString(*map, "nickname");
    const std::string shortName = plainString(*map, "alliance_shortname");
    const std::string shown = withShortName(shortName, nickname);
    // The name is the player's own text: it fills the placeholder as it is and
    // the message built from it is never looked up.
    WindowController::getInstance()->showRawAlertWindow("W600008", ui_get_string_with_arg_1("W600009", shown),
                                                        nullptr, "B100033");
}

void PopupLayer::onRegisterConfirmed(const engine::Notice&) { CommonPopupLayer::showBindEmailSuccess(); }

void PopupLayer::onVipBoxReward(const engine::Notice& payload) {
    const auto* map = payload.map();
    if (map == nullptr) return;
    VipBoxRewardDialog::showReward(map);
}
