// The member list's windows by taps through the view: the member window's
// buttons by the privilege rules, the rank picker, the expulsion
// confirmation, their requests and every end of their wait, and the
// reinforcement and resource-help actions of the other two modes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../Popup/AlliancePopupProbe.h"
#include "MemberStage.h"
#include "Data/Effect/EffectDataManager.h"
#include "View/Item/Gift/GiftModeLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"

namespace member_test {
namespace {

using Table = NewAllianceMemberTableViewLayer;

// Tests change entries by position, so the order matters: 0 is the player, 1 Thora, 2 Olaf and 3
// Fenna.
const std::vector<Member> kMembers = {
    {kPlayer, "Me", 5}, {"m-three", "Thora", 3}, {"m-one", "Olaf", 1}, {"m-four", "Fenna", 4},
};

// Adds to the stage the steps by which a player reaches the windows: open a filled list, tap a
// row's action button, then tap inside the window. Lookups start from the layer's current windows,
// so a test must call openList first.
class NewAllianceMemberWindowsTest : public MemberStage {
protected:
    // The list of "a42" in the mode, filled, with the player at the rank.
    NewAllianceMemberLayer* openList(int rank, Table::Mode mode = Table::kMembers,
                                     std::vector<Member> members = kMembers) {
        // Entry 0 must be the player, whose rank is overwritten here. The list is taken by value,
        // so the caller's own copy keeps its ranks.
        members[0].rank = rank;
        withMembers(rank, members);
        layer = scene->getNewAllianceMemberLayer();
        if (mode == Table::kMembers) layer->updateMembers(kAlliance);
        if (mode == Table::kReinforce) layer->updateReinforceMembers(kAlliance);
        if (mode == Table::kResourceHelp) layer->updateResourceHelpMembers(kAlliance);
        scene->showNewAllianceMemberLayer();
        frames();
        // The reply is given before the codes are dropped, so a test starts with drawn rows, no
        // list request pending and an empty record of requests.
        answerList(kAlliance, members);
        takeCodes();
        return layer;
    }
    // The row's action button tapped through the view.
    void tapAction(const std::string& memberId) {
        // Only rows in view can be tapped, as the tap goes through the drawn button. A missing row
        // is reported as a failure, but the test goes on.
        for (const auto& entry : layer->getTable()->getVisibleItems()) {
            auto* row = dynamic_cast<NewAllianceMemberWidget*>(entry.second);
            if (row != nullptr && row->getMemberId() == memberId) {
                tap(row->getMemberWidget(), "Button_8");
                return;
            }
        }
        ADD_FAILURE() << "no row of " << memberId;
    }
    engine::Widget* memberPanel() const { return ui_get_child_widget(layer->getMemberWindow(), "Panel_t1"); }
    engine::Widget* rankPanel() const { return ui_get_child_widget(layer->getRankWindow(), "Panel_lv"); }
    engine::Widget* rankRow(int rank) const { return ui_get_child_widget(rankPanel(), "Panel_lv" + std::to_string(rank)); }
    bool windowShown(engine::Widget* window) const { return window != nullptr && window->isVisible(); }
    // Which rank rows are pickable (Image_46) and which one is marked (Image_60).
    std::vector<int> pickable() const {
        std::vector<int> out;
        for (int i = 1; i <= 4; ++i) {
            if (shown(rankRow(i), "Image_46")) out.push_back(i);
            EXPECT_NE(shown(rankRow(i), "Image_46"), shown(rankRow(i), "Image_47")) << i;
        }
        return out;
    }
    // Returns the marked rank, 0 when none is marked and -1 when more than one is. With marks on 2
    // and 3 the value goes 0, 2, -1, and a further mark leaves it at -1.
    int marked() const {
        int out = 0;
        for (int i = 1; i <= 4; ++i) {
            if (shown(rankRow(i), "Image_60")) out = out == 0 ? i : -1;
        }
        return out;
    }
    // Member rows in list order as id and rank, such as "m-four:4", with headers left out. One
    // comparison then checks both the grouping and the order.
    std::vector<std::string> memberIds() const {
        std::vector<std::string> out;
        for (const AllianceMemberTableInfo& row : layer->getTable()->getRows()) {
            if (row.isMember) out.push_back(row.memberId + ":" + std::to_string(row.rank));
        }
        return out;
    }

