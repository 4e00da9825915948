/*
 * Asks whether the hero should join a march and answers with one of two notifications. init fills
 * the layout with the hero's head and the texts, and the click handlers look up the buttons under
 * the same rootWidget_. Answers go through battle_tip::postLater, so their receivers run outside
 * the click handler.
 */
#include "View/World/Battle/TakeHeroWindow.h"

#include <new>

#include "Constants/WorldConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "View/World/Battle/BattleTipPost.h"
#include "base/RefCounted.h"

TakeHeroWindow* TakeHeroWindow::create() { return engine::initAutoreleased(new (std::nothrow) TakeHeroWindow()); }

TakeHeroWindow::~TakeHeroWindow() = default;

bool TakeHeroWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    if (rootWidget_ == nullptr) return false;
    GameUser* user = GameUser::getInstance();
    // The head is optional: without a user or a hero the window still opens with the layout's own
    // picture.
    if (const std::shared_ptr<General> hero = user != nullptr ? user->getGeneral() : nullptr) {
        game::ui::setHeroHead(rootWidget_, Names::kHead, hero->getHead());
    }
    game::ui::setText(rootWidget_, Names::kTitle, "301100");
    game::ui::setText(rootWidget_, Names::kText, "301101");
    game::ui::setText(rootWidget_, Names::kHint, "301102");
    game::ui::setButtonText(rootWidget_, Names::kWithout, "B100160");
    game::ui::setButtonText(rootWidget_, Names::kWith, "B100161");
    return true;
}

bool TakeHeroWindow::onClickAndClose(engine::Touch* touch) {
    // Closing posts nothing, so whoever waits for an answer gets neither notification.
    if (ui_child_button_is_clicked(rootWidget_, Names::kClose, touch)) return true;
    if (ui_child_button_is_clicked(rootWidget_, Names::kWithout, touch)) {
        battle_tip::postLater(UI_WORLD_WILL_NOT_TAKE_HERO);
        return true;
    }
    if (ui_child_button_is_clicked(rootWidget_, Names::kWith, touch)) {
        battle_tip::postLater(UI_WORLD_WILL_TAKE_HERO);
        return true;
    }
    return false;
}

bool TakeHeroWindow::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(rootWidget_, touch); }
