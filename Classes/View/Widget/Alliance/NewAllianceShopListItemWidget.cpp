/*
 * Shows one row of the alliance shop list as a title, a text or a line of item cells, built from
 * pooled layouts. updateUi gives back everything the row held and then takes what the new content
 * needs, so a row can change its kind freely. Each cell carries its item id as data index, which
 * is how onClick knows what to report without keeping the item data. The selection mark is set by
 * onClick and removed by unselectItems.
 */
#include "View/Widget/Alliance/NewAllianceShopListItemWidget.h"

#include <new>

#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/UIPoolManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

namespace {

constexpr const char* kSource = "Classes/View/Widget/Alliance/NewAllianceShopListItemWidget";

// A named child the row layouts must have; a missing one is logged.
engine::Widget* required(engine::Widget* root, const char* name, const char* function) {
    // The function name is passed in because __func__ in here would name this helper and not the
    // method that missed the child.
    engine::Widget* child = ui_get_child_widget(root, name);
    if (child == nullptr) engine::Log::assertion(kSource, function, __LINE__);
    return child;
}

void show(engine::Widget* root, const char* name, bool visible, const char* function) {
    if (engine::Widget* child = required(root, name, function)) child->setVisible(visible);
}

void showText(engine::Widget* root, const char* name, const std::string& text, const char* function) {
    if (required(root, name, function) == nullptr) return;
    game::ui::setRawText(root, name, text);
}

}  // namespace

NewAllianceShopListItemWidget* NewAllianceShopListItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceShopListItemWidget());
}

NewAllianceShopListItemWidget::~NewAllianceShopListItemWidget() = default;

// The result is null when no widget could be had, and every caller checks for that. A widget
// obtained is also entered in poolWidgets.
engine::Widget* NewAllianceShopListItemWidget::takeFromPool(const char* layout) {
    engine::Widget* widget = nullptr;
    addWidgetFromPool(this, &widget, layout, engine::Vec2(0, 0));
    if (widget != nullptr) poolWidgets.push_back(widget);
    return widget;
}

void NewAllianceShopListItemWidget::recycleAll() {
    recycleWidget(&titleWidget);
    recycleWidget(&textWidget);
    for (engine::Widget*& cell : cellWidgets) recycleWidget(&cell);
    cellWidgets.clear();
}

void NewAllianceShopListItemWidget::updateUi(const ShowInfo* info, bool showStock, bool showStar) {
    if (info == nullptr) return;
    // Must come before the switch: the row may have been of another kind, and its old widgets
    // would stay visible beside the new ones. A null info returns earlier and keeps the old
    // content.
    recycleAll();
    switch (info->type) {
    case ShowInfo::kTitle:
        titleWidget = takeFromPool(kTitleLayout);
        if (titleWidget == nullptr) return;
        titleWidget->setVisible(true);
        showText(titleWidget, "Label_5", LanguageConfig::getInstance()->getString(info->title), __func__);
        return;
    case ShowInfo::kText:
        textWidget = takeFromPool(kTextLayout);
        if (textWidget == nullptr) return;
        textWidget->setVisible(true);
        game::ui::setMultiLineText(textWidget, "Label_3", info->text, false, false);
        return;
    case ShowInfo::kItems:
        for (std::size_t k = 0; k < info->items.size(); ++k) {
            engine::Widget* cell = k < cellWidgets.size() ? cellWidgets[k] : nullptr;
            if (cell == nullptr) {
                cell = takeFromPool(kCellLayout);
                // One missing cell does not end the line. The position is computed from k, so its
                // place stays free and the later items keep theirs.
                if (cell == nullptr) continue;
                cellWidgets.push_back(cell);
            }
            updateCell(cell, info->items[k], k, showStock, showStar);
        }
        return;
    default:
        return;
    }
}

void NewAllianceShopListItemWidget::updateCell(engine::Widget* cell, const ItemInfo& item, std::size_t k,
                                               bool showStock, bool showStar) {
    // Exactly one of the two images is visible. Both are set each time because a pooled cell may
    // come from an item of the other kind.
    show(cell, "Image_61", item.isPurchase, __func__);
    show(cell, "Image_6", !item.isPurchase, __func__);
    // Item 0 starts at kCellLeft and item 2 at kCellLeft + 2 * kCellStep.
    cell->setPosition(engine::Vec2(static_cast<float>(k) * kCellStep + kCellLeft, 0));
    cell->setVisible(true);
    showText(cell, "Label_7", num_to_english_text(item.price), __func__);
    game::ui::setImage(cell, "Image_8", item.icon);
    show(cell, "Image_9", showStock, __func__);
    show(cell, "Label_10", showStock, __func__);
    // kUnlimited is a marker and not a quantity, so a looked-up text replaces the number for it.
    if (showStock) {
        const std::string stock =
            item.stock == kUnlimited ? LanguageConfig::getInstance()->getString("∞") : num_to_text(item.stock);
        showText(cell, "Label_10", stock, __func__);
    }
    show(cell, "Image_11", showStar, __func__);
    show(cell, "Image_12", showStar, __func__);
    show(cell, "Label_13", showStar, __func__);
    if (showStar) showText(cell, "Label_13", num_to_text(item.starCount), __func__);
    game::ui::setMultiLineText(cell, "Label_11", item.name, false, false);
    // Read back by onClick as the id handed to the callback.
    cell->setDataIndex(item.itemId);
}

bool NewAllianceShopListItemWidget::onClick(engine::Touch* touch) {
    // The first cell hit ends the search. The mark is set before the callback runs, so a callback
    // that calls unselectItems clears this one too; marks on other cells are not touched here.
    // Nothing uses the cells after the callback, so it may rebuild the row.
    for (engine::Widget* cell : cellWidgets) {
        if (!ui_is_clicked(cell, touch)) continue;
        show(cell, "Image_10", true, __func__);
        if (itemOnClickCallback) itemOnClickCallback(static_cast<int>(cell->getDataIndex()));
        return true;
    }
    return false;
}

void NewAllianceShopListItemWidget::unselectItems() {
    for (engine::Widget* cell : cellWidgets) show(cell, "Image_10", false, __func__);
}

void NewAllianceShopListItemWidget::onExit() {
    // The row's widgets are given back before the base class handles the exit.
    recycleAll();
    UIPoolWidget::onExit();
}

// Works on the pool by layout name and leaves the widgets this row holds in its own members alone.
void NewAllianceShopListItemWidget::clearPoolWidgets() {
    UIPoolManager* pool = UIPoolManager::getInstance();
    for (const char* name : {kCellLayout, kTextLayout, kTitleLayout}) pool->clearPoolWidget(name);
}
