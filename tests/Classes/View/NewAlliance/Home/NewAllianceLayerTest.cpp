/*
 * Runs the alliance home inside a scene, with notifications posted by hand in place of the
 * server's answers, and checks the widgets, the popups and the requests sent. A test first puts
 * the player into the sample alliance, then opens the home, which leaves the fetch of the card
 * waiting, and then answers it; most checks need that answer, since the cards stay hidden until it
 * comes. The alliance store and the player's counters are shared with the screen, so a change
 * there shows only after a notification makes the screen read them again. Tests with several cases
 * keep one home open and reset the store between cases where the rank changes.
 */
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "2d/ScenePicture.h"
#include "AllianceHomeStage.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Constants/ui/widget_util.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/NewAlliance/Home/NewAllianceListLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/Widget/EditBoxInputRows.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "ui/Button.h"
#include "PictureFile.h"
#include "ScreenCheck.h"

namespace {

// The keys under which lowestRanks() gives the least rank for each function. The mail's key is 0,
// so 0 is a real function here and does not mean "none".
constexpr int kSloganFunction = 1614;
constexpr int kApplicantsFunction = 1601;
constexpr int kGiftFunction = 1615;
constexpr int kMailFunction = 0;

// Every test starts with the news and card switches off and with the same least ranks, so what a
// player may do depends on the rank given to joinSample().
class NewAllianceLayerTest : public AllianceHomeStage {
protected:
    void SetUp() override {
        AllianceHomeStage::SetUp();
        // The switches come after the base's setup, so the search paths saved for TearDown() are
        // those the base has left.
        useSwitches(false);
    }
    // Pairs of function and least rank. The gifts open from rank 2, the mail from 3, and the
    // slogan, the flag and the applicants from 4; the ranks in the cases below lie on both sides
    // of these limits.
    std::vector<std::pair<int, int>> lowestRanks() const override {
        return {{kChangeFlagFunction, 4}, {kSloganFunction, 4}, {kApplicantsFunction, 4}, {kGiftFunction, 2},
                {kMailFunction, 3}};
    }
    // The sample alliance as the server describes it, the player at the rank.
    void joinSample(int rank, const std::string& shortName = "IRN") {
        // The member record and the alliance record meet in the id "a42", which is also the id the
        // fetch sends. The rank goes in as the member's privilege.
        AllianceDataManager* store = AllianceDataManager::getInstance();
        store->addMemberInfo({{"id", "lord-1"}, {"alliance_id", "a42"}, {"privilege", rank}});
        store->addAlianceData({{"id", "a42"},
                               {"name", "Iron Wolves"},
                               {"short_name", shortName},
                               {"leader_nickname", "Ragna"},
                               {"power", 1234567},
                               {"member", 17},
                               {"slogan", "Hold the pass"},
                               {"language", "en"},
                               {"gift_level", 3},
                               {"banner1", 2},
                               {"banner2", 3},
                               {"banner3", 4}});
    }
    // Opens the home and lets the atlas callback run: the fetch is out.
    NewAllianceLayer* openHome() {
        scene->showNewAllianceLayer();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        frames();
        return home();
    }
    // Null while no home is open. The tests with several cases use this to open the home once and
    // go on with the same one.
    NewAllianceLayer* home() const {
        return dynamic_cast<NewAllianceLayer*>(screenAt(screen_tag::kNewAllianceLayer));
    }
    // The notice carries no data: the card is filled from the store, so joinSample() has to come
    // before it. The frames let the work run that the screen puts off to a later frame.
    void answerFetch() {
        engine::NotificationCenter::getInstance().postNotification("ui_get_alliance_info_ok");
        frames();
    }
    // Only the popup layer is searched, so a text of the home itself cannot be mistaken for an
    // alert.
    std::string popupDump() const { return scene->getPopupLayer()->dump(); }
    // A missing widget counts as dim. An expected false therefore does not prove that the button
    // exists; an expected true does.
    static bool bright(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isBright();
    }
};

TEST_F(NewAllianceLayerTest, OpeningFetchesTheCardUnderASpinnerAndTheAnswerFillsIt) {
    joinSample(3);
    NewAllianceLayer* screen = openHome();
    ASSERT_NE(screen, nullptr);
    // takeSent() hands over the requests and empties the record, so a later call gives just those
    // sent since. Some tests call it only to drop the opening fetch.
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "gai");
    EXPECT_EQ(sent[0].second.at("alliance_id").asString(), "a42");
    EXPECT_TRUE(screen->isInfoPending());
    ASSERT_NE(screen->getInfoSpinner(), nullptr);
    EXPECT_TRUE(screen->getDimmer()->isVisible());
    EXPECT_FALSE(screen->getLeaderCard()->isVisible());
    // The menu does not exist before the first answer; during later fetches it is merely hidden.
    EXPECT_EQ(screen->getMenu(), nullptr);
    // The angle is compared with that of one frame later, so the check asks only that the spinner
    // turns and not how fast.
    const float angle = screen->getInfoSpinner()->getRotation();
    frames(1);
    EXPECT_NE(screen->getInfoSpinner()->getRotation(), angle);

