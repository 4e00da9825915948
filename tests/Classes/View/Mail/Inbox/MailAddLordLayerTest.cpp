// The recipient picker over the main scene: the members grouped under their
// ranks and the contacts, each asked once per opening with its wait (answer,
// refusal or time-out), the one tick of a list, the tabs and the hand-over of
// the ticked lord to the compose screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../MailStage.h"
#include "View/Mail/Inbox/MailAddLordLayer.h"
#include "View/Mail/Inbox/MailAddLordTableCellWidget.h"
#include "View/Mail/Inbox/MailAddLordTableViewLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "ui/TableView.h"

namespace {

using Cell = MailAddLordTableCellWidget;
using N = MailAddLordLayer::Names;

// The picker is reached through the compose screen, as a player would, and the server's side is
// played by handing answers to receive(). Members come from the alliance answer and contacts from
// paged answers. Tests call codes() to check, or simply to discard, the list requests sent so far.
class MailAddLordLayerTest : public MailStage {
protected:
    // Makes the player lord-7 a member of alliance a42 after the base set-up. The members request
    // needs that alliance id, and one test clears this data to get a player without an alliance.
    void SetUp() override {
        MailStage::SetUp();
        AllianceDataManager::getInstance()->addMemberInfo({{"id", "lord-7"}, {"alliance_id", "a42"}});
        AllianceDataManager::getInstance()->addAlianceData({{"id", "a42"}, {"name", "Wolves"}});
    }
    // The rank travels as "privilege"; it decides the group a member is listed under and whether
    // the member is listed at all.
    static engine::ValueMap member(const std::string& id, const std::string& name, int rank) {
        return {{"id", id}, {"nickname", name}, {"privilege", rank}, {"head", 1}};
    }
    static void answerMembers(const std::vector<engine::ValueMap>& members) {
        engine::ValueVector list;
        for (const auto& m : members) list.emplace_back(m);
        receive("egaml", {{"alliance_id", "a42"}, {"alliance_member_list", list}});
    }
    // Answers one page of contacts. Ids are made from the names, so "Lou" is expected back as the
    // recipient "u-Lou".
    static void answerContacts(int page, const std::vector<std::string>& names) {
        engine::ValueVector list;
        for (const std::string& name : names) {
            list.emplace_back(engine::ValueMap{{"target_uid", "u-" + name}, {"nickname", name}});
        }
        receive("egcl", {{"type", 0}, {"page", page}, {"list", list}});
    }
    // Opens a new mail with no source and taps its pick button. The result is null when the picker
    // is not on the stage, so callers that go on to use it depend on the tap having worked.
    MailAddLordLayer* openPicker() {
        MailWriteLayer* compose = scene->getMailWriteLayer();
        compose->setOriginalMail(MailWriteLayer::NEW_MAIL, 0);
        scene->showMailWriteLayer();
        frames();
        tap(compose->getForm(), MailWriteLayer::Names::kPick);
        auto* picker = dynamic_cast<MailAddLordLayer*>(screenAt(screen_tag::kMailAddLordLayer));
        EXPECT_NE(picker, nullptr);
        return picker;
    }
    // Each row as "kind:text" (a ticked one with "*").
    static std::vector<std::string> rowsOf(MailAddLordTableViewLayer* list) {
        std::vector<std::string> out;
        for (const auto& row : list->getRows()) {
            // The kind tells what a row is and where it stands in its group: 1 is a rank heading,
            // 2 a lord alone in the group, 3 the first, 4 one in the middle and 5 the last. Three
            // members of rank 2 thus read 1, 3, 4, 5.
            out.push_back(std::to_string(row.kind) + ":" + row.text + (row.selected ? "*" : ""));
        }
        return out;
    }
    // Searches the cells now visible by the name they show, passing over cells without a lord
    // part, such as headings. A row scrolled out of view gives null, and of two equal names the
    // first found wins.
    static Cell* cellOf(MailAddLordTableViewLayer* list, const std::string& text) {
        for (const auto& entry : list->getVisibleItems()) {
            auto* cell = dynamic_cast<Cell*>(entry.second);
            if (cell != nullptr && cell->getLordUi() != nullptr &&
                textOf(cell->getLordUi(), Cell::Names::kName) == text) {
                return cell;
            }
        }
        return nullptr;
    }
    // Toggles the tick of the named lord, so a second call undoes the first. The cell is looked up
    // on every call because the table may have given the row another one. A failed assertion
    // leaves this helper, not the calling test.
    void tick(MailAddLordTableViewLayer* list, const std::string& text) {
        Cell* cell = cellOf(list, text);
        ASSERT_NE(cell, nullptr) << text;
        tap(cell->getLordUi(), Cell::Names::kTickArea);
    }
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (const std::string& line : takeSent()) {
            // Keeps the lines that begin with one of the two list requests. takeSent() empties the
            // log, so other traffic is dropped for good as well.
            if (line.rfind("gaml ", 0) == 0 || line.rfind("gcl ", 0) == 0) out.push_back(line);
        }
        return out;
    }
};

