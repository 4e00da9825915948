/*
 * Shows one player's comment wall as a scrolling list of chat bubbles above an input form, and
 * sends what is typed there. The screen asks for a session and waits behind a mask; the session
 * notice then builds the list, which copies the comment ids and looks each comment up again in the
 * player state as it draws. Taps go from the list to the screen, which opens one shared command
 * menu, and the menu's translate choice travels back through the screen to the list. Two waits,
 * one for loading and one for sending, hold the request state, and notices end them.
 */
#include "View/Lord/UserComment/WriteUserCommentLayer.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/User/UserCommentList.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/Validator/MessageValidator.h"
#include "Plugin/InputHelper.h"
#include "View/Chat/ChatCommandWidget.h"
#include "View/Lord/UserComment/UserCommentUIMananger.h"
#include "View/Lord/UserComment/UserCommentWidget.h"
#include "View/ScreenParts.h"
#include "View/Widget/TextFieldWrapper.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"
#include "ui/TextField.h"

namespace {

// Error notices that end the loading wait as a refusal, next to the session notice that answers
// it.
constexpr const char* kErrorNames[] = {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR};
constexpr int kListOrder = 400;
constexpr int kInputOrder = 500;
// The mask covers the list (400) and the input form (500), while the command menu, one step
// higher, stays above the mask.
constexpr int kMaskOrder = 9998;
constexpr int kMenuOrder = 9999;
constexpr float kBelowMenu = 150;

// Null for an empty id or when there is no player yet, so callers need just the one null test.
std::shared_ptr<UserCommentList> sessionOf(const std::string& id) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr && !id.empty() ? user->getUserCommentSession(id) : nullptr;
}

// Picks the translation's size under the same condition by which the row heights are measured, so
// a bubble and its row agree on which text shows.
engine::Size sizeShown(const UserComment& comment) {
    return comment.isTranslateShowing() ? comment.getTranslatedMessageSize() : comment.getMessageSize();
}

using SessionCell = MessageWidget<std::shared_ptr<UserComment>>;

}  // namespace

// ---- The cell

UserCommentSessionWidget* UserCommentSessionWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) UserCommentSessionWidget());
}

// ---- The list

UserCommentSessionTableViewLayer* UserCommentSessionTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) UserCommentSessionTableViewLayer());
}

// The observer's lambda captures this list, so it has to be gone before the list is.
UserCommentSessionTableViewLayer::~UserCommentSessionTableViewLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool UserCommentSessionTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onSyncCommentDeleted(object); },
        notice::kUiSyncDeleteUserCommentOk);
    // The borders and sizes are set before initTableView so that the table is built with them. The
    // cell height of 1 is nominal: tableCellSizeForIndex gives each row its own height.
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = 1;
    initTableView();
    return true;
}

// Remembers the wall's owner first, since the rebuild and each later lookup go by sessionUid.
void UserCommentSessionTableViewLayer::updateComments(const std::string& uid) {
    sessionUid = uid;
    doUpdateComments();
}

void UserCommentSessionTableViewLayer::doUpdateComments() {
    const std::shared_ptr<UserCommentList> session = sessionOf(sessionUid);
    if (session == nullptr) return;
    // The ids come newest first, cut to 101, and are then turned round: 9, 7, 4 become rows 4, 7,
    // 9.
    commentIds = session->getIds(kMaxRows);
    // The oldest kept comment at the top, the newest at the bottom.
    std::reverse(commentIds.begin(), commentIds.end());
    // Heights pair with ids by index, so they are measured after the reversal, and before the
    // reset that makes the table ask for row sizes.
    updateCommentTextSizes();
    resetTableViewAndHoldPosition();
}

void UserCommentSessionTableViewLayer::updateCommentTextSizes() {
    const std::shared_ptr<UserCommentList> session = sessionOf(sessionUid);
    if (session == nullptr) return;
    commentTextHeights = user_comment::textHeights(*session, commentIds);
}

