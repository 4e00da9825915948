// The applications and invitations tab of the join-alliance screen, driven by
// taps through the view: its two lists and their pages, the withdrawal, the
// refusal and the join from an invitation after their confirmations, the
// waits that end on an answer, a refusal or 30 seconds, and names shown raw.
// The invitations' picture is written to KC_APPLICATIONS_PICTURE when set
// (which is how the picture under docs/pictures is made).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "2d/ScenePicture.h"

#include "AllianceJoinStage.h"
#include "Controller/AllianceController.h"
#include "Logic/Alliance/Handler/CancelApplyJoinAllianceHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMyApplicationHandler.h"
#include "Logic/Alliance/Handler/GetAllianceMyInvitationHandler.h"
#include "Logic/Alliance/Handler/JoinAllianceHandler.h"
#include "Logic/Alliance/Handler/RefuseAllianceInviteHandler.h"
#include "View/MainSceneRegistry.h"
#include "View/Main/PopupLayer.h"
#include "View/NewAlliance/Join/NewAllianceDownPageWidget.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Join/NewJoinInvitationLayer.h"
#include "View/NewAlliance/Join/NewJoinInvitationListLayer.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/Widget/Alliance/NewJoinInvitationListItemWidget.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "core/Clock.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"
#include "PictureFile.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using List = NewJoinInvitationListLayer;
using Q = stagefixture::WidgetQueries;

// Drives the tab by taps and plays the server's part by handing answers straight to the handler
// singletons. A typical test opens the tab, reads the captured requests, feeds a page or a result
// into a handler and checks the list, the pager and the windows. openTab() fills join and tab,
// which the tests then use; openApplications() and openInvitations() call it themselves and go on
// to a loaded page. Reading the captured requests also empties them, so a check sees just what was
// sent since the previous reading.
class ApplicationsTab : public AllianceJoinStage {
protected:
    // The controller's getInstance() is called for its effect alone, after the base stage is
    // ready, so that the controller exists before a test feeds an answer.
    void SetUp() override {
        AllianceJoinStage::SetUp();
        AllianceController::getInstance();
    }

    // The alliance as the server sends it; its names look like text keys so
    // that a looked-up name would show.
    static ValueMap alliance(const std::string& id) {
        // Name, leader and slogan are the same for every id; the short name tells the rows apart,
        // so id "b" appears as "(Ab)135121".
        return {{"id", Value(id)},
                {"name", Value("135121")},
                {"short_name", Value("A" + id)},
                {"leader_nickname", Value("B100085")},
                {"member", Value(7)},
                {"member_max", Value(50)},
                {"power", Value(4321)},
                {"kills", Value(12)},
                {"slogan", Value("136500")},
                {"language", Value("en")},
                {"is_open", Value(0)}};
    }
    // A page of applications (applicant ids 100 + i) or invitations (letter ids 200 + i).
    static ValueMap page(bool applications, int index, int total, int perPage, const std::vector<std::string>& ids) {
        ValueVector list;
        int n = 0;
        for (const std::string& id : ids) {
            // A row gets one kind of id, counted by its place in the page: with {"a", "b"} as
            // invitations, "a" has letter 200 and "b" has letter 201.
            ValueMap row = alliance(id);
            if (applications) {
                row["applicant_id"] = Value(100 + n);
            } else {
                row["letter_id"] = Value(200 + n);
            }
            ++n;
            list.push_back(Value(row));
        }
        // The total is the count over all pages and need not match the rows given: 25 with ten per
        // page and the single id "p0" announces three pages while carrying one row.
        return {{"page", Value(index)}, {"item_count", Value(total)}, {"per_page_limit", Value(perPage)},
                {"list", Value(list)}};
    }
    // A refusal carries a status and no page or ids, so a wait must end without relying on other
    // fields.
    static ValueMap refused() { return {{"response_status", Value(400)}}; }
    void answerApplications(const ValueMap& answer) {
        GetAllianceMyApplicationHandler::getInstance()->handle(answer);
        frames();
    }
    void answerInvitations(const ValueMap& answer) {
        GetAllianceMyInvitationHandler::getInstance()->handle(answer);
        frames();
    }

