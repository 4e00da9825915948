/*
 * Builds the sections that mail reports are put together from: tips, titles, a lord block, tables
 * and lists. Most start in initSection, which attaches a layout as root and takes over its size,
 * and then have their labels filled by an update method. Tables and lists add one line widget per
 * entry from the bottom up, compute the new height from a base, and lift the headings by the extra
 * height through keepHeaderOnTop. Their line pointers are only borrowed from root, so the number
 * table, the resource list and the troop list drop them on exit and before refilling.
 */
#include "View/Widget/Mail/MailReportWidgets.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/UIPoolManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Given to roots attached with addPlainWidget, for which the code here sets position and order
// itself.
constexpr int kZOrder = 500;
constexpr float kListWidth = 640;
// Height of a list with one line or none; it is also the height from which keepHeaderOnTop
// measures its lift.
constexpr float kListBaseHeight = 120;
// The y of the lowest line; the others are stacked above it.
constexpr float kListBottom = 17;

// Keeps the widget and its root at the same size, so that code placing the widget sees the height
// the content really has. root may be null, widget may not.
void setSize(engine::Widget* widget, engine::Widget* root, const engine::Size& size) {
    if (root != nullptr) root->setContentSize(size);
    widget->setContentSize(size);
}

// A fresh line laid out bottom-left at (0, y) under parent.
engine::Widget* addLine(engine::Widget* parent, const char* layout, float y) {
    engine::Widget* line = nullptr;
    addWidget(parent, line, layout, engine::Vec2(0, y));
    return line;
}

// format must contain exactly one %s. Results longer than 95 characters are cut off rather than
// written past the buffer.
std::string formatted(const char* format, const std::string& value) {
    char text[96];
    std::snprintf(text, sizeof(text), format, value.c_str());
    return text;
}

}  // namespace

// A count of zero or less gives an empty string, so its cell stays blank. An approximate 50
// becomes "~50", an exact one "50".
std::string getTroopText(int count, bool approximate) {
    if (count <= 0) return "";
    const std::string number = toThousandSeparatorString(count);
    return approximate ? formatted("~%s", number) : number;
}

// Has no special case for zero, unlike getTroopText: level 0 gives "LV.0", and a caller that wants
// a blank must test for it first.
std::string getLevelText(int level) { return formatted("LV.%s", toThousandSeparatorString(level)); }

// Fails only when UIWidget::init fails. A layout that could not be attached still counts as
// success with a null root, which is why the update methods test root before using it directly.
// With prepare false, position and drawing order are set here.
bool MailReportSectionWidget::initSection(const char* layout, bool prepare) {
    if (!UIWidget::init()) return false;
    if (prepare) {
        addWidget(this, root, layout, engine::Vec2(0, 0));
    } else {
        addPlainWidget(this, root, layout);
    }
    setAnchorPoint(engine::Vec2(0, 0));
    if (root == nullptr) return true;
    if (!prepare) {
        root->setPosition(engine::Vec2(0, 0));
        root->setLocalZOrder(kZOrder);
    }
    setContentSize(root->getContentSize());
    return true;
}

// Moves everything in root except the given lines, which already have absolute positions.
// headerLift remembers the lift applied so far, and only the difference is added: going from 120
// to a height of 200 raises the headings by 80, going on to 160 lowers them by 40, and repeating
// 160 moves nothing.
void MailReportSectionWidget::keepHeaderOnTop(float height, const std::vector<engine::Widget*>& lines) {
    if (root == nullptr) return;
    const float lift = std::max(0.0f, height - kListBaseHeight);
    const float by = lift - headerLift;
    headerLift = lift;
    if (by == 0) return;
    for (engine::Node* child : root->getChildren()) {
        if (std::find(lines.begin(), lines.end(), child) != lines.end()) continue;
        child->setPositionY(child->getPositionY() + by);
    }
}

