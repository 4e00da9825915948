/*
 * Shows a chest's rewards in a popup, lets the player mark and unfold them, and sends the use with
 * the marked positions. showWindow builds a fresh table widget and hands it the rewards; the table
 * keeps marks and folds in maps keyed by position, because its rows are recycled. A changed mark
 * posts a notice that makes the window redraw its counter. OK sends only when the number of marks
 * equals the config's para2, and the success notice closes the window.
 */
#include "View/Item/ItemMultipleChoiceWindow.h"

#include <new>
#include <string>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ItemController.h"
#include "Controller/ResourceController.h"
#include "Controller/WindowController.h"
#include "Logic/User/Handler/UserAnswerKeys.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Notices.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TableCell.h"
#include "ui/Widget.h"

namespace {

// Ties a cell to its row: tableCellAtIndex sets this tag and liveRows finds the row by it.
constexpr int kRowTag = 100;
constexpr const char* kSelected = "ui_item_multiple_choice_selected";

bool foldable(int id) {
    const ItemController* items = ItemController::getInstance();
    return items != nullptr && (items->isGem(id) || items->isEquipmentItem(id));
}

// The rows that have a cell now.
std::vector<ItemMultipleChoiceItemWidget*> liveRows(engine::TableView* table) {
    std::vector<ItemMultipleChoiceItemWidget*> rows;
    if (table == nullptr) return rows;
    for (ssize_t i = 0; i < table->getCellCount(); ++i) {
        // An index without a cell at the moment gives null and is skipped, so rows scrolled out of
        // view are not in the result.
        engine::TableCell* cell = table->cellAtIndex(i);
        auto* row = cell != nullptr ? dynamic_cast<ItemMultipleChoiceItemWidget*>(cell->getChildByTag(kRowTag)) : nullptr;
        if (row != nullptr) rows.push_back(row);
    }
    return rows;
}

// The effect lines of an equipment item, or none.
std::vector<EquipmentEffectDesc> effectsOf(int id) {
    const ItemController* items = ItemController::getInstance();
    // An item that is not equipment gives no lines, so its row keeps the plain height even when it
    // is unfolded.
    if (items == nullptr || !items->isEquipmentItem(id)) return {};
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(id);
    if (config == nullptr) return {};
    return getEquipmentEffectDescs(config->getPara1(), config->getPara2());
}

}  // namespace

// ---- row

ItemMultipleChoiceItemWidget* ItemMultipleChoiceItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) ItemMultipleChoiceItemWidget());
}

bool ItemMultipleChoiceItemWidget::init() {
    if (!UIWidget::init()) return false;
    rootWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    unfolded = false;
    return true;
}

// Static, because the table needs the height before a row exists for the index. An unfolded item
// with 3 effects gives 80 + 3 * 30 = 170; folded it is 80.
float ItemMultipleChoiceItemWidget::getHeight(const RewardContent::ItemInfo& info, bool isUnfolded) {
    if (!isUnfolded) return kMainHeight;
    return kMainHeight + kEffectHeight * static_cast<float>(effectsOf(info.id).size());
}

