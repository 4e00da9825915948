// The report screen: its body is first filled once the sheets are in, for the
// last mail handed over; each subtype gets its header picture and sections
// stacked from the top with the command row last; scout sections follow the
// tile type and the scout level; a battle report sets both sides' columns and
// a detail button that opens the detail window, which lists the players of
// its own mail's answer only.
#include "View/Mail/Report/NewMailReportLayer.h"

#include <gtest/gtest.h>

#include "../../../../support/PictureFile.h"
#include "ReportStage.h"
#include "Constants/CommonUtils.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailReportBattleDetailWindow.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace {

using Info = NewMailReportInfoLayer;

// The attacker is the reader's side (battle_flag 1) and has a hero and skills; the defender has
// neither, but holds a second unit, 5001, that counts as a trap. The defender's figures are chosen
// so that troops and traps give different sums in the test below.
const char* const kBattle =
    R"({"battle_status":1,"battle_type":1,"battle_flag":1,"contents":{"att":{"name":"Rook","a_shortname":"ABC",)"
    R"("head":2,"x":250,"y":498,"reduce_power":1200,"general":1,"hero_name":"Ayla","hero_level":7,)"
    R"("soldiers":{"1001":{"kills":120,"losses":10,"wounded":5,"survive":85}},"skills":{"1001":2,"1002":5}},)"
    R"("def":{"name":"Kim","a_shortname":"WLF","x":260,"y":502,"reduce_power":900,)"
    R"("soldiers":{"1001":{"kills":35,"losses":10,"wounded":5,"survive":85},)"
    R"("5001":{"kills":0,"losses":3,"wounded":0,"survive":7}}}},"loot":{"wood":1200,"food":800}})";

// The tests share one report layer per scene. A mail has to be stored first, then handed to the
// layer by id.
class NewMailReportLayerTest : public ReportStage {
protected:
    // Hands the mail over before showing the layer, then waits for the sheets, because the body is
    // null until they are loaded. Calling it again with another id while the layer is open refills
    // the same screen.
    NewMailReportLayer* open(int id) {
        NewMailReportLayer* screen = scene->getNewMailReportLayer();
        screen->updateMail(mailOf(id), kMailTypeBattleReport, kMailDataPlaceList);
        scene->showNewMailReportLayer();
        EXPECT_TRUE(until([&] { return screen->isLoaded(); })) << "the item and gem sheets come in";
        frames();
        return screen;
    }
    // The row classes of the body, top first (the command row apart).
    static std::vector<std::string> kinds(Info* body) {
        // Turns the body into a list of short names so that a whole layout can be compared at
        // once. The detail button row has no class of its own to test for and is recognised by its
        // pointer. A row of an unlisted class becomes "?" and so fails the comparison instead of
        // being skipped.
        std::vector<std::string> out;
        for (engine::Widget* row : body->getReportWidgets()) {
            if (dynamic_cast<MailReportTipWidget*>(row)) out.push_back("tip");
            else if (dynamic_cast<NewMailReportPictureWidget*>(row)) out.push_back("picture");
            else if (dynamic_cast<NewMailReportResourceWidget*>(row)) out.push_back("resources");
            else if (dynamic_cast<NewMailReportTroopsWidget*>(row)) out.push_back("troops");
            else if (dynamic_cast<MailReportInfosWidget*>(row)) out.push_back("infos");
            else if (dynamic_cast<MailReportLordInfoWidget*>(row)) out.push_back("lord");
            else if (dynamic_cast<MailReportRowTitleWidget*>(row)) out.push_back("title");
            else if (dynamic_cast<MailReportRowTextNumWidget*>(row)) out.push_back("table");
            else if (dynamic_cast<NewMailReportBattleGeneralWidget*>(row)) out.push_back("general");
            else if (dynamic_cast<MailReportBattleTroopLossWidget*>(row)) out.push_back("losses");
            else if (dynamic_cast<NewMailReportBattleTroopsWidget*>(row)) out.push_back("battle-troops");
            else if (dynamic_cast<NewMailReportBattleSkillWidget*>(row)) out.push_back("skills");
            else if (dynamic_cast<MailReportHeroVsMonsterWidget*>(row)) out.push_back("hero-monster");
            else if (dynamic_cast<MailReportComboAttackWidget*>(row)) out.push_back("combo");
            else if (row == body->getDetailButtonWidget()) out.push_back("detail");
            else out.push_back("?");
        }
        return out;
    }
    static std::string text(engine::Widget* root, const std::string& name) {
        engine::Text* label = ui_get_child_text(root, name);
        return label != nullptr ? label->getString() : "<missing>";
    }
    // Expected texts are looked up by key, so a changed wording in the language table doesn't
    // break these tests.
    static std::string lang(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }
};

