/*
 * Fills one row of a war list, which is either a war or the closing row with the button for more
 * information. updateWarItem picks the kind by the id, gives the other layout back and fetches its
 * own from the widget cache. updateWarProgress rewrites just the bar and the time left, so it can
 * be called alone as time passes. The row keeps the war's id, not its data, and looks the war up
 * each time; a war that is gone leaves the texts as they were.
 */
#include "View/Widget/Alliance/AllianceWarItemWidget.h"

#include <memory>
#include <new>
#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/LoadingBar.h"

namespace {

using Names = AllianceWarItemWidget::Names;

constexpr float kClosingMinHeight = 75;

// Wide enough for a hundred times any span of two 64-bit times.
__extension__ typedef __int128 WideTime;

}  // namespace

std::string AllianceWarItemWidget::sideName(const std::string& shortName, const std::string& name) {
    return withShortName(shortName, name);
}

// From 100 to 300 at time 150 the result is 5000 / 200 = 25. The division is done in integers, so
// a third gives 33. Equal times return 0 instead of dividing by zero.
float AllianceWarItemWidget::percentPassed(int64_t start, int64_t end, int64_t now) {
    return end == start ? 0.0f : static_cast<float>((WideTime(now) - start) * 100 / (WideTime(end) - start));
}

AllianceWarItemWidget* AllianceWarItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceWarItemWidget());
}

AllianceWarItemWidget::~AllianceWarItemWidget() = default;

bool AllianceWarItemWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// Both layouts go back to the cache when the row leaves the scene, so updateWarItem has to run
// again before the row shows anything.
void AllianceWarItemWidget::onExit() {
    recycleWidget(&warRow);
    recycleWidget(&closingRow);
    UIWidget::onExit();
}

// A war row has a fixed height, while the closing row takes what the rows above it leave free.
// With 700 available and 300 used it is 400 + 75 = 475 high; from 700 used on it stays at 75.
float AllianceWarItemWidget::getHeight(int32_t index, int32_t warId) {
    if (warId != MORE_INFO_ID) return kWarRowHeight;
    // Worked out once, at the first closing row, and kept for the life of the program.
    static const float available = engine::Director::getInstance().getVisibleSize().height -
                                   getUIResourceMenuHeight() - 100 - kClosingMinHeight - 150;
    const float used = static_cast<float>(index) * kWarRowHeight;
    return used < available ? available - used + kClosingMinHeight : kClosingMinHeight;
}

void AllianceWarItemWidget::updateWarItem(int32_t rowIndex, int32_t id, WarTag tag, bool showMoreInfo) {
    // The id is stored before anything is drawn, because updateWarProgress and onClick read it
    // from the field.
    index = rowIndex;
    warId = id;
    warTag = tag;
    if (id == MORE_INFO_ID) {
        recycleWidget(&warRow);
        addCacheWidget(this, closingRow, kClosingLayout, engine::Vec2(0, 0));
        const float h = getHeight(rowIndex, id);
        if (engine::Widget* text = ui_get_child_widget(closingRow, Names::kNoWars)) {
            text->setPositionY(h / 2 + 100);
        }
        game::ui::setText(closingRow, Names::kNoWars, "135177");
        // The text is shown when the closing row is the first one, that is, with no row above it.
        game::ui::setVisible(closingRow, Names::kNoWars, rowIndex == 0);
        game::ui::setButtonText(closingRow, Names::kMoreInfo, "B100191");
        game::ui::setVisible(closingRow, Names::kMoreInfo, showMoreInfo);
        setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, h));
        return;
    }

    // The same widget may have been the closing row before, and both layouts must not show at
    // once.
    recycleWidget(&closingRow);
    addCacheWidget(this, warRow, kWarLayout, engine::Vec2(0, 0));
    // The size is set before the war is looked up, so the row keeps its place in the list even
    // when there is no data.
    if (warRow != nullptr) setContentSize(warRow->getContentSize());
    const std::shared_ptr<AllianceWarData> war = AllianceDataManager::getInstance()->getAllianceWarData(id);
    if (war == nullptr) return;
    // Players' and alliances' own names are arguments, shown as they are.
    ui_set_text_with_arg_1(warRow, Names::kAttacker, "135165",
                           sideName(war->getAttackerAllianceShortName(), war->getAttackerName()));
    // A war aimed at the kingdom city's sprite names the city, not a player.
    const std::string target = WorldController::isInKingdomCitySpriteZone(war->getEndX(), war->getEndY())
                                   ? game::ui::getText("302100")
                                   : sideName(war->getDefenderAllianceShortName(), war->getDefenderName());
    ui_set_text_with_arg_1(warRow, Names::kTarget, "135166", target);
    // Shows the troops of the side the tag names, as total and maximum. Any other tag leaves the
    // text untouched.
    if (tag == WAR_TAG_ATTACK) {
        game::ui::setText(warRow, Names::kTroops,
                          num_to_english_text(war->getAttackerTroopsTotal()) + "/" +
                              num_to_english_text(war->getAttackerTroopsMax()));
    } else if (tag == WAR_TAG_DEFENCE) {
        game::ui::setText(warRow, Names::kTroops,
                          num_to_english_text(war->getDefenderTroopsTotal()) + "/" +
                              num_to_english_text(war->getDefenderTroopsMax()));
    }
    game::ui::setText(warRow, Names::kStatus, war->getType() == 3 ? "135179" : "135167");
    updateWarProgress();
}

void AllianceWarItemWidget::updateWarProgress() {
    if (warRow == nullptr) return;
    const std::shared_ptr<AllianceWarData> war = AllianceDataManager::getInstance()->getAllianceWarData(warId);
    if (war == nullptr) return;
    const int64_t now = GameUser::correctedNow();
    const int64_t end = war->getEndTime();
    const float percent = percentPassed(war->getStartTime(), end, now);
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(warRow, Names::kProgress)) {
        bar->setVisible(true);
        bar->setPercent(percent);
    }
    game::ui::setText(warRow, Names::kTimeLeft, getTimestampDeviationString(end, true));
}

// A war row reacts over its whole area, the closing row only on its button. The tap counts as
// handled even when no callback is set.
bool AllianceWarItemWidget::onClick(engine::Touch* touch) {
    if (warRow != nullptr && warRow->isVisible() && ui_is_clicked(warRow, touch)) {
        if (onWarItemClicked) onWarItemClicked(warId);
        return true;
    }
    if (closingRow != nullptr && closingRow->isVisible() && ui_child_is_clicked(closingRow, Names::kMoreInfo, touch)) {
        if (onMoreInfoClicked) onMoreInfoClicked();
        return true;
    }
    return false;
}
