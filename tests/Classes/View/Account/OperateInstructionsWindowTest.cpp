// The account instructions window and its list: the fixed geometry, the rows
// laid from the top down and moved by the growth of their wrapped texts, and
// the only tap that acts, the close button.

#include <string>
#include <vector>

#include "LoginStage.h"
#include "View/Account/OperateInstructionsScrollLayer.h"
#include "View/Account/OperateInstructionsWindow.h"
#include "ui/ScrollView.h"

namespace {

using List = OperateInstructionsScrollLayer;

class OperateInstructionsWindowTest : public login_test::Stage {
protected:
    // The language texts of the keys; a line holds 56 characters.
    void texts(const std::string& lines) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "instructions_texts.properties";
        ASSERT_TRUE(files.writeStringToFile(lines, path));
        LanguageConfig::getInstance()->loadPath(path);
    }
    void TearDown() override {
        LanguageConfig::getInstance()->clearStringMap();
        Stage::TearDown();
    }
    // The tops of the rows in the list's content, in child order.
    static std::vector<float> rowTops(List* list) {
        std::vector<float> tops;
        for (engine::Node* child : list->getContainer()->getChildren()) tops.push_back(child->getPosition().y);
        return tops;
    }
};

TEST_F(OperateInstructionsWindowTest, TextsThatFitLeaveTheListUnscrolledWithRowsFromTheTop) {
    OperateInstructionsWindow* w = add<OperateInstructionsWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(textOf(w->getRootWidget(), "Label_table"), "202680");
    List* list = w->getInstructions();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getParent(), w->getRootWidget());
    EXPECT_EQ(list->getContentSize(), engine::Size(640, 700));
    EXPECT_EQ(list->getActualHeight(), 660);
    EXPECT_EQ(list->getScrollView()->getPosition(), engine::Vec2(0, 30));
    EXPECT_EQ(list->getScrollView()->getInnerContainerSize().height, 610);
    EXPECT_EQ(rowTops(list), (std::vector<float>{590, 560, 490, 420, 350, 280, 210, 140, 70}));
    EXPECT_EQ(list->getLayoutCursor(), 40);
    // The numbers as texts, and the keys' texts.
    engine::Widget* third = dynamic_cast<engine::Widget*>(list->getContainer()->getChildren()[3]);
    EXPECT_EQ(textOf(third, "Label_number"), "3");
    EXPECT_EQ(textOf(third, "Label_number_0"), "202684");
    EXPECT_EQ(textOf(list->getClosing(), "Label_2"), "202689");
}

TEST_F(OperateInstructionsWindowTest, ALongerTextMovesEveryLaterRowByItsGrowthAndLongOnesScroll) {
    const std::string twoLines(80, 'a');
    texts("202683=" + twoLines + "\n202686=" + twoLines + "\n");
    OperateInstructionsWindow* w = add<OperateInstructionsWindow>();
    ASSERT_NE(w, nullptr);
    List* list = w->getInstructions();
    // Each grows by one line of 26: the rows after it move down by as much.
    EXPECT_EQ(rowTops(list), (std::vector<float>{590, 560, 490, 394, 324, 254, 158, 88, 18}));
    EXPECT_EQ(list->getActualHeight(), 712);
    // The list now scrolls over the actual height less the bands.
    EXPECT_EQ(list->getScrollView()->getInnerContainerSize().height, 622);
    engine::Widget* second = dynamic_cast<engine::Widget*>(list->getContainer()->getChildren()[2]);
    EXPECT_EQ(second->getContentSize().height, 86);
}

TEST_F(OperateInstructionsWindowTest, OnlyTheCloseButtonClosesAndTheListTakesNoTap) {
    OperateInstructionsWindow* w = add<OperateInstructionsWindow>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->canBeClosed(on(w->getRootWidget(), "Button_close")));
    EXPECT_FALSE(w->canBeClosed(on(w->getRootWidget(), "Label_table")));
    EXPECT_FALSE(w->getInstructions()->onClick(on(w->getInstructions()->getIntroduction(), "Label_2")));
}

}  // namespace
