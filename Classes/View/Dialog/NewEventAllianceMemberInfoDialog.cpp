/*
 * Fills one popup window from a ranking row and turns a tap on its buttons into the next screen.
 * The static show gets the dialog through the main scene and hands the row to showWindow, which
 * keeps a copy in memberScore. onWindowClick works from that copy, since the caller's row is only
 * borrowed for the call. An action takes its values, closes the dialog and queues the rest on the
 * scheduler, so the queued step never touches the dialog.
 */
#include "View/Dialog/NewEventAllianceMemberInfoDialog.h"

#include <new>
#include <string>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ItemController.h"
#include "Data/GameUser.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "ui/Widget.h"

namespace {
// Hands the step to the scheduler instead of calling it inside the tap's handling. The step must
// carry its own values, because the dialog may be gone by the time it runs.
void later(std::function<void()> step) { engine::Director::getInstance().getScheduler().runOnGlThread(std::move(step)); }
}  // namespace

NewEventAllianceMemberInfoDialog* NewEventAllianceMemberInfoDialog::create() {
    return engine::initAutoreleased(new (std::nothrow) NewEventAllianceMemberInfoDialog());
}

NewEventAllianceMemberInfoDialog* NewEventAllianceMemberInfoDialog::getPopupLayer() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return nullptr;
    scene->showNewEventAllianceMemberInfoDialog();
    return scene->getNewEventAllianceMemberInfoDialog();
}

void NewEventAllianceMemberInfoDialog::show(const EventMemberScore& row) {
    if (NewEventAllianceMemberInfoDialog* dialog = getPopupLayer()) dialog->showWindow(row);
}

void NewEventAllianceMemberInfoDialog::showWindow(const EventMemberScore& row) {
    // Has to come first: it loads the layout if there is none yet and keeps the window hidden
    // while its texts change.
    initWindow();
    memberScore = row;
    if (rootWidget == nullptr) return;
    showFilledWindow();
    engine::Widget* background = game::ui::getWidget(rootWidget, "Panel_bg");
    game::ui::show(background, "Label_3");
    game::ui::setText(background, "Label_3", "135155");
    engine::Widget* actions = game::ui::getWidget(rootWidget, "Panel_t1");
    // Each fill shows all three again, because the loaded layout is kept between calls and an
    // earlier own row may have hidden two of them.
    const char* buttons[][2] = {{"Button_5", "B100194"}, {"Button_6", "B100039"}, {"Button_7", "B100193"}};
    for (const auto& button : buttons) {
        game::ui::show(actions, button[0]);
        game::ui::setButtonText(actions, button[0], button[1]);
    }
    GameUser* user = GameUser::getInstance();
    // An empty id never counts as the player's own, so such a row keeps all three buttons, as does
    // any row while there is no user. With "42" on both sides own is true and only Button_6 stays.
    const bool own = !row.id.empty() && user != nullptr && row.id == user->getId();
    if (own) {
        game::ui::hide(actions, "Button_5");
        game::ui::hide(actions, "Button_7");
    }
}

bool NewEventAllianceMemberInfoDialog::onWindowClick(engine::Touch* touch) {
    engine::Widget* background = game::ui::getWidget(rootWidget, "Panel_bg");
    engine::Widget* actions = game::ui::getWidget(rootWidget, "Panel_t1");
    if (ui_button_is_clicked(game::ui::getWidget(background, "Button_4"), touch)) {
        closeLayer();
        return true;
    }
    // Copied before closeLayer and captured by value below, so no step depends on memberScore
    // outliving the close.
    const std::string id = memberScore.id;
    const std::string nickname = memberScore.nickname;
    const int server = memberScore.worldServerId;
    if (ui_button_is_clicked(game::ui::getWidget(actions, "Button_5"), touch)) {
        closeLayer();
        later([id, nickname] {
            // The scene is looked up when the step runs, not captured at the tap, and without one
            // the step does nothing.
            MainScene* scene = mainScene();
            if (scene == nullptr) return;
            if (MailWriteLayer* mail = scene->getMailWriteLayer()) mail->setReceiveLordInfo({{id, nickname}});
            scene->showMailWriteLayer();
        });
        return true;
    }
    if (ui_button_is_clicked(game::ui::getWidget(actions, "Button_6"), touch)) {
        closeLayer();
        later([id] {
            MainScene* scene = mainScene();
            if (scene == nullptr) return;
            if (NewLordInfoLayer* profile = scene->getNewLordInfoLayer()) profile->updateLordInfo(id);
            scene->showNewLordInfoLayer();
        });
        return true;
    }
    if (ui_button_is_clicked(game::ui::getWidget(actions, "Button_7"), touch)) {
        closeLayer();
        later([id, server, nickname] {
            if (ItemController* items = ItemController::getInstance()) items->showGiftMode(id, server, nickname);
        });
        return true;
    }
    return false;
}

void NewEventAllianceMemberInfoDialog::closeLayer() {
    if (MainScene* scene = mainScene()) scene->closeNewEventAllianceMemberInfoDialog();
}