    int rewards = 0;
    // Counting begins before the answer is posted, so the zero below shows that the reward notice
    // does not go out within the answer's own call.
    count("ui_show_join_alliance_reward_effect", &rewards);
    engine::NotificationCenter::getInstance().postNotification("ui_get_alliance_info_ok");
    EXPECT_EQ(rewards, 0);  // posted on a later frame
    frames();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(screen->isInfoPending());
    EXPECT_EQ(screen->getInfoSpinner(), nullptr);
    EXPECT_FALSE(screen->getDimmer()->isVisible());
    // The numbers get thousands separators, the short name goes in brackets before the name, and
    // the gift level 3 is put into its text. Label names repeat between the cards, so each entry
    // also says in which card to look.
    const struct {
        engine::Widget* card;
        const char* name;
        std::string shows;
    } texts[] = {{screen->getLeaderCard(), "Label_6", text("135001")},
                 {screen->getLeaderCard(), "Label_10", "Ragna"},
                 {screen->getLeaderCard(), "Label_11", "1,234,567"},
                 {screen->getLeaderCard(), "Label_12", "17"},
                 {screen->getNameCard(), "Label_10", "(IRN)Iron Wolves"},
                 {screen->getNameCard(), "Label_9", game::ui::getText("135004", std::vector<std::string>{"3"})},
                 {screen->getButtonRow(), "Label_9", text("135005")}};
    for (const auto& t : texts) EXPECT_EQ(textOf(t.card, t.name), t.shows) << t.name;
    EXPECT_EQ(screen->getSloganHeadline()->getText(), "Hold the pass");
    EXPECT_EQ(pictureOf(screen->getLeaderCard(), "Image_16"), frame("flag_icon4"));
    for (engine::Widget* card : {screen->getLeaderCard(), screen->getNameCard(), screen->getButtonRow()}) {
        EXPECT_TRUE(card->isVisible());
    }
    ASSERT_NE(screen->getMenu(), nullptr);
    EXPECT_TRUE(screen->getMenu()->isVisible());
    EXPECT_EQ(screen->getMenu()->getItems().size(), 10u);
    // The cards sit under the resource bar, one below the other, the menu under them.
    EXPECT_EQ(NewAllianceListLayer::listTopBorder,
              static_cast<int>(getUIResourceMenuHeight() + screen->getLeaderCard()->getContentSize().height +
                               screen->getNameCard()->getContentSize().height +
                               screen->getButtonRow()->getContentSize().height));
    // Besides the single widgets, the scene as a whole has to contain the texts.
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("Ragna"), std::string::npos);
    EXPECT_NE(dump.find("Hold the pass"), std::string::npos);
}

