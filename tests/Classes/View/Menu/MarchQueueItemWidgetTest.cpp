// The march row: every one of the 22 march states drawn from one table of
// cases (icon, portrait, title, lines, buttons and what a tap on each runs),
// the redraw when a march changes state, the progress part per kind of march,
// and the owner line taking a "|" in a name as part of it.

#include "View/Menu/MarchQueueItemWidget.h"
#include "View/Menu/MarchQueueLayer.h"

#include <map>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "MarchStage.h"
#include "Touches.h"
#include "WidgetQueries.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"

namespace {

using march_test::kNow;
using march_test::marchRecord;
using Q = stagefixture::WidgetQueries;
using N = MarchQueueItemWidget::Names;

// The tests build a march record, load it into a MarchQueue, hand that to a row and read the row's
// widgets back. Actions aren't run for real: the row's callbacks append a line to `ran`, so a tap
// is judged by the text it leaves there. The drawing tests pass a march of their own by pointer,
// while the progress tests put theirs into the player state first and let a frame pass.
class MarchQueueItemWidgetTest : public march_test::Stage {
protected:
    // A row on the scene with the five actions recorded as "name id".
    MarchQueueItemWidget* addRow() {
        // A failed create is reported with EXPECT and a null return, because ASSERT can't be used
        // in a function that returns a value. The table test stops on that null.
        MarchQueueItemWidget* row = MarchQueueItemWidget::create();
        EXPECT_NE(row, nullptr);
        if (row == nullptr) return nullptr;
        scene->addChild(row, 5000);
        // The callbacks have to be in place before the first updateMarchQueue. A button is bound
        // to what is set at that draw, and replacing a callback later doesn't change it for the
        // same state.
        row->fallbackCallback = [this](int id) { ran.push_back("fallback " + std::to_string(id)); };
        row->goToCallback = [this](int id) { ran.push_back("goto " + std::to_string(id)); };
        row->showBoostCallback = [this](int id) { ran.push_back("boost " + std::to_string(id)); };
        row->goHomeCallback = [this](int id) { ran.push_back("gohome " + std::to_string(id)); };
        row->cancelCallback = [this](int id) { ran.push_back("cancel " + std::to_string(id)); };
        return row;
    }
    static std::string picture(engine::Widget* root, const std::string& name) {
        auto* view = dynamic_cast<engine::ImageView*>(ui_get_child_widget(root, name));
        // A child that is absent and a child of another kind both give "<missing>", which can't
        // equal an expected "frame:..." text, so the comparison fails with a readable message
        // instead of a null access.
        return view != nullptr ? view->getImage().describe() : "<missing>";
    }
    // Shown buttons, by number, with their titles.
    static std::map<int, std::string> buttons(MarchQueueItemWidget* row) {
        std::map<int, std::string> shown;
        // Hidden buttons are left out of the map, so comparing it with an expected map also proves
        // that no further button of the four is shown.
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "Button_" + std::to_string(n);
            if (Q::shown(row->getRoot(), name)) shown[n] = Q::titleOf(row->getRoot(), name);
        }
        return shown;
    }
    // What a tap on each shown button ran, in button order.
    std::vector<std::string> tapEach(MarchQueueItemWidget* row) {
        // Earlier taps are dropped, so the result holds this pass alone.
        ran.clear();
        // The shown buttons are collected once, before the first tap, and the map is sorted by
        // number. The recorded order is therefore that of the button numbers, whatever a tap may
        // do to the row.
        for (const auto& button : buttons(row)) {
            EXPECT_TRUE(row->onClick(touches.on(row->getRoot(), "Button_" + std::to_string(button.first))));
        }
        return ran;
    }
    // There is no null check here, so the row's layout must still hold the text panel.
    static float textX(MarchQueueItemWidget* row) { return ui_get_child_widget(row->getRoot(), N::kTextPanel)->getPositionX(); }

    stagefixture::Touches touches{popup_test::kViewHeight};
    std::vector<std::string> ran;
};