// Tip.
MailReportTipWidget* MailReportTipWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportTipWidget());
}
bool MailReportTipWidget::init() { return initSection(kLayout, true); }
void MailReportTipWidget::updateWidget(const std::string& text) { game::ui::setText(root, "Label_3", text); }

// Title and one or two lines.
MailReportInfosWidget* MailReportInfosWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportInfosWidget());
}
bool MailReportInfosWidget::init() { return initSection(kLayout, true); }

// One text gives a height of 118 with the second label hidden, two give 145. With any other number
// of texts only the title changes.
void MailReportInfosWidget::updateInfos(const std::string& title, const std::vector<std::string>& infos) {
    game::ui::setText(root, "Label_3", title);
    if (infos.size() == 1) {
        game::ui::hide(root, "Label_6");
        game::ui::setText(root, "Label_5", infos[0]);
        setSize(this, root, engine::Size(640, 118));
    } else if (infos.size() == 2) {
        game::ui::setText(root, "Label_5", infos[0]);
        game::ui::setText(root, "Label_6", infos[1]);
        setSize(this, root, engine::Size(640, 145));
    }
}

// Lord block.
MailReportLordInfoWidget* MailReportLordInfoWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportLordInfoWidget());
}
bool MailReportLordInfoWidget::init() { return initSection(kLayout, false); }

// Fits the text label to its text and passes the difference in height on to the section. If the
// label was 40 high and the text measures 100, root grows by 60; a later text measuring 70 shrinks
// it by 30, because the label's height then starts at 100.
void MailReportLordInfoWidget::updateWidget(const std::string& image, const std::string& name,
                                            const std::string& text) {
    game::ui::setImage(root, "Image_3", image);
    // A player's name, shown as written.
    game::ui::setRawText(root, "Label_4", name);
    engine::Text* label = ui_get_child_text(root, "Label_6");
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // Saved before the label is resized, as both the width to wrap at and the old height are
    // needed below.
    const engine::Size before = label->getContentSize();
    // The label gets a tall area for the moment, so that the text can wrap at the old width and be
    // measured without being limited by the old height.
    label->setTextAreaSize(engine::Size(before.width, 300));
    label->setContentSize(engine::Size(before.width, 300));
    game::ui::setText(root, "Label_6", text);
    const float measured = label->getTextRenderInfo().height;
    label->setTextAreaSize(engine::Size(before.width, measured));
    label->setContentSize(engine::Size(before.width, measured));
    const engine::Size rootSize = root->getContentSize();
    root->setContentSize(engine::Size(rootSize.width, rootSize.height + measured - before.height));
    setContentSize(root->getContentSize());
}

// Two-column title row.
MailReportRowTitleWidget* MailReportRowTitleWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportRowTitleWidget());
}

bool MailReportRowTitleWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, root, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (root == nullptr) return true;
    setContentSize(root->getContentSize());
    game::ui::show(root, "Image_2");
    return true;
}

void MailReportRowTitleWidget::updateWidget(const std::string& title, const std::string& value) {
    game::ui::setText(root, "Label_3", title);
    game::ui::setText(root, "Label_4", value);
}

// Number table.
MailReportRowTextNumWidget* MailReportRowTextNumWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportRowTextNumWidget());
}

// Replaces the layout's own size with the fixed base size from which updateWidget computes its
// height.
bool MailReportRowTextNumWidget::init() {
    if (!initSection(kLayout, true)) return false;
    setSize(this, root, engine::Size(kWidth, kBaseHeight));
    return true;
}

// Removing a row may destroy it, as the parent's reference goes away, so the pointers must not be
// kept. Swapping with an empty vector also gives the storage back.
void MailReportRowTextNumWidget::clearRows() {
    for (engine::Widget* row : rows) row->removeFromParent();
    std::vector<engine::Widget*>().swap(rows);
}

