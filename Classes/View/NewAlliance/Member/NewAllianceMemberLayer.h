#pragma once
// The player's alliance members grouped by rank, leader first, each group
// sorted by nickname. The list serves three modes: members (a row's button
// opens the member window: gift, mail, change of rank, expulsion),
// reinforcement target and caravan target. Every wait (the list, a rank
// change, an expulsion) ends on its answer, a refusal or after 30 s, and its
// control works again.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class NineSliceSprite;
class Sprite;
class Touch;
class Widget;
}  // namespace engine
class AllianceMember;

class NewAllianceMemberLayer;

// One table row: a rank header or a member of that rank.
struct AllianceMemberTableInfo {
    bool isMember = false;
    std::string allianceId;
    int rank = -1;
    std::string memberId;
    int index = -1;
    int count = -1;
};

class NewAllianceMemberWidget : public UIWidget {
public:
    static constexpr const char* kHeaderLayout = "new/league_main_06_leaguer_1";
    static constexpr const char* kMemberLayout = "new/league_main_03_Resource_help04_1";
    static constexpr float kWidth = 640;
    static constexpr float kHeaderHeight = 65;
    static constexpr float kMemberHeight = 51;
    static constexpr float kBorderHeight = 8;

    struct Names {
        static constexpr const char* kRankIcon = "Image_3";
        static constexpr const char* kRankName = "Label_4";
        static constexpr const char* kAction = "Button_8";
        static constexpr const char* kNickname = "Label_9";
        static constexpr const char* kPower = "Label_10_0";
        static constexpr const char* kOnline = "Image_8";
        static constexpr const char* kOffline = "Image_9";
        static constexpr const char* kLastSeen = "Label_10";
    };

    static NewAllianceMemberWidget* create();
    // For create() only.
    NewAllianceMemberWidget() = default;
    ~NewAllianceMemberWidget() override;

    void onExit() override;
    bool init() override;

    void updateMember(const AllianceMemberTableInfo& info);
    void updateTop(const AllianceMemberTableInfo& info);
    void updateItem(const AllianceMemberTableInfo& info);
    void initTop();
    void initItem();
    void initBackground(const AllianceMemberTableInfo& info);
    void initBottom(const AllianceMemberTableInfo& info);
    // Whether the tap is claimed; a tap on the action button calls back and is not.
    bool onClick(engine::Touch* touch);

    void setCallback(std::function<void(engine::Widget*)> value) { callback = std::move(value); }
    engine::Widget* getHeaderWidget() const { return headerWidget; }
    engine::Widget* getMemberWidget() const { return memberWidget; }
    engine::NineSliceSprite* getBackground() const { return background; }
    engine::NineSliceSprite* getBottomBorder() const { return bottomBorder; }
    const std::string& getAllianceId() const { return allianceId; }
    int getRank() const { return rank; }
    const std::string& getMemberId() const { return memberId; }

private:
    std::function<void(engine::Widget*)> callback;
    engine::Widget* headerWidget = nullptr;
    engine::Widget* memberWidget = nullptr;
    engine::NineSliceSprite* background = nullptr;
    engine::NineSliceSprite* bottomBorder = nullptr;
    std::string allianceId;
    int rank = -1;
    std::string memberId;
};

class NewAllianceMemberTableViewLayer : public TableViewLayer {
public:
    enum Mode { kMembers = 0, kReinforce = 1, kResourceHelp = 2 };

    static constexpr float kBottomInset = 150;
    static constexpr float kDefaultCellHeight = 104;

    static NewAllianceMemberTableViewLayer* create();
    // For create() only.
    NewAllianceMemberTableViewLayer() = default;
    ~NewAllianceMemberTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Asks for the alliance's members in the mode; ignored while a list request waits.
    void updateMembers(Mode mode, const std::string& id, float topInset);
    // Rebuilds the rows from the alliance data and reloads the table.
    void doUpdateMembers(const std::string& id);
    void onMemberListUpdated(const engine::Notice& object);
    void onTransferLeadershipUpdated(const engine::Notice& object);
    void onItemClicked(engine::Widget* memberLayout);
    void showMemberWindow(const std::string& memberId);
    void showReinforceWindow(const std::string& memberId);
    void showResourceHelpWindow(const std::string& memberId);
    NewAllianceMemberLayer* getMemberLayer();

