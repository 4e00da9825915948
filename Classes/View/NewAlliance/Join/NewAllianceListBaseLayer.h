#pragma once
// The table under the paged alliance lists: sizes the table, handles the
// rows' buttons (profile, join, apply, withdraw), shows the answers and moves
// the player to the alliance home once a join from this list has succeeded.
// One join, application or withdrawal at a time per list; its wait ends on
// the answer, the refusal or 30 seconds, and the buttons work again. The
// paging is the subclasses'. GL thread only.

#include <cstdint>
#include <string>

#include "Data/Alliance/PageScrollDataSource.h"
#include "Data/Alliance/PageScrollDataSource.h"
#include "View/TableViewLayer.h"

namespace engine {
class Sprite;
}

class AllianceData;
class AllianceData;
class NewAllianceListItemWidget;
class NewAllianceSearchLayer;
class NewAllianceSearchLayer;

class NewAllianceListBaseLayer : public TableViewLayer {
public:
    static constexpr float kCellHeight = 210;
    static constexpr float kBottomBorder = 218;
    // Seconds a request from this list waits before it is given up.
    static constexpr int64_t kRequestTimeoutSeconds = 30;

    static constexpr const char* kMainReopen = "ui_alliance_main_ui_reopen";
    static constexpr const char* kApplyOk = "ui_apply_join_alliance_ok";
    static constexpr const char* kCancelApplyOk = "ui_cancel_apply_join_alliance_ok";
    static constexpr const char* kJoinOk = "ui_join_alliance_ok";
    static constexpr const char* kJoinError = "ui_join_alliance_error";
    static constexpr const char* kApplyError = "ui_apply_join_alliance_error";
    static constexpr const char* kCancelApplyError = "ui_cancel_apply_join_alliance_error";
    static constexpr const char* kListError = "ui_get_alliance_list_error";

    ~NewAllianceListBaseLayer() override;

    void update(float delta) override;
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
    void onJoinUpdated(void* object);
    void onJoinStatusUpdated(void* object);
    // A refusal or the time-out: the wait ends and the buttons work again.
    void onRequestFailed(void* object);
    // 1 for a page size of 0, else the total divided by it, rounded up.
    static int getMaxPage(int totalCount, int pageSize);

    bool isPageLoading() const { return pageLoading; }
    bool isRequestPending() const { return requestPending; }
    const std::string& getAppliedAllianceId() const { return appliedAllianceId; }
    engine::Sprite* getPageWaitingSprite() const { return pageWaitingSprite; }

protected:
    NewAllianceListBaseLayer() = default;

    // Sets the page-loading flag and puts the turning sprite over the list.
    void startPageLoading();
    // Clears the flag and removes the sprite.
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
    // Asks the server for the page (with the keyword when not null) and waits.
    void requestPage(int page, const std::string* keyword);

    bool pageLoading = false;
    engine::Sprite* pageWaitingSprite = nullptr;
    bool requestPending = false;
    std::string appliedAllianceId;

private:
    template <typename Send>
    void sendRequest(NewAllianceListItemWidget* row, Send send);
    int64_t requestDeadline_ = 0;
    // The pending request withdraws an application.
    bool withdrawPending_ = false;
    int64_t pageDeadline_ = 0;
};
