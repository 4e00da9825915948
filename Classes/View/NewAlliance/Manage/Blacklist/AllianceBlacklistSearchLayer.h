#pragma once
// The blacklist search: players by nickname ("subn") and alliances by keyword
// ("gal"), on two tabs with one result list each under one search box; a tap
// on a found row's bright button puts it on the alliance's blacklist
// ("aablbu", "aablba") without asking first. A search text of 2 bytes or
// fewer, once trimmed, is refused with an alert.
//
// Every wait (a search, a block) ends on its answer, an error answer or 30 s,
// and its control works again: the search button is bright again, a failed
// block brightens its row's button. The player results live in the mail
// data, the alliance results in page 0 of the alliance search pages; the
// screen's going empties both.
//
// Made by create() (null when init fails); the main scene owns the screen
// once it is added, the screen its lists. Every member starts from its
// default, or 0, false or null. GL thread only.

#include <cstdint>
#include <string>

#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistShared.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/TypedFieldInput.h"
#include "core/Notice.h"
#include "ui/TextField.h"

namespace engine {
class Button;
}

class AllianceBlacklistItemWidget;
class AllianceBlacklistSearchLayer;

class AllianceBlacklistSearchTableViewLayer : public AllianceBlacklistTableBase {
public:
    // The list's modes, set by its first show and kept.
    static constexpr int32_t kNoMode = 0;
    static constexpr int32_t kUsers = 3;      // found players
    static constexpr int32_t kAlliances = 4;  // found alliances
    // The list's top below the top bar, with the search tip hidden or shown.
    static constexpr float kRowsExtra = 45;
    static constexpr float kTipExtra = 120;

    static AllianceBlacklistSearchTableViewLayer* create();
    AllianceBlacklistSearchTableViewLayer() = default;
    ~AllianceBlacklistSearchTableViewLayer() override;

    bool init() override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;

    // Without a keyword: start the list in its mode and show the held results.
    void showUserList();
    void showAllianceList();
    // With one: send a search; nothing while one runs or before the start.
    void showUserList(const std::string& keyword);
    void showAllianceList(const std::string& keyword);
    // The rows' button callbacks: one block at a time.
    void blockUser(AllianceBlacklistItemWidget* row);
    void blockAlliance(AllianceBlacklistItemWidget* row);
    void resetUserList();
    void resetAllianceList();
    void resetTableViewLayer(int32_t rows, int32_t top);
    void updateSearchTip();
    AllianceBlacklistSearchLayer* getSearchLayer() const;

    void onUserListUpdate(const engine::Notice& object);
    void onAllianceListUpdate(const engine::Notice& object);
    void onBlockUserUpdate(const engine::Notice& object);
    void onBlockAllianceUpdate(const engine::Notice& object);
    void onSearchFailed(int32_t ofMode);
    void onBlockFailed(int32_t ofMode);

    bool isSearching() const { return searching.isWaiting(); }
    bool isBlocking() const { return blocking.isWaiting(); }
    const std::string& getKeyword() const { return keyword; }
    engine::Sprite* getSearchSpinner() const { return searching.getSpinner(); }
    engine::Sprite* getBlockSpinner() const { return blocking.getSpinner(); }

protected:

    void start(int32_t listMode);
    void search(int32_t listMode, const std::string& text);
    void block(int32_t listMode, AllianceBlacklistItemWidget* row);
    // A block's answer on the list of the mode: the wait ends, and a block that
    // took effect is told with the title and the text holding the blocked name.
    void onBlockAnswered(const engine::Notice& object, int32_t ofMode, const char* nameKey, const char* titleKey,
                         const char* textKey);

    engine::Button* searchButton() const;

    // A block, under a turning frame at half scale on the row's dimmed button.
    RequestWait blocking{RequestWait::Spinner::Halved};
    // A search, under a turning frame on the dimmed search button.
    RequestWait searching{RequestWait::Spinner::Centred};
    std::string keyword;
    // The button of the row whose block is under way.
    engine::Button* blockingButton = nullptr;
};

class AllianceBlacklistSearchLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kSearchLayout = "new/league_new_league13_1";
    static constexpr int kMaxLength = 20;
    // The current tab.
    static constexpr int32_t kNoTab = 0;
    static constexpr int32_t kUsersTab = 3;
    static constexpr int32_t kAlliancesTab = 4;

    // The search widget's children.
    struct N {
        static constexpr const char* kButton = "Button_3";    // search
        static constexpr const char* kTipTitle = "Label_8";   // the search tip, with kTipText
        static constexpr const char* kUnused = "Label_9";     // hidden
        static constexpr const char* kTipText = "Label_10";   // "A200011"
        static constexpr const char* kField = "TextField_5";  // the search text
    };

    static AllianceBlacklistSearchLayer* create();
    ~AllianceBlacklistSearchLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Switch to the players tab (the opener's call) or the alliances tab.
    void showUserList();
    void showAllianceList();
    void showSearchTip();
    void hideSearchTip();
    void onTextFieldEvent(engine::Widget* sender, engine::TextField::EventType event);

    engine::Widget* getSearchWidget() const { return searchWidget; }
    engine::TextField* getSearchTextField() const { return searchTextField; }
    engine::Widget* getTabBar() const { return tabBar; }
    int32_t getCurrentTab() const { return currentTab; }
    AllianceBlacklistSearchTableViewLayer* getUserList() const { return userList; }
    AllianceBlacklistSearchTableViewLayer* getAllianceList() const { return allianceList; }

protected:
    AllianceBlacklistSearchLayer() = default;

    void showTab(int32_t tab);
    void buildSearchWidget();

    engine::Widget* rootLayout = nullptr;
    engine::Widget* tabBar = nullptr;
    engine::Widget* searchWidget = nullptr;
    engine::TextField* searchTextField = nullptr;
    AllianceBlacklistSearchTableViewLayer* userList = nullptr;
    AllianceBlacklistSearchTableViewLayer* allianceList = nullptr;
    int32_t currentTab = kNoTab;
    // Opened once: nothing closes it again.
    TypedFieldInput::Keyboard keyboard;
    WidgetPoolList pool;
};
