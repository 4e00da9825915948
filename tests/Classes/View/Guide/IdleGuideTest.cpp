// The idle guide over the main scene: an idle city asks for a guide once at
// a time, the answer opens the advisor's window, its close allows the next;
// an unanswered request stops blocking after its time-out; no guide while a
// tutorial step plays.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>

#include "../../Config/Tutorial/TutorialSteps.h"
#include "../Building/BuildingStage.h"
#include "Config/IdleGuide/IdleGuideDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/GlobalData.h"
#include "View/Guide/IdleGuideWindow.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/NewAlliance/News/AllianceNewsAnnouncementScrollLayer.h"

namespace {

// Each test drives the guide from outside: it posts the idle notice, counts the "ig" requests
// sent, plays the server's "eig" answer and looks for the window. Nothing calls the overlay to ask
// or open, so its own observers and answer handling are what is tested.
class IdleGuideTest : public building_test::Stage {
protected:
    // The stage comes up first, since the hint text and the reward item are added on top of what
    // it has loaded. The item must be in the table before an answer names it by id.
    void SetUp() override {
        building_test::Stage::SetUp();
        GlobalData::purge();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        const std::string path = files.getWritablePath() + "idle_guide_test.properties";
        ASSERT_TRUE(files.writeStringToFile("IG_HINT=Build something\n", path));
        LanguageConfig::getInstance()->loadPath(path);
        ItemDesc::addItemDesc({{"id", 200001}, {"name", "N200001"}, {"icon", "icon_speed"}});
    }
    // The stage is taken down last, after the tables and the global data have been emptied.
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        GlobalData::purge();
        building_test::Stage::TearDown();
    }
    // The notice gets the address of a local map, which lives until the frame stepped here is
    // over.
    void idle(int type) {
        engine::ValueMap arguments{{"type", type}};
        engine::NotificationCenter::getInstance().postNotification("ui_idle_guide_idle", &arguments);
        step();
    }
    static engine::ValueMap dialogue() {
        return {{"response_status", 200},
                {"idle_item", engine::ValueMap{{"id", 1}, {"type_show", 0}, {"content", "IG_HINT"}, {"shade", 0.5}}}};
    }
    NewTutorialLayer* overlay() const { return scene->getGuideLayer(); }
    // The tests name their window variable shown, which hides the inherited function of that name;
    // this wrapper stays callable beside it.
    static bool shown_(IdleGuideWindow* window, const std::string& name) {
        return shown(window->getWindowLayout(), name);
    }
};

TEST_F(IdleGuideTest, OneGuideIsAskedForAtATimeAndItsCloseAllowsTheNext) {
    idle(1);
    ASSERT_EQ(sentOf("ig").size(), 1u);
    EXPECT_EQ(sentOf("ig")[0].getParams().at("type").asInt(), 1);
    idle(0);
    EXPECT_EQ(sentOf("ig").size(), 1u) << "the request out blocks a second";

    answer("eig", dialogue());
    IdleGuideWindow* shown = window<IdleGuideWindow>();
    ASSERT_NE(shown, nullptr);
    // The shade is a fraction of full opacity: 0.5 * 255 = 127.5.
    EXPECT_FLOAT_EQ(shown->getMaskOpacity(), 127.5f);
    EXPECT_NE(overlay()->getIdleGuide(), nullptr);
    ASSERT_NE(shown->getTextLayer(), nullptr);
    // Panel_3 belongs to the reward form (type_show 1), so a dialogue (type_show 0) must keep it
    // hidden.
    EXPECT_FALSE(shown_(shown, "Panel_3"));
    idle(0);
    EXPECT_EQ(sentOf("ig").size(), 1u) << "no request while the window is open";

    tap(320, 200);  // a dialogue closes on any tap
    step(2);
    EXPECT_EQ(window<IdleGuideWindow>(), nullptr);
    EXPECT_EQ(overlay()->getIdleGuide(), nullptr);
    // Both the request and the window are gone by now, so this idle notice brings the count from 1
    // to 2.
    idle(0);
    EXPECT_EQ(sentOf("ig").size(), 2u);
}

