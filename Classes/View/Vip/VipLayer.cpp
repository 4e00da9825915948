/*
 * Draws the VIP screen from VipData, which is read afresh on each use and may be null.
 * VipLayer::init registers for the update notice, starts the request and schedules a one-second
 * tick; the notice runs refreshUI, while the tick rewrites the status values alone. The top panel,
 * status block and list layer are built once and then only updated, but VipScrollLayer drops and
 * rebuilds its rows on each refresh. The list comes last because its size and borders are measured
 * from the panel above it and the header below it. Taps lead to the item layer, the privilege
 * pages, the promotion window or an alert.
 */
#include "View/Vip/VipLayer.h"

#include <cmath>
#include <new>
#include <string>

#include "Config/Vip/VipDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Controller/VipController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "Logic/Notices.h"
#include "Logic/User/VipManager.h"
#include "Plugin/AppseeSDK.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

using N = VipLayer::Names;
constexpr const char* kSource = "Classes/View/Vip/VipLayer";
// The order is fixed by doUpdateStatusWidgets, which writes the values by index: time left, level,
// points, next-login points, login days.
constexpr const char* kStatusTitles[VipLayer::kStatusRows] = {"200105", "200107", "200108", "200109", "200110"};

// Null when there is no user, so callers check the result before reading it.
std::shared_ptr<VipData> vipData() {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getVipData() : nullptr;
}

void showTopLevelAlert() {
    WindowController::getInstance()->showAlertWindow("W300082", "W300083", nullptr, "B100033");
}

void openVipItems(VipItemLayer::VipItemType kind) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The kind is chosen before the layer is shown. Without an item layer to set, the scene is
    // still asked to show it.
    if (VipItemLayer* items = scene->getVipItemLayer()) items->changeViewFor(kind);
    scene->showVipItemLayer();
}

std::string grouped(int value) { return toThousandSeparatorString(value); }

}  // namespace

// ---- VipScrollLayer

VipScrollLayer* VipScrollLayer::create() { return engine::initAutoreleased(new (std::nothrow) VipScrollLayer()); }

// The vector holds plain pointers, so clearing it frees no widget.
VipScrollLayer::~VipScrollLayer() { rows.clear(); }

bool VipScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    // These borders are provisional; refreshView replaces them with the measured ones.
    layOutBetweenBorders(getUIResourceMenuHeight(), 150);
    resize();
    return true;
}

void VipScrollLayer::sizeToBorders() {
    // The height summed by initWidgets is put back after layOutBetweenBorders, so that resize
    // works with the height of the content whatever that call leaves in actualHeight.
    const float content = actualHeight;
    layOutBetweenBorders(topBorder, bottomBorder);
    actualHeight = content;
    resize();
}

// The borders must be stored first, because initWidgets takes the list area and the starting
// height from them. Sizing comes last, when actualHeight includes all the rows and the footer.
void VipScrollLayer::refreshView(float newTop, float newBottom) {
    topBorder = newTop;
    bottomBorder = newBottom;
    initWidgets();
    sizeToBorders();
}

