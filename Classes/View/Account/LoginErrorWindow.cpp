/*
 * Turns an error code into a title, a text and a set of active buttons, using one constant table.
 * updateContent stores the code and fills the widgets; onClicked later reads the stored code, not
 * the widgets, to decide which button counts. Both treat kNewGame as the special case with two
 * buttons and a restart, while the other codes in the table share the centre button.
 */
#include "View/Account/LoginErrorWindow.h"

#include <functional>
#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/GameController.h"
#include "View/Account/AccountWindowParts.h"
#include "base/RefCounted.h"

namespace {

using N = LoginErrorWindow::Names;

struct Content {
    int32_t code;
    const char* title;
    const char* text;
};

// A code needs a row here both to change the texts and to get its taps handled. Codes 101 and 102
// show the same pair of texts; 104 has no row, so contentOf(104) gives null.
constexpr Content kContents[] = {
    {LoginErrorWindow::kRefusedLogin6, "W300044", "W300045"},
    {LoginErrorWindow::kRefusedLogin7, "W300044", "W300045"},
    {LoginErrorWindow::kRefusedLogin15, "W300046", "W300047"},
    {LoginErrorWindow::kEmailNotValid, "W300066", "W300067"},
    {LoginErrorWindow::kNewGame, "A200136", "A200137"},
    {LoginErrorWindow::kPinResetFailed, "W300080", "W300081"},
};

const Content* contentOf(int32_t code) {
    for (const Content& c : kContents) {
        if (c.code == code) return &c;
    }
    return nullptr;
}

}  // namespace

LoginErrorWindow* LoginErrorWindow::create() { return engine::initAutoreleased(new (std::nothrow) LoginErrorWindow()); }

LoginErrorWindow::~LoginErrorWindow() = default;

bool LoginErrorWindow::init() {
    if (!UIWidget::init()) return false;
    account_window::placeRoot(this, rootWidget_, kLayout);
    game::ui::setText(rootWidget_, N::kTitle, "");
    game::ui::setText(rootWidget_, N::kText, "");
    game::ui::hide(rootWidget_, N::kLeftButton);
    game::ui::hide(rootWidget_, N::kRightButton);
    game::ui::setButtonText(rootWidget_, N::kCentreButton, "B100033");
    return true;
}

void LoginErrorWindow::updateContent(int32_t code) {
    errorCode_ = code;
    const Content* content = contentOf(code);
    if (content == nullptr) return;
    game::ui::setText(rootWidget_, N::kTitle, content->title);
    game::ui::setText(rootWidget_, N::kText, content->text);
    // The window is refilled for each code, so each branch also undoes the other's layout: 101
    // after 107 has to hide the left and right buttons again.
    if (code == kNewGame) {
        game::ui::setButtonText(rootWidget_, N::kLeftButton, "B100034");
        game::ui::setButtonText(rootWidget_, N::kRightButton, "B100033");
        game::ui::hide(rootWidget_, N::kCentreButton);
    } else {
        game::ui::hide(rootWidget_, N::kLeftButton);
        game::ui::hide(rootWidget_, N::kRightButton);
        game::ui::setButtonText(rootWidget_, N::kCentreButton, "B100033");
    }
}

bool LoginErrorWindow::onClicked(engine::Touch* touch) {
    // The start value 0 has no row, so taps before the first updateContent end here.
    if (contentOf(errorCode_) == nullptr) return false;
    if (errorCode_ != kNewGame) {
        if (!ui_child_button_is_clicked(rootWidget_, N::kCentreButton, touch)) return false;
        hideSelf();
        return true;
    }
    if (ui_child_button_is_clicked(rootWidget_, N::kLeftButton, touch)) {
        hideSelf();
        return true;
    }
    if (!ui_child_button_is_clicked(rootWidget_, N::kRightButton, touch)) return false;
    // Hidden first: the restart replaces the scene this window lives in.
    hideSelf();
    // Called through a local copy, because the restart may destroy this window and the restartGame
    // member with it while the function is still running.
    const std::function<void()> restart = restartGame;
    if (restart) {
        restart();
    } else if (GameController* game = GameController::getInstance()) {
        game->doRestartGame();
    }
    return true;
}

void LoginErrorWindow::hideSelf() { setVisible(false); }
