// The member list over the shipped layouts in the running main scene: the
// three modes opened from the alliance home, members grouped by rank and
// sorted by nickname (seen in the scene dump), the rows' sizes, backgrounds
// and action buttons, raw nicknames, and every end of the list's wait.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MemberStage.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Home/NewAllianceListLayer.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "2d/ColorLayer.h"
#include "2d/NineSliceSprite.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "ui/TableView.h"
#include "PictureFile.h"

namespace member_test {
namespace {

using Table = NewAllianceMemberTableViewLayer;

// Each test fills the stage's store with withMembers, opens the list, which sends one "gaml"
// request, and then feeds the reply with answerList. Checks on drawn rows belong after the reply,
// checks on the request before it.
class NewAllianceMemberLayerTest : public MemberStage {
protected:
    // Null when no screen carries the tag or when the screen found is of another type, so callers
    // assert on it before use.
    NewAllianceMemberLayer* screen() const {
        return dynamic_cast<NewAllianceMemberLayer*>(screenAt(screen_tag::kNewAllianceMemberLayer));
    }
    // Opened as the home opens it: filled in the mode, then shown.
    NewAllianceMemberLayer* open(Table::Mode mode) {
        // The layer is fetched and filled before it is shown, so the request is already out when
        // the first frame runs. The null check uses EXPECT with a return because gtest's ASSERT
        // macros only work in functions returning void.
        NewAllianceMemberLayer* layer = scene->getNewAllianceMemberLayer();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        switch (mode) {
            case Table::kMembers: layer->updateMembers(kAlliance); break;
            case Table::kReinforce: layer->updateReinforceMembers(kAlliance); break;
            case Table::kResourceHelp: layer->updateResourceHelpMembers(kAlliance); break;
        }
        scene->showNewAllianceMemberLayer();
        frames();
        return layer;
    }
    std::string title() const { return scene->getUIMenuTopLayer()->getTitleText(); }
    // "H<rank>" for a header row, the member id for a member row.
    static std::vector<std::string> rowKeys(const Table* table) {
        std::vector<std::string> out;
        for (const AllianceMemberTableInfo& row : table->getRows()) {
            out.push_back(row.isMember ? row.memberId : "H" + std::to_string(row.rank));
        }
        return out;
    }
    // The row widget drawn for a member id, null when none is in view.
    static NewAllianceMemberWidget* rowOf(Table* table, const std::string& memberId) {
        for (const auto& entry : table->getVisibleItems()) {
            auto* row = dynamic_cast<NewAllianceMemberWidget*>(entry.second);
            if (row != nullptr && row->getMemberId() == memberId) return row;
        }
        return nullptr;
    }
};

// Covers the grouping cases in one set: rank 3 holds five members given out of order, ranks 5 and
// 2 hold one each, ranks 4 and 1 none. The last two values of "two" are zero, which later makes
// its row show as not online.
const std::vector<Member> kSeven = {
    {"m-bob", "bob", 3, 1200},   {"m-alice", "Alice", 3, 9000000}, {"m-carl", "carl", 3, 5},
    {"m-emile", "\xc3\xa9mile", 3}, {"m-zed", "zed", 3},            {kPlayer, "Me", 5, 300},
    {"m-two", "two", 2, 0, 0},
};

TEST_F(NewAllianceMemberLayerTest, TheHomeRowsOpenTheListInItsMode) {
    withMembers(5, kSeven);
    const struct {
        const char* row;
        const char* title;
        Table::Mode mode;
        const char* action;
    } cases[] = {{"135012", "Members", Table::kMembers, "Manage"},
                 {"135010", "Reinforce", Table::kReinforce, "Reinforce"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // This border is static and outlives the menu, so each turn sets it before the menu is
        // created and puts it back to 0 at the end.
        NewAllianceListLayer::listTopBorder = 200;
        NewAllianceListLayer* menu = NewAllianceListLayer::create();
        scene->addChild(menu, 400);
        menu->updateList();
        engine::Widget* row = nullptr;
        // The row is found by its title key and not by position, so a change in the order of the
        // home menu does not break the test. The index found is also the index of the row's
        // widget.
        for (size_t i = 0; i < menu->getItems().size(); ++i) {
            if (menu->getItems()[i].titleKey == c.row) row = menu->getRowWidget(i);
        }
        ASSERT_NE(row, nullptr);
        stagefixture::Touches touches(kHeight);
        EXPECT_TRUE(menu->onClick(touches.onNode(row)));
        frames();
        NewAllianceMemberLayer* layer = screen();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(layer->getTable()->getMode(), c.mode);
        EXPECT_EQ(layer->getTable()->getAllianceId(), kAlliance);
        EXPECT_EQ(takeCodes(), std::vector<std::string>{"gaml"});
        // The button title can only be read after this reply, since it is taken from bob's drawn
        // row.
        answerList(kAlliance, kSeven);
        EXPECT_EQ(buttonTitle(rowOf(layer->getTable(), "m-bob")->getMemberWidget(), "Button_8"), c.action);
        menu->removeFromParent();
        scene->closeNewAllianceMemberLayer();
        frames();
        NewAllianceListLayer::listTopBorder = 0;
    }
}

TEST_F(NewAllianceMemberLayerTest, MembersAreGroupedByRankAndSortedByNickname) {
    // The store starts with no members, so every member row checked below must come from the
    // reply.
    withMembers(5, {});
    NewAllianceMemberLayer* layer = open(Table::kMembers);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(takeSent(), (std::vector<std::pair<std::string, engine::ValueMap>>{
                              {"gaml", {{"alliance_id", kAlliance}}}}));
    std::vector<Member> members = kSeven;
    // Ranks 0 and 6 lie outside the five groups. Neither member may get a row, yet both count
    // towards the height checked below.
    members.push_back({"m-none", "none", 0});
    members.push_back({"m-six", "six", 6});
    answerList(kAlliance, members);
    Table* table = layer->getTable();
    // The accented name starts with byte 0xc3, which is above 'z' (0x7a), so it is expected after
    // "zed". A language-aware sort would place it between "carl" and "zed" instead.
    EXPECT_EQ(rowKeys(table), (std::vector<std::string>{"H5", kPlayer, "H4", "H3", "m-alice", "m-bob", "m-carl",
                                                        "m-zed", "m-emile", "H2", "m-two", "H1"}));
    // 325 and 51 for each member the alliance holds, listed or not.
    EXPECT_FLOAT_EQ(table->getActualHeight(), 325 + 51 * 9);
    // Row 6 is carl: H5, the player, H4, H3, Alice and bob come before. His index counts from zero
    // inside the group, so he is 2 of the five in rank 3, and the header in row 3 carries the same
    // count.
    const AllianceMemberTableInfo& carl = table->getRows()[6];
    EXPECT_EQ(carl.index, 2);
    EXPECT_EQ(carl.count, 5);
    EXPECT_EQ(table->getRows()[3].count, 5);
    EXPECT_EQ(table->getRows()[2].count, 0);

    // The drawn rows read in that order, names as typed and power with separators.
    const std::string dump = table->dump();
    std::size_t at = 0;
    for (const char* seen : {"Leader", "Me", "Rank 4", "Rank 3", "Alice", "9,000,000", "bob", "1,200", "carl", "zed",
                             "\xc3\xa9mile", "Rank 2", "two", "Rank 1"}) {
        // Each search starts where the last one matched, so the texts must appear in this order
        // and not merely somewhere in the dump. The added quotes demand a whole text, so "Me"
        // cannot match inside "Members".
        const std::size_t found = dump.find(std::string("\"") + seen + "\"", at);
        ASSERT_NE(found, std::string::npos) << seen << "\n" << dump;
        at = found;
    }
}

TEST_F(NewAllianceMemberLayerTest, AnAllianceWithoutMembersShowsFiveHeaders) {
    withMembers(5, {});
    NewAllianceMemberLayer* layer = open(Table::kMembers);
    answerList(kAlliance, {});
    // A header is made for each rank even when its group is empty, which gives 5 * 65 = 325 for
    // the height.
    EXPECT_EQ(rowKeys(layer->getTable()), (std::vector<std::string>{"H5", "H4", "H3", "H2", "H1"}));
    EXPECT_FLOAT_EQ(layer->getTable()->getActualHeight(), 325);
    // An alliance the store does not know leaves the rows as they were.
    layer->getTable()->doUpdateMembers("a-unknown");
    EXPECT_EQ(layer->getTable()->getRows().size(), 5u);
}

TEST_F(NewAllianceMemberLayerTest, RowsHaveTheirSizesBackgroundsAndBorders) {
    withMembers(5, kSeven);
    NewAllianceMemberLayer* layer = open(Table::kMembers);
    answerList(kAlliance, kSeven);
    Table* table = layer->getTable();
    // The background follows the index in the group: Alice 0, carl 2 and emile 4 get picture 21,
    // bob at 1 gets 23. The last row of a group also has a bottom border and is 8 taller, 51 + 8 =
    // 59. The player is alone in rank 5 and so is both first and last.
    const struct {
        const char* id;
        float cell;
        const char* background;
        bool border;
    } cases[] = {{"m-alice", 51, "league_9patch_21.png", false},
                 {"m-bob", 51, "league_9patch_23.png", false},
                 {"m-carl", 51, "league_9patch_21.png", false},
                 {"m-emile", 59, "league_9patch_21.png", true},
                 {kPlayer, 59, "league_9patch_21.png", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The cell size is asked for by row index, so the id is first turned into one; -1 stands
        // for not found and stops the test before it is used.
        ssize_t index = -1;
        for (size_t i = 0; i < table->getRows().size(); ++i) {
            if (table->getRows()[i].memberId == c.id) index = static_cast<ssize_t>(i);
        }
        ASSERT_GE(index, 0);
        EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(table->getTableView(), index).height, c.cell);
        NewAllianceMemberWidget* row = rowOf(table, c.id);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->getBackground(), nullptr);
        EXPECT_EQ(row->getBackground()->getSpriteFrameName(), c.background);
        EXPECT_EQ(row->getBottomBorder() != nullptr, c.border);
        EXPECT_FLOAT_EQ(row->getContentSize().height, c.cell);
        // In a row with a border the member part is moved by the same 8 units that the cell gains,
        // which leaves that strip to the border.
        EXPECT_FLOAT_EQ(row->getMemberWidget()->getPosition().y, c.border ? 8 : 0);
    }
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(table->getTableView(), 0).height, 65);
}

TEST_F(NewAllianceMemberLayerTest, OnlyOtherMembersCarryTheActionButtonAndNamesShowRaw) {
    // A nickname that is also a text key is still the nickname.
    std::vector<Member> members = kSeven;
    // The nickname equals the title key of a home menu row, so a label that looked its text up
    // would show a translation in place of the digits.
    members.push_back({"m-key", "135012", 1, 0, 0});
    withMembers(5, members);
    NewAllianceMemberLayer* layer = open(Table::kResourceHelp);
    EXPECT_EQ(title(), "Resource Caravan");
    answerList(kAlliance, members);
    Table* table = layer->getTable();
    engine::Widget* own = rowOf(table, kPlayer)->getMemberWidget();
    EXPECT_FALSE(shown(own, "Button_8"));
    engine::Widget* bob = rowOf(table, "m-bob")->getMemberWidget();
    EXPECT_TRUE(shown(bob, "Button_8"));
    EXPECT_EQ(buttonTitle(bob, "Button_8"), "Support");
    EXPECT_EQ(textOf(bob, "Label_10"), "Online");
    EXPECT_TRUE(shown(bob, "Image_8"));
    EXPECT_FALSE(shown(bob, "Image_9"));
    engine::Widget* two = rowOf(table, "m-two")->getMemberWidget();
    EXPECT_FALSE(shown(two, "Image_8"));
    EXPECT_TRUE(shown(two, "Image_9"));
    EXPECT_NE(textOf(two, "Label_10"), "Online");
    EXPECT_EQ(textOf(rowOf(table, "m-key")->getMemberWidget(), "Label_9"), "135012");
}

TEST_F(NewAllianceMemberLayerTest, AWaitingListIgnoresAnotherOpeningAndEndsOnlyOnItsEnd) {
    withMembers(5, kSeven);
    NewAllianceMemberLayer* layer = open(Table::kMembers);
    Table* table = layer->getTable();
    EXPECT_EQ(takeCodes(), std::vector<std::string>{"gaml"});
    ASSERT_TRUE(table->isRequestPending());
    ASSERT_NE(table->getSpinner(), nullptr);
    EXPECT_TRUE(table->getDimLayer()->isVisible());
    // The spinner is compared with its own earlier angle because frames have already run since
    // opening. Two frames add 60 degrees, so it turns by 30 a frame.
    const float before = table->getSpinner()->getRotation();
    frames(2);
    EXPECT_FLOAT_EQ(table->getSpinner()->getRotation(), before + 60);
    // A second opening replaces the title only.
    layer->updateReinforceMembers("a-other");
    EXPECT_EQ(title(), "Reinforce");
    EXPECT_TRUE(takeCodes().empty());
    EXPECT_EQ(table->getMode(), Table::kMembers);
    EXPECT_EQ(table->getAllianceId(), kAlliance);

    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // The three ways a wait can end. Each must clear the pending flag, the spinner and the dim
    // layer, and the two failures must leave the rows of the first answer in place.
    const std::vector<Case> cases = {
        {"answer", [] { answerList(kAlliance, kSeven); }},
        {"refusal", [] { refuse(*GetAllianceMemberListHandler::getInstance()); }},
        {"time-out", [] { timeOut(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first turn uses the request still pending from the opening. Later turns find it
        // ended and must ask again, as an update is only accepted when nothing is pending.
        if (!table->isRequestPending()) {
            layer->updateMembers(kAlliance);
            EXPECT_EQ(takeCodes(), std::vector<std::string>{"gaml"});
        }
        c.end();
        EXPECT_FALSE(table->isRequestPending());
        // The pending flag is checked right after the end, the spinner and the dim layer only
        // after one more frame.
        frames(1);
        EXPECT_EQ(table->getSpinner(), nullptr);
        EXPECT_FALSE(table->getDimLayer()->isVisible());
        // Five headers and seven members make 12 rows.
        EXPECT_EQ(table->getRows().size(), 12u);
    }
    // Nothing pending: a list posted by another screen changes nothing.
    AllianceDataManager::getInstance()->addMembers(kAlliance, list({{"m-new", "new", 1}}));
    engine::NotificationCenter::getInstance().postNotification("ui_get_alliance_member_list_ok");
    EXPECT_EQ(table->getRows().size(), 12u);
}

TEST_F(NewAllianceMemberLayerTest, ChangingTheModeWhileFilledAsksAgainAndRelabels) {
    withMembers(5, kSeven);
    NewAllianceMemberLayer* layer = open(Table::kMembers);
    answerList(kAlliance, kSeven);
    // Drops the request of the opening, so that the check below sees only the one caused by the
    // change of mode.
    takeCodes();
    EXPECT_EQ(buttonTitle(rowOf(layer->getTable(), "m-bob")->getMemberWidget(), "Button_8"), "Manage");
    // The first request has been answered, so this update takes effect as a whole. While one is
    // pending it would change the title alone.
    layer->updateReinforceMembers(kAlliance);
    EXPECT_EQ(title(), "Reinforce");
    EXPECT_EQ(takeCodes(), std::vector<std::string>{"gaml"});
    answerList(kAlliance, kSeven);
    EXPECT_EQ(layer->getTable()->getMode(), Table::kReinforce);
    EXPECT_EQ(buttonTitle(rowOf(layer->getTable(), "m-bob")->getMemberWidget(), "Button_8"), "Reinforce");
}

TEST_F(NewAllianceMemberLayerTest, TapsOnHeadersAndBesideTheButtonDoNothing) {
    withMembers(5, kSeven);
    NewAllianceMemberLayer* layer = open(Table::kMembers);
    answerList(kAlliance, kSeven);
    Table* table = layer->getTable();
    stagefixture::Touches touches(kHeight);
    NewAllianceMemberWidget* header = nullptr;
    for (const auto& entry : table->getVisibleItems()) {
        auto* row = dynamic_cast<NewAllianceMemberWidget*>(entry.second);
        // A header is recognised by its empty member id; if several are in view, the last one met
        // is used.
        if (row != nullptr && row->getMemberId().empty()) header = row;
    }
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->onClick(touches.onNode(header)));
    NewAllianceMemberWidget* bob = rowOf(table, "m-bob");
    EXPECT_TRUE(bob->onClick(touches.on(bob->getMemberWidget(), "Label_9")));
    // The member window does not exist until a button tap first opens it, so null proves that
    // neither tap above reached the action.
    EXPECT_EQ(layer->getMemberWindow(), nullptr);
    // The button calls back and leaves the tap unclaimed.
    EXPECT_FALSE(bob->onClick(touches.on(bob->getMemberWidget(), "Button_8")));
    ASSERT_NE(layer->getMemberWindow(), nullptr);
    EXPECT_TRUE(layer->getMemberWindow()->isVisible());
}

// The member list of a leader is drawn (to KC_ALLIANCE_MEMBERS_PICTURE when
// set, which is how the picture under docs/pictures is made).
TEST_F(NewAllianceMemberLayerTest, TheMemberListIsDrawn) {
    withMembers(5, kSeven);
    open(Table::kMembers);
    answerList(kAlliance, kSeven);
    // Runs frames after the reply, so the rows it brought are laid out before the picture is
    // taken.
    frames();
    const engine::ScenePictureResult result = picture_file::write(scene, "KC_ALLIANCE_MEMBERS_PICTURE", "alliance_members");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

}  // namespace
}  // namespace member_test
