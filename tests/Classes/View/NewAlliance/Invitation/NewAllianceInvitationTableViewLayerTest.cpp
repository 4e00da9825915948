// The invitation screen's lists: their requests, rows, row actions and
// answers, with every wait ending on the answer, the refusal or 30 seconds.

#include <algorithm>

#include "InvitationStage.h"

namespace {

class InvitationListTest : public InvitationStage {
protected:
    List* applicants() {
        open();
        return screen->getApplicantList();
    }
    List* invitedPlayers() {
        open();
        answer<GetAllianceApplicantListHandler>(applicantPage({}));
        tap(screen->getTabBar(), "Button_5");
        return screen->getInvitedList();
    }
    List* searchList() {
        open();
        answer<GetAllianceApplicantListHandler>(applicantPage({}));
        takeSent();
        tap(screen->getTabBar(), "Button_3");
        return screen->getSearchList();
    }
    Row* rowNamed(List* list, const std::string& nickname) {
        for (Row* row : rows(list)) {
            if (textOf(row->getLayout(), "Label_9") == nickname) return row;
        }
        ADD_FAILURE() << "no row " << nickname;
        return nullptr;
    }
    void tapRow(List* list, const std::string& nickname, const std::string& button) {
        Row* row = rowNamed(list, nickname);
        if (row != nullptr) tap(row->getLayout(), button);
    }
    static int menu() { return static_cast<int>(getUIResourceMenuHeight()); }
    static bool nicknamed(Row* row, const std::string& nickname) {
        return textOf(row->getLayout(), "Label_9") == nickname;
    }
    static std::string emptyTipText(List* list) { return textOf(list->getEmptyTip(), "Label_4"); }
};

// The applicants' list waits for its page, then shows it; with nobody the
// empty tip says so.
TEST_F(InvitationListTest, TheApplicantListWaitsForPageZeroThenShowsItOrTheEmptyTip) {
    List* list = applicants();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isListLoading());
    EXPECT_NE(list->getListWaitingSprite(), nullptr);
    EXPECT_EQ(list->getTopBorder(), menu() + 86);
    answer<GetAllianceApplicantListHandler>(applicantPage({applicant(1, "Ann"), applicant(2, "Bo")}));
    EXPECT_FALSE(list->isListLoading());
    EXPECT_EQ(list->getListWaitingSprite(), nullptr);
    EXPECT_EQ(nicknames(list), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_FALSE(list->getEmptyTip()->isVisible());
    tap(screen->getTabBar(), "Button_5");
    tap(screen->getTabBar(), "Button_4");
    answer<GetAllianceApplicantListHandler>(applicantPage({}));
    EXPECT_TRUE(rows(list).empty());
    EXPECT_TRUE(list->getEmptyTip()->isVisible());
    EXPECT_EQ(emptyTipText(list), text("131501"));
}

// A list request ends on its refusal or after 30 seconds, and the tab asks
// again on the next visit; without a member record nothing is sent and there
// is nothing to wait for.
TEST_F(InvitationListTest, AListRequestEndsOnItsRefusalOrAfterThirtySeconds) {
    struct Case {
        const char* what;
        bool member;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"refusal", true, [this] { answer<GetAllianceApplicantListHandler>(refusal()); }},
        {"time-out", true, [] { seconds(31); }},
        {"no member record", false, [] { seconds(31); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.member) AllianceDataManager::getInstance()->resetAllData();
        List* list = applicants();
        EXPECT_EQ(codes(), c.member ? std::vector<std::string>{"gaal"} : std::vector<std::string>{});
        EXPECT_EQ(list->isListLoading(), c.member);
        seconds(29);
        EXPECT_EQ(list->isListLoading(), c.member);
        c.end();
        frames();
        EXPECT_FALSE(list->isListLoading());
        EXPECT_EQ(list->getListWaitingSprite(), nullptr);
        EXPECT_TRUE(list->getEmptyTip()->isVisible());
        tap(screen->getTabBar(), "Button_5");
        takeSent();
        seconds(31);
        tap(screen->getTabBar(), "Button_4");
        EXPECT_EQ(codes(), c.member ? std::vector<std::string>{"gaal"} : std::vector<std::string>{});
        scene->closeNewAllianceInvitationLayer();
        frames(3);
        joinAlliance(5, 1, 1, 1);
    }
}

// Accept and refuse send "maa" for page 0 and wait on their button; a second
// decision on the same row meanwhile sends nothing, one on another row sends
// its own; the answer's page takes the decided player out without a new
// "gaal".
TEST_F(InvitationListTest, AcceptAndRefuseWaitPerRowAndTheAnswerRedrawsFromItsPage) {
    List* list = applicants();
    answer<GetAllianceApplicantListHandler>(applicantPage({applicant(11, "Ann"), applicant(12, "Bo")}));
    takeSent();
    tapRow(list, "Ann", "Button_12");
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "maa");
    EXPECT_EQ(sent[0].second.at("applicant_id").asInt(), 11);
    EXPECT_TRUE(sent[0].second.at("approve").asBool());
    EXPECT_EQ(sent[0].second.at("page").asInt(), 0);
    Row* ann = rowNamed(list, "Ann");
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(ui_get_child_widget(ann->getLayout(), "Button_12")));
    tapRow(list, "Ann", "Button_13");
    EXPECT_TRUE(takeSent().empty());
    tapRow(list, "Bo", "Button_13");
    sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second.at("applicant_id").asInt(), 12);
    EXPECT_FALSE(sent[0].second.at("approve").asBool());
    ValueMap decided = applicantPage({applicant(12, "Bo")});
    answer<ManageAllianceApplicantHandler>(decided);
    EXPECT_EQ(nicknames(list), (std::vector<std::string>{"Bo"}));
    EXPECT_TRUE(takeSent().empty());
}