    // The join screen open on the applications and invitations tab; the
    // requests sent so far are dropped.
    NewJoinInvitationLayer* openTab() {
        scene->showNewJoinAllianceLayer(false);
        frames();
        // The tab bar exists only after this event; the null check below keeps the tap from
        // reaching a missing bar.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        frames();
        join = dynamic_cast<NewJoinAllianceLayer*>(screenAt(screen_tag::kNewJoinAllianceLayer));
        if (join == nullptr || join->getTabBar() == nullptr) return nullptr;
        // Emptied before the tap and not after it, so that the request the tab sends on opening is
        // still there for the caller to read.
        takeSent();
        tap(join->getTabBar(), "Button_5");
        tab = join->getInvitationLayer();
        return tab;
    }
    // The tab on its applications with one page of two, the second row applied to "b".
    List* openApplications() {
        if (openTab() == nullptr) return nullptr;
        // The tab opens on its invitations, so the applications need this tap, which also makes
        // their list.
        tap(tab->getTabBar(), "Panel_2");
        // Drops the first page requests of both lists, so that a test starts counting from
        // nothing. The invitations' request stays unanswered here.
        takeSent();
        answerApplications(page(true, 0, 2, 10, {"a", "b"}));
        return tab->getApplicationsList();
    }
    // The tab on its invitations with one page of two ("a", "b").
    List* openInvitations() {
        if (openTab() == nullptr) return nullptr;
        // Drops the request sent on opening; the answer that follows is the awaited first page and
        // is therefore shown.
        takeSent();
        answerInvitations(page(false, 0, 2, 10, {"a", "b"}));
        return tab->getInvitationsList();
    }

    static NewJoinInvitationListItemWidget* rowOf(List* list, const std::string& id) {
        // A null list gives a null row, so a failed opening shows up as a missing row.
        return list != nullptr ? list->rowOf(id) : nullptr;
    }
    void tapRow(List* list, const std::string& id, const char* button) {
        NewJoinInvitationListItemWidget* row = rowOf(list, id);
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        ASSERT_NE(row, nullptr) << id;
        tap(row->getInvitationTipUI(), button);
    }
    // Null also when the last window is of another kind, so a null result means no question in
    // front, not that no window is open.
    CommonConfirmWindowWidget* confirmation() const {
        PopupLayer* popup = scene->getPopupLayer();
        if (popup == nullptr || popup->getWindows().empty()) return nullptr;
        return dynamic_cast<CommonConfirmWindowWidget*>(popup->getWindows().back());
    }
    CommonAlertWindowWidget* alert() const {
        PopupLayer* popup = scene->getPopupLayer();
        if (popup == nullptr || popup->getWindows().empty()) return nullptr;
        return dynamic_cast<CommonAlertWindowWidget*>(popup->getWindows().back());
    }
    void answerConfirmation(bool yes) {
        CommonConfirmWindowWidget* asked = confirmation();
        ASSERT_NE(asked, nullptr);
        // The right button confirms and the left one declines.
        tapNode(yes ? asked->getRightButton() : asked->getLeftButton());
    }
    // A shown text of the subtree that reads exactly so.
    static bool sceneShows(engine::Node* node, const std::string& string) {
        if (node == nullptr) return false;
        // Only the label's own visible flag is read; a hidden parent is not noticed. A label that
        // does not match still has its children searched.
        if (auto* label = dynamic_cast<engine::Text*>(node)) {
            if (label->getString() == string && label->isVisible()) return true;
        }
        for (engine::Node* child : node->getChildren()) {
            if (sceneShows(child, string)) return true;
        }
        return false;
    }
    // The codes of this tab's requests sent since the last call.
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        // takeSent() empties the whole log, so requests with other codes are lost here too. A test
        // that needs the parameters calls takeSent() itself instead.
        for (const auto& entry : takeSent()) {
            // In this order: a page of applications, a page of invitations, a withdrawal, a join
            // and a refusal. Codes come out in the order they were sent.
            for (const char* code : {"gaabs", "galbbi", "caja", "ja", "rai"}) {
                if (entry.first == code) out.push_back(entry.first);
            }
        }
        return out;
    }

    // Both are set by openTab() and point into the open screen, so after the screen is closed they
    // must not be used until openTab() has run again.
    NewJoinAllianceLayer* join = nullptr;
    NewJoinInvitationLayer* tab = nullptr;
};

