/*
 * Runs the casino's lottery screen: it sends draws, plays the figure's animations and slides won
 * rewards through nine slots. updateCasino sets the casino, and later steps fetch its record again
 * by casinoId. A draw starts the attack animation and the request together; its answer goes into
 * rewards, and a per-frame task waits for the animation to end before showing it. The newest
 * reward is at the back of rewards and in slot 1. The flags attacking and rewardAnimating and the
 * spinner on spinnerHost together block a new draw. Once the draws are used up, the chest window
 * opens.
 */
#include "View/Building/Casino/CasinoLotteryLayer.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "2d/Call.h"
#include "2d/FadeOut.h"
#include "2d/MoveTo.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/Casino/CasinoChestContent.h"
#include "Config/Casino/CasinoDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ObserverTable.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ArmatureDownloadController.h"
#include "Controller/ItemController.h"
#include "Controller/ResourceController.h"
#include "Controller/WindowController.h"
#include "Data/Building/CasinoData.h"
#include "Data/GlobalData.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Building/CasinoCommands.h"
#include "View/Building/Casino/CasinoChestWindows.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kTopBarLayout = "casino_main_4_1";
constexpr const char* kMainLayout = "casino_main_3_1";
constexpr const char* kAttackResource = "ui_casino_attack_resource_update";
constexpr const char* kBackgroundResource = "ui_casino_background_resource_update";
constexpr const char* kAttackStop = "ui_attack_animation_stop";
constexpr const char* kAdvanceChestStep = "ui_casino_advance_chest_animation";
// The packaged figure and background share this image and sheet; just the animation file differs
// by name.
constexpr const char* kPackagedImage = "plist/ui-animation-0.pvr.ccz";
constexpr const char* kPackagedSheet = "plist/ui-animation-0.plist";
constexpr int kSlotCount = 9;
// Lower edge of the area in which a tap draws, in the layer's own coordinates.
constexpr float kDrawAreaBottom = 280;
constexpr float kPanelBottom = 150;
constexpr int kPanelOrder = 502;
constexpr int kSpinnerHostOrder = 9999;
// Where a new reward enters, in the coordinates of the slots' parent; slotPosition also returns it
// for a number out of range.
const engine::Vec2 kSlideStart(288, 430);

std::shared_ptr<CasinoDesc> casinoOf(int id) { return CasinoDesc::getCasinoDesc(id); }

const char* idleOf(int mode) { return mode == CasinoDesc::MODEL_BASIC ? "idle1" : "idle2"; }

void registerPackaged(const std::string& name) {
    // Registers the files under the plain name, the same key that initArmature and
    // initBackgroundArmature later test with hasData. snprintf cuts a path longer than 255
    // characters.
    char animation[256];
    std::snprintf(animation, sizeof(animation), "ui/new/%s.csb", name.c_str());
    engine::SkeletonStore::getInstance().addFiles(name, kPackagedImage, kPackagedSheet, animation);
}

// The name to build: the event's own when downloaded, else the packaged
// default (a missing download is started, once per opening).
std::string chooseName(const std::string& own, const std::string& fallback, const char* event) {
    // Each path registers the returned name before handing it back, so the caller can build from
    // it at once. With an own name that isn't downloaded yet, the packaged default is shown first,
    // and the notice passed as event later leads to the swap in the matching resource handler.
    if (own.empty()) {
        registerPackaged(fallback);
        return fallback;
    }
    if (ArmatureDownloadController::isArmatureDownloaded(own)) {
        ArmatureDownloadController::addArmature(own);
        return own;
    }
    ArmatureDownloadController::downloadArmature(own, event);
    registerPackaged(fallback);
    return fallback;
}

}  // namespace

CasinoLotteryLayer* CasinoLotteryLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) CasinoLotteryLayer());
}

CasinoLotteryLayer::~CasinoLotteryLayer() {
    // The observers and their handlers refer to this layer, so they are removed before its members
    // go.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    std::vector<engine::Vec2>().swap(slotPositions);
    std::vector<std::shared_ptr<RewardContent>>().swap(rewards);
}