// A refused decision or none within 30 seconds gives the button back.
TEST_F(InvitationListTest, ARefusedOrUnansweredDecisionGivesTheButtonBack) {
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"refusal", [this] { answer<ManageAllianceApplicantHandler>(refusal()); }},
        {"time-out", [] { seconds(31); }},
    };
    List* list = applicants();
    answer<GetAllianceApplicantListHandler>(applicantPage({applicant(11, "Ann")}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        takeSent();
        tapRow(list, "Ann", "Button_12");
        EXPECT_EQ(takeSent().size(), 1u);
        c.end();
        frames();
        Row* ann = rowNamed(list, "Ann");
        ASSERT_NE(ann, nullptr);
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(ui_get_child_widget(ann->getLayout(), "Button_12")));
        EXPECT_TRUE(bright(ann->getLayout(), "Button_12"));
    }
    takeSent();
    tapRow(list, "Ann", "Button_13");
    EXPECT_EQ(codes(), (std::vector<std::string>{"maa"}));
}

// A row scrolled away while its decision waits is recycled: no row of
// another applicant comes back dimmed under its spinner, the decided
// applicant's row comes back with it and sends no second "maa", and the
// answer, come while the row was away, takes the applicant out of the list.
TEST_F(InvitationListTest, ARecycledRowsDecisionFollowsItsApplicantAndItsAnswerIsShown) {
    List* list = applicants();
    std::vector<ValueMap> many;
    for (int i = 0; i < 16; ++i) many.push_back(applicant(20 + i, "A" + std::to_string(i)));
    answer<GetAllianceApplicantListHandler>(applicantPage(many));
    takeSent();
    tapRow(list, "A0", "Button_12");
    EXPECT_EQ(codes(), (std::vector<std::string>{"maa"}));
    engine::Node* waiting = ui_get_child_widget(rowNamed(list, "A0")->getLayout(), "Button_12");
    ASSERT_TRUE(RequestingSprite::hasRequestingSprite(waiting));
    const auto othersWaiting = [&] {
        std::vector<std::string> dimmed;
        for (Row* row : rows(list)) {
            if (nicknamed(row, "A0") || !row->isVisible()) continue;
            for (const char* button : {"Button_12", "Button_13"}) {
                if (RequestingSprite::hasRequestingSprite(ui_get_child_widget(row->getLayout(), button)) ||
                    !bright(row->getLayout(), button)) {
                    dimmed.push_back(textOf(row->getLayout(), "Label_9") + " " + button);
                }
            }
        }
        return dimmed;
    };

    engine::TableView* view = list->getTableView();
    const engine::Vec2 top = view->getContentOffset();
    view->setContentOffset(engine::Vec2(0, top.y + 50000), false);
    frames();
    const std::vector<Row*> away = rows(list);
    ASSERT_TRUE(std::none_of(away.begin(), away.end(), [](Row* row) { return nicknamed(row, "A0"); }));
    EXPECT_EQ(othersWaiting(), std::vector<std::string>{});
    view->setContentOffset(top, false);
    frames();
    EXPECT_EQ(othersWaiting(), std::vector<std::string>{});
    Row* back = rowNamed(list, "A0");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(ui_get_child_widget(back->getLayout(), "Button_12")));
    tapRow(list, "A0", "Button_13");
    EXPECT_EQ(codes(), std::vector<std::string>{}) << "a decided applicant sent again";

    // Away again when the answer comes: the list follows it all the same.
    view->setContentOffset(engine::Vec2(0, top.y + 50000), false);
    frames();
    std::vector<ValueMap> rest(many.begin() + 1, many.end());
    answer<ManageAllianceApplicantHandler>(applicantPage(rest));
    view->setContentOffset(top, false);
    frames();
    const std::vector<std::string> shown = nicknames(list);
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "A0"), shown.end()) << "the decided applicant still listed";
    EXPECT_EQ(othersWaiting(), std::vector<std::string>{});
    EXPECT_TRUE(takeSent().empty());
}

