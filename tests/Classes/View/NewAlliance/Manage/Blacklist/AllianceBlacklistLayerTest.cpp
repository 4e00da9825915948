// The alliance blacklist screen: its two tabs, each list asking for its first
// page once, the rows of blocked players and alliances with raw names, the
// removal by a row's button with its alert and redraw, and every wait ended
// by its answer, a refusal or 30 seconds with its control working again.

#include "BlacklistStage.h"
#include "Data/Lord/LordInfo.h"

namespace {

class AllianceBlacklistTest : public BlacklistStage {
protected:
    AllianceBlacklistLayer* openBlacklist() {
        scene->showAllianceBlacklistLayer();
        frames();
        return screen();
    }
    AllianceBlacklistLayer* screen() const {
        return dynamic_cast<AllianceBlacklistLayer*>(screenAt(screen_tag::kAllianceBlacklistLayer));
    }
    // The screen on the tab, its page answered with the rows.
    AllianceBlacklistTableViewLayer* listed(bool users, std::vector<ValueMap> rows) {
        // Uses a screen that is already open, so two calls in a row can fill both lists of the
        // same screen.
        AllianceBlacklistLayer* blacklist = screen() != nullptr ? screen() : openBlacklist();
        if (blacklist == nullptr) return nullptr;
        // The screen opens on the players' tab, so only the alliances need a tap, which also makes
        // the screen build that list.
        if (!users) tap(blacklist->getTabBar(), "Panel_11");
        // Drops the page requests made by opening and switching, so a test afterwards sees just
        // what its own taps send.
        takeSent();
        if (users) {
            answer(*GetAllianceBlackListByUserHandler::getInstance(), page(std::move(rows)));
        } else {
            answer(*GetAllianceBlackListByAllianceHandler::getInstance(), page(std::move(rows)));
        }
        // May be null, as the alliance list does not exist until its tab has been shown.
        return users ? blacklist->getUserList() : blacklist->getAllianceList();
    }
};

TEST_F(AllianceBlacklistTest, OpeningAsksForThePlayersUnderASpinnerAndTheAnswerListsThem) {
    AllianceBlacklistLayer* blacklist = openBlacklist();
    ASSERT_NE(blacklist, nullptr);
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gablbu");
    EXPECT_EQ(sent[0].second.at("page").asInt(), 0);
    EXPECT_EQ(blacklist->getCurrentTab(), AllianceBlacklistLayer::kUsersTab);
    AllianceBlacklistTableViewLayer* users = blacklist->getUserList();
    ASSERT_NE(users, nullptr);
    // The second list is made only when its tab is first shown, so no page of alliances is asked
    // for yet.
    EXPECT_EQ(blacklist->getAllianceList(), nullptr);
    EXPECT_TRUE(users->isLoading());
    ASSERT_NE(users->getLoadingSpinner(), nullptr);
    const float angle = users->getLoadingSpinner()->getRotation();
    frames(1);
    // One frame is enough to turn this spinner, unlike the one on a removal button, which stands
    // still.
    EXPECT_NE(users->getLoadingSpinner()->getRotation(), angle);
    // The tip already shows while the first page is loading and goes once rows arrive.
    EXPECT_TRUE(users->getEmptyTip()->isVisible());
    EXPECT_TRUE(shows(users->getEmptyTip(), text("131501")));
    EXPECT_TRUE(Q::shown(blacklist->getTabBar(), "Label_14"));
    EXPECT_EQ(Q::textOf(blacklist->getTabBar(), "Label_14"), text("136300"));
    EXPECT_EQ(Q::textOf(blacklist->getTabBar(), "Label_16"), text("136301"));

    answer(*GetAllianceBlackListByUserHandler::getInstance(),
           page({blockedPlayer(11, "Ragna", "IR"), blockedPlayer(12, "B100154", "")}));
    EXPECT_FALSE(users->isLoading());
    EXPECT_EQ(users->getLoadingSpinner(), nullptr);
    EXPECT_FALSE(users->getEmptyTip()->isVisible());
    // A nickname that is also a text key shows raw; the short name goes in brackets.
    EXPECT_EQ(namesOf(users), (std::vector<std::string>{"(IR)Ragna", "B100154"}));
    engine::Widget* first = rowsOf(users)[0]->getRowLayout();
    EXPECT_EQ(Q::textOf(first, "Label_6"), "1,234,567");
    // The same key that stays raw as a nickname is translated here as the button's caption, so
    // only names are exempt from the text lookup.
    EXPECT_EQ(Q::titleOf(first, "Button_4"), text("B100154"));
    EXPECT_FALSE(Q::shown(first, "Panel_10"));
    EXPECT_FALSE(Q::shown(first, "Panel_11"));
    EXPECT_EQ(pictureOf(first, "Image_3"), frame(LordInfo::getLordIcon(2)));

    // An empty page shows the tip alone.
    answer(*GetAllianceBlackListByUserHandler::getInstance(), page({}));
    // No request was pending for this answer. The list still takes the page and replaces its two
    // rows with none.
    EXPECT_TRUE(rowsOf(users).empty());
    EXPECT_TRUE(users->getEmptyTip()->isVisible());
}

TEST_F(AllianceBlacklistTest, EachTabAsksOnceAndSwitchingBackShowsTheListAsItWas) {
    AllianceBlacklistTableViewLayer* alliances = listed(false, {blockedAlliance(21, "Wolves", "WO")});
    ASSERT_NE(alliances, nullptr);
    AllianceBlacklistLayer* blacklist = screen();
    EXPECT_EQ(namesOf(alliances), std::vector<std::string>{"(WO)Wolves"});
    engine::Widget* row = rowsOf(alliances)[0]->getRowLayout();
    EXPECT_EQ(Q::textOf(row, "Label_9"), game::ui::getText("135045", std::vector<std::string>{"Ragna"}));
    EXPECT_EQ(pictureOf(row, "Image_13"), frame("flag_icon4"));
    EXPECT_TRUE(alliances->isVisible());
    // Both lists stay alive and are merely shown or hidden, which is why going back needs no new
    // request.
    EXPECT_FALSE(blacklist->getUserList()->isVisible());
    engine::Widget* tabs = blacklist->getTabBar();
    // Image_5 marks the selected tab. Each panel has its own, so the lookup starts from the panel
    // and not from the whole bar.
    EXPECT_FALSE(Q::shown(ui_get_child_widget(tabs, "Panel_10"), "Image_5"));
    EXPECT_TRUE(Q::shown(ui_get_child_widget(tabs, "Panel_11"), "Image_5"));
    for (const char* tab : {"Panel_10", "Panel_11", "Panel_10"}) tap(tabs, tab);
    // Three switches send nothing, although the players' page was never answered in this test: a
    // list whose request is still open does not ask again.
    EXPECT_TRUE(takeSent().empty());
    EXPECT_TRUE(blacklist->getUserList()->isVisible());
    EXPECT_FALSE(alliances->isVisible());
    EXPECT_TRUE(Q::shown(ui_get_child_widget(tabs, "Panel_10"), "Image_5"));
}

TEST_F(AllianceBlacklistTest, ARowsButtonRemovesItsEntryOnceAndTheAnswerAlertsAndRedraws) {
    struct Case {
        bool users;
        const char* command;
        // Field of the answer that holds the name of the removed entry, which differs between
        // players and alliances.
        const char* nameKey;
        const char* title;
        const char* message;
    };
    for (const Case& c : {Case{true, "rablbu", "black_nickname", "W400008", "W400009"},
                          Case{false, "rablba", "black_alliance_name", "W400010", "W400011"}}) {
        SCOPED_TRACE(c.command);
        AllianceBlacklistTableViewLayer* list =
            c.users ? listed(true, {blockedPlayer(11, "Ragna", ""), blockedPlayer(12, "Bjorn", "")})
                    : listed(false, {blockedAlliance(21, "Wolves", ""), blockedAlliance(22, "Bears", "")});
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(rowsOf(list).size(), 2u);
        AllianceBlacklistItemWidget* row = rowsOf(list)[0];
        tap(row->getRowLayout(), "Button_4");
        // Another row's button, not the same one: the wait belongs to the whole list, so a removal
        // under way blocks every row.
        tap(rowsOf(list)[1]->getRowLayout(), "Button_4");  // one removal at a time
        auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, c.command);
        // The id is that of the first row tapped, which shows that it was the second tap that was
        // dropped.
        EXPECT_EQ(sent[0].second.at("id").asInt(), c.users ? 11 : 21);
        EXPECT_EQ(sent[0].second.at("page").asInt(), 0);
        EXPECT_TRUE(list->isRemoving());
        engine::Button* button = row->getButton();
        // The tapped button is dimmed during the wait and must be bright again after a failed one.
        EXPECT_FALSE(button->isBright());
        engine::Sprite* spinner = spinnerOn(button);
        ASSERT_NE(spinner, nullptr);
        EXPECT_FLOAT_EQ(spinner->getScaleX(), button->getScaleX() / 2);
        const float angle = spinner->getRotation();
        frames(3);
        EXPECT_EQ(spinner->getRotation(), angle);  // it stays still

        // The answer brings the list's page along with the name, here with the one entry that is
        // left, and the rows are redrawn from it.
        ValueMap removed = page({c.users ? blockedPlayer(12, "Bjorn", "") : blockedAlliance(22, "Bears", "")});
        removed[c.nameKey] = Value("B100154");  // shown raw in the message
        if (c.users) {
            answer(*RemoveAllianceBlackListByUserHandler::getInstance(), removed);
        } else {
            answer(*RemoveAllianceBlackListByAllianceHandler::getInstance(), removed);
        }
        EXPECT_FALSE(list->isRemoving());
        EXPECT_EQ(list->getRemovalSpinner(), nullptr);
        // The name goes into the message as it came, although "B100154" is also a text key.
        EXPECT_TRUE(lastAlertIs(c.title, game::ui::getText(c.message, std::vector<std::string>{"B100154"}), true));
        EXPECT_EQ(namesOf(list), std::vector<std::string>{c.users ? "Bjorn" : "Bears"});
        ASSERT_TRUE(alerts.pressTop());
        // The next case needs a new screen, because listed() would otherwise go on with this one.
        scene->closeAllianceBlacklistLayer();
        frames();
    }
}

