/*
 * Builds a popup from a layout, leaves one of its six text panels visible and runs a stored
 * callback when the confirm button is clicked. init fills the texts and keeps the button that
 * onClick later tests. updateWindow sets the callback; until then a click runs an empty default.
 * One label and one image appear only for a player whose tips record no earlier join.
 */
#include "View/Building/JoinAllianceWindowWidget.h"

#include <new>
#include <utility>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "base/Log.h"
#include "base/RefCounted.h"

JoinAllianceWindowWidget* JoinAllianceWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) JoinAllianceWindowWidget());
}

bool JoinAllianceWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    // A widget the layout lacks is its fault: reported here, under init.
    for (const char* name : {"Panel_bg", "Button_4", "Label_3", "Panel_t1", "Panel_t2", "Panel_t3", "Panel_t4",
                             "Panel_t5", "Panel_t6", "Label_1", "Label_4", "Label_5", "Label_71", "Image_78",
                             "Button_8"}) {
        if (ui_get_child_widget(rootWidget_, name) == nullptr) {
            engine::Log::error("JoinAllianceWindowWidget: the layout has no %s", name);
            ENGINE_ASSERT_LOG();
        }
    }
    engine::Widget* background = ui_get_child_widget(rootWidget_, "Panel_bg");
    if (background != nullptr) background->setVisible(true);
    game::ui::hide(background, "Button_4");
    game::ui::setText(background, "Label_3", "136400");
    // The layout holds six alternative panels; with these five hidden only "Panel_t4" remains.
    for (const char* name : {"Panel_t1", "Panel_t2", "Panel_t3", "Panel_t5", "Panel_t6"})
        game::ui::hide(rootWidget_, name);
    engine::Widget* panel = ui_get_child_widget(rootWidget_, "Panel_t4");
    if (panel != nullptr) panel->setVisible(true);
    // Searched from the panel, because "Label_3" is also a name used under "Panel_bg".
    game::ui::setText(panel, "Label_1", "136401");
    game::ui::setText(panel, "Label_3", "136402");
    game::ui::setText(panel, "Label_4", "136403");
    game::ui::setText(panel, "Label_5", "136404");
    const bool firstJoin = neverJoinedAlliance();
    game::ui::setText(panel, "Label_71", "136405");
    game::ui::setVisible(panel, "Label_71", firstJoin);
    game::ui::setVisible(panel, "Image_78", firstJoin);
    game::ui::show(panel, "Button_8");
    game::ui::setButtonText(panel, "Button_8", "B100033");
    confirmButton_ = ui_get_child_widget(panel, "Button_8");
    return true;
}

// A missing entry and a value of zero or less both count as never joined; a value of 1 makes this
// false.
bool JoinAllianceWindowWidget::neverJoinedAlliance() {
    const engine::ValueMap& tips = GameUser::getInstance()->getTips();
    auto it = tips.find("joined_alliance");
    return it == tips.end() || it->second.asInt() <= 0;
}

void JoinAllianceWindowWidget::updateWindow(std::function<void()> callback) {
    // An empty callback becomes one that does nothing, because onClick calls it unchecked and
    // calling an empty std::function throws.
    onConfirm = callback ? std::move(callback) : [] {};
}

bool JoinAllianceWindowWidget::onClick(engine::Touch* touch) {
    if (!ui_button_is_clicked(confirmButton_, touch)) return false;
    // Runs a copy, so the callback may replace onConfirm through updateWindow, or release this
    // widget, without destroying the function being executed. No member is touched after the call.
    std::function<void()> action = onConfirm;
    action();
    return true;
}