// Cancel sends "dai"; its answer takes the invitation out of every held page
// and the list shrinks without a new "gail"; a refusal changes nothing and
// gives the button back.
TEST_F(InvitationListTest, ACancelledInvitationLeavesTheListWithoutANewRequest) {
    List* list = invitedPlayers();
    answer<GetAllianceInvitedListHandler>(invitedPage({invited(7, "Ann"), invited(8, "Bo")}));
    takeSent();
    tapRow(list, "Bo", "Button_10");
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "dai");
    EXPECT_EQ(sent[0].second.at("invited_id").asInt(), 8);
    answer<DelAllianceInviteHandler>(refusal());
    EXPECT_EQ(nicknames(list), (std::vector<std::string>{"Ann", "Bo"}));
    EXPECT_TRUE(bright(rowNamed(list, "Bo")->getLayout(), "Button_10"));
    tapRow(list, "Ann", "Button_10");
    takeSent();
    answer<DelAllianceInviteHandler>({{"invited_id", Value(7)}});
    EXPECT_EQ(nicknames(list), (std::vector<std::string>{"Bo"}));
    EXPECT_EQ(AllianceDataManager::getInstance()->getInvitedPageData().getPage(0).size(), 1u);
    EXPECT_TRUE(takeSent().empty());
}

// The proposed players: asked for on the first showing, the last row 205
// points high with the refresh button, which empties the list and asks again;
// an empty answer leaves the search tip, no empty tip and no refresh button.
TEST_F(InvitationListTest, ProposedPlayersEndOnARefreshRowThatAsksForANewSet) {
    List* list = searchList();
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gpipl");
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(list));
    answer<GetPossibleInvitePlayersListHandler>(players(10));
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(list));
    EXPECT_EQ(list->getRowCount(), 10);
    EXPECT_EQ(list->tableCellSizeForIndex(list->getTableView(), 9).height, 205);
    EXPECT_EQ(list->tableCellSizeForIndex(list->getTableView(), 8).height, 135);
    EXPECT_EQ(list->getTopBorder(), menu() + 86 + 45);
    EXPECT_FALSE(shown(screen->getSearchWidget(), "Label_10"));
    list->getTableView()->setContentOffset(engine::Vec2(0, 0));
    frames();
    Row* last = nullptr;
    for (Row* row : rows(list)) {
        if (row->getRefreshWidget() != nullptr) last = row;
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(textOf(last->getLayout(), "Label_9"), "P9");
    tap(last->getRefreshWidget(), "Button_5");
    sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gpipl");
    EXPECT_EQ(list->getRowCount(), 0);
    answer<GetPossibleInvitePlayersListHandler>(players(0));
    EXPECT_TRUE(rows(list).empty());
    EXPECT_FALSE(list->getEmptyTip()->isVisible());
    EXPECT_TRUE(shown(screen->getSearchWidget(), "Label_10"));
    EXPECT_EQ(list->getTopBorder(), menu() + 86 + 120);
}

// Without the new join process nothing is proposed: the tab waits for a
// search with its tip and plain rows.
TEST_F(InvitationListTest, WithoutTheNewJoinProcessThePlayersTabWaitsForASearch) {
    switchProposedPlayersOff();
    List* list = searchList();
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(list));
    EXPECT_TRUE(shown(screen->getSearchWidget(), "Label_10"));
    typeKeyword("kimberly");
    tap(screen->getSearchWidget(), "Button_3");
    answer<SearchUserByNickNameHandler>({{"list", Value(listOf({player("lord-1", "Kimberly")}))}});
    ASSERT_EQ(rows(list).size(), 1u);
    EXPECT_EQ(rows(list)[0]->getKind(), Row::kFoundPlayer);
    EXPECT_EQ(rows(list)[0]->getRefreshWidget(), nullptr);
}

