/*
 * Shows what using all of an item brought in. showWindow() takes the answer, titles the frame with
 * the item's name, sums the received amounts for the header and hands the reward to the list. The
 * list keeps the reward's entries as its lines, and updateItem() fills one line widget from one
 * entry, asking the item controller for icon, colour and name. The frame comes from init(); the
 * header and the list are made on first need and refilled by later answers.
 */
#include "View/Item/ItemUseAllSuccessWindow.h"

#include <new>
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

// ---- list

ItemUseAllSuccessItemsWidget* ItemUseAllSuccessItemsWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) ItemUseAllSuccessItemsWidget());
}

bool ItemUseAllSuccessItemsWidget::init() { return initLines(engine::Size(kWidth, kHeight), kLineHeight); }

void ItemUseAllSuccessItemsWidget::updateItems(const std::shared_ptr<RewardContent>& reward) {
    if (reward == nullptr) return;
    setLines(reward->getItemInfos());
}

engine::Widget* ItemUseAllSuccessItemsWidget::createItem() {
    engine::Widget* line = nullptr;
    ::createWidget(line, kLineLayout, engine::Vec2(0, 0));
    return line;
}

void ItemUseAllSuccessItemsWidget::updateItem(engine::Widget* line, ssize_t idx) {
    const RewardContent::ItemInfo* found = lineAt(idx);
    if (line == nullptr || found == nullptr) return;
    const RewardContent::ItemInfo& entry = *found;
    const ItemController* items = ItemController::getInstance();
    if (items == nullptr) return;
    game::ui::setImage(line, "Image_icon", items->getItemIcon(entry.id));
    const int quality = items->getItemColor(entry.id);
    const std::string name = items->getItemName(entry.id);
    const std::string count = toThousandSeparatorString(entry.nums);
    // A colour of 0 or more shows a frame and a text that counts qualities from 1, so colour 0 is
    // passed as "1". The two texts take their arguments in different orders: count first here,
    // name first in the other branch.
    if (quality >= 0) {
        game::ui::setVisible(line, "Image_lv", true);
        game::ui::setImage(line, "Image_lv", ResourceController::getQualityBackground(quality));
        LanguageDownloaderNode::setText(
            line, "Label_name", LanguageDownloaderTextInfo("900308", name, {count, std::to_string(quality + 1), name}),
            false);
    } else {
        // Hidden explicitly, so a line widget filled before with a framed entry doesn't keep that
        // frame.
        game::ui::setVisible(line, "Image_lv", false);
        LanguageDownloaderNode::setText(line, "Label_name", LanguageDownloaderTextInfo("900303", name, {name, count}),
                                        false);
    }
}

// ---- window

ItemUseAllSuccessWindow* ItemUseAllSuccessWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) ItemUseAllSuccessWindow());
}

ItemUseAllSuccessWindow::~ItemUseAllSuccessWindow() = default;

bool ItemUseAllSuccessWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    // A null frame doesn't fail init(); showWindow() checks for it and returns early.
    windowWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    const engine::Size size(600, 534);
    if (windowWidget != nullptr) windowWidget->setContentSize(size);
    setContentSize(size);
    return true;
}

void ItemUseAllSuccessWindow::showWindow(const engine::ValueMap& answer) {
    // Both keys must be present for the at() calls below. An answer lacking either leaves the
    // stored reply and the window's content unchanged.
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
    // Content of another type is replaced by an empty map, because asValueMap() is meant for map
    // values only.
    const std::shared_ptr<RewardContent> reward = RewardContent::getRewardContent(
        content.getType() == engine::Value::Type::MAP ? content.asValueMap() : engine::ValueMap());
    int total = 0;
    if (reward != nullptr) {
        // Adds amounts, not lines: entries of 3 and 5 give 8. Without a reward the header shows 0.
        for (const RewardContent::ItemInfo& line : reward->getItemInfos()) total += line.nums;
    }
    if (headerWidget != nullptr) game::ui::setText(headerWidget, "Label_name", "W60009", {std::to_string(total)});
    if (itemsWidget == nullptr) {
        itemsWidget = ItemUseAllSuccessItemsWidget::create();
        if (itemsWidget == nullptr) return;
        itemsWidget->setAnchorPoint(engine::Vec2(0, 0));
        // At 400 units high the list spans 27 to 427.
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
