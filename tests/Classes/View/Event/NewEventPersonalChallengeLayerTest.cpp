// The event screen's challenge view, opened through the event screen: the
// overview's score, targets and bar by type and for an announced event; the
// page's blocks and heights for each type, with and without an alliance; the
// scoring rules, stage rows with their digit images and marks, the top rank's
// rewards and the member block; the countdown; the taps on the two buttons;
// the tutorial's targets; and each named child of the shipped layouts.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "../Task/TaskStage.h"
#include "PictureFile.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Logic/Event/EventManager.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Event/NewEventAllianceMemberLayer.h"
#include "View/Event/NewEventLayer.h"
#include "View/Event/NewEventPersonalChallengeLayer.h"
#include "View/Event/NewEventRewardInfoWindow.h"
#include "View/Main/PopupLayer.h"
#include "View/Window/AbstractWindowWidget.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using N = NewEventPersonalChallengeLayer::Names;
using L = NewEventPersonalChallengeLayer::Layouts;

// Builds one reward block in the shape the server message uses: each count becomes an item with
// the same id, all wrapped in "item_array". How many counts are passed decides how many item rows
// the page lays out, so {1250, 30, 7} gives three rows and adds 2 * 50 to the height of its block.
// Changing the length of a list in event() therefore changes the heights expected further down.
Value items(const std::vector<int>& counts) {
    ValueVector list;
    for (int count : counts) list.push_back(Value(ValueMap{{"id", Value(200001)}, {"nums", Value(count)}}));
    return Value(ValueMap{{"item_array", Value(list)}});
}
// Both ends of the rank range belong to the bracket, so (1, 1) covers rank 1 alone.
Value bracket(int min, int max, const std::vector<int>& counts) {
    return Value(ValueMap{{"min", Value(min)}, {"max", Value(max)}, {"reward_content", items(counts)}});
}
Value member(const std::string& name, int64_t score, int privilege) {
    return Value(ValueMap{{"nickname", Value(name)}, {"score", Value(score)}, {"privilege", Value(privilege)}});
}
// The point value doubles as the id, so rules within one record should have different points if
// their ids are to differ.
Value rule(const std::string& name, int point) {
    return Value(ValueMap{{"id", Value(point)}, {"name", Value(name)}, {"point", Value(point)}});
}
// Takes 64-bit numbers and keeps them so in each Value, because one test passes targets above the
// 32-bit range.
ValueVector values(const std::vector<int64_t>& list) {
    ValueVector out;
    for (int64_t v : list) out.push_back(Value(v));
    return out;
}

// The manual clock starts at 1000 s; the event ends at 5000 s.
ValueMap event(int type, int64_t score, const std::vector<int64_t>& targets = {1000, 5000, 20000}) {
    // The three scores differ on purpose: the caller's own score, 7,000 for the assisted alliance
    // and 60,000 for the alliance, so a text shows which field it was read from. The lists are
    // also out of order on purpose. The (2, 10) bracket stands before (1, 1), which exposes code
    // that takes the first bracket, and the members are neither sorted by score nor by name. Many
    // expected heights, texts and percentages below rest on these defaults.
    return ValueMap{{"event_id", Value(40 + type)},
                    {"type", Value(type)},
                    {"status", Value(2)},
                    {"name", Value("event")},
                    {"icon", Value("events_solo_icon")},
                    {"my_score", Value(score)},
                    {"my_assist_alliance_score", Value(int64_t{7000})},
                    {"alliance_score", Value(int64_t{60000})},
                    {"starttime", Value(int64_t{900})},
                    {"endtime", Value(int64_t{5000})},
                    {"target_score", Value(values(targets))},
                    {"alliance_target_score", Value(values({50000, 100000, 200000}))},
                    {"kingdoms", Value(ValueVector{Value(12), Value(34)})},
                    {"lvl", Value("10|20")},
                    {"scores", Value(ValueVector{rule("kill_troops", 5), rule("gather", 1250)})},
                    {"reward_contents", Value(ValueVector{items({5}), items({1250, 30, 7}), items({99})})},
                    {"alliance_reward_contents", Value(ValueVector{items({8}), items({9})})},
                    {"rank_reward_contents", Value(ValueVector{bracket(2, 10, {1}), bracket(1, 1, {40, 2})})},
                    {"alliance_rank_reward_contents", Value(ValueVector{bracket(1, 3, {6})})},
                    {"alliance_member_score",
                     Value(ValueVector{member("low", 500, 1), member("bob", 900, 2), member("Anna", 900, 4)})}};
}

