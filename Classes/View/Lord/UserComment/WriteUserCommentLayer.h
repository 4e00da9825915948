#pragma once
// The comment conversation of one player's wall and the form that writes on
// it. The screen asks for the wall's session ("gucs") under a spinner and a
// mask, shows it as chat bubbles (the oldest kept comment at the top, the
// newest at the bottom, at most 101), and sends what is typed ("wuc") under a
// spinner on the send button. Each wait ends on its answer, its refusal or a
// time-out; a comment that did not go out keeps its text, and an empty or
// all-blank one is refused as a chat message is. A tap on a bubble or a
// portrait opens the comment's command menu. Following the wall's pushes
// ("suc") is the wall screen's: it stays open beneath this one.
//
// Made by create() (null when init fails); the main scene owns the screen,
// the screen its list and menu. Every member starts from its default, or 0,
// false or null. GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/User/UserComment.h"
#include "View/Chat/MessageWidget.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class InputWidgetWrapper;
class UserCommentCommandWidget;
class WriteUserCommentLayer;

namespace engine {
class ColorLayer;
class ScrollView;
class Sprite;
class TextField;
class Widget;
}  // namespace engine

// A comment drawn as a chat bubble.
class UserCommentSessionWidget : public MessageWidget<std::shared_ptr<UserComment>> {
public:
    static UserCommentSessionWidget* create();
    UserCommentSessionWidget() = default;
};

class UserCommentSessionTableViewLayer : public TableViewLayer {
public:
    static constexpr float kBottomBorder = 150;
    static constexpr std::size_t kMaxRows = 101;

    static UserCommentSessionTableViewLayer* create();
    UserCommentSessionTableViewLayer() = default;
    ~UserCommentSessionTableViewLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateComments(const std::string& uid);
    void doUpdateComments();
    void updateCommentTextSizes();
    void updateCommentWidget(UserCommentSessionWidget* cell, int index);
    void onTranslateClicked(UserComment& comment);
    void onSyncCommentDeleted(const engine::Notice& object);
    WriteUserCommentLayer* getWriteUserCommentLayer();

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    const std::string& getSessionUid() const { return sessionUid; }
    const std::vector<int>& getCommentIds() const { return commentIds; }
    const std::vector<float>& getCommentTextHeights() const { return commentTextHeights; }

private:
    std::shared_ptr<UserComment> commentAt(std::size_t index) const;

    std::string sessionUid;
    std::vector<float> commentTextHeights;
    std::vector<int> commentIds;
};

class WriteUserCommentLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBaseLayout = "new/general_4_1";
    static constexpr const char* kInputLayout = "new/mail_letter_detail_05_1";
    static constexpr int kFullWallCode = 69;

    static WriteUserCommentLayer* create();
    ~WriteUserCommentLayer() override;

    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;
    bool isSelfWindowShowing() override;
    void onShow() override;
    void onHide() override;

    // Opens the wall's conversation; for the wall already waited for, nothing.
    void updateComments(const std::string& ownerId, int serverId);
    void onUserCommentSessionUpdated(const engine::Notice& object);
    void doUpdateComments();
    void onInputTextCompleted(const std::string& text);
    // Sends unless a comment is on its way; false when nothing went out.
    bool doSendComment(const std::string& text);
    void onWriteCommentSuccess(const engine::Notice& object);
    void onWriteCommentFail(const engine::Notice& object);
    void initCommandWidget();
    void updateCommand(UserComment& comment);
    void onTranslateClicked(UserComment& comment);
    void initInputStatus();
    bool isIMEOpening() const;

    const std::string& getTargetUid() const { return targetUid; }
    int getTargetServerId() const { return targetServerId; }
    UserCommentSessionTableViewLayer* getSessionTableViewLayer() const { return sessionTableViewLayer; }
    UserCommentCommandWidget* getCommandWidget() const { return commandWidget; }
    engine::Widget* getInputWidget() const { return inputWidget; }
    engine::Widget* getSendButton() const { return sendButton; }
    engine::TextField* getInputTextField() const { return inputTextField; }
    InputWidgetWrapper* getInputWrapper() const { return inputWrapper; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    engine::Sprite* getLoadingSprite() const { return loadingWait.getSpinner(); }
    engine::Sprite* getSendingSprite() const { return sendingWait.getSpinner(); }
    bool isLoadingSession() const { return loadingWait.isWaiting(); }
    bool isSendingComment() const { return sendingWait.isWaiting(); }

protected:
    WriteUserCommentLayer() = default;

private:
    // The typed text comes back when the comment did not go out.
    void endSending(bool sent);

    UserCommentSessionTableViewLayer* sessionTableViewLayer = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* inputWidget = nullptr;
    engine::Widget* sendButton = nullptr;
    engine::TextField* inputTextField = nullptr;
    engine::ScrollView* inputScrollView = nullptr;
    InputWidgetWrapper* inputWrapper = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    std::string targetUid;
    int targetServerId = 0;
    UserCommentCommandWidget* commandWidget = nullptr;
    std::string sendingText;
    RequestWait loadingWait{RequestWait::Spinner::Centred};
    RequestWait sendingWait{RequestWait::Spinner::Centred};
};
