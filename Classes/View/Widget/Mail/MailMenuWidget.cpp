/*
 * Loads the bar's layout once in init and refills it on each updateMenu. updateMenu hands the mail
 * to the shared commands object first, then reads the neighbours back from it to dim or light the
 * arrows. A tap in onClick goes to the host's back callback or to that same commands object, so
 * the arrows step from the mail given last. Without a layout the bar still exists but takes no
 * taps.
 */
#include "View/Widget/Mail/MailMenuWidget.h"

#include <map>
#include <new>
#include <utility>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

namespace {

using N = MailMenuWidget::Names;

// Mail subtype to title key. Several subtypes share a key, such as 19 to 22 with "130302", and a
// subtype with no entry gets an empty title.
const std::map<int, const char*>& titleKeys() {
    static const std::map<int, const char*> keys = {
        {1, "131502"},  {2, "130301"},  {3, "131402"},  {4, "110011"},  {5, "130502"},  {6, "130602"},
        {7, "130904"},  {9, "130802"},  {10, "130700"}, {11, "131200"}, {12, "131004"}, {13, "130201"},
        {14, "130202"}, {16, "131100"}, {19, "130302"}, {20, "130302"}, {21, "130302"}, {22, "130302"},
        {23, "130400"}, {24, "131316"}, {25, "130302"}, {26, "130302"}, {27, "130301"}, {28, "130301"},
        {29, "130301"}, {30, "130301"}, {31, "130302"}, {32, "130302"}, {33, "130302"}, {34, "130302"},
    };
    return keys;
}

// A missing neighbour dims the button but never hides it, so the arrows keep their place.
void brighten(engine::Widget* button, bool bright) {
    if (button == nullptr) return;
    button->setVisible(true);
    button->setBright(bright);
}

}  // namespace

MailMenuWidget* MailMenuWidget::create() { return engine::initAutoreleased(new (std::nothrow) MailMenuWidget()); }

MailMenuWidget* MailMenuWidget::addTo(engine::Node* host, float hostHeight, std::function<void()> onBack) {
    MailMenuWidget* menu = create();
    if (menu == nullptr || host == nullptr) return nullptr;
    menu->setLocalZOrder(2000);
    // The host's height less the resource bar's height, so a host of 1000 under a bar of 100 puts
    // the menu at y 900.
    menu->setPosition(engine::Vec2(0, hostHeight - getUIResourceMenuHeight()));
    menu->onBackButtonClicked = std::move(onBack);
    host->addChild(menu);
    return menu;
}

bool MailMenuWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, layout, kLayout, engine::Vec2(0, 0));
    // A missing layout does not fail init: the widget is still returned, and the other methods
    // check layout before using it.
    if (layout == nullptr) {
        ENGINE_ASSERT_LOG();
        return true;
    }
    layout->setLocalZOrder(2000);
    game::ui::setRawText(layout, N::kTitle, "");
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(layout->getContentSize());
    UIMenuTopLayer::addUIMenu("", false, false);
    for (const char* hidden : {"Button_4", "Button_12", "Button_13", "Button_14", "Button_15"}) {
        if (ui_get_child_widget(layout, hidden) == nullptr) ENGINE_ASSERT_LOG();
        game::ui::hide(layout, hidden);
    }
    game::ui::show(layout, N::kArrows);
    prevButton = ui_get_child_widget(layout, N::kPrev);
    nextButton = ui_get_child_widget(layout, N::kNext);
    if (prevButton == nullptr || nextButton == nullptr) ENGINE_ASSERT_LOG();
    return true;
}

bool MailMenuWidget::onClick(engine::Touch* touch) {
    if (layout == nullptr) return false;
    if (ui_child_is_clicked(layout, N::kBack, touch)) {
        onBackButtonClicked();
        return true;
    }
    if (ui_button_is_clicked(prevButton, touch)) {
        commands.openPrevMail();
        return true;
    }
    if (ui_button_is_clicked(nextButton, touch)) {
        commands.openNextMail();
        return true;
    }
    return false;
}

void MailMenuWidget::updateMenu(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
    // Must come before the arrows are drawn, since getPrevMail and getNextMail answer from this
    // state. It also runs without a layout, so getCommands stays current.
    commands.updateCommands(mail, type, place);
    if (layout == nullptr) return;
    game::ui::setText(layout, N::kTitle, getTitle(mail));
    brighten(prevButton, commands.getPrevMail() != nullptr);
    brighten(nextButton, commands.getNextMail() != nullptr);
}

std::string MailMenuWidget::getTitle(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return "";
    const auto key = titleKeys().find(mail->getSubType());
    return key != titleKeys().end() ? key->second : "";
}