// A search without a result says so with the keyword and shows the search
// tip under the taller bar; with results the tip goes and the bar is short.
TEST_F(InvitationListTest, ASearchWithoutResultNamesTheKeywordInTheEmptyTip) {
    List* list = searchList();
    answer<GetPossibleInvitePlayersListHandler>(players(2));
    typeKeyword("nobody");
    tap(screen->getSearchWidget(), "Button_3");
    answer<SearchUserByNickNameHandler>(players(0));
    EXPECT_TRUE(list->getEmptyTip()->isVisible());
    EXPECT_EQ(emptyTipText(list), game::ui::getText("135113", std::vector<std::string>{"nobody"}));
    EXPECT_TRUE(shown(screen->getSearchWidget(), "Label_10"));
    EXPECT_EQ(list->getTopBorder(), menu() + 86 + 120);
    typeKeyword("somebody");
    tap(screen->getSearchWidget(), "Button_3");
    answer<SearchUserByNickNameHandler>(players(3));
    EXPECT_FALSE(list->getEmptyTip()->isVisible());
    EXPECT_FALSE(shown(screen->getSearchWidget(), "Label_10"));
    EXPECT_EQ(list->getTopBorder(), menu() + 86 + 45);
    EXPECT_EQ(list->getKeyword(), "somebody");
}

// While a search is out the stored results are empty but the table still
// counts the earlier rows: a redraw then shows those rows empty instead of
// reading past the results, and the answer brings the new rows.
TEST_F(InvitationListTest, ARedrawWhileASearchIsOutNeverReadsPastTheStoredResults) {
    List* list = searchList();
    answer<GetPossibleInvitePlayersListHandler>(players(5));
    EXPECT_EQ(rows(list).size(), 5u);
    typeKeyword("kimberly");
    tap(screen->getSearchWidget(), "Button_3");
    EXPECT_EQ(list->getRowCount(), 5);
    EXPECT_TRUE(MailDataManager::getInstance()->getUserSearchResults().empty());
    list->resetTableView();
    frames();
    EXPECT_TRUE(rows(list).empty());
    answer<SearchUserByNickNameHandler>({{"list", Value(listOf({player("lord-1", "Kimberly")}))}});
    EXPECT_EQ(nicknames(screen->getSearchList()), (std::vector<std::string>{"Kimberly"}));
}

// An invitation waits on its row's dim button; the answer tells whether the
// player was invited, and the button stays dim until the row is filled again.
TEST_F(InvitationListTest, AnInvitationTellsItsOutcomeAndKeepsTheButtonDim) {
    const struct {
        bool success;
        const char* alert;
    } cases[] = {
        {true, "W300088/W300089/B100033"},
        {false, "W300090/W300091/B100033"},
    };
    List* list = searchList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.success);
        answer<GetPossibleInvitePlayersListHandler>(players(2));
        takeSent();
        alerts.clear();
        tapRow(list, "P1", "Button_11");
        auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, "iam");
        EXPECT_EQ(sent[0].second.at("target_uid").asString(), "lord-101");
        EXPECT_TRUE(list->isInviteRunning());
        EXPECT_NE(list->getInviteWaitingSprite(), nullptr);
        EXPECT_FALSE(bright(rowNamed(list, "P1")->getLayout(), "Button_11"));
        tapRow(list, "P0", "Button_11");
        EXPECT_TRUE(takeSent().empty());
        answer<InviteAllianceMemberHandler>({{"success", Value(c.success)}, {"target_uid", Value("lord-101")}});
        EXPECT_FALSE(list->isInviteRunning());
        EXPECT_EQ(list->getInviteWaitingSprite(), nullptr);
        EXPECT_EQ(alerts, (std::vector<std::string>{c.alert}));
        EXPECT_FALSE(bright(rowNamed(list, "P1")->getLayout(), "Button_11"));
        EXPECT_TRUE(bright(rowNamed(list, "P0")->getLayout(), "Button_11"));
    }
    answer<InviteAllianceMemberHandler>({{"success", Value(true)}});
    EXPECT_EQ(alerts.size(), 1u);
}

// A refused or unanswered invitation ends the wait without an alert and the
// invite button works again.
TEST_F(InvitationListTest, ARefusedOrUnansweredInvitationGivesTheButtonBack) {
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"refusal", [this] { answer<InviteAllianceMemberHandler>(refusal()); }},
        {"time-out", [] { seconds(31); }},
    };
    List* list = searchList();
    answer<GetPossibleInvitePlayersListHandler>(players(1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        takeSent();
        alerts.clear();
        tapRow(list, "P0", "Button_11");
        EXPECT_EQ(takeSent().size(), 1u);
        c.end();
        frames();
        EXPECT_FALSE(list->isInviteRunning());
        EXPECT_EQ(list->getInviteWaitingSprite(), nullptr);
        EXPECT_TRUE(alerts.empty());
        EXPECT_TRUE(bright(rowNamed(list, "P0")->getLayout(), "Button_11"));
    }
}

}  // namespace