TEST_F(ApplicationsTab, TheTabOpensOnTheInvitationsAndWaitsForTheirFirstPage) {
    ASSERT_NE(openTab(), nullptr);
    List* invitations = tab->getInvitationsList();
    ASSERT_NE(invitations, nullptr);
    // The other list is made on first use, so it must not exist yet.
    EXPECT_EQ(tab->getApplicationsList(), nullptr);
    // openTab() emptied the log before its tap, so this one request comes from opening the tab.
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "galbbi");
    EXPECT_EQ(sent[0].second.at("page").asInt(), 0);
    ASSERT_NE(invitations->getListWaitingSprite(), nullptr);
    ASSERT_NE(invitations->getDimMask(), nullptr);
    // The mask and the waiting sprite mark the same wait: both are there until the page arrives,
    // then the sprite is gone and the mask merely hidden.
    EXPECT_TRUE(invitations->getDimMask()->isVisible());
    engine::Widget* bar = tab->getTabBar();
    // The selection is drawn by showing one set of four widgets and hiding another, so a
    // half-switched bar fails in one of the two loops.
    for (const char* name : {"Image_5", "Label_14", "Image_4", "Label_13"}) EXPECT_TRUE(Q::shown(bar, name)) << name;
    for (const char* name : {"Image_6", "Label_15", "Image_3", "Label_12"}) EXPECT_FALSE(Q::shown(bar, name)) << name;
    EXPECT_EQ(Q::textOf(bar, "Label_13"), text("135121"));
    EXPECT_EQ(Q::textOf(bar, "Label_14"), text("135122"));

    answerInvitations(page(false, 0, 2, 10, {"a", "b"}));
    EXPECT_EQ(invitations->getListWaitingSprite(), nullptr);
    EXPECT_FALSE(invitations->getDimMask()->isVisible());
    NewJoinInvitationListItemWidget* row = rowOf(invitations, "b");
    ASSERT_NE(row, nullptr);
    // "b" is the second row of the page: 200 + 1.
    EXPECT_EQ(row->getLetterId(), 201);
    // Names, leader and slogan as sent, never looked up.
    engine::Widget* card = row->getAllianceInfoUI();
    EXPECT_EQ(Q::textOf(card, "Label_21"), "(Ab)135121");
    // The leader goes in as an argument of a looked-up text; only the surrounding text is
    // translated, not the name that looks like a key.
    EXPECT_EQ(Q::textOf(card, "Label_20"), game::ui::getText("135045", std::vector<std::string>{"B100085"}));
    EXPECT_EQ(row->getHeadline()->getText(), "136500");
    engine::Widget* buttons = row->getInvitationTipUI();
    EXPECT_TRUE(Q::shown(buttons, "Button_3"));
    EXPECT_EQ(Q::titleOf(buttons, "Button_4"), text("B100061"));
    // The pager counts from one, so page index 0 reads as 1.
    EXPECT_EQ(tab->getDownBarPageWidget()->getCurrentPage(), 1);
}