// A test puts records into the event store with store(), opens the screen with opened() and then
// reads the widgets the page has built. Tests that open the page more than once reset the store,
// close the screen and let three frames pass in between, then take the view pointer anew from
// opened().
class NewEventPersonalChallengeLayerTest : public TaskStage {
protected:
    void SetUp() override {
        TaskStage::SetUp();
        // The data manager is a singleton, so records stored by an earlier test would still be
        // there without this reset.
        EventDataManager::getInstance()->resetAllData();
        ASSERT_NE(EventManager::getInstance(), nullptr);
        // The texture is 240 wide to hold ten digits of 24 by 32 side by side. The width of 24 is
        // part of the expectations: four digits at scale 0.7 must span 3 * 24 * 0.7 = 50.4 from
        // the first to the last.
        engine::Texture* texture = engine::Texture::createWithSize("digits", 240, 32);
        for (int d = 0; d < 10; ++d) {
            // Each frame is registered under the name the game itself asks for, so the page finds
            // its digit images without the shipped sprite sheet.
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(24 * d, 0, 24, 32)),
                getRewardNumIconFileName(static_cast<char>('0' + d)));
        }
    }
    // The tables and the event records are emptied before the base class takes the stage down, the
    // reverse of the order in SetUp.
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        EventDataManager::getInstance()->resetAllData();
        TaskStage::TearDown();
    }
    // The sample's tables with three steps that point at parts of the screen.
    std::string tables() const override {
        // The new rows go right behind the opening tag of the table. If the sample has no such tag
        // the text comes back unchanged, and the guide test then stops at its checks on the
        // tutorial config, since steps 9 to 11 do not exist.
        std::string text = TaskStage::tables();
        const std::string steps = "<table name=\"tutorialx\">";
        const std::size_t at = text.find(steps);
        if (at == std::string::npos) return text;
        text.insert(at + steps.size(), R"(
    <row id="9" type="1" area="1|event_up" type_area="3"/>
    <row id="10" type="1" area="1|event_down" type_area="3"/>
    <row id="11" type="1" area="1|elsewhere" type_area="3"/>)");
        return text;
    }
    // Delivers both lists in one "egei" message, the way event data reaches the store in play. A
    // list that is left out is sent empty and not omitted.
    static void store(const ValueVector& running, const ValueVector& coming = {}) {
        receive("egei", {{"event_info", Value(running)}, {"coming_event_info", Value(coming)}});
    }
    // The event screen of the type, opened as the entrance opens it.
    NewEventPersonalChallengeLayer* opened(int type, bool coming = false) {
        // The announced flag is set before the type is applied and the screen shown, so the page
        // is filled from the right one of the two lists. The frames that run afterwards also move
        // the clock a little, which the countdown test allows for. Returns null when there is no
        // event screen, so callers assert on the result before using it.
        NewEventLayer* frame = scene->getNewEventLayer();
        if (frame == nullptr) return nullptr;
        frame->setIsForComingEvent(coming);
        frame->updateView4Type(type, false);
        scene->showNewEventLayer();
        frames();
        return frame->getChallengeView();
    }
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        return text != nullptr ? text->getString() : "<none>";
    }
    // A missing child counts as not shown. An expectation of false therefore does not prove that
    // the child exists; the layout test at the end covers the names.
    static bool shown(engine::Widget* root, const char* name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }
    // The -1 for a missing bar lies outside 0 to 100, so it cannot be mistaken for an expected
    // percentage.
    static float percentOf(engine::Widget* root) {
        auto* bar = ui_get_child_loadingbar(root, N::kBar);
        return bar != nullptr ? bar->getPercent() : -1;
    }
    // The page keeps the copies of all its blocks in one list, and this picks out those of one
    // block in their original order, which the callers rely on when they index the result. A copy
    // may hang directly under the block or one level deeper, inside a panel, so both parent and
    // grandparent are compared. The block must not be null, because a copy without a parent would
    // then match.
    static std::vector<engine::Widget*> copiesIn(NewEventPersonalChallengeLayer* view, engine::Widget* block) {
        std::vector<engine::Widget*> out;
        for (engine::Widget* copy : view->getCopiedItems()) {
            if (copy->getParent() == block || (copy->getParent() != nullptr && copy->getParent()->getParent() == block)) {
                out.push_back(copy);
            }
        }
        return out;
    }
    // Without a popup layer the list is simply empty, so the size can be compared before and after
    // a tap.
    std::vector<AbstractWindowWidget*> windows() const {
        PopupLayer* popup = scene->getPopupLayer();
        return popup != nullptr ? popup->getWindows() : std::vector<AbstractWindowWidget*>{};
    }
};

TEST_F(NewEventPersonalChallengeLayerTest, TheOverviewShowsTheScoreOfItsTypeTheTargetsAndTheBar) {
    struct Case {
        const char* label;
        int type;
        bool coming;
        const char* score;
        const char* scoreTitle;
    };
    for (const Case& c : {Case{"personal", 0, false, "3,000", "My score"},
                          Case{"announced", 0, true, "?", "My score"},
                          Case{"alliance event: the alliance's score", 1, false, "7,000", "Alliance score"},
                          Case{"challenge", 2, false, "3,000", "My score"}}) {
        SCOPED_TRACE(c.label);
        // The record of the previous case would otherwise stay in the store and could be shown in
        // place of this one.
        EventDataManager::getInstance()->resetAllData();
        const Value record(event(c.type, 3000));
        // The record goes into exactly one of the two lists, so an announced case can only be
        // filled from the announced events.
        store(c.coming ? ValueVector{} : ValueVector{record}, c.coming ? ValueVector{record} : ValueVector{});
        NewEventPersonalChallengeLayer* view = opened(c.type, c.coming);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isForComingEvent() == c.coming);
        engine::Widget* overview = view->getOverview();
        ASSERT_NE(overview, nullptr);
        // The score appears twice, as a text of its own and on the bar. For an announced event
        // both read "?", although the record carries 3,000 and the bar below still uses that
        // number.
        EXPECT_EQ(textOf(overview, N::kScore), c.score);
        EXPECT_EQ(textOf(overview, N::kBarScore), c.score);
        EXPECT_EQ(textOf(overview, N::kScoreTitle), c.scoreTitle);
        EXPECT_EQ(textOf(overview, N::kTarget0), "1,000");
        EXPECT_EQ(textOf(overview, N::kTarget2), "20,000");
        EXPECT_TRUE(shown(overview, N::kOverviewBack));
        // The alliance event shows 7,000 from another field, so the figure worked out from 3,000
        // does not apply to it.
        if (c.type != 1) {
            // 1/3 + (3,000 - 1,000) / (5,000 - 1,000) / 3, also for an announced event.
            EXPECT_NEAR(percentOf(overview), 50.0, 0.01);
        }
        scene->closeNewEventLayer();
        frames(3);
    }
}