TEST_F(MailAddLordLayerTest, MembersAreAskedOnceAndGroupedFromTheHighestRankWithoutThePlayer) {
    MailAddLordLayer* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(codes(), std::vector<std::string>{"gaml {alliance_id:\"a42\"}"});
    MailAddLordTableViewLayer* members = picker->getMembersList();
    EXPECT_TRUE(members->isRequesting());
    // The back button is tapped while the members are still being asked for; the picker must stay
    // open.
    tap(picker->getHeader(), N::kBack);
    EXPECT_NE(screenAt(screen_tag::kMailAddLordLayer), nullptr) << "taps wait with the list";
    // Me is the player and Eve has rank 9; neither may be listed. Me is also the one member of
    // rank 5, so no heading for that rank may appear either.
    answerMembers({member("lord-7", "Me", 5), member("m1", "Ash", 4), member("m2", "Bea", 2), member("m3", "Cid", 2),
                   member("m4", "Dag", 2), member("m5", "Eve", 9)});
    frames();
    EXPECT_FALSE(members->isRequesting());
    EXPECT_EQ(rowsOf(members),
              (std::vector<std::string>{"1:Rank 4", "2:Ash", "1:Rank 2", "3:Bea", "4:Cid", "5:Dag"}));
    std::vector<float> heights;
    // Heights follow the row kind: 45 for a heading, 110 for a lord alone, 103 for the first of a
    // group and 104 for the middle and last. The sizes are asked for with a null table, so they
    // must come from the rows alone.
    for (ssize_t i = 0; i < members->numberOfCellsInTableView(nullptr); ++i) {
        heights.push_back(members->tableCellSizeForIndex(nullptr, i).height);
    }
    EXPECT_EQ(heights, (std::vector<float>{45, 110, 45, 103, 104, 104}));
    // The frame in the cell must agree with the row's kind: Ash is alone in rank 4, while Cid
    // stands between Bea and Dag.
    EXPECT_TRUE(shown(cellOf(members, "Ash")->getLordUi(), Cell::Names::kSingleFrame));
    EXPECT_FALSE(shown(cellOf(members, "Ash")->getLordUi(), Cell::Names::kFirstFrame));
    EXPECT_TRUE(shown(cellOf(members, "Cid")->getLordUi(), Cell::Names::kMiddleFrame));
    EXPECT_TRUE(sceneShows(picker, "Rank 4"));
}

TEST_F(MailAddLordLayerTest, OneTickPerListAndTheConfirmHandsItToTheComposer) {
    MailAddLordLayer* picker = openPicker();
    answerMembers({member("m1", "Ash", 4), member("m2", "Bea", 2)});
    frames();
    MailAddLordTableViewLayer* members = picker->getMembersList();
    tick(members, "Ash");
    // Ticking Bea must take the tick from Ash, although they stand in different rank groups.
    tick(members, "Bea");
    EXPECT_EQ(rowsOf(members), (std::vector<std::string>{"1:Rank 4", "2:Ash", "1:Rank 2", "2:Bea*"}));
    // The visible cell is checked besides the row data, since a moved tick has to reach both.
    EXPECT_FALSE(cellOf(members, "Ash")->isSelect());
    tick(members, "Bea");
    EXPECT_TRUE(picker->getSelectLordIdVector().empty()) << "a second tap unticks";
    tick(members, "Ash");
    EXPECT_EQ(picker->getSelectLordIdVector(), (MailWriteLayer::Recipients{{"m1", "Ash"}}));
    // Confirming closes the picker and gives the compose screen the pair of id and name; its box
    // shows just the name.
    tap(picker->getHeader(), N::kConfirm);
    frames();
    EXPECT_EQ(screenAt(screen_tag::kMailAddLordLayer), nullptr);
    MailWriteLayer* compose = scene->getMailWriteLayer();
    EXPECT_EQ(compose->getReceiveLordInfo(), (MailWriteLayer::Recipients{{"m1", "Ash"}}));
    EXPECT_EQ(compose->getRecipientBox()->getText(), "Ash");
}

TEST_F(MailAddLordLayerTest, ContactsAreAskedOnceListedInPageOrderAndTabsRebuildWithoutRequests) {
    MailAddLordLayer* picker = openPicker();
    answerMembers({member("m1", "Ash", 4)});
    frames();
    // Page 1 arrives before the contacts tab was ever opened and before page 0. It must be kept
    // and later listed after page 0.
    answerContacts(1, {"Zed"});
    codes();
    tap(picker->getTabBar(), N::kContactsTab);
    EXPECT_EQ(codes(), std::vector<std::string>{"gcl {page:0,type:0}"});
    MailAddLordTableViewLayer* contacts = picker->getContactsList();
    EXPECT_TRUE(contacts->isVisible());
    EXPECT_FALSE(picker->getMembersList()->isVisible());
    answerContacts(0, {"Kim", "Lou"});
    frames();
    // Contacts have no headings and form one run, so the three rows are first, middle and last.
    // Zed comes last because of the page, although that page arrived first.
    EXPECT_EQ(rowsOf(contacts), (std::vector<std::string>{"3:Kim", "4:Lou", "5:Zed"}));
    tick(contacts, "Lou");
    EXPECT_EQ(picker->getSelectLordIdVector(), (MailWriteLayer::Recipients{{"u-Lou", "Lou"}}));

    // Goes to the members and back. Both lists have had their answers by now, so neither showing
    // may send a request.
    tap(picker->getTabBar(), N::kMembersTab);
    tap(picker->getTabBar(), N::kContactsTab);
    EXPECT_TRUE(codes().empty()) << "later showings rebuild from the stores";
    EXPECT_EQ(rowsOf(picker->getMembersList()), (std::vector<std::string>{"1:Rank 4", "2:Ash"}));
    EXPECT_EQ(rowsOf(contacts), (std::vector<std::string>{"3:Kim", "4:Lou", "5:Zed"})) << "the rebuild drops the tick";
}

