// The create-account window on the common popup host, typed into through
// the keyboard and tapped through the view: the input check, the binding
// request with the password's digest, the answers, the time-out, and the
// terms window that leads to it.

#include <string>
#include <vector>

#include "AccountStage.h"
#include "Constants/AccountConstants.h"
#include "LogCapture.h"
#include "Plugin/Security/MD5Util.h"
#include "View/Account/CreateJUXAccountWindow.h"
#include "View/Account/LawsInfoConfirmWindow.h"
#include "View/Widget/RequestingSprite.h"

namespace {

using engine::Value;
using engine::ValueMap;

// The window is reached through the common popup host, as in play, so showing, hiding and
// switching windows are part of what these tests check.
class CreateJUXAccountWindowTest : public account_test::Stage {
protected:
    // The step lets the host put the window up before it is looked for. A repeated call can bring
    // back a window that still holds the earlier input, so tests that reopen it erase the boxes
    // first.
    CreateJUXAccountWindow* open() {
        CommonPopupLayer::showCreateJUXAccount();
        step();
        return find<CreateJUXAccountWindow>();
    }
    // Fills the three boxes as typed.
    void fill(CreateJUXAccountWindow* w, const std::string& email, const std::string& password,
              const std::string& confirm) {
        // Goes through the boxes themselves, not the window's handler, so the input check runs as
        // it does for a player.
        type(w->getEmailBox(), email);
        type(w->getPasswordBox(), password);
        type(w->getConfirmBox(), confirm);
    }
};

// One set of inputs with the state the window must reach once all three boxes are filled.
struct CheckCase {
    const char* label;
    const char* email;
    const char* password;
    const char* confirm;
    // Text key expected in the warning label; empty when nothing is to be warned about.
    const char* warning;
    // Whether the confirm button may be tapped. It is separate from the warning: a missing address
    // greys the button without a message.
    bool bright;
};

TEST_F(CreateJUXAccountWindowTest, TheInputCheckWarnsAndGreysUntilTheInputIsGood) {
    // The length rule comes before the comparison: 1234567 without a confirmation breaks both, yet
    // shows 202625 (too short). 12345678 against 12345679 passes the length and shows 202624 (not
    // equal). In the stray-byte rows the confirmation is left empty on purpose, so 202624 proves
    // that the password counted as eight: four stray bytes plus abcd make 8, and one cut sequence
    // plus abcdefg makes 8, but plus abcdef only 7. The literals are split because a hex escape
    // would otherwise swallow the letters after it.
    const CheckCase cases[] = {
        {"empty window", "", "", "", "", false},
        {"seven characters, no confirmation", "a@b.c", "1234567", "", "202625", false},
        {"eight characters, no confirmation", "a@b.c", "12345678", "", "202624", false},
        {"seven characters confirmed are still too short", "a@b.c", "1234567", "1234567", "202625", false},
        {"confirmation differs", "a@b.c", "12345678", "12345679", "202624", false},
        {"confirmed but no address", "", "12345678", "12345678", "", false},
        {"good", "a@b.c", "12345678", "12345678", "", true},
        {"only spaces are text", " ", "        ", "        ", "", true},
        // Characters, not bytes: seven two-byte letters are too short, eight are enough.
        {"seven wide characters", "a@b.c", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "202625", false},
        {"eight wide characters", "a@b.c", "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD",
         "\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD", "", true},
        // As the edit box counts them: each invalid part is one character.
        {"eight characters, four of them stray bytes", "a@b.c", "\x80\x80\xBF\xE4" "abcd", "", "202624", false},
        {"eight characters, a cut sequence among them", "a@b.c", "\xF0\x9F\x98" "abcdefg", "", "202624", false},
        {"seven characters, a cut sequence among them", "a@b.c", "\xF0\x9F\x98" "abcdef", "", "202625", false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.label);
        CreateJUXAccountWindow* w = open();
        ASSERT_NE(w, nullptr);
        // The rounds can share one window that keeps its input, so without erasing, a row would
        // start from the text of the row before.
        erase(w->getEmailBox());
        erase(w->getPasswordBox());
        erase(w->getConfirmBox());
        fill(w, c.email, c.password, c.confirm);
        EXPECT_EQ(w->getEmail(), c.email);
        EXPECT_EQ(textOf(w->getRootWidget(), "Label_w"), c.warning);
        // The label stays visible even when its text is empty; warnings come and go by text, not
        // by visibility.
        EXPECT_TRUE(shown(w->getRootWidget(), "Label_w"));
        EXPECT_EQ(bright(w->getRootWidget(), "Button_right"), c.bright);
    }
}

// The layout's text fields only mark the places; real edit boxes are put over them and must carry
// the right tag, flag and look.
TEST_F(CreateJUXAccountWindowTest, BoxesTakeTheFieldsPlacesWithTheirKeyboards) {
    CreateJUXAccountWindow* w = open();
    ASSERT_NE(w, nullptr);
    engine::Widget* r = w->getRootWidget();
    EXPECT_EQ(textOf(r, "Label_table"), "202617");
    EXPECT_EQ(titleOf(r, "Button_right"), "B100226");
    EXPECT_EQ(titleOf(r, "Button_left"), "B100034");
    // The tag matters most here, since the window sorts typed text into its fields by it.
    struct Row {
        engine::EditBox* box;
        const char* panel;
        int tag;
        engine::EditBox::InputFlag flag;
        const char* placeholder;
    } rows[] = {
        {w->getEmailBox(), "Panel_email", 1001, engine::EditBox::InputFlag::InitialCapsSentence, "202622"},
        {w->getPasswordBox(), "Panel_password1", 1002, engine::EditBox::InputFlag::Password, "202623"},
        {w->getConfirmBox(), "Panel_password2", 1003, engine::EditBox::InputFlag::Password, "202623"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.panel);
        ASSERT_NE(row.box, nullptr);
        engine::Widget* panel = ui_get_child_widget(r, row.panel);
        EXPECT_EQ(row.box->getParent(), panel);
        // Each of the three panels has a child of this same name, so the search starts at the
        // panel and not at the root, where it could find another panel's field.
        EXPECT_FALSE(ui_get_child_widget(panel, "TextField_email")->isVisible());
        EXPECT_EQ(row.box->getTag(), row.tag);
        EXPECT_EQ(row.box->getInputFlag(), row.flag);
        EXPECT_EQ(row.box->getPlaceholder(), row.placeholder);
        EXPECT_EQ(row.box->getBackgroundFrameName(), "build_new_9patch_03.png");
        EXPECT_EQ(row.box->getFontColor(), engine::Color4B(0, 0, 0, 255));
        EXPECT_EQ(row.box->getPlaceholderFontColor(), engine::Color4B(119, 119, 119, 255));
        EXPECT_EQ(row.box->getReturnType(), engine::EditBox::ReturnType::Done);
    }
}

TEST_F(CreateJUXAccountWindowTest, ConfirmSendsTheBindingWithTheDigestOnceAndNoSecretIsLogged) {
    // Made before the window opens, so the opening, the typing and the sending are all covered by
    // the search at the end.
    LogCapture log;
    CreateJUXAccountWindow* w = open();
    ASSERT_NE(w, nullptr);
    fill(w, "lord@castle.cd", "kingdom-pass", "kingdom-pass");
    engine::Widget* confirm = w->getConfirmButton();
    // Checked first, because a grey button would make the taps below do nothing and the count
    // would fail for another reason.
    ASSERT_TRUE(confirm->isBright());
    tapOn(confirm);
    tapOn(confirm);  // greyed under the spinner
    const auto sent = sentOf(CMD_BINDING_ACCOUNT);
    // Two taps, one request: the second must not send the binding again.
    ASSERT_EQ(sent.size(), 1u);
    const ValueMap& params = sent[0].getParams();
    // 2 marks this address binding; the account centre's Facebook unbinding carries 4.
    EXPECT_EQ(params.at("binding_type").asInt(), 2);
    EXPECT_EQ(params.at("binding_account").asString(), "lord@castle.cd");
    // Computed here from the plain password, so the request is compared with an independent value.
    const std::string digest = md5_hex(std::string("kingdom-pass"));
    EXPECT_EQ(params.at("binding_password").asString(), digest);
    EXPECT_FALSE(confirm->isBright());
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(confirm));
    // The window waits for the server's answer instead of closing on the tap.
    EXPECT_TRUE(w->isVisible());
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("kingdom-pass"), std::string::npos) << line;
        // The digest is what is sent in place of the password, so it must stay out of the log just
        // as the plain text must.
        EXPECT_EQ(line.find(digest), std::string::npos) << line;
    }
}

