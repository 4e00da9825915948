// The popup layer's duties for the whole game: the auto-retry overlay while
// the connection supervisor retries or reconnects, the reconnect window when
// it gives up, and the back key with its ask-to-leave window.

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "2d/FadeOut.h"
#include "2d/Sequence.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Tutorial/TutorialUIManager.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/InputHelper.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Window/AbstractWindowWidget.h"
#include "View/Window/NetworkReconnectWindow.h"
#include "base/Log.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

constexpr float kExitFadeDuration = 0.3f;

// Runs last in endRetry, once the windows and screens are closed, so the tutorial starts over on
// the bare city view.
void restartNewUserTutorial() {
    TutorialUIManager* tutorial = TutorialUIManager::getInstance();
    tutorial->syncNewUserTutorial();
    tutorial->initNewUserTutorial();
}

}  // namespace

// ---- The auto-retry overlay.

void PopupLayer::initAutoRetryProgressWidget() {
    // Built on the first retry and kept; beginRetry and endRetry only show and hide it afterwards.
    if (autoRetryProgressWidget != nullptr) return;
    addWidget(this, autoRetryProgressWidget, kAutoRetryLayout, engine::Vec2(0, 0));
    if (autoRetryProgressWidget == nullptr) return;
    autoRetryProgressWidget->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centred across and 70% of the way up: in a layer of 640 by 1000 the middle of the widget
    // stands at (320, 700).
    autoRetryProgressWidget->setPosition(
        engine::Vec2(0.5f * getContentSize().width, 0.7f * getContentSize().height));
    autoRetryProgressWidget->setLocalZOrder(kDialogZOrder);
    autoRetryProgressWidget->setGlobalZOrder(kDialogZOrder);
    for (const char* name : {kAutoRetryText, kAutoRetryBar}) requiredChild(autoRetryProgressWidget, name, __func__);
}

// The confirmation is dismissed before the scene is looked up, so its cancel action runs even when
// there is no main scene to reset.
void PopupLayer::resetMainScene() {
    dismissConfirm();
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    scene->closeUILayers();
    scene->switchToCityMode();
}

// The overlay's visibility doubles as the "already retrying" mark: a second start, such as a
// reconnect during a retry, returns at once and does not reset the bar or close the windows again.
void PopupLayer::beginRetry() {
    if (autoRetryProgressWidget != nullptr && autoRetryProgressWidget->isVisible()) return;
    InputHelper::closeInput();
    closeAllWindows();
    resetMainScene();
    initAutoRetryProgressWidget();
    if (autoRetryProgressWidget != nullptr) {
        autoRetryProgressWidget->setVisible(true);
        game::ui::setText(autoRetryProgressWidget, kAutoRetryText, "901102");
        // The widget is reused, so the bar would otherwise start from where the last retry left
        // it.
        if (engine::LoadingBar* bar = ui_get_child_loadingbar(autoRetryProgressWidget, kAutoRetryBar)) {
            bar->setPercent(0);
        }
    }
    // The confirm and back windows show this mask without setting its opacity; here it is put back
    // to the default first.
    if (maskLayer != nullptr) {
        maskLayer->setOpacity(kDefaultMaskOpacity);
        maskLayer->setVisible(true);
    }
}

// In normal play only the overlay and mask go away and the player stays in the city view that
// beginRetry switched to. During the new-user tutorial, windows and screens are closed again and
// the tutorial is restarted.
void PopupLayer::endRetry() {
    if (autoRetryProgressWidget != nullptr) autoRetryProgressWidget->setVisible(false);
    hideMask();
    if (!NewTutorialConfig::isInNewUserTutorial()) return;
    InputHelper::closeInput();
    closeAllWindows();
    resetMainScene();
    restartNewUserTutorial();
}

// Gives up: the overlay makes way for the reconnect window. Open windows are closed and the mask
// is hidden before showWindow, so neither step can undo what showing the new window puts up.
// Unlike beginRetry it leaves the main scene as it is.
void PopupLayer::expireRetry() {
    InputHelper::closeInput();
    closeAllWindows();
    if (autoRetryProgressWidget != nullptr) autoRetryProgressWidget->setVisible(false);
    hideMask();
    AbstractWindowWidget* window = NetworkReconnectWindow::create();
    if (window == nullptr) return;
    showWindow(window);
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
}

