// The leadership transfer over the shipped layouts in the running main scene:
// every member but the player listed, the typed confirmation comparing the
// nickname as typed by its owner, one "atl" at a time, the server's
// confirmation closing this screen and the management menu, and every end of
// both waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../Popup/AlliancePopupProbe.h"
#include "MemberStage.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"
#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"
#include "2d/Sprite.h"
#include "ui/TextField.h"

namespace member_test {
namespace {

using Row = AllianceManageTransferMemberWidget;

// The player comes first, so the first entry alone makes the alliance with nobody to choose. The
// nickname of m-key equals the text key of the screen's title, which shows whether a name is
// looked up or kept as typed.
const std::vector<Member> kMembers = {
    {kPlayer, "Me", 5, 100},
    {"m-ana", "Ana Lee", 1, 1234567, 1, 0, 0, 3},
    {"m-key", "135088", 3, 10},
    {"m-bo", "Bo", 4, 50},
};

// Takes a hand-over through its two separate waits: the layer waits for the member list, and later
// the list inside it waits for the answer to "atl". filled() gets past the first wait, and
// chooseAndType() starts the second from a tapped row.
class AllianceManageTransferLayerTest : public MemberStage {
protected:
    AllianceManageTransferLayer* open() {
        layer = scene->getAllianceManageTransferLayer();
        EXPECT_NE(layer, nullptr);
        // The alliance is named before the screen is shown. Unlike the management list, this
        // screen needs no load event before it asks.
        layer->updateMembers(kAlliance);
        scene->showAllianceManageTransferLayer();
        frames();
        return layer;
    }
    // Opens the screen and answers its list request. The codes sent so far are dropped in between,
    // so what a test takes afterwards comes from its own steps.
    AllianceManageTransferLayer* filled(const std::vector<Member>& members = kMembers) {
        withMembers(5, members);
        open();
        takeCodes();
        answerList(kAlliance, members);
        return layer;
    }
    // Sorted here, so the tests compare who is listed and do not depend on the order of the rows.
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        for (const Row::Info& row : layer->getList()->getRows()) out.push_back(row.memberId);
        std::sort(out.begin(), out.end());
        return out;
    }
    // Finds rows in view only; null means the member has no widget at the moment.
    Row* rowOf(const std::string& memberId) const {
        for (const auto& entry : layer->getList()->getVisibleItems()) {
            auto* row = dynamic_cast<Row*>(entry.second);
            if (row != nullptr && row->getInfo().memberId == memberId) return row;
        }
        return nullptr;
    }
    // A tap on the member's row, the name typed and the confirmation's button.
    void chooseAndType(const std::string& memberId, const std::string& typed) {
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // wrap it in ASSERT_NO_FATAL_FAILURE, or they would go on without a popup.
        Row* row = rowOf(memberId);
        ASSERT_NE(row, nullptr) << memberId;
        tapNode(row->getRowLayout());
        NewAlliancePopupLayer* popup = alliance_popup_probe::shownLayer();
        ASSERT_NE(popup, nullptr);
        // The kind is checked before the field is used, so a different popup that happens to be
        // open cannot pass for the confirmation.
        ASSERT_EQ(popup->getWindowKind(), NewAlliancePopupLayer::kKindLeaderTransfer);
        ASSERT_NE(popup->getTextField(), nullptr);
        popup->getTextField()->setString(typed);
        alliance_popup_probe::tap(popup->getTypedConfirmButton());
        frames();
    }

