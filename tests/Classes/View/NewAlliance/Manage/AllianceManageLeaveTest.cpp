// The quit and dismiss screens: their texts, the two confirmations a frame
// apart, the typed name of the dismissal taken as it stands, one request
// however often it is confirmed, and every wait ending on the answer, the
// refusal or the time-out with the button working again; success closes the
// screens beneath.

#include "Plugin/SFSClient.h"
#include "ManageStage.h"
#include "View/NewAlliance/Manage/AllianceManageDismissLayer.h"
#include "View/NewAlliance/Manage/AllianceManageQuitLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "ui/TextField.h"

namespace {

// Runs the quit and dismiss screens from opening to the end of the request. openQuit() and
// openDismiss() stack the screens as the game would, confirmQuit() and confirmDismiss() walk
// through the confirmations, and the test then supplies the server's answer or lets the time run
// out. member() must be called before opening, as it sets the alliance data the screens work on.
// quit() and dismiss() look the screen up anew each time, so null means it is closed.
class AllianceManageLeaveTest : public ManageStage {
protected:
    // The alliance screen goes beneath first, because a successful quit has to close it too.
    AllianceManageQuitLayer* openQuit() {
        scene->showNewAllianceLayer();
        scene->showAllianceManageQuitLayer();
        frames();
        return quit();
    }
    AllianceManageQuitLayer* quit() const {
        return dynamic_cast<AllianceManageQuitLayer*>(screenAt(screen_tag::kAllianceManageQuitLayer));
    }
    // Two screens go beneath here, the alliance screen and the manage screen, so that a successful
    // dismissal has all of them to close.
    AllianceManageDismissLayer* openDismiss() {
        scene->showNewAllianceLayer();
        scene->showNewAllianceManageLayer();
        scene->showAllianceManageDismissLayer();
        frames();
        return dismiss();
    }
    AllianceManageDismissLayer* dismiss() const {
        return dynamic_cast<AllianceManageDismissLayer*>(screenAt(screen_tag::kAllianceManageDismissLayer));
    }
    // The quit button through both confirmations.
    void confirmQuit() {
        tapNode(quit()->getConfirmButton());
        // The wrapper ends this helper at the first confirmation that fails, so the second is not
        // tried on a window that never came.
        ASSERT_NO_FATAL_FAILURE(confirm());
        ASSERT_NO_FATAL_FAILURE(confirm());
    }
    // The dismiss button through both confirmations to the typed name.
    void confirmDismiss(const std::string& typed) {
        tapNode(dismiss()->getConfirmButton());
        ASSERT_NO_FATAL_FAILURE(confirm());
        ASSERT_NO_FATAL_FAILURE(confirm());
        NewAlliancePopupLayer* popup = NewAlliancePopupLayer::getPopupLayer();
        ASSERT_NE(popup, nullptr);
        // The popup may be up without a text field, so the field is checked apart from the popup
        // itself.
        ASSERT_NE(popup->getTextField(), nullptr);
        popup->getTextField()->setString(typed);
        tapNode(popup->getTypedConfirmButton());
    }
    // Collects the labels in the order the tests list their texts; a missing or swapped line shows
    // up in the vector comparison.
    std::vector<std::string> shownLines(engine::Widget* popup) const {
        engine::Widget* panel = ui_get_child_widget(popup, "Panel_1");
        std::vector<std::string> out;
        for (const char* name : {"Label_3", "Label_6", "Label_7", "Label_8"}) out.push_back(textOf(panel, name));
        return out;
    }
};

TEST_F(AllianceManageLeaveTest, BothScreensShowTheirLinesAndButton) {
    member(3);
    ASSERT_NE(openQuit(), nullptr);
    EXPECT_EQ(shownLines(quit()->getPopupWidget()),
              (std::vector<std::string>{text("136600"), text("136601"), text("136602"), text("136603")}));
    EXPECT_EQ(quit()->getConfirmButton()->getTitleText(), text("B100255"));
    EXPECT_FALSE(shown(quit()->getPopupWidget(), "Panel_2"));
    EXPECT_FALSE(shown(quit()->getPopupWidget(), "Panel_3"));
    member(5);
    ASSERT_NE(openDismiss(), nullptr);
    EXPECT_EQ(shownLines(dismiss()->getPopupWidget()),
              (std::vector<std::string>{text("135182"), text("135183"), text("135184"), text("135185")}));
    EXPECT_EQ(dismiss()->getConfirmButton()->getTitleText(), text("B100021"));
}

TEST_F(AllianceManageLeaveTest, AQuitIsAskedTwiceSentOnceAndClosesTwoScreens) {
    member(3);
    ASSERT_NE(openQuit(), nullptr);
    // The steps of confirmQuit() are written out here to see that the first tap really brings up a
    // confirmation.
    tapNode(quit()->getConfirmButton());
    ASSERT_NE(confirmWindow(), nullptr);
    ASSERT_NO_FATAL_FAILURE(confirm());
    ASSERT_NO_FATAL_FAILURE(confirm());
    EXPECT_EQ(sentOf("qa").size(), 1u);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(quit()->getConfirmButton()));
    // While the spinner turns the button asks nothing and sends nothing.
    tapNode(quit()->getConfirmButton());
    EXPECT_EQ(confirmWindow(), nullptr);
    EXPECT_TRUE(sentOf("qa").empty());
    answer("eqa", {{"flag", true}});
    frames();
    EXPECT_EQ(quit(), nullptr);
    EXPECT_EQ(screenAt(screen_tag::kNewAllianceLayer), nullptr);
    EXPECT_EQ(AllianceDataManager::getInstance()->getMemberInfo()->getAllianceId(), "");
    // A successful quit is silent, whereas a successful dismissal leaves an alert.
    EXPECT_TRUE(alerts.empty());
}

