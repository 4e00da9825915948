// The account windows as the popup host meets them: made by create with
// their layout, their fresh state, and which taps close them or pass on.

#include <functional>
#include <string>
#include <vector>

#include "../CommonPopup/HostedStage.h"
#include "View/Account/AccountChooseWindow.h"
#include "View/Account/BindEmailSuccessWindow.h"
#include "View/Account/BindFacebookSuccessWindow.h"
#include "View/Account/ConfirmPasswordWindow.h"
#include "View/Account/CreateJUXAccountWindow.h"
#include "View/Account/EmailNotValidWindow.h"
#include "View/Account/ForgetPasswordWindow.h"
#include "View/Account/ForgetPinCodeWindow.h"
#include "View/Account/LawsInfoConfirmWindow.h"
#include "View/Account/MiniLoginWindow.h"
#include "View/Account/OperateInstructionsWindow.h"
#include "View/Account/PinCodeFrequencyWindow.h"
#include "View/Account/PinCodeSettingWindow.h"
#include "View/Account/VerifyEmailWindow.h"
#include "Config/LanguageConfig.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "ui/EditBox.h"
#include "ui/Text.h"

namespace {

using Answer = std::function<bool(engine::Touch*)>;

// One window: its root, its canBeClosed and onClicked (null where the host
// never asks), and the window itself.
struct Probe {
    // Stays null when the window could not be made or its name is unknown, so a test asserts it
    // before using the other fields.
    engine::Widget* window = nullptr;
    // The layout's top widget, in which tapOn looks up a button by name.
    engine::Widget* root = nullptr;
    // Holds the raw window pointer inside its lambda, so it may be called only while the window is
    // still on the stage. An empty function means the question is skipped, not that the answer is
    // false.
    Answer canBeClosed;
    Answer onClicked;
};

// Turns window classes that share no common interface for these questions into one Probe shape, so
// that a table of names can drive them. The tests about a single window skip the Probe and call
// add directly.
class AccountWindowsTest : public HostedStage {
protected:
    // Two filters decide whether an answer is filled in: the traits check at compile time that the
    // class has the method, and the flags say at run time whether the host asks for it. Both must
    // hold; otherwise the function stays empty and the tests skip that column.
    template <typename T>
    Probe probe(bool asksClose, bool asksClick) {
        // The stage keeps the window; the Probe only borrows it.
        T* window = add<T>();
        Probe p;
        if (window == nullptr) return p;
        p.window = window;
        p.root = window->getRootWidget();
        // This has to be if constexpr: with a plain if, the lambda would be compiled for a class
        // without canBeClosed and the build would fail.
        if constexpr (requires_close<T>::value) {
            if (asksClose) p.canBeClosed = [window](engine::Touch* t) { return window->canBeClosed(t); };
        }
        if constexpr (requires_click<T>::value) {
            if (asksClick) p.onClicked = [window](engine::Touch* t) { return window->onClicked(t); };
        }
        return p;
    }

    // The answer for a class without the method. The traits may stand below probe because member
    // function bodies are compiled once the whole class is known.
    template <typename T, typename = void>
    struct requires_close : std::false_type {};
    // Chosen when the address of canBeClosed can be formed. An overloaded or inaccessible
    // canBeClosed fails that quietly and falls back to false, so its expectations would be skipped
    // without any compile error.
    template <typename T>
    struct requires_close<T, std::void_t<decltype(&T::canBeClosed)>> : std::true_type {};
    template <typename T, typename = void>
    struct requires_click : std::false_type {};
    // The same detection for onClicked, with the same silent fallback.
    template <typename T>
    struct requires_click<T, std::void_t<decltype(&T::onClicked)>> : std::true_type {};