// The slogan is longer than its line and scrolls through it. It is sampled over a whole round,
// because a copy could stick out of the line at one moment and not at another.
TEST_F(NewAllianceLayerTest, TheScrollingSloganShowsOnlyWithinItsLine) {
    joinSample(3);
    NewAllianceLayer* screen = openHome();
    ASSERT_NE(screen, nullptr);
    answerFetch();
    AllianceHeadlineWidget* slogan = screen->getSloganHeadline();
    ASSERT_NE(slogan, nullptr);
    // A slogan that stands still would pass the loop below without testing anything, so scrolling
    // is required first.
    ASSERT_TRUE(slogan->isScrolling());
    // A whole round of the ticker, both copies in turn.
    const float round = 2 * slogan->getClone()->getContentSize().width / AllianceHeadlineWidget::kSpeed;
    // The round is the time two copies need to pass. A copy 300 wide at a speed of 50 would take 2
    // * 300 / 50 = 12 s, which makes 24 samples half a second apart.
    for (float at = 0; at < round; at += 0.5f) {
        std::string found;
        for (const screen_check::Finding& finding : screen_check::checkScene(scene)) {
            // Findings elsewhere in the scene are left out; those on the slogan's panel are
            // gathered, so a failure lists them together with the time.
            if (finding.what.find("Panel_13") != std::string::npos) found += finding.what + "\n";
        }
        EXPECT_EQ(found, "") << "at " << at << " s";
        // Thirty frames are half a second at 60 frames a second, the same step the loop variable
        // takes. The two have to change together.
        frames(30);
    }
}

// With an empty short name the brackets go too: the card says "Iron Wolves" and not "()Iron
// Wolves".
TEST_F(NewAllianceLayerTest, AnAllianceWithoutShortNameShowsItsNameAlone) {
    joinSample(3, "");
    NewAllianceLayer* screen = openHome();
    answerFetch();
    EXPECT_EQ(textOf(screen->getNameCard(), "Label_10"), "Iron Wolves");
}

// The gift badge depends on the gifts alone. The applicants badge needs both an applicant and rank
// 4: rank 3 with 3 applicants shows none, nor does rank 4 with 0. The mail button depends on the
// rank alone and is dim at 2.
TEST_F(NewAllianceLayerTest, BadgesAndButtonsFollowTheCountersAndTheRank) {
    const struct {
        int rank;
        int gifts;
        int applicants;
        bool giftBadge;
        bool applicantsBadge;
        bool mailBright;
    } cases[] = {{3, 0, 0, false, false, true},  {4, 5, 0, true, false, true}, {4, 1234, 3, true, true, true},
                 {3, 2, 3, true, false, true}, {2, 0, 9, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank) + " gifts " + std::to_string(c.gifts) + " applicants " +
                     std::to_string(c.applicants));
        // The store is emptied before the player joins again, so the rank comes from this case and
        // not from the record of the one before.
        AllianceDataManager::getInstance()->resetAllData();
        joinSample(c.rank);
        setCounter("alliance_gift_nums", c.gifts);
        setCounter("alliance_applicant_nums", c.applicants);
        // The first case opens the home and answers its fetch; the later ones find it open with
        // nothing pending.
        NewAllianceLayer* screen = home() != nullptr ? home() : openHome();
        if (screen->isInfoPending()) answerFetch();
        // Setting a counter only changes the stored number; this notice makes the home read the
        // counters and the rank again.
        engine::NotificationCenter::getInstance().postNotification("ui_main_ui_updated");
        EXPECT_EQ(shown(screen->getNameCard(), "Image_7"), c.giftBadge);
        EXPECT_EQ(shown(screen->getNameCard(), "Label_8"), c.giftBadge);
        // The badge shows the full number with its separator, so 1234 gifts read "1,234".
        if (c.giftBadge) { EXPECT_EQ(textOf(screen->getNameCard(), "Label_8"), toThousandSeparatorString(c.gifts)); }
        EXPECT_EQ(shown(screen->getButtonRow(), "Image_9"), c.applicantsBadge);
        // The button and its badge share one condition, so the button is dim whenever no badge is
        // shown.
        EXPECT_EQ(bright(screen->getButtonRow(), "Button_3"), c.applicantsBadge);
        // The "3" fits because the one case with this badge has 3 applicants; a further case with
        // another number would need its own text here.
        if (c.applicantsBadge) { EXPECT_EQ(textOf(screen->getButtonRow(), "Label_10"), "3"); }
        EXPECT_EQ(bright(screen->getButtonRow(), "Button_2"), c.mailBright);
    }
}

