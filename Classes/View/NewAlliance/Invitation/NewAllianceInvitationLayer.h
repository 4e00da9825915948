#pragma once
// The screen on which an alliance's leadership recruits, with three tabs
// under the top bar: players (a search bar over the players the server
// proposes, then those found by name), applicants, and invited players. Each
// tab's list is made on its first selection and kept, hidden on the other
// tabs, until the screen goes; the lists send every request and follow every
// answer, the screen itself sends nothing. A keyword of at most 2 bytes once
// stripped of emoji and blanks is refused with an alert. Every member starts
// from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/TypedFieldInput.h"

class NewAllianceInvitationTableViewLayer;

namespace engine {
class TextField;
class Widget;
}  // namespace engine

class NewAllianceInvitationLayer : public TouchChainMiddleLayer {
public:
    enum Tab : int { kNoTab = 0, kSearchTab = 1, kApplicantTab = 2, kInvitedTab = 3 };

    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kTabBarLayout = "new/league_new_league02_1";
    static constexpr const char* kSearchBarLayout = "new/league_new_league13_1";
    static constexpr float kTabBarHeight = 86;
    static constexpr float kSearchBarHeight = 120;
    static constexpr int kMaxKeywordLength = 20;

    static NewAllianceInvitationLayer* create();
    // Empties the player search results.
    ~NewAllianceInvitationLayer() override;

    bool init() override;
    // Tab buttons and the search button.
    bool onClick(engine::Touch* touch) override;

    void showSearchList();
    // The opener's refresh: the applicants' tab.
    void showApplicantList();
    void showInvitedList();
    void initSearchWidget();
    // The search field's keyboard events (0 attach, 1 detach, 2 insert, 3 delete).
    void onTextFieldEvent(engine::Widget* sender, int event);
    // The search bar's tip, only on the players' tab.
    void showSearchTip();
    void hideSearchTip();

    // Null before the first visit of the players' tab.
    engine::Widget* getSearchWidget() const { return searchWidget; }
    engine::Widget* getTabBar() const { return tabBar; }
    engine::TextField* getSearchField() const { return searchField; }
    NewAllianceInvitationTableViewLayer* getSearchList() const { return searchList; }
    NewAllianceInvitationTableViewLayer* getApplicantList() const { return applicantList; }
    NewAllianceInvitationTableViewLayer* getInvitedList() const { return invitedList; }
    int getCurrentTab() const { return currentTab; }
    bool isKeyboardOpen() const { return keyboard.open; }

protected:
    NewAllianceInvitationLayer() = default;

private:
    void selectTab(int tab);
    NewAllianceInvitationTableViewLayer*& listOf(int tab);
    void setSearchTipVisible(bool visible);

    engine::Widget* background = nullptr;
    engine::Widget* tabBar = nullptr;
    engine::Widget* searchWidget = nullptr;
    engine::TextField* searchField = nullptr;
    NewAllianceInvitationTableViewLayer* searchList = nullptr;
    NewAllianceInvitationTableViewLayer* applicantList = nullptr;
    NewAllianceInvitationTableViewLayer* invitedList = nullptr;
    int currentTab = kNoTab;
    TypedFieldInput::Keyboard keyboard;
    WidgetPoolList pool;
};
