/*
 * Lists the held gems in rows, tracks which one is chosen and passes its id to a callback.
 * updateGems() fills gems and reloads the table, whose cells receive pointers into that vector, so
 * a change to gems must be followed by a reload. liveRows holds the rows in use, and onClick()
 * offers them the touch. A hit ends in onGemItemClicked(), which records the choice and leaves the
 * reload to onClick() once the row has returned.
 */
#include "View/Building/NewIronSmith/SelectGemWindowWidget.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <tuple>

#include "Config/Equipment/GemConfig.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TableCell.h"

namespace {

constexpr const char* kLayout = "new/forge_new_18_1";
constexpr const char* kHeaderLayout = "new/forge_new_22_1";
constexpr const char* kEffectLayout = "new/forge_new_21_1";
constexpr float kRowWidth = 550;
constexpr float kRowHeight = 110;
constexpr int kRowTag = 100;

int colorOf(int gemId) {
    const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(gemId);
    // The -1 for a gem without a record becomes 1 once the sort in updateGems() negates it, which
    // places it behind colours of 0 and above.
    return gem != nullptr ? gem->getColor() : -1;
}

}  // namespace

SelectGemWindowWidget* SelectGemWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) SelectGemWindowWidget());
}

// This widget is the table's data source and delegate. Both links are cut here so that a table
// released later cannot call back into a destroyed object.
SelectGemWindowWidget::~SelectGemWindowWidget() {
    if (gemTable != nullptr) {
        gemTable->setDataSource(nullptr);
        gemTable->setDelegate(nullptr);
    }
}

bool SelectGemWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addPoolWidget(this, &widgetPool, rootWidget, kLayout, engine::Vec2(0, 0));
    // Taps come through the popup host: a touch-enabled root would swallow them.
    if (rootWidget != nullptr) rootWidget->setEnabled(true);
    game::ui::setButtonText(rootWidget, "Button_left", "B100105");
    game::ui::setButtonText(rootWidget, "Button_right", "B100034");
    confirmButton = ui_get_child_button(rootWidget, "Button_left");
    closeButton = ui_get_child_button(rootWidget, "Button_right");
    cornerCloseButton = ui_get_child_button(rootWidget, "Button_close");
    // Dull until a gem is tapped. This is not the guard against an empty choice: onClick() tests
    // selectedGemId itself.
    if (confirmButton != nullptr) confirmButton->setBright(false);
    engine::Widget* holder = ui_get_child_widget(rootWidget, "Panel_10");
    // Without the panel gemTable stays null and init() still succeeds, which is why later uses of
    // the table test it first.
    if (UI_REQUIRE(holder)) {
        gemTable = engine::TableView::create(this, holder->getContentSize());
        if (gemTable != nullptr) {
            gemTable->setDelegate(this);
            gemTable->setDirection(engine::ZoomScrollView::Direction::Vertical);
            gemTable->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TopDown);
            gemTable->setAnchorPoint(engine::Vec2(0, 0));
            holder->addChild(gemTable);
        }
    }
    effectPane = ui_get_child_scrollview(rootWidget, "ScrollView_down");
    if (effectPane != nullptr) {
        effectPane->setInertiaScrollEnabled(true);
        effectPane->setBounceEnabled(true);
        effectPane->setDirection(engine::ScrollView::Direction::Vertical);
        effectPane->setClippingEnabled(true);
    }
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    return true;
}

void SelectGemWindowWidget::updateGems(const std::function<void(int)>& action) {
    // Calling an empty std::function throws, so a missing action becomes one that does nothing and
    // onClick() can call it untested.
    inlayAction = action ? action : [](int) {};
    game::ui::setText(rootWidget, "Label_tab", "161004");
    // From here until the reload at the end, the pointers that getGemInfos() gave to the cells are
    // no longer valid; nothing in between may touch the rows.
    gems.clear();
    gems.shrink_to_fit();
    // The reload registers the rows it fills again through tableCellAtIndex().
    liveRows.clear();
    const GemDataMap held = EquipmentDataManager::getInstance()->getGemDatas();
    for (const auto& entry : held) {
        // Entries without data or with a count of zero are left out, and the rest start unmarked.
        if (entry.second != nullptr && entry.second->getGemNums() > 0) gems.push_back({entry.second->getGemId(), false});
    }
    // A total order: the higher colour first, a gem without its record last, then the gem id.
    std::sort(gems.begin(), gems.end(), [](const GemItemWidget::Info& a, const GemItemWidget::Info& b) {
        // Negating the colour puts the highest first: colours 4 and 2 and a missing record give
        // -4, -2 and 1. Equal colours fall back to the lower gem id.
        return std::make_tuple(-colorOf(a.gemId), a.gemId) < std::make_tuple(-colorOf(b.gemId), b.gemId);
    });
    if (gemTable != nullptr) gemTable->reloadData();
}

// Reports a tap on either close button and closes nothing itself; acting on the answer is left to
// the caller.
bool SelectGemWindowWidget::canBeClosed(engine::Touch* touch) {
    return ui_button_is_clicked(cornerCloseButton, touch) || ui_button_is_clicked(closeButton, touch);
}

engine::Size SelectGemWindowWidget::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t SelectGemWindowWidget::numberOfCellsInTableView(engine::TableView* /*table*/) {
    // Rounds up so that a partly filled last row counts: 11 gems give 2.2 and so 3 rows, and no
    // gems give 0. The cast to double matters, as an integer division would drop the remainder
    // before ceil() sees it.
    return static_cast<ssize_t>(std::ceil(static_cast<double>(gems.size()) / kGemsPerRow));
}

SelectGemWindowWidget::Row* SelectGemWindowWidget::createGemsWidget() { return Row::create(); }