TEST_F(MailAddLordLayerTest, AListWaitEndsOnRefusalOrTimeOutAndAPlayerWithoutAllianceAsksNothing) {
    MailAddLordLayer* picker = openPicker();
    MailAddLordTableViewLayer* members = picker->getMembersList();
    // A refused members request ends the wait at once; no frame is run before the check.
    receive("egaml", {{"response_status", 400}, {"response_c", 3}});
    EXPECT_FALSE(members->isRequesting());
    codes();
    tap(picker->getTabBar(), N::kContactsTab);
    EXPECT_TRUE(picker->getContactsList()->isRequesting());
    // No answer is given to the contacts request, so its wait must end by the clock after 30
    // seconds.
    engine::Clock::advance(30 * 1000);
    frames();
    EXPECT_FALSE(picker->getContactsList()->isRequesting());
    // Both waits are over, one by refusal and one by time-out, so the back button must work again.
    tap(picker->getHeader(), N::kBack);
    frames();
    EXPECT_EQ(screenAt(screen_tag::kMailAddLordLayer), nullptr);

    // Takes away the alliance given in SetUp. The compose screen is closed too, so that the picker
    // is opened from a new one.
    AllianceDataManager::getInstance()->resetAllData();
    scene->closeMailWriteLayer();
    frames();
    codes();
    picker = openPicker();
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(picker->getMembersList()->getRows().empty());
    // Without a request no answer could end a wait, so none may be started.
    EXPECT_FALSE(picker->getMembersList()->isRequesting());
}

// The contacts list's wait ends on the refusal of its own request as on its
// answer: the list shows what the store holds and the picker takes taps again.
// Another request's refusal leaves it waiting.
TEST_F(MailAddLordLayerTest, TheContactsWaitEndsOnItsOwnRefusalAndThePickerTakesTapsAgain) {
    struct Case {
        const char* label;
        int status;
    };
    for (const Case& c : {Case{"logic refusal", 400}, Case{"server error", 500}, Case{"data refusal", 300}}) {
        SCOPED_TRACE(c.label);
        MailAddLordLayer* picker = openPicker();
        ASSERT_NE(picker, nullptr);
        answerMembers({member("m1", "Ash", 4)});
        frames();
        // Stores a contact in advance, so that the list has something to show once its own request
        // is refused.
        answerContacts(1, {"Zed"});
        codes();
        MailAddLordTableViewLayer* contacts = picker->getContactsList();
        // The child count before the wait is the measure for the spinner: one more while waiting,
        // the same number again afterwards.
        const std::size_t children = contacts->getChildrenCount();
        tap(picker->getTabBar(), N::kContactsTab);
        ASSERT_TRUE(contacts->isRequesting());
        EXPECT_EQ(contacts->getChildrenCount(), children + 1) << "the spinner";
        // The members were answered long before, and the refusal of their request must not end the
        // wait of the contacts, whatever the status.
        receive("egaml", {{"response_status", c.status}, {"response_c", 3}});
        frames();
        EXPECT_TRUE(contacts->isRequesting()) << "another request's refusal";
        // A tap on back during the wait must not close the picker; the rest of the case still uses
        // its lists.
        tap(picker->getHeader(), N::kBack);
        frames();
        ASSERT_NE(screenAt(screen_tag::kMailAddLordLayer), nullptr);

        receive("egcl", {{"response_status", c.status}, {"response_c", 3}});
        EXPECT_FALSE(contacts->isRequesting());
        EXPECT_EQ(rowsOf(contacts), std::vector<std::string>{"2:Zed"}) << "what the store holds";
        EXPECT_EQ(contacts->getChildrenCount(), children);
        tap(picker->getTabBar(), N::kMembersTab);
        EXPECT_TRUE(picker->getMembersList()->isVisible());
        tap(picker->getHeader(), N::kBack);
        frames();
        EXPECT_EQ(screenAt(screen_tag::kMailAddLordLayer), nullptr);
        scene->closeMailWriteLayer();
        frames();
        // Empties the mail store so that the next status starts without Zed and without contacts
        // marked as loaded.
        MailDataManager::getInstance()->resetAllData();
    }
}

}  // namespace