TEST_F(CreateJUXAccountWindowTest, AcceptedBindingOpensTheVerifyNoticeWithTheAddress) {
    CreateJUXAccountWindow* w = open();
    ASSERT_NE(w, nullptr);
    fill(w, "lord@castle.cd", "kingdom-pass", "kingdom-pass");
    tapOn(w->getConfirmButton());
    // The answer repeats the address and the binding type; status 0 means the binding was
    // accepted.
    answer(ANSWER_BINDING_ACCOUNT,
           {{"status", Value(0)}, {"binding_type", Value(2)}, {"binding_account", Value("lord@castle.cd")}});
    step();
    EXPECT_FALSE(w->isVisible());
    // Restored although the window is now hidden, because the same window can be shown again and
    // would otherwise come back with a dead button.
    EXPECT_TRUE(w->getConfirmButton()->isBright());
    EXPECT_EQ(hostKind(), CommonPopupLayer::kVerifyEmail);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(CreateJUXAccountWindowTest, RefusalsShowTheAlertOfTheirStatusAndHideTheWindow) {
    // Statuses 5 and 55 each have their own pair of texts; status 1 shows the third pair.
    const struct {
        int status;
        const char* title;
        const char* text;
    } cases[] = {{5, "W300048", "W300049"}, {55, "W300070", "W300071"}, {1, "W300050", "W300051"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Emptied in each round, because the checks below count one alert and read the first
        // entry.
        alerts.clear();
        CreateJUXAccountWindow* w = open();
        ASSERT_NE(w, nullptr);
        erase(w->getEmailBox());
        erase(w->getPasswordBox());
        erase(w->getConfirmBox());
        fill(w, "lord@castle.cd", "kingdom-pass", "kingdom-pass");
        tapOn(w->getConfirmButton());
        answer(ANSWER_BINDING_ACCOUNT, {{"status", Value(c.status)}});
        // An assertion and not an expectation, since reading the first alert of an empty list
        // would be undefined.
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0].titleKey, c.title);
        EXPECT_EQ(alerts[0].message, c.text);
        EXPECT_EQ(alerts[0].buttonKey, "B100033");
        EXPECT_FALSE(w->isVisible());
        // The refusal ends the request, so the button must be usable at the next showing.
        EXPECT_TRUE(w->getConfirmButton()->isBright());
        // The typed input stays for the next showing.
        EXPECT_EQ(w->getEmail(), "lord@castle.cd");
    }
}