// Redraws the whole row from the item and the two flags. The frame and the arrows are set both
// ways, shown or hidden, since a recycled row still carries the look of its last item.
void ItemMultipleChoiceItemWidget::updateItem(const RewardContent::ItemInfo& info) {
    const ItemController* items = ItemController::getInstance();
    if (rootWidget == nullptr || items == nullptr) return;
    game::ui::setImage(rootWidget, "Image_icon", items->getItemIcon(info.id));
    game::ui::setVisible(rootWidget, "Image_xz", selected);
    const int colour = items->getItemColor(info.id);
    const std::string nameKey = items->getItemName(info.id);
    const std::string count = toThousandSeparatorString(info.nums);
    // A negative colour means no quality frame. The label counts from one, so colour 0 reads as 1.
    if (colour >= 0) {
        game::ui::setVisible(rootWidget, "Image_lv", true);
        game::ui::setImage(rootWidget, "Image_lv", ResourceController::getQualityBackground(colour));
        LanguageDownloaderNode::setText(
            rootWidget, "Label_name",
            LanguageDownloaderTextInfo("900308", nameKey, {count, toThousandSeparatorString(colour + 1), nameKey}),
            false);
    } else {
        game::ui::setVisible(rootWidget, "Image_lv", false);
        LanguageDownloaderNode::setText(rootWidget, "Label_name",
                                        LanguageDownloaderTextInfo("900303", nameKey, {nameKey, count}), false);
    }
    const bool canFold = foldable(info.id);
    game::ui::setVisible(rootWidget, "Image_right", canFold && !unfolded);
    game::ui::setVisible(rootWidget, "Image_down", canFold && unfolded);
    // The old lines belong to what the row showed before; they must go before new ones are built,
    // and the list is cleared because its pointers do not own the widgets.
    for (engine::Widget* line : effectLineWidgets) line->removeFromParent();
    effectLineWidgets.clear();
    const float height = getHeight(info, unfolded);
    if (canFold && unfolded) {
        const std::vector<EquipmentEffectDesc> effects = effectsOf(info.id);
        const int n = static_cast<int>(effects.size());
        // Lines fill from the top down while y grows upward: with 3 effects the first sits at 60,
        // the second at 30 and the last at 0.
        for (int k = 0; k < n; ++k) {
            engine::Widget* line = game::ui::createWidget(
                this, kEffectLayout, engine::Vec2(0, static_cast<float>(n - 1 - k) * kEffectHeight));
            if (line == nullptr) continue;
            effectLineWidgets.push_back(line);
            game::ui::setText(line, "Label_left", effects[k].name);
            game::ui::setText(line, "Label_right", effects[k].value, std::vector<std::string>{});
        }
    }
    // The main line moves up over the effect lines: at a height of 170 it sits at 90, at 80 it
    // sits at 0.
    rootWidget->setPosition(engine::Vec2(0, height - kMainHeight));
    setContentSize(engine::Size(kWidth, height));
}

// ---- table

ItemMultipleChoiceItemsWidget* ItemMultipleChoiceItemsWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) ItemMultipleChoiceItemsWidget());
}

ItemMultipleChoiceItemsWidget::~ItemMultipleChoiceItemsWidget() {
    // The table holds this object as its data source, so the link is cut before the base
    // destructor runs.
    if (tableView != nullptr) tableView->setDataSource(nullptr);
}

bool ItemMultipleChoiceItemsWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Vec2(0, 0));
    tableView = engine::TableView::create(this, engine::Size(kWidth, kHeight));
    if (tableView == nullptr) return false;
    tableView->setDirection(engine::ZoomScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
    tableView->setAnchorPoint(engine::Vec2(0, 0));
    addChild(tableView);
    return true;
}

// The chest id is kept because onClick reads the allowed number of choices from its config. Null
// content leaves the rows as they were.
void ItemMultipleChoiceItemsWidget::updateItems(int chestId, const std::shared_ptr<RewardContent>& content) {
    if (content == nullptr) return;
    itemId = chestId;
    itemInfos = content->getItemInfos();
    if (tableView != nullptr) tableView->reloadData();
}

ssize_t ItemMultipleChoiceItemsWidget::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(itemInfos.size());
}

engine::Size ItemMultipleChoiceItemsWidget::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= itemInfos.size()) return engine::Size(kWidth, 80);
    // A position missing from the map counts as folded, the same as a stored 0.
    const auto found = unfoldedMap.find(static_cast<int>(idx));
    const bool open = found != unfoldedMap.end() && found->second != 0;
    return engine::Size(kWidth, ItemMultipleChoiceItemWidget::getHeight(itemInfos[idx], open));
}

engine::Widget* ItemMultipleChoiceItemsWidget::createItem() { return ItemMultipleChoiceItemWidget::create(); }