TEST_F(NewMailReportLayerTest, HeaderPicturesBySubtype) {
    // Some titles depend on the params and not on the subtype alone: subtype 7 changes its title
    // with unscount while the picture stays, and subtype 11 with error type 9 has a picture but no
    // title. Subtypes 4 and 13 have neither.
    struct Case {
        int subtype;
        std::string params;
        std::string title;
        std::string image;
    } const cases[] = {
        {5, "{}", "130500", "image_mail_10"},
        {6, "{}", "130600", "image_mail_5"},
        {7, R"({"unscount":1})", "130903", "image_mail_1"},
        {7, R"({"unscount":0})", "130902", "image_mail_1"},
        {9, "{}", "130804", "image_mail_6"},
        {10, "{}", "130701", "image_mail_7"},
        {11, R"({"error_type":9," error_title":0})", "", "image_mail_8"},
        {11, R"({"error_type":3," error_title":0})", "131204", "image_mail_8"},
        {16, "{}", "131102", "image_mail_9"},
        {4, "{}", "", ""},
        {13, "{}", "", ""},
    };
    // Every case stores its mail under a new id, so mailOf can't return the mail of an earlier
    // case.
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.subtype) + " " + c.params);
        store(kMailTypeBattleReport, {reportMail(id, c.subtype, c.params)});
        const Info::PictureInfo picture = Info::getReportPictureInfo(mailOf(id));
        EXPECT_EQ(picture.title, c.title);
        EXPECT_EQ(picture.image, c.image);
        ++id;
    }
    // A null mail must give blank picture info and not crash.
    EXPECT_EQ(Info::getReportPictureInfo(nullptr).image, "");
}

TEST_F(NewMailReportLayerTest, ScoutGatesByTileTypeAndLevel) {
    // One digit per section, in the order named beside the field. For tile type 2 at level 1,
    // "0101100000" means resources, troops and traps are shown and the rest is not. At level 5 the
    // hero and the reinforcements join, and at level 10 everything but the tip is shown.
    struct Case {
        int tile;
        int level;
        std::string shown;  // tip resource hero troop trap users reinforce rally building buff
    } const cases[] = {
        {2, 1, "0101100000"}, {3, 1, "1001000000"}, {10, 5, "0010000000"}, {2, 5, "0111101000"},
        {11, 7, "0011011100"}, {2, 10, "0111111111"},
    };
    // The digits are put together in the same order as in the table; a new gate has to be added at
    // the same place in both.
    for (const Case& c : cases) {
        const std::string got = std::string(canShowScoutLevelTip(c.tile, c.level) ? "1" : "0") +
                                (canShowScoutResource(c.tile) ? "1" : "0") + (canShowScoutHero(c.level) ? "1" : "0") +
                                (canShowScoutTroop(c.tile) ? "1" : "0") + (canShowScoutTrap(c.tile) ? "1" : "0") +
                                (canShowScoutReinforceUsers(c.tile, c.level) ? "1" : "0") +
                                (canShowScoutReinforce(c.tile, c.level) ? "1" : "0") +
                                (canShowScoutRally(c.tile, c.level) ? "1" : "0") +
                                (canShowScoutBuilding(c.tile, c.level) ? "1" : "0") +
                                (canShowScoutCityBuff(c.tile, c.level) ? "1" : "0");
        EXPECT_EQ(got, c.shown) << c.tile << "/" << c.level;
    }
    EXPECT_EQ(getHeroStatusText(1), "130914");
    EXPECT_EQ(getHeroStatusText(3), "130917");
    // A status without a text gives an empty key, not a fallback one.
    EXPECT_EQ(getHeroStatusText(7), "");
    EXPECT_EQ(getMarchErrorCauseKey(2), "131209");
    // Causes on either side of the known range, 8 above and 0 below, both give an empty key.
    EXPECT_EQ(getMarchErrorCauseKey(8), "");
    EXPECT_EQ(getMarchErrorCauseKey(0), "");
}

