/*
 * Builds three tappable rows stacked from the top down, each leading to another screen. init()
 * records them in entries, initItems() creates their widgets, and onClick() walks the same list to
 * find the row that was hit. An entry holds the address of a widget member, so the list and the
 * getters see the same pointer.
 */
#include <new>

#include "View/NewAlliance/Shop/NewAllianceShopListLayer.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Shop/NewAllianceRackLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

// Shared by all instances and rewritten with each row created; it stays 0 until the first row
// exists.
float NewAllianceShopListLayer::shop_list_row_height = 0;

NewAllianceShopListLayer* NewAllianceShopListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceShopListLayer());
}

NewAllianceShopListLayer::~NewAllianceShopListLayer() { entries.clear(); }

AllianceShopMode NewAllianceShopListLayer::itemEntryMode() {
    AllianceDataManager* data = AllianceDataManager::getInstance();
    // Without a manager, a membership or the stock privilege the result is the favourite mode.
    const std::shared_ptr<AllianceMemberInfo> member = data != nullptr ? data->getMemberInfo() : nullptr;
    return member != nullptr && member->hasPrivilege(kStockFunction) ? kStockMode : kFavoriteMode;
}

void NewAllianceShopListLayer::openRack(AllianceShopMode mode) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The mode is set before the rack is shown.
    if (NewAllianceRackLayer* rack = scene->getNewAllianceRackLayer()) rack->updateRack(mode);
    scene->showNewAllianceRackLayer();
}

bool NewAllianceShopListLayer::init() {
    if (!ScrollLayer::init()) return false;
    const float top = getUIResourceMenuHeight() + kHeaderHeight;
    actualHeight = viewHeight;
    layOutBetweenBorders(top, kBottomBorder);
    entries.push_back({&buyEntryWidget, "alliance_shop_icon", "135130", [] { openRack(kPurchaseMode); }});
    entries.push_back({&itemEntryWidget, "alliance_shop_item_icon", "135131", [] { openRack(itemEntryMode()); }});
    entries.push_back({&historyEntryWidget, "alliance_shop_history_icon", "135132", [] {
        if (MainScene* scene = mainScene()) {
            scene->getNewAllianceShopHistoryLayer();
            scene->showNewAllianceShopHistoryLayer();
        }
    }});
    initItems();
    // The row height is known once initItems() has run, so the full height is set after it. The 3
    // must match the number of entries: rows of 100 give top + 150 + 300.
    actualHeight = top + kBottomBorder + 3 * shop_list_row_height;
    resize();
    return true;
}

void NewAllianceShopListLayer::initItems() {
    // Rows are anchored at their lower left, so y drops by the height before placing. With a view
    // of 1000 and borders of 182 and 150, y starts at 668 and rows of 100 land at 568, 468 and
    // 368.
    float y = viewHeight - topBorder - bottomBorder;
    for (SNASLLShopInfo& entry : entries) {
        // A filled slot is skipped, so a second call adds no duplicate rows.
        if (entry.widget == nullptr || *entry.widget != nullptr) continue;
        engine::Widget*& slot = *entry.widget;
        createWidget(slot, kRowLayout, engine::Vec2(0, 0));
        if (slot == nullptr) continue;
        slot->setAnchorPoint(engine::Vec2(0, 0));
        shop_list_row_height = slot->getContentSize().height;
        y -= shop_list_row_height;
        slot->setPosition(engine::Vec2(0, y));
        slot->setVisible(true);
        if (container != nullptr) container->addChild(slot);
        game::ui::setImage(slot, "Image_3", entry.icon);
        if (ui_get_child_text(slot, "Label_5") == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        game::ui::show(slot, "Label_5");
        game::ui::setText(slot, "Label_5", entry.text);
    }
}

bool NewAllianceShopListLayer::onClick(engine::Touch* touch) {
    for (const SNASLLShopInfo& entry : entries) {
        if (!entry.callback || entry.widget == nullptr || *entry.widget == nullptr) continue;
        if (!ui_is_clicked(*entry.widget, touch)) continue;
        entry.callback();
        return true;
    }
    return false;
}