engine::TableCell* ItemMultipleChoiceItemsWidget::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    ItemMultipleChoiceItemWidget* row = nullptr;
    // A reused cell brings its row along; only a new cell needs one built and tagged.
    if (cell != nullptr) {
        row = dynamic_cast<ItemMultipleChoiceItemWidget*>(cell->getChildByTag(kRowTag));
    } else {
        cell = engine::TableCell::create();
        cell->setLocalZOrder(500);
        row = dynamic_cast<ItemMultipleChoiceItemWidget*>(createItem());
        if (row != nullptr) {
            row->setAnchorPoint(engine::Vec2(0, 0));
            row->setPosition(0, 0);
            row->setLocalZOrder(500);
            row->setTag(kRowTag);
            cell->addChild(row);
        }
    }
    if (row == nullptr || idx < 0 || static_cast<std::size_t>(idx) >= itemInfos.size()) return cell;
    const int position = static_cast<int>(idx);
    // The row may have served another position, so its index and both flags are set anew from the
    // maps before updateItem, which draws from them.
    row->setDataIndex(position);
    const auto open = unfoldedMap.find(position);
    row->setUnfolded(open != unfoldedMap.end() && open->second != 0);
    const auto marked = selectedMap.find(position);
    row->setSelected(marked != selectedMap.end() && marked->second != 0);
    row->updateItem(itemInfos[idx]);
    return cell;
}

ItemMultipleChoiceItemWidget* ItemMultipleChoiceItemsWidget::rowAt(int position) const {
    for (ItemMultipleChoiceItemWidget* row : liveRows(tableView)) {
        if (row->getDataIndex() == position) return row;
    }
    return nullptr;
}

// The map covers positions without a cell, the loop the rows that have one; a row that comes into
// view later takes its flag from the map.
void ItemMultipleChoiceItemsWidget::clearSelections() {
    selectedMap.clear();
    for (ItemMultipleChoiceItemWidget* row : liveRows(tableView)) {
        row->setSelected(false);
        game::ui::setVisible(row->getRootWidget(), "Image_xz", false);
    }
}

// True means the touch was used. A touch inside the table is used even if it hits no row; a touch
// outside is left to the caller.
bool ItemMultipleChoiceItemsWidget::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(this, touch)) return false;
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    if (config == nullptr || tableView == nullptr) return true;
    const int choices = config->getPara2();
    for (ItemMultipleChoiceItemWidget* row : liveRows(tableView)) {
        if (!ui_is_clicked(row->getRootWidget(), touch)) continue;
        const int position = row->getDataIndex();
        engine::Widget* box = ui_get_child_widget(row->getRootWidget(), "Image_xzkuang");
        // The check box is tested before the rest of the row; otherwise a touch on it would fold
        // or unfold the row.
        if (box != nullptr && ui_is_clicked(box, touch)) {
            engine::Widget* mark = ui_get_child_widget(row->getRootWidget(), "Image_xz");
            if (mark == nullptr) continue;
            const bool marking = !mark->isVisible();
            if (marking) {
                // With one choice allowed, a new mark replaces the old one. With more, the mark
                // beyond the limit is refused: at 3 choices and 3 marks the alert appears and
                // nothing changes.
                if (choices == 1) clearSelections();
                if (choices >= 2 && static_cast<int>(selectedMap.size()) >= choices) {
                    if (WindowController* windows = WindowController::getInstance())
                        windows->showAlertWindow("W10000", game::ui::getText("W60016", std::vector<std::string>{std::to_string(choices)}),
                                                 nullptr, "B100033");
                    return true;
                }
                mark->setVisible(true);
                row->setSelected(true);
                selectedMap[position] = 1;
            } else {
                mark->setVisible(false);
                row->setSelected(false);
                // Unmarking erases the entry instead of storing 0, because the size of the map is
                // taken as the number of marks.
                selectedMap.erase(position);
            }
            // Posted after the map has changed, since the window's counter reads its size.
            engine::NotificationCenter::getInstance().postNotification(kSelected);
            return true;
        }
        const bool open = !row->isUnfolded();
        row->setUnfolded(open);
        // The map must change before reloadData, since tableCellSizeForIndex takes the new height
        // from it.
        unfoldedMap[position] = open ? 1 : 0;
        const engine::Vec2 offset = tableView->getContentOffset();
        const float oldHeight = tableView->getContentSize().height;
        tableView->reloadData();
        const float newHeight = tableView->getContentSize().height;
        // Keeps the content's top edge where it was, as the offset is that of the bottom edge.
        // Growing from 1000 to 1060 turns an offset of -200 into -260, and the top stays at 800.
        tableView->setContentOffset(engine::Vec2(offset.x, offset.y + oldHeight - newHeight), false);
        return true;
    }
    return true;
}