void VipScrollLayer::initWidgets() {
    // The sum starts with both borders, and each row and the footer add their own height. With no
    // VIP data or no container the list ends up empty and only the borders count.
    actualHeight = topBorder + bottomBorder;
    for (engine::Widget* row : rows) row->removeFromParent();
    // The pointers go together with the widgets, since a removed row may already be freed. Without
    // the removal each refresh would stack a second grid on the first.
    rows.clear();
    if (footer != nullptr) {
        footer->removeFromParent();
        footer = nullptr;
    }
    if (vipData() == nullptr || container == nullptr) return;
    const std::shared_ptr<VipData> vip = vipData();
    const int view = VipController::getMaxViewLevel();
    // Rounds up, so a partly filled last row counts: 13 levels give (13 + 5) / 6 = 3 rows, 12
    // levels give 17 / 6 = 2.
    const int rowCount = (view + kColumns - 1) / kColumns;
    // The rows hang from the top of the list area, one under the other.
    const float area = viewHeight - topBorder - bottomBorder;
    float used = 0;
    for (int i = 0; i < rowCount; ++i) {
        engine::Widget* row = nullptr;
        addWidget(container, row, std::string("new/") + kRowLayout, engine::Vec2(0, 0));
        if (row == nullptr) continue;
        used += row->getContentSize().height;
        // The y falls by one row height each time and may go below zero when the grid is taller
        // than the area. With an area of 500 and rows 120 high, the first row sits at 380, the
        // second at 260 and the fifth at -100.
        row->setPosition(engine::Vec2(0, area - used));
        actualHeight += row->getContentSize().height;
        rows.push_back(row);
        // All the tiles start hidden and the loop below shows those that have a level. With 13
        // levels the third row shows its first tile and keeps the other five hidden.
        for (int column = 1; column <= kColumns; ++column) {
            game::ui::setVisible(row, "Panel_vip" + std::to_string(column), false);
        }
    }
    const int maxLevel = VipController::getMaxLevel();
    const int current = vip->getLevel();
    for (int level = VipController::getMinLevel(); level <= view; ++level) {
        engine::Widget* tile = getTile(level);
        if (tile == nullptr) continue;
        tile->setVisible(true);
        game::ui::setImage(tile, "Image_7", ResourceController::getVipRankIcon(level));
        game::ui::setRawText(tile, "Label_6", grouped(level));
        // The mark covers the levels above the user's own, or above the maximum if that is lower.
        // At level 3 of 10 it starts with tile 4; at level 12 with a maximum of 10 it starts with
        // tile 11.
        game::ui::setVisible(tile, "Image_8", level > std::min(current, maxLevel));
        game::ui::setVisible(tile, "Image_5", level == current);
    }
    // The footer hangs below the last row by the same running sum. It is made anew each time, as
    // the old one was removed above.
    addWidget(container, footer, std::string("new/") + kFooterLayout, engine::Vec2(0, 0));
    if (footer != nullptr) {
        used += footer->getContentSize().height;
        footer->setPosition(engine::Vec2(0, area - used));
        actualHeight += footer->getContentSize().height;
        game::ui::setText(footer, "Label_3", "200112");
        game::ui::setText(footer, "Label_4", "200113");
    }
}

// Level 8 gives row 7 / 6 = 1 and column 7 % 6 + 1 = 2, so "Panel_vip2" of the second row. The
// check for levels below 1 is needed because -1 / 6 truncates to 0, and level 0 would otherwise
// look for "Panel_vip0" in the first row. Levels past the built rows give null.
engine::Widget* VipScrollLayer::getTile(int level) const {
    if (level < 1) return nullptr;
    const std::size_t row = static_cast<std::size_t>((level - 1) / kColumns);
    if (row >= rows.size()) return nullptr;
    return ui_get_child_widget(rows[row], "Panel_vip" + std::to_string((level - 1) % kColumns + 1));
}

bool VipScrollLayer::onClick(engine::Touch* touch) {
    for (int level = VipController::getMinLevel(); level <= VipController::getMaxViewLevel(); ++level) {
        engine::Widget* tile = getTile(level);
        if (tile == nullptr || !ui_is_clicked(tile, touch)) continue;
        // Levels above the maximum but within the view range have a tile and no page to open, so
        // they get the alert.
        if (level <= VipController::getMaxLevel()) {
            MainScene* scene = mainScene();
            if (scene != nullptr) {
                // Pages count from 0 and levels from 1: the tile of level 4 scrolls to page 3.
                if (VipInfoPageLayer* pages = scene->getVipInfoPageLayer()) pages->scrollToPage(level - 1);
                scene->showVipInfoPageLayer();
            }
        } else {
            showTopLevelAlert();
        }
        return true;
    }
    // A tap on a row that hit no tile is still consumed here; anything else is reported as not
    // handled.
    for (engine::Widget* row : rows) {
        if (ui_is_clicked(row, touch)) return true;
    }
    return false;
}

// ---- VipLayer

VipLayer* VipLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) VipLayer());
}

VipLayer::~VipLayer() {
    // The observer's callback captures this, so it must not outlive the layer.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    statusRows.clear();
}

bool VipLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("vip");
    // The observer is in place before the request below is started, so an answer finds it.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onVipInfoUpdated(o); }, notice::kUiVipInfoUpdated);
    addUIMenu("200100");
    addScreenBackground(this, background, "new/general_4_1", getContentSize());
    RequestingSprite::addRequestingSprite(this, notice::kUiVipInfoUpdated, "ui_vip_layer_update", "", "", "", nullptr,
                                          [] {
                                              if (VipManager* vip = VipManager::getInstance()) vip->doGetVipInfo();
                                          });
    // Ticks that come before the first answer do nothing, because doUpdateStatusWidgets returns
    // while its rows are not built.
    schedule([this](float dt) { updatePerSecond(dt); }, 1.0f, "vip_per_second");
    return true;
}

void VipLayer::onVipInfoUpdated(const engine::Notice& /*sender*/) { refreshUI(); }