TEST_F(NewMailReportLayerTest, TwoMailsBeforeTheSheetsFillTheBodyOnceForTheSecond) {
    // The two mails lead to different bodies: the first would show a resource section for its
    // gold, the second a lord section. The rows at the end therefore tell which mail was used.
    store(kMailTypeBattleReport, {reportMail(1, 5, R"({"gold":500})"), reportMail(2, 9, "{}")});
    NewMailReportLayer* screen = scene->getNewMailReportLayer();
    screen->updateMail(mailOf(1), kMailTypeBattleReport, kMailDataPlaceList);
    screen->updateMail(mailOf(2), kMailTypeBattleReport, kMailDataPlaceList);
    // A null mail must not replace the one that is waiting; the body still has to be filled for
    // mail 2.
    screen->updateMail(nullptr, kMailTypeInbox, kMailDataPlaceList);
    EXPECT_EQ(screen->getInfoLayer(), nullptr) << "nothing before the sheets";
    // The title exists before the sheets are in; only the body has to wait for them.
    ASSERT_NE(screen->getTitle(), nullptr);
    scene->showNewMailReportLayer();
    ASSERT_TRUE(until([&] { return screen->isLoaded(); }));
    ASSERT_NE(screen->getInfoLayer(), nullptr);
    EXPECT_EQ(screen->getInfoLayer()->getMailId(), 2);
    EXPECT_EQ(kinds(screen->getInfoLayer()), (std::vector<std::string>{"picture", "lord"}));
}

TEST_F(NewMailReportLayerTest, BodiesBySubtypeStackFromTheTopWithTheCommandRowLast) {
    // The expected rows leave out the command row, which is checked by its position. Zero amounts
    // don't count as resources, so subtype 5 with nothing gained keeps only its picture. Subtype 7
    // with unscount 1 ends after its tip, whatever the level. Subtypes 4 and 13 give no rows at
    // all.
    struct Case {
        int subtype;
        std::string params;
        std::vector<std::string> rows;
    } const cases[] = {
        {5, R"({"gold":500,"wood":0})", {"picture", "resources"}},
        {5, R"({"gold":0,"wood":0})", {"picture"}},
        {6, R"({"troops":{}})", {"picture", "troops"}},
        {9, "{}", {"picture", "lord"}},
        {10, R"({"from_x":1,"from_y":2})", {"picture", "infos", "troops"}},
        {11, R"({"error_cause":2,"error_message":0})", {"picture", "tip"}},
        {16, R"({"dead_troops":{"1001":12,"9999":4},"hospital_troop":{"1001":30,"9999":2}})", {"picture", "lord", "troops"}},
        {7, R"({"unscount":1,"lv":10,"map_type":2})", {"picture", "tip"}},
        {7, R"({"unscount":0,"lv":1,"map_type":3,"def_troops":{"1001":40}})", {"picture", "tip", "title"}},
        {13, "{}", {}},
        {4, "{}", {}},
    };
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.subtype) + " " + c.params);
        store(kMailTypeBattleReport, {reportMail(id, c.subtype, c.params)});
        NewMailReportLayer* screen = open(id);
        Info* body = screen->getInfoLayer();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(kinds(body), c.rows);
        // Positions are the lower edges of the rows, so a row's y plus its height must equal the
        // lower edge of the row above. This holds for bodies in one column; the two columns of a
        // battle report would not pass it.
        float top = body->startY();
        for (engine::Widget* row : body->getReportWidgets()) {
            EXPECT_FLOAT_EQ(row->getPosition().y + row->getContentSize().height, top) << "no gap";
            top = row->getPosition().y;
        }
        // The command row is present in every case, also when there are no other rows; then it
        // sits directly at the start position.
        MailCommandWidget* commands = body->getCommandWidget();
        ASSERT_NE(commands, nullptr);
        EXPECT_FLOAT_EQ(commands->getPosition().y + commands->getContentSize().height, top) << "right under the rows";
        if (c.rows.empty()) {
            EXPECT_FALSE(body->getScrollView()->isBounceEnabled()) << "a short body does not scroll";
        }
        ++id;
    }
}