// Rows are gone after leaving the scene; a table that is shown again needs another updateWidget to
// get them back.
void MailReportRowTextNumWidget::onExit() {
    clearRows();
    UIWidget::onExit();
}

// The other overloads and updateWidgetLevel all end up here with their values turned into text.
// Old rows are removed first, so the table can be refilled as often as needed.
void MailReportRowTextNumWidget::updateWidget(const std::string& title, const std::string& value,
                                              const ReportTextRows& list) {
    clearRows();
    game::ui::setText(root, "Label_3", title);
    game::ui::setText(root, "Label_4", value);
    if (root == nullptr) return;
    const int n = static_cast<int>(list.size());
    // Number of steps beyond the first row, which fits in the base height: 0 and 1 rows give 0, 3
    // rows give 2.
    const int k = n >= 2 ? n - 1 : 0;
    for (int i = 0; i < n; ++i) {
        // Counts down so that the first entry is at the top: with three rows the first sits two
        // steps above kBottom and the last exactly on it.
        engine::Widget* row = addLine(root, kRowLayout, kBottom + kRowStep * static_cast<float>(k - i));
        if (row == nullptr) continue;
        game::ui::setText(row, "Label_7", std::get<0>(list[i]));
        game::ui::setText(row, "Label_8", std::get<1>(list[i]));
        rows.push_back(row);
    }
    // Computed from the base height and not from the current size, so repeated updates do not add
    // up.
    setSize(this, root, engine::Size(kWidth, kBaseHeight + kRowStep * static_cast<float>(k)));
    keepHeaderOnTop(kBaseHeight + kRowStep * static_cast<float>(k), rows);
}

// The headline value is the sum of the counts, so 1200 and 300 give the total for 1500. It carries
// no "~" even if some rows are approximate. The sum is wider than the counts to avoid overflow.
void MailReportRowTextNumWidget::updateWidget(const std::string& title, const ReportCountRows& list) {
    long long sum = 0;
    for (const auto& row : list) sum += std::get<1>(row);
    updateWidget(title, toThousandSeparatorString(sum), list);
}

// A row with a count of zero or less keeps its name and its place, but its value is blank.
void MailReportRowTextNumWidget::updateWidget(const std::string& title, const std::string& value,
                                              const ReportCountRows& list) {
    ReportTextRows texts;
    texts.reserve(list.size());
    for (const auto& row : list) texts.emplace_back(std::get<0>(row), getTroopText(std::get<1>(row), std::get<2>(row)));
    updateWidget(title, value, texts);
}

// The headline is the sum of the levels: 3 and 5 give "LV.8". getLevelText takes an int, so the
// sum has to fit in one.
void MailReportRowTextNumWidget::updateWidgetLevel(const std::string& title, const ReportLevelRows& list) {
    long long sum = 0;
    ReportTextRows texts;
    for (const auto& row : list) {
        sum += std::get<1>(row);
        texts.emplace_back(std::get<0>(row), getLevelText(std::get<1>(row)));
    }
    updateWidget(title, getLevelText(static_cast<int>(sum)), texts);
}

// The caller supplies the headline here, and levels of zero or less are left blank, whereas the
// overload above would print them as "LV.0".
void MailReportRowTextNumWidget::updateWidgetLevel(const std::string& title, const std::string& value,
                                                   const ReportLevelRows& list) {
    ReportTextRows texts;
    for (const auto& row : list) {
        texts.emplace_back(std::get<0>(row), std::get<1>(row) > 0 ? getLevelText(std::get<1>(row)) : "");
    }
    updateWidget(title, value, texts);
}

// Time table.
MailReportRowTextTimeWidget* MailReportRowTextTimeWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailReportRowTextTimeWidget());
}
bool MailReportRowTextTimeWidget::init() { return initSection(kLayout, true); }

