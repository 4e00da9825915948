/*
 * Shows the allied troops held for one building and asks for them to be sent home. updateBuilding
 * keeps the building's id and requests the list; the screen is filled only when the answer's
 * notice reaches onEmbassyDataUpdated, which copies the record into the layer's fields and calls
 * refreshView. refreshView computes the whole layout afresh from the top down, reusing the row
 * widgets that getCacheItem keeps. Sending home goes through onClick, a confirmation and sendHome,
 * and its answer comes back by the same route as the list's. Both requests share one wait object.
 */
#include "View/Building/Embassy/NewBuildingEmbassyLayer.h"

#include <algorithm>

#include "2d/Call.h"
#include "2d/Sprite.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceEmbassyData.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kHeaderLayout = "new/build_new_03_1";
constexpr const char* kNoticeLayout = "new/build_new_27_1";
constexpr const char* kCountLayout = "new/font_new_02_1";
constexpr const char* kButtonLayout = "new/build_new_08_1";
constexpr const char* kRowLayout = "new/font_new_03_1";
constexpr float kBottomBorder = 150;
// refreshView puts this in place of kBottomBorder: the list area then ends 65 higher than the y at
// which the button bar is placed.
constexpr float kListBottomBorder = 215;
constexpr float kLine = 32;

// A name the layout lacks is logged and skipped, so it costs one element and not the rest of the
// screen.
void setShown(engine::Widget* root, const std::string& name, bool visible) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    widget->setVisible(visible);
}

}  // namespace

NewBuildingEmbassyLayer* NewBuildingEmbassyLayer::create() {
    return buildingChildLayerCreate<NewBuildingEmbassyLayer>();
}

