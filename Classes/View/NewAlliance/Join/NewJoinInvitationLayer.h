#pragma once
// The third tab of the join-alliance screen: the player's applications to
// alliances and the invitations alliances sent, two tabs over one list each
// (made on the tab's first selection), a tip strip above an empty
// applications list and one pager under both. It opens on the invitations;
// every selection of a tab, also of the one shown, reloads its first page.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the join-alliance screen owns it
// once it is added. GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"

class NewAllianceDownPageWidget;
class NewJoinInvitationListLayer;

namespace engine {
class Widget;
}

class NewJoinInvitationLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kTabBarLayout = "new/league_new_league14_1";
    static constexpr const char* kTipLayout = "new/league_new_league12_1";
    static constexpr float kPagerY = 150;
    static constexpr int kPagerPriority = 100;
    static constexpr int kPagerZOrder = 9999;
    static constexpr int kApplicationsOrder = 401;
    static constexpr int kInvitationsOrder = 400;

    static NewJoinInvitationLayer* create();
    ~NewJoinInvitationLayer() override;

    // The tab bar, the tip strip and the pager, then the invitations tab.
    bool init() override;
    // A tap on a tab's panel selects it unless its list shows already; true
    // when a panel was hit.
    bool onClick(engine::Touch* touch) override;

    void showHaveApplyList();
    void showInvitationList();
    // The pager's action (0 first, 1 previous, 2 next, 3 last, 4 the typed
    // page, counted from 1) on each list that exists and shows.
    void downBarClickFunc(int action, int page = 0);
    // Nothing without the strip.
    void showTip(bool shown);

    NewAllianceDownPageWidget* getDownBarPageWidget() const { return pager; }
    engine::Widget* getTabBar() const { return tabBar; }
    engine::Widget* getTipStrip() const { return tipStrip; }
    NewJoinInvitationListLayer* getApplicationsList() const { return applicationsList; }
    NewJoinInvitationListLayer* getInvitationsList() const { return invitationsList; }

protected:
    NewJoinInvitationLayer() = default;

public:
    // What tells the two tabs apart (the panel, the kind, the looks).
    struct TabLook;

private:
    // The steps both tabs share, with the tab's own table of names.
    void selectTab(const TabLook& tab);
    NewJoinInvitationListLayer*& listOf(const TabLook& tab);

    engine::Widget* tabBar = nullptr;
    engine::Widget* tipStrip = nullptr;
    NewJoinInvitationListLayer* applicationsList = nullptr;
    NewJoinInvitationListLayer* invitationsList = nullptr;
    NewAllianceDownPageWidget* pager = nullptr;
    WidgetPoolList pool;
};