TEST_F(NewEventPersonalChallengeLayerTest, ScoresAndTargetsAreShownAtSixtyFourBits) {
    // Every number here is above 4,294,967,295, the largest value of 32 unsigned bits, so a
    // narrower type anywhere on the way would change the texts. The score lies halfway between the
    // first and second target, which puts the bar at 1/3 + 1/6, or 50 percent.
    store({Value(event(0, 6000000000LL, {5000000000LL, 7000000000LL, 9000000000LL}))});
    NewEventPersonalChallengeLayer* view = opened(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(textOf(view->getOverview(), N::kScore), "6,000,000,000");
    EXPECT_EQ(textOf(view->getOverview(), N::kTarget2), "9,000,000,000");
    EXPECT_NEAR(percentOf(view->getOverview()), 50.0, 0.01);
    ASSERT_FALSE(view->getStageRows().empty());
    const auto copies = copiesIn(view, view->getStageRows()[0]);
    ASSERT_FALSE(copies.empty());
    EXPECT_EQ(textOf(copies[0], N::kStageTarget), "5,000,000,000");
}

TEST_F(NewEventPersonalChallengeLayerTest, EachTypeStacksItsOwnBlocks) {
    // The height is written as a sum in the order the blocks stand on the page. The 250 is an
    // overview, or 178 for the kingdom event's own overview, which hides its background and title.
    // The 55 or 110 after it is the header of the stage rewards, which the shared sum leaves out.
    // The kingdom event puts 380 for its description in front and adds either 155 for the
    // invitation or 250 for the alliance overview plus the alliance blocks.
    struct Case {
        const char* label;
        int type;
        bool inAlliance;
        // Heights of the blocks from the top, as the cursor moves.
        float height;
        bool kingdomDesc, invitation, allianceOverview, allianceRewards, members;
    };
    // Rules: 105 + 52; stages: 105+10, 105+2*50+10, 105+10; rank: 110 + 180 + 50; tips 90.
    const float common = 157 + 115 + 215 + 115 + 110 + 230 + 90;
    // Alliance stages 110 + 115 + 115, alliance rank 110 + 180, tips 90, members 110 + 130 + 100.
    const float alliancePart = 340 + 290 + 90 + 340;
    for (const Case& c : {Case{"personal", 0, true, 250 + 55 + common, false, false, false, false, false},
                          Case{"alliance event", 1, true, 250 + 110 + common + 340, false, false, false, false, true},
                          Case{"alliance event, no alliance", 1, false, 250 + 110 + common, false, false, false,
                               false, false},
                          Case{"challenge", 2, true, 250 + 55 + common, false, false, false, false, false},
                          Case{"kingdom, no alliance", 3, false, 380 + 178 + 55 + common + 155, true, true, false,
                               false, false},
                          Case{"kingdom", 3, true, 380 + 178 + 55 + common + 250 + alliancePart, true, false, true,
                               true, true}}) {
        SCOPED_TRACE(c.label);
        EventDataManager::getInstance()->resetAllData();
        // The alliance id outlives the screen, so the cases without an alliance need this reset
        // after a case that has set one.
        AllianceDataManager::getInstance()->resetAllData();
        if (c.inAlliance) AllianceDataManager::getInstance()->setAllianceId("a42");
        store({Value(event(c.type, 3000))});
        NewEventPersonalChallengeLayer* view = opened(c.type);
        ASSERT_NE(view, nullptr);
        // The height includes the top and bottom borders, and the cursor starts at the screen
        // height and moves down by the same amount. The two checks below therefore tie each other
        // down: height and cursor must add up to kHeight.
        const float band = view->getTopBorder() + view->getBottomBorder();
        EXPECT_FLOAT_EQ(view->getActualHeight(), band + c.height);
        EXPECT_FLOAT_EQ(view->getCursor(), kHeight - band - c.height);
        EXPECT_EQ(view->getKingdomDesc() != nullptr, c.kingdomDesc);
        EXPECT_EQ(view->getAllianceInvitation() != nullptr, c.invitation);
        EXPECT_EQ(view->getAllianceOverview() != nullptr, c.allianceOverview);
        EXPECT_EQ(view->getAllianceStageRewardHeader() != nullptr, c.allianceRewards);
        EXPECT_EQ(view->getAllianceRankRewardBody() != nullptr, c.allianceRewards);
        EXPECT_EQ(view->getAllianceTips() != nullptr, c.allianceRewards);
        EXPECT_EQ(view->getMemberBody() != nullptr, c.members);
        if (c.type == 3) {
            EXPECT_FALSE(shown(view->getOverview(), N::kOverviewBack));
            EXPECT_FALSE(shown(view->getOverview(), N::kOverviewTitle));
            EXPECT_EQ(textOf(view->getKingdomDesc(), N::kKingdomLeft), "Kingdom #12");
            EXPECT_EQ(textOf(view->getKingdomDesc(), N::kKingdomRight), "Kingdom #34");
            // The kingdom description stands first, under the top border.
            EXPECT_FLOAT_EQ(view->getKingdomDesc()->getPositionY(), kHeight - band - 380);
        }
        if (c.allianceOverview) {
            EXPECT_EQ(textOf(view->getAllianceOverview(), N::kScore), "60,000");
            // 1/3 + (60,000 - 50,000) / (100,000 - 50,000) / 3.
            EXPECT_NEAR(percentOf(view->getAllianceOverview()), 40.0, 0.01);
        }
        scene->closeNewEventLayer();
        frames(3);
    }
}

TEST_F(NewEventPersonalChallengeLayerTest, NoRecordOfTheTypeLeavesThePageEmpty) {
    // Only a record of type 2 is stored, so opening type 0 finds nothing to show.
    store({Value(event(2, 10))});
    NewEventPersonalChallengeLayer* view = opened(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getOverview(), nullptr);
    EXPECT_TRUE(view->getCopiedItems().empty());
    // Two seconds of updates must pass without a record, which covers the countdown running on a
    // page that has no overview to write to.
    stagefixture::step(1.0f, 2);
    EXPECT_EQ(view->getOverview(), nullptr);
    // The announced flag reads the announced record only.
    scene->closeNewEventLayer();
    frames(3);
    // The type now matches the stored record, but that record is a running event, so the announced
    // page must stay empty as well.
    view = opened(2, true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getOverview(), nullptr);
}

TEST_F(NewEventPersonalChallengeLayerTest, TheRulesListEveryDescriptionFiftyTwoApart) {
    ValueMap record = event(0, 3000);
    record["scores"] = Value(ValueVector{rule("a", 1), rule("b", 20), rule("c", 300), rule("d", 4000)});
    store({Value(record)});
    NewEventPersonalChallengeLayer* view = opened(0);
    ASSERT_NE(view, nullptr);
    engine::Widget* howTo = view->getHowTo();
    ASSERT_NE(howTo, nullptr);
    // The first 105 of the rules block lie above its own position. The rows after the first hang
    // below it, which is why only 156 of the 261 is counted again in the header check at the end.
    EXPECT_FLOAT_EQ(howTo->getPositionY(), view->getOverview()->getPositionY() - 105);
    engine::Widget* row = ui_get_child_widget(howTo, N::kHowToRow);
    ASSERT_NE(row, nullptr);
    std::vector<engine::Widget*> rows;
    // Every row carries the name of the one it was copied from, so a lookup by name yields just
    // one of them. Walking through the children of the shared parent finds all four, and the
    // position check then expects them in the order of the record.
    for (engine::Node* child : row->getParent()->getChildren()) {
        if (auto* w = dynamic_cast<engine::Widget*>(child); w != nullptr && w->getName() == N::kHowToRow) rows.push_back(w);
    }
    ASSERT_EQ(rows.size(), 4u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), row->getPositionY() - 52.0f * i);
    }
    EXPECT_EQ(textOf(rows[3], N::kRulePoints), "4,000");
    // The stage header stands right under the 105 + 3 * 52 block.
    EXPECT_FLOAT_EQ(view->getStageRewardHeader()->getPositionY(), howTo->getPositionY() - 156 - 110);
}

