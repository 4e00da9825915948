/*
 * Collects a pin digit by digit and sends it as a first pin or as a change of the old one. mode,
 * step and the three stored pins form a small state machine, in which -1 stands for no pin.
 * editBoxTextChanged filters the input, updatePinUI lights the dots, and the updateCheck method of
 * the current mode moves on once the entry is full. The last step calls sendPin, whose relay name
 * decides which success handler runs. refreshPinCodeLayer chooses the mode and has to run before
 * typing starts, as openFromScene does.
 */
#include "View/Account/JUXAccountPinCodeLayer.h"

#include <new>
#include <utility>

#include "Constants/AccountConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/AccountController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Logic/Account/AccountManager.h"
#include "View/Account/AccountWindowParts.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "2d/Call.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"

namespace {

constexpr const char* kTitleKey = "202662";
constexpr const char* kExplanationKey = "202663";
// This prompt and the next serve both modes at different steps: 0 and 1 when creating, 1 and 2
// when modifying, where step 0 asks for the current pin.
constexpr const char* kPromptNew = "202664";
constexpr const char* kPromptAgain = "202665";
constexpr const char* kPromptCurrent = "202673";
constexpr const char* kEntriesDiffer = "202666";
constexpr const char* kCurrentWrong = "202692";
constexpr const char* kPlaceholder = "xxxxxxxxxxxxxx";

void nextFrame(std::function<void()> fn) { engine::Director::getInstance().getScheduler().runOnGlThread(std::move(fn)); }

JUXAccountPinCodeLayer* sceneScreen() {
    MainScene* scene = mainScene();
    return scene != nullptr ? scene->getJUXAccountPinCodeLayer() : nullptr;
}

void showSceneScreen() {
    if (MainScene* scene = mainScene()) scene->showJUXAccountPinCodeLayer();
}

void closeSceneScreen() {
    if (MainScene* scene = mainScene()) scene->closeJUXAccountPinCodeLayer();
}

}  // namespace

void JUXAccountPinCodeLayer::openFromScene() {
    JUXAccountPinCodeLayer* layer = sceneScreen();
    if (layer == nullptr) return;
    layer->refreshPinCodeLayer(0);
    showSceneScreen();
}

void JUXAccountPinCodeLayer::closeFromScene() {
    // Queued, so the screen is not closed from inside the alert callback that asks for it.
    nextFrame([] { closeSceneScreen(); });
}

JUXAccountPinCodeLayer* JUXAccountPinCodeLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) JUXAccountPinCodeLayer());
}

JUXAccountPinCodeLayer::~JUXAccountPinCodeLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool JUXAccountPinCodeLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    UIMenuTopLayer::addUIMenu(kTitleKey, true, false);
    const engine::ViewSize screen = engine::Director::getInstance().getVisibleSize();

    createWidget(backgroundWidget, kBackgroundLayout, engine::Vec2(0, 0));
    if (backgroundWidget != nullptr) {
        backgroundWidget->setAnchorPoint(engine::Vec2(0, 0));
        backgroundWidget->setContentSize(engine::Size(screen.width, screen.height));
        backgroundWidget->setLocalZOrder(1);
        backgroundWidget->setVisible(true);
        backgroundWidget->setEnabled(false);
        backgroundWidget->setTouchEnabled(false);
        addChild(backgroundWidget);
    }

    addPoolWidget(this, &pool_, pinWidget, kLayout,
                  engine::Vec2(0, screen.height - getUIResourceMenuHeight() - kTopOffset));
    if (pinWidget != nullptr) {
        pinWidget->setEnabled(true);
        pinWidget->setTouchEnabled(true);
        game::ui::setText(pinWidget, kLabelText, kExplanationKey);
        game::ui::setRawText(pinWidget, kLabelPin, "");
        setMessage("");

        engine::TextField* field = ui_get_child_textfield(pinWidget, kTextField);
        // Without a text field the box gets a null parent. The methods that read or clear
        // pinEditBox check it for null, and typedPin then reports no entry.
        pinEditBox = account_window::addPinBox(field != nullptr ? field->getParent() : nullptr, field, this,
                                               kPlaceholder, kDigits);
        for (int i = 0; i < kDigits; ++i) {
            engine::Widget* panel = ui_get_child_widget(pinWidget, kDotPanel + std::to_string(i));
            engine::Widget* dot = panel != nullptr ? ui_get_child_widget(panel, kDotImage) : nullptr;
            // A missing dot is skipped, so pinDots can hold fewer than kDigits entries; loops over
            // it must use its own size.
            if (dot == nullptr) continue;
            dot->setVisible(false);
            pinDots.push_back(dot);
        }
    }

    resetPinUI();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // sendPin passes one of these two names as its relay, so a success reaches the handler that
    // fits the mode in which the request was made.
    center.addObserver(
        this, [this](const engine::Notice& object) { onSetPinCodeOKForCreate(object); }, kCreateOK);
    center.addObserver(
        this, [this](const engine::Notice& object) { onSetPinCodeOKForModify(object); }, kModifyOK);
    scheduleUpdate();
    return true;
}