TEST_F(AllianceManageLeaveTest, AQuitThatIsRefusedOrUnansweredLetsTheButtonWorkAgain) {
    const struct {
        const char* trace;
        bool refused;
    } cases[] = {{"refused", true}, {"unanswered", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        member(3);
        ASSERT_NE(openQuit(), nullptr);
        ASSERT_NO_FATAL_FAILURE(confirmQuit());
        ASSERT_EQ(sentOf("qa").size(), 1u);
        if (c.refused) refuse("eqa");
        else pastTimeOut();
        // The spinner on the button is also what blocks it, so it must be gone before the second
        // round of confirmations can send anything.
        EXPECT_FALSE(RequestingSprite::hasRequestingSprite(quit()->getConfirmButton()));
        EXPECT_NE(quit(), nullptr);
        ASSERT_NO_FATAL_FAILURE(confirmQuit());
        EXPECT_EQ(sentOf("qa").size(), 1u);
        scene->closeAllianceManageQuitLayer();
        frames();
    }
}

TEST_F(AllianceManageLeaveTest, TheTypedNameIsTheAllianceNameAsItStands) {
    // An alliance named like a text key is typed as named, not as the key's text.
    member(5, "B100033");
    ASSERT_NE(openDismiss(), nullptr);
    // "B100033" is both the alliance's name and a key in the text table. Typing the key's text
    // must fail, which shows that the name is compared raw and not looked up first.
    ASSERT_NO_FATAL_FAILURE(confirmDismiss(text("B100033")));
    EXPECT_TRUE(sentOf("ad").empty());
    EXPECT_EQ(alerts, (std::vector<std::string>{"W600014/W600015/B100033"}));
    ASSERT_TRUE(alerts.pressTop());
    // The typed-name popup is still up once the alert is pressed away, so the player can correct
    // the name without passing both confirmations again.
    NewAlliancePopupLayer* popup = NewAlliancePopupLayer::getPopupLayer();
    ASSERT_NE(popup, nullptr);
    popup->getTextField()->setString("B100033");
    tapNode(popup->getTypedConfirmButton());
    EXPECT_EQ(sentOf("ad").size(), 1u);
    EXPECT_TRUE(dismiss()->isDismissPending());
    EXPECT_NE(dismiss()->getWaitingSprite(), nullptr);
}

TEST_F(AllianceManageLeaveTest, ADismissalIsSentOnceAndEndsOnEveryKindOfAnswer) {
    const struct {
        const char* trace;
        // These lambdas capture nothing, as a plain function pointer demands, so one loop can run
        // every ending.
        void (*end)();
        bool closes;
    } cases[] = {
        {"accepted", [] { answer("ead", {{"flag", true}}); }, true},
        {"flag false", [] { answer("ead", {{"flag", false}}); }, false},
        {"refused", [] { refuse("ead"); }, false},
        {"unanswered", [] { pastTimeOut(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        // A connection of its own: the last case's dismissal sent again awaits no answer on it.
        SFSClient::getInstance()->disconnect();
        // The accepted case leaves its alert in the list, which would spoil the empty check of the
        // cases after it.
        alerts.clear();
        member(5, "Iron Wolves");
        ASSERT_NE(openDismiss(), nullptr);
        ASSERT_NO_FATAL_FAILURE(confirmDismiss("Iron Wolves"));
        ASSERT_EQ(sentOf("ad").size(), 1u);
        // A second typed confirmation while it waits sends nothing more.
        ASSERT_NO_FATAL_FAILURE(confirmDismiss("Iron Wolves"));
        EXPECT_TRUE(sentOf("ad").empty());
        c.end();
        frames();
        if (c.closes) {
            EXPECT_EQ(dismiss(), nullptr);
            EXPECT_EQ(screenAt(screen_tag::kNewAllianceManageLayer), nullptr);
            EXPECT_EQ(screenAt(screen_tag::kNewAllianceLayer), nullptr);
            EXPECT_EQ(alerts, (std::vector<std::string>{"A200050/A200051/B100033"}));
            // Success has closed all three screens, so the checks and the clean-up below have
            // nothing to work on.
            continue;
        }
        // "flag false" is an ordinary answer but must end like a refusal: the screen stays, the
        // wait is over and no alert appears.
        ASSERT_NE(dismiss(), nullptr);
        EXPECT_FALSE(dismiss()->isDismissPending());
        EXPECT_EQ(dismiss()->getWaitingSprite(), nullptr);
        EXPECT_TRUE(alerts.empty());
        // The screen may be confirmed again.
        ASSERT_NO_FATAL_FAILURE(confirmDismiss("Iron Wolves"));
        EXPECT_EQ(sentOf("ad").size(), 1u);
        // Closed from the top down, so that the next case stacks its screens from the start.
        scene->closeAllianceManageDismissLayer();
        scene->closeNewAllianceManageLayer();
        scene->closeNewAllianceLayer();
        frames();
    }
}

}  // namespace