    // Set by open(), and so by filled(); stale once the screen is closed.
    AllianceManageTransferLayer* layer = nullptr;
};

TEST_F(AllianceManageTransferLayerTest, EveryMemberButThePlayerIsListed) {
    withMembers(5, kMembers);
    open();
    EXPECT_EQ(scene->getUIMenuTopLayer()->getTitleText(), text("135088"));
    EXPECT_EQ(textOf(layer->getHeader(), "Label_5"), "Choose the member who will lead the alliance.");
    EXPECT_EQ(takeSent(), (std::vector<std::pair<std::string, engine::ValueMap>>{
                              {"gaml", {{"alliance_id", kAlliance}}}}));
    ASSERT_NE(layer->getSpinner(), nullptr);
    // The store already holds the members at this point, yet the list stays empty until the answer
    // or the end of the wait.
    EXPECT_TRUE(layer->getList()->getRows().empty());
    // A second opening while the list is out neither asks nor changes the alliance.
    layer->updateMembers("a-other");
    EXPECT_TRUE(takeCodes().empty());
    EXPECT_EQ(layer->getAllianceId(), kAlliance);
    // Another alliance's list is not this one.
    answerList("a-other", {{"x-1", "x", 5}});
    EXPECT_TRUE(layer->isWaiting());
    answerList(kAlliance, kMembers);
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_EQ(layer->getSpinner(), nullptr);
    // Three of the four stored members: the player's own entry is left out.
    EXPECT_EQ(listed(), (std::vector<std::string>{"m-ana", "m-bo", "m-key"}));
    engine::Widget* ana = rowOf("m-ana")->getRowLayout();
    EXPECT_FALSE(shown(ana, "Button_4"));
    EXPECT_FALSE(shown(ana, "Panel_9"));
    EXPECT_TRUE(shown(ana, "Panel_11"));
    // The labels are looked up inside the panel that is shown, so a label of the same name in a
    // hidden panel cannot answer for it.
    engine::Widget* shownPanel = ui_get_child_widget(ana, "Panel_11");
    EXPECT_EQ(textOf(shownPanel, "Label_7"), "Ana Lee");
    EXPECT_EQ(textOf(shownPanel, "Label_6"), "1,234,567");
    EXPECT_EQ(textOf(ui_get_child_widget(rowOf("m-key")->getRowLayout(), "Panel_11"), "Label_7"), "135088");
}

TEST_F(AllianceManageTransferLayerTest, APlayerAloneSeesAnEmptyList) {
    filled({kMembers[0]});
    EXPECT_TRUE(layer->getList()->getRows().empty());
}

TEST_F(AllianceManageTransferLayerTest, TheConfirmationTakesTheNicknameAsItsOwnerTypedIt) {
    // White space around the typed name is dropped before comparing, so "  Ana Lee\t" matches "Ana
    // Lee", while "ana lee" fails on its case. For m-key the typed 135088 matches the raw nickname
    // and the text behind that key does not.
    const struct {
        const char* name;
        const char* member;
        const char* typed;
        bool sent;
    } cases[] = {
        {"exact", "m-ana", "Ana Lee", true},
        {"white space around", "m-ana", "  Ana Lee\t", true},
        {"another case", "m-ana", "ana lee", false},
        {"a name that is a text key, typed raw", "m-key", "135088", true},
        {"the key's text instead", "m-key", "Transfer Leadership", false},
        {"empty", "m-bo", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case because the check below compares the whole record; an alert left
        // from the case before would fail it.
        alerts.clear();
        filled();
        ASSERT_NO_FATAL_FAILURE(chooseAndType(c.member, c.typed));
        const auto sent = takeSent();
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].first, "atl");
            EXPECT_EQ(sent[0].second.at("target_id").asString(), c.member);
            // This wait belongs to the list inside the screen; the screen's own wait ended with
            // the member list.
            EXPECT_TRUE(layer->getList()->isWaiting());
            EXPECT_NE(layer->getList()->getSpinner(), nullptr);
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(alerts, std::vector<std::string>{"W600014/W600015/B100033"});
            // After a mismatch the popup may still be up. It is closed here so that the next case
            // finds its own popup and not this one.
            if (NewAlliancePopupLayer* popup = alliance_popup_probe::shownLayer()) popup->closeLayer();
        }
        scene->closeAllianceManageTransferLayer();
        frames();
        // The store outlives the screen, so it is emptied for the next case, which fills it again.
        AllianceDataManager::getInstance()->resetAllData();
    }
}