void VipLayer::updatePerSecond(float /*dt*/) { doUpdateStatusWidgets(); }

// Can be called any number of times: each init step returns at once when its part exists, and each
// update step returns when its part or the data is missing. A part that could not be made is tried
// again on the next call.
void VipLayer::refreshUI() {
    initTop();
    doUpdateTop();
    initStatusWidgets();
    doUpdateStatusWidgets();
    initScrollLayer();
    doUpdateScrollLayer();
}

void VipLayer::initTop() {
    if (top != nullptr) return;
    top = game::ui::createWidget(this, "vip_new_01_1", getUIResourceMenuHeight());
    if (top == nullptr) return;
    engine::Widget* panel = ui_get_child_widget(top, N::kLevelPanel);
    game::ui::setText(panel, N::kCaption, "200101");
    if (engine::Widget* button = ui_get_child_widget(panel, N::kPointsButton)) {
        button->setVisible(true);
        game::ui::setButtonText(panel, N::kPointsButton, "B100122");
    } else {
        engine::Log::assertion(kSource, __func__, __LINE__);
    }
    game::ui::setText(top, N::kTips, "200103");
}

void VipLayer::doUpdateTop() {
    const std::shared_ptr<VipData> vip = vipData();
    if (top == nullptr || vip == nullptr) return;
    const int count = VipDesc::getCount();
    if (count < 1) engine::Log::assertion(kSource, __func__, __LINE__);
    const int level = vip->getLevel();
    // The bar spans the step from the present level to the next, and at the last level the step
    // that led there. With 10 levels, level 4 gives 4 and 5, and level 10 gives 9 and 10.
    const int left = level == count ? count - 1 : level;
    const int right = level == count ? count : level + 1;
    const std::shared_ptr<VipDesc> leftDesc = VipDesc::getVipDesc(left);
    if (leftDesc == nullptr) return;
    engine::Widget* panel = ui_get_child_widget(top, N::kLevelPanel);
    game::ui::setButtonText(panel, N::kActivateButton, vip->getActive() != 0 ? "B100118" : "B100123");
    // Uses the same promotion test as onClick, so the caption matches what the button opens.
    // Change both together.
    game::ui::setButtonText(panel, N::kPointsButton, vip->getPromotion() < 1 ? "B100122" : "B100270");
    const int leftPoints = leftDesc->getPoint();
    const int points = vip->getPoints();
    ui_set_text_with_arg_1(panel, N::kLeftLevel, "200102", grouped(left));
    ui_set_text_with_arg_1(panel, N::kLeftPoints, "900301", grouped(leftPoints));
    const std::shared_ptr<VipDesc> rightDesc = VipDesc::getVipDesc(right);
    // Without a right-hand level the buttons and left-hand texts are already current, while the
    // bar and the right side keep their last state.
    if (rightDesc == nullptr) return;
    const int rightPoints = rightDesc->getPoint();
    // With thresholds of 100 and 300 and 150 points the ratio is 50 / 200 = 0.25: the bar stands
    // at 25 and the label at x = 45 + 137.5 = 182.5.
    double ratio = static_cast<double>(points - leftPoints) / static_cast<double>(rightPoints - leftPoints);
    // Equal thresholds matched exactly by the points give 0 / 0, which is not a number and counts
    // as full. Points past the right threshold are capped, so the label goes no further than x =
    // 595.
    if (std::isnan(ratio) || ratio >= 1) ratio = 1;
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(panel, N::kBar))) {
        bar->setPercent(static_cast<float>(ratio * 100));
    }
    if (engine::Widget* label = ui_get_child_widget(panel, N::kPoints)) {
        label->setPositionX(static_cast<float>(45 + 550 * ratio));
    }
    ui_set_text_with_arg_1(panel, N::kRightLevel, "200102", grouped(right));
    ui_set_text_with_arg_1(panel, N::kRightPoints, "900301", grouped(rightPoints));
    // Needs two different thresholds; when they are equal the number is shown even if the bar is
    // full.
    if (rightPoints > leftPoints && points >= rightPoints) {
        game::ui::setRawText(panel, N::kPoints, "MAX");
    } else {
        ui_set_text_with_arg_1(panel, N::kPoints, "900301", grouped(points));
    }
}