bool CasinoLotteryLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addUIMenu("");
    loadTopBar();
    mainPanel = game::ui::createWidget(this, kMainLayout, engine::Vec2(0, kPanelBottom));
    if (mainPanel != nullptr) mainPanel->setLocalZOrder(kPanelOrder);
    engine::Widget* column = ui_get_child_widget(mainPanel, "Panel_1");
    // Records the resting places while no slot has moved yet. The slides use these and not the
    // slots' current positions, which may be halfway through a move. slotPosition(n) reads entry n
    // - 1, so it relies on the layout holding slots 1 to 9 without a gap.
    for (int i = 1; i <= kSlotCount; ++i) {
        if (engine::Widget* slot = ui_get_child_widget(column, "Panel_1" + std::to_string(i))) {
            slotPositions.push_back(slot->getPosition());
        }
    }
    const engine::Size size = getContentSize();
    // Reaches from 280 up to the menu: with a layer 960 high and a menu of 100 the height is 580,
    // which ends at 860.
    drawArea = engine::Rect(0, kDrawAreaBottom, size.width, size.height - getUIResourceMenuHeight() - kDrawAreaBottom);
    // One node carries the waits for draws, mode changes and chest claims, so a single test shows
    // whether a request is pending. It belongs to the layer, so a claim's wait survives the
    // closing of the chest window.
    spinnerHost = engine::Node::create();
    if (spinnerHost != nullptr) {
        spinnerHost->setAnchorPoint(engine::Vec2(0, 0));
        spinnerHost->setPosition(engine::Vec2(0, 0));
        spinnerHost->setContentSize(visibleSize);
        addChild(spinnerHost, kSpinnerHostOrder);
    }
    // Pairs each notice with its handler for observe_table. The two confirm notices come back from
    // the question windows opened in onClick; kAttackStop and kAdvanceChestStep are posted by this
    // class's own animations.
    const std::pair<const char*, void (CasinoLotteryLayer::*)(const engine::Notice&)> observers[] = {
        {kBackgroundResource, &CasinoLotteryLayer::onBackgroundResourceUpdate},
        {kAttackResource, &CasinoLotteryLayer::onAttackResourceUpdate},
        {casino_command::REWARD.notification, &CasinoLotteryLayer::onCasinoRewardUpdate},
        {casino_command::MODE_OPEN_CONFIRM, &CasinoLotteryLayer::onUICasinoModeOpenConfirm},
        {casino_command::MODE_SWITCH_CONFIRM, &CasinoLotteryLayer::onUICasinoModeSwitchConfirm},
        {casino_command::CHEST_REWARD.notification, &CasinoLotteryLayer::onCasinoChestRewardUpdate},
        {casino_command::MODE_CHANGE.notification, &CasinoLotteryLayer::onCasinoModeChange},
        {casino_command::CHEST_REWARD_EXPIRE, &CasinoLotteryLayer::onCasinoChestClaimLost},
        {kAttackStop, &CasinoLotteryLayer::onAttackAnimationStop},
        {kAdvanceChestStep, &CasinoLotteryLayer::onCasinoAdvanceChestAnimation},
    };
    observe_table(this, observers);
    schedule([this](float) { updatePerSecond(); }, 1.0f, "casino_lottery_second");
    return true;
}

void CasinoLotteryLayer::loadTopBar() {
    // Replaces the bar, so a pointer to the old topBar must not be kept across a call.
    // updatePerSecond has to fill the labels afterwards.
    if (topBar != nullptr) topBar->removeFromParent();
    topBar = game::ui::createWidget(this, kTopBarLayout, getUIResourceMenuHeight());
}

engine::Widget* CasinoLotteryLayer::getSlot(int n) const {
    // Slots are numbered from 1, so slot 3 is Panel_13. The result can be null, and callers test
    // it.
    return ui_get_child_widget(ui_get_child_widget(mainPanel, "Panel_1"), "Panel_1" + std::to_string(n));
}

engine::Vec2 CasinoLotteryLayer::slotPosition(int n) const {
    // Number 0 or one past the last gives the entry point, so a slide always has a valid start and
    // end.
    if (n < 1 || n > static_cast<int>(slotPositions.size())) return kSlideStart;
    return slotPositions[static_cast<std::size_t>(n - 1)];
}

bool CasinoLotteryLayer::isBusy() const {
    // Covers the three stages of a draw: the attack animation, the pending request and the slide
    // of the result. They overlap, so testing a single one would let a second draw start too
    // early.
    return attacking || rewardAnimating || RequestingSprite::hasRequestingSprite(spinnerHost);
}

// Sets or changes the casino on display. The id is stored before the record is tested, and with no
// record or no casino data the rest is skipped. The slots stay hidden until updateRewards fills
// them, and a chest left from an earlier visit opens at once through showChestWindow.
void CasinoLotteryLayer::updateCasino(int id) {
    casinoId = id;
    const std::shared_ptr<CasinoDesc> casino = casinoOf(id);
    if (casino == nullptr || CasinoData::getCasinoData() == nullptr) return;
    setUIMenu(casino->getName());
    for (int n = 1; n <= kSlotCount; ++n) {
        if (engine::Widget* slot = getSlot(n)) slot->setVisible(false);
    }
    initBackgroundArmature();
    initArmature();
    updatePerSecond();
    showChestWindow();
}

