#pragma once
// The players and the alliances the player's alliance has blocked, on two
// tabs with one list each, the first page of each only; a tap on a row's
// button takes it off the blacklist ("rablbu", "rablba"), without asking
// first. Each list asks for its page once, on its tab's first show.
//
// Every wait (a list's page, a removal) ends on its answer, an error answer
// or 30 s, and its control works again: a list whose page never came asks
// again on its tab's next show; a removal that failed brightens its button.
//
// Made by create() (null when init fails); the main scene owns the screen
// once it is added, the screen its lists. Every member starts from its
// default, or 0, false or null. GL thread only.

#include <cstdint>

#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistShared.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
}

class AllianceBlacklistItemWidget;

class AllianceBlacklistTableViewLayer : public AllianceBlacklistTableBase {
public:
    // The list's modes, set by its first show and kept.
    static constexpr int32_t kNoMode = 0;
    static constexpr int32_t kUsers = 1;      // blocked players
    static constexpr int32_t kAlliances = 2;  // blocked alliances

    static AllianceBlacklistTableViewLayer* create();
    AllianceBlacklistTableViewLayer() = default;
    ~AllianceBlacklistTableViewLayer() override;

    void onExit() override;
    bool init() override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;

    // Start the list in its mode and ask for page 0; nothing while loading
    // or once started.
    void showUserBlacklist();
    void showAllianceBlacklist();
    // The rows' button callbacks: one removal at a time.
    void removeUserBlacklist(AllianceBlacklistItemWidget* row);
    void removeAllianceBlacklist(AllianceBlacklistItemWidget* row);
    // The row count from page 0 of the list, and a redraw.
    void resetUserBlacklist();
    void resetAllianceBlacklist();
    void resetTableViewLayer(int32_t rows);

    void onUserBlacklistUpdated(const engine::Notice& object);
    void onAllianceBlacklistUpdated(const engine::Notice& object);
    void onUserBlacklistRemoved(const engine::Notice& object);
    void onAllianceBlacklistRemoved(const engine::Notice& object);
    void onBlacklistFailed(int32_t ofMode);
    void onRemoveFailed();

    bool isLoading() const { return loading.isWaiting(); }
    bool isRemoving() const { return removing.isWaiting(); }
    engine::Sprite* getLoadingSpinner() const { return loading.getSpinner(); }
    engine::Sprite* getRemovalSpinner() const { return removing.getSpinner(); }

protected:

    void start(int32_t listMode);
    void remove(int32_t listMode, AllianceBlacklistItemWidget* row);
    void onRemoved(int32_t listMode, const engine::Notice& object);

    // Page 0 of the list, under the turning frame in the list's middle.
    RequestWait loading{RequestWait::Spinner::Centred};
    // A removal, under a still frame at half scale on the row's dimmed button.
    RequestWait removing{RequestWait::Spinner::Halved};
    // The button of the row whose removal is under way.
    engine::Button* removingButton = nullptr;
};

class AllianceBlacklistLayer : public TouchChainMiddleLayer {
public:
    // The current tab.
    static constexpr int32_t kNoTab = 0;
    static constexpr int32_t kUsersTab = 1;
    static constexpr int32_t kAlliancesTab = 2;

    static AllianceBlacklistLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Switch to the players tab (the opener's call) or the alliances tab.
    void showUserBlacklist();
    void showAllianceBlacklist();

    int32_t getCurrentTab() const { return currentTab; }
    engine::Widget* getTabBar() const { return tabBar; }
    AllianceBlacklistTableViewLayer* getUserList() const { return userList; }
    AllianceBlacklistTableViewLayer* getAllianceList() const { return allianceList; }

protected:
    AllianceBlacklistLayer() = default;

    void showTab(int32_t tab);

    engine::Widget* rootLayout = nullptr;
    engine::Widget* tabBar = nullptr;
    AllianceBlacklistTableViewLayer* allianceList = nullptr;
    AllianceBlacklistTableViewLayer* userList = nullptr;
    int32_t currentTab = kNoTab;
    WidgetPoolList pool;
};
