#pragma once
// One server-paged list of the applications and invitations tab: the
// player's applications (kind 1) or the invitations the player received
// (kind 2), a page at a time, with the rows' view, withdraw, join and refuse
// actions. Each of the three actions asks for confirmation first and runs
// once at a time per list. Every wait (a page, a withdrawal, a join, a
// refusal) ends on its answer, its refusal or its time-out, and its control
// works again. A confirmed join's answer ends the join's wait; the move to
// the alliance home waits for the joined message's button. A child of the
// tab content, whose pager shows the list's page numbers and whose tip strip
// stands above an empty applications list.
//
// Made by create() (null when init fails); the tab content owns it once it is
// added. A confirmation answered after the list is gone does nothing. GL
// thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

class AllianceMyApplicationData;
class PageScrollDataSource;
class AllianceMyInvitationData;
class NewJoinInvitationLayer;
class NewJoinInvitationListItemWidget;

namespace engine {
class Button;
class ColorLayer;
class Sprite;
}  // namespace engine

class NewJoinInvitationListLayer : public TableViewLayer {
public:
    enum ENJILLShowType : int {
        // Not chosen yet: no records, no observers.
        UNSET = 0,
        // The alliances the player applied to.
        MY_APPLICATIONS = 1,
        // The alliances that invited the player.
        MY_INVITATIONS = 2,
    };

    static constexpr float kCellHeight = 270;
    static constexpr float kBottomBorder = 230;
    // Under the top bar: the join screen's tabs and this tab's own tab bar.
    static constexpr float kTabsHeight = 86 + 54;
    // The tip strip's height, added above an empty applications list.
    static constexpr float kTipHeight = 37;
    static constexpr int kMaskZOrder = 9998;

    static NewJoinInvitationListLayer* create();
    ~NewJoinInvitationListLayer() override;

    bool init() override;
    // The first row whose button takes the tap.
    bool onClick(engine::Touch* touch) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Sets the kind, observes its answers and asks for page 0 (every call).
    void showInvitationList(ENJILLShowType type);

    // Pages counted from 0; nothing while a page loads.
    void refreshFirstPage();
    void refreshBeforePage();
    void refreshAfterPage();
    void refreshEndPage();
    void refreshPageData(int page);
    void refreshShowPageNum();
    // 1 for a page size of 0, else the total divided by it, rounded up.
    static int getMaxPage(int totalCount, int perPageCount);
    // The parent tab content; null (logged) under another parent.
    NewJoinInvitationLayer* getInvitationLayer() const;

    // The rows' actions.
    void viewAlliance(NewJoinInvitationListItemWidget* row, const std::string& allianceId);
    void cancelRequest(NewJoinInvitationListItemWidget* row, const std::string& allianceId);
    void acceptInvitation(NewJoinInvitationListItemWidget* row, const std::string& allianceId, int letterId);
    void refuseInvitation(NewJoinInvitationListItemWidget* row, const std::string& allianceId, int letterId);

    // The answers.
    void updateData(const engine::Notice& object);
    void cancelMyApplication(const engine::Notice& object);
    void joinAllianceUpdated(const engine::Notice& object);
    void refuseInvitationUpdated(const engine::Notice& object);

    // Ask for the page and wait.
    void initMyApplicationData(int page);
    void initInvitationData(int page);
    // Show a cached page, else ask for it.
    void sendMyApplicationData(int page);
    void sendInvitationData(int page);

    void updateItem(NewJoinInvitationListItemWidget* row, AllianceMyApplicationData* application);
    void updateItem(NewJoinInvitationListItemWidget* row, AllianceMyInvitationData* invitation);

    ENJILLShowType getShowType() const { return showType; }
    bool isPageLoading() const { return pageWait_.isWaiting(); }
    bool isCancelling() const { return cancelWait_.isWaiting(); }
    bool isJoining() const { return joinWait_.isWaiting(); }
    bool isRefusing() const { return refuseWait_.isWaiting(); }
    engine::Sprite* getListWaitingSprite() const { return pageWait_.getSpinner(); }
    engine::Sprite* getCancelWaitingSprite() const { return cancelWait_.getSpinner(); }
    engine::Sprite* getJoinWaitingSprite() const { return joinWait_.getSpinner(); }
    engine::Sprite* getRefuseWaitingSprite() const { return refuseWait_.getSpinner(); }
    engine::ColorLayer* getDimMask() const { return dimMask; }
    engine::Widget* getEmptyTip() const { return emptyTip; }
    // The row that shows the alliance, or null.
    NewJoinInvitationListItemWidget* rowOf(const std::string& allianceId) const;

protected:
    NewJoinInvitationListLayer() = default;

private:
    // Asks for a page and waits, the mask up; a page asked while one loads
    // is awaited with it.
    void requestPage(const std::function<void()>& send);
    // Waits for the action sent, its sprite on the named button of the alliance's row.
    void startRowWait(RequestWait& wait, const std::string& allianceId, const char* buttonName,
                      const std::function<void()>& send);
    // Asks the confirmation; its confirm runs the action while this list lives.
    void confirm(const char* title, const char* message, std::function<void(NewJoinInvitationListLayer*)> action);
    void observeKind();
    // The applications' page data for kind 1, the invitations' otherwise.
    const PageScrollDataSource& pageSource() const;

    ENJILLShowType showType = UNSET;
    RequestWait pageWait_{RequestWait::Spinner::Centred};
    // The withdrawal's and the refusal's sprites stand still; the join's turns.
    RequestWait cancelWait_{RequestWait::Spinner::Halved};
    RequestWait joinWait_{RequestWait::Spinner::Halved};
    RequestWait refuseWait_{RequestWait::Spinner::Halved};
    engine::ColorLayer* dimMask = nullptr;
    engine::Widget* emptyTip = nullptr;
    WidgetPoolList pool;
    // Confirmations hold it weakly.
    LifeToken life;
};
