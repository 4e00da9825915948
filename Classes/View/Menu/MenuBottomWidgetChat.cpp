// The bar's chat preview: two pages with the last two messages of the world
// and the alliance channel, their reload from the server and the channel sign.
#include <memory>
#include <vector>

#include "2d/TextMetrics.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/User/UserManager.h"
#include "View/Chat/ChatUIManager.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/Value.h"
#include "ui/CodePoints.h"
#include "ui/Layout.h"
#include "ui/PageView.h"
#include "ui/Text.h"

namespace {

// Both pages use the same font, size and colour of treatment through setUpLine, so a change here
// affects all four lines.
constexpr const char* kLineFont = "Thonburi";
constexpr float kLineFontSize = 18;
constexpr float kLineHeightBound = 24;
constexpr float kEllipsisFontSize = 17;
constexpr const char* kEllipsis = "...";
// Text keys: the first replaces the body of an alliance card message, the second is the line shown
// on the alliance page to a player without an alliance.
constexpr const char* kAllianceCardKey = "202207";
constexpr const char* kNoAllianceKey = "202204";
constexpr const char* kAlliancePageImage = "interface_new_038";

// Lines start hidden, and updateMessage or updateMessages shows those that have something to say.
// The line must not be null.
void setUpLine(engine::Text* line) {
    line->setLineBreakWithoutSpaces(false);
    line->setFontName(kLineFont);
    line->setFontSize(kLineFontSize);
    line->setVisible(false);
}

void setVisibleIf(engine::Widget* widget, bool visible) {
    if (widget != nullptr) widget->setVisible(visible);
}

}  // namespace