// One expected look shared by all the march types listed in `types`. `updater` is only a label for
// the failure trace. The keys of `buttons` are the numbers in "Button_1" to "Button_4", and `taps`
// must follow the same ascending order.
struct StateCase {
    const char* updater;
    std::vector<int> types;
    const char* icon;
    const char* title;
    bool hero;
    // With troops, the first line is the troop count and the owner and the coordinates move down
    // to lines two and three. Without them, the owner is on line one, the coordinates on line two,
    // and line three is hidden.
    bool troops;
    bool own;  // the player's own march (matters to the waiting rally leader)
    std::map<int, std::string> buttons;
    std::vector<std::string> taps;
};

// These sets stand above the table because constants in one source file are initialized in the
// order of their definition and kStates copies them. The 41 in the taps is the queue id the table
// test gives its records. Here button 1 runs "fallback", 3 "goto" and 4 "boost".
const std::map<int, std::string> kOnItsWay = {{1, "Recall"}, {3, "Go"}, {4, "Speed up"}};
const std::vector<std::string> kOnItsWayTaps = {"fallback 41", "goto 41", "boost 41"};
const std::map<int, std::string> kHolding = {{2, "Return"}, {3, "Go"}};
const std::vector<std::string> kHoldingTaps = {"gohome 41", "goto 41"};
const std::map<int, std::string> kGoAndSpeedUp = {{3, "Go"}, {4, "Speed up"}};
const std::vector<std::string> kGoAndSpeedUpTaps = {"goto 41", "boost 41"};

// The types run from 1 to 43 without 30, which has a test of its own as the unclaimed one. Types
// 16 and 33 are listed twice, since the waiting rally leader can cancel only a march of their own:
// with `own` false, button 1 is gone and just "Go" remains.
const std::vector<StateCase> kStates = {
    {"updateScout", {6, 27, 28, 43}, "scout_icon", "Scouting", false, false, true, kOnItsWay, kOnItsWayTaps},
    {"updateScoutReturning", {9}, "recall_icon", "Returning", false, false, true, kGoAndSpeedUp, kGoAndSpeedUpTaps},
    {"udpateGather", {3}, "armies_icon", "Marching", true, false, true, kOnItsWay, kOnItsWayTaps},
    {"updateCollecting", {5}, "encamp_icon", "Gathering", true, true, true, kHolding, kHoldingTaps},
    {"updateGatherReturning", {10}, "recall_icon", "Returning", true, true, true, kGoAndSpeedUp, kGoAndSpeedUpTaps},
    {"updateCamp", {1}, "armies_icon", "Marching", true, true, true, kOnItsWay, kOnItsWayTaps},
    {"updateCamping", {13, 38}, "encamp_icon", "Camped", true, true, true, kHolding, kHoldingTaps},
    {"updateCampReturing", {8}, "recall_icon", "Returning", true, true, true, kGoAndSpeedUp, kGoAndSpeedUpTaps},
    {"updateAttack", {2, 4, 24, 29, 31}, "armies_icon", "Marching", true, true, true, kOnItsWay, kOnItsWayTaps},
    {"updateAttackReturning", {7, 25, 37}, "recall_icon", "Returning", true, false, true, kGoAndSpeedUp,
     kGoAndSpeedUpTaps},
    {"updateTrade", {22}, "trade_icon", "Transporting", false, false, true, kOnItsWay, kOnItsWayTaps},
    {"updateTradeReturning", {23}, "recall_icon", "Returning", false, false, true, kGoAndSpeedUp, kGoAndSpeedUpTaps},
    {"updateReinfore", {11, 39}, "armies_icon", "Reinforcing", true, true, true, kOnItsWay, kOnItsWayTaps},
    {"updateReinforing", {21, 40}, "encamp_icon", "Reinforcing", true, true, true, kHolding, kHoldingTaps},
    {"updateReinforeReturning", {12, 41}, "recall_icon", "Returning", true, true, true, kGoAndSpeedUp,
     kGoAndSpeedUpTaps},
    {"updateHeroReleaseReturning", {26}, "recall_icon", "Returning", true, false, true, kGoAndSpeedUp,
     kGoAndSpeedUpTaps},
    {"updateTeamRalliedLeader (own)", {16, 33}, "war_icon", "Rally", true, true, true, {{1, "Cancel"}, {3, "Go"}},
     {"cancel 41", "goto 41"}},
    {"updateTeamRalliedLeader (another's)", {16, 33}, "war_icon", "Rally", true, true, false, {{3, "Go"}},
     {"goto 41"}},
    {"updateTeamRalliedMember", {17, 34}, "war_icon", "Rally", false, true, true, {{3, "Go"}}, {"goto 41"}},
    {"updateTeamRallyMember", {15, 32}, "armies_icon", "Rally", false, true, true, kGoAndSpeedUp, kGoAndSpeedUpTaps},
    {"updateTeamAttack", {18, 19, 35, 36}, "war_icon", "Returning", true, true, true, kGoAndSpeedUp,
     kGoAndSpeedUpTaps},
    {"updateTeamAttackReturning", {20, 42}, "recall_icon", "Returning", true, false, true, kGoAndSpeedUp,
     kGoAndSpeedUpTaps},
    {"updateMarchErrorReturning", {14}, "recall_icon", "Returning", true, false, true, kGoAndSpeedUp,
     kGoAndSpeedUpTaps},
};

