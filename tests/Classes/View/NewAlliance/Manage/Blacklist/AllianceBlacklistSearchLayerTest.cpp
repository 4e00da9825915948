// The blacklist search: the players tab showing the results already held,
// the search text's test, the search of each tab with its tips, the block of
// a found player or alliance with its alert, the dim buttons of those already
// blocked, and every wait ended by its answer, a refusal or 30 seconds with
// its control working again.

#include "BlacklistStage.h"
#include "Constants/CommonUtils.h"
#include "ui/TextField.h"

namespace {

// Drives the search screen as a player would: openSearch brings the layer up, searchFor fills the
// box and taps the search button, and foundPlayers or foundAlliances go on to feed an answer and
// hand back the filled list. A request that goes out stays recorded until takeSent or sentCodes
// collects it, so the helpers drain the search's own request and a test then counts just what it
// causes itself. The layer has to be open before searchFor or searchTipShown, since both use
// screen() without a null check.
class AllianceBlacklistSearchTest : public BlacklistStage {
protected:
    AllianceBlacklistSearchLayer* openSearch() {
        scene->showAllianceBlacklistSearchLayer();
        frames();
        return screen();
    }
    // Looked up by tag on each call instead of being kept, so it gives null once the layer is
    // closed or if another type sits under that tag.
    AllianceBlacklistSearchLayer* screen() const {
        return dynamic_cast<AllianceBlacklistSearchLayer*>(screenAt(screen_tag::kAllianceBlacklistSearchLayer));
    }
    // The text is set straight into the box, but the search starts through a tap, so a dim button
    // can still turn it down. The box keeps the new text even then.
    void searchFor(const std::string& text) {
        screen()->getSearchTextField()->setString(text);
        tap(screen()->getSearchWidget(), "Button_3");
    }
    // The tip is its message; its heading has no text and never shows as an empty line.
    bool searchTipShown() const {
        EXPECT_FALSE(Q::shown(screen()->getSearchWidget(), "Label_8"));
        return Q::shown(screen()->getSearchWidget(), "Label_10");
    }
    static ValueMap players(std::vector<ValueMap> found) {
        ValueVector list;
        for (ValueMap& player : found) list.push_back(Value(player));
        return {{"list", Value(list)}};
    }
    // item_count is taken from the rows passed in, so the answer describes one complete page 0.
    static ValueMap alliances(const std::string& keyword, std::vector<ValueMap> found) {
        ValueVector list;
        for (ValueMap& alliance : found) list.push_back(Value(alliance));
        return {{"page", Value(0)},         {"item_count", Value(static_cast<int>(list.size()))},
                {"per_page_limit", Value(20)}, {"keywords", Value(keyword)},
                {"alliance_list", Value(list)}};
    }
    // The players tab after a search answered with the players.
    AllianceBlacklistSearchTableViewLayer* foundPlayers(std::vector<ValueMap> found) {
        if (openSearch() == nullptr) return nullptr;
        searchFor("Rag");
        // Drops the search request, so that a later count of sent requests holds just the block
        // under test.
        takeSent();
        answer(*SearchUserByNickNameHandler::getInstance(), players(std::move(found)));
        return screen()->getUserList();
    }
    AllianceBlacklistSearchTableViewLayer* foundAlliances(std::vector<ValueMap> found) {
        if (openSearch() == nullptr) return nullptr;
        // The tab has to change before the search: the same box and button send "subn" from the
        // players tab and "gal" from this one.
        tap(screen()->getTabBar(), "Panel_11");
        searchFor("Wol");
        takeSent();
        answer(*GetAllianceListHandler::getInstance(), alliances("Wol", std::move(found)));
        return screen()->getAllianceList();
    }
};

// Opening must fill the list from the store alone. The second case also relies on the first one's
// close having emptied that store: it expects exactly the two rows it adds.
TEST_F(AllianceBlacklistSearchTest, OpeningShowsThePlayersAlreadyFoundOrTheSearchTip) {
    struct Case {
        const char* label;
        int held;
    };
    for (const Case& c : {Case{"none held", 0}, Case{"two held", 2}}) {
        SCOPED_TRACE(c.label);
        ValueVector held;
        for (int i = 0; i < c.held; ++i) held.push_back(Value(foundPlayer("p" + std::to_string(i), "Lord" + std::to_string(i), 0)));
        // Stored before the layer opens, because the test looks for rows that are there from the
        // start.
        MailDataManager::getInstance()->addUserSearchResults(held);
        AllianceBlacklistSearchLayer* search = openSearch();
        ASSERT_NE(search, nullptr);
        // No request may go out on opening; the rows come from results already held.
        EXPECT_TRUE(takeSent().empty());
        EXPECT_EQ(search->getCurrentTab(), AllianceBlacklistSearchLayer::kUsersTab);
        ASSERT_NE(search->getSearchWidget(), nullptr);
        EXPECT_EQ(Q::titleOf(search->getSearchWidget(), "Button_3"), text("B100064"));
        EXPECT_EQ(Q::textOf(search->getSearchWidget(), "Label_10"), text("A200011"));
        EXPECT_FALSE(Q::shown(search->getSearchWidget(), "Label_9"));
        AllianceBlacklistSearchTableViewLayer* list = search->getUserList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(static_cast<int>(rowsOf(list).size()), c.held);
        // On this tab held results replace the tip even though the box is empty: 0 held shows it,
        // 2 held hides it.
        EXPECT_EQ(searchTipShown(), c.held == 0);
        // The keyword is empty: no empty-list tip.
        EXPECT_FALSE(list->getEmptyTip()->isVisible());
        EXPECT_FLOAT_EQ(list->getTableView()->getPositionY(), 150);
        scene->closeAllianceBlacklistSearchLayer();
        frames();
        // Its going empties both stores.
        EXPECT_TRUE(MailDataManager::getInstance()->getUserSearchResults().empty());
    }
}

// The limit is three bytes after trimming. " ab " has four characters but trims to two and is
// refused, while "  Ragna  " is sent as "Ragna".
TEST_F(AllianceBlacklistSearchTest, AShortTrimmedTextIsRefusedAndALongerOneIsSent) {
    struct Case {
        const char* text;
        bool sent;
    };
    // The escaped entry is a single character of three UTF-8 bytes. That it is sent shows the
    // length is counted in bytes, not characters.
    const Case cases[] = {{"   ", false}, {" ab ", false}, {"ab", false}, {"abc", true}, {"\xE2\x82\xAC", true},
                          {"  Ragna  ", true}};
    ASSERT_NE(openSearch(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Clears what earlier steps sent, so the count below belongs to this case.
        takeSent();
        searchFor(c.text);
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        // Checked both ways: a refused text must raise the alert, and a sent one must not.
        EXPECT_EQ(lastAlertIs("A200010", "A200011", false), !c.sent);
        if (c.sent) {
            EXPECT_EQ(sent[0].first, "subn");
            // string_trim changes its argument in place, so the expected nickname is made from a
            // copy of the case's text.
            std::string trimmed = c.text;
            string_trim(&trimmed);
            EXPECT_EQ(sent[0].second.at("nickname").asString(), trimmed);
            EXPECT_TRUE(sent[0].second.at("alliance_black_list_flag").asBool());
            // An empty answer ends the wait. Without it the button would stay dim and the next
            // case's tap would send nothing.
            answer(*SearchUserByNickNameHandler::getInstance(), players({}));
        }
        // lastAlertIs looks at the newest alert, so one left from a refused case would be taken
        // for the next case's.
        alerts.clear();
    }
}

// Follows one list through two searches, the first finding nobody and the second two players. The
// second can start just because the first answer made the button bright again.
TEST_F(AllianceBlacklistSearchTest, ASearchDimsItsButtonAndItsAnswerListsTheFoundOrNamesTheKeyword) {
    AllianceBlacklistSearchLayer* search = openSearch();
    ASSERT_NE(search, nullptr);
    searchFor("Rag");
    AllianceBlacklistSearchTableViewLayer* list = search->getUserList();
    EXPECT_TRUE(list->isSearching());
    engine::Button* button = ui_get_child_button(search->getSearchWidget(), "Button_3");
    EXPECT_FALSE(button->isBright());
    ASSERT_NE(spinnerOn(button), nullptr);
    searchFor("Ragn");  // a dim button starts no second search
    EXPECT_EQ(sentCodes(), std::vector<std::string>{"subn"});

    answer(*SearchUserByNickNameHandler::getInstance(), players({}));
    EXPECT_FALSE(list->isSearching());
    EXPECT_TRUE(button->isBright());
    EXPECT_EQ(spinnerOn(button), nullptr);
    EXPECT_TRUE(searchTipShown());
    EXPECT_TRUE(list->getEmptyTip()->isVisible());
    // The box holds "Ragn" by now, yet the tip must name "Rag": the keyword is that of the search
    // that was sent, not the text in the box at the time of the answer.
    EXPECT_TRUE(shows(list->getEmptyTip(), game::ui::getText("135113", std::vector<std::string>{"Rag"})));

    searchFor("Rag");
    takeSent();
    answer(*SearchUserByNickNameHandler::getInstance(),
           players({foundPlayer("p1", "B100173", 0), foundPlayer("p2", "Ragnhild", 5)}));
    EXPECT_FALSE(searchTipShown());
    EXPECT_FALSE(list->getEmptyTip()->isVisible());
    // "B100173" is also the key of a text, the block button's title. A nickname equal to a key
    // must be shown as it is and not looked up.
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"B100173", "Ragnhild"}));
    // The rows move up once the tip is hidden: 145 below the top bar.
    EXPECT_FLOAT_EQ(list->getTableView()->getViewSize().height, kHeight - (getUIResourceMenuHeight() + 145) - 150);
}

