/*
 * Shows one of the player's own marches and keeps it current. showWindow copies the march's ids
 * and stage into members and fills the labels; after that onClick and update look the march up
 * again by queue id, so no pointer to it is held between frames. onClick only queues actions
 * through runLater, while update, scheduled by init, follows the march, rewrites its time and
 * closes the popups.
 */
#include "View/World/Window/WorldSelfMarchWindow.h"

#include <memory>
#include <new>

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ItemController.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "View/World/Window/WorldMarchWindowSupport.h"
#include "base/RefCounted.h"

namespace {

std::shared_ptr<MarchQueue> ownMarch(int queueId) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr ? user->getMarchQueue(queueId) : nullptr;
}

// The march is looked up again when the action runs; one gone meanwhile is
// ignored.
void showBoostLater(int queueId) {
    WorldWindow::runLater([queueId] {
        if (std::shared_ptr<MarchQueue> march = ownMarch(queueId)) WorldController::getInstance()->showBoost(march);
    });
}

// The lambda copies the id, not the window. The shared pointer declared in the if keeps the march
// alive while showTroopFallback works on the reference.
void showRecallLater(int queueId) {
    WorldWindow::runLater([queueId] {
        if (std::shared_ptr<MarchQueue> march = ownMarch(queueId)) WorldController::getInstance()->showTroopFallback(*march);
    });
}

}  // namespace

WorldSelfMarchWindow* WorldSelfMarchWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldSelfMarchWindow());
}

bool WorldSelfMarchWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    scheduleUpdate();
    return true;
}

void WorldSelfMarchWindow::showWindow(const MarchQueue& march) {
    // A refused march leaves the members untouched; on a new window the stage then stays
    // kStageNone, for which onClick answers only Button_4.
    if (!march.isSelf() || !march.isBusy()) return;
    queueId_ = march.getId();
    globalMarchId_ = march.getGlobalId();
    marchStage_ = WorldController::isDepaturing(march) ? kStageDeparting : kStageOther;
    const bool recall = WorldController::canRecall(march);
    engine::Widget* root = rootWidget_;
    game::ui::setRawText(root, "Label_1", world_march_window::ownerLine(march));
    game::ui::setText(root, "Label_3", "301001", {world_march_window::remainingTime(march)});
    // Either Button_1 and Button_2 show as a pair, or Button_5 stands alone with the same caption
    // as Button_2. A departing march that cannot be recalled gets Button_5.
    if (marchStage_ == kStageDeparting && recall) {
        game::ui::setButtonText(root, "Button_1", "B100113");
        game::ui::setButtonText(root, "Button_2", "B100002");
        game::ui::hide(root, "Button_5");
    } else {
        game::ui::hide(root, "Button_1");
        game::ui::hide(root, "Button_2");
        game::ui::setButtonText(root, "Button_5", "B100002");
    }
    if (marchStage_ == kStageDeparting) {
        game::ui::setText(root, "Label_2", "301000", world_march_window::target(march));
    } else {
        game::ui::setText(root, "Label_2", "301002");
    }
}

bool WorldSelfMarchWindow::onClick(engine::Touch* touch) {
    engine::Widget* root = rootWidget_;
    if (ui_child_button_is_clicked(root, "Button_4", touch)) {
        runLater([] {
            if (ItemController* items = ItemController::getInstance()) items->openCityBuffLayer();
        });
        return true;
    }
    const int queueId = queueId_;
    if (marchStage_ == kStageDeparting) {
        const std::shared_ptr<MarchQueue> march = ownMarch(queueId);
        if (!march) return false;
        // Asked anew at the tap, not remembered from showWindow. When it holds, only the pair is
        // tested and Button_5 is never reached.
        if (WorldController::canRecall(*march)) {
            if (ui_child_button_is_clicked(root, "Button_1", touch)) {
                showRecallLater(queueId);
                return true;
            }
            if (ui_child_button_is_clicked(root, "Button_2", touch)) {
                showBoostLater(queueId);
                return true;
            }
            return false;
        }
    }
    if (marchStage_ != kStageNone && ui_child_button_is_clicked(root, "Button_5", touch)) {
        showBoostLater(queueId);
        return true;
    }
    return false;
}

bool WorldSelfMarchWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

void WorldSelfMarchWindow::update(float) {
    const std::shared_ptr<MarchQueue> march = ownMarch(queueId_);
    const int64_t now = world_march_window::now();
    // The null test must come first, since the later terms dereference the march. A march whose
    // end time equals now already counts as over.
    const bool live = march && march->isBusy() && WorldController::canUpdateWindow(*march) && now < march->getEndTime();
    if (live) world_march_window::follow(globalMarchId_);
    // Following happens above this line, so it runs each frame; the label and the closing wait for
    // the refresh frame. With a refresh of five, counts 1 to 4 return here and 5 goes on.
    if (++frameCounter_ % world_march_window::kRefreshFrames != 0) return;
    if (live && rootWidget_ != nullptr) {
        game::ui::setText(rootWidget_, "Label_3", "301001", {world_march_window::remainingTime(*march)});
    } else {
        world_march_window::closeAll(this);
    }
}