TEST_F(NewMailReportLayerTest, AnInjuredReportCountsOnlyKnownTroopsAsDead) {
    // Unit 1001 is in the tables and 9999 is not. Both appear among the dead and in the hospital,
    // to show that the two lists are counted differently.
    store(kMailTypeBattleReport,
          {reportMail(1, 16, R"({"dead_troops":{"1001":1200,"9999":4},"hospital_troop":{"1001":30,"9999":2}})")});
    Info* body = open(1)->getInfoLayer();
    // Guards the fixed indexes below: picture, lord, troops.
    ASSERT_EQ(body->getReportWidgets().size(), 3u);
    auto* lord = dynamic_cast<MailReportLordInfoWidget*>(body->getReportWidgets()[1]);
    ASSERT_NE(lord, nullptr);
    // The hospital figure includes the unknown unit, 30 + 2 = 32. The dead leave it out, so it is
    // 1,200 and not 1,204.
    EXPECT_EQ(text(lord->getRoot(), "Label_6"), ui_get_string_with_arg_2("131103", "32", "1,200"));
    auto* troops = dynamic_cast<NewMailReportTroopsWidget*>(body->getReportWidgets()[2]);
    // The unknown unit gets no line in the troop list either.
    ASSERT_EQ(troops->getLines().size(), 1u);
    EXPECT_EQ(text(troops->getLines()[0], "Label_8"), "1,200");
}

TEST_F(NewMailReportLayerTest, ScoutTroopsShowWhatTheLevelReveals) {
    // The real number is 1500 throughout; a "~" marks a value the scout level gives only roughly.
    // An empty list means no table at all, while a list with one empty string means a row is there
    // but its number is blank.
    struct Case {
        int level;
        std::string header;
        std::vector<std::string> values;
    } const cases[] = {
        {1, "~1,500", {}},            // total only
        {3, "~1,500", {""}},          // types without numbers
        {5, "1,500", {"~1,500"}},     // approximate counts
        {9, "1,500", {"1,500"}},      // exact
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        store(kMailTypeBattleReport, {reportMail(id, 7, R"({"unscount":0,"map_type":3,"lv":)" +
                                                                std::to_string(c.level) + R"(,"def_troops":{"1001":1500}})")});
        Info* body = open(id)->getInfoLayer();
        // The troop section is a plain title row at the lowest level and a table above it, so both
        // classes are searched for. The last match is kept, and the title key checked below
        // confirms that it is the troop section.
        engine::Widget* section = nullptr;
        for (engine::Widget* row : body->getReportWidgets()) {
            if (dynamic_cast<MailReportRowTitleWidget*>(row) || dynamic_cast<MailReportRowTextNumWidget*>(row)) section = row;
        }
        ASSERT_NE(section, nullptr);
        auto* root = dynamic_cast<MailReportSectionWidget*>(section)->getRoot();
        EXPECT_EQ(text(root, "Label_3"), lang("130908"));
        EXPECT_EQ(text(root, "Label_4"), c.header);
        // Null when the section is only a title row. That is expected for level 1: the values then
        // stay empty and match the case.
        auto* table = dynamic_cast<MailReportRowTextNumWidget*>(section);
        std::vector<std::string> values;
        if (table != nullptr) {
            for (engine::Widget* row : table->getRows()) values.push_back(text(row, "Label_8"));
        }
        EXPECT_EQ(values, c.values);
        ++id;
    }
}

