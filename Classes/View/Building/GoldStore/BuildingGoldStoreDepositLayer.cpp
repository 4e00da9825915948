/*
 * Lets the player place a deposit for one offer, follow it while it runs, cancel it, or collect it
 * at the end. updateDeposit stores the ids and calls doUpdateDeposit, which empties the container
 * and rebuilds the panels for the idle, processing or finished state of the deposit record. The
 * same state then decides which handler onClick uses. Requests go out through sendWaiting, and the
 * done notice closes the layer. While a deposit runs, a timer refreshes the progress each second
 * and triggers the rebuild once the record stops processing.
 */
#include "View/Building/GoldStore/BuildingGoldStoreDepositLayer.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/User/GoldStoreDepositData.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/GoldStore/GoldStoreOffer.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Slider.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kProgressLayout = "new/coffers_new_3_1";
constexpr const char* kInfoLayout = "new/coffers_new_2_1";
constexpr const char* kActionLayout = "new/coffers_new_4_1";
constexpr const char* kFrameLayout = "new/general_4_1";
constexpr float kBottomBorder = 150;
// Handed to sendWaiting's sprite with each request and observed by this layer, which closes itself
// on it.
constexpr const char* kDoneNotice = "ui_gold_store_deposit_finished";
constexpr const char* kCancelConfirmed = "ui_gold_store_deposit_cancel_confirmed";
constexpr int kShopSource = 10;

// Rounds down before formatting, so a fraction is never shown as a whole unit: 1251.25 is written
// as 1251.
std::string numberText(double value) { return toThousandSeparatorString(static_cast<long>(std::floor(value))); }

}  // namespace

BuildingGoldStoreDepositLayer* BuildingGoldStoreDepositLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingGoldStoreDepositLayer());
}

// The observers from init capture this and must not outlive the layer.
BuildingGoldStoreDepositLayer::~BuildingGoldStoreDepositLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

// Sets up only the title bar, the frame and the observers. The panels depend on the offer and come
// with updateDeposit.
bool BuildingGoldStoreDepositLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    resize();
    state = kIdle;
    // The title stays blank until updateDeposit has found the building's name.
    addUIMenu("");
    createWidget(frame, kFrameLayout, engine::Vec2(0, 0));
    if (frame != nullptr) {
        frame->setContentSize(engine::Size(viewWidth, viewHeight));
        frame->setLocalZOrder(1);
        frame->setVisible(true);
        // The frame covers the whole view, so it is kept from taking touches meant for the
        // controls.
        frame->setEnabled(false);
        frame->setTouchEnabled(false);
        addChild(frame);
    }
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice&) { onGoldStoreDepositFinished(); }, kDoneNotice);
    center.addObserver(
        this, [this](const engine::Notice&) { onGoldStoreDepositCancelConfirmed(); }, kCancelConfirmed);
    return true;
}

// Has to follow init, since it fills the container and the title. The ids are kept even when the
// building or its description is missing, but then nothing is drawn.
void BuildingGoldStoreDepositLayer::updateDeposit(int building, int config, int offer) {
    buildingId = building;
    configId = config;
    offerIndex = offer;
    const std::shared_ptr<Building> record = BuildingDataManager::getInstance()->getBuilding(buildingId);
    const std::shared_ptr<BuildingDesc> desc = record != nullptr ? record->getBuildingDesc() : nullptr;
    if (desc == nullptr) return;
    descId = desc->getId();
    setUIMenu(desc->getName());
    doUpdateDeposit();
}

bool BuildingGoldStoreDepositLayer::onClick(engine::Touch* touch) {
    switch (state) {
        case kIdle: return onIdleClick(touch);
        case kProcessing: return onProcessingClick(touch);
        case kFinished: return onFinishedClick(touch);
        default: return false;
    }
}

// Buttons are looked up at each use and not stored, so no pointer to one is left behind when
// doClear throws the panels away. Callers check the result for null.
engine::Button* BuildingGoldStoreDepositLayer::actionButton(const char* panel, const char* name) const {
    return ui_get_child_button(ui_get_child_widget(actionPanel, panel), name);
}