// A tap on the slogan either opens the editor or raises the rank alert, never both and never
// neither. Rank 4 is the first that may edit.
TEST_F(NewAllianceLayerTest, TheSloganEditFollowsTheRank) {
    const struct {
        int rank;
        bool opens;
    } cases[] = {{4, true}, {5, true}, {3, false}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        AllianceDataManager::getInstance()->resetAllData();
        joinSample(c.rank);
        NewAllianceLayer* screen = home() != nullptr ? home() : openHome();
        if (screen->isInfoPending()) answerFetch();
        tap(screen->getNameCard(), "Panel_13");
        engine::EditBox* box = screen->getSloganInput()->getEditBox();
        EXPECT_EQ(box->isEditing(), c.opens);
        const std::string dump = popupDump();
        // The text has to be in the popups exactly when the editor did not open; a failure prints
        // the popups' content.
        EXPECT_EQ(dump.find(text("W300019")) != std::string::npos, !c.opens) << dump;
        if (c.opens) {
            // The editor starts from the current slogan, so the player changes it instead of
            // typing it anew.
            EXPECT_EQ(screen->getSloganInput()->getText(), "Hold the pass");
            EXPECT_EQ(box->getMaxLength(), NewAllianceLayer::kSloganMaxLength);
            // The editor has to be closed before the next case, or a lower rank would seem to have
            // opened it.
            box->closeKeyboard();
        }
        scene->getPopupLayer()->closeAllWindows();
        frames();
    }
}

// Each button is tried below its limit, where the alert comes up, and the gift button also at its
// limit of 2, where the gift screen opens. That case stands last because nothing here closes the
// opened screen again.
TEST_F(NewAllianceLayerTest, TheButtonsOpenTheirScreensOrTellTheRankIsTooLow) {
    const struct {
        const char* button;
        int rank;
        int tag;  // 0: the rank alert
    } cases[] = {{"Button_5", 1, 0}, {"Button_2", 2, 0}, {"Button_5", 2, screen_tag::kNewAllianceGiftLayer}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " rank " + std::to_string(c.rank));
        AllianceDataManager::getInstance()->resetAllData();
        joinSample(c.rank);
        NewAllianceLayer* screen = home() != nullptr ? home() : openHome();
        if (screen->isInfoPending()) answerFetch();
        // The gift button is on the name card and the mail button in the row below, so the name
        // alone does not tell where to look.
        engine::Widget* root = std::string(c.button) == "Button_5" ? screen->getNameCard() : screen->getButtonRow();
        // A dimmed button does not react: test the alert by its hit.
        if (auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(root, c.button))) button->setBright(true);
        tap(root, c.button);
        if (c.tag != 0) {
            EXPECT_NE(screenAt(c.tag), nullptr);
        } else {
            const std::string dump = scene->dump();
            EXPECT_NE(dump.find(text("W30012")), std::string::npos);
            // Closing the alert keeps its text out of the next case, which searches the whole
            // scene.
            scene->getPopupLayer()->closeAllWindows();
        frames();
        }
    }
}

// Rank 3 is the lowest that may write to the alliance. The compose screen has to open in its
// alliance mode and with no source mail set.
TEST_F(NewAllianceLayerTest, TheMailButtonOpensComposeForTheWholeAlliance) {
    joinSample(3);
    NewAllianceLayer* screen = openHome();
    answerFetch();
    // A dim button ignores the tap, so without this check a wrong brightness would show up only as
    // a missing compose screen.
    ASSERT_TRUE(bright(screen->getButtonRow(), "Button_2"));
    tap(screen->getButtonRow(), "Button_2");
    auto* compose = dynamic_cast<MailWriteLayer*>(screenAt(screen_tag::kMailWriteLayer));
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(compose->getWriteType(), MailWriteLayer::ALLIANCE_MAIL);
    EXPECT_EQ(compose->getSourceMailId(), 0);
}

// Even the highest rank used here cannot open the applicants while there are none, so the dimming
// follows the counter as well as the rank.
TEST_F(NewAllianceLayerTest, ADimmedApplicantsButtonCannotBePressed) {
    joinSample(5);
    setCounter("alliance_applicant_nums", 0);
    NewAllianceLayer* screen = openHome();
    answerFetch();
    tap(screen->getButtonRow(), "Button_3");
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceInvitationLayer), nullptr);
    setCounter("alliance_applicant_nums", 2);
    // The new counter takes effect with this notice; the same tap that did nothing before now
    // opens the screen.
    engine::NotificationCenter::getInstance().postNotification("ui_main_ui_updated");
    tap(screen->getButtonRow(), "Button_3");
    EXPECT_NE(screenAt(screen_tag::kNewAllianceInvitationLayer), nullptr);
}