TEST_F(NewMailReportLayerTest, LargeTroopCountsSumPastTheRangeOfOne) {
    // The scout report's troops, as a total and as a table.
    int id = 1;
    // Two units of 2,000,000,000 each fit a 32-bit int, but their sum of 4,000,000,000 is above
    // its limit of 2,147,483,647. Level 1 takes the path that shows only a total, level 9 the one
    // that builds the table.
    for (const auto& [level, header] : std::vector<std::pair<int, std::string>>{{1, "~4,000,000,000"}, {9, "4,000,000,000"}}) {
        SCOPED_TRACE(level);
        store(kMailTypeBattleReport, {reportMail(id, 7, R"({"unscount":0,"map_type":3,"lv":)" + std::to_string(level) +
                                                            R"(,"def_troops":{"1001":2000000000,"1002":2000000000}})")});
        Info* body = open(id)->getInfoLayer();
        engine::Widget* section = nullptr;
        for (engine::Widget* row : body->getReportWidgets()) {
            if (dynamic_cast<MailReportRowTitleWidget*>(row) || dynamic_cast<MailReportRowTextNumWidget*>(row)) section = row;
        }
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(text(dynamic_cast<MailReportSectionWidget*>(section)->getRoot(), "Label_4"), header);
        ++id;
    }

    // The battle report's troop column and its losses.
    store(kMailTypeBattleReport,
          {reportMail(id, 12,
                      R"({"battle_status":1,"battle_type":1,"battle_flag":1,"contents":{"att":{"name":"Rook","x":250,"y":498,)"
                      R"("soldiers":{"1001":{"kills":0,"losses":1500000000,"wounded":1500000000,"survive":1000000000}}},)"
                      R"("def":{"name":"Kim","x":260,"y":502,"soldiers":{"1001":{"kills":0,"losses":1,"wounded":0,"survive":0}}}}})")});
    Info* body = open(id)->getInfoLayer();
    NewMailReportBattleTroopsWidget* troops = nullptr;
    MailReportBattleTroopLossWidget* losses = nullptr;
    for (engine::Widget* row : body->getReportWidgets()) {
        // Rows at x 12 or less are the left column, here the attacker with the large numbers.
        // Without this the defender's widgets, of the same classes, would replace them.
        if (row->getPosition().x > 12) continue;
        if (auto* t = dynamic_cast<NewMailReportBattleTroopsWidget*>(row)) troops = t;
        if (auto* l = dynamic_cast<MailReportBattleTroopLossWidget*>(row)) losses = l;
    }
    ASSERT_NE(troops, nullptr);
    ASSERT_NE(losses, nullptr);
    // The troop total is losses, wounded and survivors together: 1.5 + 1.5 + 1 billion. The second
    // label holds the survivors alone.
    EXPECT_EQ(text(troops->getRoot(), "Label_12"), num_to_english_text(4000000000LL));
    EXPECT_EQ(text(troops->getRoot(), "Label_42"), num_to_english_text(1000000000LL));
    // The losses add the lost and the wounded, 3 billion, which is also too large for a 32-bit
    // int.
    EXPECT_EQ(text(losses->getRoot(), "Label_8"), "-" + num_to_english_brief_text(3000000000LL));
    // Held in 32 bits, the total would wrap to -294,967,296, so a minus sign here would give the
    // overflow away.
    EXPECT_EQ(text(troops->getRoot(), "Label_12").find('-'), std::string::npos);
}