// Looks the comment up anew by id, so one deleted since the ids were copied comes back null
// instead of stale. Callers must expect null even for a valid index.
std::shared_ptr<UserComment> UserCommentSessionTableViewLayer::commentAt(std::size_t index) const {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr || index >= commentIds.size()) return nullptr;
    return user->getUserCommentFromSession(sessionUid, commentIds[index]);
}

// A row whose comment has gone gets an empty size, so it takes no room until the next rebuild
// drops its id. The height includes whether the translation shows, not just the text's height.
engine::Size UserCommentSessionTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= commentTextHeights.size()) return engine::Size();
    const std::shared_ptr<UserComment> comment = commentAt(static_cast<std::size_t>(idx));
    if (comment == nullptr) return engine::Size();
    return engine::Size(viewWidth, SessionCell::getWidgetHeight(commentTextHeights[idx], comment->isTranslateShowing()));
}

// Counts the copied ids, not the live session, so the count holds steady between rebuilds even if
// comments go meanwhile.
ssize_t UserCommentSessionTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(commentIds.size());
}

engine::Widget* UserCommentSessionTableViewLayer::createItem(int32_t /*index*/) {
    return UserCommentSessionWidget::create();
}

engine::TableCell* UserCommentSessionTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    UserCommentSessionWidget* cell = nullptr;
    // The cell comes back through the last argument; when it stays null there is no bubble to
    // fill, and the table cell is returned as it is.
    engine::TableCell* tableCell = rowCell(table, idx, commentIds.size(), &cell);
    if (cell != nullptr) updateCommentWidget(cell, static_cast<int>(idx));
    return tableCell;
}

void UserCommentSessionTableViewLayer::updateCommentWidget(UserCommentSessionWidget* cell, int index) {
    if (cell == nullptr || index < 0 || static_cast<std::size_t>(index) >= commentIds.size()) return;
    const std::shared_ptr<UserComment> comment = commentAt(static_cast<std::size_t>(index));
    // Leaves the bubble undrawn when the comment has gone; its row has an empty size by then.
    if (comment == nullptr) return;
    const engine::Size size = sizeShown(*comment);
    cell->updateMessage(comment, size.width, size.height);
}

// Relies on the list being a direct child of the screen, as doUpdateComments adds it. Under
// another parent this is null and onClick takes no taps.
WriteUserCommentLayer* UserCommentSessionTableViewLayer::getWriteUserCommentLayer() {
    return dynamic_cast<WriteUserCommentLayer*>(getParent());
}

// Finds the one row under the touch and opens the command menu if a bubble part was hit. True
// means the tap is used up. While the input keyboard is open the list takes none.
bool UserCommentSessionTableViewLayer::onClick(engine::Touch* touch) {
    WriteUserCommentLayer* write = getWriteUserCommentLayer();
    if (write == nullptr || write->isIMEOpening()) return false;
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    for (engine::Node* tableCell : tableView->getContainer()->getChildren()) {
        auto* cell = dynamic_cast<UserCommentSessionWidget*>(tableCell->getChildByTag(kItemTag));
        if (cell == nullptr || !ui_is_clicked(cell, touch)) continue;
        const std::shared_ptr<UserComment> comment = cell->getMessageData();
        // A row that holds no comment swallows the tap: there is nothing to open a menu for.
        if (comment == nullptr) return true;
        engine::Widget* other = cell->getUserMessageWidget();
        if (other != nullptr && ui_is_clicked(other, touch) &&
            (ui_child_is_clicked(other, "Image_3", touch) || ui_child_is_clicked(other, "Image_4", touch))) {
            write->updateCommand(*comment);
            return true;
        }
        // Reached also when the other writer's widget was hit outside its two images, so both
        // sides of the row are tried before the tap is given up.
        engine::Widget* own = cell->getMyMessageWidget();
        if (own == nullptr || !ui_is_clicked(own, touch)) return false;
        if (ui_child_is_clicked(own, "Image_3", touch) || ui_child_is_clicked(own, "Image_4", touch)) {
            write->updateCommand(*comment);
            return true;
        }
        return false;
    }
    return false;
}