// Refreshes the texts from the record, both on the one-second timer and directly after an event
// that changes them. Calling it more often is harmless, as it works out the values anew.
void CasinoLotteryLayer::updatePerSecond() {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    const std::shared_ptr<CasinoData> data = CasinoData::getCasinoData();
    if (casino == nullptr || data == nullptr) return;
    const int chips = data->getChip(casino);
    // The bar is rebuilt just when the number of chips changes, not on each tick.
    if (chips != lastChipCount) {
        loadTopBar();
        game::ui::setText(topBar, "Label_left", "205400");
        game::ui::setRawText(topBar, "Label_right", toThousandSeparatorString(chips));
        lastChipCount = chips;
    }
    game::ui::setText(mainPanel, "Label_left", "205401");
    const int times = casino->getTimes();
    const int timesMax = casino->getTimesMax();
    // Guards against more draws than the maximum: with times 120 and timesMax 100 most is 120 and
    // left is 0. In the usual case of 30 out of 100, left is 70, and the bar and the label both
    // stand at 70.
    const int most = std::max(timesMax, times);
    const int left = std::max(0, most - times);
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(mainPanel, "ProgressBar_1"))) {
        bar->setVisible(true);
        bar->setPercent(timesMax == 0 ? 0.0f : static_cast<float>(left * 100.0 / timesMax));
    }
    // Cut down to a whole number: 2 left of 3 gives 66 in the label while the bar stands at about
    // 66.7. A zero total is treated apart to avoid dividing by it.
    const int shownPercent = most == 0 ? 0 : static_cast<int>(left * 100.0 / most);
    game::ui::setRawText(mainPanel, "Label_100", std::to_string(shownPercent) + "%");
    const double price = casino->getCost();
    const bool free = data->getFreeTimes() > 0;
    game::ui::setVisible(mainPanel, "Panel_60", !free);
    game::ui::setVisible(mainPanel, "Label_text", free);
    if (free) {
        game::ui::setText(mainPanel, "Label_text", "205402");
    } else {
        engine::Widget* pricePanel = ui_get_child_widget(mainPanel, "Panel_60");
        game::ui::setText(pricePanel, "Label_21", "205403");
        game::ui::setRawText(pricePanel, "Label_22", toThousandSeparatorString(price));
    }
    // A free draw hides the shortage, and chips equal to the price are enough. With a price of 100
    // and 40 chips, the time until the next free draw and the purchase button appear.
    const bool chipsShort = !free && static_cast<double>(chips) < price;
    game::ui::setVisible(mainPanel, "Label_center", chipsShort);
    game::ui::setVisible(mainPanel, "Panel_20", chipsShort);
    if (chipsShort) {
        ui_set_text_with_arg_1(mainPanel, "Label_center", "205404",
                               getTimestampDeviationString(data->getNextFreeTimestamp(), true));
        game::ui::setText(ui_get_child_widget(mainPanel, "Panel_20"), "Label_button", "B100276");
    }
    // A senior mode keeps the title the button had.
    if (casino->getModel() == CasinoDesc::MODEL_BASIC) game::ui::setButtonText(mainPanel, "Button_1", "B100274");
    if (casino->getModel() == CasinoDesc::MODEL_ADVANCE) game::ui::setButtonText(mainPanel, "Button_1", "B100278");
}

bool CasinoLotteryLayer::onClick(engine::Touch* touch) {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    const std::shared_ptr<CasinoData> data = CasinoData::getCasinoData();
    if (casino != nullptr && data != nullptr) {
        // drawArea is in the layer's coordinates, so the touch has to be converted before the
        // comparison.
        const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
        const bool inArea = at.x >= drawArea.origin.x && at.x <= drawArea.origin.x + drawArea.size.width &&
                            at.y >= drawArea.origin.y && at.y <= drawArea.origin.y + drawArea.size.height;
        const double chips = data->getChip(casino);
        // The free draw comes before the paid one, so chips aren't spent while a free draw is
        // left. These tests also come before the buttons: when a draw is possible, a tap inside
        // the area draws whatever lies beneath it.
        if (data->getFreeTimes() > 0 && inArea) return requestReward(true);
        if (chips >= casino->getCost() && inArea) return requestReward(false);
        // The negation of both draw conditions above, so the purchase button reacts just when the
        // chips really fall short.
        if (data->getFreeTimes() <= 0 && casino->getCost() > chips &&
            ui_child_button_is_clicked(mainPanel, "Button_button", touch)) {
            MainScene* scene = mainScene();
            ItemPurchaseLayer* purchase = scene != nullptr ? scene->getItemPurchaseLayer() : nullptr;
            if (purchase != nullptr) {
                purchase->updatePurchaseItems(kChipPurchaseKind);
                scene->showItemPurchaseLayer();
            }
            return true;
        }
        if (ui_child_button_is_clicked(mainPanel, "Button_1", touch)) {
            if (isBusy()) return true;
            const int times = casino->getTimes();
            WindowController* windows = WindowController::getInstance();
            // A round already begun, for example 30 of 100 draws, asks with the switch question.
            // Otherwise the basic mode asks before opening the other one, while the advanced mode
            // goes on without a question by posting the same notice that a confirmation would
            // send.
            if (times >= 1 && times < casino->getTimesMax()) {
                windows->showConfirmWindow("A10000", "A60002", casino_command::MODE_SWITCH_CONFIRM, "", "B100033",
                                           "B100034", "");
            } else if (casino->getModel() == CasinoDesc::MODEL_BASIC) {
                windows->showConfirmWindow("W10003", "W60010", casino_command::MODE_OPEN_CONFIRM, "", "B100033",
                                           "B100034", "");
            } else if (casino->getModel() == CasinoDesc::MODEL_ADVANCE) {
                engine::NotificationCenter::getInstance().postNotification(casino_command::MODE_OPEN_CONFIRM);
            }
            return true;
        }
    }
    // Taps on the bar and the panel count as handled even where no button was hit.
    return ui_is_clicked(topBar, touch) || ui_is_clicked(mainPanel, touch);
}

