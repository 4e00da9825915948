#pragma once
// One list of the alliance invitation screen: the player search (players the
// server proposes, then players found by name, each with an invite button),
// the alliance's applicants (accept, refuse) or the players it invited
// (cancel). The list requests its data, fills its rows, runs their actions and
// follows the answers through notifications; only page 0 of the applicants
// and the invited players is shown.
//
// One request of a kind at a time, and one decision an entry. Every wait (the
// list's sprite, the search button's, an invite button's, an accept, refuse or
// cancel button's) ends on the answer, on the refusal or after 30 seconds on
// the client clock, and the control works again; a decision's spinner follows
// its entry through recycled rows, and its answer redraws the list. A row is never filled from past the stored records:
// while a name search is out the table may still count the earlier rows, and
// those without a record show nothing. GL thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "core/Notice.h"

class NewAllianceInvitationItemWidget;
class NewAllianceInvitationLayer;

namespace engine {
class Sprite;
}

class NewAllianceInvitationTableViewLayer : public TableViewLayer {
public:
    enum Mode : int {
        kNoList = 0,
        kSearchList = 1,
        kApplicantList = 2,
        kInvitedList = 3,
    };

    static constexpr float kCellHeight = 135;
    static constexpr float kRefreshCellHeight = 205;
    static constexpr float kBottomBorder = 150;
    // The tab bar under the top bar, and the search bar with or without its tip.
    static constexpr float kTabBarHeight = 86;
    static constexpr float kSearchBarWithRows = 45;
    static constexpr float kSearchBarWithTip = 120;
    static constexpr const char* kEmptyTipKey = "131501";
    static constexpr const char* kNoPlayerFoundKey = "135113";

    static constexpr const char* kAfterManageOk = "after_manage_alliance_applicant_list_ok";
    static constexpr const char* kAfterManageError = "after_manage_alliance_applicant_list_error";
    static constexpr const char* kAfterCancelOk = "after_delete_alliance_invite_ok";
    static constexpr const char* kAfterCancelError = "after_delete_alliance_invite_error";

    static NewAllianceInvitationTableViewLayer* create();
    // For create() only.
    NewAllianceInvitationTableViewLayer() = default;
    ~NewAllianceInvitationTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Widget* createItem(int32_t index) override;

    // The player search; proposed players while the new join process is on.
    void showSearchList();
    // A name search; nothing while one is out or outside the player search.
    void showSearchList(const std::string& keyword);
    void showApplicantList();
    void showInvitedList();

    void inviteUser(NewAllianceInvitationItemWidget* row);
    void acceptApplicant(NewAllianceInvitationItemWidget* row);
    void refuseApplicant(NewAllianceInvitationItemWidget* row);
    void cancelInvitation(NewAllianceInvitationItemWidget* row);

    void onSearchListUpdate(const engine::Notice& object);
    void onPossibleInvitePlayersListUpdated(const engine::Notice& object);
    void onPossibleInvitePlayersListReset(const engine::Notice& object);
    void onInviteUserUpdate(const engine::Notice& object);
    void onAllianceApplicantListUpdate(const engine::Notice& object);
    void onAllianceInvitedListUpdate(const engine::Notice& object);
    void onManageApplicantUpdated(const engine::Notice& object);
    void onCancelInvitationUpdated(const engine::Notice& object);

    void resetTableViewLayer(int count);
    void resetSearchList();
    void resetApplicantList();
    void resetInvitedList();
    void initTableViewLayer();

    // The parent screen; null (logged) when the list hangs elsewhere.
    NewAllianceInvitationLayer* getInvitationLayer() const;

    int getListMode() const { return listMode; }
    int getRowCount() const { return rowCount; }
    const std::string& getKeyword() const { return keyword; }
    bool isListLoading() const { return listWait_.isWaiting(); }
    bool isSearchRunning() const { return searchWait_.isWaiting(); }
    bool isInviteRunning() const { return inviteWait_.isWaiting(); }
    engine::Sprite* getListWaitingSprite() const { return listWait_.getSpinner(); }
    engine::Sprite* getSearchWaitingSprite() const { return searchWait_.getSpinner(); }
    engine::Sprite* getInviteWaitingSprite() const { return inviteWait_.getSpinner(); }
    engine::Widget* getEmptyTip() const { return emptyTip; }
    int getTopBorder() const { return static_cast<int>(topBorder); }

private:
    void decideApplicant(NewAllianceInvitationItemWidget* row, bool approve);
    // The row's entry has a decision (accept, refuse, cancel) out.
    bool rowIsWaiting(NewAllianceInvitationItemWidget* row) const;
    // Sends the decision on the row's entry and waits, the spinner on that button.
    void startDecision(NewAllianceInvitationItemWidget* row, const char* buttonName, const char* refusal,
                       const std::function<void(int)>& send);
    void endDecision(const engine::Notice& object);
    // The decisions' spinners on the row of their entry, off a row of another.
    void followDecisions(NewAllianceInvitationItemWidget* row);
    // Clears the rows and waits for the list's page that send asks for.
    void requestList(const std::function<void()>& send);
    bool isLastProposedRow(ssize_t idx) const;
    float menuHeight() const;

    // The applicants' or invited players' page, a name search (its sprite on
    // the parent's search button) and an invitation (on the row's button).
    RequestWait listWait_{RequestWait::Spinner::Centred};
    RequestWait searchWait_{RequestWait::Spinner::Centred};
    RequestWait inviteWait_{RequestWait::Spinner::Halved};
    // A decision on one applicant or invited player, by its id: one at a time
    // each, its spinner on the button it was sent from, on whichever row
    // shows that entry.
    struct Decision {
        RequestWait decisionWait{RequestWait::Spinner::Requesting};
        std::string button;
    };
    std::map<int, std::unique_ptr<Decision>> decisions_;
    int listMode = kNoList;
    int rowCount = 0;
    std::string keyword;
    engine::Widget* emptyTip = nullptr;
    WidgetPoolList pool;
};
