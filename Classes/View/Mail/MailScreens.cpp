/*
 * Builds the parts that the mail screens share and hands them back through the caller's pointers.
 * The header is built only into an empty slot, so a screen may ask for it on every refresh; the
 * frame has no such guard and is meant for one call per screen.
 */
#include "View/Mail/MailScreens.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Constants/ui/text.h"
#include "Constants/ui/widget_util.h"
#include "View/Widget/Mail/MailMenuWidget.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "base/Geometry.h"
#include "ui/Widget.h"

namespace mail_screens {

void addHeader(engine::Node* parent, engine::Widget*& slot, float visibleHeight, const std::string& titleKey,
               std::initializer_list<const char*> shown) {
    if (slot != nullptr) return;
    addWidget(parent, slot, kHeaderLayout, engine::Vec2(0, visibleHeight - getUIResourceMenuHeight()));
    if (slot == nullptr) return;
    slot->setLocalZOrder(kHeaderZOrder);
    game::ui::setText(slot, "Label_5", titleKey);
    for (const char* action : {"Button_4", "Button_12", "Button_13", "Button_14", "Button_15", "Panel_7"}) {
        // Compares the text, as equal literals in different files need not share an address.
        const bool show = std::any_of(shown.begin(), shown.end(),
                                      [action](const char* name) { return std::strcmp(name, action) == 0; });
        game::ui::setVisible(slot, action, show);
    }
}

void addFrame(engine::Node* screen, const engine::Size& size, engine::Widget*& background, MailMenuWidget*& menu,
              NewMailReportTitleWidget*& title, std::function<void()> onBack) {
    menu = MailMenuWidget::addTo(screen, size.height, std::move(onBack));
    addScreenBackground(screen, background, "new/general_4_1", size);
    title = NewMailReportTitleWidget::create();
    if (title == nullptr) return;
    // With a height of 1000 and a resource bar of 100, the strip's y is 1000 - 100 - 80 = 820.
    title->setPosition(engine::Vec2(0, size.height - getUIResourceMenuHeight() - kTitleHeight));
    title->setLocalZOrder(500);
    screen->addChild(title);
}

}  // namespace mail_screens