// Returns true only if this button was hit, so the click handlers can end with it as their last
// choice.
bool BuildingGoldStoreDepositLayer::clickedDetails(const char* panel, const char* name, engine::Touch* touch) {
    engine::Button* details = actionButton(panel, name);
    if (details == nullptr || !ui_button_is_clicked(details, touch)) return false;
    NewBuildingDetailPopupLayer::showBuildingDetailInfo(buildingId, descId);
    return true;
}

// Ties a request to its button. Callers first ask hasRequestingSprite about the same button, which
// keeps a second click from sending the request again.
void BuildingGoldStoreDepositLayer::sendWaiting(engine::Button* button, const char* answerName,
                                                const std::function<void()>& send) {
    RequestingSprite::addRequestingSprite(button, answerName, kDoneNotice, LOGIC_ERROR_MESSAGE, "", "", nullptr, send);
}

// True means the click was used up, even where no request follows from it.
bool BuildingGoldStoreDepositLayer::onIdleClick(engine::Touch* touch) {
    engine::Button* shop = actionButton("Panel_a", "Button_left");
    if (shop != nullptr && ui_button_is_clicked(shop, touch)) {
        UIManager::getInstance()->showRechargeLayer();
        if (LogController* log = LogController::getInstance()) {
            log->logRecharge(static_cast<LogController::RechargeSource>(kShopSource));
        }
        return true;
    }
    engine::Button* depositButton = actionButton("Panel_a", "Button_right");
    if (depositButton != nullptr && ui_button_is_clicked(depositButton, touch)) {
        // The offer is looked up anew at the click; without it or the slider there is no amount to
        // work out, and the click ends here.
        const DepositConfig* offer = gold_store::offerOf(configId, offerIndex);
        if (RequestingSprite::hasRequestingSprite(depositButton) || offer == nullptr || amountSlider == nullptr) {
            return true;
        }
        // The amount is read from the slider alone. A typed amount counts because onTextFieldEvent
        // has moved the slider to match it.
        const int64_t amount = gold_store::amountAtPercent(*offer, amountSlider->getPercent());
        if (!hasEnoughCoins(static_cast<int>(amount))) return true;
        // Copied to a local so that the request captures plain values and not this; it then
        // doesn't depend on the layer still being there.
        const int receipt = offerIndex;
        sendWaiting(depositButton, notice::kUiGoldStoreDepositUpdated, [receipt, amount] {
            UserManager::getInstance()->doGoldStoreDeposit(receipt, static_cast<double>(amount));
        });
        return true;
    }
    return clickedDetails("Panel_a", "Button_down", touch);
}

// Cancelling takes two steps: the window gets the name of a notice, and the request is sent only
// when that notice reaches onGoldStoreDepositCancelConfirmed.
bool BuildingGoldStoreDepositLayer::onProcessingClick(engine::Touch* touch) {
    engine::Button* cancel = actionButton("Panel_b", "Button_b1");
    if (cancel != nullptr && ui_button_is_clicked(cancel, touch)) {
        if (!RequestingSprite::hasRequestingSprite(cancel)) {
            WindowController::getInstance()->showConfirmWindow("A10003", "A20000", kCancelConfirmed, "", "B100033",
                                                               "B100034", "");
        }
        return true;
    }
    return clickedDetails("Panel_b", "Button_b", touch);
}

// Collecting needs no confirmation, so the request goes out straight from the click.
bool BuildingGoldStoreDepositLayer::onFinishedClick(engine::Touch* touch) {
    engine::Button* collect = actionButton("Panel_b", "Button_y");
    if (collect != nullptr && ui_button_is_clicked(collect, touch)) {
        if (!RequestingSprite::hasRequestingSprite(collect)) {
            sendWaiting(collect, notice::kUiGoldStoreDepositCompleted,
                        [] { UserManager::getInstance()->doGoldStoreDepositComplete(); });
        }
        return true;
    }
    return clickedDetails("Panel_b", "Button_b", touch);
}

