#include "View/Setting/SettingLayer.h"

#include "Constants/ui/widget_util.h"
#include "Plugin/AppseeSDK.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Recharge/ScreenParts.h"
#include "View/ScreenCreate.h"
#include "View/Setting/SettingListLayer.h"

namespace {
// The shop banner above the menu is not shown yet.
constexpr float kBannerHeight = 0;
}  // namespace

SettingLayer* SettingLayer::create() {
    return screen_create::zeroFilled<SettingLayer>([](void* storage) { return new (storage) SettingLayer(); });
}

bool SettingLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("setting");
    addUIMenu("202400");
    addScreenBackground(this, backdropWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    listLayer = SettingListLayer::create(kBannerHeight);
    screen_parts::addList(this, listLayer,
                          engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kBannerHeight));
    return true;
}

void SettingLayer::onExit() {
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}

bool SettingLayer::onClick(engine::Touch* /*touch*/) { return false; }
