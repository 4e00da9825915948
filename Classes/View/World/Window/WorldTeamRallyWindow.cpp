/*
 * Offers the rally times as a radio group whose whole state is one number, selectedRallyTime_.
 * init ties each panel found in the layout to an option number; a tap in doOnClickAndStay changes
 * the number, and showSelection redraws the check marks from it. onClickAndClose posts the number
 * or closes the battle layer.
 */
#include "View/World/Window/WorldTeamRallyWindow.h"

#include <map>
#include <new>
#include <string>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

WorldTeamRallyWindow* WorldTeamRallyWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldTeamRallyWindow()); }

bool WorldTeamRallyWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    engine::Widget* root = rootWidget_;
    game::ui::setText(root, "Label_top", "301600");
    game::ui::setText(root, "Label_20", "301601");
    game::ui::setButtonText(root, "Button_left", "B100034");
    game::ui::setButtonText(root, "Button_right", "B100033");
    selectedRallyTime_ = 1;
    // Ordered by panel name, which is the options' order.
    static const std::map<std::string, std::string> kCaptions = {
        {"Panel_1", "301602"}, {"Panel_2", "301603"}, {"Panel_3", "301604"},
        {"Panel_4", "301605"}, {"Panel_5", "301606"}};
    int option = 0;
    for (const auto& [panelName, caption] : kCaptions) {
        // Counted before the null test, so a missing panel leaves a gap and shifts nothing:
        // without Panel_2, Panel_3 is still option 3.
        ++option;
        engine::Widget* panel = ui_get_child_widget(root, panelName);
        if (panel == nullptr) continue;
        panel->setVisible(true);
        game::ui::show(panel, "Image_1");
        game::ui::setText(panel, "Label_1", caption);
        engine::Widget* check = ui_get_child_widget(panel, "Image_2");
        // The panel is never null here, but the check mark may be, which is why showSelection
        // tests it.
        rallyTimeCheckBoxes_.push_back(TeamRallyCheckBox{panel, check, option});
    }
    showSelection();
    return true;
}

void WorldTeamRallyWindow::showSelection() {
    for (const TeamRallyCheckBox& box : rallyTimeCheckBoxes_) {
        if (box.check != nullptr) box.check->setVisible(box.option == selectedRallyTime_);
    }
}

bool WorldTeamRallyWindow::doOnClickAndStay(engine::Touch* touch) {
    for (const TeamRallyCheckBox& box : rallyTimeCheckBoxes_) {
        if (!ui_is_clicked(box.panel, touch)) continue;
        selectedRallyTime_ = box.option;
        showSelection();
        return true;
    }
    return NewWorldWindow::doOnClickAndStay(touch);
}

bool WorldTeamRallyWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, "Button_left", touch)) {
        if (MainScene* scene = mainScene()) scene->closeBattleLayer();
        return true;
    }
    if (ui_child_button_is_clicked(rootWidget_, "Button_right", touch)) {
        engine::ValueMap answer;
        // The answer carries the option number, not a duration: the third panel posts 3. The map
        // is a local, so the address handed over is good only until this block ends.
        answer["rally_time"] = engine::Value(selectedRallyTime_);
        engine::NotificationCenter::getInstance().postNotification(notice::kUiTeamRallyTimeSelected, &answer);
        return true;
    }
    return false;
}
