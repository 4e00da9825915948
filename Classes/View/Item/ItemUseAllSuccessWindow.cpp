#include "View/Item/ItemUseAllSuccessWindow.h"

#include <string>

#include "Config/Item/ItemDesc.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ItemController.h"
#include "Controller/ResourceController.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/TableCell.h"
#include "ui/Widget.h"

namespace {
constexpr int kLineTag = 100;
}  // namespace

// ---- list

ItemUseAllSuccessItemsWidget* ItemUseAllSuccessItemsWidget::create() {
    return engine::initAutoreleased(new ItemUseAllSuccessItemsWidget());
}

ItemUseAllSuccessItemsWidget::~ItemUseAllSuccessItemsWidget() {
    if (tableView != nullptr) tableView->setDataSource(nullptr);
}

bool ItemUseAllSuccessItemsWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Vec2(0, 0));
    tableView = engine::TableView::create(this, engine::Size(kWidth, kHeight));
    if (tableView == nullptr) return false;
    tableView->setDirection(engine::ZoomScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView->setAnchorPoint(engine::Vec2(0, 0));
    tableView->setPosition(0, 0);
    addChild(tableView);
    return true;
}

void ItemUseAllSuccessItemsWidget::updateItems(const std::shared_ptr<RewardContent>& reward) {
    if (reward == nullptr) return;
    itemLines = reward->getItemInfos();
    if (tableView != nullptr) tableView->reloadData();
}

ssize_t ItemUseAllSuccessItemsWidget::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(itemLines.size());
}

engine::Size ItemUseAllSuccessItemsWidget::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kWidth, kLineHeight);
}

engine::Widget* ItemUseAllSuccessItemsWidget::createItem() {
    engine::Widget* line = nullptr;
    ::createWidget(line, kLineLayout, engine::Vec2(0, 0));
    return line;
}

engine::TableCell* ItemUseAllSuccessItemsWidget::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    engine::Widget* line = nullptr;
    if (cell != nullptr) {
        line = dynamic_cast<engine::Widget*>(cell->getChildByTag(kLineTag));
    } else {
        cell = engine::TableCell::create();
        cell->setLocalZOrder(500);
        line = createItem();
        if (line != nullptr) cell->addChild(line);
    }
    if (line != nullptr) {
        line->setAnchorPoint(engine::Vec2(0, 0));
        line->setPosition(0, 0);
        line->setLocalZOrder(500);
        line->setTag(kLineTag);
        updateItem(line, idx);
    }
    return cell;
}

void ItemUseAllSuccessItemsWidget::updateItem(engine::Widget* line, ssize_t idx) {
    if (line == nullptr || idx < 0 || static_cast<std::size_t>(idx) >= itemLines.size()) return;
    const RewardContent::ItemInfo& entry = itemLines[idx];
    const ItemController* items = ItemController::getInstance();
    if (items == nullptr) return;
    game::ui::setImage(line, "Image_icon", items->getItemIcon(entry.id));
    const int quality = items->getItemColor(entry.id);
    const std::string name = items->getItemName(entry.id);
    const std::string count = toThousandSeparatorString(entry.nums);
    if (quality >= 0) {
        game::ui::setVisible(line, "Image_lv", true);
        game::ui::setImage(line, "Image_lv", ResourceController::getQualityBackground(quality));
        LanguageDownloaderNode::setText(
            line, "Label_name", LanguageDownloaderTextInfo("900308", name, {count, std::to_string(quality + 1), name}),
            false);
    } else {
        game::ui::setVisible(line, "Image_lv", false);
        LanguageDownloaderNode::setText(line, "Label_name", LanguageDownloaderTextInfo("900303", name, {name, count}),
                                        false);
    }
}

// ---- window

ItemUseAllSuccessWindow* ItemUseAllSuccessWindow::create() {
    return engine::initAutoreleased(new ItemUseAllSuccessWindow());
}

ItemUseAllSuccessWindow::~ItemUseAllSuccessWindow() = default;

bool ItemUseAllSuccessWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    windowWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    const engine::Size size(600, 534);
    if (windowWidget != nullptr) windowWidget->setContentSize(size);
    setContentSize(size);
    return true;
}

void ItemUseAllSuccessWindow::showWindow(const engine::ValueMap& answer) {
    if (answer.count("item_id") == 0 || answer.count("reward_content") == 0) return;
    reply = answer;
    const int itemId = answer.at("item_id").asInt();
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
    if (desc == nullptr || windowWidget == nullptr) return;
    LanguageDownloaderNode::setText(windowWidget, "Label_1", desc->getName(), desc->getName(), false);
    if (headerWidget == nullptr) {
        headerWidget = game::ui::createWidget(this, kHeaderLayout, engine::Vec2(0, 420));
        if (headerWidget != nullptr) headerWidget->setLocalZOrder(windowWidget->getLocalZOrder() + 1);
    }
    const engine::Value& content = answer.at("reward_content");
    const std::shared_ptr<RewardContent> reward = RewardContent::getRewardContent(
        content.getType() == engine::Value::Type::MAP ? content.asValueMap() : engine::ValueMap());
    int total = 0;
    if (reward != nullptr) {
        for (const RewardContent::ItemInfo& line : reward->getItemInfos()) total += line.nums;
    }
    if (headerWidget != nullptr) game::ui::setText(headerWidget, "Label_name", "W60009", {std::to_string(total)});
    if (itemsWidget == nullptr) {
        itemsWidget = ItemUseAllSuccessItemsWidget::create();
        if (itemsWidget == nullptr) return;
        itemsWidget->setAnchorPoint(engine::Vec2(0, 0));
        itemsWidget->setPosition(0, 27);
        itemsWidget->setLocalZOrder(9999);
        addChild(itemsWidget);
    }
    itemsWidget->updateItems(reward);
}

bool ItemUseAllSuccessWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(windowWidget, "Button_4", touch);
}

bool ItemUseAllSuccessWindow::onClickAndStay(engine::Touch* /*touch*/) { return false; }