// Retrying and reconnecting share one overlay and the same three steps, so an end or expiry notice
// of either kind takes the overlay down.
void PopupLayer::onAppWillAutoRetry(const engine::Notice&) { beginRetry(); }
void PopupLayer::onAppDidAutoRetry(const engine::Notice&) { endRetry(); }
void PopupLayer::onAppAutoRetryExpired(const engine::Notice&) { expireRetry(); }
void PopupLayer::onAppWillAutoReconnect(const engine::Notice&) { beginRetry(); }
void PopupLayer::onAppDidAutoReconnect(const engine::Notice&) { endRetry(); }
void PopupLayer::onAppAutoReconnectExpired(const engine::Notice&) { expireRetry(); }

// ---- The back key and the back window.

void PopupLayer::onBackPressed(const engine::Notice&) {
    if (NewTutorialConfig::isInEnforcedTutorial()) return;
    MainScene* scene = getMainScene();
    if (scene == nullptr) return;
    if (scene->hasUILayers()) {
        closeAllWindows();
        // A confirmation the screen asked for goes with it.
        dismissConfirm();
        scene->closeTopUILayer();
        return;
    }
    UIManager::getInstance()->showBackWindow();
}

// Uses the same layout as the confirm window but is a separate instance. Its texts stay the same,
// so they are set once here and not at each showing.
void PopupLayer::initBackWindow() {
    if (backWindow != nullptr) return;
    backWindow = addBuiltInWindow(kDialogLayout, layerCentre(), kDialogZOrder);
    if (backWindow == nullptr) return;
    for (const char* name : {kOneButtonPanel, kTwoButtonPanel, kLeaveButton, kStayButton, kCloseButton}) {
        requiredChild(backWindow, name, __func__);
    }
    game::ui::hide(backWindow, kOneButtonPanel);
    game::ui::show(backWindow, kTwoButtonPanel);
    game::ui::setText(backWindow, kTitleText, "L10019");
    game::ui::setText(backWindow, kBodyText, "L10018");
    game::ui::setButtonText(backWindow, kLeaveButton, "B100033");
    game::ui::setButtonText(backWindow, kStayButton, "B100034");
}

void PopupLayer::showBackWindow() {
    if (backWindow != nullptr && backWindow->isVisible()) return;
    initBackWindow();
    if (backWindow == nullptr) return;
    backWindow->setVisible(true);
    if (maskLayer != nullptr) maskLayer->setVisible(true);
}

// Staying or dismissing hides the window and the mask. Leaving hides neither: they remain while
// exitGame fades the scene. The result is always true, so a tap beside the buttons is taken too.
bool PopupLayer::routeBackTap(engine::Touch* touch) {
    if (isDismissTap(backWindow, kStayButton, touch)) {
        backWindow->setVisible(false);
        hideMask();
        return true;
    }
    if (ui_is_clicked(ui_get_child_widget(backWindow, kLeaveButton), touch)) exitGame();
    return true;
}

// The exit is logged before anything else, ahead of the call that ends the game. Without a main
// scene there is nothing to fade, so the game ends directly.
void PopupLayer::exitGame() {
    LogController::getInstance()->logOperation(LogController::kOperationExitGame, "", "");
    MainScene* scene = getMainScene();
    if (scene == nullptr) {
        if (DeviceUtil::getInstance() != nullptr) DeviceUtil::getInstance()->exitGame();
        return;
    }
    // Touches are switched off for the length of the fade; a second tap on the leave button would
    // otherwise log and start the exit again.
    scene->setTouchChainEnabled(false);
    scene->runAction(engine::Sequence::create(engine::FadeOut::create(kExitFadeDuration), engine::Call::create([] {
                                                  if (DeviceUtil::getInstance() != nullptr) {
                                                      DeviceUtil::getInstance()->exitGame();
                                                  }
                                              })));
}
