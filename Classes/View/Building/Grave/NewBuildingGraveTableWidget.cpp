/*
 * Fills one grave row from a record. updateCell() keeps the record, has initItem() swap the row
 * layout for a fresh one, then writes the texts and places the icons and the name from left to
 * right. onExit() gives the layout back.
 */
#include "View/Building/Grave/NewBuildingGraveTableWidget.h"

#include <new>
#include <string>
#include <vector>

#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Data/Building/GraveData.h"
#include "Data/Hero/General.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/Widget.h"

namespace {
constexpr const char* kRowLayout = "new/death_new_02_1";
constexpr float kIconX = 210;

// A missing child is logged and returned as null; callers skip that part and still fill the rest
// of the row.
engine::Widget* childOf(engine::Widget* root, const char* name) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) ENGINE_ASSERT_LOG();
    return widget;
}
}  // namespace

NewBuildingGraveTableWidget* NewBuildingGraveTableWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingGraveTableWidget());
}

NewBuildingGraveTableWidget::~NewBuildingGraveTableWidget() = default;

bool NewBuildingGraveTableWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kHeight));
    scheduleUpdate();
    return true;
}

void NewBuildingGraveTableWidget::onExit() {
    // The layout is handed back before the base class handles the exit.
    recycleWidget(&rowLayout);
    UIWidget::onExit();
}

void NewBuildingGraveTableWidget::initItem() {
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kHeight));
    if (rowLayout != nullptr) {
        // The layout is made visible before it is handed back, so a hidden one does not go back to
        // the cache hidden.
        rowLayout->setVisible(true);
        recycleWidget(&rowLayout);
    }
    addCacheWidget(this, rowLayout, kRowLayout, engine::Vec2(0, 0));
}

void NewBuildingGraveTableWidget::updateCell(const std::shared_ptr<GraveData>& shown) {
    // A null record leaves the row exactly as it was, the earlier record included.
    if (shown == nullptr) return;
    record = shown;
    setVisible(true);
    initItem();
    if (rowLayout == nullptr) return;
    game::ui::setImage(rowLayout, "Image_face", General::getGeneralIcon(record->getHead()));
    if (childOf(rowLayout, "Label_21") != nullptr) {
        game::ui::setText(rowLayout, "Label_21", "141404",
                          std::vector<std::string>{record->getHeroName(), toThousandSeparatorString(record->getLevel())});
    }
    if (childOf(rowLayout, "Label_22") != nullptr) game::ui::setText(rowLayout, "Label_22", "141405");
    engine::Widget* name = childOf(rowLayout, "Label_24");
    const std::string shortName = record->getAllianceShortName();
    // A player's own name is shown as written, never looked up.
    const std::string shownName = withShortName(shortName, record->getNickname());
    if (name != nullptr) game::ui::setRawText(rowLayout, "Label_24", shownName);
    if (childOf(rowLayout, "Label_23") != nullptr) {
        game::ui::setText(rowLayout, "Label_23", "141406",
                          std::vector<std::string>{ui_get_time_interval_string(record->getUpdateTime())});
    }
    // x is the left-to-right cursor for rank icon, VIP icon and name. With rank 3 and VIP 2 they
    // land at 210, 235 and 270; with neither, the name itself starts at 210.
    float x = kIconX;
    if (engine::Widget* rank = childOf(rowLayout, "Image_21")) {
        rank->setPositionX(x);
        game::ui::setImage(rowLayout, "Image_21", ResourceController::getAlliancePrivilegeIcon(record->getAllianceRank()));
        rank->setVisible(record->getAllianceRank() > 0);
    }
    // The cursor moves only for a shown icon, so a player without a rank gets no gap: the VIP icon
    // takes the place at 210 and the name follows at 245.
    if (record->getAllianceRank() >= 1) x += 25;
    if (engine::Widget* vip = childOf(rowLayout, "Image_22")) {
        vip->setPositionX(x);
        game::ui::setImage(rowLayout, "Image_22", ResourceController::getVipRankIcon(record->getVipLevel()));
        vip->setVisible(record->getVipLevel() > 0);
    }
    if (record->getVipLevel() >= 1) x += 35;
    if (name != nullptr) name->setPositionX(x);
    scheduleUpdate();
}
