// The member management list over the shipped layouts in the running main
// scene: asked for once the sheet has loaded, filled only by the list of the
// alliance it shows, grouped and sorted by bytes, its rows' texts raw, the
// portrait and mail shortcuts, and every end of its wait.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MemberStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"

namespace member_test {
namespace {

using Row = AllianceManageMemberWidget;

// Drives the list through the steps a player's screen goes through: open() names the alliance and
// shows the layer, sheetLoaded() lets it ask, answerList() brings the members. Tests then read the
// table two ways: rowKeys() for the order of the row data, rowOf() for the widget of one row.
class AllianceManageMemberLayerTest : public MemberStage {
protected:
    // Opened as the profile opens it, for that alliance.
    AllianceManageMemberLayer* open(const std::string& alliance, bool loaded = true) {
        layer = scene->getAllianceManageMemberLayer();
        EXPECT_NE(layer, nullptr);
        // The alliance is named before the layer is shown, so the layer already knows whose list
        // to ask for when the sheet's load event comes. With loaded false the call stops short of
        // that event, and a test can look at the state before it.
        layer->updateMembers(alliance);
        scene->showAllianceManageMemberLayer();
        // The sheet's load completes on the next frame.
        if (loaded) {
            frames();
            sheetLoaded();
        }
        return layer;
    }
    // Posts the load event by hand instead of waiting for a real image load, then runs one frame.
    // It goes to whoever observes the event, so the layer must be open by then.
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        frames(1);
    }
    // "T<rank>" for a title row, the member id for a member row.
    std::vector<std::string> rowKeys() const {
        // Reads the table's row data and not its widgets, so rows scrolled out of view count too.
        // The table must exist: call this only once a list has been shown.
        std::vector<std::string> out;
        for (const Row::Info& row : layer->getTable()->getRows()) {
            out.push_back(row.type == Row::Title ? "T" + std::to_string(row.rank) : row.memberId);
        }
        return out;
    }
    // Searches only the widgets the table currently has in view and gives null for a member
    // without one, so a test checks the result before using it. The widget stays the table's own.
    Row* rowOf(const std::string& memberId) const {
        for (const auto& entry : layer->getTable()->getVisibleItems()) {
            auto* row = dynamic_cast<Row*>(entry.second);
            if (row != nullptr && row->getInfo().memberId == memberId) return row;
        }
        return nullptr;
    }

    // Set anew by each open(); after the layer is closed it must not be used until the next
    // open().
    AllianceManageMemberLayer* layer = nullptr;
};

// Chosen for the edges of sorting and grouping: two nicknames that differ only in case, one that
// starts with a non-ASCII letter, one that is a text key, and ranks 0 and 6, which have no group.
// Of the seven members five get a row, so with the five titles the table has 10 rows.
const std::vector<Member> kOthers = {
    {"o-bob", "bob", 3, 1500, 1, 0, 0, 4, 1234567, "We hold"},
    {"o-alice-low", "alice", 3},
    {"o-alice", "Alice", 3},
    {"o-emile", "\xc3\xa9mile", 3},
    {"o-lead", "135012", 5, 20},
    {"o-zero", "zero", 0},
    {"o-six", "six", 6},
};

TEST_F(AllianceManageMemberLayerTest, TheListOfTheAllianceShownIsGroupedAndSortedByBytes) {
    joinAlliance(5, 1, 0, 1);
    open("a-other", false);
    EXPECT_EQ(scene->getUIMenuTopLayer()->getTitleText(), "Alliance Members");
    EXPECT_TRUE(takeCodes().empty());
    sheetLoaded();
    // The one request goes out only now, after the load event; the title above was already set
    // without it.
    EXPECT_EQ(takeSent(), (std::vector<std::pair<std::string, engine::ValueMap>>{
                              {"gaml", {{"alliance_id", "a-other"}}}}));
    EXPECT_EQ(layer->getTable(), nullptr);
    answerList("a-other", kOthers);
    ASSERT_NE(layer->getTable(), nullptr);
    // Within rank 3 the first bytes decide: A is 0x41, a is 0x61, b is 0x62 and the accented e
    // starts with 0xC3, so it comes last. Ranks 4, 2 and 1 keep their titles without members, and
    // o-zero and o-six appear nowhere.
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"T5", "o-lead", "T4", "T3", "o-alice", "o-alice-low", "o-bob",
                                                   "o-emile", "T2", "T1"}));
    // One height per row in the order of the keys above: 65 for a title, 135 for a member.
    EXPECT_EQ(layer->getTable()->getHeights(),
              (std::vector<float>{65, 135, 65, 65, 135, 135, 135, 135, 65, 65}));

    Row* bob = rowOf("o-bob");
    ASSERT_NE(bob, nullptr);
    engine::Widget* layout = bob->getMemberLayout();
    EXPECT_EQ(textOf(layout, "Label_28"), "bob");
    // The numbers come from bob's entry and gain thousands separators on the way: 1500 is shown as
    // 1,500.
    EXPECT_EQ(textOf(layout, "Label_10"), "1,500");
    EXPECT_EQ(textOf(layout, "Label_11"), "1,234,567");
    EXPECT_FALSE(shown(layout, "Label_9"));
    EXPECT_FALSE(shown(layout, "Panel_15"));
    EXPECT_TRUE(shown(layout, "Panel_17"));
    ASSERT_NE(bob->getHeadlineWidget(), nullptr);
    EXPECT_EQ(bob->getHeadlineWidget()->getText(), "We hold");
    // A nickname equal to a text key shows as typed.
    EXPECT_EQ(textOf(rowOf("o-lead")->getMemberLayout(), "Label_28"), "135012");
    const std::string dump = layer->getTable()->dump();
    // The quotes are part of the search, so the title must match as a whole text and not as a
    // piece of a longer one.
    EXPECT_NE(dump.find("\"Alliance Leader\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Rank 3 Members\""), std::string::npos) << dump;
}