TEST_F(NewMailReportLayerTest, ABattleReportSetsTheOwnSideLeftAndOpensItsDetails) {
    store(kMailTypeBattleReport, {reportMail(1, 12, kBattle)});
    NewMailReportLayer* screen = open(1);
    Info* body = screen->getInfoLayer();
    const std::vector<std::string> rows = kinds(body);
    // Makes sure the first two rows and the last one are different rows before they are read.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "picture");
    EXPECT_EQ(rows[1], "resources");
    EXPECT_EQ(rows.back(), "detail");
    std::vector<engine::Widget*> generals;
    for (engine::Widget* row : body->getReportWidgets()) {
        if (dynamic_cast<NewMailReportBattleGeneralWidget*>(row)) generals.push_back(row);
    }
    // One hero block for each side, the left one first in the list, although the defender has no
    // hero in the record.
    ASSERT_EQ(generals.size(), 2u);
    auto* left = dynamic_cast<NewMailReportBattleGeneralWidget*>(generals[0]);
    auto* right = dynamic_cast<NewMailReportBattleGeneralWidget*>(generals[1]);
    EXPECT_EQ(left->getPosition().x, 12);
    // The right column starts at its own width plus 25, so it is checked against the widget and
    // not against a fixed number.
    EXPECT_EQ(right->getPosition().x, right->getContentSize().width + 25);
    EXPECT_EQ(text(left->getRoot(), "Label_3"), lang("131005")) << "battle_flag 1: the attacker is left";
    EXPECT_EQ(text(left->getRoot(), "Label_6"), "(ABC)Rook");
    EXPECT_EQ(text(right->getRoot(), "Label_6"), "(WLF)Kim");
    EXPECT_EQ(text(left->getRoot(), "Label_10"), "-1,200");
    auto* resources = dynamic_cast<NewMailReportResourceWidget*>(body->getReportWidgets()[1]);
    // The loot names only wood and food, yet all five resources get a line in this fixed order.
    // Wood is therefore the second line, at index 1.
    ASSERT_EQ(resources->getLines().size(), 5u) << "stone, wood, iron, food, gold";
    EXPECT_EQ(text(resources->getLines()[1], "Label_8"), "+1,200");

    // The defender's column holds a trap result: its losses title and the traps block over the hero.
    NewMailReportBattleTroopsWidget* defenderTroops = nullptr;
    MailReportBattleTroopLossWidget* defenderLosses = nullptr;
    for (engine::Widget* row : body->getReportWidgets()) {
        // The opposite filter of a left column search: only rows to the right of x 12 belong to
        // the defender.
        if (row->getPosition().x <= 12) continue;
        if (auto* t = dynamic_cast<NewMailReportBattleTroopsWidget*>(row)) defenderTroops = t;
        if (auto* l = dynamic_cast<MailReportBattleTroopLossWidget*>(row)) defenderLosses = l;
    }
    ASSERT_NE(defenderTroops, nullptr);
    ASSERT_NE(defenderLosses, nullptr);
    EXPECT_EQ(text(defenderLosses->getRoot(), "Label_3"), lang("131029"));
    // Losses take in troops and traps, lost and wounded: 10 + 5 for unit 1001 and 3 for unit 5001
    // make 18.
    EXPECT_EQ(text(defenderLosses->getRoot(), "Label_8"), "-18");
    // The troop total leaves the trap out: 10 + 5 + 85 = 100 for unit 1001. With the 3 lost and 7
    // surviving traps it would be 110.
    EXPECT_EQ(text(defenderTroops->getRoot(), "Label_12"), "100");
    EXPECT_EQ(text(defenderTroops->getRoot(), "Label_top"), lang("131031"));
    ASSERT_EQ(defenderTroops->getStacked().size(), 2u);
    EXPECT_GT(defenderTroops->getStacked()[0]->getPosition().y, defenderTroops->getStacked()[1]->getPosition().y)
        << "traps above the hero";

    // The detail button opens the window; the body stops scrolling until it closes.
    engine::Widget* button = ui_get_child_widget(body->getDetailButtonWidget(), "Button_6");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Button*>(button)->getTitleText(), lang("B100162"));
    // The detail button is the last row before the commands, so the body is scrolled down to bring
    // it into view before the tap.
    body->getScrollView()->jumpToBottom();
    frames();
    // The touch is passed straight to the body's own click handler, which must report that it took
    // it.
    ASSERT_TRUE(tapOn(button, [&](engine::Touch* touch) { return body->onClick(touch); }));
    frames();
    EXPECT_FALSE(body->getScrollView()->isTouchEnabled());
    // The window asks for page 0 of the mail it was opened for, once, without waiting for a
    // further tap.
    EXPECT_EQ(sentOf("gbd"), std::vector<std::string>{"gbd {mail_id:1,page:0}"});
    auto* window = dynamic_cast<MailReportBattleDetailWindow*>(scene->getPopupLayer()->getWindows().back());
    ASSERT_NE(window, nullptr);
    // Titled as the button that opened it, not with the trap refusal's words.
    EXPECT_EQ(text(window->getRoot(), "Label_3"), lang("B100162"));
    EXPECT_TRUE(window->isRequesting());
    EXPECT_NE(window->getSpinner(), nullptr);

    // An answer about another mail is not this window's.
    receive("egbd", {{"response_status", 200}, {"mail_id", 77}, {"page", 0}, {"item_count", 1},
                     {"detail_list", engine::ValueVector{engine::Value(engine::ValueMap{{"r", 1}, {"uid", "x"}, {"n", "X"}})}}});
    // The foreign answer must not begin filling the list, and the request for mail 1 must stay
    // open so that its own answer is still accepted.
    EXPECT_FALSE(window->isLoading());
    EXPECT_TRUE(window->isRequesting()) << "another mail's answer ends nothing";
    // The matching answer has two players. Rook comes with a troop entry in "t", Sam without one,
    // so that the two get runs of different length.
    receive("egbd",
            {{"response_status", 200}, {"mail_id", 1}, {"page", 0}, {"item_count", 2},
             {"detail_list",
              engine::ValueVector{
                  engine::Value(engine::ValueMap{{"r", 1}, {"uid", "lord-7"}, {"n", "Rook"}, {"asn", "ABC"},
                                                 {"t", engine::ValueVector{engine::Value(engine::ValueVector{
                                                           engine::Value(1001), engine::Value(120), engine::Value(10),
                                                           engine::Value(5), engine::Value(85)})}},
                                                 {"kill_soldier", 30}}),
                  engine::Value(engine::ValueMap{{"r", 2}, {"uid", "u2"}, {"n", "Sam"}, {"asn", "XY"}, {"kill_soldier", 12}})}}});
    EXPECT_FALSE(window->isRequesting());
    // The request ends with the answer, but the items are built over later frames, so they have to
    // be waited for.
    ASSERT_TRUE(until([&] { return !window->getItems().empty(); }));
    EXPECT_EQ(window->getSpinner(), nullptr);
    std::vector<int> types;
    for (const auto& item : window->getItems()) types.push_back(item.type);
    // Rook gives the first five items (0, 2, 4, 5, 6) and Sam the last three (1, 2, 5). Index 6,
    // read below, is the second item of type 2, the one with Sam's name.
    EXPECT_EQ(types, (std::vector<int>{0, 2, 4, 5, 6, 1, 2, 5}));
    EXPECT_EQ(window->getItems()[6].name, "(XY)Sam");
    tap(window->getRoot(), "Button_5");
    frames();
    EXPECT_TRUE(scene->getPopupLayer()->getWindows().empty()) << "the close button closes it";
    EXPECT_TRUE(body->getScrollView()->isTouchEnabled()) << "the closed window gives the scroll back";
}

