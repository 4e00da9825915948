/*
 * Tests the profile screen from its opening to the screens its buttons lead to. Opening sends the
 * "gu" command, and the "egu" reply is stored and drawn once the league sheet has loaded, which is
 * why openDrawn() delivers first and loads the sheet second. The tests then read the widgets by
 * name, tap them and compare the commands in the recording transport. The layer comes from the
 * scene, which the cases of a loop share, so they close it before the next one opens. Waits are
 * checked with an answer, a refusal and a time-out, and the spinner and the mask have to go with
 * them.
 */
#include <string>
#include <vector>

#include "Plugin/SFSClient.h"
#include "../../Config/OneTable.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "LordStage.h"
#include "ScreenCheck.h"
#include "View/Lord/LordInfoTableViewLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/Widget/EditBoxInputRows.h"
#include "ui/Button.h"
#include "ui/EditBox.h"

namespace {

using namespace lord_test;
using Button = NewLordInfoLayer::ButtonType;

class NewLordInfoLayerTest : public LordStage {
protected:
    void SetUp() override {
        LordStage::SetUp();
        // Titles 1 and 3 are known and 2 is not; the title rows' test relies on that gap. The bar
        // in "Duke|of the North" has to reach the screen unchanged.
        ASSERT_TRUE(one_table::loadKingdomTitles(
            {{{"id", "1"}, {"name", "King"}, {"icon", "title_1"}, {"description", "Rules the kingdom."}},
             {{"id", "3"}, {"name", "Duke|of the North"}, {"icon", "title_3"}, {"description", "Holds the north."}}}));
    }
    // The profile screen opened for the player as any caller opens it.
    NewLordInfoLayer* open(const std::string& id) {
        // Asks for the player first and shows the layer second. The result is null if the scene
        // has no layer to give; otherwise the request is waiting on return and nothing of the
        // profile is drawn.
        NewLordInfoLayer* screen = scene->getNewLordInfoLayer();
        if (screen == nullptr) return nullptr;
        screen->updateLordInfo(id);
        scene->showNewLordInfoLayer();
        step();
        return screen;
    }
    // Opens, answers with the record and loads the sheet: the profile is drawn.
    NewLordInfoLayer* openDrawn(const std::string& id, const ValueMap& record) {
        // Does not check for null itself, so callers that may get none have to. The record's
        // target_id has to be the id opened, as a reply for another player is not drawn.
        NewLordInfoLayer* screen = open(id);
        deliver("egu", record);
        sheetLoaded();
        return screen;
    }
    // Keeps the order in which getButtons() holds the types, so the comparisons with a list check
    // that order too.
    std::vector<Button> buttonTypes(NewLordInfoLayer* screen) const {
        std::vector<Button> out;
        for (const auto& [type, widget] : screen->getButtons()) out.push_back(type);
        return out;
    }
    // The keys a record has when its player is in an alliance. The loyalty 12345 is what Label_43
    // shows as 12,345.
    static ValueMap alliance(const std::string& id, const std::string& shortName) {
        return {{"aid", Value(id)}, {"alliance_shortname", Value(shortName)}, {"privilege", Value(4)},
                {"loyalty", Value(12345)}};
    }
};

TEST_F(NewLordInfoLayerTest, OpeningAsksForTheProfileUnderASpinnerAndTheAnswerDrawsIt) {
    NewLordInfoLayer* screen = open("u7");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(sent("gu"), std::vector<std::string>{"target_id=u7 "});
    EXPECT_TRUE(screen->isRequestingLordInfo());
    EXPECT_TRUE(screen->isSelfRequesting());
    ASSERT_NE(screen->getLordInfoSpinner(), nullptr);
    EXPECT_TRUE(screen->getMaskLayer()->isVisible());
    // The angle is read before and after one frame to show that the spinner turns and doesn't
    // merely stand there.
    const float angle = screen->getLordInfoSpinner()->getRotation();
    step();
    EXPECT_NE(screen->getLordInfoSpinner()->getRotation(), angle);
    // Until the reply comes there is no profile widget at all, not an empty one.
    EXPECT_EQ(screen->getProfileWidget(), nullptr);

    ValueMap extra = alliance("a9", "ABC");
    extra["power"] = Value(1234567);
    extra["statistics"] = Value(ValueMap{{"kills", Value(98765)}});
    deliver("egu", lordRecord("u7", "Lord", extra));
    EXPECT_FALSE(screen->isRequestingLordInfo());
    EXPECT_EQ(screen->getLordInfoSpinner(), nullptr);
    EXPECT_FALSE(screen->getMaskLayer()->isVisible());
    EXPECT_EQ(screen->getProfileWidget(), nullptr);  // the sheet is still loading
    // The second of the two things the drawing waits for; the reply alone has ended the request
    // and taken the mask away.
    sheetLoaded();
    engine::Widget* profile = screen->getProfileWidget();
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(screen->isProfileReady());
    // The profile hangs 280 below the resource menu, measured down from the top of the view.
    EXPECT_FLOAT_EQ(profile->getPositionY(), kViewHeight - getUIResourceMenuHeight() - 280);
    // Most labels come in pairs of a caption and a value: Label_37 captions the power in Label_41,
    // and Label_38 the kills in Label_42. Label_44 shows the text for a player without VIP.
    const struct {
        const char* name;
        std::string shows;
    } texts[] = {{"Label_36", "(ABC)Lord"},      {"Label_37", text("160002")}, {"Label_41", "1,234,567"},
                 {"Label_38", text("160003")},  {"Label_42", "98,765"},     {"Label_44", text("160005")},
                 {"Label_40", text("160006")},  {"Label_43", "12,345"}};
    for (const auto& t : texts) EXPECT_EQ(textOf(profile, t.name), t.shows) << t.name;
    // Label_66 carries the name only for a player without an alliance; here Label_36 does.
    // Image_53 is the VIP icon, and the record has no VIP.
    EXPECT_FALSE(shown(profile, "Label_66"));
    EXPECT_FALSE(shown(profile, "Image_53"));
    EXPECT_TRUE(shown(profile, "Panel_13"));
    EXPECT_FALSE(shown(profile, "Panel_15"));
    // The player is in no alliance here, so u7's alliance is a foreign one and gets the
    // AllianceProfile button, not Gift.
    EXPECT_EQ(buttonTypes(screen),
              (std::vector<Button>{Button::Grave, Button::Hero, Button::Mail, Button::Comments, Button::Manage,
                                   Button::AllianceProfile}));
    auto* mail = dynamic_cast<engine::Button*>(ui_get_child_widget(profile, "Button_17"));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->getTitleText(), text("B100128"));
    ASSERT_NE(screen->getTableLayer(), nullptr);
    EXPECT_FALSE(screen->getTableLayer()->getInfos().empty());
    EXPECT_NE(scene->dump().find("(ABC)Lord"), std::string::npos);
}