TEST_F(AllianceBlacklistTest, ARemovalAnswerOfTheOtherKindEndsBothWaitsButRedrawsOnlyItsOwnList) {
    AllianceBlacklistTableViewLayer* users = listed(true, {blockedPlayer(11, "Ragna", "")});
    // Fills the second list of the same screen and leaves its tab in front, so the alliance row
    // can be tapped next.
    AllianceBlacklistTableViewLayer* alliances = listed(false, {blockedAlliance(21, "Wolves", "")});
    ASSERT_NE(users, nullptr);
    ASSERT_NE(alliances, nullptr);
    tap(rowsOf(alliances)[0]->getRowLayout(), "Button_4");
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"rablba"});
    ValueMap other = page({blockedPlayer(12, "Bjorn", "")});
    other["black_nickname"] = Value("Ragna");
    // The answer is for a player's removal while an alliance's removal is waiting.
    answer(*RemoveAllianceBlackListByUserHandler::getInstance(), other);
    // The alliance list gives up its wait on the other kind's answer too, but its row stays
    // because that answer says nothing about alliances.
    EXPECT_FALSE(alliances->isRemoving());
    EXPECT_EQ(spinnerOn(rowsOf(alliances)[0]->getButton()), nullptr);
    EXPECT_EQ(namesOf(alliances), std::vector<std::string>{"Wolves"});
    // Only the players' list alerts and redraws.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].titleKey, "W400008");
    EXPECT_EQ(namesOf(users), std::vector<std::string>{"Bjorn"});
    // The alert has to go before the tabs and rows below are tapped.
    ASSERT_TRUE(alerts.pressTop());
    // Without a name the removal ends silently, without a redraw.
    tap(screen()->getTabBar(), "Panel_10");
    tap(rowsOf(users)[0]->getRowLayout(), "Button_4");
    ASSERT_EQ(sentCodes(), std::vector<std::string>{"rablbu"});
    answer(*RemoveAllianceBlackListByUserHandler::getInstance(), page({}));
    EXPECT_FALSE(users->isRemoving());
    // The page in that answer was empty, yet the row is still there: without black_nickname the
    // page is not used at all.
    EXPECT_EQ(namesOf(users), std::vector<std::string>{"Bjorn"});
    EXPECT_TRUE(alerts.empty());
}