bool CasinoLotteryLayer::requestReward(bool free) {
    // A tap while busy is taken without effect, so it reaches nothing else.
    if (isBusy()) return true;
    // Starts the animation before the request, so attacking is set by the time an answer can
    // arrive and updateCasinoAttack holds the result back. Without a figure attacking stays false,
    // and the result appears as soon as it comes.
    playAttackAnimation();
    // The draw's refusal ends the wait as its answer does.
    const int id = casinoId;
    RequestingSprite::addRequestingSprite(spinnerHost, casino_command::REWARD.notification, "", LOGIC_ERROR_MESSAGE, "",
                                          "", nullptr,
                                          [id, free] { BuildingManager::getInstance()->doGetCasinoReward(id, free); });
    return true;
}

bool CasinoLotteryLayer::claimChest() {
    // False tells claim in the chest window to stay open, as another request holds the spinner or
    // there is no node for one.
    if (spinnerHost == nullptr || RequestingSprite::hasRequestingSprite(spinnerHost)) return false;
    const int id = casinoId;
    // On a refusal or time-out CHEST_REWARD_EXPIRE leads to onCasinoChestClaimLost, which opens
    // the window again after the tap has closed it.
    RequestingSprite::addRequestingSprite(
        spinnerHost, casino_command::CHEST_REWARD.notification, notice::kUiCloseAllWindow, LOGIC_ERROR_MESSAGE,
        casino_command::CHEST_REWARD_EXPIRE, casino_command::CHEST_REWARD_EXPIRE, nullptr,
        [id] { BuildingManager::getInstance()->doClaimCasinoChestReward(id); });
    return true;
}

void CasinoLotteryLayer::onCasinoRewardUpdate(const engine::Notice& object) {
    // An answer without reward content adds nothing, but the task below is still scheduled so that
    // the screen returns to idle and refreshes.
    if (const auto* answer = object.map()) {
        if (isValueMap(*answer, "reward_content")) {
            const engine::ValueMap none;
            const engine::ValueMap content = try_get_value_map(*answer, "reward_content", none);
            if (!content.empty()) rewards.push_back(RewardContent::getRewardContent(content));
        }
    }
    // An interval of 0 runs the task on each frame until it unschedules itself after the attack
    // animation.
    schedule([this](float delta) { updateCasinoAttack(delta); }, 0, "casino_attack");
}

void CasinoLotteryLayer::updateCasinoAttack(float /*delta*/) {
    // The answer may come before the animation ends. Once it has ended, the slots are filled
    // before they are set in motion, because updateRewardAnimation moves them without changing
    // their content.
    if (attacking) return;
    playIdleAnimation();
    updatePerSecond();
    updateRewards();
    updateRewardAnimation();
    showChestWindow();
    unschedule("casino_attack");
    // updateRewardAnimation sets the flag unless the casino is gone; with the flag set, this task
    // is what clears it again.
    if (rewardAnimating) schedule([this](float delta) { updateCasinoReward(delta); }, 0, "casino_reward");
}

void CasinoLotteryLayer::updateCasinoReward(float delta) {
    // Adds up frame times until the slide is over, then lifts the block on new draws.
    rewardTimer += delta;
    if (rewardTimer < kSlideSeconds) return;
    stopRewardTimer();
}

void CasinoLotteryLayer::startRewardTimer() {
    // Sets the flag but schedules nothing. The caller must see to it that updateCasinoReward or
    // stopRewardTimer runs later, or isBusy would stay true.
    rewardTimer = 0;
    rewardAnimating = true;
}

