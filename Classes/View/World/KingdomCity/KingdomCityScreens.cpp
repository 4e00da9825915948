/*
 * Gives the kingdom screens their common parts: one line of text about the king's alliance, a
 * background root stretched to the visible size, and the set-up of the title table. Both add
 * functions work on a screen the caller already has and return quietly when their widget or table
 * is null, so the caller's init carries on without that part.
 */
#include "View/World/KingdomCity/KingdomCityScreens.h"

#include "Constants/ui/shown_name.h"
#include "Constants/ui/widget_util.h"
#include "Data/World/KingdomWarData.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Director.h"
#include "ui/Widget.h"

namespace kingdom_city_screens {

std::string kingAllianceText(const KingdomWarData& data) {
    if (data.getKingUserId().empty()) return " ";
    const std::string shortName = data.getKingAllianceShortName();
    return withShortName(shortName, data.getKingAllianceName());
}

// root is the caller's own pointer, taken by reference; it stays the handle through which the
// screen reaches the layout later.
void addScreenRoot(TouchChainMiddleLayer* screen, engine::Widget*& root, const char* layout) {
    addWidget(screen, root, layout, engine::Vec2(0, 0));
    if (root == nullptr) return;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    root->setContentSize(engine::Size(visible.width, visible.height));
    // Order 1 keeps the background below the table, which goes in at kTableZOrder (400).
    root->setLocalZOrder(1);
    root->setVisible(true);
    root->setEnabled(false);
    root->setTouchEnabled(false);
}

void addTitleTable(TouchChainMiddleLayer* screen, TableViewLayer* table) {
    if (table == nullptr) return;
    table->setAnchorPoint(engine::Vec2(0, 0));
    table->setPosition(engine::Vec2(0, 0));
    table->setLocalZOrder(kTableZOrder);
    table->setTouchChainPriority(kTableZOrder);
    table->setVisible(true);
    table->setTouchChainEnabled(true);
    screen->addChild(table, kTableZOrder);
    screen->addTouchChainNode(table);
}

}  // namespace kingdom_city_screens