// Matches by comment id, not by address, among the cells the table holds now, and flips between
// original and translation. Original and translation can differ in height, so the sizes are
// measured again before the table is reset. The loop stops there, because the reset may replace
// the children it walks over.
void UserCommentSessionTableViewLayer::onTranslateClicked(UserComment& comment) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return;
    for (engine::Node* tableCell : tableView->getContainer()->getChildren()) {
        auto* cell = dynamic_cast<UserCommentSessionWidget*>(tableCell->getChildByTag(kItemTag));
        if (cell == nullptr) continue;
        const std::shared_ptr<UserComment> shown = cell->getMessageData();
        if (shown == nullptr || shown->getId() != comment.getId()) continue;
        shown->setTranslateShowing(!shown->isTranslateShowing());
        updateCommentTextSizes();
        resetTableViewAndHoldPosition();
        return;
    }
}

// Does not look at which comment was deleted: the ids are copied again from the session, and a
// deletion on another wall merely redraws the same rows.
void UserCommentSessionTableViewLayer::onSyncCommentDeleted(const engine::Notice& /*object*/) { doUpdateComments(); }

// ---- The screen

WriteUserCommentLayer* WriteUserCommentLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WriteUserCommentLayer());
}

// The three observers capture this screen and must not outlive it.
WriteUserCommentLayer::~WriteUserCommentLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool WriteUserCommentLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onUserCommentSessionUpdated(object); },
        UserCommentUIMananger::kSessionMeasured);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onWriteCommentSuccess(object); }, notice::kUiWriteUserCommentOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onWriteCommentFail(object); }, notice::kUiWriteUserCommentFail);
    // A refused session keeps the conversation as it stands.
    loadingWait.endOn({}, {std::begin(kErrorNames), std::end(kErrorNames)});
    // Runs at a refusal or a time-out too, so the mask cannot stay up over a screen whose session
    // never came.
    loadingWait.setOnEnd([this](RequestWait::End) {
        if (maskLayer != nullptr) maskLayer->setVisible(false);
    });
    // Only an answer counts as sent; a refusal or a time-out puts the typed text back.
    sendingWait.setOnEnd([this](RequestWait::End end) { endSending(end == RequestWait::End::Answered); });
    addUIMenu("160402");
    addScreenBackground(this, rootWidget, kBaseLayout, visibleSize);
    addWidget(this, inputWidget, kInputLayout, engine::Vec2(0, 0));
    if (inputWidget != nullptr) {
        inputWidget->setLocalZOrder(kInputOrder);
        inputWidget->setVisible(true);
        // The form is off for the engine's own touch handling; onClick tests the send button
        // itself and offers the tap to the input wrapper first.
        inputWidget->setEnabled(false);
        inputWidget->setTouchEnabled(false);
        blockingWidgets.push_back(inputWidget);
    }
    sendButton = ui_new_general_13_get_button(inputWidget, 3, "B100056");
    inputScrollView = engine::seekWidgetByName<engine::ScrollView>(inputWidget, "ScrollView");
    inputTextField = ui_get_child_textfield(inputWidget, "input");
    if (engine::ImageView* frame = ui_get_child_imageview(inputWidget, "Image_39_0")) {
        frame->setScale9Enabled(true);
        frame->loadTexture("ui_9p_01.png", engine::TextureResType::Plist);
    }
    if (inputTextField != nullptr) {
        inputTextField->setTextColor(engine::Color4B(0, 0, 0, 255));
        inputWrapper = InputWidgetWrapper::create(inputTextField, inputScrollView, inputWidget);
    } else {
        // A layout without the field still gives a screen, one that can show comments but has no
        // inputWrapper. That is why the methods below test the wrapper before using it.
        ENGINE_ASSERT_LOG();
    }
    if (inputWrapper != nullptr) {
        addChild(inputWrapper);
        // The keyboard's done action sends by this path, the send button by onClick; both meet in
        // doSendComment.
        inputWrapper->onTextDone = [this](const std::string& text) { onInputTextCompleted(text); };
    }
    maskLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height), kMaskOrder);
    scheduleUpdate();
    return true;
}