void CasinoLotteryLayer::stopRewardTimer() {
    rewardTimer = 0;
    rewardAnimating = false;
    unschedule("casino_reward");
}

void CasinoLotteryLayer::onAttackAnimationStop(const engine::Notice& /*object*/) { attacking = false; }

void CasinoLotteryLayer::onUICasinoModeSwitchConfirm(const engine::Notice& object) {
    onUICasinoModeOpenConfirm(object);
}

void CasinoLotteryLayer::onUICasinoModeOpenConfirm(const engine::Notice& /*object*/) {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    // The question window may have been open for a while, so the spinner is tested again here and
    // not just in onClick.
    if (casino == nullptr || RequestingSprite::hasRequestingSprite(spinnerHost)) return;
    // A spinner waits for an answer, so it goes up only where a request is expected: from the
    // advanced mode, or from the basic one when the intermediate lottery is open. In the remaining
    // case openCasinoMode is called without a wait.
    const bool requestFollows =
        casino->getModel() == CasinoDesc::MODEL_ADVANCE || UserDataManager::getInstance()->isLotteryIntermediateOpen();
    const auto send = [casino] { ItemController::getInstance()->openCasinoMode(casino); };
    if (requestFollows) {
        RequestingSprite::addRequestingSprite(spinnerHost, casino_command::MODE_CHANGE.notification, "",
                                              LOGIC_ERROR_MESSAGE, "", casino_command::MODE_CHANGE_EXPIRE, nullptr,
                                              send);
    } else {
        send();
    }
}

// Relies on the record already having the new model, because both the change animation and the
// button's title are chosen from it. The rewards are drawn in place without a slide.
void CasinoLotteryLayer::onCasinoModeChange(const engine::Notice& /*object*/) {
    playChangeModeAnimation();
    updatePerSecond();
    updateRewards();
    showChestWindow();
}

void CasinoLotteryLayer::onCasinoChestClaimLost(const engine::Notice& /*object*/) { showChestWindow(); }

void CasinoLotteryLayer::showChestWindow() {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    // The chest appears after the last draw of a round, so with 99 of 100 draws nothing opens.
    // This makes the call harmless wherever the state may have changed.
    if (casino == nullptr || casino->getTimes() < casino->getTimesMax() || casino->getCasinoChest() == nullptr) return;
    WindowController* windows = WindowController::getInstance();
    if (casino->getModel() == CasinoDesc::MODEL_BASIC) {
        CasinoBasicChestWindow* window = CasinoBasicChestWindow::create();
        if (window == nullptr) return;
        // Filled before it is shown, and needed in any case to give the window its casinoId.
        window->updateChest(casino);
        windows->showWindowInMiddle(window);
    } else if (casino->getModel() == CasinoDesc::MODEL_ADVANCE) {
        CasinoAdvanceChestWindow* window = CasinoAdvanceChestWindow::create();
        if (window == nullptr) return;
        window->setMaskOpacity(200);
        window->updateChest(casino);
        windows->showWindowInMiddle(window);
        // Set after showWindowInMiddle, so that this placement is the one that lasts. The window's
        // height leaves out the same 150 at the bottom.
        window->setAnchorPoint(engine::Vec2(0, 0));
        window->setPosition(engine::Vec2(0, kPanelBottom));
    }
}

// ---- The figure and the background.

void CasinoLotteryLayer::initArmature() {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    const std::string fallback = GlobalData::getInstance()->stringFromKey("casino_armature_name");
    // Without a configured default nothing is built, even if the casino names a figure of its own.
    if (casino == nullptr || fallback.empty()) return;
    initArmature(chooseName(casino->getJson(), fallback, kAttackResource));
}

void CasinoLotteryLayer::initBackgroundArmature() {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    const std::string fallback = GlobalData::getInstance()->stringFromKey("casino_background_name");
    if (casino == nullptr || fallback.empty()) return;
    initBackgroundArmature(chooseName(casino->getBackground(), fallback, kBackgroundResource));
}

void CasinoLotteryLayer::initArmature(const std::string& name) {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    if (casino == nullptr || !engine::SkeletonStore::getInstance().hasData(name)) return;
    // The old figure is removed after the new one exists, so a failed creation keeps the present
    // one on screen. figure is then set at once and doesn't point to the removed node.
    engine::SkeletonNode* made = engine::SkeletonNode::create(name);
    if (made == nullptr) return;
    removeChildByTag(kFigureTag);
    figure = made;
    figure->setTag(kFigureTag);
    figure->setLocalZOrder(kFigureOrder);
    figure->setAnchorPoint(engine::Vec2(0.5f, 0));
    figure->setPosition(engine::Vec2(getContentSize().width * 0.5f, 0));
    // Given as x;y in the layer's coordinates: "300;120" places the figure at 300, 120. With fewer
    // than two numbers it stays at the middle of the lower edge.
    const std::vector<float> at = getFloatVectorFromString(casino->getArmaturePos(), ";");
    if (at.size() >= 2) figure->setPosition(engine::Vec2(at[0], at[1]));
    addChild(figure);
    if (figure->getAnimator() != nullptr) figure->getAnimator()->play(idleOf(casino->getModel()));
}

