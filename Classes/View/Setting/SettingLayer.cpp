/*
 * Assembles the settings screen from a title, a backdrop, an optional shop banner and the settings
 * list. The banner's height is passed to the list and also taken off the list's area, so the two
 * must stay equal. Leaving the screen clears the highlight of the bottom tabs.
 */
#include <new>

#include "View/Setting/SettingLayer.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/AppseeSDK.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Recharge/RechargeBannerWidget.h"
#include "View/ScreenParts.h"
#include "View/Setting/SettingListLayer.h"
#include "base/RefCounted.h"

SettingLayer* SettingLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingLayer());
}

bool SettingLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("setting");
    addUIMenu("202400");
    addScreenBackground(this, backdropWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    if (RechargeBannerWidget::canShowBanner()) banner = RechargeBannerWidget::addBanner(this);
    const float bannerHeight = RechargeBannerWidget::getBannerHeight();
    listLayer = SettingListLayer::create(bannerHeight);
    screen_parts::addList(this, listLayer,
                          engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - bannerHeight));
    return true;
}

void SettingLayer::onExit() {
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}

// The banner's own handler gets the tap first; a tap elsewhere on its area is still reported as
// handled. Without a banner this returns false.
bool SettingLayer::onClick(engine::Touch* touch) {
    // Taps on the banner never fall through to the menu.
    return banner != nullptr && (banner->onClick(touch) || ui_is_clicked(banner, touch));
}
