/*
 * Builds the recipient picker and routes the taps on its buttons and tabs. Both lists are made in
 * init and stay alive, so switching tabs only changes which one is visible. After init,
 * updateLords chooses the visible list and has it fill itself, while selectTab changes only the
 * look of the tabs, so a tab tap calls both. The tick lives in the lists; confirm reads it from
 * the visible one, hands it to the compose screen and then closes.
 */
#include <new>

#include "View/Mail/Inbox/MailAddLordLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Mail/Inbox/MailAddLordTableViewLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

using N = MailAddLordLayer::Names;
}  // namespace

MailAddLordLayer* MailAddLordLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailAddLordLayer());
}

MailAddLordLayer::~MailAddLordLayer() = default;

bool MailAddLordLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    const engine::Size size = getContentSize();
    const float menu = getUIResourceMenuHeight();
    mail_screens::addHeader(this, header, visibleSize.height, "131604", {N::kConfirm});
    addScreenBackground(this, background, kBackgroundLayout, size);
    addWidget(this, tabBar, kTabLayout, engine::Vec2(0, size.height - menu - kTabBarHeight));
    if (tabBar != nullptr) {
        // Each tab panel holds a lit and an unlit image, each with its own label. Both labels get
        // their text here, so selectTab only has to swap the images. A missing panel is logged and
        // skipped, and the other tab still gets its text.
        for (const auto& [tab, key] : {std::pair<const char*, const char*>{N::kMembersTab, "131603"},
                                       std::pair<const char*, const char*>{N::kContactsTab, "131604"}}) {
            engine::Widget* panel = ui_get_child_widget(tabBar, tab);
            if (panel == nullptr) {
                ENGINE_ASSERT_LOG();
                continue;
            }
            game::ui::setText(ui_get_child_widget(panel, N::kTabOff), N::kTabText, key);
            game::ui::setText(ui_get_child_widget(panel, N::kTabOn), N::kTabText, key);
        }
        selectTab(true);
    }
    membersList = addList(400, true);
    contactsList = addList(401, false);
    return true;
}

// The z-order doubles as the touch priority: 400 for the members, 401 for the contacts. The list
// gets the height that the menu, the tab bar (90) and the bottom strip (80) leave: on a layer 960
// high with a menu of 100 that is 690. A list that can't be made comes back as null, which the
// other methods check for.
MailAddLordTableViewLayer* MailAddLordLayer::addList(int zOrder, bool visible) {
    MailAddLordTableViewLayer* list = MailAddLordTableViewLayer::create();
    if (list == nullptr) return nullptr;
    const engine::Size size = getContentSize();
    list->setAnchorPoint(engine::Vec2(0, 0));
    list->setPosition(engine::Vec2(0, 0));
    list->setContentSize(
        engine::Size(size.width, size.height - getUIResourceMenuHeight() - kTabBarHeight - kListBottom));
    list->setLocalZOrder(zOrder);
    list->setTouchChainPriority(zOrder);
    list->setTouchChainEnabled(true);
    list->setVisible(visible);
    addChild(list);
    addTouchChainNode(list);
    return list;
}

// Writes both images of both tabs, so it doesn't matter which tab was lit before.
void MailAddLordLayer::selectTab(bool members) {
    engine::Widget* on = ui_get_child_widget(tabBar, members ? N::kMembersTab : N::kContactsTab);
    engine::Widget* off = ui_get_child_widget(tabBar, members ? N::kContactsTab : N::kMembersTab);
    game::ui::show(on, N::kTabOn);
    game::ui::hide(on, N::kTabOff);
    game::ui::show(off, N::kTabOff);
    game::ui::hide(off, N::kTabOn);
}

// Hides both lists first, so at most one is visible afterwards, which getSelectLordIdVector relies
// on. An unknown type is still stored in showType but shows nothing. A list shown for a second
// time rebuilds its rows, so going back to a tab drops the tick made there.
void MailAddLordLayer::updateLords(int type) {
    showType = type;
    if (membersList != nullptr) membersList->setVisible(false);
    if (contactsList != nullptr) contactsList->setVisible(false);
    MailAddLordTableViewLayer* list = type == MailAddLordTableViewLayer::SHOW_MEMBERS    ? membersList
                                      : type == MailAddLordTableViewLayer::SHOW_CONTACTS ? contactsList
                                                                                         : nullptr;
    if (list == nullptr) return;
    list->setVisible(true);
    list->updateUiType(static_cast<MailAddLordTableViewLayer::EMALTVLShowType>(type));
}

std::vector<std::pair<std::string, std::string>> MailAddLordLayer::getSelectLordIdVector() const {
    if (membersList != nullptr && membersList->isVisible()) return membersList->getSelectLordIdVector();
    if (contactsList != nullptr && contactsList->isVisible()) return contactsList->getSelectLordIdVector();
    return {};
}

bool MailAddLordLayer::onClick(engine::Touch* touch) {
    // Stands before the button checks, so back and confirm are held too, even when the waiting
    // list is the hidden one.
    if ((membersList != nullptr && membersList->isRequesting()) ||
        (contactsList != nullptr && contactsList->isRequesting())) {
        return true;
    }
    MainScene* scene = mainScene();
    if (header != nullptr && ui_button_is_clicked(ui_get_child_button(header, N::kBack), touch)) {
        if (scene != nullptr) scene->closeMailAddLordLayer();
        return true;
    }
    if (tabBar != nullptr && ui_is_clicked(ui_get_child_widget(tabBar, N::kMembersTab), touch)) {
        selectTab(true);
        updateLords(MailAddLordTableViewLayer::SHOW_MEMBERS);
        return true;
    }
    if (tabBar != nullptr && ui_is_clicked(ui_get_child_widget(tabBar, N::kContactsTab), touch)) {
        selectTab(false);
        updateLords(MailAddLordTableViewLayer::SHOW_CONTACTS);
        return true;
    }
    if (header != nullptr && ui_button_is_clicked(ui_get_child_button(header, N::kConfirm), touch)) {
        if (scene != nullptr) {
            // The tick is read before the close, which removes this layer. With nothing ticked the
            // compose screen receives an empty vector.
            if (MailWriteLayer* compose = scene->getMailWriteLayer()) compose->setReceiveLordInfo(getSelectLordIdVector());
            scene->closeMailAddLordLayer();
        }
        return true;
    }
    return false;
}