TEST_F(NewEventPersonalChallengeLayerTest, StageRowsDrawCountsInDigitImagesAndMarkTheStagesReached) {
    // The first two cases fix the boundary: a score equal to a target has reached it (200 against
    // 200), while one point less has not (99 against 100). The third has only two targets for
    // three stages; then all stages are marked as reached even with a score of 0, and the target
    // texts are empty.
    struct Case {
        const char* label;
        int64_t score;
        std::vector<int64_t> targets;
        std::vector<bool> reached;
        bool targetTexts;
    };
    for (const Case& c : {Case{"two reached", 200, {100, 200, 300}, {true, true, false}, true},
                          Case{"none", 99, {100, 200, 300}, {false, false, false}, true},
                          Case{"two targets: all reached", 0, {100, 200}, {true, true, true}, false}}) {
        SCOPED_TRACE(c.label);
        EventDataManager::getInstance()->resetAllData();
        store({Value(event(0, c.score, c.targets))});
        NewEventPersonalChallengeLayer* view = opened(0);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->getStageRows().size(), 3u);
        for (size_t j = 0; j < 3; ++j) {
            engine::Widget* row = view->getStageRows()[j];
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(textOf(row, N::kStageName), "Stage " + std::to_string(j + 1));
            // The marks and the target text sit on each copied item and not on the stage row, so
            // every copy is checked.
            for (engine::Widget* copy : copiesIn(view, row)) {
                EXPECT_EQ(shown(copy, N::kReached), c.reached[j]) << j;
                EXPECT_EQ(shown(copy, N::kNotReached), !c.reached[j]) << j;
                if (c.targetTexts) {
                    // The targets in these cases are below 1,000, so plain digits match the page's
                    // text, which groups thousands with commas.
                    EXPECT_EQ(textOf(copy, N::kStageTarget), std::to_string(c.targets[j]));
                } else {
                    EXPECT_EQ(textOf(copy, N::kStageTarget), "");
                }
            }
        }
        scene->closeNewEventLayer();
        frames(3);
    }
    // The second stage's three items: a row of 105 + 2 * 50, items 50 apart.
    EventDataManager::getInstance()->resetAllData();
    store({Value(event(0, 10))});
    NewEventPersonalChallengeLayer* view = opened(0);
    ASSERT_NE(view, nullptr);
    engine::Widget* row = view->getStageRows()[1];
    // Three items make the background 105 + 2 * 50 = 205. The distance to the next row is that
    // height plus a gap of 10, so it is the upper row's own height that sets where the following
    // one stands.
    EXPECT_FLOAT_EQ(ui_get_child_widget(row, N::kStageBack)->getContentSize().height, 205);
    EXPECT_FLOAT_EQ(view->getStageRows()[1]->getPositionY() - view->getStageRows()[2]->getPositionY(), 215);
    const auto copies = copiesIn(view, row);
    ASSERT_EQ(copies.size(), 3u);
    // The item loaded with the layout serves only as the pattern and stays hidden. The first copy
    // takes its exact place and the later ones go below it, so its position is the reference for
    // all of them.
    engine::Widget* templateItem = ui_get_child_widget(row, N::kItemRow);
    EXPECT_FALSE(templateItem->isVisible());
    for (size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(copies[k]->getPositionY(), templateItem->getPositionY() - 50.0f * k);
    // 1,250: the frames of 1, 2, 5 and 0 in this order, the first at 0.7.
    std::vector<std::string> frameNames;
    std::vector<float> xs;
    float firstScale = 0;
    // The digits of a count are separate images that share one name, so they are collected from
    // the children in order. The name test leaves out the icon and the marks, which are images
    // too.
    for (engine::Node* child : copies[0]->getChildren()) {
        auto* image = dynamic_cast<engine::ImageView*>(child);
        if (image == nullptr || image->getName() != N::kDigit) continue;
        if (frameNames.empty()) firstScale = image->getScaleX();
        frameNames.push_back(image->getImage().describe());
        xs.push_back(image->getPositionX());
    }
    EXPECT_EQ(frameNames, (std::vector<std::string>{"frame:multiplier_icon_1.png", "frame:multiplier_icon_2.png",
                                                    "frame:multiplier_icon_5.png", "frame:multiplier_icon_0.png"}));
    EXPECT_FLOAT_EQ(firstScale, 0.7f);
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_FLOAT_EQ(xs[3] - xs[0], 3 * 24 * 0.7f);
    // The icon and the name move right by the three later digits.
    auto* templateIcon = ui_get_child_widget(templateItem, N::kItemIcon);
    // The shift makes room for the digits: 1,250 has three more than the single one in the layout,
    // so the icon moves by 3 * 16.8 = 50.4.
    EXPECT_FLOAT_EQ(ui_get_child_widget(copies[0], N::kItemIcon)->getPositionX(),
                    templateIcon->getPositionX() + 3 * 24 * 0.7f);
    // A count of 5: its one frame at 1.0, nothing moved.
    const auto single = copiesIn(view, view->getStageRows()[0]);
    ASSERT_EQ(single.size(), 1u);
    auto* digit = dynamic_cast<engine::ImageView*>(ui_get_child_widget(single[0], N::kDigit));
    EXPECT_EQ(digit->getImage().describe(), "frame:multiplier_icon_5.png");
    EXPECT_FLOAT_EQ(digit->getScaleX(), 1.0f);
    // The reference icon comes from the second stage's row. It serves for the first stage too,
    // because both rows are loaded from the same layout.
    EXPECT_FLOAT_EQ(ui_get_child_widget(single[0], N::kItemIcon)->getPositionX(), templateIcon->getPositionX());
}