    // The text key of a row's action button in a mode.
    static const char* actionTextKey(Mode mode);
    // The text key of the top-bar title in a mode.
    static const char* titleKey(Mode mode);

    float getActualHeight() override { return actualHeight; }
    const std::vector<AllianceMemberTableInfo>& getRows() const { return rows; }
    Mode getMode() const { return mode; }
    const std::string& getAllianceId() const { return allianceId; }
    bool isRequestPending() const { return listWait.isWaiting(); }
    engine::Sprite* getSpinner() const { return listWait.getSpinner(); }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }

private:
    // The wait is over: the rows show what is known.
    void endLoading();

    engine::ColorLayer* dimLayer = nullptr;
    std::string allianceId;
    std::vector<AllianceMemberTableInfo> rows;
    Mode mode = kMembers;
    bool filledOnce = false;
    // The list's request, under the turning frame in the table's middle.
    RequestWait listWait{RequestWait::Spinner::Centred};
};

class NewAllianceMemberLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1140;
    static constexpr const char* kMemberWindowLayout = "new/league_main_Popup_window_05_1";
    static constexpr const char* kRankWindowLayout = "new/league_main_Popup_window_07_1";
    static constexpr int kTableZOrder = 410;
    static constexpr int kWindowZOrder = 9999;

    enum WindowMode { kMemberWindow = 0, kRankPicker = 1, kKickConfirm = 2 };

    static NewAllianceMemberLayer* create();
    ~NewAllianceMemberLayer() override;

    bool onClick(engine::Touch* touch) override;
    bool isWindowShowing() override;
    bool init() override;

    // The home's member entries: the title of the mode, then the list asked for.
    void updateMembers(const std::string& allianceId);
    void updateReinforceMembers(const std::string& allianceId);
    void updateResourceHelpMembers(const std::string& allianceId);

    void showMemberWindow(const std::string& allianceId, const std::string& memberId);
    void initMemberWindow();
    void showChangeRankWindow();
    void initChangeRankWindow();
    void focusRankView(int rank);
    void showKickWindow();
    bool onMemberWindowClick(engine::Touch* touch);
    bool onChangeRankWindowClick(engine::Touch* touch);
    bool onKickWindowClick(engine::Touch* touch);
    void onRankChanged(const engine::Notice& object);
    void onMemberKicked(const engine::Notice& object);

    NewAllianceMemberTableViewLayer* getTable() const { return table; }
    engine::Widget* getRoot() const { return root; }
    engine::Widget* getMemberWindow() const { return memberWindow; }
    engine::Widget* getRankWindow() const { return rankWindow; }
    const std::vector<engine::Widget*>& getRankRows() const { return rankRows; }
    int getWindowMode() const { return windowMode; }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    const std::string& getAllianceId() const { return allianceId; }
    const std::string& getMemberId() const { return memberId; }
    // The rank chosen in the change-rank window; -1 before one is chosen.
    int getChosenRank() const { return selectedRank; }
    engine::Sprite* getSpinner() const { return request.getSpinner(); }
    bool isRequestPending() const { return request.isWaiting(); }

protected:
    NewAllianceMemberLayer() = default;

private:
    void open(NewAllianceMemberTableViewLayer::Mode mode, const std::string& allianceId);
    // A window of the layout into the slot once: centred, above the dim layer, hidden.
    void addWindow(engine::Widget*& slot, const char* layout);
    void hideWindows();
    // The rank window in the mode (the rank picker or the expulsion), its
    // panel shown and the others hidden, the two buttons titled by the keys;
    // the member's record, null when it or the window is missing.
    std::shared_ptr<AllianceMember> openRankWindow(WindowMode mode, const char* cancelKey, const char* confirmKey);
    // Sends under the wait, the dim layer shown meanwhile.
    void startRequest(const std::function<void()>& send);

    NewAllianceMemberTableViewLayer* table = nullptr;
    engine::Widget* root = nullptr;
    engine::Widget* memberWindow = nullptr;
    engine::Widget* rankWindow = nullptr;
    std::vector<engine::Widget*> rankRows;
    int windowMode = kMemberWindow;
    engine::ColorLayer* dimLayer = nullptr;
    std::string allianceId;
    std::string memberId;
    int selectedRank = -1;
    // A rank change or expulsion, under a still frame in the screen's middle.
    RequestWait request{RequestWait::Spinner::Centred};
    WidgetPoolList pool;
};