TEST_F(AllianceBlacklistTest, EveryWaitEndsOnARefusalOrThirtySecondsAndItsControlWorksAgain) {
    struct Case {
        const char* label;
        bool removal;         // else the page
        // Name of the notification that refuses the request.
        const char* refusal;  // null: no answer, the clock runs out
    };
    const Case cases[] = {{"page refused", false, "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_ERROR"},
                          {"page unanswered", false, nullptr},
                          {"removal refused", true, "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_USER_ERROR"},
                          {"removal unanswered", true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AllianceBlacklistTableViewLayer* users = nullptr;
        if (c.removal) {
            users = listed(true, {blockedPlayer(11, "Ragna", "")});
            ASSERT_NE(users, nullptr);
            tap(rowsOf(users)[0]->getRowLayout(), "Button_4");
        } else {
            // Opening the screen is what starts the page's wait, so nothing needs to be tapped.
            users = openBlacklist()->getUserList();
        }
        // One request either way: the page asked for on opening, or the removal, as listed() has
        // already dropped the page's request.
        ASSERT_EQ(takeSent().size(), 1u);
        // Picks the wait under test, so that the clock and the check after it are shared by all
        // four cases.
        auto waiting = [&] { return c.removal ? users->isRemoving() : users->isLoading(); };
        if (c.refusal != nullptr) {
            ValueMap refusal{{"errorCode", Value(3)}};
            engine::NotificationCenter::getInstance().postNotification(c.refusal, &refusal);
            frames();
        } else {
            runOut(waiting);
        }
        EXPECT_FALSE(waiting());
        EXPECT_EQ(c.removal ? users->getRemovalSpinner() : users->getLoadingSpinner(), nullptr);
        if (c.removal) {
            // The button is bright again and the same row can be removed once more, which sends a
            // new request.
            EXPECT_TRUE(rowsOf(users)[0]->getButton()->isBright());
            tap(rowsOf(users)[0]->getRowLayout(), "Button_4");
            EXPECT_EQ(sentCodes(), std::vector<std::string>{"rablbu"});
        } else {
            // The tab's next show asks again.
            tap(screen()->getTabBar(), "Panel_11");
            // Drops the alliances' first request, sent by showing their tab, so that the next
            // check sees the players' request alone.
            takeSent();
            tap(screen()->getTabBar(), "Panel_10");
            // After a failed page the list asks again when it is next shown, whereas a list that
            // was filled or is still waiting does not.
            EXPECT_EQ(sentCodes(), std::vector<std::string>{"gablbu"});
        }
        scene->closeAllianceBlacklistLayer();
        frames();
    }
}

}  // namespace
