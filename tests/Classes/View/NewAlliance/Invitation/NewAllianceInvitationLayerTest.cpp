// The invitation screen: its tabs, search bar, keyword check and keyboard,
// driven by taps through the view in a running main scene.

#include "InvitationStage.h"
#include "LogCapture.h"

namespace {

class InvitationScreenTest : public InvitationStage {
protected:
    engine::Widget* tabBar() const { return screen->getTabBar(); }
    std::vector<bool> tabsBright() const {
        return {bright(tabBar(), "Button_3"), bright(tabBar(), "Button_4"), bright(tabBar(), "Button_5")};
    }
};

// Opening lands on the applicants: its tab bright, the two others dim, no
// search bar, page 0 of the player's alliance asked for once; opening again
// while it shows asks nothing.
TEST_F(InvitationScreenTest, OpeningShowsTheApplicantsAndAsksForTheirFirstPageOnce) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->getCurrentTab(), NewAllianceInvitationLayer::kApplicantTab);
    EXPECT_EQ(tabsBright(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(titleOf(tabBar(), "Button_3"), text("135122"));
    EXPECT_EQ(titleOf(tabBar(), "Button_4"), text("135006"));
    EXPECT_EQ(titleOf(tabBar(), "Button_5"), text("135121"));
    EXPECT_EQ(screen->getSearchWidget(), nullptr);
    ASSERT_NE(screen->getApplicantList(), nullptr);
    EXPECT_EQ(screen->getApplicantList()->getLocalZOrder(), 101);
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gaal");
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "a42");
    EXPECT_EQ(sent[0].second.at("page").asInt(), 0);
    scene->showNewAllianceInvitationLayer();
    frames();
    EXPECT_TRUE(takeSent().empty());
}

// Each tab brightens its button, shows its own list only, and the search bar
// only on the players' tab.
TEST_F(InvitationScreenTest, EachTabShowsItsOwnListAndTheSearchBarOnlyOnThePlayersTab) {
    open();
    struct Case {
        const char* button;
        int tab;
        std::vector<bool> bright;
        bool searchBar;
        const char* request;
    };
    const Case cases[] = {
        {"Button_3", 1, {true, false, false}, true, "gpipl"},
        {"Button_5", 3, {false, false, true}, false, "gail"},
        {"Button_4", 2, {false, true, false}, false, "gaal"},
    };
    answer<GetAllianceApplicantListHandler>(applicantPage({}));
    takeSent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tap(tabBar(), c.button);
        EXPECT_EQ(screen->getCurrentTab(), c.tab);
        EXPECT_EQ(tabsBright(), c.bright);
        EXPECT_EQ(screen->getSearchWidget() != nullptr && screen->getSearchWidget()->isVisible(), c.searchBar);
        for (List* list : {screen->getSearchList(), screen->getApplicantList(), screen->getInvitedList()}) {
            if (list != nullptr) { EXPECT_EQ(list->isVisible(), list->getListMode() == c.tab); }
        }
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, c.request);
        // The applicants' answer ends its wait, so that the return asks again.
        if (c.tab == 2) answer<GetAllianceApplicantListHandler>(applicantPage({}));
        if (c.tab == 3) answer<GetAllianceInvitedListHandler>(invitedPage({}));
    }
    const std::vector<std::pair<List*, int>> orders = {
        {screen->getSearchList(), 100}, {screen->getApplicantList(), 101}, {screen->getInvitedList(), 102}};
    for (const auto& order : orders) {
        EXPECT_EQ(order.first->getLocalZOrder(), order.second);
        EXPECT_EQ(order.first->getTouchChainPriority(), order.second);
    }
}

// A keyword of at most 2 bytes once emoji and blanks are stripped is refused
// with the alert; a longer one is searched for as stripped.
TEST_F(InvitationScreenTest, AKeywordOfAtMostTwoBytesIsRefusedWithTheAlert) {
    open();
    tap(tabBar(), "Button_3");
    answer<GetPossibleInvitePlayersListHandler>(players(0));
    takeSent();
    struct Case {
        const char* typed;
        const char* searched;  // null: refused
    };
    const Case cases[] = {
        {"ab", nullptr},
        {"  ab  ", nullptr},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x83x", nullptr},
        {"\xE2\x9D\xA4\xEF\xB8\x8F ab", nullptr},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"abc", "abc"},
        {" Kim Li ", "Kim Li"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        alerts.clear();
        typeKeyword(c.typed);
        tap(screen->getSearchWidget(), "Button_3");
        const auto sent = takeSent();
        if (c.searched == nullptr) {
            EXPECT_EQ(alerts, (std::vector<std::string>{"A200010/A200011/B100033"}));
            EXPECT_TRUE(sent.empty());
            continue;
        }
        EXPECT_TRUE(alerts.empty());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, "subn");
        EXPECT_EQ(sent[0].second.at("nickname").asString(), c.searched);
        EXPECT_EQ(sent[0].second.at("type").asInt(), 1);
        answer<SearchUserByNickNameHandler>(players(0));
    }
}