TEST_F(MarchQueueItemWidgetTest, EveryMarchStateDrawsItsIconTextsAndButtonsAndEachButtonRunsItsAction) {
    for (const StateCase& state : kStates) {
        for (int type : state.types) {
            SCOPED_TRACE(std::string(state.updater) + " type " + std::to_string(type));
            engine::ValueMap record = marchRecord(41, type);
            // Another user's id makes the march someone else's. The nickname stays as it was, so
            // the owner line is still expected to read "Lord: Aldo".
            if (!state.own) record["uid"] = "u2";
            MarchQueue march;
            march.fromValueMap(record);
            // A new row for each type keeps the look of the case before from hiding something this
            // state fails to set.
            MarchQueueItemWidget* row = addRow();
            ASSERT_NE(row, nullptr);
            row->updateMarchQueue(&march);
            engine::Widget* root = row->getRoot();

            EXPECT_EQ(row->getQueueId(), 41);
            EXPECT_EQ(picture(root, N::kStateIcon), std::string("frame:") + state.icon + ".png");
            EXPECT_EQ(Q::shown(root, N::kPortrait), state.hero);
            EXPECT_EQ(Q::shown(root, N::kFrame), state.hero);
            if (state.hero) {
                EXPECT_EQ(picture(root, N::kPortrait), "frame:lord_5_head.png");
            }
            // The texts start at 224 beside a portrait and move 94 to the left, to 130, when there
            // is none.
            EXPECT_EQ(textX(row), state.hero ? 224 : 130);
            EXPECT_EQ(Q::textOf(root, N::kTitle), state.title);
            if (state.troops) {
                EXPECT_EQ(Q::textOf(root, N::kLine1), "Troops: 1,234,567");
                EXPECT_EQ(Q::textOf(root, N::kLine2), "Lord: Aldo");
                EXPECT_EQ(Q::textOf(root, N::kLine3), "K:7 X:120 Y:340");
                EXPECT_TRUE(Q::shown(root, N::kLine3));
            } else {
                EXPECT_EQ(Q::textOf(root, N::kLine1), "Lord: Aldo");
                EXPECT_EQ(Q::textOf(root, N::kLine2), "K:7 X:120 Y:340");
                EXPECT_FALSE(Q::shown(root, N::kLine3));
            }
            // The look is compared before the taps, so a wrong set of buttons is reported as such
            // and not only as a wrong list of actions.
            EXPECT_EQ(buttons(row), state.buttons);
            EXPECT_EQ(tapEach(row), state.taps);
            row->removeFromParent();
        }
    }
}

TEST_F(MarchQueueItemWidgetTest, AMarchWithoutItsHeroMovesTheTextsLeftAndHidesThePortrait) {
    MarchQueueItemWidget* row = addRow();
    MarchQueue march;
    march.fromValueMap(marchRecord(41, 5));
    row->updateMarchQueue(&march);
    // This first draw with a hero gives the starting point. Without it, the later 130 could be a
    // position the row had from the beginning.
    EXPECT_EQ(textX(row), 224);
    engine::ValueMap record = marchRecord(41, 5);
    // A zero "general" stands for a march without a hero. The type stays 5, so this shows that a
    // redraw follows the hero even when the state hasn't changed.
    record["general"] = 0;
    march.fromValueMap(record);
    row->updateMarchQueue(&march);
    EXPECT_EQ(textX(row), 130);
    EXPECT_FALSE(Q::shown(row->getRoot(), N::kPortrait));
    EXPECT_FALSE(Q::shown(row->getRoot(), N::kFrame));
}