// Both kinds of block follow the same path and differ in command, parameter names, handler and
// alert texts, which the table holds.
TEST_F(AllianceBlacklistSearchTest, AFoundRowsBrightButtonBlocksItAndTheAnswerAlerts) {
    struct Case {
        bool users;
        const char* command;
        const char* key;
        const char* nameKey;
        const char* title;
        const char* message;
    };
    for (const Case& c : {Case{true, "aablbu", "black_uid", "black_nickname", "W400004", "W400005"},
                          Case{false, "aablba", "black_alliance_id", "black_alliance_name", "W400006", "W400007"}}) {
        SCOPED_TRACE(c.command);
        AllianceBlacklistSearchTableViewLayer* list =
            c.users ? foundPlayers({foundPlayer("p1", "Ragna", 0), foundPlayer("p2", "Bjorn", 0)})
                    : foundAlliances({foundAlliance("b1", "Wolves", 0), foundAlliance("b2", "Bears", 0)});
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(rowsOf(list).size(), 2u);
        AllianceBlacklistItemWidget* row = rowsOf(list)[0];
        EXPECT_EQ(Q::titleOf(row->getRowLayout(), "Button_4"), text("B100173"));
        tap(row->getRowLayout(), "Button_4");
        // The second row's button is still bright here. It is the list's running block that must
        // stop this tap, so one request is expected and it carries the first row's id.
        tap(rowsOf(list)[1]->getRowLayout(), "Button_4");  // one block at a time
        const auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, c.command);
        EXPECT_EQ(sent[0].second.at(c.key).asString(), c.users ? "p1" : "b1");
        EXPECT_FALSE(row->getButton()->isBright());
        engine::Sprite* spinner = spinnerOn(row->getButton());
        ASSERT_NE(spinner, nullptr);
        // The spinner's scale follows its host's: half of the button's own horizontal scale.
        EXPECT_FLOAT_EQ(spinner->getScaleX(), row->getButton()->getScaleX() / 2);

        // The answer's name differs from the row's ("Ragna" or "Wolves"), so the alert check
        // proves that the name comes from the answer. As a text key it also proves that the name
        // goes into the message unchanged.
        ValueMap blocked{{"success", Value(true)}, {c.nameKey, Value("B100173")}};
        if (c.users) {
            answer(*AddAllianceBlackListByUserHandler::getInstance(), blocked);
        } else {
            answer(*AddAllianceBlackListByAllianceHandler::getInstance(), blocked);
        }
        EXPECT_FALSE(list->isBlocking());
        EXPECT_EQ(spinnerOn(row->getButton()), nullptr);
        // Raw, because the message is finished text with the name filled in, not a key to look up.
        EXPECT_TRUE(lastAlertIs(c.title, game::ui::getText(c.message, std::vector<std::string>{"B100173"}), true));
        EXPECT_FALSE(row->getButton()->isBright());  // blocked: it stays dim
        // The alert is dismissed before the layer closes, so the next case starts without it.
        ASSERT_TRUE(alerts.pressTop());
        scene->closeAllianceBlacklistSearchLayer();
        frames();
    }
}