TEST_F(AllianceManageMemberLayerTest, AnAllianceWithoutMembersShowsFiveTitles) {
    joinAlliance(5, 1, 0, 1);
    open("a-empty");
    // An answer without members still builds the table, as the titles do not depend on anyone
    // holding the rank.
    answerList("a-empty", {});
    EXPECT_EQ(rowKeys(), (std::vector<std::string>{"T5", "T4", "T3", "T2", "T1"}));
}

TEST_F(AllianceManageMemberLayerTest, OnlyTheListOfItsOwnAllianceEndsTheWait) {
    joinAlliance(5, 1, 0, 1);
    open("a-other");
    ASSERT_TRUE(layer->isWaiting());
    ASSERT_NE(layer->getSpinner(), nullptr);
    EXPECT_TRUE(layer->getDimLayer()->isVisible());
    const float before = layer->getSpinner()->getRotation();
    frames(2);
    // The spinner turns 30 degrees a frame, so two frames add 60.
    EXPECT_FLOAT_EQ(layer->getSpinner()->getRotation(), before + 60);
    // Another screen's list of the player's own alliance is not this one.
    answerList(kAlliance, {{"m-1", "one", 5}});
    EXPECT_TRUE(layer->isWaiting());
    EXPECT_EQ(layer->getTable(), nullptr);
    answerList("a-other", kOthers);
    // The wait ends with the answer itself, while the spinner and the dimming are checked one
    // frame later.
    EXPECT_FALSE(layer->isWaiting());
    frames(1);
    EXPECT_EQ(layer->getSpinner(), nullptr);
    EXPECT_FALSE(layer->getDimLayer()->isVisible());
    EXPECT_EQ(layer->getTable()->getRows().size(), 10u);
    // Idle: a list posted later changes nothing.
    AllianceDataManager::getInstance()->addMembers("a-other", list({{"o-new", "new", 1}}));
    // The store gains o-new first, because a rebuilt table would then have 11 rows. Without that
    // change the count would stay at 10 even if the layer did refill, and the check would prove
    // nothing.
    engine::NotificationCenter::getInstance().postNotification("ui_get_alliance_member_list_ok");
    EXPECT_EQ(layer->getTable()->getRows().size(), 10u);
}

TEST_F(AllianceManageMemberLayerTest, TwoOpeningsWhileWaitingEndOnTheListOfTheLaterAlliance) {
    joinAlliance(5, 1, 0, 1);
    open("a-first", false);
    // Before the sheet has loaded the second opening asks at once.
    layer->updateMembers("a-other");
    EXPECT_EQ(takeSent(), (std::vector<std::pair<std::string, engine::ValueMap>>{
                              {"gaml", {{"alliance_id", "a-other"}}}}));
    // The load event must not ask a second time, since the request sent by the second opening is
    // still out; nor does naming the same alliance again.
    sheetLoaded();
    layer->updateMembers("a-other");
    EXPECT_TRUE(takeCodes().empty());
    answerList("a-other", kOthers);
    EXPECT_EQ(layer->getTable()->getRows().size(), 10u);
    scene->closeAllianceManageMemberLayer();
    frames();

    // Opened for another alliance while the first list is out: the first
    // list's answer brings the request for the later one.
    open("a-first");
    EXPECT_EQ(takeCodes(), std::vector<std::string>{"gaml"});
    layer->updateMembers("a-other");
    // Only one request is out at a time: the later alliance is remembered, and asked for when the
    // first answer arrives.
    EXPECT_TRUE(takeCodes().empty());
    answerList("a-first", {{"f-1", "first", 5}});
    EXPECT_TRUE(layer->isWaiting());
    EXPECT_EQ(takeSent(), (std::vector<std::pair<std::string, engine::ValueMap>>{
                              {"gaml", {{"alliance_id", "a-other"}}}}));
    answerList("a-other", kOthers);
    EXPECT_FALSE(layer->isWaiting());
    // Row 0 is the title of rank 5. Had the first alliance's list been shown, f-1 would stand
    // here, as it has rank 5 too.
    EXPECT_EQ(rowKeys()[1], "o-lead");
}