TEST_F(NewEventPersonalChallengeLayerTest, AStageWithoutRewardGetsItsRowButNoHeight) {
    store({Value(event(0, 10))});
    // The reward is removed from the stored record after the message has been read and before the
    // page is built, so the page meets a null entry in the middle of the list.
    EventDataManager::getInstance()->getEventInfoDataByType(0)->getRewardContents()[1] = nullptr;
    NewEventPersonalChallengeLayer* view = opened(0);
    ASSERT_NE(view, nullptr);
    // The row is still created, so an index into the stage rows keeps matching the stage number.
    // Since it adds nothing to the cursor, the third row lands at the same height as the second.
    ASSERT_EQ(view->getStageRows().size(), 3u);
    EXPECT_EQ(textOf(view->getStageRows()[1], N::kStageName), "Stage 2");
    EXPECT_FLOAT_EQ(view->getStageRows()[1]->getPositionY(), view->getStageRows()[2]->getPositionY());
    EXPECT_TRUE(copiesIn(view, view->getStageRows()[1]).empty());
}

TEST_F(NewEventPersonalChallengeLayerTest, HeadersTakeTheTextsOfTheirTypeAndTheLevelRange) {
    // A level such as "10|20" fills both placeholders of the rank text. With "10" alone there is
    // no range to fill in, and the text keeps its {0} and {1}. The alliance event uses its own two
    // texts and no level.
    struct Case {
        const char* label;
        int type;
        const char* level;
        const char* stageText;  // null: left as loaded
        const char* rankText;
    };
    for (const Case& c : {Case{"personal with a range", 0, "10|20", nullptr, "For lords with a city of level 10 to 20"},
                          Case{"personal without", 0, "10", nullptr, "For lords with a city of level {0} to {1}"},
                          Case{"alliance event", 1, "10|20", "Every member earns the stages the alliance reaches.",
                               "Every member gets the reward of the alliance's place."}}) {
        SCOPED_TRACE(c.label);
        EventDataManager::getInstance()->resetAllData();
        ValueMap record = event(c.type, 10);
        record["lvl"] = Value(c.level);
        store({Value(record)});
        NewEventPersonalChallengeLayer* view = opened(c.type);
        ASSERT_NE(view, nullptr);
        engine::Widget* stagePanel = ui_get_child_widget(view->getStageRewardHeader(), N::kHeaderPanel);
        EXPECT_TRUE(shown(view->getStageRewardHeader(), N::kHeaderPanel));
        EXPECT_FALSE(shown(view->getStageRewardHeader(), N::kHeaderOther));
        EXPECT_EQ(textOf(stagePanel, N::kHeaderText), c.stageText != nullptr ? c.stageText : "");
        EXPECT_EQ(textOf(ui_get_child_widget(view->getRankRewardHeader(), N::kHeaderPanel), N::kHeaderText),
                  c.rankText);
        scene->closeNewEventLayer();
        frames(3);
    }
}