// lookUp tells whether the values are language keys or finished text; the names are treated as
// keys in both cases. Rows are added without removing earlier ones and the height grows from the
// current size, so fill a widget only once.
void MailReportRowTextTimeWidget::placeRows(const std::string& title,
                                            const std::vector<std::pair<std::string, std::string>>& values,
                                            bool lookUp) {
    game::ui::setText(root, "Label_3", title);
    if (root == nullptr) return;
    const int n = static_cast<int>(values.size());
    const int k = n >= 2 ? n - 1 : 0;
    for (int i = 0; i < n; ++i) {
        engine::Widget* row = addLine(root, MailReportRowTextNumWidget::kRowLayout,
                                      kListBottom + MailReportRowTextNumWidget::kRowStep * static_cast<float>(k - i));
        if (row == nullptr) continue;
        game::ui::setText(row, "Label_7", values[i].first);
        if (lookUp) {
            game::ui::setText(row, "Label_8", values[i].second);
        } else {
            game::ui::setRawText(row, "Label_8", values[i].second);
        }
        rows.push_back(row);
    }
    // The first row uses room that the section already has, so only the k further rows add height.
    const engine::Size size = getContentSize();
    setSize(this, root,
            engine::Size(size.width, size.height + MailReportRowTextNumWidget::kRowStep * static_cast<float>(k)));
}

// Numbers are formatted here and written raw, since a string of digits could otherwise be taken
// for a language key.
void MailReportRowTextTimeWidget::updateWidget(const std::string& title, ReportNumberRows list) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& row : list) values.emplace_back(std::get<0>(row), num_to_int_string(std::get<1>(row)));
    placeRows(title, values, false);
}

// Here the values are keys themselves and go through the language table.
void MailReportRowTextTimeWidget::updateWidget(const std::string& title, ReportTextRows list) {
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& row : list) values.emplace_back(std::get<0>(row), std::get<1>(row));
    placeRows(title, values, true);
}

// Header picture.
NewMailReportPictureWidget* NewMailReportPictureWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportPictureWidget());
}

bool NewMailReportPictureWidget::init() {
    if (!UIWidget::init()) return false;
    addPlainWidget(this, root, kLayout);
    setAnchorPoint(engine::Vec2(0, 0));
    if (root == nullptr) return true;
    root->setPosition(engine::Vec2(0, 0));
    root->setLocalZOrder(kZOrder);
    setContentSize(root->getContentSize());
    return true;
}

void NewMailReportPictureWidget::updatePicture(const std::string& title, const std::string& image) {
    game::ui::setText(root, "Label_5", title);
    game::ui::setImage(root, "Image_4", image);
}

// Resource list.
NewMailReportResourceWidget* NewMailReportResourceWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportResourceWidget());
}

bool NewMailReportResourceWidget::init() {
    if (!initSection(kLayout, true)) return false;
    setSize(this, root, engine::Size(kListWidth, kListBaseHeight));
    return true;
}

// The line is handed to the pool before it is removed, because removal drops the parent's
// reference, which may be the last one.
void NewMailReportResourceWidget::clearLines() {
    for (engine::Widget* line : lines) {
        UIPoolManager::getInstance()->recycleWidget(line);
        line->removeFromParent();
    }
    std::vector<engine::Widget*>().swap(lines);
}

void NewMailReportResourceWidget::onExit() {
    clearLines();
    UIWidget::onExit();
}