// One change of the slogan can be out at a time. The screen keeps what it sent and stores it only
// when the server agrees, so the store and the headline change with the answer and not with the
// edit.
TEST_F(NewAllianceLayerTest, ASloganChangeIsSentOnceAndItsAnswerStoresIt) {
    joinSample(4);
    NewAllianceLayer* screen = openHome();
    answerFetch();
    // Drops the opening fetch, so the count below covers the slogan requests alone.
    takeSent();
    tap(screen->getNameCard(), "Panel_13");
    screen->getSloganInput()->getEditBox()->setText("");
    screen->onCompleteEdit("");  // an empty slogan is sent unchanged
    // The first change is still unanswered, so this one is dropped and not kept for later: one
    // request is sent, with the first text.
    screen->onCompleteEdit("second");
    auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, "as");
    EXPECT_EQ(sent[0].second.at("slogan").asString(), "");
    EXPECT_TRUE(screen->isSloganPending());
    EXPECT_NE(screen->getSloganSpinner(), nullptr);
    EXPECT_TRUE(screen->getDimmer()->isVisible());

    // The answer holds just the flag and no slogan, so the text that gets stored must be the one
    // the screen remembered.
    engine::ValueMap answer{{"flag", engine::Value(true)}};
    engine::NotificationCenter::getInstance().postNotification("ui_change_alliance_setting_ok", &answer);
    frames();
    EXPECT_FALSE(screen->isSloganPending());
    EXPECT_EQ(screen->getSloganSpinner(), nullptr);
    EXPECT_FALSE(screen->getDimmer()->isVisible());
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getSlogan(), "");
    EXPECT_EQ(screen->getSloganHeadline()->getText(), "");
}

// Both waits, the fetch and the slogan, are ended in each way they can fail. Afterwards the dimmer
// and the spinner have to be gone, the stored slogan unchanged, and the same request possible
// again.
TEST_F(NewAllianceLayerTest, EveryWaitEndsOnItsRefusalOrAfterThirtySeconds) {
    const struct {
        const char* what;
        bool slogan;
        const char* refusal;  // null: the time-out
    } cases[] = {{"fetch refused", false, "ui_get_alliance_info_error"},
                 {"fetch timed out", false, nullptr},
                 {"slogan refused", true, "ui_change_alliance_setting_error"},
                 {"slogan timed out", true, nullptr},
                 {"slogan answered no", true, "ui_change_alliance_setting_ok"}};
    joinSample(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the first case the fetch is already out from opening the home; the later ones find
        // the home idle and start their wait themselves.
        NewAllianceLayer* screen = home() != nullptr ? home() : openHome();
        if (c.slogan) {
            if (screen->isInfoPending()) answerFetch();
            screen->onCompleteEdit("Onwards");
        } else if (!screen->isInfoPending()) {
            screen->doUpdateAllianceInfo();
        }
        // Drops the request that started the wait, so the count further down sees the repeated one
        // alone.
        takeSent();
        // Picks the wait this case is about, so the checks before and after the end read the same
        // for both kinds.
        auto pending = [&] { return c.slogan ? screen->isSloganPending() : screen->isInfoPending(); };
        ASSERT_TRUE(pending());
        if (c.refusal != nullptr) {
            engine::ValueMap answer{{"flag", engine::Value(false)}};
            engine::NotificationCenter::getInstance().postNotification(c.refusal, &answer);
            frames();
        } else {
            // At 60 frames a second this is 29 s, still within the wait. The 120 frames after it
            // bring the time to 31 s, past the limit of 30.
            frames(60 * 29);
            EXPECT_TRUE(pending());
            frames(60 * 2);
        }
        EXPECT_FALSE(pending());
        EXPECT_FALSE(screen->getDimmer()->isVisible());
        EXPECT_EQ(c.slogan ? screen->getSloganSpinner() : screen->getInfoSpinner(), nullptr);
        // "Onwards" was sent in the slogan cases but never agreed to, so it must not have reached
        // the store.
        EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getSlogan(), "Hold the pass");
        // The control works again.
        if (c.slogan) {
            screen->onCompleteEdit("Again");
        } else {
            screen->doUpdateAllianceInfo();
        }
        int again = 0;
        // Only the command of this case is counted, so other traffic does not disturb the result.
        // A wait that had not really ended would block the repeat and leave the count at 0.
        for (const auto& request : takeSent()) again += request.first == (c.slogan ? "as" : "gai") ? 1 : 0;
        EXPECT_EQ(again, 1);
        // The repeated request opened a new wait. It is refused here, so that the next case does
        // not start with a request still out.
        if (c.slogan) {
            engine::NotificationCenter::getInstance().postNotification("ui_change_alliance_setting_error");
        } else {
            engine::NotificationCenter::getInstance().postNotification("ui_get_alliance_info_error");
        }
        frames();
    }
}

