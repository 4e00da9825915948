/*
 * Drives the tutorial window at two levels. The first fixture adds the window straight to the
 * scene and calls its two click handlers itself: onClickAndStay answers true for an arrow tap that
 * turned the page, onClickAndClose for a tap on the close button. Pages are compared as one string
 * built from the widgets on show, so a wrong heading, text, picture or marker fails alike. The
 * second fixture shows the window through WindowController and checks the page and the window
 * stack after real taps.
 */
#include "View/Window/TutorialWindowWidget.h"

#include <string>

#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "Constants/ui/ui.h"
#include "LogCapture.h"
#include "Controller/WindowController.h"
#include "HostedWindowStage.h"
#include "WinmoreWindowStage.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

using N = TutorialWindowWidget::Names;

// The pages' pictures as shipped frames, so none is downloaded.
void addPagePictures() {
    // The frames are registered as player_q1.png to player_q6.png, with the suffix, while a page's
    // imageName goes without it.
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "player_q" + std::to_string(i) + ".png";
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create("tutorial.png", engine::Rect(0, 0, 400, 300)), name);
    }
}

class TutorialWindowWidgetTest : public WinmoreWindowStage {
protected:
    void SetUp() override {
        WinmoreWindowStage::SetUp();
        addPagePictures();
    }
    TutorialWindowWidget* make() {
        TutorialWindowWidget* window = TutorialWindowWidget::create();
        // Creation can give null, which is passed on, so each test asserts the result before using
        // it.
        if (window != nullptr) scene_->addChild(window);
        return window;
    }
    // The page the window shows: heading, text, picture and the lit markers.
    static std::string shownPage(TutorialWindowWidget* window) {
        engine::Widget* layout = window->getLayout();
        std::string lit;
        // Appends the index of each lit marker: page 3 alone gives "3", while a marker left on
        // from page 0 would give "03".
        for (int k = 0; k < 6; ++k) {
            engine::Widget* light = ui_get_child_widget(ui_get_child_widget(layout, N::kMarkers[k]), N::kMarkerLight);
            if (light->isVisible()) lit += std::to_string(k);
        }
        return ui_get_child_text(layout, N::kTitle)->getString() + " " +
               ui_get_child_text(layout, N::kText)->getString() + " " +
               ui_get_child_imageview(layout, N::kPicture)->getImage().describe() + " " + lit;
    }
    // Design points of the fixture's buttons (the window at the origin).
    engine::Touch* left() { return touchAt(50, 500); }
    engine::Touch* right() { return touchAt(550, 500); }
    engine::Touch* close() { return touchAt(560, 760); }
    engine::Touch* elsewhere() { return touchAt(300, 650); }
};

TEST_F(TutorialWindowWidgetTest, TheFirstPageOpensWithOnlyItsMarkerLit) {
    TutorialWindowWidget* window = make();
    ASSERT_NE(window, nullptr);
    EXPECT_FLOAT_EQ(window->getMaskOpacity(), 127.5f);
    EXPECT_EQ(window->getContentSize(), engine::Size(600, 800));
    EXPECT_EQ(window->getLayout()->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(window->getCurrentPageIndex(), 0);
    // With no texts loaded the heading and text show their bare ids. Page p uses 302500 + 2p for
    // the heading and the next id for the text, so page 5 has 302510 and 302511.
    EXPECT_EQ(shownPage(window), "302500 302501 frame:player_q1.png 0");
    ASSERT_EQ(window->getPages().size(), 6u);
    EXPECT_EQ(window->getPages()[5].imageName, "player_q6");
}

TEST_F(TutorialWindowWidgetTest, ArrowsLeafWithoutEndInBothDirections) {
    // Only the last page's heading gets a text, so that page shows a loaded text beside a bare id.
    loadTexts("302510=The last page\n");
    TutorialWindowWidget* window = make();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->onClickAndStay(left()));
    EXPECT_EQ(shownPage(window), "The last page 302511 frame:player_q6.png 5");
    EXPECT_TRUE(window->onClickAndStay(right()));
    EXPECT_EQ(shownPage(window), "302500 302501 frame:player_q1.png 0");

    // Entry i is the page after i + 1 taps to the right from page 0, so the list starts with the
    // second page and ends with the first.
    const char* expected[] = {"302502 302503 frame:player_q2.png 1", "302504 302505 frame:player_q3.png 2",
                              "302506 302507 frame:player_q4.png 3", "302508 302509 frame:player_q5.png 4",
                              "The last page 302511 frame:player_q6.png 5", "302500 302501 frame:player_q1.png 0"};
    // Two rounds forward and one back: every page in turn, back where it began.
    for (int round = 0; round < 2; ++round) {
        for (const char* page : expected) {
            // The close handler sees the same tap first and must leave the page alone; if it
            // turned it too, the page below would be one ahead.
            EXPECT_FALSE(window->onClickAndClose(right()));
            EXPECT_TRUE(window->onClickAndStay(right()));
            EXPECT_EQ(shownPage(window), page);
        }
    }
    // The rounds end on page 0, which is entry 5, so the first tap to the left must show entry 4.
    // At i = -1 the index is (-1 + 6) % 6 = 5, page 0 again; without the + 6 it would be negative.
    for (int i = 4; i >= -1; --i) {
        EXPECT_TRUE(window->onClickAndStay(left()));
        EXPECT_EQ(shownPage(window), expected[(i + 6) % 6]);
    }
}