TEST_F(ApplicationsTab, TheInvitationsAreDumpedAndDrawn) {
    ASSERT_NE(openInvitations(), nullptr);
    const std::string dump = scene->dump();
    for (const std::string& part : {std::string("(Aa)135121"), std::string("(Ab)135121"), text("B100085"),
                                    text("B100061"), text("135122"), std::string("league_new_league14_1")}) {
        // On a failure the whole dump is printed after the missing part, which shows what the
        // scene held instead.
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
    const engine::ScenePictureResult result = picture_file::write(scene, "KC_APPLICATIONS_PICTURE", "applications");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

TEST_F(ApplicationsTab, AnEmptyPageShowsItsTipAndOnlyTheApplicationsMoveTheListDown) {
    struct Case {
        bool applications;
        const char* emptyKey;
        bool strip;
    };
    // Each round opens its own screen and closes it at the end, so the second one does not inherit
    // the first one's list or tip.
    for (const Case& c : {Case{true, "136500", true}, Case{false, "136501", false}}) {
        SCOPED_TRACE(c.emptyKey);
        ASSERT_NE(openTab(), nullptr);
        if (c.applications) tap(tab->getTabBar(), "Panel_2");
        List* list = c.applications ? tab->getApplicationsList() : tab->getInvitationsList();
        ASSERT_NE(list, nullptr);
        // The list's height below the tabs, with the tip strip's room when asked.
        const auto height = [](bool strip) {
            // The strip takes exactly kTipHeight from the list, so the heights for true and false
            // differ by that amount alone.
            return 1136 - getUIResourceMenuHeight() - List::kTabsHeight - (strip ? List::kTipHeight : 0) -
                   List::kBottomBorder;
        };
        if (c.applications) {
            answerApplications(page(true, 0, 0, 10, {}));
        } else {
            answerInvitations(page(false, 0, 0, 10, {}));
        }
        ASSERT_NE(list->getEmptyTip(), nullptr);
        EXPECT_TRUE(list->getEmptyTip()->isVisible());
        EXPECT_EQ(Q::textOf(list->getEmptyTip(), "Label_4"), text(c.emptyKey));
        // The strip is visible only for the empty applications, although its text is already set
        // for both lists.
        EXPECT_EQ(tab->getTipStrip()->isVisible(), c.strip);
        EXPECT_EQ(Q::textOf(tab->getTipStrip(), "Label_3"), text("135117"));
        if (c.applications) { EXPECT_FLOAT_EQ(list->getContentSize().height, height(true)); }
        EXPECT_FALSE(tab->getDownBarPageWidget()->getLayout()->isVisible());  // nothing to page
        // A page with records hides both and gives the rows their room back.
        tab->downBarClickFunc(NewAllianceDownPageWidget::FIRST);  // page 0 of none: nothing
        // The list takes a page only while it awaits one, and the empty page ended that wait.
        // Showing the list again asks for page 0 and makes the next answer an awaited one.
        if (c.applications) {
            tab->showHaveApplyList();
            answerApplications(page(true, 0, 1, 10, {"a"}));
        } else {
            tab->showInvitationList();
            answerInvitations(page(false, 0, 1, 10, {"a"}));
        }
        EXPECT_FALSE(list->getEmptyTip()->isVisible());
        EXPECT_FALSE(tab->getTipStrip()->isVisible());
        // With the strip hidden the list must grow again by the height it had given up.
        if (c.applications) { EXPECT_FLOAT_EQ(list->getContentSize().height, height(false)); }
        scene->closeNewJoinAllianceLayer();
        frames();
    }
}

TEST_F(ApplicationsTab, PagesComeFromTheCacheOrTheServerAndNeverBeyondTheEnds) {
    ASSERT_NE(openTab(), nullptr);
    List* list = tab->getInvitationsList();
    ASSERT_NE(list, nullptr);
    // Reading the codes also clears the opening request, so the empty checks further down count
    // from here.
    EXPECT_EQ(codes(), std::vector<std::string>{"galbbi"});
    // The awaited first page tells of three pages of ten.
    answerInvitations(page(false, 0, 25, 10, {"p0"}));
    // 25 records at ten per page round up: two full pages and one of five.
    EXPECT_EQ(tab->getDownBarPageWidget()->getTotalPages(), 3);
    tab->downBarClickFunc(NewAllianceDownPageWidget::BEFORE);  // before page 0: nothing
    tab->downBarClickFunc(NewAllianceDownPageWidget::PAGE, 4);  // a typed page past the end: nothing
    EXPECT_TRUE(codes().empty());
    // A page typed in the pager's box is asked for.
    NewAllianceDownPageWidget* pager = tab->getDownBarPageWidget();
    // The box counts from one and the request from zero: the typed "2" is sent as page 1, and the
    // pager reads 2 once the answer is in.
    pager->getEditBox()->setText("2");
    pager->editBoxReturn(pager->getEditBox());
    auto typed = takeSent();
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].second.at("page").asInt(), 1);
    answerInvitations(page(false, 1, 25, 10, {"p1"}));
    EXPECT_EQ(pager->getCurrentPage(), 2);
    EXPECT_NE(rowOf(list, "p1"), nullptr);
    // END asks for index 2, the last of three pages. The FIRST that follows falls into that wait,
    // so a single request must come out of both calls.
    tab->downBarClickFunc(NewAllianceDownPageWidget::END);
    tab->downBarClickFunc(NewAllianceDownPageWidget::FIRST);  // ignored while the page loads
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.at("page").asInt(), 2);
    answerInvitations(page(false, 2, 25, 10, {"p2"}));
    // The total stays 3 on the last page, as it comes from the record count and not from the rows
    // received.
    EXPECT_EQ(tab->getDownBarPageWidget()->getCurrentPage(), 3);
    EXPECT_EQ(tab->getDownBarPageWidget()->getTotalPages(), 3);
    tab->downBarClickFunc(NewAllianceDownPageWidget::AFTER);  // past the last: nothing
    EXPECT_TRUE(codes().empty());
    // Page 0 is cached: shown at once, without a request or a waiting sprite.
    tab->downBarClickFunc(NewAllianceDownPageWidget::FIRST);
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(list->getListWaitingSprite(), nullptr);
    EXPECT_NE(rowOf(list, "p0"), nullptr);
    EXPECT_EQ(tab->getDownBarPageWidget()->getCurrentPage(), 1);
    // Selecting the tab shown asks for its first page again.
    tap(tab->getTabBar(), "Panel_3");  // its list shows: the tap is taken, nothing changes
    EXPECT_TRUE(codes().empty());
    // Called directly, this asks the server for page 0 although it is cached, unlike the FIRST
    // button above, which was served from the cache.
    tab->showInvitationList();
    sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "galbbi");
    EXPECT_EQ(sent[0].second.at("page").asInt(), 0);
}