// A black_id of 0 means not blocked and any other value tried here, 7 or 1, means blocked. The tap
// confirms that the dim look and the refusal to send go together.
TEST_F(AllianceBlacklistSearchTest, AnEntryAlreadyOnTheBlacklistHasADimButtonThatIgnoresTaps) {
    struct Case {
        bool users;
        int blackId;
        bool bright;
    };
    for (const Case& c : {Case{true, 0, true}, Case{true, 7, false}, Case{false, 0, true}, Case{false, 1, false}}) {
        SCOPED_TRACE(std::string(c.users ? "player " : "alliance ") + std::to_string(c.blackId));
        AllianceBlacklistSearchTableViewLayer* list = c.users ? foundPlayers({foundPlayer("p1", "Ragna", c.blackId)})
                                                              : foundAlliances({foundAlliance("b1", "Wolves", c.blackId)});
        ASSERT_NE(list, nullptr);
        // at(0) throws when the list came up empty, which ends the test at once instead of reading
        // past the end.
        AllianceBlacklistItemWidget* row = rowsOf(list).at(0);
        EXPECT_EQ(row->getButton()->isBright(), c.bright);
        tap(row->getRowLayout(), "Button_4");
        // The search request was drained while the list was being filled, so a bright button
        // leaves exactly one code, the block's.
        EXPECT_EQ(sentCodes().size(), c.bright ? 1u : 0u);
        scene->closeAllianceBlacklistSearchLayer();
        frames();
    }
}