TEST_F(TutorialWindowWidgetTest, OnlyTheCloseButtonClosesAndOtherTapsChangeNoPage) {
    TutorialWindowWidget* window = make();
    ASSERT_NE(window, nullptr);
    window->showPage(3);
    const std::string page = shownPage(window);
    EXPECT_FALSE(window->onClickAndClose(elsewhere()));
    EXPECT_FALSE(window->onClickAndStay(elsewhere()));
    // The close button is no hit for the staying handler, just as an arrow is none for the closing
    // one at the end of this test.
    EXPECT_FALSE(window->onClickAndStay(close()));
    EXPECT_EQ(shownPage(window), page);
    for (int p : {0, 3, 5}) {
        window->showPage(p);
        EXPECT_TRUE(window->onClickAndClose(close())) << p;
    }
    EXPECT_FALSE(window->onClickAndClose(left()));
}

TEST_F(TutorialWindowWidgetTest, HiddenOrGreyedButtonsAreNoHits) {
    TutorialWindowWidget* window = make();
    ASSERT_NE(window, nullptr);
    // Greying the button is enough to stop the tap; the button itself stays visible.
    ui_get_child_widget(window->getLayout(), N::kRight)->setBright(false);
    EXPECT_FALSE(window->onClickAndStay(right()));
    EXPECT_EQ(window->getCurrentPageIndex(), 0);
    // Hides the layout and not the buttons, so a hit has to take a button's ancestors into
    // account.
    window->getLayout()->setVisible(false);
    EXPECT_FALSE(window->onClickAndStay(left()));
    EXPECT_FALSE(window->onClickAndClose(close()));
    EXPECT_EQ(window->getCurrentPageIndex(), 0);
}

TEST_F(TutorialWindowWidgetTest, PagesAreTakenModuloTheirCount) {
    TutorialWindowWidget* window = make();
    ASSERT_NE(window, nullptr);
    // Negative pages count back from the end: -7 % 6 is -1 in C++, and adding 6 gives page 5.
    const struct {
        int asked, shown;
    } cases[] = {{6, 0}, {13, 1}, {-1, 5}, {-7, 5}, {2, 2}};
    for (const auto& c : cases) {
        window->showPage(c.asked);
        EXPECT_EQ(window->getCurrentPageIndex(), c.shown) << c.asked;
    }
    window->showPage(5);
    // Both calls move the index as well as return it: next goes from 5 to 0, and previous goes
    // from there back to 5. If next only looked ahead, previous would give 4.
    EXPECT_EQ(window->nextPageIndex(), 0);
    EXPECT_EQ(window->prevPageIndex(), 5);
    EXPECT_EQ(window->getCurrentPageIndex(), 5);
}

TEST_F(TutorialWindowWidgetTest, WithoutItsLayoutNoWindowIsMadeSoNoneCanBeStuckOpen) {
    // Replaces the whole search path, so the fixture layout set by SetUp can no longer be found.
    engine::FileUtils::getInstance().setSearchPaths({fixtures() + "/absent"});
    LogCapture log;
    EXPECT_EQ(TutorialWindowWidget::create(), nullptr);
    EXPECT_TRUE(log.contains("TutorialWindowWidget.cpp"));
}

// Shown through the popup host and answered by taps through the touch chain.
class HostedTutorialWindowTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        // Set after the base SetUp so that it holds for the test; the tutorial's layouts come
        // first and the host's own fixtures stay reachable.
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/winmore", fixtures()});
        addPagePictures();
    }
    engine::Widget* child(TutorialWindowWidget* window, const char* name) {
        return ui_get_child_widget(window->getLayout(), name);
    }
};

TEST_F(HostedTutorialWindowTest, ArrowTapsLeafAndTheCloseTapRemovesItFromTheStack) {
    TutorialWindowWidget* window = TutorialWindowWidget::create();
    ASSERT_NE(window, nullptr);
    WindowController::getInstance()->showWindow(window);
    step();
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_EQ(stack().back(), window);
    EXPECT_EQ(window->getTag(), 10000);
    tapOn(child(window, N::kLeft));
    EXPECT_EQ(window->getCurrentPageIndex(), 5);
    // Eight taps from page 5 pass the end twice: (5 + 8) % 6 = 1.
    for (int i = 0; i < 8; ++i) tapOn(child(window, N::kRight));
    EXPECT_EQ(window->getCurrentPageIndex(), 1);
    // A tap on the picture hits no button, so it neither turns the page nor closes the window.
    tapOn(child(window, N::kPicture));
    EXPECT_EQ(window->getCurrentPageIndex(), 1);
    EXPECT_EQ(stack().size(), 1u);
    tapOn(child(window, N::kClose));
    EXPECT_TRUE(stack().empty());
}

}  // namespace