void WriteUserCommentLayer::updateComments(const std::string& ownerId, int serverId) {
    // Reopened for another wall while a session waits: the new wall is asked
    // for and shown.
    if (loadingWait.isWaiting() && ownerId == targetUid) return;
    targetUid = ownerId;
    targetServerId = serverId;
    // The old wait is dropped before the mask goes up, so an end callback run by the cancel could
    // not hide the mask of the new request.
    loadingWait.cancel();
    UserManager* users = UserManager::getInstance();
    if (users == nullptr) return;
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    loadingWait.start(this, [users, &ownerId] { users->doGetUserCommentSession(ownerId); });
}

// Draws whether or not a wait is running, so a session that arrives after the time-out is still
// shown.
void WriteUserCommentLayer::onUserCommentSessionUpdated(const engine::Notice& /*object*/) {
    loadingWait.answered();
    if (maskLayer != nullptr) maskLayer->setVisible(false);
    doUpdateComments();
}

// Builds the list on the first session and reuses it afterwards; updateComments then points it at
// the current wall.
void WriteUserCommentLayer::doUpdateComments() {
    if (sessionTableViewLayer == nullptr) {
        sessionTableViewLayer = UserCommentSessionTableViewLayer::create();
        if (sessionTableViewLayer == nullptr) return;
        sessionTableViewLayer->setAnchorPoint(engine::Vec2(0, 0));
        sessionTableViewLayer->setPosition(engine::Vec2(0, 0));
        // With a visible height of 1136 and a menu of 90, the list is 1136 - 90 - 150 = 896 high.
        sessionTableViewLayer->setContentSize(
            engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kBelowMenu));
        sessionTableViewLayer->setTouchChainPriority(kListOrder);
        sessionTableViewLayer->setVisible(true);
        sessionTableViewLayer->setTouchChainEnabled(true);
        addChild(sessionTableViewLayer, kListOrder);
        addTouchChainNode(sessionTableViewLayer);
    }
    sessionTableViewLayer->updateComments(targetUid);
    // The session can arrive after the screen was hidden; the keyboard must not open over another
    // screen then.
    if (inputWrapper != nullptr && isVisible()) inputWrapper->openEditText();
}

// A blank text ends here without a message, whereas the send button passes it on to the validator.
// The trimmed copy serves the test alone: "  hi " is sent with its spaces.
void WriteUserCommentLayer::onInputTextCompleted(const std::string& text) {
    std::string trimmed = text;
    string_trim(&trimmed);
    if (trimmed.empty()) return;
    doSendComment(text);
}

bool WriteUserCommentLayer::doSendComment(const std::string& text) {
    // One comment at a time: sendingText has room for a single text to give back.
    if (sendingWait.isWaiting()) return false;
    // Refused as a chat message is; what goes out is the text as typed.
    std::string trimmed = text;
    string_trim(&trimmed);
    MessageValidator validator;
    validator.setMessage(trimmed);
    if (!validator.validate()) {
        // The notice gets the address of this local map, so observers may read it only while the
        // post runs.
        engine::ValueMap error{{"icon", engine::Value("icon_tip0")}, {"text", engine::Value(validator.getText())}};
        engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &error);
        return false;
    }
    // Kept before the request starts, because endSending takes the text from here however the wait
    // ends.
    sendingText = text;
    return sendingWait.start(sendButton, [this, &text] {
        if (UserManager* users = UserManager::getInstance()) users->doWriteUserComment(targetUid, targetServerId, text);
    });
}

// After a comment is sent the field is emptied; otherwise "hello" is back in the field, ready to
// be sent again. The kept copy is cleared in both cases.
void WriteUserCommentLayer::endSending(bool sent) {
    const std::string text = sent ? std::string() : sendingText;
    sendingText.clear();
    if (inputTextField != nullptr) inputTextField->setString(text);
    if (inputWrapper == nullptr) return;
    inputWrapper->updateTextFieldUI();
    // The host's box was emptied by its done action: it gets the text back.
    if (!text.empty() && isVisible()) InputHelper::openEditText(text, inputWrapper->getMaxLength());
}

void WriteUserCommentLayer::onWriteCommentSuccess(const engine::Notice& /*object*/) {
    sendingWait.answered();
}

