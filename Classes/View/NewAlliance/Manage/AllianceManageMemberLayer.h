#pragma once
// The members of any alliance, read only: grouped by rank, the leader's group
// first, each group under its title row and sorted by nickname (bytes, case
// counted). A member row shows the portrait, name, headline, power and kills;
// the portrait opens the player's profile and the mail icon the compose-mail
// screen. The list is asked for once the alliance sprite sheet has loaded;
// only an answer for the alliance shown fills it, and the wait ends on that
// answer, a refusal or after 30 s.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "View/TableViewLayer.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class ColorLayer;
class Sprite;
class Texture;
class Touch;
class Widget;
}  // namespace engine

class AllianceHeadlineWidget;
class AsyncImageLoader;

class AllianceManageMemberWidget : public UIWidget {
public:
    static constexpr const char* kTitleLayout = "new/league_main_09_administrate15_1";
    static constexpr const char* kMemberLayout = "new/league_new_league11_1";

    enum InfoType : int32_t {
        Title = 0,   // a rank's title row
        Member = 1,  // one member of the rank above it
    };

    struct Info {
        Info() = default;
        explicit Info(int32_t titleRank) : rank(titleRank) {}
        Info(std::string alliance, std::string member)
            : type(Member), allianceId(std::move(alliance)), memberId(std::move(member)) {}

        InfoType type = Title;
        int32_t rank = 0;
        std::string allianceId;
        std::string memberId;
    };

    // Widgets of the two layouts.
    struct Names {
        static constexpr const char* kRankIcon = "Image_3";
        static constexpr const char* kRankName = "Label_4";
        static constexpr const char* kHeadline = "Label_8";
        static constexpr const char* kPortrait = "Image_7";
        static constexpr const char* kNickname = "Label_28";
        static constexpr const char* kPower = "Label_10";
        static constexpr const char* kKills = "Label_11";
        static constexpr const char* kMail = "Image_16";
    };

    // 65 for a title, 135 for a member, 0 for anything else.
    static float getHeight(int32_t type);
    // The title key of a rank, empty outside 1 to 5.
    static std::string rankTitleKey(int32_t rank);

    static AllianceManageMemberWidget* create();
    // For create() only.
    AllianceManageMemberWidget() = default;
    ~AllianceManageMemberWidget() override;

    bool init() override;
    void updateMember(const Info& info);
    void updateTitleWidget();
    void updateMemberWidget();
    // Whether the tap is taken: the portrait or the mail icon of a member row.
    bool onClick(engine::Touch* touch);

    std::function<void(const std::string&, const std::string&)> onMailClicked = [](const std::string&,
                                                                                 const std::string&) {};
    std::function<void(const std::string&)> onUserHeadClicked = [](const std::string&) {};

    const Info& getInfo() const { return info; }
    engine::Widget* getTitleLayout() const { return titleLayout; }
    engine::Widget* getMemberLayout() const { return memberLayout; }
    AllianceHeadlineWidget* getHeadlineWidget() const { return headline; }

private:
    void removeHeadline();

    AllianceHeadlineWidget* headline = nullptr;
    engine::Widget* titleLayout = nullptr;
    engine::Widget* memberLayout = nullptr;
    Info info;
};

class AllianceManageMemberTableViewLayer : public TableViewLayer {
public:
    static constexpr float kBottomBorder = 150;
    static constexpr float kDefaultCellHeight = 135;

    static AllianceManageMemberTableViewLayer* create();
    // For create() only.
    AllianceManageMemberTableViewLayer() = default;
    ~AllianceManageMemberTableViewLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Widget* createItem(int32_t index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // Rows from the alliance data, ranks 5 down to 1, then the table reloaded.
    void updateMembers(const std::string& allianceId);
    void updateItem(AllianceManageMemberWidget* widget, const AllianceManageMemberWidget::Info& info);
    void onMailClicked(const std::string& memberId, const std::string& nickname);
    void onUserHeadClicked(const std::string& memberId);

    const std::vector<AllianceManageMemberWidget::Info>& getRows() const { return rows; }
    const std::vector<float>& getHeights() const { return heights; }

private:
    std::vector<AllianceManageMemberWidget::Info> rows;
    std::vector<float> heights;
};

class AllianceManageMemberLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1310;
    static constexpr const char* kSheetImage = "plist/league-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/league-0.plist";
    static constexpr int kTableZOrder = 400;

    static AllianceManageMemberLayer* create();
    ~AllianceManageMemberLayer() override;

    bool onClick(engine::Touch* touch) override;
    bool init() override;

    // The alliance to list; the request goes out once the sheet has loaded.
    void updateMembers(const std::string& allianceId);
    void doUpdateMembers();
    void onResourceLoaded(engine::Texture* texture);
    // The member-list answer; the object is the answer's map (or null).
    void onMembersListUpdated(const engine::Notice& object);
    // Whether a member-list answer (its map, or null) may be the list of the
    // alliance: it names that alliance or none.
    static bool isListOf(const engine::Notice& object, const std::string& allianceId);

    AllianceManageMemberTableViewLayer* getTable() const { return table; }
    engine::Widget* getRoot() const { return root; }
    engine::Sprite* getSpinner() const { return listWait.getSpinner(); }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    const std::string& getAllianceId() const { return allianceId; }
    bool isWaiting() const { return listWait.isWaiting(); }

protected:
    AllianceManageMemberLayer() = default;

private:
    // The wait is over: the list shows what is known.
    void showList();

    AllianceManageMemberTableViewLayer* table = nullptr;
    engine::Widget* root = nullptr;
    engine::ColorLayer* dimLayer = nullptr;
    std::string allianceId;
    // The alliance the request out asked for.
    std::string requestedId;
    std::shared_ptr<AsyncImageLoader> imageLoader;
    // The list's request, under the turning frame in the screen's middle.
    RequestWait listWait{RequestWait::Spinner::Centred};
};
