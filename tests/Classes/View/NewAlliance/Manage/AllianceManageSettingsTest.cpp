// The language, flag and recruitment screens: what each shows on opening,
// one request however often it is tapped, the record changed only by an
// answer that accepts, and every wait ending on the answer, the refusal or
// the time-out with its control working again.

#include "../../../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "ManageStage.h"
#include "Plugin/SFSClient.h"
#include "View/NewAlliance/Join/NewAllianceFlagLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/NewAlliance/Manage/AllianceManageFlagLayer.h"
#include "View/NewAlliance/Manage/AllianceManageLanguageLayer.h"
#include "View/NewAlliance/Manage/AllianceManageRecruitLayer.h"

namespace {

// How a wait may end besides an accepting answer.
struct WaitEnd {
    // Label given to SCOPED_TRACE, so a failure inside a loop names the ending it happened in.
    const char* trace;
    // A plain function pointer is enough, because the lambdas in the table capture nothing and
    // convert to it.
    void (*end)();
};
// Both tests of a change that is not accepted run all three endings: an answer whose flag is
// false, a refusal and the time-out. Each must leave the same state behind, so an ending added
// here is checked on the language and the recruitment screen alike.
const WaitEnd kWaitEnds[] = {{"flag false", [] { ManageStageEnds::answerFlag(false); }},
                             {"refused", [] { ManageStageEnds::refuseSetting(); }},
                             {"unanswered", [] { ManageStageEnds::timeOut(); }}};

class AllianceManageSettingsTest : public ManageStage {
protected:
    // Writes the code into the record before showing the screen, because the list takes its first
    // selection from the record. The frames that follow let the screen come up before it is looked
    // up. The result is null when no such screen is there, so callers assert on it first.
    AllianceManageLanguageLayer* openLanguage(const std::string& code) {
        member(4);
        AllianceDataManager::getInstance()->getAllianceData()->setLanguage(code);
        scene->showAllianceManageLanguageLayer();
        frames();
        return language();
    }
    // Looks the screen up by its tag on every call instead of keeping a pointer. After the screen
    // has closed it gives null, which is how the tests see the closing, and no stale pointer is
    // used.
    AllianceManageLanguageLayer* language() const {
        return dynamic_cast<AllianceManageLanguageLayer*>(screenAt(screen_tag::kAllianceManageLanguageLayer));
    }
    // Same order as openLanguage: membership, then the record's value, then the screen, so that
    // the box is drawn from isOpen.
    AllianceManageRecruitLayer* openRecruit(int isOpen) {
        member(4);
        AllianceDataManager::getInstance()->getAllianceData()->setIsOpen(isOpen);
        scene->showAllianceManageRecruitLayer();
        frames();
        return recruit();
    }
    AllianceManageRecruitLayer* recruit() const {
        return dynamic_cast<AllianceManageRecruitLayer*>(screenAt(screen_tag::kAllianceManageRecruitLayer));
    }
    // Reads the shared record rather than the screen, so it still works once the screen is gone.
    static std::string recordLanguage() { return AllianceDataManager::getInstance()->getAllianceData()->getLanguage(); }
};

TEST_F(AllianceManageSettingsTest, TheLanguageScreenSendsTheSelectedCodeOnceAndStoresItWhenAccepted) {
    ASSERT_NE(openLanguage("de"), nullptr);
    const auto [key, code] = language()->getLanguageList()->getSelectLanguageCode();
    EXPECT_EQ(code, "de");
    // The caption is the button's own title, checked on the next line; a lookup of Button_3
    // beneath the button is expected to find nothing.
    EXPECT_EQ(textOf(language()->getConfirmButton(), "Button_3"), "<missing>");
    EXPECT_EQ(language()->getConfirmButton()->getTitleText(), text("135044"));
    // Two quick taps: one request, the second tap taken and ignored.
    tapNode(language()->getConfirmButton());
    // No frame or answer comes between the taps, so the second one meets a wait that is still
    // open.
    tapNode(language()->getConfirmButton());
    const auto sent = sentOf("as");
    // An assertion that stops the test, since the next line indexes the first entry.
    ASSERT_EQ(sent.size(), 1u);
    // Compares the whole map, so an extra parameter in the request would fail here too.
    EXPECT_EQ(sent[0].second, (engine::ValueMap{{"language", "de"}}));
    EXPECT_TRUE(language()->isWaiting());
    EXPECT_NE(language()->getWaitingSprite(), nullptr);
    answer("eas", {{"flag", true}});
    frames();
    // An accepting answer closes the screen by itself; nothing in the test asks for it.
    EXPECT_EQ(language(), nullptr);
    EXPECT_EQ(recordLanguage(), "de");
}

TEST_F(AllianceManageSettingsTest, ALanguageTheServerDoesNotAcceptLeavesTheRecordAndTheButtonWorksAgain) {
    for (const WaitEnd& c : kWaitEnds) {
        SCOPED_TRACE(c.trace);
        // A connection of its own: the last case's request sent again awaits no answer on it.
        SFSClient::getInstance()->disconnect();
        ASSERT_NE(openLanguage("en"), nullptr);
        // The selection has to differ from the record. With "en" stored and "fr" sent, finding
        // "en" afterwards shows that the sent code was not written.
        language()->getLanguageList()->setCurSelectLanguageCode("fr");
        tapNode(language()->getConfirmButton());
        ASSERT_EQ(sentOf("as").size(), 1u);
        c.end();
        // Unlike an accepted change, the screen stays open, so the player can try again. Stopping
        // here also protects the calls on language() below.
        ASSERT_NE(language(), nullptr);
        EXPECT_FALSE(language()->isWaiting());
        EXPECT_EQ(language()->getWaitingSprite(), nullptr);
        // The record keeps the language it had.
        EXPECT_EQ(recordLanguage(), "en");
        tapNode(language()->getConfirmButton());
        // One again, not two: sentOf counts the requests since it was last asked, so this is the
        // second tap's own request.
        EXPECT_EQ(sentOf("as").size(), 1u);
        // That second request is still unanswered when the screen closes, which is why the next
        // round starts by disconnecting.
        scene->closeAllianceManageLanguageLayer();
        frames();
    }
}

// An accepting answer does not reach a language screen that has another screen above it. The wait
// then has just its time-out left to end it, and without that the button would stay blocked.
TEST_F(AllianceManageSettingsTest, AnAnswerWhileTheLanguageScreenIsCoveredLeavesItWaitingUntilTheTimeOut) {
    ASSERT_NE(openLanguage("en"), nullptr);
    tapNode(language()->getConfirmButton());
    scene->showAllianceManageRecruitLayer();
    // The covering screen must be up before the answer arrives, otherwise the language screen
    // would take the answer and close.
    frames();
    answer("eas", {{"flag", true}});
    EXPECT_TRUE(language()->isWaiting());
    EXPECT_EQ(recordLanguage(), "en");
    pastTimeOut();
    EXPECT_FALSE(language()->isWaiting());
}

TEST_F(AllianceManageSettingsTest, TheFlagScreenShowsTheFlagAndTheCostAndRedrawsAfterTheEditor) {
    TableDatabaseFile tables;
    // The fourth value has a fraction on purpose: 2000.7 must appear as 2000 in the label, so it
    // is cut off, not rounded to 2001.
    ASSERT_TRUE(tables.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="data_config">
    <row id="alliance_cost" k1="500" k2="200" k3="0" k4="2000.7"/>
  </table>
</database>
)"));
    // Loads the table just written. It has to come before the screen opens, because the cost is
    // put in the label while the screen is being set up.
    ConfigManager::getInstance()->loadConfig();
    // The 2 passed here is the flag's shape: it comes back as the picture flag_bg2_0 and as the
    // editor's getShape().
    joinAlliance(4, 2, 3, 4);
    scene->showAllianceManageFlagLayer();
    frames();
    auto* flag = dynamic_cast<AllianceManageFlagLayer*>(screenAt(screen_tag::kAllianceManageFlagLayer));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(textOf(flag->getContentWidget(), "Label_1"), game::ui::getText("135107", std::vector<std::string>{"2000"}));
    EXPECT_EQ(textOf(flag->getContentWidget(), "Label_3"), text("135180"));
    EXPECT_FALSE(shown(flag->getContentWidget(), "Button_4"));
    EXPECT_EQ(pictureOf(flag->getFlagPanel(), "Image_31"), frame("flag_bg2_0"));
    EXPECT_EQ(pictureOf(flag->getFlagPanel(), "Image_33"), frame("flag_icon4"));
    // The change button opens the editor on the alliance's flag, above this screen.
    tapNode(flag->getChangeButton());
    auto* editor = dynamic_cast<NewAllianceFlagLayer*>(screenAt(screen_tag::kNewAllianceFlagLayer));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isOwnAllianceMode());
    EXPECT_EQ(editor->getShape(), 2);
    // The editor lies on top and does not replace this screen, so the flag pointer stays usable
    // for the redraw below.
    EXPECT_NE(screenAt(screen_tag::kAllianceManageFlagLayer), nullptr);
    // The editor stores a new flag and tells of it: the screen draws it.
    std::shared_ptr<AllianceData> alliance = AllianceDataManager::getInstance()->getAllianceData();
    // Shape and icon are both written before the notification. The notification carries no data,
    // so the screen has to read the record when it hears it, and a value set later would not be
    // drawn.
    alliance->setFlagShape(5);
    alliance->setFlagIcon(7);
    engine::NotificationCenter::getInstance().postNotification("ui_alliance_flag_changed");
    // Shape 5 and icon 7 give flag_bg5_0 and flag_icon7, where the screen first showed shape 2 and
    // icon 4.
    EXPECT_EQ(pictureOf(flag->getFlagPanel(), "Image_31"), frame("flag_bg5_0"));
    EXPECT_EQ(pictureOf(flag->getFlagPanel(), "Image_33"), frame("flag_icon7"));
}

