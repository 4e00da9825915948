/*
 * Runs the chat screen: two channel lists of which one is shown, the tab bar, the input panel and
 * the command menu. init builds the frame but no list; updateChannel loads the image sheet first
 * and then creates and fills the list of the current channel. Taps come in through onClick, where
 * an open menu goes before everything else. A sent text passes through send into sendWait and ends
 * in endSend, which clears the input or puts the text back. The channel member decides which list
 * is shown, refreshed and sent to.
 */
#include "View/Chat/ChatLayer.h"

#include <cmath>
#include <utility>

#include "Config/Item/ItemConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/DeviceConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Chat/MessageData.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/Validator/MessageValidator.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/InputHelper.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Chat/ChatCommandWidget.h"
#include "View/Chat/ChatTableViewLayer.h"
#include "View/Chat/ChatUIManager.h"
#include "View/Common/ChangeNameLayer.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/TextFieldWrapper.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "2d/Call.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"
#include "core/Scheduler.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/TextField.h"

namespace {

// The unsent text's life: kept for the process, its reset step empties the text.
struct UnsentTextLife {};

// None of the tasks passed to this helper captures the screen, so they can still run after it has
// been closed.
void later(std::function<void()> task) {
    engine::Director::getInstance().getScheduler().runOnGlThread(std::move(task));
}

// The centre is tested when the task runs, not when it is queued, because it can be torn down in
// between. Only the pointer to the name is kept, so pass a constant that lives on, as the callers
// here do.
void postLater(const char* name) {
    later([name] {
        if (!engine::NotificationCenter::isInstanceGone()) {
            engine::NotificationCenter::getInstance().postNotification(name, nullptr);
        }
    });
}

// Logs a missing widget but still returns null, so callers must cope with that; setLook does so
// for the tab images.
engine::Widget* required(engine::Widget* root, const char* name) {
    engine::Widget* found = ui_get_child_widget(root, name);
    if (found == nullptr) ENGINE_ASSERT_LOG();
    return found;
}

void setLook(engine::Widget* look, bool visible) {
    if (look != nullptr) look->setVisible(visible);
}

}  // namespace

std::string ChatLayer::userInputString;
// Set by init from the tab bar and read when a list is created, so that the list ends below the
// tabs.
float ChatLayer::chatTabButtonHeight = 0;

ChatLayer* ChatLayer::create() { return engine::initAutoreleased(new (std::nothrow) ChatLayer()); }

// The observers go first, as their lambdas capture this. The notice that brings the bottom menu
// back is queued for a later frame, outside this destructor. The loader is dropped as well, since
// its callback also points to this screen.
ChatLayer::~ChatLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    worldChannelLayer = nullptr;
    allianceChannelLayer = nullptr;
    commandWidget = nullptr;
    inputWrapper = nullptr;
    postLater(notice::kUiBottomMenuToShow);
    sheetLoader.reset();
}