TEST_F(MarchQueueItemWidgetTest, AStateChangeRebindsTheButtonsAndTheOldActionsNoLongerFire) {
    MarchQueueItemWidget* row = addRow();
    MarchQueue march;
    march.fromValueMap(marchRecord(41, 5));  // gathering: go home on "Button_2"
    row->updateMarchQueue(&march);
    // The touch is made while "Button_2" is still shown, then used again after the redraw, as a
    // tap on the spot where the button was.
    engine::Touch* goHome = touches.on(row->getRoot(), "Button_2");
    march.fromValueMap(marchRecord(41, 10));  // returning from gathering
    row->updateMarchQueue(&march);
    EXPECT_FALSE(Q::shown(row->getRoot(), "Button_2"));
    EXPECT_FALSE(row->onClick(goHome));
    EXPECT_EQ(buttons(row), kGoAndSpeedUp);
    // The entry for an action stays in the map when the state doesn't offer it, and only its
    // button becomes null. With the entry missing, `at` would throw.
    EXPECT_EQ(row->getButtonInfos().at(MarchQueueButtonInfo::ButtonType::GoHome).button, nullptr);
    EXPECT_TRUE(ran.empty());

    // Cancel takes "Button_1" from the recall of the earlier state.
    march.fromValueMap(marchRecord(41, 2));
    row->updateMarchQueue(&march);
    EXPECT_EQ(row->getButtonInfos().at(MarchQueueButtonInfo::ButtonType::Fallback).button,
              ui_get_child_button(row->getRoot(), "Button_1"));
    march.fromValueMap(marchRecord(41, 16));
    row->updateMarchQueue(&march);
    // Both actions use "Button_1", so the recall has to let go of it when cancel takes over. The
    // taps below confirm it: button 1 gives "cancel 41" and no "fallback 41".
    EXPECT_EQ(row->getButtonInfos().at(MarchQueueButtonInfo::ButtonType::Fallback).button, nullptr);
    EXPECT_EQ(tapEach(row), (std::vector<std::string>{"cancel 41", "goto 41"}));
}

TEST_F(MarchQueueItemWidgetTest, AnUnclaimedOrIdleMarchLeavesTheRowAsItWas) {
    MarchQueueItemWidget* row = addRow();
    MarchQueue march;
    // Type 30 has no updater, so nothing is bound. The four buttons are visible simply because the
    // layout shows them, and a tap on one of them is refused.
    march.fromValueMap(marchRecord(41, 30));
    row->updateMarchQueue(&march);
    EXPECT_EQ(buttons(row).size(), 4u);  // the layout's own look
    EXPECT_EQ(Q::textOf(row->getRoot(), N::kTitle), "");
    for (const auto& info : row->getButtonInfos()) EXPECT_EQ(info.second.button, nullptr);
    EXPECT_FALSE(row->onClick(touches.on(row->getRoot(), "Button_3")));

    // A real draw comes first, so that the two ignored updates have something to spoil. The idle
    // march has a different id, 77, which would show in getQueueId if the row accepted it.
    march.fromValueMap(marchRecord(41, 6));
    row->updateMarchQueue(&march);
    engine::ValueMap idle = marchRecord(77, 5);
    idle["status"] = 0;
    MarchQueue other;
    other.fromValueMap(idle);
    row->updateMarchQueue(&other);
    row->updateMarchQueue(nullptr);
    EXPECT_EQ(row->getQueueId(), 41);
    EXPECT_EQ(Q::textOf(row->getRoot(), N::kTitle), "Scouting");
}

