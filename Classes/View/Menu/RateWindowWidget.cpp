/*
 * Builds the rating popup from its layout and turns taps first into a star count, then into one of
 * two outcomes: the store's page or a support conversation. A star tap only stores and lights the
 * choice; the send button acts on the stored number, tells the server and runs the owner's
 * callback last. Closing is left to the host, which asks canBeClosed.
 */
#include "View/Menu/RateWindowWidget.h"

#include <new>
#include <string>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Plugin/HelpshiftSDK.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "View/Menu/Side/SideSources.h"
#include "base/RefCounted.h"

RateWindowWidget* RateWindowWidget::create() { return engine::initAutoreleased(new (std::nothrow) RateWindowWidget()); }

bool RateWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    game::ui::setText(rootWidget_, "Label_table", "203100");
    game::ui::setText(rootWidget_, "Label_1", "203101");
    game::ui::setText(rootWidget_, "Label_2", "203102");
    game::ui::show(rootWidget_, "Button_bt");
    game::ui::setButtonText(rootWidget_, "Button_bt", "B100252");
    sendButton_ = ui_get_child_widget(rootWidget_, "Button_bt");
    for (int i = 1; i <= kStars; ++i) {
        // A panel the layout lacks is skipped, so a star's number is its place among the panels
        // found, and lightStars checks its count against that size.
        engine::Widget* panel = ui_get_child_widget(rootWidget_, "Panel_" + std::to_string(i));
        if (panel != nullptr) starPanels_.push_back(panel);
    }
    lightStars(0);
    return true;
}

bool RateWindowWidget::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

void RateWindowWidget::lightStars(int count) {
    if (count < 0 || static_cast<size_t>(count) > starPanels_.size()) return;
    // All stars are put out first so that a lower choice also clears the higher ones: going from 5
    // to 2 hides five images, then shows indexes 0 and 1.
    for (engine::Widget* panel : starPanels_) game::ui::hide(panel, "Image_b");
    for (int i = 0; i < count; ++i) game::ui::show(starPanels_[static_cast<size_t>(i)], "Image_b");
}

bool RateWindowWidget::onClick(engine::Touch* touch) {
    for (size_t i = 0; i < starPanels_.size(); ++i) {
        if (ui_is_clicked(starPanels_[i], touch)) {
            starsChosen_ = static_cast<int>(i) + 1;
            lightStars(starsChosen_);
            return true;
        }
    }
    if (!ui_button_is_clicked(sendButton_, touch)) return false;
    if (starsChosen_ > 4) {
        // The store's rating page, when the server's link passes the link rule.
        GameUser* user = GameUser::getInstance();
        const std::string url = user != nullptr ? user->getRatingURL() : std::string();
        if (side::checkServerUrl(url, "rating")) {
            if (VUVIVO* platform = VUVIVO::getInstance()) platform->openUrl(url);
        }
    } else if (const auto& support = HelpshiftSDK::getInstance()) {
        support->showConversation({"star"});
    }
    side::sendRate();
    // The callback may close the popup and destroy this widget together with onOkClicked; the
    // local copy lives until the call returns. Nothing after the call may touch a member.
    std::function<void()> done = onOkClicked;
    done();
    return true;
}
