#pragma once
// The screen of a player without an alliance: three tabs below the top bar
// (create an alliance, find one, the player's applications and invitations),
// each a child screen made on its first selection and kept until the frame
// goes. After a creation it greets the new alliance and hands over to the
// alliance home. Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>

#include "Constants/ui/widget_util.h"
#include "View/TouchChainMiddleLayer.h"

class AsyncImageLoader;
class NewAllianceSearchLayer;
class NewCreateAllianceScrollLayer;
class NewJoinInvitationLayer;

namespace engine {
class Texture;
class Widget;
}  // namespace engine

class NewJoinAllianceLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kTabBarLayout = "new/league_new_league02_1";
    static constexpr const char* kSheetImage = "plist/league-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/league-0.plist";
    // The tab bar's height below the top bar, and the gap kept under the tabs.
    static constexpr float kTabBarHeight = 86;
    static constexpr float kBottomGap = 54;

    static NewJoinAllianceLayer* create();
    ~NewJoinAllianceLayer() override;

    bool init() override;
    // Switches tabs; true when a tab button was hit.
    bool onClick(engine::Touch* touch) override;
    // Drops the bottom menu's tab highlight.
    void onExit() override;

    // Handed to the search screen only when it is made after this call.
    void setShowJoinAllianceWindow(bool show);
    bool isShowJoinAllianceWindow() const { return showJoinAllianceWindow; }

    // The sprite sheet is in: the tabs are built and the find tab opens.
    void onResourceLoaded(engine::Texture* texture);
    void doInit();

    void showCreateScrollLayer();
    void showSearchLayer();
    void showInvitationLayer();

    // Greets the player's new alliance; its button opens the alliance home
    // and closes this screen. Nothing while the alliance has no id.
    void showWelcomeWindow();

    engine::Widget* getTabBar() const { return tabBar; }
    NewCreateAllianceScrollLayer* getCreateLayer() const { return createLayer; }
    NewAllianceSearchLayer* getSearchLayer() const { return searchLayer; }
    NewJoinInvitationLayer* getInvitationLayer() const { return invitationLayer; }

protected:
    NewJoinAllianceLayer() = default;

private:
    enum Tab : int { CREATE = 0, FIND = 1, INVITATIONS = 2 };
    // Brightens the tab's button, makes its screen on first use, shows it and
    // hides the others.
    void selectTab(Tab tab);
    TouchChainNode* makeTabScreen(Tab tab);
    TouchChainNode* screenOf(Tab tab) const;

    engine::Widget* background = nullptr;
    engine::Widget* tabBar = nullptr;
    // Children of this screen once made.
    NewCreateAllianceScrollLayer* createLayer = nullptr;
    NewAllianceSearchLayer* searchLayer = nullptr;
    NewJoinInvitationLayer* invitationLayer = nullptr;
    std::shared_ptr<AsyncImageLoader> atlasLoader;
    bool showJoinAllianceWindow = true;
    WidgetPoolList pool;
};