TEST_F(MarchQueueItemWidgetTest, CallbacksSetAfterTheFirstDrawAndEmptyOnesDoNotReachTheButtons) {
    MarchQueueItemWidget* row = addRow();
    // With an empty callback the action isn't tappable: onClick returns false for "Button_3"
    // below, and nothing is called.
    row->goToCallback = nullptr;
    MarchQueue march;
    march.fromValueMap(marchRecord(41, 6));
    row->updateMarchQueue(&march);
    // The march is drawn again in the same state, so the binding of the first draw stays. The tap
    // records "fallback 41" and not "late".
    row->fallbackCallback = [this](int) { ran.push_back("late"); };
    row->updateMarchQueue(&march);
    EXPECT_TRUE(row->onClick(touches.on(row->getRoot(), "Button_1")));
    EXPECT_FALSE(row->onClick(touches.on(row->getRoot(), "Button_3")));
    EXPECT_TRUE(row->onClick(touches.on(row->getRoot(), "Button_4")));
    EXPECT_EQ(ran, (std::vector<std::string>{"fallback 41", "boost 41"}));
    // A dim button is not a tap; nor is a tap beside the buttons.
    ui_get_child_button(row->getRoot(), "Button_4")->setBright(false);
    ran.clear();
    EXPECT_FALSE(row->onClick(touches.on(row->getRoot(), "Button_4")));
    EXPECT_FALSE(row->onClick(touches.on(row->getRoot(), N::kTitle)));
    EXPECT_TRUE(ran.empty());
}

TEST_F(MarchQueueItemWidgetTest, ANameWithABarShowsWholeInTheOwnerLine) {
    MarchQueueItemWidget* row = addRow();
    engine::ValueMap record = marchRecord(41, 6);
    // The braces are there along with the bar because a name is player text: neither may be taken
    // for a separator or a placeholder when the line is put together.
    record["nickname"] = "Red|Fox{1}";
    MarchQueue march;
    march.fromValueMap(record);
    row->updateMarchQueue(&march);
    EXPECT_EQ(Q::textOf(row->getRoot(), N::kLine1), "Lord: Red|Fox{1}");
}

// What the progress part shows for one march type. `resourceIcon` and `bar` are looked at only
// when `panel` is true.
struct ProgressCase {
    int type;
    bool panel;
    bool resourceIcon;
    const char* bar;  // the bar shown; null with no panel
};

TEST_F(MarchQueueItemWidgetTest, EachFrameDrawsTheProgressPartOfTheMarchShown) {
    // The four types that stay in place, 13, 21, 40 and 38, have no progress panel. Type 3, on its
    // way to gather, uses the gather bar, while type 5, already gathering, uses the plain one;
    // both show the resource. Types 2 and 10 have the plain bar without an icon.
    const std::vector<ProgressCase> cases = {
        {13, false, false, nullptr}, {21, false, false, nullptr}, {40, false, false, nullptr},
        {38, false, false, nullptr}, {3, true, true, N::kGatherBar}, {5, true, true, N::kBar},
        {2, true, false, N::kBar},   {10, true, false, N::kBar},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.type);
        // The march must be in the player state here, and be fetched from there, because the row's
        // progress follows that state from frame to frame. The same id is put again for each case.
        putMarch(marchRecord(41, c.type));
        MarchQueueItemWidget* row = addRow();
        row->updateMarchQueue(march(41).get());
        // The progress part is drawn by a frame and not by updateMarchQueue, so it can be checked
        // only after a step.
        step();
        engine::Widget* root = row->getRoot();
        EXPECT_EQ(Q::shown(root, N::kProgressPanel), c.panel);
        // This guard also protects the code below: `bar` is null without a panel, and a
        // std::string can't be made from null.
        if (c.panel) {
            EXPECT_EQ(Q::shown(root, N::kResourceIcon), c.resourceIcon);
            if (c.resourceIcon) {
                EXPECT_EQ(picture(root, N::kResourceIcon), "frame:iron_icon.png");
            }
            EXPECT_TRUE(Q::shown(root, c.bar));
            // Making a std::string compares the names by their characters; two plain pointers
            // would be compared by address.
            const char* other = std::string(c.bar) == N::kBar ? N::kGatherBar : N::kBar;
            EXPECT_FALSE(Q::shown(root, other));
            EXPECT_NEAR(ui_get_child_loadingbar(root, c.bar)->getPercent(), 50.0f, 0.5f);
            EXPECT_EQ(Q::textOf(root, N::kTimeLeft), "01:00");
        }
        row->removeFromParent();
    }
}