void CasinoLotteryLayer::initBackgroundArmature(const std::string& name) {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    if (casino == nullptr || !engine::SkeletonStore::getInstance().hasData(name)) return;
    engine::SkeletonNode* made = engine::SkeletonNode::create(name);
    if (made == nullptr) return;
    removeChildByTag(kBackgroundTag);
    background = made;
    background->setTag(kBackgroundTag);
    background->setLocalZOrder(kBackgroundOrder);
    background->setAnchorPoint(engine::Vec2(0.5f, 0));
    const float middle = getContentSize().width * 0.5f;
    background->setPosition(engine::Vec2(middle, 0));
    // Unlike the figure's position, x here is an offset from the middle: with a width of 640,
    // "10;20" gives 330, 20.
    const std::vector<float> at = getFloatVectorFromString(casino->getBackgroundPos(), ";");
    if (at.size() >= 2) background->setPosition(engine::Vec2(middle + at[0], at[1]));
    if (background->getAnimator() != nullptr) background->getAnimator()->play("background");
    addChild(background);
}

// Swaps the packaged figure for the casino's own after a download. The notice's content isn't
// read, so the name is taken from the current casino and tested again: the finished download may
// belong to another one.
void CasinoLotteryLayer::onAttackResourceUpdate(const engine::Notice& /*object*/) {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    if (casino == nullptr) return;
    const std::string name = casino->getJson();
    if (name.empty() || !ArmatureDownloadController::isArmatureDownloaded(name)) return;
    ArmatureDownloadController::addArmature(name);
    initArmature(name);
}

void CasinoLotteryLayer::onBackgroundResourceUpdate(const engine::Notice& /*object*/) {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    if (casino == nullptr) return;
    // Same test as for the figure, as the casino on display may have changed since the download
    // began.
    const std::string name = casino->getBackground();
    if (name.empty() || !ArmatureDownloadController::isArmatureDownloaded(name)) return;
    ArmatureDownloadController::addArmature(name);
    initBackgroundArmature(name);
}

void CasinoLotteryLayer::playIdleAnimation() {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    if (figure == nullptr || figure->getAnimator() == nullptr || casino == nullptr) return;
    figure->getAnimator()->play(idleOf(casino->getModel()));
}

void CasinoLotteryLayer::playAttackAnimation() {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    if (figure == nullptr || figure->getAnimator() == nullptr || casino == nullptr) return;
    // Set after the early return, because without an animator no Complete event would come to
    // clear it.
    attacking = true;
    engine::SkeletonAnimator* animator = figure->getAnimator();
    const bool basic = casino->getModel() == CasinoDesc::MODEL_BASIC;
    const std::string idle = idleOf(casino->getModel());
    // When the attack completes, the callback is taken off so that it doesn't react to later
    // movements, and the notice clears attacking through onAttackAnimationStop. The next frame of
    // updateCasinoAttack can then show the result. The callback holds no pointer to the layer,
    // which is why it goes through a notice.
    animator->setMovementEventCallback([idle](engine::SkeletonNode* node, engine::MovementEventType type,
                                              const std::string&) {
        if (type != engine::MovementEventType::Complete || node == nullptr || node->getAnimator() == nullptr) return;
        engine::SkeletonAnimator* own = node->getAnimator();
        own->setMovementEventCallback(nullptr);
        engine::NotificationCenter::getInstance().postNotification(kAttackStop);
        own->play(idle);
    });
    animator->play(basic ? "attack1" : "attack2", -1, 0);
}

void CasinoLotteryLayer::playChangeModeAnimation() {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    if (figure == nullptr || figure->getAnimator() == nullptr || casino == nullptr) return;
    // The model is the one after the change, so change1 leads into the advanced mode and change2
    // out of it.
    const std::string change = casino->getModel() == CasinoDesc::MODEL_ADVANCE ? "change1" : "change2";
    const std::string idle = idleOf(casino->getModel());
    engine::SkeletonAnimator* animator = figure->getAnimator();
    animator->setMovementEventCallback([change, idle](engine::SkeletonNode* node, engine::MovementEventType type,
                                                      const std::string& movement) {
        // The name is compared too, so the completion of another movement doesn't end the change
        // early.
        if (type != engine::MovementEventType::Complete || movement != change || node == nullptr ||
            node->getAnimator() == nullptr) {
            return;
        }
        engine::SkeletonAnimator* own = node->getAnimator();
        own->setMovementEventCallback(nullptr);
        own->play(idle);
    });
    animator->playWithNames({change}, -1, false);
}

