#pragma once
// The table under the paged alliance lists: sizes the table, handles the
// rows' buttons (profile, join, apply, withdraw), shows the answers and moves
// the player to the alliance home once a join from this list has succeeded.
// One join, application or withdrawal at a time per list; its wait ends on
// the answer, the refusal or the time-out, and the buttons work again. The
// paging is the subclasses'. GL thread only.

#include <string>

#include "Data/Alliance/PageScrollDataSource.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
}

class AllianceData;
class NewAllianceListItemWidget;
class NewAllianceSearchLayer;

class NewAllianceListBaseLayer : public TableViewLayer {
public:
    static constexpr float kCellHeight = 210;
    static constexpr float kBottomBorder = 218;

    ~NewAllianceListBaseLayer() override;

    bool init() override;
    void onShow() override;
    bool onClick(engine::Touch* touch) override;

    // Page index counted from 0.
    virtual void refreshPageData(int page) = 0;
    // The steps and the page numbers are the same for both paged lists: on
    // the current page of getPages().
    virtual void refreshFirstPage();
    virtual void refreshBeforePage();
    virtual void refreshAfterPage();
    virtual void refreshEndPage();
    virtual void refreshShowPageNum();
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Every row refilled from the cache, waiting sprites removed.
    void updateAllItems();
    void onJoinUpdated(const engine::Notice& object);
    void onJoinStatusUpdated(const engine::Notice& object);
    // 1 for a page size of 0, else the total divided by it, rounded up.
    static int getMaxPage(int totalCount, int pageSize);

    bool isPageLoading() const { return pageWait_.isWaiting(); }
    bool isRequestPending() const { return requestWait_.isWaiting(); }
    const std::string& getAppliedAllianceId() const { return appliedAllianceId; }
    engine::Sprite* getPageWaitingSprite() const { return pageWait_.getSpinner(); }

protected:
    NewAllianceListBaseLayer() = default;

    // The page arrived: the page wait ends and its sprite goes.
    void stopPageLoading();

    // What the two paged lists share.
    using AlliancePages = PageScrollData<AllianceData>;
    // The page record of the list.
    virtual AlliancePages& getPages() const = 0;
    // The parent as the search screen, or null.
    NewAllianceSearchLayer* getSearchLayer() const;
    // The row of the current page's alliance at the index, in a reused or new cell.
    engine::TableCell* pageCellAtIndex(engine::TableView* table, ssize_t idx, const AlliancePages& pages);
    static ssize_t pageCellCount(const AlliancePages& pages);
    // The shown page and the page count into the search screen's pager.
    void writePageNumbers(const AlliancePages& pages);
    // A cached page with alliances becomes current without a request.
    bool showCachedPage(AlliancePages& pages, int page);
    // Asks the server for the page (with the keyword when not null) and
    // waits, the turning sprite over the list.
    void requestPage(int page, const std::string* keyword);

    std::string appliedAllianceId;

private:
    template <typename Send>
    void sendRequest(NewAllianceListItemWidget* row, Send send);
    // The join's own answer ends its wait; the move home follows the message.
    void onJoinAnswered(const engine::Notice& object);
    // The waiting request's spinner on the row when it shows the asked
    // alliance, off it when it shows another.
    void followRequest(NewAllianceListItemWidget* row);
    // A join, application or withdrawal of this list; the spinner goes on
    // the join button of the row of its alliance.
    RequestWait requestWait_{RequestWait::Spinner::OnRow};
    std::string requestAllianceId_;
    // A page of this list.
    RequestWait pageWait_{RequestWait::Spinner::Centred};
    // The waiting request withdraws an application.
    bool withdrawPending_ = false;
    // A join from this list was answered; home follows once it is announced.
    bool joinAnswered_ = false;
};