// Looks the button up and checks it again, because the timer may have rebuilt the panels while the
// window was open, or a request may already be on its way.
void BuildingGoldStoreDepositLayer::onGoldStoreDepositCancelConfirmed() {
    engine::Button* cancel = actionButton("Panel_b", "Button_b1");
    if (cancel == nullptr || RequestingSprite::hasRequestingSprite(cancel)) return;
    sendWaiting(cancel, notice::kUiGoldStoreDepositCanceled,
                [] { UserManager::getInstance()->doGoldStoreDepositCancel(); });
}

void BuildingGoldStoreDepositLayer::onGoldStoreDepositFinished() { UIManager::getInstance()->closeLayer(this); }

// Emptying the container removes the panels and the controls in them, so the pointers to them are
// cleared along with it. The height goes back to the borders alone, which puts the next panel at
// the top. The frame is a child of the layer and stays.
void BuildingGoldStoreDepositLayer::doClear() {
    if (container != nullptr) container->removeAllChildren();
    progressPanel = nullptr;
    infoPanel = nullptr;
    actionPanel = nullptr;
    amountField = nullptr;
    amountSlider = nullptr;
    actualHeight = topBorder + bottomBorder;
}

// Stacks a panel under those already added, so the order of the calls is the order on screen. With
// a view of 960 and actualHeight at 250, the panel's top is at 710; if it is 200 high, the next
// one starts at 510. A panel that can't be created takes no room.
engine::Widget* BuildingGoldStoreDepositLayer::addPanel(const char* layout) {
    engine::Widget* panel = nullptr;
    addWidget(container, panel, layout, engine::Vec2(0, viewHeight - actualHeight));
    if (panel == nullptr) return nullptr;
    panel->setAnchorPoint(engine::Vec2(0, 1));
    actualHeight += panel->getContentSize().height;
    return panel;
}

// A record counts only if its receipt equals this layer's offer index. With a deposit running on
// offer 1, the layer for offer 2 shows the idle view.
void BuildingGoldStoreDepositLayer::doUpdateDeposit() {
    doClear();
    const std::shared_ptr<GoldStoreDepositData> record = gold_store::deposit();
    if (record == nullptr || record->getReceipt() != offerIndex || record->isIdle()) {
        doUpdateIdle();
    } else if (record->isProcessing()) {
        doUpdateProcessing();
    } else if (record->isFinished()) {
        doUpdateFinished();
    }
}

// A null record means nothing has been deposited yet: the texts then describe the offer, with the
// payback worked out for para2. Otherwise they show the amount actually deposited and its payback.
void BuildingGoldStoreDepositLayer::doUpdateInfo(const DepositConfig& offer, const GoldStoreDepositData* record) {
    if (infoPanel == nullptr) return;
    game::ui::setText(infoPanel, "Label_top", "143800");
    game::ui::setText(infoPanel, "Label_down", record == nullptr ? "143801" : "143806");
    game::ui::setText(infoPanel, "Label_31", "143802");
    // para3 is in hours and is turned into seconds before the cast, so part hours count: 1.5 gives
    // 5400.
    game::ui::setRawText(infoPanel, "Label_31_1", getTimeDiffDeviationString(static_cast<int64_t>(offer.para3 * 3600)));
    game::ui::setText(infoPanel, "Label_21", "143803");
    game::ui::setRawText(infoPanel, "Label_21_2", gold_store::ratePercentText(offer.para4) + "%");
    game::ui::setText(infoPanel, "Label_11", record == nullptr ? "143804" : "143807");
    game::ui::setText(infoPanel, "Label_41", "143805");
    if (record == nullptr) {
        game::ui::setRawText(infoPanel, "Label_11_3", numberText(offer.para1));
        showPayback(offer.para2);
    } else {
        game::ui::setRawText(infoPanel, "Label_11_3", numberText(record->getDiamond()));
        showPayback(record->getDiamond());
    }
}