    // Set by openList and read by the other helpers. The test does not own it; the scene hands it
    // out.
    NewAllianceMemberLayer* layer = nullptr;
};

// One case a test: each reads its own rank table.
struct PrivilegeCase {
    const char* name;
    int own;
    const char* member;
    int promote, demote, expel;
    bool changeBright;
    std::vector<int> ranks;
    int marked;
    bool expelBright;
};

// A player of rank 4 is offered ranks 1 to 3 but not his own. For the same reason rank 2 has
// nothing to offer a member of rank 1: no rank lies below, and the next one up is the player's
// own. Expelling stays possible there, as rank 2 meets the limit of 1 but not that of 3.
const PrivilegeCase kPrivilegeCases[] = {
    {"LeaderOnRank3", 5, "m-three", 1, 1, 1, true, {1, 2, 3, 4}, 3, true},
    {"Rank4OnRank3DemoteOnly", 4, "m-three", 1, 1, 1, true, {1, 2, 3}, 3, true},
    {"LeaderOnRank3PromoteOnly", 5, "m-three", 1, 0, 1, true, {1, 2, 3, 4}, 3, true},
    {"Rank2OnRank1Neither", 2, "m-one", 1, 1, 1, false, {}, 0, true},
    {"Rank2BelowTheFunctionsRanks", 2, "m-one", 3, 3, 3, false, {}, 0, false},
};

// gtest finds this through the type's namespace and prints the case name in messages in place of
// the raw bytes of the struct.
void PrintTo(const PrivilegeCase& c, std::ostream* os) { *os << c.name; }

class NewAllianceMemberPrivilegeTest : public NewAllianceMemberWindowsTest,
                                       public ::testing::WithParamInterface<PrivilegeCase> {};

TEST_P(NewAllianceMemberPrivilegeTest, TheMemberWindowFollowsThePrivilegeRules) {
    const PrivilegeCase& c = GetParam();
    memberFunctions(c.promote, c.demote, c.expel);
    std::vector<Member> members = kMembers;
    if (c.own <= 4) members[3].rank = 1;  // no one above the player but the leader
    // Keeps exactly one leader in the alliance: the added member takes rank 5 unless the player
    // holds it, and then gets rank 1.
    members.push_back({"m-lead", "Lead", c.own == 5 ? 1 : 5});
    openList(c.own, Table::kMembers, members);
    tapAction(c.member);
    ASSERT_TRUE(windowShown(layer->getMemberWindow()));
    EXPECT_EQ(layer->getWindowMode(), NewAllianceMemberLayer::kMemberWindow);
    EXPECT_TRUE(layer->getDimLayer()->isVisible());
    EXPECT_TRUE(layer->isWindowShowing());
    EXPECT_EQ(textOf(ui_get_child_widget(layer->getMemberWindow(), "Panel_bg"), "Label_3"), "Member");
    EXPECT_EQ(buttonTitle(memberPanel(), "Button_5"), "Send Gift");
    EXPECT_EQ(buttonTitle(memberPanel(), "Button_8"), "Expel");
    EXPECT_EQ(bright(memberPanel(), "Button_7"), c.changeBright);
    EXPECT_EQ(bright(memberPanel(), "Button_8"), c.expelBright);
    // The button is tapped in the dimmed cases too, to show that it then opens nothing and does
    // not merely look disabled.
    tap(memberPanel(), "Button_7");
    EXPECT_EQ(windowShown(layer->getRankWindow()), c.changeBright);
    if (c.changeBright) {
        EXPECT_EQ(pickable(), c.ranks);
        EXPECT_EQ(marked(), c.marked);
        EXPECT_EQ(textOf(rankRow(2), "Label_46"), "Rank 2");
        // The fixed name and rank hold for every case that gets here, since all cases with a
        // bright button act on Thora at rank 3.
        EXPECT_EQ(textOf(rankPanel(), "Label_1"), "Choose the new rank of Thora (now rank 3).");
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, NewAllianceMemberPrivilegeTest, ::testing::ValuesIn(kPrivilegeCases),
                         [](const ::testing::TestParamInfo<PrivilegeCase>& info) { return std::string(info.param.name); });

TEST_F(NewAllianceMemberWindowsTest, ABrightExpelButtonOpensTheConfirmationWhateverTheDemoteRank) {
    // Expelling is open from rank 3, demoting only to the leader.
    memberFunctions(5, 5, 3);
    std::vector<Member> members = kMembers;
    members.push_back({"m-lead", "Lead", 5});
    members[3].rank = 1;
    openList(3, Table::kMembers, members);
    tapAction("m-one");
    ASSERT_TRUE(bright(memberPanel(), "Button_8"));
    tap(memberPanel(), "Button_8");
    // The confirmation and the rank picker are two panels of one window, so a visible window alone
    // does not tell which is open. The mode and the visibility of both panels settle it.
    ASSERT_TRUE(windowShown(layer->getRankWindow()));
    EXPECT_EQ(layer->getWindowMode(), NewAllianceMemberLayer::kKickConfirm);
    engine::Widget* confirm = ui_get_child_widget(layer->getRankWindow(), "Panel_quit1");
    EXPECT_TRUE(shown(layer->getRankWindow(), "Panel_quit1"));
    EXPECT_FALSE(shown(layer->getRankWindow(), "Panel_lv"));
    EXPECT_EQ(textOf(confirm, "Label_1"), "Expel Olaf from the alliance?");
    EXPECT_EQ(buttonTitle(layer->getRankWindow(), "Button_6"), text("B100199"));
}

TEST_F(NewAllianceMemberWindowsTest, ThePickerSendsTheRankChosenOrTheCurrentOne) {
    memberFunctions(1, 1, 1);
    // A pick of 0 means that no rank is tapped. The picker starts on the member's current rank, so
    // confirming at once still sends a request, with rank 3.
    const struct {
        const char* name;
        int pick;
        int sent;
    } cases[] = {{"unchanged", 0, 3}, {"rank 1", 1, 1}, {"rank 4", 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openList(5);
        tapAction("m-three");
        tap(memberPanel(), "Button_7");
        if (c.pick > 0) {
            tap(rankPanel(), "Panel_lv" + std::to_string(c.pick));
            EXPECT_EQ(marked(), c.pick);
        }
        EXPECT_EQ(layer->getChosenRank(), c.sent);
        tap(layer->getRankWindow(), "Button_5");
        // Confirming closes both windows at once, but the dim layer stays up under the spinner
        // until the answer arrives.
        EXPECT_FALSE(windowShown(layer->getMemberWindow()));
        EXPECT_FALSE(windowShown(layer->getRankWindow()));
        EXPECT_TRUE(layer->getDimLayer()->isVisible());
        ASSERT_NE(layer->getSpinner(), nullptr);
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, "mamp");
        EXPECT_EQ(sent[0].second.at("target_id").asString(), "m-three");
        EXPECT_EQ(sent[0].second.at("privilege").asInt(), c.sent);
        // The answer ends the wait. Without it the next turn's confirmation would send nothing,
        // because a pending request blocks further ones.
        answerRank("m-three", c.sent);
        scene->closeNewAllianceMemberLayer();
        frames();
    }
}

TEST_F(NewAllianceMemberWindowsTest, BackingOutOfThePickerKeepsTheMemberWindow) {
    memberFunctions(1, 1, 1);
    openList(5);
    tapAction("m-three");
    tap(memberPanel(), "Button_7");
    // The picker has two ways out: Button_4 in its panel returns to the member window, while
    // Button_6 of the window, tapped further down, closes both windows and the dim layer.
    tap(rankPanel(), "Button_4");
    EXPECT_FALSE(windowShown(layer->getRankWindow()));
    ASSERT_TRUE(windowShown(layer->getMemberWindow()));
    EXPECT_TRUE(layer->getDimLayer()->isVisible());
    EXPECT_EQ(layer->getWindowMode(), NewAllianceMemberLayer::kMemberWindow);
    // Still working: the picker opens again, and its cancel closes both.
    tap(memberPanel(), "Button_7");
    ASSERT_TRUE(windowShown(layer->getRankWindow()));
    EXPECT_EQ(buttonTitle(layer->getRankWindow(), "Button_6"), "Cancel");
    tap(layer->getRankWindow(), "Button_6");
    EXPECT_FALSE(windowShown(layer->getRankWindow()));
    EXPECT_FALSE(windowShown(layer->getMemberWindow()));
    EXPECT_FALSE(layer->getDimLayer()->isVisible());
    EXPECT_TRUE(takeCodes().empty());
    // The member window's own close.
    tapAction("m-three");
    // Both windows have a Button_4, so the parent panel given to the lookup decides which one is
    // tapped.
    tap(ui_get_child_widget(layer->getMemberWindow(), "Panel_bg"), "Button_4");
    EXPECT_FALSE(windowShown(layer->getMemberWindow()));
    EXPECT_FALSE(layer->getDimLayer()->isVisible());
}

TEST_F(NewAllianceMemberWindowsTest, ARankResultRegroupsTheListOnlyWhenItCarriesARank) {
    memberFunctions(1, 1, 1);
    openList(5);
    // Goes the whole way from the row to the confirmation. It can run twice because the first
    // result leaves Thora's row in place and nothing pending.
    const auto changeThora = [this] {
        tapAction("m-three");
        tap(memberPanel(), "Button_7");
        tap(rankPanel(), "Panel_lv4");
        tap(layer->getRankWindow(), "Button_5");
        EXPECT_EQ(takeCodes(), std::vector<std::string>{"mamp"});
    };
    changeThora();
    // A result with rank 0 ends the wait like any other but asks for no new list, so the rows stay
    // as they are.
    answerRank("m-three", 0);
    EXPECT_FALSE(layer->isRequestPending());
    EXPECT_EQ(layer->getSpinner(), nullptr);
    EXPECT_FALSE(layer->getDimLayer()->isVisible());
    EXPECT_TRUE(takeCodes().empty());

    changeThora();
    answerRank("m-three", 4);
    EXPECT_EQ(takeCodes(), std::vector<std::string>{"gaml"});
    std::vector<Member> after = kMembers;
    // The new grouping comes from the list that is asked for again, so this reply must already
    // carry Thora at rank 4. Fenna is then listed before her, by nickname.
    after[1].rank = 4;
    answerList(kAlliance, after);
    EXPECT_EQ(memberIds(), (std::vector<std::string>{"lord-1:5", "m-four:4", "m-three:4", "m-one:1"}));
}

TEST_F(NewAllianceMemberWindowsTest, AnExpulsionRemovesTheMemberOnlyWhenGranted) {
    memberFunctions(1, 1, 1);
    openList(5);
    // An ASSERT that fails in here leaves only the lambda, and the test itself carries on after
    // the call.
    const auto expelOlaf = [this] {
        tapAction("m-one");
        tap(memberPanel(), "Button_8");
        EXPECT_EQ(buttonTitle(layer->getRankWindow(), "Button_5"), text("B100198"));
        tap(layer->getRankWindow(), "Button_5");
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, "akm");
        EXPECT_EQ(sent[0].second.at("target_id").asString(), "m-one");
    };
    expelOlaf();
    // A refused expulsion ends the wait without a new list request, and the member must still be
    // in the store.
    answerKick("m-one", false);
    EXPECT_FALSE(layer->isRequestPending());
    EXPECT_FALSE(layer->getDimLayer()->isVisible());
    EXPECT_TRUE(takeCodes().empty());
    EXPECT_NE(AllianceDataManager::getInstance()->getMember(kAlliance, "m-one"), nullptr);

    expelOlaf();
    answerKick("m-one", true);
    // Checked before the new list is answered: the grant itself takes Olaf out of the store, while
    // the rows change with the reply that follows.
    EXPECT_EQ(AllianceDataManager::getInstance()->getMember(kAlliance, "m-one"), nullptr);
    EXPECT_EQ(takeCodes(), std::vector<std::string>{"gaml"});
    answerList(kAlliance, {kMembers[0], kMembers[1], kMembers[3]});
    EXPECT_EQ(memberIds(), (std::vector<std::string>{"lord-1:5", "m-four:4", "m-three:3"}));
}

TEST_F(NewAllianceMemberWindowsTest, ARankOrExpulsionWaitEndsOnARefusalOrAfterThirtySeconds) {
    memberFunctions(1, 1, 1);
    openList(5);
    struct Case {
        const char* name;
        const char* button;
        const char* code;
        std::function<void()> end;
    };
    // Each refusal goes to the handler of the request that was sent, rank change or expulsion, so
    // button, code and handler must match within a case.
    const std::vector<Case> cases = {
        {"rank refused", "Button_7", "mamp", [] { refuse(*ModifyAllianceMemberPrivilegeHandler::getInstance()); }},
        {"expulsion refused", "Button_8", "akm", [] { refuse(*AllianceKickMemberHandler::getInstance()); }},
        {"rank timed out", "Button_7", "mamp", [] { timeOut(); }},
        {"expulsion timed out", "Button_8", "akm", [] { timeOut(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapAction("m-three");
        tap(memberPanel(), c.button);
        tap(layer->getRankWindow(), "Button_5");
        EXPECT_EQ(takeCodes(), std::vector<std::string>{c.code});
        ASSERT_TRUE(layer->isRequestPending());
        // While it waits another confirmation sends nothing.
        tapAction("m-three");
        tap(memberPanel(), c.button);
        tap(layer->getRankWindow(), "Button_5");
        EXPECT_TRUE(takeCodes().empty());
        c.end();
        EXPECT_FALSE(layer->isRequestPending());
        EXPECT_EQ(layer->getSpinner(), nullptr);
        EXPECT_FALSE(layer->getDimLayer()->isVisible());
        // A late answer finds nothing pending and changes nothing.
        answerKick("m-three", true);
        // Only the three codes of this screen are ruled out, so requests of another kind do not
        // fail the test.
        for (const std::string& code : takeCodes()) EXPECT_TRUE(code != "gaml" && code != "mamp" && code != "akm") << code;
        // Fills the store again in case the late answer took Thora out, so the next turn starts
        // with all four members.
        AllianceDataManager::getInstance()->addMembers(kAlliance, list(kMembers));
    }
}

TEST_F(NewAllianceMemberWindowsTest, GiftAndMailGoToTheMember) {
    memberFunctions(1, 1, 1);
    // Gift sending is switched on (effect 6): the gift goes to the member's screen.
    EffectDataManager::getInstance()->addEffectData({{"id", 6}, {"uid", "me"}, {"effect_id", 6}, {"effect_value", 1}});
    openList(5);
    tapAction("m-three");
    tap(memberPanel(), "Button_5");
    EXPECT_FALSE(windowShown(layer->getMemberWindow()));
    auto* gift = dynamic_cast<GiftModeLayer*>(screenAt(screen_tag::kGiftModeLayer));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getReceiverId(), "m-three");
    EXPECT_EQ(gift->getReceiverName(), "Thora");
    // The gift screen is closed first, because the next tap goes through the view and has to reach
    // the list again.
    scene->closeGiftModeLayer();
    frames();

    tapAction("m-four");
    tap(memberPanel(), "Button_6");
    auto* mail = dynamic_cast<MailWriteLayer*>(screenAt(screen_tag::kMailWriteLayer));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getReceiveLordInfo(), (MailWriteLayer::Recipients{{"m-four", "Fenna"}}));
    EXPECT_FALSE(windowShown(layer->getMemberWindow()));
}

TEST_F(NewAllianceMemberWindowsTest, TheReinforcementWindowFollowsTheMembersRoom) {
    // The maximum decides whether the window opens at all, the room left whether its button works:
    // 0 of 0 gives an alert, 3 of 3 a window with a dimmed button, 2 of 3 a bright one.
    const struct {
        const char* name;
        int reinforce, maximum;
        bool popup;
        bool enabled;
    } cases[] = {{"no room at all", 0, 0, false, false}, {"full", 3, 3, true, false}, {"room left", 2, 3, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts add up over the turns, so the one from the first case would otherwise fail the
        // empty check of the next two.
        alerts.clear();
        std::vector<Member> members = kMembers;
        members[1].reinforce = c.reinforce;
        members[1].reinforceMax = c.maximum;
        openList(5, Table::kReinforce, members);
        tapAction("m-three");
        NewAlliancePopupLayer* popup = alliance_popup_probe::shownLayer();
        if (!c.popup) {
            EXPECT_EQ(alerts, std::vector<std::string>{"A200036/W203020/B100033"});
            // A popup layer may exist without being the progress window, so only that kind is
            // ruled out here.
            EXPECT_TRUE(popup == nullptr || popup->getWindowKind() != NewAlliancePopupLayer::kKindProgress);
        } else {
            EXPECT_TRUE(alerts.empty());
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->getWindowKind(), NewAlliancePopupLayer::kKindProgress);
            ASSERT_NE(popup->getFirstButton(), nullptr);
            EXPECT_EQ(popup->getFirstButton()->isBright(), c.enabled);
            popup->closeLayer();
        }
        // In this mode the action button goes past the member window, which is never created.
        EXPECT_EQ(layer->getMemberWindow(), nullptr);
        scene->closeNewAllianceMemberLayer();
        frames();
    }
}

TEST_F(NewAllianceMemberWindowsTest, ResourceHelpGoesThroughTheWorldChecks) {
    openList(5, Table::kResourceHelp);
    // The same row button that opens the member window in the member mode leads to the world
    // checks here, so the refusal alert is the only visible result.
    tapAction("m-three");
    // Without a trade hall the world controller refuses with its alert.
    EXPECT_EQ(alerts, std::vector<std::string>{"W300000/W103002/B100033"});
    EXPECT_EQ(layer->getMemberWindow(), nullptr);
}

}  // namespace
}  // namespace member_test