// A page that comes while none is awaited (a late answer after the wait gave
// up) is stored, but the list and the pager keep the page they show.
TEST_F(ApplicationsTab, APageNobodyAwaitsLeavesTheListAndThePagerAsTheyWere) {
    List* list = openInvitations();
    ASSERT_NE(list, nullptr);
    // openInvitations() already answered the awaited page, so this one arrives with no wait open.
    answerInvitations(page(false, 0, 25, 10, {"p0"}));
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceMyInvitationPageData().getTotalCount(), 25);
    NewAllianceDownPageWidget* pager = tab->getDownBarPageWidget();
    // The pager still goes by the page shown: 2 records at ten per page make one page, while the
    // stored total already says 25.
    EXPECT_EQ(pager->getTotalPages(), 1);
    EXPECT_NE(rowOf(list, "b"), nullptr);
    EXPECT_EQ(rowOf(list, "p0"), nullptr);
    // The box goes only to pages the pager shows.
    pager->getEditBox()->setText("2");
    pager->editBoxReturn(pager->getEditBox());
    // Page 2 would exist by the stored total, but the pager knows one page, so nothing is sent and
    // the box goes back to "1".
    EXPECT_TRUE(codes().empty());
    EXPECT_EQ(pager->getEditBox()->getText(), "1");
}

