/*
 * Fills a popup with a header and one reward list. The root layout is sized in init; then one of
 * three show methods records its arguments as payload, puts up the header, switches its panels,
 * and has showList create the list layer for a mode. The ids go into the list last, and
 * updateScrollLayer then builds its rows from them. Header and list are children of the root, so
 * without a root neither appears.
 */
#include <new>

#include "View/Event/NewEventRewardInfoWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Event/NewEventRewardScrollLayer.h"
#include "View/ScreenParts.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

NewEventRewardInfoWindow* NewEventRewardInfoWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventRewardInfoWindow());
}

// A layout that gives no root still counts as success: the window exists, and the later steps test
// root themselves.
bool NewEventRewardInfoWindow::init() {
    if (!PayloadWindowWidget::init()) return false;
    addPlainWidget(this, root, kLayout);
    if (root == nullptr) return true;
    root->setAnchorPoint(engine::Vec2(0, 0));
    root->setPosition(engine::Vec2(0, 0));
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    root->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    root->setPosition(engine::Vec2(visible.width * 0.5f, visible.height * 0.95f));
    // The width stays the layout's, the height becomes 90% of the visible height: 900 for a screen
    // of 1000. The window then takes over this size, so the resizing has to come first.
    root->setContentSize(engine::Size(root->getContentSize().width, visible.height * 0.9f));
    setContentSize(root->getContentSize());
    // The root hangs from the window's top middle.
    root->setPosition(engine::Vec2(root->getContentSize().width * 0.5f, root->getContentSize().height));
    return true;
}

// Fills the header field that the show methods and showList read afterwards, so it has to run
// before both.
void NewEventRewardInfoWindow::showHeader(const char* titleKey) {
    if (root == nullptr) return;
    game::ui::setText(root, "Label_1", titleKey);
    addPlainWidget(root, header, kHeaderLayout);
    if (header != nullptr) {
        header->setAnchorPoint(engine::Vec2(0, 0));
        // In the middle of the window's width.
        header->setPosition(engine::Vec2((root->getContentSize().width - header->getContentSize().width) / 2,
                                         root->getContentSize().height - 160));
    }
}

// Creates the list and places it but leaves it empty, because the ids it needs are set by the
// caller. An unknown mode gives a null list, which callers test before using it.
void NewEventRewardInfoWindow::showList(int mode) {
    list = NewEventRewardScrollLayer::createRewardLayer(mode);
    if (list == nullptr || root == nullptr) return;
    root->addChild(list);
    // The list's borders are the screen's, and the window stands lower than
    // the screen's top: its area hangs from under the header.
    const engine::ScrollView* area = list->getScrollView();
    if (header != nullptr && area != nullptr) {
        // Moves the list so that the top edge of its scroll area meets the header's y. With the
        // header at 740 and an area at 150 that is 560 high, the top edge is 710 and the list
        // moves up by 30. Without a header the list keeps its own position.
        list->setPositionY(header->getPositionY() - (area->getPositionY() + area->getContentSize().height));
    }
    screen_parts::showList(list, true);
}

void NewEventRewardInfoWindow::showAllRankRewardInfoWindow(int eventId) {
    setPayload({{"kind", "all"}, {"values", engine::ValueVector{engine::Value(eventId)}}});
    showHeader("204400");
    // One header layout serves all three windows through two panels, so each show method sets
    // both: one on, the other off.
    game::ui::setVisible(header, "Panel_1", true);
    game::ui::setVisible(header, "Panel_2", false);
    game::ui::setText(ui_get_child_widget(header, "Panel_1"), "Label_name", "204401");
    showList(NewEventRewardScrollLayer::kAllRank);
    if (list == nullptr) return;
    // updateScrollLayer looks the event up at once, so the id must be in place before it.
    list->setEventId(eventId);
    list->updateScrollLayer();
}

void NewEventRewardInfoWindow::showRankRewardInfoWindow(int eventId, int eventType, int rank, const std::string& name) {
    // The position of a value depends on the kind: the rank is third here but fourth under
    // "alliance_rank", where the item type stands before it.
    setPayload({{"kind", "rank"},
                {"values", engine::ValueVector{engine::Value(eventId), engine::Value(eventType), engine::Value(rank),
                                                 engine::Value(name)}}});
    showHeader("204700");
    game::ui::setVisible(header, "Panel_1", false);
    game::ui::setVisible(header, "Panel_2", true);
    engine::Widget* panel = ui_get_child_widget(header, "Panel_2");
    game::ui::setText(panel, "Label_03", "204701");
    game::ui::setText(panel, "Label_01", "204702");
    // Player names show as written.
    game::ui::setRawText(panel, "Label_02", name);
    showList(NewEventRewardScrollLayer::kSingleRank);
    if (list == nullptr) return;
    list->setEventId(eventId);
    list->setEventType(eventType);
    list->setRank(rank);
    list->updateScrollLayer();
}

void NewEventRewardInfoWindow::showAllianceRankRewardInfoWindow(int eventId, int eventType, int itemType, int rank,
                                                                const std::string& name) {
    setPayload({{"kind", "alliance_rank"},
                {"values", engine::ValueVector{engine::Value(eventId), engine::Value(eventType), engine::Value(itemType),
                                                 engine::Value(rank), engine::Value(name)}}});
    showHeader("204700");
    game::ui::setVisible(header, "Panel_1", false);
    game::ui::setVisible(header, "Panel_2", true);
    engine::Widget* panel = ui_get_child_widget(header, "Panel_2");
    game::ui::setText(panel, "Label_03", "204701");
    game::ui::setText(panel, "Label_01", "204703");
    game::ui::setRawText(panel, "Label_02", name);
    showList(NewEventRewardScrollLayer::kAllianceRank);
    if (list == nullptr) return;
    list->setEventId(eventId);
    list->setEventType(eventType);
    // Both rank modes get the same layer class, so the mode alone doesn't select alliance rewards.
    // This item type, together with the event type, decides which brackets the list reads.
    list->setItemType(itemType);
    list->setRank(rank);
    list->updateScrollLayer();
}

bool NewEventRewardInfoWindow::onClickAndClose(engine::Touch* touch) {
    return root != nullptr && ui_child_is_clicked(root, "Button_4", touch);
}

bool NewEventRewardInfoWindow::onClickAndStay(engine::Touch* touch) {
    // Passes the touch on to the list, whose base version reports it as not handled.
    return list != nullptr && list->onClick(touch);
}