bool ChatLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // The unsent text outlives the screen; an engine reset starts it again.
    engine::process_instance::once<UnsentTextLife>([] { return new UnsentTextLife(); },
                                                   [](UnsentTextLife&) { userInputString.clear(); });
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("chat");
    channel = AllianceDataManager::isMember() ? ALLIANCE : WORLD;
    addUIMenu("202200");
    addScreenBackground(this, background, kBackgroundLayout, visibleSize);

    addWidget(this, tabBar, kTabLayout, engine::Vec2(0, 0));
    if (tabBar != nullptr) {
        tabBar->setLocalZOrder(kPanelZOrder);
        tabBar->setVisible(true);
        // The bar does not handle touches itself; onClick tests the tabs.
        tabBar->setEnabled(false);
        tabBar->setTouchEnabled(false);
        chatTabButtonHeight = tabBar->getContentSize().height;
        // With a visible height of 1136, a resource menu of 100 and tabs of 60, y is 976.
        // makeChannelLayer gives the lists the same 976 as their height, so they reach up to the
        // lower edge of the tabs.
        tabBar->setPositionY(visibleSize.height - getUIResourceMenuHeight() - chatTabButtonHeight);
    }
    worldTab = required(tabBar, "Panel_5");
    allianceTab = required(tabBar, "Panel_6");
    worldTabActive = required(worldTab, "Image_8");
    worldTabInactive = required(worldTab, "Image_9");
    allianceTabActive = required(allianceTab, "Image_8");
    allianceTabInactive = required(allianceTab, "Image_9");
    for (engine::Widget* look : {worldTabActive, worldTabInactive}) game::ui::setText(look, "Label_10", "202201");
    for (engine::Widget* look : {allianceTabActive, allianceTabInactive}) game::ui::setText(look, "Label_10", "202202");
    // Only a first look; doUpdateChannel sets the tabs again from the channel.
    showTabs(WORLD);

    addPoolWidget(this, &pool, inputPanel, kInputLayout, engine::Vec2(0, 0));
    if (inputPanel != nullptr) {
        inputPanel->setLocalZOrder(kPanelZOrder);
        inputPanel->setVisible(true);
        inputPanel->setEnabled(false);
        inputPanel->setTouchEnabled(false);
    }
    sendButton = ui_new_general_13_get_button(inputPanel, 3, "B100056");
    inputScrollView = engine::seekWidgetByName<engine::ScrollView>(inputPanel, "ScrollView");
    if (inputScrollView == nullptr) ENGINE_ASSERT_LOG();
    inputField = ui_get_child_textfield(inputPanel, "input");
    if (inputField == nullptr) ENGINE_ASSERT_LOG();
    if (engine::ImageView* frame = ui_get_child_imageview(inputPanel, "Image_39_0")) {
        frame->setScale9Enabled(true);
        frame->loadTexture("ui_9p_01.png", engine::TextureResType::Plist);
    } else {
        ENGINE_ASSERT_LOG();
    }
    if (inputField != nullptr) {
        inputField->setTextColor(engine::Color4B(0, 0, 0, 255));
        inputWrapper = InputWidgetWrapper::create(inputField, inputScrollView, inputPanel);
    }
    if (inputWrapper != nullptr) {
        addChild(inputWrapper);
        inputWrapper->onTextUpdated = [this](const std::string& text) { onInputTextUpdated(text); };
        inputWrapper->onTextDone = [this](const std::string& text) { onInputTextCompleted(text); };
        // Brings back text left unsent by an earlier chat screen. inputField cannot be null here,
        // because the wrapper is made only when the field was found.
        if (!userInputString.empty()) {
            inputField->setString(userInputString);
            inputWrapper->updateTextFieldUI();
        }
    }

    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onChatUpdated(object); }, ChatUIManager::kMessageInfoUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMessageSent(object); }, notice::kUiMessageSent);
    sendWait.endOn({}, {notice::kUiMessageSentError});
    // Any end other than Answered counts as not sent, so both the error notice and a time-out make
    // endSend restore the text.
    sendWait.setOnEnd([this](RequestWait::End end) { endSend(end == RequestWait::End::Answered); });
    centre.addObserver(
        this, [this](const engine::Notice& object) { onKeyboardDidShow(object); }, UI_KEYBOARD_DID_SHOW);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onBlacklistUpdated(object); }, chat_command::kBlacklistUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onBlockUserFailed(object); }, chat_command::kBlockFailed);
    suggestModifyNickname();
    scheduleUpdate();
    return true;
}

// Each tab has two images laid out for its two states, and exactly one of them is made visible.
void ChatLayer::showTabs(int shown) {
    setLook(worldTabActive, shown == WORLD);
    setLook(worldTabInactive, shown != WORLD);
    setLook(allianceTabActive, shown == ALLIANCE);
    setLook(allianceTabInactive, shown != ALLIANCE);
}

// Creates a list on first use. slot is a reference to the member, so the next call finds the same
// list and returns it. The z-order also serves as the touch priority, which keeps the order of
// touches in line with the order of drawing. The result is null only when the list cannot be
// created.
ChatTableViewLayer* ChatLayer::makeChannelLayer(ChatTableViewLayer*& slot, int zOrder) {
    if (slot != nullptr) return slot;
    slot = ChatTableViewLayer::create();
    if (slot == nullptr) return nullptr;
    slot->setAnchorPoint(engine::Vec2(0, 0));
    slot->setPosition(engine::Vec2(0, 0));
    slot->setContentSize(
        engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - chatTabButtonHeight));
    slot->setLocalZOrder(zOrder);
    slot->setTouchChainPriority(zOrder);
    slot->setVisible(true);
    slot->setTouchChainEnabled(true);
    addChild(slot, zOrder);
    addTouchChainNode(slot);
    return slot;
}

ChatTableViewLayer* ChatLayer::getWorldChannelLayer() { return makeChannelLayer(worldChannelLayer, kWorldZOrder); }

