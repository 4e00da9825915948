/*
 * Fills titled panels by cloning hidden templates. InfoTableView keeps a frame layout and a
 * template layout; its two row tables go through prepare, which drops the old rows and sizes the
 * panel, and then addRow, which clones and places one row at a time. IconTableView clones one icon
 * template for each image and lets a layout helper arrange the clones in its frame. Both remember
 * their clones as plain pointers so that the next update can remove them, while the node tree owns
 * them. The layouts are loaded in init, which must succeed before any update.
 */
#include <new>

#include "View/Widget/InfoTableView.h"

#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// Sizes in points. A table of n rows is 42 * n + 82 high, so three rows give 208.
constexpr float kWidth = 640;
constexpr float kRowPitch = 42;
constexpr float kFrameExtra = 82;
constexpr float kLongTextHeight = 740;
constexpr float kIconPanelHeight = 260;
const char* const kDefaultTitleKey = "100297";
const char* const kRowTemplateNames[] = {"panel_row_0_0", "panel_row_2_0", "panel_row_2_1", "panel_row_3_0",
                                         "panel_row_3_1", "panel_row_4_1", "panel_row_6_3"};

// A missing child is logged and skipped, so a layout that lacks one does not make init fail.
void hideChild(engine::Widget* root, const char* name) {
    engine::Widget* child = ui_get_child_widget(root, name);
    if (child == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    child->setVisible(false);
}

}  // namespace

// ---- InfoTableView

InfoTableView* InfoTableView::create() { return engine::initAutoreleased(new (std::nothrow) InfoTableView()); }

// Fails when either layout is missing, which is why the update methods use both pointers without a
// null test.
bool InfoTableView::init() {
    if (!UIWidget::init()) return false;
    addCacheWidget(this, frameWidget_, "inf_1_1", engine::Vec2(0, 0));
    if (frameWidget_ == nullptr) return false;
    for (const char* name : {"button_use", "text_1", "text_2"}) hideChild(frameWidget_, name);
    game::ui::setText(frameWidget_, "text_name", kDefaultTitleKey);
    addCacheWidget(this, rowTemplates_, "inf_2_1", engine::Vec2(0, 0));
    if (rowTemplates_ == nullptr) return false;
    for (const char* name : kRowTemplateNames) hideChild(rowTemplates_, name);
    rowTemplates_->setLocalZOrder(600);
    return true;
}

// Removal from the parent can free a row, so the list is cleared at once and no dangling pointer
// is left for the next call.
void InfoTableView::removeRows() {
    for (engine::Widget* row : rows_) row->removeFromParentAndCleanup(true);
    rows_.clear();
}

// Y runs upwards from the bottom edge, so everything above the rows moves with n. For n = 3 the
// panel is 208 high, "Panel_2" stands at 126 and the rows at 84, 42 and 0. With no rows the height
// is 82. When the template is missing, the old rows are already gone and the panel is resized and
// titled, but the result is null and the callers add nothing.
engine::Widget* InfoTableView::prepare(const std::string& titleKey, std::size_t n, const char* templateName) {
    removeRows();
    const float height = kRowPitch * static_cast<float>(n) + kFrameExtra;
    const engine::Size size(kWidth, height);
    setContentSize(size);
    frameWidget_->setContentSize(size);
    rowTemplates_->setContentSize(size);
    frameWidget_->setPosition(engine::Vec2(0, 0));
    rowTemplates_->setPosition(engine::Vec2(0, 0));
    game::ui::setText(frameWidget_, "text_name", titleKey);
    if (engine::Widget* panel = ui_get_child_widget(frameWidget_, "Panel_2")) {
        const engine::Vec2 at(9, kRowPitch * static_cast<float>(n));
        if (panel->getPosition() != at) panel->setPosition(at);
    } else {
        ENGINE_ASSERT_LOG();
    }
    engine::Widget* model = ui_get_child_widget(rowTemplates_, templateName);
    if (model == nullptr) ENGINE_ASSERT_LOG();
    return model;
}

// Here k counts from 1 at the top and must not exceed n: the subtraction is unsigned and would
// wrap to a huge position. The last row (k = n) lies at 0.
engine::Widget* InfoTableView::addRow(engine::Widget* model, std::size_t k, std::size_t n) {
    engine::Widget* row = widget_clone(model);
    if (row == nullptr) return nullptr;
    addChild(row);
    rows_.push_back(row);
    row->setAnchorPoint(engine::Vec2(0, 0));
    row->setPosition(engine::Vec2(10, kRowPitch * static_cast<float>(n - k)));
    row->setVisible(true);
    return row;
}