void JUXAccountPinCodeLayer::onExit() {
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}

void JUXAccountPinCodeLayer::update(float /*dt*/) {}

bool JUXAccountPinCodeLayer::onClick(engine::Touch* /*touch*/) { return false; }

// Picks the mode afresh from whether a pin is set, then forgets the entries from the given step
// on. The typed text, the dots and the message stay as they are, so callers that reject an entry
// call resetPinUI as well.
void JUXAccountPinCodeLayer::refreshPinCodeLayer(int newStep) {
    step = newStep;
    AccountController* account = AccountController::getInstance();
    mode = account != nullptr && account->hasSettedPincode() ? kModify : kCreate;
    // Creating has no old pin, so its steps are shifted by one. Creating at step 0 gives 1 and
    // clears the new and the confirming pin; modifying at step 0 gives 0 and clears all three;
    // modifying at step 2 clears just the confirming one.
    const int firstCleared = mode == kCreate ? step + 1 : step;  // 0 old, 1 new, 2 confirm
    if (firstCleared <= 0) oldPin = -1;
    if (firstCleared <= 1) newPin = -1;
    if (firstCleared <= 2) confirmPin = -1;
    updateForCreatePinCode();
    updateForModifyPinCode();
}

void JUXAccountPinCodeLayer::resetPinUI() {
    for (engine::Widget* dot : pinDots) dot->setVisible(false);
    if (pinEditBox != nullptr) pinEditBox->setText("");
}

// The number of lit dots follows the text length: "12" lights the first two and darkens the rest.
// A text longer than kDigits leaves them unchanged.
void JUXAccountPinCodeLayer::updatePinUI() {
    if (pinEditBox == nullptr) return;
    const std::size_t n = pinEditBox->getText().size();
    if (n > static_cast<std::size_t>(kDigits)) return;
    for (std::size_t i = 0; i < pinDots.size(); ++i) pinDots[i]->setVisible(i < n);
}

int JUXAccountPinCodeLayer::shownDots() const {
    int n = 0;
    for (engine::Widget* dot : pinDots) n += dot->isVisible() ? 1 : 0;
    return n;
}

void JUXAccountPinCodeLayer::updateForCreatePinCode() {
    if (mode != kCreate) return;
    if (step == 0) setPrompt(kPromptNew);
    if (step == 1) setPrompt(kPromptAgain);
}

void JUXAccountPinCodeLayer::updateForModifyPinCode() {
    if (mode != kModify) return;
    if (step == 0) setPrompt(kPromptCurrent);
    if (step == 1) setPrompt(kPromptNew);
    if (step == 2) setPrompt(kPromptAgain);
}

// Returns -1 until the entry has exactly kDigits characters, so "42" is no pin yet while "0042"
// gives 42. The fixed length keeps leading zeros unambiguous: 42 can only have come from "0042".
int JUXAccountPinCodeLayer::typedPin() const {
    if (pinEditBox == nullptr) return -1;
    const std::string& text = pinEditBox->getText();
    if (text.size() != static_cast<std::size_t>(kDigits)) return -1;
    return std::stoi(text);  // four filtered digits: always a number
}

// Typing 1234 twice stores it as newPin, moves to step 1 and then sends it. Typing 1234 and then
// 1235 goes back to step 0 and both entries start over.
void JUXAccountPinCodeLayer::updateCheckForCreate() {
    if (mode != kCreate) return;
    const int typed = typedPin();
    if (typed < 0) return;
    if (step == 0) {
        newPin = typed;
        step = 1;
        // The box has to be emptied between steps, or the full first entry would still stand there
        // as the confirmation.
        resetPinUI();
        updateForCreatePinCode();
        setMessage("");
    } else if (step == 1) {
        confirmPin = typed;
        if (newPin < 0 || confirmPin < 0 || newPin != confirmPin) {
            resetPinUI();
            refreshPinCodeLayer(0);
            setMessage(kEntriesDiffer);
            return;
        }
        sendPin(kCreateOK);
    }
}

