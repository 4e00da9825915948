/*
 * Places the two layouts the alliance picker screens share and titles the bar's button. Each
 * layout goes into a slot the caller passes in, and addBottomBar hands back the button that a
 * screen then gives to setTitle. A failed button lookup is logged and comes back as null, which
 * setTitle accepts, so the two calls can be chained without a test between them.
 */
#include "View/NewAlliance/Join/AlliancePickerFrame.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace alliance_picker_frame {

namespace {
constexpr const char* kBackgroundLayout = "new/general_4_1";
constexpr const char* kBottomBarLayout = "new/mission_new_06_1";
constexpr float kBottomBarY = 150;
}  // namespace

void addBackground(engine::Node* parent, engine::Widget*& slot, const engine::Size& size) {
    addScreenBackground(parent, slot, kBackgroundLayout, size);
}

engine::Button* addBottomBar(engine::Node* parent, engine::Widget*& slot) {
    addWidget(parent, slot, kBottomBarLayout, engine::Vec2(0, kBottomBarY));
    engine::Widget* panel = ui_get_child_widget(slot, "Panel_4");
    // "Panel_5" is looked up only for the log; the button depends on "Panel_4" alone.
    if (panel == nullptr || ui_get_child_widget(slot, "Panel_5") == nullptr) ENGINE_ASSERT_LOG();
    game::ui::show(slot, "Panel_4");
    game::ui::hide(slot, "Panel_5");
    engine::Button* button = ui_get_child_button(panel, "Button_3");
    if (button == nullptr) ENGINE_ASSERT_LOG();
    return button;
}

void setTitle(engine::Button* button, const std::string& key) {
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    button->setVisible(true);
    const std::string title = game::ui::getText(key);
    if (button->getTitleText() != title) button->setTitleText(title);
}

}  // namespace alliance_picker_frame
