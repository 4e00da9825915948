// The two binding notices, shown the way the game shows them: the e-mail one
// on the server's confirmation push through the main scene's popup layer,
// the Facebook one on the account controller's binding answer.

#include <string>

#include "AccountStage.h"
#include "Constants/SessionConstants.h"
#include "View/Account/BindEmailSuccessWindow.h"
#include "View/Account/BindFacebookSuccessWindow.h"

namespace {

// Drives both notices from the posted event to the popup, so the tests cover the wiring as well as
// the window.
class BindSuccessWindowsTest : public account_test::Stage {
protected:
    // Joins the five labels in the order listed, each followed by a space, so an expected string
    // ends in a space. The third entry is Label_text2, which is why 202632 stands before 202630 in
    // the e-mail case.
    static std::string labels(engine::Widget* r) {
        std::string all;
        for (const char* name : {"Label_table", "Label_text1", "Label_text2", "Label_text3", "Label_jux"}) {
            all += textOf(r, name) + " ";
        }
        return all;
    }
};

TEST_F(BindSuccessWindowsTest, TheRegistrationPushShowsTheEmailNoticeWhichOnlyItsButtonCloses) {
    post("ui_push_register_confirm_email");
    step();
    EXPECT_EQ(hostKind(), CommonPopupLayer::kBindEmailSuccess);
    BindEmailSuccessWindow* w = find<BindEmailSuccessWindow>();
    ASSERT_NE(w, nullptr);
    engine::Widget* r = w->getRootWidget();
    EXPECT_EQ(labels(r), "202628 202629 202632 202630 202631 ");
    EXPECT_EQ(titleOf(r, "Button_yes"), "B100033");
    // A null touch must be answered and not dereferenced.
    EXPECT_FALSE(w->onClicked(nullptr));
    // A tap inside the window but off the button must leave it open, even after two frames.
    tapOn(r, "Label_text1");
    step(2);
    EXPECT_EQ(hostKind(), CommonPopupLayer::kBindEmailSuccess);
    EXPECT_TRUE(w->isVisible());
    tapOn(r, "Button_yes");
    step(2);
    EXPECT_EQ(host(), nullptr);
}

TEST_F(BindSuccessWindowsTest, TheFacebookBindingAnswerShowsTheFacebookNoticeAgainUnchanged) {
    // Makes sure the controller exists before the notice it has to answer is posted.
    ASSERT_NE(AccountController::getInstance(), nullptr);
    post(ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK);
    step();
    EXPECT_EQ(hostKind(), CommonPopupLayer::kBindFacebookSuccess);
    BindFacebookSuccessWindow* w = find<BindFacebookSuccessWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(labels(w->getRootWidget()), "202633 202634 202637 202635 202636 ");
    post(ACCOUNT_CONTROLLER_BIND_ACCOUNT_OK);
    step();
    // The same pointer shows that the repeated answer kept the existing window and did not stack a
    // second one.
    EXPECT_EQ(find<BindFacebookSuccessWindow>(), w);
    EXPECT_EQ(labels(w->getRootWidget()), "202633 202634 202637 202635 202636 ");
}

}  // namespace