TEST_F(NewEventPersonalChallengeLayerTest, TheRankBodyShowsTheBracketOfTheTopRank) {
    store({Value(event(0, 10))});
    NewEventPersonalChallengeLayer* view = opened(0);
    ASSERT_NE(view, nullptr);
    engine::Widget* body = view->getRankRewardBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(textOf(body, N::kRankTitle), "Rank 1");
    const auto copies = copiesIn(view, body);
    ASSERT_EQ(copies.size(), 2u) << "the (1, 1) bracket, not the first one";
    EXPECT_EQ(textOf(copies[0], N::kRowCount), "40");
    // One item fits in the body's 180; the second one adds 50. The button moves along and stands
    // 36 below the last item.
    EXPECT_FLOAT_EQ(ui_get_child_widget(body, N::kBodyBack)->getContentSize().height, 230);
    auto* button = ui_get_child_button(body, N::kBodyButton);
    EXPECT_EQ(button->getTitleText(), "All Ranks");
    EXPECT_FLOAT_EQ(button->getPositionY(), copies[1]->getPositionY() - 36);
    // No bracket covers rank 1: no rows, the button where the layout has it.
    scene->closeNewEventLayer();
    frames(3);
    EventDataManager::getInstance()->resetAllData();
    ValueMap record = event(0, 10);
    record["rank_reward_contents"] = Value(ValueVector{bracket(2, 10, {1})});
    store({Value(record)});
    view = opened(0);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(copiesIn(view, view->getRankRewardBody()).empty());
    EXPECT_FLOAT_EQ(ui_get_child_widget(view->getRankRewardBody(), N::kBodyBack)->getContentSize().height, 180);
    // A second, untouched copy of the layout supplies the button's original position, so the check
    // holds even if the layout is changed later.
    engine::Widget* loaded = engine::LayoutReader::load(L::kRankBody);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FLOAT_EQ(ui_get_child_button(view->getRankRewardBody(), N::kBodyButton)->getPositionY(),
                    ui_get_child_button(loaded, N::kBodyButton)->getPositionY());
}

TEST_F(NewEventPersonalChallengeLayerTest, MembersAreListedByScoreThenNameAsWritten) {
    AllianceDataManager::getInstance()->setAllianceId("a42");
    store({Value(event(1, 10))});
    NewEventPersonalChallengeLayer* view = opened(1);
    ASSERT_NE(view, nullptr);
    engine::Widget* body = view->getMemberBody();
    ASSERT_NE(body, nullptr);
    const auto copies = copiesIn(view, body);
    ASSERT_EQ(copies.size(), 3u);
    // Anna and bob both have 900, so the name decides between them, although bob comes first in
    // the record. The member with 500 was stored first and ends up last.
    EXPECT_EQ(textOf(copies[0], N::kRowName), "Anna");
    EXPECT_EQ(textOf(copies[1], N::kRowName), "bob");
    EXPECT_EQ(textOf(copies[2], N::kRowName), "low");
    EXPECT_EQ(textOf(copies[0], N::kRowCount), "900");
    // The body is 130 with one member, and two more add 50 each. The button again stands 36 below
    // the last row.
    EXPECT_FLOAT_EQ(ui_get_child_widget(body, N::kBodyBack)->getContentSize().height, 230);
    EXPECT_EQ(view->getMemberButton()->getTitleText(), "More");
    EXPECT_FLOAT_EQ(view->getMemberButton()->getPositionY(), copies[2]->getPositionY() - 36);
    EXPECT_EQ(textOf(ui_get_child_widget(view->getMemberHeader(), N::kHeaderPanel), N::kHeaderTitle),
              "Member Scores");
    // A name that is also a text key is shown as written.
    scene->closeNewEventLayer();
    frames(3);
    EventDataManager::getInstance()->resetAllData();
    ValueMap record = event(1, 10);
    record["alliance_member_score"] = Value(ValueVector{member("204100", 5, 1)});
    store({Value(record)});
    view = opened(1);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(copiesIn(view, view->getMemberBody()).size(), 1u);
    EXPECT_EQ(textOf(copiesIn(view, view->getMemberBody())[0], N::kRowName), "204100");
}