TEST_F(ApplicationsTab, AWithdrawalIsConfirmedSentOnceAndReloadsThePage) {
    List* list = openApplications();
    ASSERT_NE(list, nullptr);
    NewJoinInvitationListItemWidget* row = rowOf(list, "b");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isApplicationRow());
    // An application can only be withdrawn, so the refuse button is hidden in its row and Button_4
    // withdraws where it would join in an invitation.
    EXPECT_FALSE(Q::shown(row->getInvitationTipUI(), "Button_3"));
    // The other button closes the question and sends nothing.
    tapRow(list, "b", "Button_4");
    ASSERT_NE(confirmation(), nullptr);
    answerConfirmation(false);
    EXPECT_TRUE(codes().empty());
    // Declining must not leave the withdrawing flag set, or the second tap below would be ignored.
    EXPECT_FALSE(list->isCancelling());

    tapRow(list, "b", "Button_4");
    answerConfirmation(true);
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "caja");
    // The request names the application, not the alliance: "b" is the second row, 100 + 1.
    EXPECT_EQ(sent[0].second.at("applicant_id").asInt(), 101);
    EXPECT_TRUE(list->isCancelling());
    ASSERT_NE(list->getCancelWaitingSprite(), nullptr);
    // The sprite hangs on the button that was tapped, which shows the row the wait belongs to.
    EXPECT_EQ(list->getCancelWaitingSprite()->getParent(), ui_get_child_widget(row->getInvitationTipUI(), "Button_4"));
    // While it waits, a tap asks nothing.
    tapRow(list, "a", "Button_4");
    EXPECT_EQ(confirmation(), nullptr);

    // The answer ends the wait and leads to a reload of the page shown, so the list is not edited
    // in place.
    CancelApplyJoinAllianceHandler::getInstance()->handle({{"alliance_id", Value("b")}});
    frames();
    EXPECT_FALSE(list->isCancelling());
    EXPECT_EQ(list->getCancelWaitingSprite(), nullptr);
    sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gaabs");
    EXPECT_EQ(sent[0].second.at("page").asInt(), 0);
    // Another withdrawal's answer while that page is out asks for nothing more.
    CancelApplyJoinAllianceHandler::getInstance()->handle({{"alliance_id", Value("a")}});
    frames();
    // The reload from the first answer is still out, so the second answer must find the page
    // loading and send no duplicate request.
    EXPECT_TRUE(codes().empty());
    EXPECT_TRUE(list->isPageLoading());
}

TEST_F(ApplicationsTab, ARefusalIsConfirmedAndReloadsTheInvitations) {
    List* list = openInvitations();
    ASSERT_NE(list, nullptr);
    tapRow(list, "a", "Button_3");
    ASSERT_NE(confirmation(), nullptr);
    answerConfirmation(true);
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "rai");
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "a");
    // A refusal carries both the alliance and the letter; "a" is the first row, so its letter is
    // 200.
    EXPECT_EQ(sent[0].second.at("operating_letter_id").asInt(), 200);
    ASSERT_NE(list->getRefuseWaitingSprite(), nullptr);
    // One refusal blocks the next across the whole list: the tap on the other row opens no
    // question.
    tapRow(list, "b", "Button_3");
    EXPECT_EQ(confirmation(), nullptr);
    // An answer without a status counts as success, so an empty map is enough to end the wait.
    RefuseAllianceInviteHandler::getInstance()->handle({});
    frames();
    EXPECT_FALSE(list->isRefusing());
    EXPECT_EQ(list->getRefuseWaitingSprite(), nullptr);
    // The refused row goes away through a fresh page of invitations, so exactly one page request
    // must follow.
    EXPECT_EQ(codes(), std::vector<std::string>{"galbbi"});
}

