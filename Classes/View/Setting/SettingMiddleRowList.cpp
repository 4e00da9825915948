/*
 * Fits a list between the screen's borders and then stacks rows cloned from one template. layOut
 * has to run first, because it sets the actualHeight that addRow reads for a row's position and
 * raises after each row. addRow does not call resize() itself.
 */
#include "View/Setting/SettingMiddleRowList.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "ui/Widget.h"

void SettingMiddleRowList::layOut() {
    layOutBetweenBorders(getUIResourceMenuHeight(), 150);
    actualHeight = topBorder + bottomBorder;
    resize();
}

engine::Widget* SettingMiddleRowList::addRow(engine::Widget* templateRow, const char* panelName,
                                             const std::string& icon, const std::string& nameKey,
                                             const std::string& buttonKey) {
    if (templateRow == nullptr || container == nullptr) return nullptr;
    engine::Widget* row = templateRow->clone();
    if (row == nullptr) return nullptr;
    // With viewHeight 1000 and actualHeight 250 the first row lands at y 646 and the next, with
    // actualHeight now 354, at 542.
    initWidget(row, engine::Vec2(0, viewHeight - actualHeight - kRowHeight));
    container->addChild(row);
    game::ui::show(row, "panel_background");
    // The clone carries the panels of other lists too, so each one but panelName is hidden.
    for (const char* name : {"panel_information", "panel_mail", "panel_news", "panel_people", "panel_alliance",
                             "panel_Binding", "panel_rank", "panel_blacklist", "panel_Language"}) {
        game::ui::setVisible(row, name, std::string(name) == panelName);
    }
    engine::Widget* panel = ui_get_child_widget(row, panelName);
    game::ui::setImage(panel, "icon_Binding", icon);
    game::ui::setText(panel, "text_Binding_name", nameKey);
    game::ui::setButtonText(panel, "Button_Binding", buttonKey);
    actualHeight += kRowHeight;
    return row;
}