    // Maps a name from the tables to its class and to the questions the host asks of it, closing
    // first and clicking second. A new window needs a line here as well as its rows in the tests,
    // since C++ cannot find a class from a string.
    Probe make(const std::string& name) {
        if (name == "AccountChooseWindow") return probe<AccountChooseWindow>(true, true);
        // Closing is not asked here, so the closes value in this window's kTaps row is not
        // compared with anything.
        if (name == "LawsInfoConfirmWindow") return probe<LawsInfoConfirmWindow>(false, true);
        if (name == "CreateJUXAccountWindow") return probe<CreateJUXAccountWindow>(true, true);
        if (name == "VerifyEmailWindow") return probe<VerifyEmailWindow>(true, true);
        if (name == "BindEmailSuccessWindow") return probe<BindEmailSuccessWindow>(true, true);
        if (name == "BindFacebookSuccessWindow") return probe<BindFacebookSuccessWindow>(true, true);
        if (name == "MiniLoginWindow") return probe<MiniLoginWindow>(true, true);
        if (name == "ForgetPasswordWindow") return probe<ForgetPasswordWindow>(false, true);
        // The one window that is asked about closing but not about clicks; its clicked value in
        // kTaps goes unchecked.
        if (name == "OperateInstructionsWindow") return probe<OperateInstructionsWindow>(true, false);
        if (name == "EmailNotValidWindow") return probe<EmailNotValidWindow>(true, true);
        if (name == "ConfirmPasswordWindow") return probe<ConfirmPasswordWindow>(true, true);
        if (name == "PinCodeFrequencyWindow") return probe<PinCodeFrequencyWindow>(true, true);
        if (name == "PinCodeSettingWindow") return probe<PinCodeSettingWindow>(true, true);
        if (name == "ForgetPinCodeWindow") return probe<ForgetPinCodeWindow>(true, true);
        // An unknown or misspelt name ends here with a null window, which the callers' ASSERT_NE
        // turns into a failure.
        return Probe();
    }
};

// One tap on one freshly made window, with the two answers expected for it.
struct TapCase {
    // Must match a name in make letter for letter.
    const char* window;
    const char* button;  // null: a tap on no widget
    bool closes;         // canBeClosed's answer (where the host asks it)
    bool clicked;        // onClicked's answer (where the host asks it)
};

// Reads as window, button, closes, clicked. For example, VerifyEmailWindow with Button_yes expects
// false from canBeClosed and then true from onClicked, while its Button_close expects true and
// then false. Rows with two false values are taps that leave the window open. Each row gets its
// own window, so the order of rows does not matter.
const TapCase kTaps[] = {
    {"AccountChooseWindow", "Button_close", true, false},
    {"AccountChooseWindow", "Button_have", false, false},
    {"LawsInfoConfirmWindow", "Button_yes", false, true},
    {"CreateJUXAccountWindow", "Button_close", true, false},
    {"CreateJUXAccountWindow", "Button_left", true, false},
    {"CreateJUXAccountWindow", "Button_right", false, false},
    {"VerifyEmailWindow", "Button_close", true, false},
    {"VerifyEmailWindow", "Button_yes", false, true},
    {"BindEmailSuccessWindow", "Button_yes", true, false},
    {"BindFacebookSuccessWindow", "Button_yes", true, false},
    {"MiniLoginWindow", "Button_close", true, false},
    {"MiniLoginWindow", "Button_mail", false, false},
    {"ForgetPasswordWindow", "Button_6_0", false, true},
    {"ForgetPasswordWindow", "Button_6", false, false},
    {"OperateInstructionsWindow", "Button_close", true, false},
    {"EmailNotValidWindow", "Button_close", false, true},
    {"EmailNotValidWindow", "Button_ok", false, true},
    {"ConfirmPasswordWindow", "Button_6_0", true, false},
    {"PinCodeFrequencyWindow", "Button_ok", false, false},
    {"PinCodeSettingWindow", "Button_close", true, false},
    {"ForgetPinCodeWindow", "Button_close", true, false},
    {"ForgetPinCodeWindow", "Button_no", true, false},
    {"ForgetPinCodeWindow", "Button_yes", false, true},
    {"ForgetPinCodeWindow", nullptr, false, false},
    {"VerifyEmailWindow", nullptr, false, false},
};

// Checks what a caller can rely on straight after creation, before any update method has filled
// the window.
TEST_F(AccountWindowsTest, EachWindowIsMadeWithItsLayoutAtTheBottomLeftCorner) {
    for (const char* name :
         {"AccountChooseWindow", "LawsInfoConfirmWindow", "CreateJUXAccountWindow", "VerifyEmailWindow",
          "BindEmailSuccessWindow", "BindFacebookSuccessWindow", "MiniLoginWindow", "ForgetPasswordWindow",
          "OperateInstructionsWindow", "EmailNotValidWindow", "ConfirmPasswordWindow", "PinCodeFrequencyWindow",
          "PinCodeSettingWindow", "ForgetPinCodeWindow"}) {
        // Adds the window's name to a failure, since the same assertions run for fourteen windows.
        SCOPED_TRACE(name);
        Probe p = make(name);
        // An ASSERT leaves the whole test, so the windows after a failing one are not checked in
        // that run.
        ASSERT_NE(p.window, nullptr);
        ASSERT_NE(p.root, nullptr);
        // The layout must hang directly under the window for hiding or removing the window to take
        // the layout with it.
        EXPECT_EQ(p.root->getParent(), p.window);
        EXPECT_EQ(p.window->getAnchorPoint(), engine::Vec2(0, 0));
        // The window takes its size from the layout rather than keeping a default one.
        EXPECT_EQ(p.window->getContentSize(), p.root->getContentSize());
        EXPECT_TRUE(p.window->isVisible());
    }
}

TEST_F(AccountWindowsTest, TapsCloseOrPassOnAsEachWindowAnswers) {
    for (const TapCase& c : kTaps) {
        SCOPED_TRACE(std::string(c.window) + " " + (c.button != nullptr ? c.button : "(nowhere)"));
        Probe p = make(c.window);
        ASSERT_NE(p.window, nullptr);
        // One touch serves both questions below, so the two answers are about the same tap.
        engine::Touch* touch = c.button != nullptr ? tapOn(p.root, c.button) : tapNowhere();
        // Closing is asked first because onClicked can hide the window, as the notices do, and a
        // hidden window may then answer differently.
        if (p.canBeClosed) { EXPECT_EQ(p.canBeClosed(touch), c.closes); }
        if (p.onClicked) { EXPECT_EQ(p.onClicked(touch), c.clicked); }
        // Takes the window away so that the next row does not run with earlier windows still on
        // the stage.
        p.window->removeFromParent();
    }
}

// Uses two taps that kTaps shows to work on a normal window, so a false answer here can come only
// from the greying or the hiding.
TEST_F(AccountWindowsTest, AHiddenOrGreyedButtonTakesNoTap) {
    VerifyEmailWindow* window = add<VerifyEmailWindow>();
    ASSERT_NE(window, nullptr);
    engine::Touch* close = tapOn(window->getRootWidget(), "Button_close");
    // Greyed after the touch was made: the window must look at the button's state when it is
    // asked, not when the finger went down.
    ui_get_child_widget(window->getRootWidget(), "Button_close")->setBright(false);
    EXPECT_FALSE(window->canBeClosed(close));
    // Hides the whole window and not the button, so the check has to take the parents' visibility
    // into account.
    window->setVisible(false);
    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Button_yes")));
}

// Pins the starting values that other code can compare against to tell an unfilled window from a
// filled one.
TEST_F(AccountWindowsTest, FreshWindowsHoldNoModeUntilFilled) {
    auto* choose = add<AccountChooseWindow>();
    auto* notValid = add<EmailNotValidWindow>();
    auto* confirm = add<ConfirmPasswordWindow>();
    auto* frequency = add<PinCodeFrequencyWindow>();
    // One assertion covers the four pointers, so a failure does not tell which window is missing.
    ASSERT_TRUE(choose && notValid && confirm && frequency);
    EXPECT_EQ(choose->getMode(), AccountChooseWindow::Mode::FirstChoice);
    // -1 lies outside the values passed in these tests (0, 1, 2 and 7), so it can stand for not
    // set.
    EXPECT_EQ(notValid->getMode(), -1);
    EXPECT_EQ(confirm->getPurpose(), -1);
    EXPECT_EQ(frequency->getSelectedMode(), PinCodeFrequencyWindow::Mode::None);
    choose->setMode(AccountChooseWindow::Mode::ExistingAccount);
    EXPECT_EQ(choose->getMode(), AccountChooseWindow::Mode::ExistingAccount);
    // The second argument becomes the mode, so address and mode change together in one call.
    notValid->updateEmail("a@b.c", 2);
    EXPECT_EQ(notValid->getMode(), 2);
}

TEST_F(AccountWindowsTest, ConfirmPasswordStartsNothingBeforeItsPurposeIsSet) {
    auto* window = add<ConfirmPasswordWindow>();
    ASSERT_NE(window, nullptr);
    engine::Touch* confirm = tapOn(window->getRootWidget(), "Button_6");
    // The confirm button takes taps once a password is typed.
    window->editBoxTextChanged(nullptr, "secret");
    // No purpose yet: nothing is sent and the host may close the window.
    EXPECT_TRUE(window->onClicked(confirm));
    // The true answer alone would not prove this, so the pending flag is checked too.
    EXPECT_FALSE(window->isRequestPending());
    // 7 is neither of the two purposes that send (0 and 1), so the window must act as if none were
    // set: it answers true and starts no request.
    window->updateEmail("me@x.org", 7);
    EXPECT_TRUE(window->onClicked(confirm));
    EXPECT_FALSE(window->isRequestPending());
    // A fresh window for each purpose keeps the pending request of the first round from
    // influencing the second.
    for (int purpose : {0, 1}) {
        auto* sending = add<ConfirmPasswordWindow>();
        ASSERT_NE(sending, nullptr);
        sending->editBoxTextChanged(nullptr, "secret");
        // The password is typed before the purpose is set; updateEmail must not discard it, or the
        // tap below would send nothing.
        sending->updateEmail("me@x.org", purpose);
        EXPECT_EQ(sending->getPurpose(), purpose);
        // False keeps the window open, because the request has started and its answer is still to
        // come.
        EXPECT_FALSE(sending->onClicked(tapOn(sending->getRootWidget(), "Button_6"))) << purpose;
        EXPECT_TRUE(sending->isRequestPending()) << purpose;
        sending->removeFromParent();
    }
}

// An address is player input and must not pass through the text tables, even when it happens to
// equal a key.
TEST_F(AccountWindowsTest, AddressesShowAsTypedNeverLookedUp) {
    auto* verify = add<VerifyEmailWindow>();
    auto* notValid = add<EmailNotValidWindow>();
    ASSERT_TRUE(verify && notValid);
    // The address is also a key of the loaded texts: it must still show as typed.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Written to the writable path because the test makes its own text file at run time.
    const std::string path = files.getWritablePath() + "hosted_account_texts.properties";
    ASSERT_TRUE(files.writeStringToFile("B100033|{0}@x.org=Confirm\n", path));
    LanguageConfig::getInstance()->loadPath(path);
    // Proves that the trap is set. If the key had not been loaded, a lookup would find nothing to
    // replace and the labels could show the address even with a wrong lookup in place.
    ASSERT_EQ(LanguageConfig::getInstance()->getString("B100033|{0}@x.org"), "Confirm");
    const std::string address = "B100033|{0}@x.org";
    verify->updateEmail(address);
    notValid->updateEmail(address, 0);
    EXPECT_EQ(ui_get_child_text(verify->getRootWidget(), "Label_mail")->getString(), address);
    EXPECT_EQ(ui_get_child_text(notValid->getRootWidget(), "Label_email")->getString(), address);
}

// These windows hide on their own answer instead of waiting for the host, so visibility is checked
// right after the tap without stepping a frame.
TEST_F(AccountWindowsTest, NoticesHideThemselvesWhenTheyAnswerTrue) {
    auto* notValid = add<EmailNotValidWindow>();
    auto* laws = add<LawsInfoConfirmWindow>();
    ASSERT_TRUE(notValid && laws);
    EXPECT_TRUE(notValid->onClicked(tapOn(notValid->getRootWidget(), "Button_ok")));
    EXPECT_FALSE(notValid->isVisible());
    EXPECT_TRUE(laws->onClicked(tapOn(laws->getRootWidget(), "Button_yes")));
    EXPECT_FALSE(laws->isVisible());
}

TEST_F(AccountWindowsTest, ForgetPasswordCloseIsPostedOnce) {
    auto* window = add<ForgetPasswordWindow>();
    ASSERT_NE(window, nullptr);
    int posts = 0;
    // Only its address is used, as the identity under which the observer is added and later
    // removed.
    int observer = 0;
    engine::NotificationCenter::getInstance().addObserver(
        &observer, [&posts](const engine::Notice&) { ++posts; }, "ui_close_forget_password_window");
    // The other button comes first: it must neither close the window nor post, which leaves the
    // count at 0 for the check that follows.
    EXPECT_FALSE(window->onClicked(tapOn(window->getRootWidget(), "Button_6")));
    EXPECT_EQ(posts, 0);
    EXPECT_TRUE(window->onClicked(tapOn(window->getRootWidget(), "Button_6_0")));
    EXPECT_EQ(posts, 1);
    EXPECT_FALSE(window->isVisible());
    // The observer holds a reference to the local posts, so it has to go before the test returns
    // or a later post would write to a dead variable.
    engine::NotificationCenter::getInstance().removeAllObservers(&observer);
}

// One handler serves the three boxes and tells them apart by tag, so the tags are part of the
// contract between the window and its boxes.
TEST_F(AccountWindowsTest, TypedTextsAreKeptByTheBoxTags) {
    auto* window = add<CreateJUXAccountWindow>();
    ASSERT_NE(window, nullptr);
    engine::EditBox* box = engine::EditBox::create(engine::Size(100, 30), "box.png");
    ASSERT_NE(box, nullptr);
    // The box is never added to a parent, so the test holds its own reference until the release at
    // the end.
    box->retain();
    // 1001 is the address, 1002 the password and 1003 the confirmation. 1004 belongs to no field,
    // so its text must not overwrite any of them.
    const struct {
        int tag;
        const char* text;
    } rows[] = {{1001, "a@b.c"}, {1002, "secret"}, {1003, "secret2"}, {1004, "ignored"}};
    for (const auto& row : rows) {
        box->setTag(row.tag);
        window->editBoxTextChanged(box, row.text);
    }
    EXPECT_EQ(window->getEmail(), "a@b.c");
    EXPECT_EQ(window->getPassword(), "secret");
    EXPECT_EQ(window->getConfirmPassword(), "secret2");
    // Without a box there is no tag to go by, so the text is dropped. ConfirmPasswordWindow
    // differs: it accepts text with a null box.
    window->editBoxTextChanged(nullptr, "x");
    EXPECT_EQ(window->getEmail(), "a@b.c");
    box->release();
}

}  // namespace
