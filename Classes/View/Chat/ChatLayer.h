#pragma once
// The chat: the world (0) and the alliance (1) channel, each its own message
// list switched by two tabs, an input panel whose text the host's text input
// types, and on demand the command menu of a tapped message. A text is
// checked (MessageValidator) and sent as "scm"; the send button turns a
// spinner until the answer, the error answer or a time-out ends the wait. A
// send that fails keeps the typed text. The shown list refreshes on the
// measured chat updates of its channel.
//
// The unsent text outlives the screen (userInputString), so a screen made
// again shows it. While shown, the HUD's bottom menu is hidden.
//
// Made by create() (null when init fails); the main scene owns it (tag 210).
// GL thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;
class ChatCommandWidget;
class ChatTableViewLayer;
class InputWidgetWrapper;
class MessageData;

namespace engine {
class ScrollView;
class Sprite;
class TextField;
class Texture;
class Touch;
class Widget;
}  // namespace engine

class ChatLayer : public TouchChainMiddleLayer {
public:
    enum Channel : int {
        WORLD = 0,
        ALLIANCE = 1,
    };

    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kTabLayout = "new/mail_letter_view_06_1";
    static constexpr const char* kInputLayout = "new/mail_letter_detail_05_1";
    static constexpr const char* kSheetImage = "plist/league-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/league-0.plist";
    static constexpr int kPanelZOrder = 500;
    static constexpr int kWorldZOrder = 410;
    static constexpr int kAllianceZOrder = 420;
    static constexpr int kMenuZOrder = 9999;
    static constexpr int kRenameItem = 1000042;
    // An answer that never comes ends the wait after this long.

    static ChatLayer* create();
    ~ChatLayer() override;

    bool init() override;
    void update(float seconds) override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfWindowShowing() override;
    void onShow() override;
    void onHide() override;
    bool isIMEOpening();

    void updateChannel(int value);
    void updateCommand(MessageData& message);
    void onTranslateClicked(MessageData& message);

    ChatTableViewLayer* getWorldChannelLayer();
    ChatTableViewLayer* getAllianceChannelLayer();
    ChatTableViewLayer* getCurrentChannelLayer();

    void onChatUpdated(const engine::Notice& object);
    void onMessageSent(const engine::Notice& object);
    void onKeyboardDidShow(const engine::Notice& object);
    void onBlacklistUpdated(const engine::Notice& object);
    void onBlockUserFailed(const engine::Notice& object);
    void onInputTextUpdated(const std::string& text);
    void onInputTextCompleted(const std::string& text);

    int getChannel() const { return channel; }
    bool isPending() const { return sendWait.isWaiting(); }
    engine::Sprite* getSpinner() const { return sendWait.getSpinner(); }
    engine::Widget* getSendButton() const { return sendButton; }
    engine::Widget* getWorldTab() const { return worldTab; }
    engine::Widget* getAllianceTab() const { return allianceTab; }
    engine::Widget* getTabBar() const { return tabBar; }
    engine::Widget* getInputPanel() const { return inputPanel; }
    engine::TextField* getInputField() const { return inputField; }
    InputWidgetWrapper* getInputWrapper() const { return inputWrapper; }
    ChatCommandWidget* getCommandWidget() const { return commandWidget; }
    ChatTableViewLayer* peekWorldChannelLayer() const { return worldChannelLayer; }
    ChatTableViewLayer* peekAllianceChannelLayer() const { return allianceChannelLayer; }

    // The text typed and not sent yet, across instances of the screen.
    static std::string userInputString;
    // The tab bar's height, measured by init; the lists' height follows it.
    static float chatTabButtonHeight;

protected:
    ChatLayer() = default;

private:
    void showWorldChannelLayer();
    void showAllianceChannelLayer();
    void doUpdateChannel();
    void onResourceLoaded(engine::Texture* texture);
    void tryKeepInPlace(ChatTableViewLayer* list, bool reset);
    void initCommandWidget();
    void initInputStatus();
    void sendChangeChannelEvent(int value);
    void suggestModifyNickname();
    ChatTableViewLayer* makeChannelLayer(ChatTableViewLayer*& slot, int zOrder);
    void showTabs(int shown);
    void switchTo(int target);
    // The checks and the request of a send; true when it went out.
    bool send(const std::string& text);
    // At the end of a send's wait: one that failed puts its text back.
    void endSend(bool sent);
    void hideCommandWidget();

    ChatTableViewLayer* worldChannelLayer = nullptr;
    ChatTableViewLayer* allianceChannelLayer = nullptr;
    engine::Widget* background = nullptr;
    engine::Widget* tabBar = nullptr;
    engine::Widget* worldTab = nullptr;
    engine::Widget* allianceTab = nullptr;
    engine::Widget* sendButton = nullptr;
    engine::Widget* worldTabActive = nullptr;
    engine::Widget* worldTabInactive = nullptr;
    engine::Widget* allianceTabActive = nullptr;
    engine::Widget* allianceTabInactive = nullptr;
    engine::Widget* inputPanel = nullptr;
    engine::TextField* inputField = nullptr;
    engine::ScrollView* inputScrollView = nullptr;
    int channel = WORLD;
    InputWidgetWrapper* inputWrapper = nullptr;
    ChatCommandWidget* commandWidget = nullptr;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    // The text of the send that waits, kept should it fail; and whether the
    // input was emptied when it went out.
    std::string pendingText;
    RequestWait sendWait{RequestWait::Spinner::Centred};
    WidgetPoolList pool;
};
