// The login error window: what each code shows, which buttons act, and the
// new-game question's restart.

#include <string>

#include "LoginStage.h"
#include "View/Account/LoginErrorWindow.h"

namespace {

// Taps go straight to onClicked, whose result tells whether a button took them. Closing hides the
// window without destroying it, so one window can be shown again for the next code.
class LoginErrorWindowTest : public login_test::Stage {};

struct CodeCase {
    int code;
    const char* title;
    const char* text;
};

TEST_F(LoginErrorWindowTest, EachCodeShowsItsTextsAndItsButtons) {
    LoginErrorWindow* w = add<LoginErrorWindow>();
    ASSERT_NE(w, nullptr);
    engine::Widget* r = w->getRootWidget();
    EXPECT_EQ(textOf(r, "Label_table"), "");
    EXPECT_FALSE(shown(r, "Button_l"));
    EXPECT_TRUE(shown(r, "Button_c"));
    const CodeCase cases[] = {{101, "W300044", "W300045"}, {102, "W300044", "W300045"}, {103, "W300046", "W300047"},
                              {106, "W300066", "W300067"}, {107, "A200136", "A200137"}, {109, "W300080", "W300081"}};
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        // The pass before may have ended with Button_c hiding the window. Without this, the
        // isVisible check after the tap beside the buttons would fail from the second code on.
        w->setVisible(true);
        w->updateContent(c.code);
        EXPECT_EQ(w->getErrorCode(), c.code);
        EXPECT_EQ(textOf(r, "Label_table"), c.title);
        EXPECT_EQ(textOf(r, "Label_text"), c.text);
        // 107 is the one code in the table that asks a question, so Button_l and Button_r take the
        // place of Button_c.
        const bool question = c.code == 107;
        EXPECT_EQ(shown(r, "Button_l"), question);
        EXPECT_EQ(shown(r, "Button_r"), question);
        EXPECT_EQ(shown(r, "Button_c"), !question);
        if (question) {
            // Joining the titles checks both texts and their sides at once: B100034 left, B100033
            // right.
            EXPECT_EQ(titleOf(r, "Button_l") + titleOf(r, "Button_r"), "B100034B100033");
        } else {
            EXPECT_EQ(titleOf(r, "Button_c"), "B100033");
            EXPECT_FALSE(w->onClicked(nowhere()));
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(w->onClicked(on(r, "Button_c")));
            EXPECT_FALSE(w->isVisible());
        }
    }
}

TEST_F(LoginErrorWindowTest, NewGameQuestionCancelsOrRestartsAsANewPlayer) {
    LoginErrorWindow* w = add<LoginErrorWindow>();
    ASSERT_NE(w, nullptr);
    int restarts = 0;
    // Counting the callback's calls tells the two answers apart, since both hide the window:
    // Button_l leaves 0, Button_r makes it 1.
    w->restartGame = [&] { ++restarts; };
    w->updateContent(107);
    engine::Widget* r = w->getRootWidget();
    EXPECT_FALSE(w->onClicked(on(r, "Button_c")));  // hidden for this code
    EXPECT_TRUE(w->onClicked(on(r, "Button_l")));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(restarts, 0);
    w->setVisible(true);
    EXPECT_TRUE(w->onClicked(on(r, "Button_r")));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(restarts, 1);
}

TEST_F(LoginErrorWindowTest, AnUnknownCodeIsKeptButShowsNothingNewAndTakesNoTap) {
    LoginErrorWindow* w = add<LoginErrorWindow>();
    ASSERT_NE(w, nullptr);
    // A known code goes first so that there are texts to be left standing: after 555 the title is
    // still the W300046 of 103.
    w->updateContent(103);
    w->updateContent(555);
    EXPECT_EQ(w->getErrorCode(), 555);
    engine::Widget* r = w->getRootWidget();
    EXPECT_EQ(textOf(r, "Label_table"), "W300046");
    // With 103 this tap would close the window. The stored 555 refuses it, so taps are judged by
    // the code and not by the texts still on screen.
    EXPECT_FALSE(w->onClicked(on(r, "Button_c")));
    EXPECT_TRUE(w->isVisible());
}

}  // namespace