void InfoTableView::updateTable(const std::string& titleKey,
                                const std::vector<std::pair<std::string, std::string>>& rows) {
    engine::Widget* model = prepare(titleKey, rows.size(), "panel_row_2_0");
    if (model == nullptr) return;
    for (std::size_t k = 1; k <= rows.size(); ++k) {
        engine::Widget* row = addRow(model, k, rows.size());
        // A row that could not be cloned leaves a gap at its place; the others keep theirs,
        // because a position depends on k and n alone.
        if (row == nullptr) continue;
        game::ui::setText(row, "text_1", rows[k - 1].first);
        game::ui::setText(row, "text_2", rows[k - 1].second);
    }
}

void InfoTableView::updateTable(const std::string& titleKey,
                                const std::vector<std::tuple<std::string, std::string, std::string>>& rows) {
    engine::Widget* model = prepare(titleKey, rows.size(), "panel_row_3_0");
    if (model == nullptr) return;
    // The icons are hidden on the template, before the first clone is made from it. The null test
    // above has to come first, since the lookup starts from the template.
    hideChild(model, "icon_1");
    hideChild(model, "icon_2");
    for (std::size_t k = 1; k <= rows.size(); ++k) {
        engine::Widget* row = addRow(model, k, rows.size());
        if (row == nullptr) continue;
        game::ui::setText(row, "text_1", std::get<0>(rows[k - 1]));
        game::ui::setText(row, "text_2", std::get<1>(rows[k - 1]));
        game::ui::setText(row, "text_3", std::get<2>(rows[k - 1]));
    }
}

// The long-text form has a fixed height and no rows. Hiding the template layout does not affect a
// later row table, because rows are children of this widget and addRow shows them itself.
void InfoTableView::updateTable(const std::string& titleKey, const std::string& textKey) {
    removeRows();
    setContentSize(engine::Size(kWidth, kLongTextHeight));
    game::ui::setText(frameWidget_, "text_name", titleKey);
    game::ui::setText(frameWidget_, "text_1", textKey);
    frameWidget_->setPosition(engine::Vec2(0, 0));
    frameWidget_->setVisible(true);
    rowTemplates_->setPosition(engine::Vec2(0, 0));
    rowTemplates_->setVisible(false);
}

// ---- IconTableView

IconTableView* IconTableView::create() { return engine::initAutoreleased(new (std::nothrow) IconTableView()); }

bool IconTableView::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(kWidth, kIconPanelHeight));
    addCacheWidget(this, iconTemplate_, "stronghold_1_1", engine::Vec2(0, 0));
    if (iconTemplate_ == nullptr) return false;
    // The whole template stays hidden, so updateTable has to show every clone itself.
    iconTemplate_->setVisible(false);
    hideChild(iconTemplate_, "icon_use_2");
    addCacheWidget(this, frameWidget_, "stronghold_2_1", engine::Vec2(0, 0));
    if (frameWidget_ == nullptr) return false;
    frameWidget_->setContentSize(engine::Size(kWidth, kIconPanelHeight));
    return true;
}

void IconTableView::updateTable(const std::string& titleKey, const std::vector<std::string>& images,
                                const std::vector<int>& numbers) {
    for (engine::Widget* icon : icons_) icon->removeFromParentAndCleanup(true);
    icons_.clear();
    game::ui::setText(frameWidget_, "text_name", titleKey);
    // A mismatch is logged but not fatal: the images decide how many icons appear. Three images
    // with two numbers give a third icon without a number, and surplus numbers are ignored.
    if (images.size() != numbers.size()) ENGINE_ASSERT_LOG();
    for (std::size_t i = 0; i < images.size(); ++i) {
        engine::Widget* icon = widget_clone(iconTemplate_);
        if (icon == nullptr) continue;
        addChild(icon);
        icons_.push_back(icon);
        icon->setLocalZOrder(600);
        icon->setVisible(true);
        ui_set_image(icon, "icon_use_1", images[i]);
        // The number as it is, never a text key; a missing one shows nothing.
        if (i < numbers.size()) game::ui::setRawText(icon, "text_num", num_to_text(numbers[i]));
    }
    // The helper gets the complete list of icons, so it runs after the loop, and the frame's
    // height is read after it to give this widget the same height.
    ui_stronghold_2_add_stronghold_1(frameWidget_, icons_);
    setContentSize(engine::Size(kWidth, frameWidget_->getContentSize().height));
}