TEST_F(NewMailReportLayerTest, ABattleReportWithAnErrorShowsOnlyItsTip) {
    // The record has an error and no contents at all, so neither side can be built and there is
    // nothing for a detail window to show.
    store(kMailTypeBattleReport, {reportMail(1, 12, R"({"error":2})")});
    Info* body = open(1)->getInfoLayer();
    EXPECT_EQ(kinds(body), (std::vector<std::string>{"picture", "tip"}));
    EXPECT_EQ(body->getDetailButtonWidget(), nullptr);
    EXPECT_EQ(text(dynamic_cast<MailReportTipWidget*>(body->getReportWidgets()[1])->getRoot(), "Label_3"), lang("131020"));
}

TEST_F(NewMailReportLayerTest, SavingAsksFirstAndSendsTheOneMailInAList) {
    store(kMailTypeBattleReport, {reportMail(1, 9, "{}")});
    NewMailReportLayer* screen = open(1);
    // Drops whatever opening the report sent, so the checks below see only what saving causes.
    takeSent();
    screen->onSaveButtonClicked(1);
    frames();
    CommonConfirmWindowWidget* asked = confirmation();
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(sentOf("la").empty()) << "nothing is sent before the confirmation";
    // The right button is the one that confirms; only now may the request go out.
    tapNode(asked->getRightButton());
    EXPECT_EQ(sentOf("la"), std::vector<std::string>{"la {ids:[1]}"}) << "a list of ids, not a thread's reply id";
}

TEST_F(NewMailReportLayerTest, BackClosesTheScreen) {
    store(kMailTypeBattleReport, {reportMail(1, 9, "{}")});
    NewMailReportLayer* screen = open(1);
    // Calls the handler of the back button directly, so this covers the closing and not the
    // button's position or touch.
    screen->onBackButtonClicked();
    frames();
    EXPECT_EQ(screenAt(screen_tag::kNewMailReportLayer), nullptr);
}

TEST_F(NewMailReportLayerTest, SceneDumpAndPicturesOfABattleAndAScoutReport) {
    store(kMailTypeBattleReport,
          {reportMail(1, 12, kBattle),
           reportMail(2, 7, R"({"unscount":0,"map_type":2,"lv":10,"nickname":"Kim","a_shortname":"WLF",)"
                            R"("wood":5000,"gold":300,"iron":2000,"food":8000,"stone":100,"def_troops":{"1001":1500},)"
                            R"("traps":[{"trap_id":5001,"trap_nums":40}]})")});
    open(1);
    // The text dump is checked as well as the picture being written, so the test still fails when
    // a name is missing and nobody looks at the image.
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("(ABC)Rook"), std::string::npos);
    picture_file::write(scene, "KC_MAIL_BATTLE_REPORT_PICTURE", "mail_battle_report");
    NewMailReportLayer* screen = scene->getNewMailReportLayer();
    // The second mail is handed to the screen while it is open and loaded. The body must be
    // replaced at once, without showing the layer again or waiting for the sheets.
    screen->updateMail(mailOf(2), kMailTypeBattleReport, kMailDataPlaceList);
    frames();
    EXPECT_NE(scene->dump().find(lang("130908")), std::string::npos);
    picture_file::write(scene, "KC_MAIL_SCOUT_REPORT_PICTURE", "mail_scout_report");
}

}  // namespace