// ---- window

ItemMultipleChoiceWindow* ItemMultipleChoiceWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) ItemMultipleChoiceWindow());
}

ItemMultipleChoiceWindow::~ItemMultipleChoiceWindow() {
    // The center may already be gone at shutdown; otherwise it must forget this window, since the
    // callbacks capture the raw pointer.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool ItemMultipleChoiceWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    rootWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    setAutoHide(false);
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onMultipleChoiceOK(object); }, notice::kUiItemMultipleChoiceOk);
    center.addObserver(
        this, [this](const engine::Notice& object) { onMultipleChoiceSelected(object); }, kSelected);
    return true;
}

void ItemMultipleChoiceWindow::showWindow(const std::shared_ptr<ItemDesc>& desc,
                                          const std::shared_ptr<ItemConfig>& config,
                                          const std::shared_ptr<RewardContent>& content) {
    // All three arguments are needed; if one is null the window stays as it was.
    if (desc == nullptr || config == nullptr || content == nullptr) return;
    itemId = desc->getId();
    itemConfig = config;
    rewardContent = content;
    const std::size_t rewards = content->getItemInfos().size();
    game::ui::setText(rootWidget, "Label_top", "200800");
    game::ui::setText(rootWidget, "Label_text1", "200801", {std::to_string(config->getPara2())});
    game::ui::setText(rootWidget, "Label_s", "900300", {"0", std::to_string(rewards)});
    if (auto* ok = dynamic_cast<engine::Button*>(ui_get_child_widget(rootWidget, "Button_ok")))
        ok->setTitleText(game::ui::getText("B100033"));
    // A new table starts without marks or folds, which matches the 0 written to the counter above.
    if (itemsWidget != nullptr) itemsWidget->removeFromParent();
    itemsWidget = ItemMultipleChoiceItemsWidget::create();
    if (itemsWidget == nullptr) return;
    itemsWidget->setAnchorPoint(engine::Vec2(0, 0));
    itemsWidget->setPosition(0, 96);
    itemsWidget->setLocalZOrder(9999);
    addChild(itemsWidget);
    itemsWidget->updateItems(itemId, rewardContent);
}

bool ItemMultipleChoiceWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget, "Button_close", touch);
}

bool ItemMultipleChoiceWindow::onClickAndStay(engine::Touch* touch) {
    engine::Widget* ok = ui_get_child_widget(rootWidget, "Button_ok");
    if (ok == nullptr) return false;
    // While the request runs the table gets no touches, so the player cannot change the marks
    // under it.
    const bool waiting = RequestingSprite::hasRequestingSprite(ok);
    if (!waiting && itemsWidget != nullptr && itemsWidget->onClick(touch)) return true;
    if (ui_button_is_clicked(ok, touch)) {
        if (itemsWidget == nullptr || itemConfig == nullptr) return true;
        // A copy, because the request lambda keeps the choice by value and so does not depend on
        // this window or its table.
        const std::map<int, int> chosen = itemsWidget->getSelectedMap();
        // The count must match exactly: with para2 at 3 and 2 marks, the touch is used up and
        // nothing is sent.
        if (static_cast<int>(chosen.size()) == itemConfig->getPara2() && !waiting) {
            // A refusal of the use ends the wait as well as its success.
            const int chest = itemId;
            RequestingSprite::addRequestingSprite(
                ok, user_answer::kUseItemOk, notice::kUiItemMultipleChoiceOk, LOGIC_ERROR_MESSAGE, "", "", nullptr,
                [chest, chosen] { UserManager::getInstance()->doUseItem(chest, 1, chosen); });
        }
        return true;
    }
    return ui_is_clicked(rootWidget, touch);
}

void ItemMultipleChoiceWindow::onMultipleChoiceOK(const engine::Notice&) { doCloseWindow(); }

void ItemMultipleChoiceWindow::onMultipleChoiceSelected(const engine::Notice&) {
    if (rewardContent == nullptr || itemsWidget == nullptr) return;
    game::ui::setText(rootWidget, "Label_s", "900300",
                      {std::to_string(itemsWidget->getSelectedMap().size()), std::to_string(rewardContent->getItemInfos().size())});
}