void JUXAccountPinCodeLayer::updateCheckForModify() {
    if (mode != kModify) return;
    const int typed = typedPin();
    if (typed < 0) return;
    if (step == 0) {
        oldPin = typed;
        GameUser* user = GameUser::getInstance();
        // The current pin is checked on the device against the stored one before anything is sent.
        // With no user the check fails and step 0 is repeated.
        if (user != nullptr && oldPin == user->getPinCode()) {
            step = 1;
            resetPinUI();
            updateForModifyPinCode();
            setMessage("");
        } else {
            resetPinUI();
            refreshPinCodeLayer(0);
            setMessage(kCurrentWrong);
        }
    } else if (step == 1) {
        newPin = typed;
        step = 2;
        resetPinUI();
        updateForModifyPinCode();
        setMessage("");
    } else if (step == 2) {
        confirmPin = typed;
        if (newPin < 0 || confirmPin < 0 || newPin != confirmPin) {
            resetPinUI();
            // Step 2 clears just confirmPin, so the player repeats the confirmation and not the
            // whole change. Creating goes back to step 0 instead.
            refreshPinCodeLayer(2);
            setMessage(kEntriesDiffer);
            return;
        }
        sendPin(kModifyOK);
    }
}

// A change carries the current pin the player typed and the screen checked;
// a first pin carries the player's no-pin value.
void JUXAccountPinCodeLayer::sendPin(const char* repostName) {
    AccountManager* manager = AccountManager::getInstance();
    GameUser* user = GameUser::getInstance();
    // A running request on this screen blocks another one, so a repeated full entry is not sent
    // twice.
    if (manager == nullptr || user == nullptr || RequestingSprite::hasRequestingSprite(this)) return;
    const int old = mode == kModify ? oldPin : user->getPinCode();
    const int pin = confirmPin;
    // The pins are copied into locals and captured by value, so the request does not read the
    // screen's fields when it runs.
    RequestingSprite::addRequestingSprite(this, UI_SET_PIN_CODE_OK, repostName, "", "", "", nullptr,
                                          [manager, old, pin] { manager->doSetPinCode(old, pin); });
}

void JUXAccountPinCodeLayer::onSetPinCodeOKForCreate(const engine::Notice& /*object*/) {
    // The local copy of the pin is written when the answer arrives, not when the request leaves,
    // so a request without success leaves it alone.
    if (GameUser* user = GameUser::getInstance()) user->setPinCode(confirmPin);
    nextFrame([] { CommonPopupLayer::showPinCodeFrequency(); });
}

void JUXAccountPinCodeLayer::onSetPinCodeOKForModify(const engine::Notice& /*object*/) {
    if (GameUser* user = GameUser::getInstance()) user->setPinCode(confirmPin);
    nextFrame([] {
        if (WindowController* windows = WindowController::getInstance()) {
            // The screen stays open behind the alert and closes when the player presses its
            // button.
            windows->showAlertWindow("W300086", "W300087", engine::Call::create([] { closeFromScene(); }),
                                     "B100033");
        }
    });
}

void JUXAccountPinCodeLayer::setPrompt(const std::string& key) { game::ui::setText(pinWidget, kLabelPin, key); }

void JUXAccountPinCodeLayer::setMessage(const std::string& key) {
    // No refusal to tell: the line stays down rather than show an empty label.
    if (key.empty()) {
        game::ui::setRawText(pinWidget, kLabelMessage, "");
    } else {
        game::ui::setText(pinWidget, kLabelMessage, key);
    }
    game::ui::setVisible(pinWidget, kLabelMessage, !key.empty());
}

void JUXAccountPinCodeLayer::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (box == nullptr) return;
    const std::string digits = filterStringRemainNumbers(text);
    // Written back only when something was removed: "12a4" becomes "124", which lights three dots
    // and is not yet a full entry. The length test below reads the box again, so it sees the
    // corrected text.
    if (digits != text) box->setText(digits);
    if (box->getText().size() < static_cast<std::size_t>(kDigits) + 1) {
        updatePinUI();
        // Both checks are called, but each returns at once unless its own mode is set, so a full
        // entry is judged by one of them. The dots are updated first, since a check may clear them
        // for the next step.
        updateCheckForCreate();
        updateCheckForModify();
    }
}