TEST_F(IdleGuideTest, AnUnansweredRequestStopsBlockingAfterItsTimeOut) {
    idle(0);
    // One second short of the time-out the request must still block; the two seconds added below
    // carry the clock one second past it. The blocked notice in between must not restart the wait,
    // or the third would be blocked as well.
    advance(RequestWait::kTimeoutMs / 1000 - 1);
    idle(0);
    EXPECT_EQ(sentOf("ig").size(), 1u);
    advance(2);
    idle(0);
    EXPECT_EQ(sentOf("ig").size(), 2u);
    // The status is a success but there is no idle_item, so success alone must not open the
    // window.
    answer("eig", {{"response_status", 200}});
    EXPECT_EQ(window<IdleGuideWindow>(), nullptr) << "an answer without a guide opens nothing";
}

TEST_F(IdleGuideTest, OnlyTheRefusalOfItsOwnRequestStopsBlockingAtOnce) {
    idle(0);
    // The same status 400 under another command: the overlay has to go by the command and not by
    // the failure alone.
    answer("egql", {{"response_status", 400}});
    idle(0);
    EXPECT_EQ(sentOf("ig").size(), 1u) << "another request's refusal";
    EXPECT_TRUE(overlay()->isIdleGuideRequested());
    answer("eig", {{"response_status", 400}});
    EXPECT_FALSE(overlay()->isIdleGuideRequested());
    idle(0);
    EXPECT_EQ(sentOf("ig").size(), 2u);
}

TEST_F(IdleGuideTest, NoGuideWhileATutorialStepPlays) {
    ASSERT_TRUE(tutorial_steps::load({{{"id", "1"}}}));
    tutorial_steps::play(1);
    // Without a step really playing, the empty results below would prove nothing.
    ASSERT_EQ(tutorial_steps::playing(), 1);
    idle(0);
    EXPECT_TRUE(sentOf("ig").empty());
    // The answer comes although nothing was asked for, as if the step had begun while a request
    // was out: opening is held back as well as asking.
    answer("eig", dialogue());
    EXPECT_EQ(window<IdleGuideWindow>(), nullptr);
}

TEST_F(IdleGuideTest, ARewardShowsItsFirstItemAndClosesOnlyOnItsButtons) {
    idle(0);
    // The button field holds a text key that comes out as the title "OK", and the reward names the
    // item by the id added in SetUp.
    answer("eig", {{"response_status", 200},
                   {"idle_item", engine::ValueMap{{"id", 2}, {"type_show", 1}, {"content", "IG_HINT"}, {"button", "B100058"},
                                                  {"reward_content", engine::ValueMap{{"item_array", engine::ValueVector{engine::Value(
                                                                          engine::ValueMap{{"id", 200001}, {"nums", 3}})}}}}}}});
    IdleGuideWindow* shown = window<IdleGuideWindow>();
    ASSERT_NE(shown, nullptr);
    engine::Widget* layout = shown->getWindowLayout();
    EXPECT_TRUE(shown_(shown, "Panel_3"));
    EXPECT_FALSE(shown_(shown, "Panel_2"));
    EXPECT_TRUE(shown_(shown, "Panel_11"));
    EXPECT_EQ(titleOf(ui_get_child_widget(layout, "Panel_3"), "Button_ok"), "OK");
    // The same point closed the dialogue in the first test; two frames pass again, so a window
    // that was closing would be gone.
    tap(320, 200);
    step(2);
    ASSERT_EQ(window<IdleGuideWindow>(), shown) << "a tap beside the buttons keeps it";
    tapOn(ui_get_child_widget(layout, "Panel_3"), "Button_ok");
    step(2);
    EXPECT_EQ(window<IdleGuideWindow>(), nullptr);
}

}  // namespace
