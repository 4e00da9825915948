// The war title block over the shipped layouts: the leader and target lines
// (names shown as they are), the troops of the side, the middle block's
// height and the reinforce button by the war's side, the progress bar, the
// two button callbacks, and a war id that is not held changing nothing.
#include "View/Widget/Alliance/AllianceWarTitleWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controller/WorldController.h"
#include "WarStage.h"

namespace war_test {
namespace {

// Puts one title widget on the scene for each test and records its button callbacks as text in
// taps, so a test can check which button fired, for which war id and in what order.
class AllianceWarTitleWidgetTest : public WarStage {
protected:
    // The base SetUp goes first because scene_ comes from it. A failed ASSERT here also keeps the
    // test body from running, so the tests use title without a null check.
    void SetUp() override {
        WarStage::SetUp();
        title = AllianceWarTitleWidget::create();
        ASSERT_NE(title, nullptr);
        scene_->addChild(title);
        title->onGotoButtonClicked = [this](int32_t id) { taps.push_back("goto " + std::to_string(id)); };
        title->onReinforceButtonClicked = [this](int32_t id) { taps.push_back("reinforce " + std::to_string(id)); };
    }
    // The block must be given because label names recur: Label_4 is the leader line in the top
    // block but the "Troops:" caption in the middle one.
    std::string top(const char* name) const { return text(title->getTopBlock(), name); }
    std::string middle(const char* name) const { return text(title->getMiddleBlock(), name); }

