/*
 * Builds a scrolling grid of numbered portraits and the screen that frames it. fillGrid stacks row
 * widgets in the scroll container, gathers their cells in reading order and gives each cell the
 * portrait numbered by its place in that order. The map filled on the way is what getHeadWidget
 * and markSelected read, so both find nothing until the grid has been filled.
 */
#include "View/Lord/HeadsPickerLayer.h"

#include <vector>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/ScreenParts.h"
#include "base/Log.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"

namespace {

constexpr float kCommandBarY = 150;

}  // namespace

bool HeadsItemsLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    return true;
}

// Null for a number without a cell. That covers kNoHead, so the initial selection can be passed in
// unchecked.
engine::Widget* HeadsItemsLayer::getHeadWidget(int head) const {
    const auto found = headWidgets.find(head);
    return found != headWidgets.end() ? found->second : nullptr;
}

// The row count is rounded up: 7 portraits at 3 to a row give (7 + 2) / 3 = 3 rows and 9 cells, of
// which cells 8 and 9 are hidden and stay out of headWidgets. cellsPerRow must not be 0 when count
// is positive, since it is the divisor.
void HeadsItemsLayer::fillGrid(const Shape& shape, int count, const std::function<std::string(int)>& imageOf) {
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    const int perRow = static_cast<int>(shape.cellsPerRow);
    const int rows = count > 0 ? (count + perRow - 1) / perRow : 0;
    std::vector<engine::Widget*> cells;
    for (int row = 0; row < rows; ++row) {
        // Lowered before the row is added, because y is the row's own position; it drops below
        // zero once the rows outgrow the view.
        y -= shape.rowHeight;
        actualHeight += shape.rowHeight;
        engine::Widget* widget = nullptr;
        addWidget(container, widget, shape.rowLayout, engine::Vec2(0, y));
        if (widget == nullptr) continue;
        for (std::size_t c = 0; c < shape.cellsPerRow; ++c) {
            engine::Widget* cell = ui_get_child_widget(widget, shape.cells[c]);
            if (cell == nullptr && shape.cellsRequired) ENGINE_ASSERT_LOG();
            // A missing cell is stored as null too, so that it keeps its place and the portraits
            // after it keep their numbers.
            cells.push_back(cell);
        }
    }
    for (std::size_t j = 0; j < cells.size(); ++j) {
        engine::Widget* cell = cells[j];
        if (cell == nullptr) continue;
        const int head = static_cast<int>(j) + 1;
        cell->setVisible(head <= count);
        if (head > count) continue;
        headWidgets[head] = cell;
        game::ui::setImage(cell, shape.image, imageOf(head));
    }
    resize();
    if (scrollView != nullptr) {
        scrollView->setBounceEnabled(true);
        scrollView->setInertiaScrollEnabled(true);
    }
}

void HeadsItemsLayer::markSelected(const Shape& shape, int head) {
    // A number that is not in the map clears every mark.
    for (const auto& [number, cell] : headWidgets) game::ui::setVisible(cell, shape.selectedMark, number == head);
}

bool HeadsPickerLayer::initPicker(const char* menuTitle) {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu(menuTitle);
    addScreenBackground(this, rootWidget, kLayout, screen_parts::screenSize());
    addWidget(this, bottomWidget, kBottomLayout, engine::Vec2(0, kCommandBarY));
    if (bottomWidget != nullptr) {
        game::ui::show(bottomWidget, "Panel_4");
        game::ui::hide(bottomWidget, "Panel_5");
        commandButton = ui_get_child_button(ui_get_child_widget(bottomWidget, "Panel_4"), "Button_3");
        if (commandButton != nullptr) {
            commandButton->setVisible(true);
            const std::string title = game::ui::getText("B100155");
            if (commandButton->getTitleText() != title) commandButton->setTitleText(title);
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
    return true;
}

// The grid is shortened by the menu's height only; the command bar lies over its lower part, which
// kBottomBorder allows for.
void HeadsPickerLayer::placeGrid(ScrollLayer* grid) {
    const engine::Size screen = screen_parts::screenSize();
    screen_parts::addList(this, grid, engine::Size(screen.width, screen.height - getUIResourceMenuHeight()));
}