ChatTableViewLayer* ChatLayer::getAllianceChannelLayer() {
    return makeChannelLayer(allianceChannelLayer, kAllianceZOrder);
}

// May create the list as a side effect, unlike the show methods, which skip a list that does not
// exist yet.
ChatTableViewLayer* ChatLayer::getCurrentChannelLayer() {
    return channel == WORLD ? getWorldChannelLayer() : getAllianceChannelLayer();
}

void ChatLayer::showWorldChannelLayer() {
    if (worldChannelLayer != nullptr) {
        screen_parts::showList(worldChannelLayer, true);
    }
    if (allianceChannelLayer != nullptr) {
        screen_parts::showList(allianceChannelLayer, false);
    }
    showTabs(WORLD);
}

void ChatLayer::showAllianceChannelLayer() {
    if (allianceChannelLayer != nullptr) {
        screen_parts::showList(allianceChannelLayer, true);
    }
    if (worldChannelLayer != nullptr) {
        screen_parts::showList(worldChannelLayer, false);
    }
    showTabs(ALLIANCE);
}

// The first call only starts the sheet loader, whose callback then runs doUpdateChannel. Once a
// loader exists, later calls update the list directly. The channel is stored before either way is
// taken, because doUpdateChannel reads it from the member.
void ChatLayer::updateChannel(int value) {
    channel = value;
    if (sheetLoader != nullptr) {
        doUpdateChannel();
        return;
    }
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void ChatLayer::onResourceLoaded(engine::Texture* /*texture*/) { doUpdateChannel(); }

// Takes the channel from the member instead of a parameter, so when the loader calls back late,
// the channel chosen last is the one that gets built.
void ChatLayer::doUpdateChannel() {
    setLook(worldTabActive, channel == WORLD);
    setLook(worldTabInactive, channel != WORLD);
    setLook(allianceTabActive, channel == ALLIANCE);
    setLook(allianceTabInactive, channel != ALLIANCE);
    if (channel == WORLD) {
        if (ChatTableViewLayer* list = getWorldChannelLayer()) list->updateMessages(channel, false);
        showWorldChannelLayer();
    } else {
        if (ChatTableViewLayer* list = getAllianceChannelLayer()) list->updateMessages(channel, false);
        showAllianceChannelLayer();
    }
}

// A channel that has not been opened has no list, and then there is nothing to refresh.
void ChatLayer::tryKeepInPlace(ChatTableViewLayer* list, bool reset) {
    if (list != nullptr) list->updateMessages(channel, reset);
}

// Expects a map with "chat_channel" and ignores a notice without it. Only an update for the
// channel on show is acted on, so news from the other channel does not switch the screen.
void ChatLayer::onChatUpdated(const engine::Notice& object) {
    const auto* update = object.map();
    if (update == nullptr) return;
    const auto found = update->find("chat_channel");
    if (found == update->end()) return;
    const int updated = found->second.asInt();
    if (channel == WORLD && updated == WORLD) {
        tryKeepInPlace(worldChannelLayer, false);
        showWorldChannelLayer();
    } else if (channel == ALLIANCE && updated == ALLIANCE) {
        tryKeepInPlace(allianceChannelLayer, false);
        showAllianceChannelLayer();
    }
}

// The event goes out even when the target is already current. A list that exists is simply shown
// again, without a refill. One that does not goes through updateChannel, and since the sheet may
// take time to load, the other list is hidden right away.
void ChatLayer::switchTo(int target) {
    sendChangeChannelEvent(target);
    if (channel == target) return;
    ChatTableViewLayer* shown = target == WORLD ? worldChannelLayer : allianceChannelLayer;
    ChatTableViewLayer* other = target == WORLD ? allianceChannelLayer : worldChannelLayer;
    if (shown == nullptr) {
        updateChannel(target);
        if (other != nullptr) {
            screen_parts::showList(other, false);
        }
        return;
    }
    channel = target;
    if (target == WORLD) {
        showWorldChannelLayer();
    } else {
        showAllianceChannelLayer();
    }
}

// The order of the tests is the priority of the parts. True means that the touch has been used up,
// even if nothing came of it.
bool ChatLayer::onClick(engine::Touch* touch) {
    if (commandWidget != nullptr && commandWidget->isVisible()) {
        // While the menu is open it takes every touch. A tap that hits no command closes it; after
        // a hit, the command itself decides whether the menu stays, as it does for the
        // second-level lists. The input follows, because the menu may have just closed.
        if (!commandWidget->onClick(touch)) commandWidget->setVisible(false);
        initInputStatus();
        return true;
    }
    if (inputWrapper != nullptr && inputWrapper->onClick(touch)) return true;
    if (worldTab != nullptr && ui_is_clicked(worldTab, touch)) {
        switchTo(WORLD);
        return true;
    }
    if (allianceTab != nullptr && ui_is_clicked(allianceTab, touch)) {
        if (!ui_can_use_alliance_function(false)) {
            // A player who cannot use the alliance functions stays on the current channel and gets
            // the popup on a later frame, after this touch has been handled.
            later([] { CommonPopupLayer::showJoinAllianceBenefit(); });
            return true;
        }
        switchTo(ALLIANCE);
        return true;
    }
    if (sendButton != nullptr && ui_button_is_clicked(sendButton, touch)) {
        // A running send, empty text or a hidden screen stops the send, but the tap still counts
        // as handled.
        if (sendWait.isWaiting() || inputField == nullptr || inputField->getString().empty() || !isVisible()) return true;
        send(inputField->getString());
        return true;
    }
    return false;
}

// Trims and validates the text, then starts the request under sendWait. False means that nothing
// was started; for a rejected text the reason has then been posted as an error message. The input
// field is not touched here, so a rejected text stays where it is.
bool ChatLayer::send(const std::string& typed) {
    std::string text = typed;
    string_trim(&text);
    MessageValidator validator;
    validator.setMessage(text);
    if (!validator.validate()) {
        engine::ValueMap error{{"icon", engine::Value("icon_tip0")}, {"text", engine::Value(validator.getText())}};
        // The map is a local passed by pointer, so observers may read it only during the call.
        engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &error);
        return false;
    }
    // Keeps the text as typed, not the trimmed one: "hi " goes out as "hi", but after a failure
    // the player gets "hi " back. It is set before the wait starts, because endSend reads it.
    pendingText = typed;
    const int to = channel;
    // text is captured by reference, so this callable must not be kept beyond the return of send.
    return sendWait.start(sendButton, [to, &text] {
        if (UserManager* users = UserManager::getInstance()) users->doSendMessage(to, text);
    });
}

