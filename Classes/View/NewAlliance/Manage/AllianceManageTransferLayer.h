#pragma once
// The leader's hand-over of the leadership: every member of the player's
// alliance but the player, in the order the store yields them. A tap on a
// member opens the typed confirmation, where the member's nickname must be
// typed as it stands; then "atl" goes out, and the server's confirmation
// closes this screen and the management menu. Each wait (the member list,
// the transfer) ends on its answer, a refusal or after 30 s, and the screen
// works again.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/LifeToken.h"
#include "View/RequestWait.h"
#include "View/TableViewLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class AllianceManageTransferMemberWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/league_main_09_administrate03_1";

    struct Info {
        Info() = default;
        Info(std::string alliance, std::string member)
            : allianceId(std::move(alliance)), memberId(std::move(member)) {}

        std::string allianceId;
        std::string memberId;
    };

    // Widgets of the row layout.
    struct Names {
        static constexpr const char* kPanel = "Panel_11";
        static constexpr const char* kPortrait = "Image_3";
        static constexpr const char* kNickname = "Label_7";
        static constexpr const char* kPower = "Label_6";
    };

    // Every row is 100 high.
    static float getHeight() { return 100; }

    static AllianceManageTransferMemberWidget* create();
    // For create() only.
    AllianceManageTransferMemberWidget() = default;
    ~AllianceManageTransferMemberWidget() override;

    void onExit() override;
    bool init() override;
    void updateMember(const Info& info);
    void updateMemberWidget();
    void recycleMemberWidget();
    // Whether the tap is taken: a row whose member is still there.
    bool onClick(engine::Touch* touch);

    // Member id, portrait number and nickname of the row tapped.
    std::function<void(const std::string&, int32_t, const std::string&)> onMemberClicked =
        [](const std::string&, int32_t, const std::string&) {};

    const Info& getInfo() const { return info; }
    engine::Widget* getRowLayout() const { return rowLayout; }

private:
    engine::Widget* rowLayout = nullptr;
    Info info;
};

class AllianceManageTransferMemberList : public TableViewLayer {
public:
    static constexpr float kHeaderHeight = 200;
    static constexpr float kBottomBorder = 150;

    static AllianceManageTransferMemberList* create();
    // For create() only.
    AllianceManageTransferMemberList() = default;
    ~AllianceManageTransferMemberList() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // One row per member of the alliance but the player, then the table reloaded.
    void updateMembers(const std::string& allianceId);
    void updateItem(AllianceManageTransferMemberWidget* widget, const AllianceManageTransferMemberWidget::Info& info);
    // The typed confirmation for that member.
    void onMemberClicked(const std::string& memberId, int32_t head, const std::string& nickname);
    // The confirmed hand-over to that member; nothing while one is out.
    void transferTo(const std::string& memberId);
    void onLeaderTransfered(const engine::Notice& object);

    const std::vector<AllianceManageTransferMemberWidget::Info>& getRows() const { return rows; }
    engine::Sprite* getSpinner() const { return transferWait.getSpinner(); }
    bool isWaiting() const { return transferWait.isWaiting(); }

private:

    std::vector<AllianceManageTransferMemberWidget::Info> rows;
    // The hand-over, under a still frame in the list's middle.
    RequestWait transferWait{RequestWait::Spinner::Centred};
    // The confirmation's action runs only while the list lives.
    LifeToken life;
};

class AllianceManageTransferLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1370;
    static constexpr const char* kHeaderLayout = "new/league_main_09_administrate14_1";
    static constexpr int kListZOrder = 400;

    static AllianceManageTransferLayer* create();
    ~AllianceManageTransferLayer() override;

    bool onClick(engine::Touch* touch) override;
    bool init() override;

    // Asks for the alliance's members; nothing while a list request is out.
    void updateMembers(const std::string& allianceId);
    void onMembersListUpdated(const engine::Notice& object);

    AllianceManageTransferMemberList* getList() const { return list; }
    engine::Widget* getRoot() const { return root; }
    engine::Widget* getHeader() const { return header; }
    engine::Sprite* getSpinner() const { return listWait.getSpinner(); }
    const std::string& getAllianceId() const { return allianceId; }
    bool isWaiting() const { return listWait.isWaiting(); }

protected:
    AllianceManageTransferLayer() = default;

private:

    AllianceManageTransferMemberList* list = nullptr;
    engine::Widget* root = nullptr;
    engine::Widget* header = nullptr;
    std::string allianceId;
    // The member list's request, under a still frame in the screen's middle.
    RequestWait listWait{RequestWait::Spinner::Centred};
    WidgetPoolList pool;
};