void VipLayer::initStatusWidgets() {
    if (statusHeader != nullptr || !statusRows.empty()) return;
    float rowHeight = 0;
    for (int i = 0; i < kStatusRows; ++i) {
        engine::Widget* row = nullptr;
        addWidget(this, row, "new/vip_new_04_1", engine::Vec2(0, 0));
        if (row == nullptr) continue;
        // The fraction is cut off so that the rows stack on whole coordinates.
        rowHeight = static_cast<float>(static_cast<int>(row->getContentSize().height));
        // Row 0 is the topmost and the last row stands at 150. With rows 60 high, row 0 is at 60 *
        // 4 + 150 = 390 and row 4 at 150.
        row->setPosition(engine::Vec2(0, rowHeight * static_cast<float>(kStatusRows - 1 - i) + 150));
        game::ui::setText(row, N::kRowTitle, kStatusTitles[i]);
        statusRows.push_back(row);
    }
    // The header sits directly on the topmost row, at 390 + 60 = 450 in that example, or at 150
    // when no row could be made.
    const float headerY = statusRows.empty() ? 150 : statusRows.front()->getPositionY() + rowHeight;
    addWidget(this, statusHeader, "new/vip_new_03_1", engine::Vec2(0, headerY));
    if (statusHeader != nullptr) {
        game::ui::setText(statusHeader, N::kStatusCaption, "200104");
        game::ui::setImage(statusHeader, N::kStatusIcon, "vip_icon");
    }
}

void VipLayer::doUpdateStatusWidgets() {
    const std::shared_ptr<VipData> vip = vipData();
    // The values below use fixed indexes 0 to 4, so nothing is written unless all five rows exist.
    if (statusRows.size() < kStatusRows || vip == nullptr) return;
    const int64_t serverNow = GameUser::correctedNow();
    // An end time equal to the present second still counts as running and shows the time left.
    if (vip->getEndTime() < serverNow) {
        game::ui::setText(statusRows[0], N::kRowValue, "200106");
    } else {
        game::ui::setText(statusRows[0], N::kRowValue, getTimestampDeviationString(vip->getEndTime(), true));
    }
    game::ui::setRawText(statusRows[1], N::kRowValue, grouped(vip->getLevel()));
    game::ui::setRawText(statusRows[2], N::kRowValue, grouped(vip->getPoints()));
    game::ui::setRawText(statusRows[3], N::kRowValue, grouped(vip->getNextLoginPoints()));
    ui_set_text_with_arg_1(statusRows[4], N::kRowValue, "200111", grouped(vip->getLoginDays()));
}

void VipLayer::initScrollLayer() {
    if (listLayer != nullptr || top == nullptr || statusHeader == nullptr) return;
    listLayer = VipScrollLayer::create();
    if (listLayer == nullptr) return;
    // The height is the gap between the bottom of the top panel and the upper edge of the status
    // header: panel at 900, header at 450 and 50 high, gives 400.
    screen_parts::addList(this, listLayer,
                          engine::Size(getContentSize().width, top->getPositionY() - statusHeader->getPositionY() -
                                                                   statusHeader->getContentSize().height));
    listLayer->onShow();
}

void VipLayer::doUpdateScrollLayer() {
    if (listLayer == nullptr || top == nullptr || statusHeader == nullptr) return;
    // Here the borders are distances from the screen's edges: the resource menu plus the panel
    // above, and the upper edge of the status header below.
    listLayer->refreshView(getUIResourceMenuHeight() + top->getContentSize().height,
                           statusHeader->getPositionY() + statusHeader->getContentSize().height);
}

// The buttons are tested before the panel that holds them, since the last line consumes any tap on
// the panel or the header. The points button consumes its tap even when there is no VIP data to
// act on.
bool VipLayer::onClick(engine::Touch* touch) {
    engine::Widget* panel = ui_get_child_widget(top, N::kLevelPanel);
    const std::shared_ptr<VipData> vip = vipData();
    if (panel != nullptr && ui_child_button_is_clicked(panel, N::kPointsButton, touch)) {
        if (vip != nullptr) {
            // Below the maximum level the tap leads to the point items or a waiting promotion;
            // from the maximum on it can only raise the alert.
            if (vip->getLevel() < VipController::getMaxLevel()) {
                if (vip->getPromotion() < 1) {
                    openVipItems(VipItemLayer::POINTS);
                } else if (VipController* vips = VipController::getInstance()) {
                    vips->showPromotionWindow(vip->getItem());
                }
            } else {
                showTopLevelAlert();
            }
        }
        return true;
    }
    if (panel != nullptr && ui_child_button_is_clicked(panel, N::kActivateButton, touch)) {
        openVipItems(VipItemLayer::ACTIVATION);
        return true;
    }
    return (top != nullptr && ui_is_clicked(top, touch)) || (statusHeader != nullptr && ui_is_clicked(statusHeader, touch));
}