// An empty list changes the titles and removes the old lines, but leaves size and headings where
// they were. With three entries the lines sit at 17 plus two steps, 17 plus one step, and 17.
void NewMailReportResourceWidget::updateResource(const std::pair<std::string, std::string>& titles,
                                                 const std::vector<ReportResource>& list) {
    clearLines();
    game::ui::setText(root, "Label_3", titles.first);
    game::ui::setText(root, "Label_4", titles.second);
    if (root == nullptr || list.empty()) return;
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        engine::Widget* line = addLine(root, kLineLayout, kListBottom + kLineStep * static_cast<float>(n - 1 - i));
        if (line == nullptr) continue;
        lines.push_back(line);
        const ReportResource& resource = list[i];
        ImageDownloaderNode::setImage(line, "Image_6", resource.icon, "icon_material_0000", false);
        if (engine::Widget* icon = ui_get_child_widget(line, "Image_6")) {
            // Read after the picture was set. Width 70 gives scale 0.5 and width 140 gives 70 /
            // 140 * 0.5 = 0.25, both 35 on screen; the test for zero or less also avoids a
            // division by zero.
            const float width = icon->getContentSize().width;
            // Shown 35 wide whatever the picture's width; a zero width keeps the plain half scale.
            const double scale = width == 70 || width <= 0 ? 0.5 : 70.0 / width * 0.5;
            icon->setScale(static_cast<float>(scale));
        }
        LanguageDownloaderNode::setText(line, "Label_7", resource.name, resource.name, false);
        // The count is already text and is shown without a lookup.
        game::ui::setRawText(line, "Label_8", resource.count);
    }
    setSize(this, root, engine::Size(kListWidth, kListBaseHeight + kLineStep * static_cast<float>(n - 1)));
    keepHeaderOnTop(kListBaseHeight + kLineStep * static_cast<float>(n - 1), lines);
}

// Troop list.
NewMailReportTroopsWidget* NewMailReportTroopsWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportTroopsWidget());
}

bool NewMailReportTroopsWidget::init() {
    if (!initSection(kLayout, true)) return false;
    setSize(this, root, engine::Size(kListWidth, kListBaseHeight));
    return true;
}

// Lines are only detached here and do not go back to the pool as those of the resource list do.
void NewMailReportTroopsWidget::clearLines() {
    for (engine::Widget* line : lines) line->removeFromParent();
    std::vector<engine::Widget*>().swap(lines);
}

void NewMailReportTroopsWidget::onExit() {
    clearLines();
    UIWidget::onExit();
}

// A missing "name" or "info" key leaves that field empty instead of failing, so the line is still
// shown.
NewMailReportTroopsWidget::SoldierInfo NewMailReportTroopsWidget::getSoldierInfo(const engine::ValueMap& entry) {
    SoldierInfo info;
    const auto name = entry.find("name");
    const auto text = entry.find("info");
    if (name != entry.end()) info.name = name->second.asString();
    if (text != entry.end()) info.info = text->second.asString();
    return info;
}

// The name goes through the language table; the info text is written as it stands.
void NewMailReportTroopsWidget::updateItem(engine::Widget* line, const engine::ValueMap& entry) {
    const SoldierInfo info = getSoldierInfo(entry);
    game::ui::setText(line, "Label_7", info.name);
    game::ui::setRawText(line, "Label_8", info.info);
}

// Unlike updateResource, an empty list is carried through to the end, so the size returns to the
// base height and the headings come back down.
void NewMailReportTroopsWidget::updateTroops(const std::pair<std::string, std::string>& titles,
                                             const std::vector<engine::ValueMap>& entries) {
    clearLines();
    game::ui::setText(root, "Label_3", titles.first);
    game::ui::setText(root, "Label_4", titles.second);
    if (root == nullptr) return;
    const int n = static_cast<int>(entries.size());
    for (int i = 0; i < n; ++i) {
        engine::Widget* line = addLine(root, kLineLayout, kListBottom + kLineStep * static_cast<float>(n - 1 - i));
        if (line == nullptr) continue;
        updateItem(line, entries[i]);
        lines.push_back(line);
    }
    // Without troops the list takes its base height: its headings and one empty line's room.
    const float height = kListBaseHeight + kLineStep * static_cast<float>(std::max(0, n - 1));
    setSize(this, root, engine::Size(kListWidth, height));
    // Comes after the lines are in the list, as they would otherwise be lifted along with the
    // headings. For four troops the lift is exactly three line steps.
    keepHeaderOnTop(height, lines);
}