TEST_F(NewLordInfoLayerTest, TheButtonsAndTheNameFollowWhoseProfileAndWhichAlliance) {
    // The viewer stays in a1 for all cases, and what differs is the record's alliance: a1 makes
    // another player a fellow member with Gift, a5 a stranger with AllianceProfile.
    AllianceDataManager::getInstance()->setAllianceId("a1");
    // The own profile has Boosts where others have Mail and Manage. The nickname is "Me"
    // throughout, so the name shown differs only by the label that carries it and by the prefix,
    // which is left out, brackets and all, when there is no short name.
    const struct {
        const char* label;
        std::string id;
        std::string allianceId;
        std::string shortName;
        std::vector<Button> buttons;
        bool allianceButton;
        bool giftButton;
        const char* nameLabel;
        std::string name;
    } cases[] = {
        {"own, no alliance", kPlayer, "", "", {Button::Grave, Button::Hero, Button::Comments, Button::Boosts},
         false, false, "Label_66", "Me"},
        {"own, in alliance", kPlayer, "a1", "OWN",
         {Button::Grave, Button::Hero, Button::Comments, Button::Boosts, Button::Alliance}, true, false, "Label_36",
         "(OWN)Me"},
        {"member of the own alliance", "u2", "a1", "OWN",
         {Button::Grave, Button::Hero, Button::Mail, Button::Comments, Button::Manage, Button::Gift}, false, true,
         "Label_36", "(OWN)Me"},
        {"another alliance, no short name", "u3", "a5", "",
         {Button::Grave, Button::Hero, Button::Mail, Button::Comments, Button::Manage, Button::AllianceProfile},
         true, false, "Label_36", "Me"},
        {"no alliance", "u4", "", "",
         {Button::Grave, Button::Hero, Button::Mail, Button::Comments, Button::Manage}, false, false, "Label_66",
         "Me"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without an alliance the record has no "aid" key at all, not an empty one.
        ValueMap extra = c.allianceId.empty() ? ValueMap{} : alliance(c.allianceId, c.shortName);
        NewLordInfoLayer* screen = openDrawn(c.id, lordRecord(c.id, "Me", extra));
        ASSERT_NE(screen, nullptr);
        engine::Widget* profile = screen->getProfileWidget();
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(buttonTypes(screen), c.buttons);
        EXPECT_EQ(shown(profile, "Button_9"), c.allianceButton);
        EXPECT_EQ(shown(profile, "Button_91"), c.giftButton);
        EXPECT_EQ(textOf(profile, c.nameLabel), c.name);
        EXPECT_EQ(shown(profile, "Label_36"), !c.allianceId.empty());
        EXPECT_EQ(shown(profile, "Image_7"), !c.allianceId.empty());
        EXPECT_EQ(shown(profile, "Label_43"), !c.allianceId.empty());
        // Label_40, the loyalty's caption, stays for everyone; only its value, Label_43, goes when
        // there is no alliance.
        EXPECT_TRUE(shown(profile, "Label_40"));
        EXPECT_EQ(shown(profile, "Panel_15"), c.id == kPlayer);
        scene->closeNewLordInfoLayer();
        step();
    }
}

TEST_F(NewLordInfoLayerTest, AVipShowsItsRankIconAndNoVipItsText) {
    NewLordInfoLayer* screen = openDrawn("u7", lordRecord("u7", "Lord", {{"vip_status", Value(1)}, {"vip", Value(3)}}));
    engine::Widget* profile = screen->getProfileWidget();
    EXPECT_TRUE(shown(profile, "Image_53"));
    EXPECT_FALSE(shown(profile, "Label_44"));
    // A second reply redraws the open profile. The test goes on using the widget it fetched
    // before, so a redraw has to update that widget and not replace it.
    deliver("egu", lordRecord("u7", "Lord", {{"vip_status", Value(0)}}));
    EXPECT_FALSE(shown(profile, "Image_53"));
    EXPECT_EQ(textOf(profile, "Label_44"), text("160005"));
}

TEST_F(NewLordInfoLayerTest, EveryWaitForTheProfileEndsOnItsAnswerRefusalOrTimeOut) {
    // Three ways a wait can end. The time-out runs frames of one second, one more than the limit
    // holds, and delivers nothing.
    const struct {
        const char* label;
        std::function<void(LordStage&)> end;
    } cases[] = {
        {"answer", [](LordStage&) { deliver("egu", lordRecord("u7", "Lord")); }},
        {"refusal", [](LordStage&) { deliver("egu", {{"response_status", Value(500)}}); }},
        {"time-out", [](LordStage&) { step(1.0f, RequestWait::kTimeoutMs / 1000 + 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A connection of its own: the last case's request asked again awaits no answer on it.
        SFSClient::getInstance()->disconnect();
        NewLordInfoLayer* screen = open("u7");
        ASSERT_TRUE(screen->isRequestingLordInfo());
        c.end(*this);
        EXPECT_FALSE(screen->isRequestingLordInfo());
        EXPECT_EQ(screen->getLordInfoSpinner(), nullptr);
        EXPECT_FALSE(screen->getMaskLayer()->isVisible());
        // The screen asks again on the next opening.
        transport.clear();
        // The same player again: while a request waits this would send nothing, so one "gu" shows
        // that the wait has really ended.
        screen->updateLordInfo("u7");
        EXPECT_EQ(sent("gu").size(), 1u);
        scene->closeNewLordInfoLayer();
        step();
        transport.clear();
    }
}

TEST_F(NewLordInfoLayerTest, OpeningAnotherPlayerWhileWaitingShowsThatPlayer) {
    NewLordInfoLayer* screen = open("u7");
    screen->updateLordInfo("u7");
    // The transport is not cleared in this test, so the count covers the opening and the repeated
    // call together.
    EXPECT_EQ(sent("gu").size(), 1u);  // the same player: the request goes on
    screen->updateLordInfo("u8");
    EXPECT_EQ(sent("gu"), (std::vector<std::string>{"target_id=u7 ", "target_id=u8 "}));
    EXPECT_EQ(screen->getLordId(), "u8");
    // The reply for u7 arrives after the screen has moved on to u8. It must not be drawn, even
    // with the sheet loaded; otherwise u7's name would stand on u8's profile.
    deliver("egu", lordRecord("u7", "First"));
    sheetLoaded();
    deliver("egu", lordRecord("u8", "Second"));
    EXPECT_EQ(textOf(screen->getProfileWidget(), "Label_66"), "Second");
    EXPECT_EQ(scene->dump().find("First"), std::string::npos);
}

TEST_F(NewLordInfoLayerTest, AnyProfileChangeEndsTheWaitAndTheLaterAnswerRedraws) {
    NewLordInfoLayer* screen = openDrawn("u7", lordRecord("u7", "Lord", {{"power", Value(10)}}));
    // Asked again with the profile already drawn, so a wait runs while the old power, 10, is still
    // shown.
    screen->updateLordInfo("u7");
    ASSERT_TRUE(screen->isRequestingLordInfo());
    // A change of the own power and a posted update, neither of them the awaited reply. The update
    // ends the wait, yet the real answer that follows still has to be drawn: 10 becomes 2,500.
    deliver("ppower", {{"power", Value(5)}});
    engine::NotificationCenter::getInstance().postNotification("ui_lord_info_updated");
    EXPECT_FALSE(screen->isRequestingLordInfo());
    deliver("egu", lordRecord("u7", "Lord", {{"power", Value(2500)}}));
    EXPECT_EQ(textOf(screen->getProfileWidget(), "Label_41"), "2,500");
}

TEST_F(NewLordInfoLayerTest, TheHeadlineLineFollowsOwnerBlockListAndText) {
    // u9 is on the player's block list, which the last case needs.
    GameUser::getInstance()->updateBlacklistDatas(
        {{"blacklist", ValueVector{Value(ValueMap{{"id", Value(3)}, {"black_uid", Value("u9")}})}}});
    // An empty headline shows a prompt on the own profile and a blank label on another's. The
    // written one begins with digits that are also a text key and holds a bar, so it would change
    // if it were looked up or split on the way. The blocked player's "Hello" gets neither label
    // nor widget.
    const struct {
        const char* label;
        std::string id;
        std::string headline;
        bool labelShown;
        std::string labelText;
        bool widget;
    } cases[] = {
        {"own, empty", kPlayer, "", true, text("160001"), true},
        {"other, empty", "u7", "", true, "", true},
        {"other, written", "u7", "160002 is mine|really", false, "", true},  // the headline stands in for it
        {"blocked", "u9", "Hello", false, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        NewLordInfoLayer* screen = openDrawn(c.id, lordRecord(c.id, "Lord", {{"headlines", Value(c.headline)}}));
        engine::Widget* profile = screen->getProfileWidget();
        EXPECT_EQ(shown(profile, "Label_35"), c.labelShown);
        // The label's text counts only where the label is shown; in the other cases it is just
        // checked to be hidden.
        if (c.headline.empty() && c.labelShown) {
            EXPECT_EQ(textOf(profile, "Label_35"), c.labelText);
        }
        ASSERT_EQ(screen->getHeadlineWidget() != nullptr, c.widget);
        // What the player wrote shows as written.
        if (c.widget) {
            EXPECT_EQ(screen->getHeadlineWidget()->getText(), c.headline);
        }
        scene->closeNewLordInfoLayer();
        step();
    }
}

// The ticker runs through the headline's line; what shows of it stays on
// that line, at every moment of its round.
TEST_F(NewLordInfoLayerTest, TheScrollingHeadlineShowsOnlyWithinItsLine) {
    NewLordInfoLayer* screen = openDrawn(kPlayer, lordRecord(kPlayer, "Me", {{"headlines", Value("Hold the river.")}}));
    ASSERT_NE(screen->getHeadlineWidget(), nullptr);
    ASSERT_TRUE(screen->getHeadlineWidget()->isScrolling());
    // The seconds the ticker needs to run twice the clone's width. At a width of 300 and a speed
    // of 60, for example, that would be 10 seconds, looked at 20 times.
    const float round = 2 * screen->getHeadlineWidget()->getClone()->getContentSize().width /
                        AllianceHeadlineWidget::kSpeed;
    for (float at = 0; at < round; at += 0.5f) {
        std::string found;
        // The check covers the whole scene, but only findings that name Panel_36, the headline's
        // line, count here.
        for (const screen_check::Finding& finding : screen_check::checkScene(scene)) {
            if (finding.what.find("Panel_36") != std::string::npos) found += finding.what + "\n";
        }
        EXPECT_EQ(found, "") << "at " << at << " s";
        // Thirty frames of 1/60 second make the half second by which the loop's clock advances.
        // Change both together, or the reported time no longer fits the ticker.
        step(1.0f / 60, 30);
    }
}

TEST_F(NewLordInfoLayerTest, TheOwnHeadlineIsEditedAndSentOnceAndEachWaitEnds) {
    // Only the answer brings the alert and the new text. After a refusal or a time-out there is no
    // alert and "Old" stays.
    const struct {
        const char* label;
        std::function<void()> end;
        bool alert;
    } cases[] = {
        {"answer", [] { deliver("emuhl", {{"headlines", Value("Hold the line")}}); }, true},
        {"refusal", [] { deliver("emuhl", {{"response_status", Value(500)}}); }, false},
        {"time-out", [] { step(1.0f, RequestWait::kTimeoutMs / 1000 + 1); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        NewLordInfoLayer* screen = openDrawn(kPlayer, lordRecord(kPlayer, "Me", {{"headlines", Value("Old")}}));
        // Tapping the own headline's line opens the input with the present text in it, ready to be
        // edited.
        tap(screen->getProfileWidget(), "Panel_36");
        HeadLineTextInputWidget* input = screen->getHeadlineInput();
        ASSERT_NE(input, nullptr);
        EXPECT_TRUE(input->getEditBox()->isEditing());
        EXPECT_EQ(input->getText(), "Old");
        EXPECT_EQ(input->getEditBox()->getMaxLength(), NewLordInfoLayer::kHeadlineMaxLength);
        // The keyboard is closed and the transport cleared before the test hands in the finished
        // text itself, so the check below counts only what those two calls send.
        input->getEditBox()->closeKeyboard();
        step();
        transport.clear();
        screen->onCompleteEdit("Hold the line");
        // The second completion comes while the first is waiting and must not send the headline
        // again.
        screen->onCompleteEdit("Hold the line");
        EXPECT_EQ(sent("muhl"), std::vector<std::string>{"headlines=Hold the line "});
        EXPECT_TRUE(screen->isRequestingHeadline());
        EXPECT_NE(screen->getHeadlineSpinner(), nullptr);
        EXPECT_TRUE(screen->getMaskLayer()->isVisible());
        c.end();
        EXPECT_FALSE(screen->isRequestingHeadline());
        EXPECT_EQ(screen->getHeadlineSpinner(), nullptr);
        EXPECT_FALSE(screen->getMaskLayer()->isVisible());
        EXPECT_EQ(popupDump().find(text("A200033")) != std::string::npos, c.alert);
        EXPECT_EQ(screen->getHeadlineWidget()->getText(), c.alert ? "Hold the line" : "Old");
        // The popup layer outlives the profile. An alert left open by the answer would be found
        // again in the next case, which expects none.
        scene->getPopupLayer()->closeAllWindows();
        scene->closeNewLordInfoLayer();
        step();
    }
}

TEST_F(NewLordInfoLayerTest, AnotherPlayersPortraitAndHeadlineTakeNoAction) {
    NewLordInfoLayer* screen = openDrawn("u7", lordRecord("u7", "Lord"));
    // The popups are dumped before and after the two taps, so anything they opened would show as a
    // difference. On the own profile the tap on Panel_36 starts an edit.
    const std::string before = popupDump();
    tap(screen->getProfileWidget(), "Image_6");
    tap(screen->getProfileWidget(), "Panel_36");
    EXPECT_FALSE(screen->getHeadlineInput()->getEditBox()->isEditing());
    EXPECT_EQ(popupDump(), before);
}

TEST_F(NewLordInfoLayerTest, KingdomTitleRowsStopAtATitleWithoutDescriptionAndMoveTheTable) {
    // In the second case title 2 is not in the table, and the list ends there: title 3 is known
    // but gets no row, because the rows stop at the gap and don't skip it.
    const struct {
        const char* label;
        ValueVector titles;
        std::vector<std::string> names;
    } cases[] = {
        {"two titles",
         {Value(ValueMap{{"kingdom_title", Value(1)}, {"world_server_id", Value(12)}}),
          Value(ValueMap{{"kingdom_title", Value(3)}, {"world_server_id", Value(305)}})},
         {game::ui::getText("160017", std::vector<std::string>{"12", "King"}),
          game::ui::getText("160017", std::vector<std::string>{"305", "Duke|of the North"})}},
        {"the second has no description",
         {Value(ValueMap{{"kingdom_title", Value(1)}, {"world_server_id", Value(12)}}),
          Value(ValueMap{{"kingdom_title", Value(2)}, {"world_server_id", Value(20)}}),
          Value(ValueMap{{"kingdom_title", Value(3)}, {"world_server_id", Value(305)}})},
         {game::ui::getText("160017", std::vector<std::string>{"12", "King"})}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        NewLordInfoLayer* screen = openDrawn("u7", lordRecord("u7", "Lord", {{"kingdom_titles", Value(c.titles)}}));
        const auto& rows = screen->getKingdomTitleWidgets();
        ASSERT_EQ(rows.size(), c.names.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(textOf(rows[i], "Label_name"), c.names[i]);
            // Rows are 130 high and stack downwards below the profile: the first stands 130 under
            // it, the second 260.
            EXPECT_FLOAT_EQ(rows[i]->getPositionY(),
                            kViewHeight - getUIResourceMenuHeight() - 280 - 130 * static_cast<float>(i + 1));
        }
        // The table starts below the last row. Two titles put its top 280 + 260 = 540 under the
        // resource menu; with none it is 280.
        EXPECT_EQ(screen->getTableLayer()->getTopBorder(),
                  static_cast<int>(getUIResourceMenuHeight() + 280 + 130 * c.names.size()));
        // A redraw rebuilds the rows instead of adding to them.
        engine::NotificationCenter::getInstance().postNotification("ui_lord_info_updated");
        // The getter is called again, so the count is that of the redrawn rows.
        EXPECT_EQ(screen->getKingdomTitleWidgets().size(), c.names.size());
        scene->closeNewLordInfoLayer();
        step();
    }
}

TEST_F(NewLordInfoLayerTest, TheButtonsOpenTheirScreensForThePlayerShown) {
    // Each button is matched with the scene tag of the screen it has to open.
    const struct {
        const char* button;
        int tag;
    } cases[] = {{"Button_18", screen_tag::kUserCommentLayer},
                 {"Button_17", screen_tag::kMailWriteLayer},
                 {"Button_15", screen_tag::kGraveLayer}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        NewLordInfoLayer* screen = openDrawn("u7", lordRecord("u7", "Lord"));
        tap(screen->getProfileWidget(), c.button);
        EXPECT_NE(scene->getChildByTag(c.tag), nullptr);
        // Only the comment wall is also asked for its player: it has to be u7, the one shown, not
        // the viewer.
        if (c.tag == screen_tag::kUserCommentLayer) {
            auto* wall = dynamic_cast<UserCommentLayer*>(scene->getChildByTag(c.tag));
            ASSERT_NE(wall, nullptr);
            EXPECT_EQ(wall->getCommentUserId(), "u7");
        }
        // Clears the opened screen away, so the next case can't find a screen left over from this
        // one.
        scene->closeUILayers();
        step();
    }
}

}  // namespace