// para4 is a fraction added to the amount: 1000 at 0.25 pays back 1250. Called again whenever the
// slider or the field changes the amount.
void BuildingGoldStoreDepositLayer::showPayback(double amount) {
    const DepositConfig* offer = gold_store::offerOf(configId, offerIndex);
    if (offer == nullptr || infoPanel == nullptr) return;
    game::ui::setRawText(infoPanel, "Label_41_0", numberText(amount * (1 + offer->para4)));
}

// The state is set before the offer is checked, so onClick follows the new state even when no
// panels are built. The processing and finished views do the same.
void BuildingGoldStoreDepositLayer::doUpdateIdle() {
    state = kIdle;
    const DepositConfig* offer = gold_store::offerOf(configId, offerIndex);
    if (offer == nullptr) return;
    infoPanel = addPanel(kInfoLayout);
    doUpdateInfo(*offer, nullptr);
    actionPanel = addPanel(kActionLayout);
    if (actionPanel != nullptr) {
        game::ui::show(actionPanel, "Panel_a");
        game::ui::hide(actionPanel, "Panel_b");
        engine::Widget* controls = ui_get_child_widget(actionPanel, "Panel_a");
        game::ui::setButtonText(controls, "Button_left", "B100281");
        game::ui::setButtonText(controls, "Button_right", "B100282");
        game::ui::setButtonText(controls, "Button_down", "B100191");
        actionPanel->setEnabled(true);
        actionPanel->setTouchEnabled(true);
        // Touches are passed on and not swallowed, here and on the field and slider, so the layer
        // beneath can still react to them.
        actionPanel->setSwallowTouches(false);
        amountField = dynamic_cast<engine::TextField*>(ui_get_child_widget(controls, "TextField_15"));
        if (amountField != nullptr) {
            amountField->setEnabled(true);
            amountField->setTouchEnabled(true);
            amountField->setSwallowTouches(false);
            amountField->setMaxLengthEnabled(true);
            amountField->setMaxLength(10);
            amountField->setPlaceHolder("0");
            // The field, the slider and the payback text must agree from the start: the field
            // shows para2, the slider stands at 100, and doUpdateInfo has used para2 as well.
            amountField->setString(numberText(offer->para2));
            amountField->setPasswordEnabled(false);
            amountField->addEventListener(
                [this](engine::Widget*, engine::TextField::EventType type) { onTextFieldEvent(static_cast<int>(type)); });
        } else {
            ENGINE_ASSERT_LOG();
        }
        amountSlider = dynamic_cast<engine::Slider*>(ui_get_child_widget(controls, "Slider_a"));
        if (amountSlider != nullptr) {
            amountSlider->setVisible(true);
            amountSlider->setEnabled(true);
            amountSlider->setTouchEnabled(true);
            amountSlider->setSwallowTouches(false);
            amountSlider->setPercent(100);
            amountSlider->addEventListener([this](engine::Slider*, engine::Slider::EventType) { onSliderPercentChanged(); });
        } else {
            ENGINE_ASSERT_LOG();
        }
    }
    resize();
}

// The only view with a progress panel. It is added first and so stands above the information and
// the buttons.
void BuildingGoldStoreDepositLayer::doUpdateProcessing() {
    state = kProcessing;
    const std::shared_ptr<GoldStoreDepositData> record = gold_store::deposit();
    const DepositConfig* offer = gold_store::offerOf(configId, offerIndex);
    if (record == nullptr || offer == nullptr || !record->isProcessing()) return;
    progressPanel = addPanel(kProgressLayout);
    doUpdateTime(*record);
    infoPanel = addPanel(kInfoLayout);
    doUpdateInfo(*offer, record.get());
    addDepositActions(false);
    resize();
    // Runs until updatePerSecond stops it by the same key, so the two strings must match.
    schedule([this](float delta) { updatePerSecond(delta); }, 1.0f, "deposit_second");
}