TEST_F(NewEventPersonalChallengeLayerTest, TheCountdownFollowsTheStoreAndKeepsItsLastTexts) {
    // The kingdom event is used with an alliance because it has two overviews, and both must show
    // the countdown.
    ValueMap record = event(3, 10);
    record["status"] = Value(3);
    // 59 whole seconds left once the frames that open the screen have run.
    record["endtime"] = Value(int64_t{1060});
    AllianceDataManager::getInstance()->setAllianceId("a42");
    store({Value(record)});
    NewEventPersonalChallengeLayer* view = opened(3);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(textOf(view->getOverview(), N::kCountdown), "00:59");
    EXPECT_EQ(textOf(view->getOverview(), N::kCountdownTitle), "Ending in");
    EXPECT_EQ(textOf(view->getAllianceOverview(), N::kCountdown), "00:59");
    stagefixture::step(1.0f, 9);
    EXPECT_EQ(textOf(view->getOverview(), N::kCountdown), "00:50");
    // From the end on the texts stay.
    stagefixture::step(1.0f, 60);
    EXPECT_EQ(textOf(view->getOverview(), N::kCountdown), "00:01");
    EXPECT_EQ(textOf(view->getOverview(), N::kCountdownTitle), "Ending in");
}

TEST_F(NewEventPersonalChallengeLayerTest, TheRankButtonOpensAllRanksAndTheMemberButtonTheScores) {
    AllianceDataManager::getInstance()->setAllianceId("a42");
    store({Value(event(1, 10))});
    NewEventPersonalChallengeLayer* view = opened(1);
    ASSERT_NE(view, nullptr);
    // Throws away what was sent while the screen opened. The later check compares the whole list,
    // so it also shows that opening and closing the rank window sent nothing.
    takeSent();
    const size_t before = windows().size();
    tapNode(ui_get_child_button(view->getRankRewardBody(), N::kBodyButton));
    ASSERT_EQ(windows().size(), before + 1);
    EXPECT_NE(dynamic_cast<NewEventRewardInfoWindow*>(windows().back()), nullptr);
    // The page does not scroll under a window.
    frames();
    EXPECT_FALSE(view->getScrollView()->isTouchEnabled());
    scene->getPopupLayer()->closeAllWindows();
    frames();
    EXPECT_TRUE(view->getScrollView()->isTouchEnabled());

    tapNode(view->getMemberButton());
    NewEventAllianceMemberLayer* members = scene->getNewEventAllianceMemberLayer();
    ASSERT_NE(members, nullptr);
    EXPECT_TRUE(members->isVisible());
    EXPECT_NE(members->getParent(), nullptr);
    EXPECT_EQ(takeSent(), std::vector<std::string>{"gaaed"}) << "the member scores are asked for";
    scene->closeNewEventAllianceMemberLayer();
    frames(3);

    // Once the event has left the store the rank button opens nothing.
    EventDataManager::getInstance()->resetAllData();
    const size_t now = windows().size();
    tapNode(ui_get_child_button(view->getRankRewardBody(), N::kBodyButton));
    EXPECT_EQ(windows().size(), now);
}