TEST_F(AllianceManageTransferLayerTest, TheServersConfirmationClosesThisScreenAndTheMenu) {
    withMembers(5, kMembers);
    // The menu is opened first, as the confirmation has to close it together with the transfer
    // screen.
    scene->showNewAllianceManageLayer();
    frames();
    ASSERT_NE(screenAt(screen_tag::kNewAllianceManageLayer), nullptr);
    filled();
    ASSERT_NO_FATAL_FAILURE(chooseAndType("m-bo", "Bo"));
    EXPECT_EQ(takeCodes(), std::vector<std::string>{"atl"});
    // A second confirmed hand-over while the first is out sends nothing.
    ASSERT_NO_FATAL_FAILURE(chooseAndType("m-ana", "Ana Lee"));
    EXPECT_TRUE(takeCodes().empty());
    // The answer names the new leader only by id and carries the player's own entry with privilege
    // 1; it has no entry for m-bo.
    AllianceTransferLeadershipHandler::getInstance()->handle(
        {{"alliance_info", engine::ValueMap{{"id", kAlliance}, {"leader", "m-bo"}}},
         {"alliance_member_info", engine::ValueMap{{"id", kPlayer}, {"alliance_id", kAlliance}, {"privilege", 1}}}});
    frames(3);
    EXPECT_EQ(screenAt(screen_tag::kAllianceManageTransferLayer), nullptr);
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceManageLayer), nullptr);
    // Bo began with rank 4, so the 5 was derived from the leader's id in the answer.
    EXPECT_EQ(AllianceDataManager::getInstance()->getMember(kAlliance, "m-bo")->getPrivilege(), 5);
}

TEST_F(AllianceManageTransferLayerTest, AHandOverWaitEndsOnARefusalOrAfterThirtySeconds) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // Two ways for the request to fail, run through the same checks: a refusal given to its
    // handler, and the wait running out.
    const std::vector<Case> cases = {
        {"refusal", [] { refuse(*AllianceTransferLeadershipHandler::getInstance()); }},
        {"time-out", [] { timeOut(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        filled();
        ASSERT_NO_FATAL_FAILURE(chooseAndType("m-bo", "Bo"));
        EXPECT_EQ(takeCodes(), std::vector<std::string>{"atl"});
        c.end();
        EXPECT_FALSE(layer->getList()->isWaiting());
        EXPECT_EQ(layer->getList()->getSpinner(), nullptr);
        // Unlike a confirmation, a failed hand-over leaves the screen open for another choice.
        EXPECT_NE(screenAt(screen_tag::kAllianceManageTransferLayer), nullptr);
        // A confirmation elsewhere now changes nothing; another member may be chosen.
        engine::NotificationCenter::getInstance().postNotification("ui_alliance_transfer_leadership_ok");
        frames();
        EXPECT_NE(screenAt(screen_tag::kAllianceManageTransferLayer), nullptr);
        ASSERT_NO_FATAL_FAILURE(chooseAndType("m-ana", "Ana Lee"));
        // A new request going out shows that the first no longer blocks, as it would while still
        // waiting.
        EXPECT_EQ(takeCodes(), std::vector<std::string>{"atl"});
        scene->closeAllianceManageTransferLayer();
        frames();
        AllianceDataManager::getInstance()->resetAllData();
    }
}

TEST_F(AllianceManageTransferLayerTest, AListThatNeverComesEndsItsWait) {
    // Fills the store without answering the request, so the names listed after the time-out can
    // only come from the store.
    withMembers(5, kMembers);
    open();
    ASSERT_TRUE(layer->isWaiting());
    timeOut();
    EXPECT_FALSE(layer->isWaiting());
    EXPECT_EQ(layer->getSpinner(), nullptr);
    // What the store holds is listed, and the screen may ask again.
    EXPECT_EQ(listed(), (std::vector<std::string>{"m-ana", "m-bo", "m-key"}));
    // Drops the code of the first request; otherwise the check below would see two.
    takeCodes();
    layer->updateMembers(kAlliance);
    EXPECT_EQ(takeCodes(), std::vector<std::string>{"gaml"});
    // The repeated request is ended by a refusal, so both ways out of the list's wait are covered
    // here.
    refuse(*GetAllianceMemberListHandler::getInstance());
    EXPECT_FALSE(layer->isWaiting());
}

}  // namespace
}  // namespace member_test