// Builds the preview step by step and stops at the first missing part. Fields not reached stay
// null, and the methods that use them test for that. The channel is settled first because the last
// steps scroll to it.
void MenuBottomWidget::initChat() {
    // Channel numbers double as page indexes: the world page is added first and becomes page 0,
    // the alliance page second and becomes page 1. Adding pages in another order would break
    // scrollToPage and onPageViewEvent.
    currentChannel = AllianceDataManager::isMember() ? kAllianceChannel : kWorldChannel;
    chatPanel = game::ui::getWidget(rootWidget, "Panel_6");
    if (chatPanel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    chatPanel->setEnabled(true);
    chatPanel->setTouchEnabled(true);
    // The preview takes the swipes; a tap goes on to the touch chain, where
    // the bar opens the chat.
    chatPanel->setSwallowTouches(false);
    chatPanel->setVisible(true);
    engine::Widget* holder = game::ui::getWidget(rootWidget, "Panel_58");
    if (holder == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    holder->setEnabled(true);
    holder->setTouchEnabled(true);
    holder->setSwallowTouches(false);
    holder->setVisible(true);
    const engine::Size pageSize = holder->getContentSize();
    chatPageView = engine::PageView::create();
    if (chatPageView == nullptr) return;
    chatPageView->setAnchorPoint(engine::Vec2(0, 0));
    chatPageView->setPosition(engine::Vec2(0, 0));
    chatPageView->setContentSize(pageSize);
    chatPageView->setLocalZOrder(500);
    chatPageView->addEventListener([this](engine::PageView*, engine::PageView::EventType) { onPageViewEvent(); });
    chatPageView->setClippingEnabled(false);
    chatPageView->setEnabled(true);
    chatPageView->setTouchEnabled(true);
    chatPageView->setSwallowTouches(false);
    chatPageView->setVisible(true);
    chatPageView->setUsingCustomScrollThreshold(true);
    // Sets the swipe threshold to half a page; with a page 300 wide that is 150.
    chatPageView->setCustomScrollThreshold(pageSize.width / 2);
    holder->addChild(chatPageView);

    engine::Widget* pageTemplate = game::ui::getWidget(rootWidget, "Panel_63");
    if (pageTemplate == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // The template itself stays hidden and serves only as the source for cloning, which is why the
    // cloned page is set visible explicitly.
    pageTemplate->setVisible(false);
    game::ui::hide(pageTemplate, "Label_65");
    worldChatPage = dynamic_cast<engine::Layout*>(pageTemplate->clone());
    // A null result covers both a failed clone and a template that is not a Layout. The alliance
    // page is then not built either, since it is cloned from this one.
    if (worldChatPage == nullptr) return;
    worldChatPage->setContentSize(pageSize);
    worldChatPage->setLocalZOrder(400);
    worldChatPage->setVisible(true);
    chatPageView->addPage(worldChatPage);
    worldFirstLine = engine::seekWidgetByName<engine::Text>(worldChatPage, "Label_64");
    worldSecondLine = engine::seekWidgetByName<engine::Text>(worldChatPage, "Label_65");
    for (engine::Text* line : {worldFirstLine, worldSecondLine}) {
        if (line == nullptr) {
            ENGINE_ASSERT_LOG();
            // A missing line does not stop the other from being set up, but updateMessages draws
            // the world page only when both exist.
            continue;
        }
        setUpLine(line);
    }
    initAllianceMessage();
    chatPageView->scrollToPage(currentChannel);
    game::ui::setText(rootWidget, "Label_59", 0);
    game::ui::setText(rootWidget, "Label_60", 0);
}

// Can be called repeatedly: initChat calls it once and updateMessages on each pass, and it returns
// at once when the page exists or when there is nothing to clone from. It copies the finished
// world page, so the labels have the same names and must be searched for inside the new page.
void MenuBottomWidget::initAllianceMessage() {
    if (allianceChatPage != nullptr || worldChatPage == nullptr || chatPageView == nullptr) return;
    allianceChatPage = dynamic_cast<engine::Layout*>(worldChatPage->clone());
    if (allianceChatPage == nullptr) return;
    allianceChatPage->setContentSize(worldChatPage->getContentSize());
    allianceChatPage->setLocalZOrder(400);
    allianceChatPage->setVisible(true);
    chatPageView->addPage(allianceChatPage);
    game::ui::setImage(allianceChatPage, "Image_47", kAlliancePageImage);
    allianceFirstLine = engine::seekWidgetByName<engine::Text>(allianceChatPage, "Label_64");
    allianceSecondLine = engine::seekWidgetByName<engine::Text>(allianceChatPage, "Label_65");
    for (engine::Text* line : {allianceFirstLine, allianceSecondLine}) {
        if (line == nullptr) {
            ENGINE_ASSERT_LOG();
            // Setup can stop here because updateMessages leaves the alliance page alone unless
            // both lines were found.
            return;
        }
        setUpLine(line);
    }
}

// Builds sender, colon and text. With a sender shown as "Rook" and the message "  hi ", the result
// is "Rook: hi". The translation is used only for messages of others that can show one; the
// player's own stay as written. The alliance card text is applied last and so replaces either.
std::string MenuBottomWidget::previewLine(const MessageData* message) {
    if (message == nullptr) return std::string();
    std::string text = !message->isSelf() && message->canShowTranslatedMessage() ? message->getTranslatedMessage()
                                                                                 : message->getMessage();
    if (message->isAllianceCard()) text = game::ui::getText(kAllianceCardKey);
    string_trim(&text);
    const std::string shortName = message->getAllianceShortName();
    const std::string sender =
        withShortName(shortName, message->getNickname());
    // A piece that is not text (not valid UTF-8) leaves the text alone.
    if (!engine::codepoints::isValid(sender) || !engine::codepoints::isValid(text)) return text;
    return sender + ": " + text;
}

void MenuBottomWidget::updateMessage(const ChatDataManager::MessageMap& messages, engine::Text* firstLine,
                                     engine::Text* secondLine) {
    // The two newest the filter keeps, read in place: the older on the first line.
    const std::vector<std::shared_ptr<MessageData>> newest = ChatDataManager::getNewestFilteredMessages(messages, 2);
    // Plain pointers into the messages held by the vector above, valid as long as that vector
    // lives, which is to the end of this method.
    const MessageData* picked[2] = {nullptr, nullptr};
    if (newest.size() == 2) {
        // The source list runs from newest to oldest, the display from top to bottom. With A, B, C
        // arriving in that order, newest holds C, B; B goes on the first line and C on the second.
        // A single message takes the first line, and with none both lines stay hidden.
        picked[1] = newest[0].get();
        picked[0] = newest[1].get();
    } else if (newest.size() == 1) {
        picked[0] = newest[0].get();
    }
    // Both are hidden first so that a line without a message does not keep showing an old one.
    setVisibleIf(firstLine, false);
    setVisibleIf(secondLine, false);
    engine::Text* lines[2] = {firstLine, secondLine};
    for (int i = 0; i < 2; ++i) {
        engine::Text* line = lines[i];
        if (line == nullptr || picked[i] == nullptr) continue;
        // Must come before the comparison below: the line was just hidden, and an unchanged
        // message would otherwise stay invisible.
        line->setVisible(true);
        const std::string preview = previewLine(picked[i]);
        // An unchanged message is not measured again.
        if (preview == line->getTextDataId()) continue;
        // The full preview is stored as the data id and the shortened text as the string.
        // Comparing against the string would not work, since a text cut with an ellipsis differs
        // from its preview.
        line->setTextDataId(preview);
        const std::string shown = game::ui::removeEscapeChars(engine::TextMetrics::firstLineWithEllipsis(
            preview, line->getTextStyle(), kLineHeightBound, kEllipsis, kEllipsisFontSize));
        if (line->getString() != shown) line->setString(shown);
    }
}

// Redraws both pages from the local chat data. It does nothing while a reload runs, because the
// lines are hidden and the data has been cleared; endChatRequest calls it when the reload is over.
void MenuBottomWidget::updateMessages() {
    if (isRequestingChat()) return;
    ChatDataManager* chat = ChatDataManager::getInstance();
    if (chat == nullptr) return;
    if (worldFirstLine != nullptr && worldSecondLine != nullptr) {
        updateMessage(chat->getWorldMessageDatas(), worldFirstLine, worldSecondLine);
    }
    initAllianceMessage();
    if (allianceFirstLine == nullptr || allianceSecondLine == nullptr) return;
    // Without an alliance the first line holds the invitation. Clearing its data id matters for a
    // later join: if the id still matched the newest message, updateMessage would skip it and the
    // invitation would remain.
    if (!AllianceDataManager::isMember()) {
        const std::string invitation = game::ui::getText(kNoAllianceKey);
        if (allianceFirstLine->getString() != invitation) allianceFirstLine->setString(invitation);
        allianceFirstLine->setVisible(true);
        // The next alliance message is drawn again.
        allianceFirstLine->setTextDataId(std::string());
        allianceSecondLine->setVisible(false);
        return;
    }
    updateMessage(chat->getAllianceMessageDatas(), allianceFirstLine, allianceSecondLine);
}

// The spinner on the chat panel is itself the state; there is no separate flag to keep in step.
// Without a panel the answer is false.
bool MenuBottomWidget::isRequestingChat() const {
    return chatPanel != nullptr && RequestingSprite::hasRequestingSprite(chatPanel);
}

void MenuBottomWidget::hideLines() {
    for (engine::Text* line : {worldFirstLine, worldSecondLine, allianceFirstLine, allianceSecondLine})
        setVisibleIf(line, false);
}

// Shows the lines whether or not they have content; updateMessages, run right after it in
// endChatRequest, hides those without a message.
void MenuBottomWidget::showLines() {
    for (engine::Text* line : {worldFirstLine, worldSecondLine, allianceFirstLine, allianceSecondLine})
        setVisibleIf(line, true);
}

// Reloads one channel and leaves the stored messages of the other alone. A call during a running
// reload changes nothing, not even currentChannel. Otherwise the channel is set at once, so
// endChatRequest scrolls to it when the wait is over.
void MenuBottomWidget::refreshChat(int channel) {
    if (isRequestingChat()) return;
    currentChannel = channel;
    hideLines();
    // The wait ends on the answer, on its own error answer or after the time-out.
    if (ChatDataManager* chat = ChatDataManager::getInstance()) {
        if (channel == kAllianceChannel) {
            chat->clearAllianceMessageDatas();
        } else {
            chat->clearWorldMessageDatas();
        }
    }
    RequestingSprite::addRequestingSprite(chatPanel, ChatUIManager::kMessageInfoUpdated, kChatRefreshed,
                                          LOGIC_ERROR_MESSAGE, kChatRefreshFailed, kChatRefreshFailed, nullptr,
                                          [channel] {
                                              if (UserManager* user = UserManager::getInstance())
                                                  user->doGetMessageList(channel);
                                          });
}

// Reloads the preview as a whole, on login and once shortly after init. Both stores are cleared
// even for a player without an alliance, but only channel 0 is then requested; a member gets
// channels 0 and 1.
void MenuBottomWidget::requestChat() {
    if (isRequestingChat()) return;
    const bool alliance = AllianceDataManager::isMember();
    currentChannel = alliance ? kAllianceChannel : kWorldChannel;
    hideLines();
    if (ChatDataManager* chat = ChatDataManager::getInstance()) {
        chat->clearAllianceMessageDatas();
        chat->clearWorldMessageDatas();
    }
    RequestingSprite::addRequestingSprite(chatPanel, ChatUIManager::kMessageInfoUpdated, kChatRefreshed,
                                          LOGIC_ERROR_MESSAGE, kChatRefreshFailed, kChatRefreshFailed, nullptr,
                                          [alliance] {
                                              UserManager* user = UserManager::getInstance();
                                              if (user == nullptr) return;
                                              user->doGetMessageList(kWorldChannel);
                                              if (alliance) user->doGetMessageList(kAllianceChannel);
                                          });
}

// Adapts requestChat to the timer's signature; the elapsed time is not used.
void MenuBottomWidget::updateRequestChat(float) { requestChat(); }

// Shared end for success and failure. The lines are made visible first, and updateMessages then
// decides which of them have something to show. The page and the sign follow currentChannel, which
// was set when the request began.
void MenuBottomWidget::endChatRequest() {
    showLines();
    updateMessages();
    if (chatPageView != nullptr) chatPageView->scrollToPage(currentChannel);
    changeChannelSign(currentChannel == kAllianceChannel);
    updateTips();
}

void MenuBottomWidget::onChatRefreshed(const engine::Notice&) { endChatRequest(); }
// The lines come back with what the chat data holds.
void MenuBottomWidget::onChatRefreshFailed(const engine::Notice&) { endChatRequest(); }

// Moves page and sign together and redraws from local data; nothing is requested from the server.
void MenuBottomWidget::setDefaultChatChannelAsAlliance(bool alliance) {
    currentChannel = alliance ? kAllianceChannel : kWorldChannel;
    updateMessages();
    if (chatPageView != nullptr) chatPageView->scrollToPage(currentChannel);
    changeChannelSign(alliance);
}

// "Image_6" stands for the state of all four images: if it already matches, nothing is touched.
// For the alliance, 5 and 6 are shown and 4 and 7 hidden; for the world it is the reverse.
// Changing one of them elsewhere could make this shortcut skip a needed update. If "Image_6" is
// missing, the others are set each time.
void MenuBottomWidget::changeChannelSign(bool alliance) {
    engine::Widget* sign = game::ui::getWidget(rootWidget, "Image_6");
    if (sign != nullptr && sign->isVisible() == alliance) return;
    game::ui::setVisible(rootWidget, "Image_4", !alliance);
    game::ui::setVisible(rootWidget, "Image_7", !alliance);
    game::ui::setVisible(rootWidget, "Image_5", alliance);
    game::ui::setVisible(rootWidget, "Image_6", alliance);
}

void MenuBottomWidget::onPageViewEvent() {
    if (chatPageView == nullptr) return;
    // The page index is taken directly as the channel, so a swipe to the second page gives 1 and
    // the alliance sign.
    currentChannel = static_cast<int32_t>(chatPageView->getCurrentPageIndex());
    changeChannelSign(currentChannel != kWorldChannel);
}

// Values outside the expected ones fall through: a channel other than 1 means the world, a line
// other than 0 the second line. The result is null if that label was not found.
engine::Text* MenuBottomWidget::getLine(int channel, int line) const {
    if (channel == kAllianceChannel) return line == 0 ? allianceFirstLine : allianceSecondLine;
    return line == 0 ? worldFirstLine : worldSecondLine;
}

void MenuBottomWidget::onChatMessageUpdated(const engine::Notice&) { updateMessages(); }
void MenuBottomWidget::onChatMessageTranslateStatusUpdated(const engine::Notice&) { updateMessages(); }
void MenuBottomWidget::onBlacklistUpdated(const engine::Notice&) { updateMessages(); }
// Joining reloads only the alliance channel and turns the preview to it once the reload ends.
void MenuBottomWidget::onJoinLeagueUpdated(const engine::Notice&) { refreshChat(kAllianceChannel); }
void MenuBottomWidget::onLeaveLeagueUpdated(const engine::Notice& object) {
    // Only a granted leave takes the alliance channel away.
    const auto* answer = object.map();
    // An answer without a "flag" entry counts as a refusal, and the preview stays as it is.
    if (answer == nullptr || !try_get_bool_value(*answer, "flag", false)) return;
    refreshChat(kWorldChannel);
}
// After the move the world messages are fetched again, and the preview turns to the world page
// even if the alliance page was open.
void MenuBottomWidget::onAfterCrossServerMoveCity(const engine::Notice&) { refreshChat(kWorldChannel); }
void MenuBottomWidget::onUserLogin(const engine::Notice&) { requestChat(); }

void MenuBottomWidget::onDefaultChatChannelChanged(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto* map = object.map();
    auto channel = map->find("channel");
    if (channel == map->end()) return;
    // Channel 1 selects the alliance and any other number the world. A notice without a map or
    // without "channel" is ignored, so it does not reset the preview to the world page.
    setDefaultChatChannelAsAlliance(channel->second.asInt() == kAllianceChannel);
}