TEST_F(AllianceManageSettingsTest, TheRecruitmentBoxSendsTheOppositeAndTurnsOnlyWhenAccepted) {
    // Each row holds the stored value, whether the box is marked, the value sent and the value
    // stored afterwards. Only 1 counts as open: 1 is marked and sends 0, while 0 and 2 are both
    // unmarked and send 1.
    const struct {
        int isOpen;
        bool marked;
        int sent;
        int after;
    } cases[] = {{1, true, 0, 0}, {0, false, 1, 1}, {2, false, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE("is_open " + std::to_string(c.isOpen));
        ASSERT_NE(openRecruit(c.isOpen), nullptr);
        EXPECT_EQ(shown(recruit()->getRecruitPanel(), "Image_4"), c.marked);
        EXPECT_EQ(textOf(recruit()->getRecruitPanel(), "Label_5"), text("135105"));
        tapNode(recruit()->getCheckBox());
        // Tapped a second time before any answer. Had this tap counted, a second request would
        // show up below.
        tapNode(recruit()->getCheckBox());
        const auto sent = sentOf("as");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].second, (engine::ValueMap{{"is_open", c.sent}}));
        EXPECT_NE(recruit()->getSpinner(), nullptr);
        // The mark and the record are checked right after the answer without closing anything:
        // this screen stays open when accepted, unlike the language screen.
        answer("eas", {{"flag", true}});
        EXPECT_FALSE(recruit()->isWaiting());
        // The mark turns with the answer, not with the tap. For a stored 2 it goes from unmarked
        // to marked and the record becomes 1.
        EXPECT_EQ(shown(recruit()->getRecruitPanel(), "Image_4"), !c.marked);
        EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getIsOpen(), c.after);
        // Closed so that the next row's value is read by a freshly opened screen.
        scene->closeAllianceManageRecruitLayer();
        frames();
    }
}