// An answer counts only while the screen waits for one. The same notices can come from requests
// made elsewhere and must neither redraw the card nor overwrite the stored slogan.
TEST_F(NewAllianceLayerTest, AnAnswerNobodyHereAskedForChangesNothing) {
    joinSample(3);
    NewAllianceLayer* screen = openHome();
    answerFetch();
    // The store is changed without telling the screen. Had the second answer been taken, the
    // headline would show this text instead of the old one.
    AllianceDataManager::getInstance()->getAllianceData()->setSlogan("changed elsewhere");
    int rewards = 0;
    // Counting starts after the first answer, whose own reward notice is therefore not included.
    count("ui_show_join_alliance_reward_effect", &rewards);
    answerFetch();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(screen->getSloganHeadline()->getText(), "Hold the pass");
    engine::ValueMap answer{{"flag", engine::Value(true)}};
    // The flag says yes but no slogan is out. Taking the answer would replace the stored text with
    // whatever the screen last held.
    engine::NotificationCenter::getInstance().postNotification("ui_change_alliance_setting_ok", &answer);
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getSlogan(), "changed elsewhere");
}

// Each of these notices can make the card out of date, so each starts a new fetch, and the menu
// stays hidden until it is answered.
TEST_F(NewAllianceLayerTest, RankAndFlagChangesFetchTheCardAgain) {
    joinSample(3);
    NewAllianceLayer* screen = openHome();
    answerFetch();
    for (const char* name : {"ui_alliance_info_refresh", "ui_alliance_kick_member_ok",
                             "ui_alliance_transfer_leadership_ok", "ui_modify_alliance_member_privilege_ok",
                             "ui_alliance_flag_changed"}) {
        SCOPED_TRACE(name);
        takeSent();
        engine::NotificationCenter::getInstance().postNotification(name);
        // Checked with no frame in between: the fetch starts within the notice itself.
        EXPECT_TRUE(screen->isInfoPending());
        EXPECT_FALSE(screen->getMenu()->isVisible());
        engine::NotificationCenter::getInstance().postNotification(name);  // one fetch at a time
        auto sent = takeSent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, "gai");
        // The answer ends this wait before the next notice of the loop, which would otherwise be
        // swallowed as a second fetch.
        answerFetch();
        EXPECT_TRUE(screen->getMenu()->isVisible());
    }
}

// The home of a member of the sample alliance is drawn (to
// KC_ALLIANCE_HOME_PICTURE when set, which is how the picture under
// docs/pictures is made).
TEST_F(NewAllianceLayerTest, TheHomeOfAMemberIsDrawn) {
    joinSample(3);
    // The counters are set before the home opens, so they are there when it is first filled; 4
    // gifts are enough for the gift badge at this rank.
    setCounter("alliance_gift_nums", 4);
    setCounter("alliance_help_times", 2);
    openHome();
    answerFetch();
    // The card has to be answered before this, or the picture would show the spinner and the
    // dimmer in place of the cards.
    const engine::ScenePictureResult result = picture_file::write(scene, "KC_ALLIANCE_HOME_PICTURE", "alliance_home");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
}

}  // namespace
