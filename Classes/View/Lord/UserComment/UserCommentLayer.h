#pragma once
// A player's comment wall: the comments left on his profile, newest first
// (at most 101 rows), each with its profile, delete, reply and translate
// buttons, and a write panel that opens the write screen for the wall. Each
// opening asks for the next page ("gucl": the comments before the oldest one
// held) under a spinner and a dim mask; the rows come once the text-size
// cache has measured the page. The screen follows the wall it shows ("suc"
// 0) and stops following the one it leaves ("suc" 1): one at a time. Pushed
// comments, deletions and translation switches rebuild the rows. Each wait
// (page, delete) ends on its answer, its refusal or a time-out.
//
// Made by create() (null when init fails); the main scene owns the screen,
// the screen its list. Every member starts from its default, or 0, false or
// null. GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "Constants/ui/widget_util.h"
#include "core/Notice.h"

class UserCommentWidget;

namespace engine {
class Button;
class ColorLayer;
class Sprite;
class Widget;
}  // namespace engine

class UserCommentTableViewLayer : public TableViewLayer {
public:
    static constexpr float kBottomBorder = 250;
    static constexpr std::size_t kMaxRows = 101;

    static UserCommentTableViewLayer* create();
    UserCommentTableViewLayer() = default;
    ~UserCommentTableViewLayer() override;
    bool init() override;
    void update(float elapsed) override;
    bool onClick(engine::Touch* touch) override;

    // Asks for the next page of the player's wall; nothing without his profile.
    void updateComments(const std::string& userId);
    int64_t getLastCommentTime() const;
    void doUpdateComments();
    void updateCommentTextHeights();
    void updateCommentWidget(UserCommentWidget* row, const std::string& userId, int commentId);
    void tryAddMasking();

    void onProfileClicked(const std::string& userId);
    void onDeleteClicked(int32_t commentId, int32_t commentServerId);
    void onReplyClicked(const std::string& userId, int32_t serverId);
    void onUserCommentListUpdated(const engine::Notice& object);
    void onUserCommentDeleted(const engine::Notice& object);
    void onSyncCommentAdded(const engine::Notice& object);
    void onSyncCommentDeleted(const engine::Notice& object);
    void onUserCommentTranslateStatusChanged(const engine::Notice& object);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    const std::string& getTargetUid() const { return targetUid; }
    const std::vector<int32_t>& getCommentIds() const { return commentIds; }
    const std::vector<float>& getCommentTextHeights() const { return commentTextHeights; }
    engine::Sprite* getLoadingSprite() const { return loadingWait.getSpinner(); }
    engine::Sprite* getDeletingSprite() const { return deletingWait.getSpinner(); }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    bool isLoadingComments() const { return loadingWait.isWaiting(); }
    bool isDeletingComment() const { return deletingWait.isWaiting(); }

private:
    // The mask stays while either wait lasts.
    void showMask();
    void requestPage();

    std::string targetUid;
    std::vector<int32_t> commentIds;
    std::vector<float> commentTextHeights;
    engine::ColorLayer* maskLayer = nullptr;
    bool isFirstLoad = true;
    // Their spinners go on the list's parent, the screen.
    RequestWait loadingWait{RequestWait::Spinner::Centred};
    RequestWait deletingWait{RequestWait::Spinner::Centred};
};

class UserCommentLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBaseLayout = "new/general_4_1";
    static constexpr const char* kWriteLayout = "new/league_main_02_comment03_1";
    static constexpr float kWriteY = 150;

    static UserCommentLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Stops following the wall it shows.
    ~UserCommentLayer() override;

    // Opens the player's wall: asks for its next page and follows it, after
    // it stops following the wall it showed before.
    void updateComments(const std::string& userId);
    const std::string& getCommentUserId() const { return targetUid; }
    UserCommentTableViewLayer* getTableViewLayer() const { return tableViewLayer; }
    engine::Widget* getWriteWidget() const { return writeWidget; }
    engine::Button* getWriteButton() const { return writeButton; }

protected:
    UserCommentLayer() = default;

private:
    engine::Widget* rootWidget = nullptr;
    engine::Widget* writeWidget = nullptr;
    engine::Button* writeButton = nullptr;
    UserCommentTableViewLayer* tableViewLayer = nullptr;
    std::string targetUid;
    WidgetPoolList pool;
};