TEST_F(AllianceManageSettingsTest, ARecruitmentChangeNotAcceptedKeepsTheMarkAndTheBoxWorksAgain) {
    for (const WaitEnd& c : kWaitEnds) {
        SCOPED_TRACE(c.trace);
        // A connection of its own: the last case's request sent again awaits no answer on it.
        SFSClient::getInstance()->disconnect();
        // Opened with 1, so the mark is showing; a box that turned at the tap would have lost it
        // by the time it is checked.
        ASSERT_NE(openRecruit(1), nullptr);
        tapNode(recruit()->getCheckBox());
        ASSERT_EQ(sentOf("as").size(), 1u);
        c.end();
        EXPECT_FALSE(recruit()->isWaiting());
        EXPECT_EQ(recruit()->getSpinner(), nullptr);
        EXPECT_TRUE(shown(recruit()->getRecruitPanel(), "Image_4"));
        EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getIsOpen(), 1);
        tapNode(recruit()->getCheckBox());
        // The box takes a tap again once the wait is over, and exactly one new request goes out.
        EXPECT_EQ(sentOf("as").size(), 1u);
        scene->closeAllianceManageRecruitLayer();
        frames();
    }
}

TEST_F(AllianceManageSettingsTest, AnotherScreensSettingAnswerChangesNothingUnlessTheBoxWaits) {
    ASSERT_NE(openRecruit(0), nullptr);
    // The language, recruitment and announcement screens all send "as" and are answered by "eas",
    // so an accepting answer may belong to another screen. Here no tap came first, and the box
    // must neither turn nor write 1 to the record.
    answer("eas", {{"flag", true}});
    EXPECT_FALSE(shown(recruit()->getRecruitPanel(), "Image_4"));
    EXPECT_EQ(AllianceDataManager::getInstance()->getAllianceData()->getIsOpen(), 0);
}

}  // namespace