namespace {

TEST_F(NewMailReportLayerTest, AMonsterReportShowsTheFightAndAMonsterWithoutHealthShowsNoShare) {
    // The hero's side is filled from the record: its name (a player's own
    // name as it stands, a text key by its text), its hits and critical hits;
    // a line with no hits to tell stays hidden, and only a critical line
    // grows the widget (at its foot).
    struct Case {
        // Damage and health are shares of health_max: 250 of 1000 is 25.00% and 750 of 1000 is
        // 75.00%. With a maximum of 0 both must read 0.00% instead of dividing by zero. Plain hits
        // are the rounds less the critical ones: 5 - 2 = 3 in the first case, and 2 - 2 = 0 in the
        // last, which hides that line.
        std::string params;
        std::string damage;
        std::string health;
        float extra;
        std::string hero;
        std::string hits;
        std::string criticals;
    } const cases[] = {
        {R"({"hero_name":"Rook","attack_round":5,"cirt":2,"health":750,"health_max":1000,"health_reduce":250,)"
         R"("exp":1200,"attack_streak":3,"attack_effect":15,"reward":{"gold":300,"wood":0}})",
         "25.00%", "75.00%", 30, "Rook", "3 hits", "2 critical hits"},
        {R"({"hero_name":"131303","attack_round":5,"cirt":0,"health":0,"health_max":0,"health_reduce":0})", "0.00%",
         "0.00%", 0, "Experience", "5 hits", ""},
        {R"({"hero_name":"Rook","attack_round":2,"cirt":2,"health":10,"health_max":10,"health_reduce":0})",
         "0.00%", "100.00%", 30, "Rook", "", "2 critical hits"},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        store(kMailTypeBattleReport, {reportMail(id, 24, c.params)});
        Info* body = open(id)->getInfoLayer();
        MailReportHeroVsMonsterWidget* fight = nullptr;
        for (engine::Widget* row : body->getReportWidgets()) {
            if (auto* f = dynamic_cast<MailReportHeroVsMonsterWidget*>(row)) fight = f;
        }
        // Must hold before the panels are read, since everything below goes through this widget's
        // root.
        ASSERT_NE(fight, nullptr);
        engine::Widget* monster = ui_get_child_widget(fight->getRoot(), "Panel_monster");
        EXPECT_EQ(text(monster, "Label_text1"), c.damage);
        EXPECT_EQ(text(monster, "Label_hp"), c.health);
        // 270 is the height without a critical line; the line adds 30. The last case, with its
        // plain hits hidden, still grows by 30, so a hidden hits line doesn't shrink the widget.
        EXPECT_EQ(fight->getContentSize().height, 270 + c.extra);
        engine::Widget* player = ui_get_child_widget(fight->getRoot(), "Panel_player");
        EXPECT_EQ(text(player, "Label_top"), c.hero);
        // Gives an empty string for a line that is hidden or not there, so one comparison covers
        // both the text and the visibility. A hidden label that still holds text counts as empty.
        const auto shown = [player](const char* name) {
            engine::Widget* line = ui_get_child_widget(player, name);
            return line != nullptr && line->isVisible() ? text(player, name) : std::string();
        };
        EXPECT_EQ(shown("Label_text3"), c.hits);
        EXPECT_EQ(shown("Label_text5"), c.criticals);
        ++id;
    }
    // Mail 1 is still held and is opened again because it alone has a reward. Its gold of 300 is
    // enough for a resource section.
    const std::vector<std::string> rows = kinds(open(1)->getInfoLayer());
    EXPECT_EQ(rows, (std::vector<std::string>{"picture", "hero-monster", "combo", "resources"}))
        << "no skills section without skills; only positive rewards";
}

}  // namespace