TEST_F(MarchQueueItemWidgetTest, TheTimeLeftStopsAtZeroAndAGemMineShowsTheGemIcon) {
    engine::ValueMap record = marchRecord(41, 3);
    record["target_map_type"] = 8;
    putMarch(record);
    MarchQueueItemWidget* row = addRow();
    row->updateMarchQueue(march(41).get());
    step();
    EXPECT_EQ(picture(row->getRoot(), N::kResourceIcon), "frame:gold_icon.png");
    // From "01:00", 59.5 seconds leave about half a second, which is shown as "00:01": a second
    // that has begun still counts.
    step(59.5f);
    EXPECT_EQ(Q::textOf(row->getRoot(), N::kTimeLeft), "00:01");
    // Five more seconds go well past the arrival. The text stays at zero instead of turning
    // negative, and zero is written with hours, unlike the shorter "00:01" before it.
    step(5.0f);
    EXPECT_EQ(Q::textOf(row->getRoot(), N::kTimeLeft), "00:00:00");
    // The row's march left the player state: the row keeps what it showed.
    GameUser::getInstance()->resetAllData();
    // The reset cleared the player as well, so the id is set again. Only the march is meant to be
    // missing in the next frames.
    GameUser::getInstance()->setId("u1");
    step(5.0f);
    EXPECT_EQ(Q::textOf(row->getRoot(), N::kTimeLeft), "00:00:00");
}

TEST_F(MarchQueueItemWidgetTest, ALayoutWithoutAWidgetIsReportedWithTheUpdatersName) {
    MarchQueueItemWidget* row = addRow();
    // Type 5 is a state with troops and needs the third line for its coordinates, so taking that
    // line away leaves its updater without a widget.
    ui_get_child_widget(row->getRoot(), N::kLine3)->removeFromParent();
    // The capture has to exist before the update, or the message would be logged unseen.
    LogCapture log;
    MarchQueue march;
    march.fromValueMap(marchRecord(41, 5));
    row->updateMarchQueue(&march);
    EXPECT_TRUE(log.contains("updateCollecting")) << ::testing::PrintToString(log.lines());
}

TEST_F(MarchQueueItemWidgetTest, TheShippedRowLayoutHoldsEachNameAsTheKindTheRowNeeds) {
    MarchQueueItemWidget* row = addRow();
    engine::Widget* root = row->getRoot();
    EXPECT_EQ(row->getContentSize(), root->getContentSize());
    EXPECT_GE(row->getContentSize().height, 200);
    // The list gives its rows a fixed height, so the layout may be lower than kRowHeight but not
    // higher.
    EXPECT_LE(row->getContentSize().height, MarchQueueLayer::kRowHeight);
    for (const char* name : {N::kIconPanel, N::kTextPanel, N::kProgressPanel}) {
        EXPECT_NE(ui_get_child_layout(root, name), nullptr) << name;
    }
    for (const char* name : {N::kPortrait, N::kFrame, N::kStateIcon, N::kResourceIcon}) {
        EXPECT_NE(ui_get_child_imageview(root, name), nullptr) << name;
    }
    for (const char* name : {N::kTitle, N::kLine1, N::kLine2, N::kLine3, N::kTimeLeft}) {
        EXPECT_NE(ui_get_child_text(root, name), nullptr) << name;
    }
    for (const char* name : {N::kBar, N::kGatherBar}) EXPECT_NE(ui_get_child_loadingbar(root, name), nullptr) << name;
    for (int n = 1; n <= 4; ++n) {
        EXPECT_NE(ui_get_child_button(root, "Button_" + std::to_string(n)), nullptr) << n;
    }
    // The portrait part and the four lines are where the states look for them.
    engine::Widget* icons = ui_get_child_widget(root, N::kIconPanel);
    // The search starts at the panel and not at the root, so a widget that was moved elsewhere in
    // the row fails here even though the checks above still find it.
    for (const char* name : {N::kPortrait, N::kFrame, N::kStateIcon}) EXPECT_NE(ui_get_child_widget(icons, name), nullptr);
    engine::Widget* texts = ui_get_child_widget(root, N::kTextPanel);
    // The row shifts the text panel as a whole when there is no portrait, so a line placed outside
    // it would stay behind.
    for (const char* name : {N::kTitle, N::kLine1, N::kLine2, N::kLine3}) {
        EXPECT_NE(ui_get_child_widget(texts, name), nullptr);
    }
}

}  // namespace
