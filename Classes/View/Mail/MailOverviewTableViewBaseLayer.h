#pragma once
// The scrolling table of a mail list screen: one row per mail of the list
// (newest first) and a shorter "more" row while the server holds further
// mails. The "more" row asks for the next page and waits with a spinner on
// its button until a list answer, the error of its own request or its
// time-out; a second tap meanwhile sends nothing. A list change keeps the rows on screen
// where they were; a pushed mail rebuilds from the top. The table also draws
// the edit mode's check boxes, saves and un-saves through a row's star,
// searches the inbox by sender, and opens the screen of a tapped mail.
//
// Made by its screen on the first display of data (through the subclasses'
// create); the screen owns it as a child and a node of its touch chain. GL
// thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/Mail/MailData.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"

namespace engine {
class Sprite;
}

class MailListData;
class MailOverviewBaseLayer;
class MailOverviewItemWidget;

class MailOverviewTableViewBaseLayer : public TableViewLayer {
public:
    static constexpr float kCellHeight = 115;
    static constexpr float kMoreHeight = 70;
    static constexpr float kBottomBorder = 150;
    static constexpr float kEditBottomBorder = 225;

    ~MailOverviewTableViewBaseLayer() override;

    bool init() override;
    void update(float seconds) override;
    void onShow() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    virtual std::shared_ptr<MailListData> getMailListData() = 0;
    virtual MailType getMailType() = 0;
    // A tap on a folded thread row may open a deeper list.
    virtual bool hasNextLevelTableViewLayer() = 0;
    virtual void requestMoreMails() = 0;

    void setReplyId(int id) { replyId = id; }
    int getReplyId() const { return replyId; }

    void updateMails();
    void keepStable();
    void updateAllItems();
    void refreshShowMailUi(int mailId);
    void showCheckBoxes(bool shown, bool animated, bool checked);
    void resetTableSize(bool editing);
    std::vector<int> getMailIds() const;
    void searchMail(const std::string& text);
    bool match(int mailId, const std::string& text);

    void onMailClicked(MailOverviewItemWidget* row, int mailId);
    void onMailCheckBoxClicked(int mailId, bool checked);
    void onMailStarClicked(int mailId, bool wasSaved);
    void onMoreButtonClicked(engine::Widget* button);

    const std::vector<int>& getRowIds() const { return rowIds; }
    bool isRequestingMore() const { return moreWait.isWaiting(); }
    engine::Sprite* getSpinner() const { return moreWait.getSpinner(); }
    bool isButtonItem(ssize_t idx) const;

protected:
    MailOverviewTableViewBaseLayer() = default;

    void updateMailItem(MailOverviewItemWidget* row, int mailId);
    void onMailListUpdated();

    int replyId = 0;
    std::vector<int> rowIds;
    RequestWait moreWait{RequestWait::Spinner::Halved};
};
