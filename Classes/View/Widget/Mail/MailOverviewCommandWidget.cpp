/*
 * Keeps the set of checked ids and draws it on whichever panel the mail category picked.
 * updateCommand must name a panel first: until then currentPanel is null, taps are refused and
 * nothing is drawn, though ids can already be collected. A tap is matched against the check-all
 * box, then the panel's buttons, and leaves through a callback. Changes to the ids end in
 * updateCheckStatus, which redraws the mark and the count.
 */
#include "View/Widget/Mail/MailOverviewCommandWidget.h"

#include <algorithm>
#include <map>
#include <new>
#include <utility>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "ui/Widget.h"
#include "base/RefCounted.h"

namespace {

using N = MailOverviewCommandWidget::Names;
using Buttons = std::map<int, const char*>;  // by ButtonType, ascending

// The buttons of each panel; "Image_11" writes in the inbox and collects elsewhere.
const std::map<std::string, Buttons>& panels() {
    // The key is both the panel's name in the layout and the value kept in panelName, so onClick
    // finds the buttons of the shown panel directly.
    static const std::map<std::string, Buttons> table = {
        {"Panel_1",
         {{MailOverviewCommandWidget::DELETE, "Image_Delete"},
          {MailOverviewCommandWidget::READ, "Image_12"},
          {MailOverviewCommandWidget::WRITE, "Image_11"}}},
        {"Panel_3", {{MailOverviewCommandWidget::DELETE, "Image_Delete"}, {MailOverviewCommandWidget::READ, "Image_12"}}},
        {"Panel_6",
         {{MailOverviewCommandWidget::DELETE, "Image_Delete"},
          {MailOverviewCommandWidget::READ, "Image_12"},
          {MailOverviewCommandWidget::COLLECT, "Image_11"}}},
    };
    return table;
}

// Null means the category has no panel of its own; updateCommand then keeps the name it had.
const char* panelOf(MailType type) {
    switch (type) {
        case kMailTypeInbox: return "Panel_1";
        case kMailTypeBattleReport:
        case kMailTypeAlliance: return "Panel_3";
        case kMailTypeSystem:
        case kMailTypeOfficial: return "Panel_6";
        default: return nullptr;
    }
}

}  // namespace

MailOverviewCommandWidget* MailOverviewCommandWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailOverviewCommandWidget());
}

MailOverviewCommandWidget::~MailOverviewCommandWidget() = default;

bool MailOverviewCommandWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, layout, kLayout, engine::Vec2(0, kBottom));
    setAnchorPoint(engine::Vec2(0, 0));
    if (layout != nullptr) setContentSize(layout->getContentSize());
    return true;
}

engine::Widget* MailOverviewCommandWidget::currentPanel() const {
    return panelName.empty() || layout == nullptr ? nullptr : ui_get_child_widget(layout, panelName);
}

void MailOverviewCommandWidget::updateCommand(MailType type) {
    if (const char* name = panelOf(type)) panelName = name;
    if (panelName.empty()) return;
    // Reset before clearCheckedMailIds at the end, which redraws the mark from this flag on the
    // panel just shown.
    allChecked = false;
    for (int i = 1; i <= 6; ++i) game::ui::hide(layout, "Panel_" + std::to_string(i));
    game::ui::show(layout, panelName);
    clearCheckedMailIds();
}

bool MailOverviewCommandWidget::onClick(engine::Touch* touch) {
    engine::Widget* panel = currentPanel();
    if (panel == nullptr) return false;
    // Only the flag flips here. The ids are the screen's to add or clear in onCheckAll, and those
    // calls redraw the mark and the count.
    if (ui_is_clicked(ui_get_child_widget(ui_get_child_widget(panel, N::kCheckAllPanel), N::kCheckAll), touch)) {
        allChecked = !allChecked;
        onCheckAll(allChecked);
        return true;
    }
    const auto buttons = panels().find(panelName);
    if (buttons != panels().end()) {
        // The table is static, so a callback that switches the panel does not disturb this loop,
        // which returns right after the call.
        for (const auto& [type, image] : buttons->second) {
            if (!ui_is_clicked(ui_get_child_widget(panel, image), touch)) continue;
            switch (type) {
                case DELETE: onDelete(checkedIds); break;
                case READ: onRead(checkedIds); break;
                case WRITE: onWrite(); break;
                case COLLECT: onCollect(checkedIds); break;
                default: break;
            }
            return true;
        }
    }
    // The panel takes every tap on it, even off its buttons.
    return ui_is_clicked(panel, touch);
}

void MailOverviewCommandWidget::addCheckedMailId(int id) {
    // A second add of the same id changes nothing, so the count shows distinct mails.
    if (std::find(checkedIds.begin(), checkedIds.end(), id) == checkedIds.end()) checkedIds.push_back(id);
    updateCheckStatus();
}

void MailOverviewCommandWidget::addCheckedMailIds(const Ids& ids) {
    for (int id : ids) addCheckedMailId(id);
}

void MailOverviewCommandWidget::removeCheckedMailId(int id) {
    const auto found = std::find(checkedIds.begin(), checkedIds.end(), id);
    // Unchecking one mail ends the all-checked state; an id that was not checked leaves the flag
    // alone.
    if (found != checkedIds.end()) {
        allChecked = false;
        checkedIds.erase(found);
    }
    updateCheckStatus();
}

void MailOverviewCommandWidget::clearCheckedMailIds() {
    // The swap also releases the list's storage. allChecked is not touched, so a caller that wants
    // the mark gone resets it itself, as updateCommand does.
    Ids().swap(checkedIds);
    updateCheckStatus();
}

void MailOverviewCommandWidget::updateCheckStatus() {
    engine::Widget* panel = currentPanel();
    if (panel == nullptr) return;
    game::ui::setVisible(panel, N::kCheckAllMark, allChecked);
    game::ui::setRawText(panel, N::kCount, toThousandSeparatorString(static_cast<int>(checkedIds.size())));
}