// ---- The reward slots.

void CasinoLotteryLayer::updateRewards() {
    for (int n = 1; n <= kSlotCount; ++n) {
        if (engine::Widget* slot = getSlot(n)) slot->setVisible(false);
    }
    // Clones from an advanced chest share one tag, so they are removed in a loop until none is
    // left. The real slots below take over their content.
    if (engine::Widget* first = getSlot(1)) {
        if (engine::Node* column = first->getParent()) {
            while (column->getChildByTag(kCloneTag) != nullptr) column->removeChildByTag(kCloneTag);
        }
    }
    int n = 1;
    // Goes from the newest to the oldest: with A, B, C in rewards, C is in slot 1, B in 2 and A in
    // 3. Null entries use up no slot, and with 12 rewards the 3 oldest are not drawn.
    for (auto it = rewards.rbegin(); it != rewards.rend() && n <= kSlotCount; ++it) {
        if (*it == nullptr) continue;
        engine::Widget* slot = getSlot(n++);
        if (slot == nullptr) continue;
        // A slot faded by a chest slide shows again at full opacity.
        slot->stopAllActions();
        slot->setOpacity(255);
        showReward(slot, *it);
    }
}

void CasinoLotteryLayer::showReward(engine::Widget* slot, const std::shared_ptr<RewardContent>& reward) {
    if (slot == nullptr || reward == nullptr) return;
    const std::vector<RewardContent::RewardInfo> lines = reward->getRewardInfos();
    // A reward without lines returns before setVisible, so an empty slot stays hidden.
    if (lines.empty()) return;
    const RewardContent::RewardInfo& line = lines.front();
    game::ui::setVisible(slot, "Image_icon_bg", false);
    game::ui::setVisible(slot, "Image_icon_lv", false);
    game::ui::setImage(slot, "Image_icon", line.icon);
    if (line.type == 4 || line.type == 2) {
        game::ui::setImage(slot, "Image_icon_lv", ResourceController::getQualityBackground(line.quality));
    }
    game::ui::setRawText(slot, "Label_nm", casino_reward::amountText(line));
    slot->setVisible(true);
}

void CasinoLotteryLayer::slide(engine::Widget* slot, const engine::Vec2& from, const engine::Vec2& to) {
    // Ends an earlier slide or fade first, so two actions don't pull at the same slot.
    slot->stopAllActions();
    slot->setPosition(from);
    slot->runAction(engine::MoveTo::create(kSlideSeconds, to));
}

// Moves each filled slot in from the place before it: slot 1 from the entry point, slot 2 from
// place 1 and so on. It looks as if the list had moved down by one.
void CasinoLotteryLayer::updateRewardAnimation() {
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    if (casino == nullptr) return;
    int n = 1;
    for (auto it = rewards.rbegin(); it != rewards.rend(); ++it) {
        if (*it == nullptr) continue;
        engine::Widget* slot = getSlot(n);
        if (slot == nullptr) break;
        // After the last draw of a round the chest window opens, so the slots are left at rest.
        // The timer still starts and blocks draws for the usual time.
        if (casino->getTimes() != casino->getTimesMax()) {
            slide(slot, n == 1 ? kSlideStart : slotPosition(n - 1), slotPosition(n));
        }
        ++n;
    }
    startRewardTimer();
}

void CasinoLotteryLayer::onCasinoChestRewardUpdate(const engine::Notice& object) {
    chestRewardCount = 0;
    if (const auto* answer = object.map()) {
        const engine::ValueVector none;
        for (const engine::Value& element : try_get_value_vector(*answer, "casino_chest_reward", none)) {
            if (element.getType() != engine::Value::Type::MAP || element.asValueMap().empty()) continue;
            // The answer may list other boxes too; just highlighted ones were won. Their number
            // decides how far the advanced animation pushes the old slots.
            if (try_get_int_value(element.asValueMap(), "type", 0) != CasinoChestContent::TYPE_HIGHLIGHTED) continue;
            CasinoChestContent content;
            content.fromValueMap(element.asValueMap());
            if (std::shared_ptr<RewardContent> reward = content.getRewardContent()) {
                rewards.push_back(reward);
                ++chestRewardCount;
            }
        }
    }
    playIdleAnimation();
    updatePerSecond();
    showChestWindow();
    const std::shared_ptr<CasinoDesc> casino = casinoOf(casinoId);
    // Nothing won means no slide, but the refresh above has already taken place.
    if (chestRewardCount <= 0 || casino == nullptr) return;
    if (casino->getModel() == CasinoDesc::MODEL_BASIC) {
        updateBasicChestRewardAnimation();
    } else {
        updateAdvanceChestRewardAnimation();
    }
}