TEST_F(ApplicationsTab, AJoinFromAnInvitationLandsOnTheHomeOnlyAfterTheJoinedMessage) {
    List* list = openInvitations();
    ASSERT_NE(list, nullptr);
    tapRow(list, "b", "Button_4");
    answerConfirmation(true);
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "ja");
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "b");
    // The letter id tells the server which invitation the join comes from; "b" has 201.
    EXPECT_EQ(sent[0].second.at("from_invited_letter_id").asInt(), 201);
    ASSERT_NE(list->getJoinWaitingSprite(), nullptr);
    EXPECT_TRUE(list->isJoining());

    ValueMap info = alliance("b");
    // The answer brings the alliance and the player's member record together, so the joined
    // message can name the alliance and the home can open from the same data.
    JoinAllianceHandler::getInstance()->handle(
        {{"alliance_info", Value(info)},
         {"alliance_member_info", Value(ValueMap{{"alliance_id", Value("b")}, {"privilege", Value(1)}})}});
    frames();
    // The answer ends the wait; the home waits for the message's button.
    EXPECT_FALSE(list->isJoining());
    EXPECT_EQ(list->getJoinWaitingSprite(), nullptr);
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceLayer), nullptr);
    CommonAlertWindowWidget* joined = alert();
    ASSERT_NE(joined, nullptr);
    // The alliance's name is set into the message as sent, with its short name in brackets,
    // although "135121" is also a text key.
    EXPECT_TRUE(sceneShows(joined, ui_get_string_with_arg_1("T203001", "(Ab)135121")));
    // This button, and not the answer, replaces the join screen by the home.
    tapNode(joined->getOkButton());
    frames();
    ASSERT_NE(screenAt(screen_tag::kNewAllianceLayer), nullptr);
    EXPECT_TRUE(screenAt(screen_tag::kNewAllianceLayer)->isVisible());
    EXPECT_EQ(screenAt(screen_tag::kNewJoinAllianceLayer), nullptr);
}

TEST_F(ApplicationsTab, EveryWaitEndsOnARefusalOrAfterThirtySecondsAndItsControlWorksAgain) {
    struct Case {
        const char* what;
        bool applications;
        const char* button;  // empty: the page
        const char* code;
        // A plain function pointer, so the lambdas below capture nothing; they can still call
        // refused() because it is static.
        void (*refuse)();
    };
    const Case cases[] = {
        {"page of applications", true, "", "gaabs",
         [] { GetAllianceMyApplicationHandler::getInstance()->handle(refused()); }},
        {"page of invitations", false, "", "galbbi",
         [] { GetAllianceMyInvitationHandler::getInstance()->handle(refused()); }},
        {"withdrawal", true, "Button_4", "caja",
         [] { CancelApplyJoinAllianceHandler::getInstance()->handle(refused()); }},
        {"join", false, "Button_4", "ja", [] { JoinAllianceHandler::getInstance()->handle(refused()); }},
        {"refusal", false, "Button_3", "rai", [] { RefuseAllianceInviteHandler::getInstance()->handle(refused()); }},
    };
    for (const Case& c : cases) {
        // Each action runs twice, first refused and then left without an answer, and each run
        // opens a screen of its own.
        for (bool timeOut : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (timeOut ? ", no answer" : ", refused"));
            List* list = c.applications ? openApplications() : openInvitations();
            ASSERT_NE(list, nullptr);
            // Performs the action and returns the codes it sent. It is used once to open the wait
            // and once more after its end, when an equal result proves that the control works
            // again.
            const auto start = [&] {
                if (*c.button == '\0') {
                    tab->downBarClickFunc(NewAllianceDownPageWidget::AFTER);
                } else {
                    tapRow(list, "a", c.button);
                    answerConfirmation(true);
                }
                return codes();
            };
            // Two pages of one, so that "next" asks the server.
            if (*c.button == '\0') {
                if (c.applications) {
                    // The list awaits no page here, so this answer changes the stored page data
                    // only. Two records at one per page make two pages, which gives AFTER a page
                    // to ask for.
                    answerApplications(page(true, 0, 2, 1, {"a"}));
                } else {
                    answerInvitations(page(false, 0, 2, 1, {"a"}));
                }
            }
            EXPECT_EQ(start(), std::vector<std::string>{c.code});
            if (timeOut) {
                // 29 seconds stay below the limit and the wait must still be on; the 2 seconds
                // added later make 31 and pass it. The frames after each step let the screen
                // notice the new time.
                engine::Clock::advance(29000);
                frames();
                // The case decides which of the four flags is set, so one of them is enough.
                EXPECT_TRUE(list->isPageLoading() || list->isCancelling() || list->isJoining() || list->isRefusing());
                engine::Clock::advance(2000);
            } else {
                c.refuse();
            }
            frames();
            EXPECT_FALSE(list->isPageLoading());
            EXPECT_FALSE(list->isCancelling() || list->isJoining() || list->isRefusing());
            EXPECT_EQ(list->getListWaitingSprite(), nullptr);
            EXPECT_FALSE(list->getDimMask()->isVisible());
            // The sprites of the three row actions must be gone whichever case ran, so a wait that
            // ends cannot leave another one's sprite behind.
            for (engine::Sprite* sprite :
                 {list->getCancelWaitingSprite(), list->getJoinWaitingSprite(), list->getRefuseWaitingSprite()}) {
                EXPECT_EQ(sprite, nullptr);
            }
            // The same request goes out again, so the failed one neither blocked its control nor,
            // for a page, counted as loaded.
            EXPECT_EQ(start(), std::vector<std::string>{c.code});
            // The second start has opened a new wait. Closing the screen and dropping the request
            // keep it out of the next run.
            scene->closeNewJoinAllianceLayer();
            frames();
            takeSent();
        }
    }
}

