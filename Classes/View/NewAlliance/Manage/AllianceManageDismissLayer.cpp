/*
 * Takes the player from the dismiss button through two nested confirmations to the typed one,
 * whose callback finds the open screen again and starts the request. The reply comes back as a
 * notice, which ends the wait and, if accepted, closes the screens. The popup callbacks capture
 * nothing, so a screen that has gone by then is not found and no request is sent.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/Manage/AllianceManageDismissLayer.h"

#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Manage/AllianceManageScreens.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "2d/Call.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

// The cast also gives null when the tag holds nothing or a screen of another type, so callers need
// just one null check.
AllianceManageDismissLayer* openDismissScreen() {
    return dynamic_cast<AllianceManageDismissLayer*>(
        alliance_manage::screenAt(screen_tag::kAllianceManageDismissLayer));
}

}  // namespace

AllianceManageDismissLayer* AllianceManageDismissLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageDismissLayer());
}

AllianceManageDismissLayer::~AllianceManageDismissLayer() {
    // The observer added in init() captures this, so it must be gone before the object is.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool AllianceManageDismissLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceDismissed(object); }, notice::kUiDismissAllianceOk);
    dismiss.setTurning(false);
    dismiss.endOn({}, {notice::kUiDismissAllianceError});
    addUIMenu("135089");
    confirmButton = alliance_manage::addLeavingPopup(this, &pool, frameWidget, popupWidget, visibleSize,
                                                     {{"135182", "135183", "135184", "135185"}, "B100021", false});
    contentPanel = ui_get_child_widget(popupWidget, "Panel_1");
    return true;
}

bool AllianceManageDismissLayer::onClick(engine::Touch* touch) {
    if (confirmButton == nullptr || !ui_is_clicked(confirmButton, touch)) return false;
    alliance_manage::confirmThen("A200036", "A200037", [] {
        alliance_manage::confirmThen("A200036", "A200039", [] {
            std::shared_ptr<AllianceData> alliance = alliance_manage::ownAlliance();
            // The name as it stands: an alliance named like a text key is typed as named.
            NewAlliancePopupLayer::showDismissConfirm(alliance != nullptr ? alliance->getName() : std::string(),
                                                      engine::Call::create([] {
                                                          if (auto* screen = openDismissScreen()) {
                                                              screen->startDismiss();
                                                          }
                                                      }),
                                                      kTypedPlacement);
        });
    });
    return true;
}

void AllianceManageDismissLayer::startDismiss() {
    dismiss.start(confirmButton, [] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doDismissAlliance();
    });
}

void AllianceManageDismissLayer::onAllianceDismissed(const engine::Notice& object) {
    // An answer that comes when no dismissal is waiting, for instance after the time limit, is
    // dropped and closes nothing.
    if (!isVisible() || !dismiss.isWaiting()) return;
    // The wait ends before the flag is read, so a refused answer also gives the button back.
    dismiss.answered();
    if (!alliance_manage::answerFlag(object)) return;
    if (MainScene* scene = mainScene()) {
        // Closing may release this layer, so nothing from here on uses a member and the delayed
        // alert captures nothing.
        scene->closeAllianceManageDismissLayer();
        scene->closeNewAllianceManageLayer();
        scene->closeNewAllianceLayer();
    }
    alliance_manage::nextFrame([] {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200050", "A200051", nullptr, "B100033");
        }
    });
}