// Unlike the players tab, this one keeps the tip above results it already holds as long as the box
// is empty. The second half checks the request's parameters and that each tab's list has a wait of
// its own.
TEST_F(AllianceBlacklistSearchTest, TheAlliancesTabWithAnEmptyBoxShowsTheTipOverHeldResults) {
    // The page is put into the store before opening, standing for an earlier search; switching to
    // the tab must show it without a new request.
    AllianceDataManager::getInstance()->getSearchPageData().fromValueMap(
        alliances("Wol", {foundAlliance("b1", "Wolves", 0)}));
    AllianceBlacklistSearchLayer* search = openSearch();
    ASSERT_NE(search, nullptr);
    tap(search->getTabBar(), "Panel_11");
    EXPECT_TRUE(takeSent().empty());
    AllianceBlacklistSearchTableViewLayer* list = search->getAllianceList();
    ASSERT_NE(list, nullptr);
    // The row puts the short name in brackets before the name: "ZZ" and "Wolves" give
    // "(ZZ)Wolves".
    EXPECT_EQ(namesOf(list), std::vector<std::string>{"(ZZ)Wolves"});
    EXPECT_TRUE(searchTipShown());
    // With the tip visible the rows start 220 below the top bar instead of 145, so the view is 75
    // shorter than when the tip is hidden.
    EXPECT_FLOAT_EQ(list->getTableView()->getViewSize().height, kHeight - (getUIResourceMenuHeight() + 220) - 150);
    // An alliance search goes out in English, page 0, with the flag.
    searchFor("Wolv");
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gal");
    EXPECT_EQ(sent[0].second.at("lang").asString(), "en");
    EXPECT_EQ(sent[0].second.at("page").asInt(), 0);
    EXPECT_EQ(sent[0].second.at("keywords").asString(), "Wolv");
    EXPECT_TRUE(sent[0].second.at("alliance_black_list_flag").asBool());
    // A player search running meanwhile keeps its own wait.
    tap(search->getTabBar(), "Panel_10");
    EXPECT_TRUE(takeSent().empty());
    // The alliance search has no answer yet. Changing tabs must neither end its wait nor pass it
    // on to the players' list.
    EXPECT_TRUE(list->isSearching());
    EXPECT_FALSE(search->getUserList()->isSearching());
}