TEST_F(ApplicationsTab, TheViewButtonOpensTheAlliancesProfile) {
    List* list = openApplications();
    ASSERT_NE(list, nullptr);
    tapRow(list, "a", "Button_2");
    // Viewing changes nothing on the server, so it opens the profile without a question, unlike
    // Button_4 in the same row.
    EXPECT_EQ(confirmation(), nullptr);
    auto* profile = dynamic_cast<AllianceManageProfileLayer*>(screenAt(screen_tag::kAllianceManageProfileLayer));
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->isVisible());
    EXPECT_EQ(profile->getProfileAllianceId(), "a");
    // codes() knows just this tab's requests, so a request of the profile's own would not fail
    // this check.
    EXPECT_TRUE(codes().empty());
}

TEST_F(ApplicationsTab, AJoinMadeElsewhereReachesTheHiddenInvitationsAndLeadsHome) {
    ASSERT_NE(openApplications(), nullptr);
    // The invitations' list exists although hidden, because the tab opened on it before the
    // applications were selected.
    ASSERT_FALSE(tab->getInvitationsList()->isVisible());
    // A join sent from another list of the join screen, answered and greeted.
    JoinAllianceHandler::getInstance()->handle(
        {{"alliance_info", Value(alliance("d"))},
         {"alliance_member_info", Value(ValueMap{{"alliance_id", Value("d")}, {"privilege", Value(1)}})}});
    frames();
    CommonAlertWindowWidget* joined = alert();
    ASSERT_NE(joined, nullptr);
    // Even for a join that this tab did not send, the home waits for the message's button.
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceLayer), nullptr);
    tapNode(joined->getOkButton());
    frames();
    ASSERT_NE(screenAt(screen_tag::kNewAllianceLayer), nullptr);
    EXPECT_EQ(screenAt(screen_tag::kNewJoinAllianceLayer), nullptr);
}

TEST_F(ApplicationsTab, AJoinedMessageWithNoScreenOpenOpensTheHomeItself) {
    JoinAllianceHandler::getInstance()->handle(
        {{"alliance_info", Value(alliance("c"))},
         {"alliance_member_info", Value(ValueMap{{"alliance_id", Value("c")}, {"privilege", Value(1)}})}});
    // openTab() is never called here, so join and tab stay null and no list can react to the
    // message.
    frames();
    int reopened = 0;
    // Counting starts after the answer and before the tap, so it covers what the button does and
    // nothing earlier.
    count(AllianceController::kMainReopen, &reopened);
    CommonAlertWindowWidget* joined = alert();
    ASSERT_NE(joined, nullptr);
    tapNode(joined->getOkButton());
    frames();
    // With no join screen to replace, the home must open without the reopen event being sent.
    EXPECT_EQ(reopened, 0);
    ASSERT_NE(screenAt(screen_tag::kNewAllianceLayer), nullptr);
    EXPECT_TRUE(screenAt(screen_tag::kNewAllianceLayer)->isVisible());
}

}  // namespace