TEST_F(NewEventPersonalChallengeLayerTest, TheGuideTargetsTheOverviewOrTheRules) {
    store({Value(event(0, 10))});
    NewEventPersonalChallengeLayer* view = opened(0);
    ASSERT_NE(view, nullptr);
    struct Case {
        int step;
        const char* area;
        engine::Widget* target;
    };
    // The target is the widget whose place the guide should point at. Null marks an area name the
    // page does not know, for which it must fall back on the general lookup.
    const Case cases[] = {{9, "1|event_up", view->getOverview()},
                          {10, "1|event_down", view->getHowTo()},
                          {11, "1|elsewhere", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        TutorialUIManager::getInstance()->forceUpdateTutorial(c.step);
        ASSERT_NE(TutorialUIManager::getInstance()->getNewTutorialConfig(), nullptr);
        // Confirms that the step really is the current one. Otherwise the lookup below could
        // answer for a different step and give a misleading result.
        ASSERT_EQ(TutorialUIManager::getInstance()->getNewTutorialConfig()->getId(), c.step);
        engine::Vec2 position;
        engine::Size size;
        // Starts at -1 so that the 0 expected below must have been written by the call.
        int32_t index = -1;
        const bool found = view->getUIButtonInfo(&position, &size, &index);
        if (c.target == nullptr) {
            // The fallback may find something or nothing; what it must not do is answer with the
            // overview as if the area were known.
            EXPECT_FALSE(found && index == 0 && size.height == view->getOverview()->getContentSize().height)
                << "the base lookup answers";
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(index, 0);
        EXPECT_FLOAT_EQ(size.height, c.target->getContentSize().height);
        EXPECT_FLOAT_EQ(position.y, c.target->getWorldPosition().y);
    }
}

TEST_F(NewEventPersonalChallengeLayerTest, TheShippedLayoutsHoldEveryNamedChild) {
    enum class Kind { Text, Button, Image, Panel, Bar };
    // A null parent means the child is looked up from the root of the layout. Names inside a panel
    // give that panel, because the same name can occur in more than one place and the page reads
    // it from there.
    struct Entry {
        const char* parent;
        const char* name;
        Kind kind;
    };
    const Kind T = Kind::Text, B = Kind::Button, I = Kind::Image, P = Kind::Panel, Bar = Kind::Bar;
    const std::vector<std::pair<const char*, std::vector<Entry>>> cases = {
        {L::kKingdomDesc,
         {{nullptr, N::kKingdomTitle, T}, {nullptr, N::kKingdomTop, T}, {nullptr, N::kKingdomLeft, T},
          {nullptr, N::kKingdomRight, T}, {nullptr, N::kKingdomDown2, T}, {nullptr, N::kKingdomDown1, T}}},
        {L::kOverview,
         {{nullptr, N::kOverviewBack, I}, {nullptr, N::kOverviewTitle, T}, {nullptr, N::kCountdownTitle, T},
          {nullptr, N::kCountdown, T}, {nullptr, N::kScoreTitle, T}, {nullptr, N::kScore, T},
          {nullptr, N::kBarScore, T}, {nullptr, N::kTarget0, T}, {nullptr, N::kTarget1, T},
          {nullptr, N::kTarget2, T}, {nullptr, N::kBar, Bar}, {nullptr, N::kEventIcon, I}}},
        {L::kHowTo,
         {{nullptr, N::kHowToTitle, T}, {nullptr, N::kHowToRow, P}, {N::kHowToRow, N::kRuleName, T},
          {N::kHowToRow, N::kRulePoints, T}}},
        {L::kHeader,
         {{nullptr, N::kHeaderOther, P}, {nullptr, N::kHeaderPanel, P}, {nullptr, N::kHeaderLast, P},
          {N::kHeaderPanel, N::kHeaderTitle, T}, {N::kHeaderPanel, N::kHeaderText, T}}},
        {L::kStageRow,
         {{nullptr, N::kStageName, T}, {nullptr, N::kStageKeyA, T}, {nullptr, N::kStageKeyB, T},
          {nullptr, N::kStageBack, I}, {nullptr, N::kItemRow, P}, {N::kItemRow, N::kDigit, I},
          {N::kItemRow, N::kItemIcon, I}, {N::kItemRow, N::kItemName, T}, {N::kItemRow, N::kStageTarget, T},
          {N::kItemRow, N::kReached, I}, {N::kItemRow, N::kNotReached, I}}},
        {L::kRankBody,
         {{nullptr, N::kRankTitle, T}, {nullptr, N::kBodyBack, I}, {nullptr, N::kItemRow, P},
          {N::kItemRow, N::kItemIcon, I}, {N::kItemRow, N::kRowName, T}, {N::kItemRow, N::kRowCount, T},
          {nullptr, N::kBodyButton, B}}},
        {L::kMemberBody,
         {{nullptr, N::kBodyBack, I}, {nullptr, N::kItemRow, P}, {N::kItemRow, N::kItemIcon, I},
          {N::kItemRow, N::kRowName, T}, {N::kItemRow, N::kRowCount, T}, {nullptr, N::kBodyButton, B}}},
        {L::kTips, {{nullptr, N::kTipsText, T}}},
        {L::kInvitation, {{nullptr, N::kInviteTop, T}, {nullptr, N::kInviteIcon, I}, {nullptr, N::kInviteText, T}}},
    };
    for (const auto& [layout, entries] : cases) {
        SCOPED_TRACE(layout);
        engine::Widget* root = engine::LayoutReader::load(layout);
        ASSERT_NE(root, nullptr);
        for (const Entry& e : entries) {
            engine::Widget* parent = e.parent != nullptr ? ui_get_child_widget(root, e.parent) : root;
            bool ok = false;
            // Each kind goes through its own typed lookup, so a child that has kept its name but
            // become another type of widget fails here, and not later as a null pointer in the
            // page.
            switch (e.kind) {
                case Kind::Text: ok = ui_get_child_text(parent, e.name) != nullptr; break;
                case Kind::Button: ok = ui_get_child_button(parent, e.name) != nullptr; break;
                case Kind::Image: ok = ui_get_child_imageview(parent, e.name) != nullptr; break;
                case Kind::Panel: ok = ui_get_child_layout(parent, e.name) != nullptr; break;
                case Kind::Bar: ok = ui_get_child_loadingbar(parent, e.name) != nullptr; break;
            }
            // A missing child does not stop the loop, so one run lists every name that has gone
            // from the layouts. A layout that cannot be loaded does end the test, since none of
            // its children could be checked.
            EXPECT_TRUE(ok) << e.name;
        }
    }
}

// The picture of the personal event's page for a player in an alliance,
// written to KC_EVENT_CHALLENGE_PICTURE when set.
TEST_F(NewEventPersonalChallengeLayerTest, ThePictureOfAnEventsChallengeView) {
    AllianceDataManager::getInstance()->setAllianceId("a42");
    store({Value(event(0, 3000))});
    NewEventPersonalChallengeLayer* view = opened(0);
    ASSERT_NE(view, nullptr);
    frames(3);
    const std::string dump = view->dump();
    // The texts are spread from the top of the page to the rank block. "1,250" can only come from
    // the points of the second rule, because the reward count of the same size is drawn with digit
    // images, which is also why the frame of the 5 is looked for by its file name.
    for (const char* seen : {"Personal Event", "3,000", "20,000", "How to score", "1,250", "Stage rewards", "Stage 3",
                             "Rank rewards", "Rank 1", "All Ranks", "frame:multiplier_icon_5.png"}) {
        EXPECT_NE(dump.find(seen), std::string::npos) << seen << "\n" << dump;
    }
    EXPECT_EQ(picture_file::write(scene, "KC_EVENT_CHALLENGE_PICTURE", "event_challenge").width, 640);
}

}  // namespace
