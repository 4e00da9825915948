/*
 * Runs the paging bar: it turns taps and typed numbers into calls of the owner's callback and
 * redraws itself only when setPageNum is called. A request therefore changes nothing here until
 * the owner answers with the new page and total. The number box comes and goes separately from the
 * layout, closed and rebuilt by the join window's notices, so code that uses it has to expect
 * null.
 */
#include "View/NewAlliance/Join/NewAllianceDownPageWidget.h"

#include <cstdlib>
#include <new>

#include "Constants/DeviceConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Plugin/InputHelper.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/TextField.h"

namespace {

// The destructor walks this list to unregister, so it must name the same notices that init
// registers. A name left out would keep a callback holding a dangling pointer to the widget.
const char* const kObserved[] = {UI_KEYBOARD_DID_HIDE,
                                 NewAllianceDownPageWidget::kJoinWindowOpen,
                                 NewAllianceDownPageWidget::kJoinWindowClose};

struct ButtonAction {
    const char* name;
    int action;
};
// Tested in this order; "Button_5" is the last page, "Button_6" the next.
const ButtonAction kButtons[] = {{"Button_3", NewAllianceDownPageWidget::FIRST},
                                 {"Button_4", NewAllianceDownPageWidget::BEFORE},
                                 {"Button_5", NewAllianceDownPageWidget::END},
                                 {"Button_6", NewAllianceDownPageWidget::AFTER}};

}  // namespace

NewAllianceDownPageWidget* NewAllianceDownPageWidget::create() {
    auto* pager = new (std::nothrow) NewAllianceDownPageWidget();
    if (pager == nullptr) return nullptr;
    if (!pager->init()) {
        delete pager;
        return nullptr;
    }
    pager->autorelease();
    return pager;
}

// The notification centre can be gone before the last widgets at shutdown; there is nothing left
// to unregister from then.
NewAllianceDownPageWidget::~NewAllianceDownPageWidget() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    for (const char* name : kObserved) engine::NotificationCenter::getInstance().removeObserver(this, name);
}

bool NewAllianceDownPageWidget::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onKeyboardDidHide(object); }, UI_KEYBOARD_DID_HIDE);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onNewJoinAllianceWindowOpen(object); }, kJoinWindowOpen);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onNewJoinAllianceWindowClose(object); }, kJoinWindowClose);
    addPoolWidget(this, &pool, layout, kLayoutName, engine::Vec2(0, 0));
    // A missing layout does not fail init: the widget exists but stays empty, and the methods that
    // need the layout test it first.
    if (layout == nullptr) {
        ENGINE_ASSERT_LOG();
        return true;
    }
    // Left disabled: its buttons would take the taps for themselves, and the
    // bar's taps go through onClick's hit tests.
    openEditBox();
    // Until its owner's first page the bar offers no page to go to.
    setPageNum(currentPage, totalPages);
    return true;
}

// Nothing here reopens the box when the widget enters again; that takes a join window close notice
// or a call of openEditBox.
void NewAllianceDownPageWidget::onExit() {
    closeEditBox();
    TouchChainMiddleLayer::onExit();
}

void NewAllianceDownPageWidget::setPageNum(int page, int total) {
    currentPage = page;
    totalPages = total;
    if (layout == nullptr) return;
    if (page == 0) {
        layout->setVisible(false);
        return;
    }
    layout->setVisible(true);
    if (editBox != nullptr) editBox->setText(std::to_string(page));
    // The single page has to be tested first, because it also matches page == total, which would
    // leave the first and previous buttons showing. For 1 of 1 all four are hidden, for 5 of 5
    // next and last, for 1 of 5 first and previous, and for 3 of 5 none.
    bool first = true, before = true, end = true, after = true;
    if (page == 1 && total == 1) {
        first = before = end = after = false;
    } else if (page == total) {
        end = after = false;
    } else if (page == 1) {
        first = before = false;
    }
    game::ui::setVisible(layout, "Button_3", first);
    game::ui::setVisible(layout, "Button_4", before);
    game::ui::setVisible(layout, "Button_5", end);
    game::ui::setVisible(layout, "Button_6", after);
}

bool NewAllianceDownPageWidget::onClick(engine::Touch* touch) {
    // Page 0 hides the layout, and a hidden bar must let taps through to whatever else handles
    // them.
    if (layout == nullptr || !layout->isVisible()) return false;
    for (const ButtonAction& button : kButtons) {
        if (!ui_child_button_is_clicked(layout, button.name, touch)) continue;
        if (pageCallback) pageCallback(button.action, 0);
        return true;
    }
    return false;
}

void NewAllianceDownPageWidget::editBoxEditingDidBegin(engine::EditBox* /*box*/) {}

void NewAllianceDownPageWidget::editBoxReturn(engine::EditBox* box) {
    setPositionY(originalHeight);
    if (box == nullptr) return;
    // Leading blanks, then the digits up to the first other character.
    const int page = std::atoi(box->getText().c_str());
    // On page 3 of 12, typing 7 reports page 7, while 0, 13, 3 or letters (read as 0) report
    // nothing and the box goes back to 3. An accepted number stays in the box until the owner
    // calls setPageNum.
    if (page > 0 && page <= totalPages && page != currentPage) {
        if (pageCallback) pageCallback(PAGE, page);
        return;
    }
    box->setText(std::to_string(currentPage));
}

void NewAllianceDownPageWidget::openEditBox() {
    // An open box is kept, so a close notice with no open notice before it does no harm.
    if (editBox != nullptr || layout == nullptr) return;
    engine::Widget* panel = ui_get_child_widget(layout, "Panel_text");
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setText(panel, "Label_page", "135114");
    engine::TextField* field = ui_get_child_textfield(panel, "TextField_18");
    if (field == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    editBox = createEditBox(field, this, "build_new_9patch_03.png");
    if (editBox == nullptr) return;
    panel->addChild(editBox);
    // The page may have changed while the box was closed, when setPageNum had no box to write to,
    // so a new box starts from the stored page.
    editBox->setText(std::to_string(currentPage));
    editBox->setFontColor(engine::Color3B(0, 0, 0));
    editBox->setInputMode(engine::EditBox::InputMode::SingleLine);
    editBox->setReturnType(engine::EditBox::ReturnType::Done);
}

void NewAllianceDownPageWidget::closeEditBox() {
    if (editBox != nullptr) {
        editBox->setVisible(false);
        editBox->closeKeyboard();
        editBox->removeFromParent();
        // The panel may have held the last reference, so the pointer must not outlive the removal;
        // null is also what lets openEditBox build a new box.
        editBox = nullptr;
    }
    InputHelper::closeInput();
}

void NewAllianceDownPageWidget::onKeyboardDidHide(const engine::Notice& /*object*/) { setPositionY(originalHeight); }

void NewAllianceDownPageWidget::onNewJoinAllianceWindowOpen(const engine::Notice& /*object*/) { closeEditBox(); }

void NewAllianceDownPageWidget::onNewJoinAllianceWindowClose(const engine::Notice& /*object*/) { openEditBox(); }