TEST_F(AllianceManageMemberLayerTest, AWaitWithoutItsListEndsOnARefusalOrAfterThirtySeconds) {
    joinAlliance(5, 1, 0, 1);
    // Put in the store before any opening, so a wait that ends without an answer has a member to
    // show. It is not cleared between the cases, and both rely on it.
    AllianceDataManager::getInstance()->addMembers("a-other", list({{"o-kept", "kept", 2}}));
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // Both ends must leave the layer in the same state, so they run through the same checks: a
    // refusal given to the list's handler, and the wait running out.
    const std::vector<Case> cases = {
        {"refusal", [] { refuse(*GetAllianceMemberListHandler::getInstance()); }},
        {"time-out", [] { timeOut(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open("a-other");
        ASSERT_TRUE(layer->isWaiting());
        c.end();
        EXPECT_FALSE(layer->isWaiting());
        frames(1);
        EXPECT_EQ(layer->getSpinner(), nullptr);
        EXPECT_FALSE(layer->getDimLayer()->isVisible());
        // What the store holds is shown.
        ASSERT_NE(layer->getTable(), nullptr);
        EXPECT_EQ(rowKeys(), (std::vector<std::string>{"T5", "T4", "T3", "T2", "o-kept", "T1"}));
        // Closed after each case so that the next open() starts a wait of its own.
        scene->closeAllianceManageMemberLayer();
        frames();
    }
}

TEST_F(AllianceManageMemberLayerTest, ThePortraitOpensTheProfileAndTheMailIconTheComposer) {
    joinAlliance(5, 1, 0, 1);
    open("a-other");
    answerList("a-other", kOthers);
    Row* bob = rowOf("o-bob");
    ASSERT_NE(bob, nullptr);
    stagefixture::Touches touches(kHeight);
    // Titles and the rest of a member row take no tap.
    EXPECT_FALSE(layer->getTable()->onClick(touches.on(bob->getMemberLayout(), "Label_28")));
    for (const auto& entry : layer->getTable()->getVisibleItems()) {
        auto* row = dynamic_cast<Row*>(entry.second);
        // The touch lies on the title itself, so it is turned down for the kind of row and not for
        // missing it.
        if (row != nullptr && row->getInfo().type == Row::Title) { EXPECT_FALSE(row->onClick(touches.onNode(row))); }
    }
    tap(bob->getMemberLayout(), "Image_16");
    auto* mail = dynamic_cast<MailWriteLayer*>(screenAt(screen_tag::kMailWriteLayer));
    ASSERT_NE(mail, nullptr);
    // The composer gets the member's id together with the nickname, here o-bob and bob.
    EXPECT_EQ(mail->getReceiveLordInfo(), (MailWriteLayer::Recipients{{"o-bob", "bob"}}));
    scene->closeMailWriteLayer();
    frames();
    tap(bob->getMemberLayout(), "Image_7");
    auto* profile = dynamic_cast<NewLordInfoLayer*>(screenAt(screen_tag::kNewLordInfoLayer));
    ASSERT_NE(profile, nullptr);
    // A member gone from the store takes no tap.
    AllianceDataManager::getInstance()->deleteMember("a-other", "o-alice");
    // Deleting from the store does not refill the table, so the row is still in view and can be
    // tapped. The same image opened bob's profile above; here the missing member makes the row
    // refuse.
    EXPECT_FALSE(rowOf("o-alice")->onClick(touches.on(rowOf("o-alice")->getMemberLayout(), "Image_7")));
}

TEST_F(AllianceManageMemberLayerTest, RowHeightsAndTitleKeys) {
    EXPECT_FLOAT_EQ(Row::getHeight(Row::Title), 65);
    EXPECT_FLOAT_EQ(Row::getHeight(Row::Member), 135);
    // 7 is neither a title nor a member, and such a row takes no space.
    EXPECT_FLOAT_EQ(Row::getHeight(7), 0);
    // The index is the rank, so rank 3 gives 135503. The loop also tries one rank below and one
    // above the five that have titles.
    const std::vector<std::string> keys = {"", "135501", "135502", "135503", "135504", "135505", ""};
    for (int rank = 0; rank <= 6; ++rank) EXPECT_EQ(Row::rankTitleKey(rank), keys[static_cast<size_t>(rank)]) << rank;
}

}  // namespace
}  // namespace member_test