// Passes the record on, so the payback shown is that of the deposit made and not of the offer's
// para2.
void BuildingGoldStoreDepositLayer::doUpdateFinished() {
    state = kFinished;
    const std::shared_ptr<GoldStoreDepositData> record = gold_store::deposit();
    const DepositConfig* offer = gold_store::offerOf(configId, offerIndex);
    if (record == nullptr || offer == nullptr || !record->isFinished()) return;
    infoPanel = addPanel(kInfoLayout);
    doUpdateInfo(*offer, record.get());
    addDepositActions(true);
    resize();
}

// Both deposit views share Panel_b and differ in one button: Button_y collects a finished deposit,
// Button_b1 cancels a running one. The other is hidden.
void BuildingGoldStoreDepositLayer::addDepositActions(bool finished) {
    actionPanel = addPanel(kActionLayout);
    if (actionPanel == nullptr) return;
    game::ui::show(actionPanel, "Panel_b");
    game::ui::hide(actionPanel, "Panel_a");
    engine::Widget* controls = ui_get_child_widget(actionPanel, "Panel_b");
    game::ui::setButtonText(controls, "Button_b", "B100191");
    if (finished) {
        game::ui::setButtonText(controls, "Button_y", "B100284");
        game::ui::hide(controls, "Button_b1");
    } else {
        game::ui::hide(controls, "Button_y");
        game::ui::setButtonText(controls, "Button_b1", "B100283");
    }
}

void BuildingGoldStoreDepositLayer::doUpdateTime(const GoldStoreDepositData& record) {
    if (progressPanel == nullptr) return;
    auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(progressPanel, "ProgressBar_1"));
    if (bar != nullptr) {
        bar->setVisible(true);
        bar->setPercent(static_cast<float>(gold_store::progressPercent(record)));
    } else {
        ENGINE_ASSERT_LOG();
    }
    // The end time is multiplied by 1000 to turn seconds into milliseconds.
    game::ui::setRawText(progressPanel, "Label_time", getTimestampDeviationString(record.getEndTime() * 1000, true));
}

// Reads the record anew at each tick, which is how the end of processing is noticed. With no
// record or an idle one it changes nothing and the timer goes on.
void BuildingGoldStoreDepositLayer::updatePerSecond(float /*delta*/) {
    const std::shared_ptr<GoldStoreDepositData> record = gold_store::deposit();
    if (record == nullptr || record->isIdle()) return;
    if (record->isProcessing()) {
        doUpdateTime(*record);
        return;
    }
    // Stopped before the rebuild: doUpdateProcessing may set a timer under the same key, and
    // stopping afterwards would remove that one.
    unschedule("deposit_second");
    doUpdateDeposit();
}

// Carries the slider's position over to the field and the payback; onTextFieldEvent does the
// reverse.
void BuildingGoldStoreDepositLayer::onSliderPercentChanged() {
    const DepositConfig* offer = gold_store::offerOf(configId, offerIndex);
    if (amountField == nullptr || amountSlider == nullptr || offer == nullptr) return;
    const int64_t amount = gold_store::amountAtPercent(*offer, amountSlider->getPercent());
    amountField->setString(numberText(static_cast<double>(amount)));
    showPayback(static_cast<double>(amount));
}

void BuildingGoldStoreDepositLayer::onTextFieldEvent(int eventType) {
    const auto type = static_cast<engine::TextField::EventType>(eventType);
    // Reacts only when editing starts or ends. Handling each keystroke would rewrite the text
    // while the player is still typing.
    if (type != engine::TextField::EventType::AttachWithIme && type != engine::TextField::EventType::DetachWithIme) {
        return;
    }
    const DepositConfig* offer = gold_store::offerOf(configId, offerIndex);
    if (amountField == nullptr || amountSlider == nullptr || offer == nullptr) return;
    const int64_t amount = gold_store::typedAmount(*offer, amountField->getString());
    // The field is rewritten with the amount that typedAmount made of the text, so the field, the
    // slider and the payback all follow from one value.
    amountField->setString(numberText(static_cast<double>(amount)));
    amountSlider->setPercent(gold_store::percentOfAmount(*offer, static_cast<double>(amount)));
    showPayback(static_cast<double>(amount));
}