// Sends when the host's input is done. The field is emptied as soon as the send has started,
// whereas the send button leaves the text in place until endSend. pendingText still holds it in
// case the send fails.
void ChatLayer::onInputTextCompleted(const std::string& text) {
    if (sendWait.isWaiting() || !isVisible() || text.empty()) return;
    if (!send(text)) return;
    if (inputField != nullptr) inputField->setString("");
    userInputString.clear();
}

void ChatLayer::onInputTextUpdated(const std::string& text) {
    // Changes reported while the screen is hidden must not overwrite the text saved for later.
    if (isVisible()) userInputString = text;
}

// Ends the wait as Answered, which leads to endSend(true).
void ChatLayer::onMessageSent(const engine::Notice& /*object*/) { sendWait.answered(); }

// Called once the wait is over, with any outcome. The field, the saved text and the wrapper's
// display are all set from the same string, so they cannot drift apart.
void ChatLayer::endSend(bool sent) {
    // A message that did not go out keeps its text for another try.
    const std::string text = sent ? std::string() : pendingText;
    pendingText.clear();
    userInputString = text;
    if (inputField != nullptr) inputField->setString(text);
    if (inputWrapper != nullptr) {
        inputWrapper->updateTextFieldUI();
        // The host's box was emptied by its done action: it gets the text back.
        if (!text.empty() && isVisible()) InputHelper::openEditText(text, inputWrapper->getMaxLength());
    }
}

// The send's wait turns its spinner and ends at its time-out itself.
void ChatLayer::update(float /*seconds*/) {}

// The menu is made at the first tap on a message and then reused. It starts hidden, since it has
// no list until updateCommand gives it one.
void ChatLayer::initCommandWidget() {
    if (commandWidget != nullptr) return;
    commandWidget = ChatCommandWidget::create();
    if (commandWidget == nullptr) return;
    commandWidget->setLocalZOrder(kMenuZOrder);
    commandWidget->setVisible(false);
    commandWidget->translateCallback = [this](MessageData& message) { onTranslateClicked(message); };
    addChild(commandWidget);
}

// The list is built before the menu is shown, and initInputStatus comes last because it reads the
// menu's visibility.
void ChatLayer::updateCommand(MessageData& message) {
    initCommandWidget();
    if (commandWidget == nullptr) return;
    commandWidget->updateCommand(channel, message);
    commandWidget->setVisible(true);
    initInputStatus();
}

