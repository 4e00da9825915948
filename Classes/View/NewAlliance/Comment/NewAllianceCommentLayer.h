#pragma once
// The comment board of an alliance: its comments newest first, one
// NewAllianceCommentWidget per row, the empty-list tip "135145" when there
// are none, and the write button that opens the comment editor for the same
// alliance. Opening it asks the alliance manager for page 0 ("gacl") under a
// waiting sprite and a dim cover; the wait ends on the measured answer, an
// error answer or its time-out. One board request is out at a time: an
// alliance opened meanwhile is asked for when it ends, and the answer of the
// board the player left is not shown. A row that switches its translation refills the list where
// the player had scrolled it.
//
// Made by create() (null when init fails); the main scene owns it (tag 1132)
// and opens it with updateComment. GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class ColorLayer;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class AllianceComment;

class NewAllianceCommentTableViewLayer : public TableViewLayer {
public:
    static constexpr const char* kEmptyTipKey = "135145";
    static constexpr float kBottomBorder = 250.0f;
    static constexpr float kNominalRowHeight = 40.0f;

    static NewAllianceCommentTableViewLayer* create();
    NewAllianceCommentTableViewLayer() = default;
    ~NewAllianceCommentTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    // Refills the list from the stored comment pages and reloads the table.
    void updateComment(const std::string& allianceId);
    void onAllianceCommentRefresh(const engine::Notice& object);
    // The height of the row that shows the comment: it follows the text the
    // row shows (the translation only on another player's comment).
    static float rowHeight(const AllianceComment& comment);

    const std::string& getAllianceId() const { return allianceId; }
    const std::vector<std::shared_ptr<AllianceComment>>& getComments() const { return comments; }
    engine::Widget* getEmptyTip() const { return emptyTip; }

private:
    std::string allianceId;
    std::vector<std::shared_ptr<AllianceComment>> comments;
    engine::Widget* emptyTip = nullptr;
    WidgetPoolList tipPool;
};

class NewAllianceCommentLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1132;
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kPanelLayout = "new/league_main_02_comment03_1";
    static constexpr const char* kWriteName = "Button_3";
    static constexpr int kCoverZOrder = 9998;
    static constexpr int kListZOrder = 400;
    static constexpr const char* kListMeasured = "ui_update_alliance_comment_list_ok";

    static NewAllianceCommentLayer* create();
    ~NewAllianceCommentLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh for one alliance id: asks for its board.
    void updateComment(std::string id);
    void onCommentUpdated(const engine::Notice& object);
    void onCommentError(const engine::Notice& object);
    void initTableViewLayer();

    const std::string& getAllianceId() const { return allianceId; }
    bool isWaiting() const { return boardWait.isWaiting(); }
    NewAllianceCommentTableViewLayer* getListLayer() const { return listLayer; }
    engine::Widget* getBottomPanel() const { return bottomPanel; }
    engine::Button* getWriteButton() const { return writeButton; }
    engine::ColorLayer* getDimCover() const { return dimCover; }
    engine::Sprite* getWaitingSprite() const { return boardWait.getSpinner(); }

protected:
    NewAllianceCommentLayer() = default;

private:
    NewAllianceCommentTableViewLayer* listLayer = nullptr;
    engine::Widget* background = nullptr;
    engine::Widget* bottomPanel = nullptr;
    engine::ColorLayer* dimCover = nullptr;
    engine::Button* writeButton = nullptr;
    std::string allianceId;
    // The board request out, under the turning frame in the screen's middle,
    // and the alliance whose board is asked for next.
    RequestWait boardWait{RequestWait::Spinner::Centred};
    std::string queuedId;
    WidgetPoolList pool;
};