std::vector<GemItemWidget::Info*> SelectGemWindowWidget::getGemInfos(int row) {
    std::vector<GemItemWidget::Info*> shown;
    if (row < 0) return shown;
    // With 12 gems, row 2 starts at 10 and yields the gems at 10 and 11; a row past the end yields
    // none. The result points into gems and is valid until that vector changes.
    const std::size_t first = static_cast<std::size_t>(row) * kGemsPerRow;
    for (std::size_t i = first; i < gems.size() && i < first + kGemsPerRow; ++i) shown.push_back(&gems[i]);
    return shown;
}

void SelectGemWindowWidget::updateGemsWidget(Row* row, int index) {
    if (row == nullptr) return;
    row->updateItems(getGemInfos(index));
    row->onItemClicked = [this](GemItemWidget* cell) { onGemItemClicked(cell); };
}

engine::TableCell* SelectGemWindowWidget::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableCell* cell = table->dequeueCell();
    // A dequeued cell is reused if it carries a row under kRowTag. Otherwise a new cell and row
    // are made, and the tag set below lets the row be found next time.
    Row* row = cell != nullptr ? dynamic_cast<Row*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (row == nullptr) {
        cell = engine::TableCell::create();
        if (cell == nullptr) return nullptr;
        cell->setLocalZOrder(500);
        row = createGemsWidget();
        if (row == nullptr) return cell;
        cell->addChild(row);
    }
    row->setAnchorPoint(engine::Vec2(0, 0));
    row->setPosition(engine::Vec2(0, 0));
    row->setLocalZOrder(500);
    row->setTag(kRowTag);
    // A reused row may still be registered; a second entry would offer it the same touch twice and
    // outlast the single erase in tableCellWillRecycle().
    if (std::find(liveRows.begin(), liveRows.end(), row) == liveRows.end()) liveRows.push_back(row);
    updateGemsWidget(row, static_cast<int>(idx));
    return cell;
}

void SelectGemWindowWidget::tableCellWillRecycle(engine::TableView* /*table*/, engine::TableCell* cell) {
    if (cell == nullptr) return;
    auto* row = dynamic_cast<Row*>(cell->getChildByTag(kRowTag));
    const auto found = std::find(liveRows.begin(), liveRows.end(), row);
    // A row leaving the visible area is dropped from liveRows, so it takes no taps while it waits
    // for reuse.
    if (row != nullptr && found != liveRows.end()) liveRows.erase(found);
}

void SelectGemWindowWidget::onGemItemClicked(GemItemWidget* cell) {
    if (cell == nullptr || cell->getInfo() == nullptr) return;
    if (confirmButton != nullptr) confirmButton->setBright(true);
    // The old marks are cleared before the tapped cell is marked; the other order could wipe the
    // new mark.
    for (GemItemWidget::Info& gem : gems) gem.selected = false;
    cell->setSelected(true);
    showGemEffect(cell->getInfo()->gemId);
    selectedGemId = cell->getInfo()->gemId;
    // Only a request: this runs inside the row's own onClick(), and a reload here would refill
    // rows that are still handling the touch.
    refreshPending = true;
}

bool SelectGemWindowWidget::onClick(engine::Touch* touch) {
    if (ui_button_is_clicked(confirmButton, touch)) {
        // A tap on the button is used up even when no gem has been chosen; the action is then not
        // called.
        if (selectedGemId != kNoGem) inlayAction(selectedGemId);
        return true;
    }
    // A copy, because handling a tap may lead to table callbacks that change liveRows and
    // invalidate its iterators.
    const std::vector<Row*> rows = liveRows;
    bool hit = false;
    for (Row* row : rows) {
        if (row->onClick(touch)) {
            hit = true;
            break;
        }
    }
    if (refreshPending && gemTable != nullptr) {
        refreshPending = false;
        // The offset is read before the reload and put back without animation, so the list stays
        // where the player had scrolled it.
        const engine::Vec2 offset = gemTable->getContentOffset();
        gemTable->reloadData();
        gemTable->setContentOffset(offset, false);
    }
    return hit;
}

void SelectGemWindowWidget::showGemEffect(int gemId) {
    if (effectPane == nullptr) return;
    // Emptied before the checks below, so a gem without a record or without effects leaves a blank
    // pane and not the previous gem's text.
    effectPane->removeAllChildren();
    const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(gemId);
    if (gem == nullptr) return;
    const std::vector<EquipmentEffectDesc> effects = getGemEffectDescs(gemId);
    if (effects.empty()) return;
    float y = effectPane->getContentSize().height;
    // Stacks rows downwards, sharing y by reference: in a pane 300 high, a header of 80 is placed
    // at 220 and a following row of 30 at 190.
    auto place = [this, &y](engine::Widget* row) {
        effectPane->addChild(row);
        y -= row->getContentSize().height;
        row->setPosition(engine::Vec2(0, y));
    };
    engine::Widget* header = nullptr;
    createWidget(header, kHeaderLayout, engine::Vec2(0, 0));
    if (header != nullptr) {
        place(header);
        LanguageDownloaderNode::setText(
            header, "Label_tab",
            LanguageDownloaderTextInfo("161005", gem->getName(),
                                       {toThousandSeparatorString(gem->getColor() + 1), gem->getName()}),
            false);
        LanguageDownloaderNode::setText(header, "Label_down", gem->getDescription(), gem->getDescription(), false);
    }
    for (const EquipmentEffectDesc& effect : effects) {
        engine::Widget* row = nullptr;
        createWidget(row, kEffectLayout, engine::Vec2(0, 0));
        // A row that cannot be made is skipped before place() moves y, so it leaves no gap.
        if (row == nullptr) continue;
        place(row);
        game::ui::setText(row, "Label_left", effect.name);
        game::ui::setText(row, "Label_right", effect.value);
    }
}