void ChatLayer::onTranslateClicked(MessageData& message) {
    if (ChatTableViewLayer* list = getCurrentChannelLayer()) list->onTranslateClicked(message);
}

// Hides the edit text while the menu is open and shows it otherwise. hideCommandWidget does not
// call it, so a caller that wants the input back must do so afterwards.
void ChatLayer::initInputStatus() {
    if (inputWrapper == nullptr) return;
    if (commandWidget != nullptr && commandWidget->isVisible()) {
        inputWrapper->hideEditText();
    } else {
        inputWrapper->showEditText();
    }
}

void ChatLayer::hideCommandWidget() {
    if (commandWidget != nullptr) commandWidget->setVisible(false);
}

void ChatLayer::onKeyboardDidShow(const engine::Notice& /*object*/) { hideCommandWidget(); }

// The answer to a block or unblock closes the menu, which the block command itself leaves open.
// The current list is updated with reset set to true, where an ordinary chat update passes false.
void ChatLayer::onBlacklistUpdated(const engine::Notice& /*object*/) {
    hideCommandWidget();
    initInputStatus();
    if (channel == WORLD) {
        tryKeepInPlace(worldChannelLayer, true);
        showWorldChannelLayer();
    } else if (channel == ALLIANCE) {
        tryKeepInPlace(allianceChannelLayer, true);
        showAllianceChannelLayer();
    }
}

// Follows the alert about a full blacklist. No list changed, so only the menu and the input need
// attention.
void ChatLayer::onBlockUserFailed(const engine::Notice& /*object*/) {
    hideCommandWidget();
    initInputStatus();
}

void ChatLayer::sendChangeChannelEvent(int value) {
    engine::ValueMap event{{"channel", engine::Value(value)}};
    engine::NotificationCenter::getInstance().postNotification(notice::kUiDefaultChatChannelChanged, &event);
}

bool ChatLayer::isIMEOpening() { return inputWrapper != nullptr && inputWrapper->isIMEOpening(); }

bool ChatLayer::isSelfWindowShowing() { return isIMEOpening(); }

void ChatLayer::onShow() {
    TouchChainMiddleLayer::onShow();
    if (inputWrapper != nullptr) inputWrapper->openEditText();
    // Only the list of the current channel comes back, because onHide has hidden both.
    if (worldChannelLayer != nullptr) worldChannelLayer->setVisible(channel == WORLD);
    if (allianceChannelLayer != nullptr) allianceChannelLayer->setVisible(channel == ALLIANCE);
    postLater(notice::kUiBottomMenuToHide);
}

void ChatLayer::onHide() {
    TouchChainMiddleLayer::onHide();
    if (inputWrapper != nullptr) inputWrapper->closeEditText();
    if (worldChannelLayer != nullptr) worldChannelLayer->setVisible(false);
    if (allianceChannelLayer != nullptr) allianceChannelLayer->setVisible(false);
    postLater(notice::kUiBottomMenuToShow);
}

// Offers a new name when the current one contains '#', as in "Lord#12". The steps are nested
// callbacks: the first window leads to the item confirmation, and only that leads to the rename
// layer.
void ChatLayer::suggestModifyNickname() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr || user->getUserName().find('#') == std::string::npos) return;
    auto* confirm = engine::Call::create([] {
        NewAlliancePopupLayer::showUseItemConfirm(kRenameItem, [] {
            const std::shared_ptr<Item> owned = GameUser::getInstance()->getItem(kRenameItem);
            // A missing item counts as 0 owned. Then the player must be able to pay the item's
            // price, or the rename stops here; with at least one owned the coins are not looked
            // at.
            if ((owned ? owned->getCount() : 0) < 1) {
                const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kRenameItem);
                const int price = config ? static_cast<int>(config->getPrice()) : 0;
                if (!hasEnoughCoins(price)) return;
            }
            later([] {
                MainScene* scene = mainScene();
                if (scene == nullptr) return;
                // The mode is set before the layer is shown. The scene is fetched inside the task,
                // as it may be gone by the time the task runs.
                if (ChangeNameLayer* rename = scene->getChangeNameLayer()) rename->setMode(ChangeNameLayer::LORD);
                scene->showChangeNameLayer();
            });
        });
    });
    CommonConfirmWindowWidget* window =
        CommonConfirmWindowWidget::create("W600006", "W600007", confirm, nullptr, "B100049", "B100034", nullptr);
    if (window == nullptr) return;
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}