// While a name search is out the search button is dim and a second tap sends
// nothing; the answer, a refusal or 30 seconds without one each end the
// wait and the button works again.
TEST_F(InvitationScreenTest, TheSearchButtonWaitsForTheAnswerTheRefusalOrThirtySeconds) {
    open();
    tap(tabBar(), "Button_3");
    answer<GetPossibleInvitePlayersListHandler>(players(0));
    takeSent();
    struct Case {
        const char* end;
        std::function<void()> finish;
    };
    const Case cases[] = {
        {"answer", [this] { answer<SearchUserByNickNameHandler>(players(2)); }},
        {"refusal", [this] { answer<SearchUserByNickNameHandler>(refusal()); }},
        {"answer without a list", [this] { answer<SearchUserByNickNameHandler>({{"other", Value(1)}}); }},
        {"time-out", [] { seconds(31); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        typeKeyword("kimberly");
        tap(screen->getSearchWidget(), "Button_3");
        EXPECT_EQ(takeSent().size(), 1u);
        EXPECT_FALSE(bright(screen->getSearchWidget(), "Button_3"));
        EXPECT_NE(screen->getSearchList()->getSearchWaitingSprite(), nullptr);
        tap(screen->getSearchWidget(), "Button_3");
        EXPECT_TRUE(takeSent().empty());
        c.finish();
        frames();
        EXPECT_FALSE(screen->getSearchList()->isSearchRunning());
        EXPECT_EQ(screen->getSearchList()->getSearchWaitingSprite(), nullptr);
        EXPECT_TRUE(bright(screen->getSearchWidget(), "Button_3"));
    }
}

// Leaving the players' tab and coming back shows the bar again with the
// keyword and the rows it had, and asks nothing; the applicants are asked
// for again on each return.
TEST_F(InvitationScreenTest, ReturningToThePlayersTabKeepsItsKeywordAndRows) {
    open();
    answer<GetAllianceApplicantListHandler>(applicantPage({}));
    tap(tabBar(), "Button_3");
    answer<GetPossibleInvitePlayersListHandler>(players(0));
    typeKeyword("kimberly");
    tap(screen->getSearchWidget(), "Button_3");
    answer<SearchUserByNickNameHandler>({{"list", Value(listOf({player("lord-1", "Kimberly")}))}});
    takeSent();
    tap(tabBar(), "Button_4");
    EXPECT_FALSE(screen->getSearchWidget()->isVisible());
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gaal");
    answer<GetAllianceApplicantListHandler>(applicantPage({}));
    tap(tabBar(), "Button_3");
    EXPECT_TRUE(screen->getSearchWidget()->isVisible());
    EXPECT_EQ(screen->getSearchField()->getString(), "kimberly");
    EXPECT_EQ(nicknames(screen->getSearchList()), (std::vector<std::string>{"Kimberly"}));
    EXPECT_TRUE(takeSent().empty());
}

// The search field: enabled, at most 20 characters, no placeholder.
TEST_F(InvitationScreenTest, TheSearchFieldTakesAtMostTwentyCharacters) {
    open();
    tap(tabBar(), "Button_3");
    engine::TextField* field = screen->getSearchField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isEnabled());
    EXPECT_TRUE(field->isMaxLengthEnabled());
    EXPECT_EQ(field->getMaxLength(), 20);
    EXPECT_EQ(field->getString(), "");
    EXPECT_TRUE(shown(screen->getSearchWidget(), "Label_10"));
    EXPECT_FALSE(shown(screen->getSearchWidget(), "Label_9"));
    EXPECT_EQ(titleOf(screen->getSearchWidget(), "Button_3"), text("B100064"));
}

// The keyboard opens or closes at most once in 500 ms; each event of the
// field is logged.
TEST_F(InvitationScreenTest, AKeyboardDetachWithinHalfASecondOfOpeningLeavesItOpen) {
    open();
    tap(tabBar(), "Button_3");
    stagefixture::step(1.0f);
    LogCapture logs;
    screen->onTextFieldEvent(screen->getSearchField(), 2);
    screen->onTextFieldEvent(screen->getSearchField(), 3);
    screen->onTextFieldEvent(screen->getSearchField(), 7);
    EXPECT_TRUE(logs.contains("insert text"));
    EXPECT_TRUE(logs.contains("delete backward"));
    EXPECT_FALSE(screen->isKeyboardOpen());
    screen->onTextFieldEvent(screen->getSearchField(), 0);
    EXPECT_TRUE(logs.contains("attach with ime"));
    EXPECT_TRUE(screen->isKeyboardOpen());
    stagefixture::step(0.2f);
    screen->onTextFieldEvent(screen->getSearchField(), 1);
    EXPECT_TRUE(screen->isKeyboardOpen());
    stagefixture::step(0.4f);
    screen->onTextFieldEvent(screen->getSearchField(), 1);
    EXPECT_FALSE(screen->isKeyboardOpen());
    EXPECT_TRUE(logs.contains("detach with ime"));
    screen->onTextFieldEvent(screen->getSearchField(), 0);
    EXPECT_FALSE(screen->isKeyboardOpen());
}

// Closing the screen empties the player search results it shared.
TEST_F(InvitationScreenTest, ClosingTheScreenEmptiesThePlayerSearchResults) {
    open();
    tap(tabBar(), "Button_3");
    answer<GetPossibleInvitePlayersListHandler>(players(3));
    EXPECT_EQ(MailDataManager::getInstance()->getUserSearchResults().size(), 3u);
    scene->closeNewAllianceInvitationLayer();
    frames(3);
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceInvitationLayer), nullptr);
    EXPECT_TRUE(MailDataManager::getInstance()->getUserSearchResults().empty());
}

}  // namespace