// Each case starts a wait, ends it without success, then uses the same control again. The repeated
// request is the real proof that the wait is over; a bright button alone could still ignore taps.
TEST_F(AllianceBlacklistSearchTest, EveryWaitEndsOnARefusalOrThirtySecondsAndItsControlWorksAgain) {
    struct Case {
        const char* label;
        bool block;           // else the search
        const char* refusal;  // null: no answer, the clock runs out
    };
    // "block not taken" arrives under the OK notification with success false, so the name of the
    // notification alone must not count as a block.
    const Case cases[] = {{"search refused", false, "ui_search_user_by_nickname_error"},
                          {"search unanswered", false, nullptr},
                          {"block refused", true, "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_ERROR"},
                          {"block not taken", true, "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_OK"},
                          {"block unanswered", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AllianceBlacklistSearchTableViewLayer* list = nullptr;
        if (c.block) {
            list = foundPlayers({foundPlayer("p1", "Ragna", 0)});
            ASSERT_NE(list, nullptr);
            tap(rowsOf(list).at(0)->getRowLayout(), "Button_4");
        } else {
            ASSERT_NE(openSearch(), nullptr);
            list = screen()->getUserList();
            searchFor("Rag");
        }
        ASSERT_EQ(sentCodes(), std::vector<std::string>{c.block ? "aablbu" : "subn"});
        // Captures by reference and reads the list at each call, so runOut can ask it both before
        // and after the time-out.
        auto waiting = [&] { return c.block ? list->isBlocking() : list->isSearching(); };
        if (c.refusal != nullptr) {
            ValueMap refusal{{"success", Value(false)}};
            // Posted straight to the notification center, without a handler. The map is passed by
            // address and stays in scope until the frames have run.
            engine::NotificationCenter::getInstance().postNotification(c.refusal, &refusal);
            frames();
        } else {
            runOut(waiting);
        }
        EXPECT_FALSE(waiting());
        // None of these endings may raise an alert, the time-out included.
        EXPECT_TRUE(alerts.empty());
        if (c.block) {
            EXPECT_TRUE(rowsOf(list).at(0)->getButton()->isBright());
            EXPECT_EQ(spinnerOn(rowsOf(list).at(0)->getButton()), nullptr);
            tap(rowsOf(list).at(0)->getRowLayout(), "Button_4");
        } else {
            EXPECT_TRUE(ui_get_child_button(screen()->getSearchWidget(), "Button_3")->isBright());
            searchFor("Rag");
        }
        // Counts just the repeated command, so other requests sent meanwhile do not matter. The
        // first one was already taken by the sentCodes call above.
        int again = 0;
        for (const std::string& code : sentCodes()) again += code == (c.block ? "aablbu" : "subn") ? 1 : 0;
        EXPECT_EQ(again, 1);
        scene->closeAllianceBlacklistSearchLayer();
        frames();
    }
}

}  // namespace