TEST_F(CreateJUXAccountWindowTest, AnErrorWithoutStatusChangesNothingAndTheTimeOutBrightensTheButton) {
    CreateJUXAccountWindow* w = open();
    ASSERT_NE(w, nullptr);
    fill(w, "lord@castle.cd", "kingdom-pass", "kingdom-pass");
    tapOn(w->getConfirmButton());
    // A payload without a status cannot be matched to a refusal, so it must neither raise an alert
    // nor end the waiting. The null payload posted after it must be survived in the same way.
    ValueMap noStatus{{"reason", Value("x")}};
    post(CreateJUXAccountWindow::kBindErrorNotice, &noStatus);
    post(CreateJUXAccountWindow::kBindErrorNotice, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(alerts.empty());
    // Still grey, because the request is still open as far as the window knows.
    EXPECT_FALSE(w->getConfirmButton()->isBright());
    // No answer: the spinner gives up after its limit.
    for (int i = 0; i < 40 && RequestingSprite::hasRequestingSprite(w->getConfirmButton()); ++i) step(1, 1.0f);
    // The loop above ends either when the spinner goes or after 40 one-second steps; this check
    // tells the two apart.
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(w->getConfirmButton()));
    EXPECT_TRUE(w->getConfirmButton()->isBright());
    // A time-out leaves the window and its input in place, so the player can try again.
    EXPECT_TRUE(w->isVisible());
}

TEST_F(CreateJUXAccountWindowTest, CancelAndCloseCloseWithoutSending) {
    for (const char* button : {"Button_left", "Button_close"}) {
        SCOPED_TRACE(button);
        CreateJUXAccountWindow* w = open();
        ASSERT_NE(w, nullptr);
        // Valid input makes the confirm button usable, so the missing request is due to the chosen
        // button and not to a failed input check.
        fill(w, "lord@castle.cd", "kingdom-pass", "kingdom-pass");
        tapOn(w->getRootWidget(), button);
        step(2);
        // A null host means the whole popup layer is gone, not just the window hidden.
        EXPECT_EQ(host(), nullptr);
    }
    // Checked once after both rounds, so a request from either of them would show up.
    EXPECT_TRUE(sentOf(CMD_BINDING_ACCOUNT).empty());
}

TEST_F(CreateJUXAccountWindowTest, TermsButtonLeadsToTheCreateAccountWindow) {
    CommonPopupLayer::showLawsInfoConfirm();
    step();
    LawsInfoConfirmWindow* terms = find<LawsInfoConfirmWindow>();
    ASSERT_NE(terms, nullptr);
    engine::Widget* r = terms->getRootWidget();
    // The three texts are joined into one string, so a single comparison covers their content and
    // their order.
    EXPECT_EQ(textOf(r, "Label_table") + textOf(r, "Label_text") + textOf(r, "Label_tip"), "202614202615202616");
    EXPECT_EQ(titleOf(r, "Button_yes"), "B100033");
    tapOn(r, "Button_yes");
    step();
    // The terms window is hidden and not destroyed when the next one takes over, so its pointer
    // can still be read here.
    EXPECT_FALSE(terms->isVisible());
    EXPECT_EQ(hostKind(), CommonPopupLayer::kCreateJUXAccount);
    ASSERT_NE(find<CreateJUXAccountWindow>(), nullptr);
    EXPECT_TRUE(find<CreateJUXAccountWindow>()->isVisible());
}

}  // namespace