// The observers added in init capture this, so they must be gone before the layer is; a later
// notice would call into a destroyed object.
NewBuildingEmbassyLayer::~NewBuildingEmbassyLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool NewBuildingEmbassyLayer::init() {
    if (!ScrollLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // After either answer the embassy record may have changed, so one handler rereads it and
    // redraws.
    for (const char* name : {notice::kUiRepatriateAllianceReinforceOk, notice::kUiGetAllianceReinforceListOk}) {
        center.addObserver(
            this, [this](const engine::Notice&) { onEmbassyDataUpdated(); }, name);
    }
    // An error answer ends the wait and leaves the screen as it was.
    wait.endOn({}, {notice::kUiRepatriateAllianceReinforceError, notice::kUiGetAllianceReinforceListError,
                    LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    layOutBetweenBorders(getBuildingChildLayerTopBorder(), kBottomBorder);

    WidgetPoolList pool;
    addPoolWidget(container, &pool, header, kHeaderLayout, engine::Vec2(0, getBuildingChildLayerHeight() - 45));
    addPoolWidget(container, &pool, emptyNotice, kNoticeLayout, engine::Vec2(0, 0));
    addPoolWidget(container, &pool, countBar, kCountLayout, engine::Vec2(0, 0));
    addPoolWidget(container, &pool, listFrame, kNoticeLayout, engine::Vec2(0, 0));
    // Added to the layer itself and not to the container that holds the list, so the bar stays in
    // place while the list scrolls.
    addPoolWidget(this, &pool, buttonBar, kButtonLayout, engine::Vec2(0, kBottomBorder));
    // Until the first answer it is unknown whether there are troops, so neither the list nor the
    // notice is shown yet.
    for (engine::Widget* hidden : {emptyNotice, countBar, listFrame}) {
        if (hidden != nullptr) hidden->setVisible(false);
    }
    if (buttonBar != nullptr) {
        setShown(buttonBar, "Panel_5", false);
        setShown(buttonBar, "Button_1", false);
        sendHomeButton = ui_get_child_button(buttonBar, "Button_2");
        if (sendHomeButton != nullptr) {
            sendHomeButton->setVisible(true);
            game::ui::setButtonText(sendHomeButton, "B100127");
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
    resize();
    return true;
}

// Draws nothing itself. The id has to be stored before the request goes out, because refreshView
// looks the building up by it when the answer arrives.
void NewBuildingEmbassyLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    buildingId = building->getId();
    wait.start(this, [] { AllianceManager::getInstance()->doGetAllianceReinforceList(); });
}

bool NewBuildingEmbassyLayer::onClick(engine::Touch* touch) {
    if (sendHomeButton == nullptr || !ui_button_is_clicked(sendHomeButton, touch)) return false;
    // The click is still reported as handled, but no confirmation opens while an answer is due.
    if (wait.isWaiting()) return true;
    engine::Call* confirm = engine::Call::create(life.guard([this] { sendHome(); }));
    WindowController::getInstance()->showConfirmWindow("A200116", "A200117", confirm, nullptr, "B100033", "B100034",
                                                       nullptr);
    return true;
}

// The list is not touched here: the troops stay on screen until the answer's notice brings a new
// record.
void NewBuildingEmbassyLayer::sendHome() {
    // A confirmation answered after another request went out sends nothing.
    wait.start(sendHomeButton, [] { AllianceManager::getInstance()->doRepatriateAllReinforceTroops(); });
}

// Copies what the screen needs out of the shared record, then redraws. Without a record the old
// content stays.
void NewBuildingEmbassyLayer::onEmbassyDataUpdated() {
    // Comes before the check for a record, so that an answer without one ends the wait too.
    wait.answered();
    const std::shared_ptr<AllianceEmbassyData>& record = AllianceDataManager::getInstance()->getEmbassyData();
    if (record == nullptr) return;
    reinforcement = record->getReinforcement();
    reinforcementMax = record->getReinforcementMax();
    std::vector<Info>().swap(troops);
    for (const AllianceEmbassySoldier& soldier : record->getSoldiers()) {
        const ArmDesc* arm = ConfigManager::getInstance()->getArmDesc(soldier.armId);
        // A troop kind without a configuration has no name to show and gets no row. The total in
        // reinforcement still comes from the record, so the rows can add up to less than it.
        if (arm == nullptr) continue;
        troops.push_back({soldier.armId, arm->getName(), soldier.count});
    }
    // Rows stand in ascending order of armId, whatever order the record has: 3, 1, 2 is listed as
    // 1, 2, 3.
    std::sort(troops.begin(), troops.end(), [](const Info& a, const Info& b) { return a.armId < b.armId; });
    refreshView();
}

// Works downwards: y is the lower edge of the block just placed, and actualHeight grows by the
// same amount at each step. The two must change together, or the scroll height no longer fits the
// content. Both start afresh here, so repeated calls do not add up.
void NewBuildingEmbassyLayer::refreshView() {
    const std::shared_ptr<Building> building = BuildingDataManager::getInstance()->getBuilding(buildingId);
    if (building == nullptr) return;
    topBorder = getBuildingChildLayerTopBorder();
    bottomBorder = kListBottomBorder;
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;

    float headerHeight = 0;
    if (header != nullptr) {
        header->setAnchorPoint(engine::Vec2(0, 1));
        header->setPosition(engine::Vec2(0, y));
        if (engine::Text* text = ui_get_child_text(header, "Label_3")) {
            // The width is fixed and the height left at 0, so the text wraps and its height can be
            // measured below. The area and the text must both be set before that: a text 90 high
            // gives a header of 100.
            text->setTextAreaSize(engine::Size(580, 0));
            const std::shared_ptr<BuildingDesc> desc =
                BuildingConfigManager::getInstance()->getBuildingDesc(building->getItemId());
            game::ui::setMultiLineText(text, desc != nullptr ? desc->getDescFunction() : std::string(), false, false);
            headerHeight = text->getContentSize().height + 10;
        } else {
            ENGINE_ASSERT_LOG();
        }
        if (engine::Widget* backdrop = ui_get_child_widget(header, "Image_2")) {
            backdrop->setContentSize(engine::Size(backdrop->getContentSize().width, headerHeight));
        }
        header->setContentSize(engine::Size(header->getContentSize().width, headerHeight));
    }
    y -= headerHeight;
    actualHeight += headerHeight;
    // The frame takes the room left in the view and does not depend on the number of rows. With a
    // view of 960, a top border of 100, a header of 100 and the bottom border of 215 it is 445
    // high.
    const float frameHeight = viewHeight - topBorder - headerHeight - bottomBorder - 100;

    // The record's total decides, not the number of rows, since troops may lack kinds that were
    // skipped.
    if (reinforcement > 0) {
        if (emptyNotice != nullptr) emptyNotice->setVisible(false);
        setItemsVisible(true);
        // Leaves a gap of 10 above the bar, which is anchored at its bottom and so fills the 32
        // above y.
        y -= 10 + kLine;
        actualHeight += 10 + kLine;
        if (countBar != nullptr) {
            countBar->setVisible(true);
            countBar->setAnchorPoint(engine::Vec2(0, 0));
            countBar->setPosition(engine::Vec2(0, y));
            countBar->setContentSize(engine::Size(viewWidth, kLine));
            setShown(countBar, "Panel_2", false);
            engine::Widget* panel = ui_get_child_widget(countBar, "Panel_3");
            if (panel != nullptr) {
                panel->setVisible(true);
                game::ui::setText(panel, "Label_3", "110132");
                game::ui::setRawText(panel, "Label_4",
                        game::ui::getText("900300", std::vector<std::string>{num_to_text(reinforcement),
                                                                             num_to_text(reinforcementMax)}));
            } else {
                ENGINE_ASSERT_LOG();
            }
        }
        if (listFrame != nullptr) {
            listFrame->setVisible(true);
            listFrame->setContentSize(engine::Size(viewWidth, frameHeight));
            listFrame->setAnchorPoint(engine::Vec2(0, 1));
            listFrame->setPosition(engine::Vec2(0, y - 8));
            setShown(listFrame, "Label_1", false);
            setShown(listFrame, "Label_2", false);
        }
        y -= 20 + kLine;
        actualHeight += 20 + kLine;
        // Row 0 of the cache is the heading and the troops start at row 1. Image_9 is shown on the
        // heading alone.
        if (engine::Widget* headRow = getCacheItem(0)) {
            headRow->setPosition(engine::Vec2(0, y));
            setShown(headRow, "Image_9", true);
            game::ui::setText(headRow, "Label_3", "141103");
            game::ui::setText(headRow, "Label_4", "141104");
        }
        int index = 1;
        for (const Info& troop : troops) {
            y -= kLine;
            actualHeight += kLine;
            engine::Widget* row = getCacheItem(index++);
            if (row == nullptr) continue;
            row->setVisible(true);
            row->setAnchorPoint(engine::Vec2(0, 0));
            row->setPosition(engine::Vec2(0, y));
            setShown(row, "Image_9", false);
            game::ui::setText(row, "Label_3", troop.name);
            game::ui::setRawText(row, "Label_4", num_to_text(troop.count));
        }
        // Hides rows left over from a longer list. After five kinds the cache holds six rows; with
        // two kinds now, index ends at 3 and rows 3 to 5 are hidden.
        for (std::size_t i = static_cast<std::size_t>(index); i < rowCache.size(); ++i) rowCache[i]->setVisible(false);
    } else {
        if (countBar != nullptr) countBar->setVisible(false);
        if (listFrame != nullptr) listFrame->setVisible(false);
        setItemsVisible(false);
        if (emptyNotice != nullptr) {
            emptyNotice->setVisible(true);
            emptyNotice->setAnchorPoint(engine::Vec2(0, 0));
            emptyNotice->setPosition(engine::Vec2(0, 90));
            emptyNotice->setContentSize(engine::Size(viewWidth, frameHeight));
            game::ui::setText(emptyNotice, "Label_1", "141100");
            game::ui::setText(emptyNotice, "Label_2", "141101");
        }
    }
    if (sendHomeButton != nullptr) sendHomeButton->setBright(reinforcement > 0);
    // A short list still counts as one full view high.
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
    scheduleUpdate();
}

// Creates rows up to the index asked for and keeps them for later redraws: index 3 with one row
// cached creates three. The result is null for a negative index or when a row can't be created;
// rows made before that stay cached. The cache holds plain pointers to the container's children,
// so the container must not be emptied while the cache is in use.
engine::Widget* NewBuildingEmbassyLayer::getCacheItem(int index) {
    if (index < 0) return nullptr;
    while (static_cast<int>(rowCache.size()) <= index) {
        engine::Widget* row = nullptr;
        createWidget(row, kRowLayout, engine::Vec2(0, 0));
        if (row == nullptr) return nullptr;
        row->setLocalZOrder(500);
        row->setAnchorPoint(engine::Vec2(0, 0));
        container->addChild(row);
        rowCache.push_back(row);
    }
    return rowCache[static_cast<std::size_t>(index)];
}

// Covers the heading row as well, since it lives in the same cache.
void NewBuildingEmbassyLayer::setItemsVisible(bool visible) {
    for (engine::Widget* row : rowCache) row->setVisible(visible);
}