// Puts the newest reward in slot 1 and shifts the others by one place, which fits a basic chest
// that yields one reward. A lone reward slides in without the timer, so it doesn't block draws.
void CasinoLotteryLayer::updateBasicChestRewardAnimation() {
    engine::Widget* first = getSlot(1);
    if (rewards.empty() || rewards.back() == nullptr || first == nullptr) return;
    showReward(first, rewards.back());
    slide(first, kSlideStart, slotPosition(1));
    if (rewards.size() <= 1) return;
    int n = 2;
    // Starts at the second newest, as the newest was placed above.
    for (auto it = rewards.rbegin() + 1; it != rewards.rend(); ++it) {
        if (*it == nullptr) continue;
        engine::Widget* slot = getSlot(n);
        if (slot == nullptr) break;
        showReward(slot, *it);
        slide(slot, slotPosition(n - 1), slotPosition(n));
        ++n;
    }
    startRewardTimer();
    schedule([this](float delta) { updateCasinoReward(delta); }, 0, "casino_reward");
}

engine::Widget* CasinoLotteryLayer::makeClone() {
    engine::Widget* first = getSlot(1);
    engine::Widget* clone = first != nullptr ? widget_clone(first) : nullptr;
    // A non-null clone implies that first is non-null, so the second test can use it.
    if (clone == nullptr || first->getParent() == nullptr) return nullptr;
    clone->setName("Panel_clone");
    clone->setTag(kCloneTag);
    clone->setLocalZOrder(kCloneOrder);
    clone->setVisible(true);
    clone->setOpacity(255);
    // The clone shares the slots' parent, so slotPosition applies to it. It stays there until
    // updateRewards removes it by its tag.
    first->getParent()->addChild(clone);
    return clone;
}

// First of two steps: the newest reward slides to place 1 on a clone, while the real slots keep
// their old rewards. At the end of the move a notice starts the second step.
void CasinoLotteryLayer::updateAdvanceChestRewardAnimation() {
    if (rewards.empty() || rewards.back() == nullptr || getSlot(1) == nullptr) return;
    engine::Widget* clone = makeClone();
    if (clone == nullptr) return;
    showReward(clone, rewards.back());
    clone->setPosition(kSlideStart);
    clone->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, slotPosition(1)),
                                              engine::Call::create([] {
                                                  engine::NotificationCenter::getInstance().postNotification(
                                                      kAdvanceChestStep);
                                              })));
    // Nothing is scheduled here on purpose: the flag has to hold until the second step, which
    // either schedules the task or stops the timer.
    startRewardTimer();
}

// Second step: the other new rewards spread out from place 1 and the old ones make room. With 4
// won, clones go to places 2 to 4, old slots 1 to 5 slide to 5 to 9, and old slots 6 to 9 fade
// out.
void CasinoLotteryLayer::onCasinoAdvanceChestAnimation(const engine::Notice& /*object*/) {
    if (rewards.size() < 2) {
        stopRewardTimer();
        return;
    }
    const int c = chestRewardCount;
    // k counts back from the newest, which already lies at place 1. The limit of 7 puts the last
    // clone at place 8, even with 12 won.
    for (int k = 1; k <= std::min(c - 1, 7); ++k) {
        const std::size_t back = static_cast<std::size_t>(k);
        // Without this test the unsigned subtraction below would wrap around.
        if (back >= rewards.size()) break;
        const std::shared_ptr<RewardContent>& reward = rewards[rewards.size() - 1 - back];
        if (reward == nullptr) continue;
        engine::Widget* clone = makeClone();
        if (clone == nullptr) break;
        showReward(clone, reward);
        slide(clone, slotPosition(1), slotPosition(k + 1));
    }
    if (c < kSlotCount) {
        // With 8 won just old slot 1 moves, to place 9, and slots 2 to 9 fade. From 9 on no old
        // slot has a place left, so the other branch fades them all.
        for (int j = 1; j <= kSlotCount - c; ++j) {
            if (engine::Widget* slot = getSlot(j)) slide(slot, slotPosition(j), slotPosition(j + c));
        }
        for (int j = kSlotCount + 1 - c; j <= kSlotCount; ++j) {
            if (engine::Widget* slot = getSlot(j)) slot->runAction(engine::FadeOut::create(kSlideSeconds));
        }
    } else {
        for (int j = 1; j <= kSlotCount; ++j) {
            if (engine::Widget* slot = getSlot(j)) slot->runAction(engine::FadeOut::create(kSlideSeconds));
        }
    }
    startRewardTimer();
    // Clears the busy flag after the slide. The clones and faded slots stay as they are until the
    // next updateRewards redraws the list in the real slots at full opacity.
    schedule([this](float delta) { updateCasinoReward(delta); }, 0, "casino_reward");
}