    AllianceWarTitleWidget* title = nullptr;
    std::vector<std::string> taps;
};

TEST_F(AllianceWarTitleWidgetTest, TheBlocksFollowTheWarsSide) {
    War attack{7};
    // With an empty short name the leader line has no bracketed prefix: "135169" here, against
    // "(AB)Ann" for the other two wars.
    attack.attackerShort = "";
    attack.attacker = "135169";  // a name that reads like a text key stays a name
    attack.type = 3;
    War defence{8, kStartMs + 60000, "other"};
    defence.defenderShort = "DF";
    War defendedByMe{9, kStartMs + 60000, "other"};
    // Making the player the defender keeps the reinforce button visible but dims it, which is the
    // only button difference between wars 8 and 9.
    defendedByMe.defenderUid = kPlayer;
    holdWars({attack, defence, defendedByMe});

    const struct {
        int war;
        const char* leader;
        const char* target;
        const char* troops;
        const char* kind;
        float middleHeight;
        bool reinforce;
        bool reinforceBright;
    } cases[] = {
        {7, "Rally leader: 135169", "Bob", "1,200/5,000", "Marching", 195, false, false},
        {8, "Rally leader: (AB)Ann", "(DF)Bob", "300/4,000", "Gathering", 250, true, true},
        {9, "Rally leader: (AB)Ann", "Bob", "300/4,000", "Gathering", 250, true, false},
        {7, "Rally leader: 135169", "Bob", "1,200/5,000", "Marching", 195, false, false},
    };
    // One widget goes through all the cases. War 7 comes back last, so a height of 250 or a
    // reinforce button left over from the defences would fail its second pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.war);
        title->updateWarTitle(c.war);
        EXPECT_EQ(title->getWarId(), c.war);
        EXPECT_EQ(top("Label_4"), c.leader);
        EXPECT_FALSE(shown(title->getTopBlock(), "Label_6"));
        EXPECT_EQ(middle("Label_3"), "Target:");
        EXPECT_EQ(middle("Label_9"), c.target);
        EXPECT_EQ(middle("Label_4"), "Troops:");
        EXPECT_EQ(middle("Label_8"), "K:3 X:100 Y:200");
        EXPECT_EQ(middle("Label_5"), c.troops);
        EXPECT_EQ(middle("Label_16"), c.kind);
        EXPECT_FLOAT_EQ(title->getMiddleBlock()->getContentSize().height, c.middleHeight);
        EXPECT_EQ(shown(title->getMiddleBlock(), "Button_9"), c.reinforce);
        // Brightness counts only for a visible button; the false in the rows of war 7 is never
        // compared.
        if (c.reinforce) { EXPECT_EQ(bright(title->getMiddleBlock(), "Button_9"), c.reinforceBright); }
        EXPECT_FALSE(shown(title->getMiddleBlock(), "Button_10"));
        EXPECT_EQ(ui_get_child_button(title->getMiddleBlock(), "Button_8")->getTitleText(), "Go");
        // Stacked bottom, middle, top.
        const float hB = title->getBottomBlock()->getContentSize().height;
        const float hT = title->getTopBlock()->getContentSize().height;
        EXPECT_FLOAT_EQ(title->getMiddleBlock()->getPositionY(), hB);
        // The top block rides on the middle one, so going from 195 to 250 must lift it by 55 and
        // make the whole title 55 taller.
        EXPECT_FLOAT_EQ(title->getTopBlock()->getPositionY(), hB + c.middleHeight);
        EXPECT_FLOAT_EQ(title->getContentSize().height, hT + c.middleHeight + hB);
    }
    EXPECT_EQ(text(title->getBottomBlock(), "Label_6"), "Leader");
    EXPECT_EQ(text(title->getBottomBlock(), "Label_7"), "Members");
    EXPECT_EQ(text(title->getBottomBlock(), "Label_8"), "Troops");
    EXPECT_FALSE(shown(title->getBottomBlock(), "Label_3"));
}

TEST_F(AllianceWarTitleWidgetTest, AWarOnTheKingdomCityNamesTheCity) {
    int x = -1, y = -1;
    // Looks for any tile of the city zone instead of fixing one. The break leaves only the inner
    // loop; the x < 0 condition then stops the outer one at the first hit.
    for (int tx = 240; tx < 270 && x < 0; ++tx) {
        for (int ty = 500; ty < 530; ++ty) {
            if (WorldController::isInKingdomCitySpriteZone(tx, ty)) {
                x = tx;
                y = ty;
                break;
            }
        }
    }
    // x is still -1 if the scan found no tile, and the test stops here.
    ASSERT_GE(x, 0);
    War city{5};
    city.x = x;
    city.y = y;
    // The war must be held before the title is updated, since an id that is not held leaves the
    // title as it was.
    holdWars({city});
    title->updateWarTitle(5);
    EXPECT_EQ(middle("Label_9"), "Kingdom City");
}

TEST_F(AllianceWarTitleWidgetTest, ProgressAndTapsAndAnUnknownWar) {
    // This war's time equals kStartMs, so its span is zero and the bar is expected to read 0.
    War equal{3, kStartMs};
    War half{4, kStartMs + 20000};
    War defence{6, kStartMs + 20000, "other"};
    War defendedByMe{9, kStartMs + 20000, "other"};
    defendedByMe.defenderUid = kPlayer;
    holdWars({equal, half, defence, defendedByMe});
    title->updateWarTitle(3);
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(title->getMiddleBlock(), "ProgressBar_14")->getPercent(), 0);
    title->updateWarTitle(4);
    // 10000 of the 20000 ms have passed, which gives 50 percent.
    advance(10000);
    title->updateWarProgress();
    EXPECT_FLOAT_EQ(ui_get_child_loadingbar(title->getMiddleBlock(), "ProgressBar_14")->getPercent(), 50);

    const std::string target = middle("Label_9");
    title->updateWarTitle(99);
    EXPECT_EQ(title->getWarId(), 4);
    EXPECT_EQ(middle("Label_9"), target);

    // onClick returns true when the touch lands on a working button and false on a plain label.
    // The id handed on is still 4, as war 99 was not taken over.
    EXPECT_TRUE(title->onClick(touchOn(ui_get_child_widget(title->getMiddleBlock(), "Button_8"))));
    EXPECT_FALSE(title->onClick(touchOn(ui_get_child_widget(title->getMiddleBlock(), "Label_16"))));
    EXPECT_EQ(taps, std::vector<std::string>{"goto 4"});

    title->updateWarTitle(6);
    EXPECT_TRUE(title->onClick(touchOn(ui_get_child_widget(title->getMiddleBlock(), "Button_9"))));
    // The defending player himself has a dim reinforce button.
    title->updateWarTitle(9);
    // A dim button does not take the touch: onClick returns false and no "reinforce 9" joins the
    // list.
    EXPECT_FALSE(title->onClick(touchOn(ui_get_child_widget(title->getMiddleBlock(), "Button_9"))));
    EXPECT_EQ(taps, (std::vector<std::string>{"goto 4", "reinforce 6"}));
}

}  // namespace
}  // namespace war_test
