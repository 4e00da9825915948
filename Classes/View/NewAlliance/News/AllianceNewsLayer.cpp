/*
 * Builds the alliance news screen in a single pass of init: the background and top widget, then
 * the announcement box, then the list, which sends for its news last. The sizes of the box and the
 * list derive from the menu height and the visible size. A box or list that can't be created is
 * left out, and the screen still opens without it.
 */
#include "View/NewAlliance/News/AllianceNewsLayer.h"

#include <memory>
#include <new>
#include <string>

#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "View/ScreenParts.h"
#include "View/NewAlliance/News/AllianceNewsAnnouncementScrollLayer.h"
#include "View/NewAlliance/News/AllianceNewsTableViewLayer.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

AllianceNewsLayer* AllianceNewsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceNewsLayer());
}

AllianceNewsLayer::~AllianceNewsLayer() = default;

bool AllianceNewsLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("137100");
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const float menu = getUIResourceMenuHeight();

    addScreenBackground(this, background, kBackgroundLayout, visibleSize);
    topWidget = game::ui::createWidget(this, kTopLayout, menu);

    // The fallback text goes in first and is replaced only when the player's own alliance is known
    // and its announcement isn't empty.
    std::string text = game::ui::getText("137101");
    if (AllianceDataManager* alliances = AllianceDataManager::getInstance()) {
        const std::shared_ptr<AllianceData> own = alliances->getAllianceData();
        // The alliance's own words: shown as they are.
        if (own != nullptr && !own->getNewsAnnouncement().empty()) text = own->getNewsAnnouncement();
    }
    // Top and bottom borders leave a band exactly one box high. With h 1136 and menu 100 they are
    // 117.5 and 908.5, and 1136 - 117.5 - 908.5 = 110.
    announcementView = AllianceNewsAnnouncementScrollLayer::create();
    if (announcementView != nullptr) {
        addChild(announcementView);
        screen_parts::showList(announcementView, true);
        // The box in the middle of the screen's width.
        announcementView->updateLayer(text, menu + kBoxGap, h - menu - kBoxGap - kBoxHeight, kBoxWidth, kBoxHeight,
                                      engine::Vec2((w - kBoxWidth) / 2, 0),
                                      engine::Color4B(255, 255, 255, 255));
    }

    listLayer = AllianceNewsTableViewLayer::create();
    if (listLayer != nullptr) {
        // A missing top widget counts as height 0, so the list then gets everything below the
        // menu.
        const float topHeight = topWidget != nullptr ? topWidget->getContentSize().height : 0;
        screen_parts::addList(this, listLayer, engine::Size(w, h - menu - topHeight), kListZOrder);
        listLayer->onShow();
        listLayer->updateNews();
    }
    return true;
}

bool AllianceNewsLayer::onClick(engine::Touch* /*touch*/) { return false; }
