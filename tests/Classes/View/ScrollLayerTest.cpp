#include "View/ScrollLayer.h"

#include <gtest/gtest.h>

#include <new>

#include "ScrollStage.h"
#include "ui/ScrollView.h"

namespace scroll_test {
namespace {

// A list of rows of 100 points between a top band of 100 and a bottom band of 36.
class RowList : public ScrollLayer {
public:
    static RowList* create(int rows) {
        auto* list = new (std::nothrow) RowList();
        if (list == nullptr || !list->init()) {
            delete list;
            return nullptr;
        }
        list->autorelease();
        list->topBorder = 100;
        list->bottomBorder = 36;
        list->scrollView->setContentSize(engine::Size(list->viewWidth, list->viewHeight - 136));
        list->scrollView->setPosition(0, 36);
        list->setRows(rows);
        return list;
    }
    void setRows(int rows) {
        container->removeAllChildren();
        const float top = viewHeight - topBorder - bottomBorder;
        for (int i = 0; i < rows; ++i) {
            engine::Widget* widget = row(viewWidth, 100);
            widget->setPosition(0, top - 100 * (i + 1));
            container->addChild(widget);
        }
        actualHeight = topBorder + bottomBorder + 100.0f * rows;
        resize();
    }
    bool onClick(engine::Touch*) override {
        ++clicks;
        return guideAnswers.handles;
    }
    bool isInGuide() override { return guideAnswers.inGuide; }
    bool isGuide() override { return guideAnswers.guide; }
    bool onGuideClick(engine::Touch*) override { return guideAnswers.onButton; }
    bool scrolled() const { return scrolledByTouch; }

    int clicks = 0;
    GuideAnswers guideAnswers;
};

class ScrollLayerTest : public ScrollStage {
protected:
    RowList* addList(int rows) {
        RowList* list = RowList::create(rows);
        list->setTouchChainPriority(100);
        scene->addChild(list, 100, 100);
        scene->addTouchChainNode(list);
        frames(1);
        return list;
    }
};

TEST_F(ScrollLayerTest, ShortListShowsItsRowsFromTheTopWithoutBounce) {
    RowList* list = addList(5);  // 636 of 1136
    engine::ScrollView* view = list->getScrollView();
    EXPECT_FALSE(view->isBounceEnabled());
    EXPECT_EQ(view->getInnerContainerSize(), engine::Size(640, 1000));
    // The first row's top edge meets the top of the viewport.
    const engine::Node* first = list->getContainer()->getChildren().front();
    EXPECT_FLOAT_EQ(first->getPositionY() + 100, 1000);

    list->setRows(10);  // 1136: as tall as the view
    EXPECT_TRUE(view->isBounceEnabled());
    EXPECT_EQ(view->getInnerContainerSize(), engine::Size(640, 1000));
    list->setRows(30);
    EXPECT_EQ(view->getInnerContainerSize(), engine::Size(640, 3000));
    EXPECT_FLOAT_EQ(list->getContainer()->getPositionY(), 3136 - 1136);
}

// A release at rest is a tap under 25 points of travel, and nothing at 25 or more.
TEST_F(ScrollLayerTest, TapAgainstDragAtTwentyFivePoints) {
    struct Case {
        float travel;
        int clicks;
    };
    const Case cases[] = {{0, 1}, {10, 1}, {24.9f, 1}, {25, 0}, {60, 0}};
    for (const Case& c : cases) {
        RowList* list = addList(30);
        engine::AudioEngine::getInstance().clearCalls();
        drag(300, 500, 300, 500 + c.travel, 3);
        frames(60);  // any glide or bounce ends
        EXPECT_EQ(list->clicks, c.clicks) << "travel " << c.travel;
        EXPECT_EQ(clickSounds(), c.clicks) << "travel " << c.travel;
        scene->removeTouchChainNode(100);
        list->removeFromParent();
    }
}

// A move that finds the list gliding makes its release the end of a scroll.
TEST_F(ScrollLayerTest, ReleaseOfAGestureThatFoundTheListScrollingIsNoTap) {
    RowList* list = addList(30);
    list->getScrollView()->scrollToBottom(1.0f, false);
    frames(2);
    ASSERT_TRUE(list->isMoving());
    list->touchesBegan(touchAt(300, 500), nullptr);
    EXPECT_TRUE(list->touchesMoved(touchAt(300, 502), nullptr));
    EXPECT_TRUE(list->touchesEnded(touchAt(300, 502), nullptr));
    EXPECT_EQ(list->clicks, 0);
    EXPECT_FALSE(list->scrolled());

    // A cancelled gesture reports the scroll once.
    EXPECT_TRUE(list->touchesMoved(touchAt(300, 502), nullptr));
    EXPECT_TRUE(list->touchesCancelled(touchAt(300, 502), nullptr));
    EXPECT_FALSE(list->touchesCancelled(touchAt(300, 502), nullptr));

    // Two fingers or a hidden list never tap.
    list->getScrollView()->stopAutoScroll();
    TouchChainNode::Touches two = touchAt(300, 500);
    two.push_back(touchAt(340, 500).front());
    EXPECT_FALSE(list->touchesEnded(two, nullptr));
    list->setVisible(false);
    EXPECT_FALSE(list->touchesEnded(touchAt(300, 500), nullptr));
    EXPECT_EQ(list->clicks, 0);
}

TEST_F(ScrollLayerTest, TheTutorialFiltersTapsOnTheList) {
    RowList* list = addList(30);
    for (const TutorialTapCase& c : tutorialTapCases()) {
        // The go-to step of the last case, or its next one, ends first.
        TutorialUIManager::getInstance()->finishTutorialGoTo();
        ASSERT_EQ(playingStep(), 0);
        playStep(7, "", false, 2);
        list->clicks = 0;
        list->guideAnswers = c.answers;
        const std::string where = ::testing::PrintToString(
            std::vector<bool>{c.answers.inGuide, c.answers.guide, c.answers.onButton, c.answers.handles});
        list->touchesBegan(touchAt(300, 500), nullptr);
        EXPECT_EQ(list->touchesEnded(touchAt(305, 505), nullptr), c.result) << where;
        EXPECT_EQ(list->clicks, c.clicks) << where;
        EXPECT_EQ(stepFinished(7), c.forceUpdates == 1) << where;
        EXPECT_EQ(goToEnded(), c.goToEnds == 1) << where;
    }
}

}  // namespace
}  // namespace scroll_test