// Ignores a failure that comes when nothing is being sent, such as one after the time-out. The
// wait is refused before the reply is read, so the text returns whatever the reply holds.
void WriteUserCommentLayer::onWriteCommentFail(const engine::Notice& object) {
    if (!sendingWait.isWaiting()) return;
    sendingWait.refused();
    const auto* reply = object.map();
    if (reply == nullptr) return;
    const auto found = reply->find("response_c");
    // A map or a list cannot be read as a number, so the type is tested before asInt. Only code 69
    // goes on to the alert.
    if (found == reply->end() || found->second.getType() == engine::Value::Type::MAP ||
        found->second.getType() == engine::Value::Type::VECTOR || found->second.asInt() != kFullWallCode) {
        return;
    }
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("W600010", "W600011", nullptr, "B100033");
    }
}

// The waits turn their spinners and end at their time-outs themselves; a
// reply without its flag answers nothing, so that send ends by time-out.
void WriteUserCommentLayer::update(float /*elapsed*/) {}

// While the command menu shows it has every tap: one it does not use closes it, and nothing
// beneath reacts. Otherwise the input wrapper comes first, then the send button.
bool WriteUserCommentLayer::onClick(engine::Touch* touch) {
    if (commandWidget != nullptr && commandWidget->isVisible()) {
        if (!commandWidget->onClick(touch)) commandWidget->setVisible(false);
        initInputStatus();
        return true;
    }
    if (inputWrapper != nullptr && inputWrapper->onClick(touch)) return true;
    if (sendButton == nullptr || !ui_button_is_clicked(sendButton, touch)) return false;
    // The tap counts as used even when doSendComment refuses the text.
    doSendComment(inputTextField != nullptr ? inputTextField->getString() : std::string());
    return true;
}

// Makes the menu at its first use and keeps it for later comments; it starts hidden until
// updateCommand has filled it.
void WriteUserCommentLayer::initCommandWidget() {
    if (commandWidget != nullptr) return;
    commandWidget = UserCommentCommandWidget::create();
    if (commandWidget == nullptr) return;
    commandWidget->setLocalZOrder(kMenuOrder);
    commandWidget->setVisible(false);
    commandWidget->translateCallback = [this](UserComment& comment) { onTranslateClicked(comment); };
    addChild(commandWidget);
}

void WriteUserCommentLayer::updateCommand(UserComment& comment) {
    initCommandWidget();
    if (commandWidget == nullptr) return;
    // The conversation's comments are stored under the wall's player.
    commandWidget->updateCommand(comment, targetUid);
    // Must come before initInputStatus, which reads the menu's visibility to decide whether the
    // edit box is hidden.
    commandWidget->setVisible(true);
    initInputStatus();
}

void WriteUserCommentLayer::onTranslateClicked(UserComment& comment) {
    if (sessionTableViewLayer != nullptr) sessionTableViewLayer->onTranslateClicked(comment);
}

// Hides the edit box while the menu is up and shows it otherwise. Call it after each change of the
// menu's visibility, or the box keeps its former state.
void WriteUserCommentLayer::initInputStatus() {
    if (inputWrapper == nullptr) return;
    if (commandWidget != nullptr && commandWidget->isVisible()) {
        inputWrapper->hideEditText();
    } else {
        inputWrapper->showEditText();
    }
}

bool WriteUserCommentLayer::isIMEOpening() const { return inputWrapper != nullptr && inputWrapper->isIMEOpening(); }

// An open keyboard counts as this screen's own window.
bool WriteUserCommentLayer::isSelfWindowShowing() { return isIMEOpening(); }

void WriteUserCommentLayer::onShow() {
    TouchChainMiddleLayer::onShow();
    if (inputWrapper != nullptr) inputWrapper->openEditText();
}

// Closes the edit box that onShow or an arriving session opened, so it does not stay behind on the
// next screen.
void WriteUserCommentLayer::onHide() {
    TouchChainMiddleLayer::onHide();
    if (inputWrapper != nullptr) inputWrapper->closeEditText();
}
