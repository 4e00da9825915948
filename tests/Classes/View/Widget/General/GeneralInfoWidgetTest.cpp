/*
 * Checks two information panels: one that lists name and value pairs under a title, and one that
 * shows a title with a single text. The list panel is 50 high for its title band plus 44 for each
 * pair, and the title layout is moved up by the height of the rows so that it stays on top. Texts
 * are looked up by key, and a string without an entry is shown as it stands. Each update of the
 * list replaces the rows of the one before, unless its lists are empty or differ in length.
 */
#include "View/Widget/General/GeneralInfoWidget.h"

#include <string>
#include <vector>

#include "Constants/ui/ui.h"
#include "InfoPanelStage.h"
#include "LogCapture.h"
#include "View/Widget/General/InfoWidget.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"

namespace {

using Strings = std::vector<std::string>;

class GeneralInfoWidgetTest : public InfoPanelStage {
protected:
    GeneralInfoWidget* make() {
        GeneralInfoWidget* panel = GeneralInfoWidget::create();
        if (panel != nullptr) scene_->addChild(panel);
        return panel;
    }
    using N = GeneralInfoWidget::Names;
};

// Before any update the panel is only its title band. All four title widgets are hidden, because
// the update called later decides which title appears. The panel is disabled for touch, as it only
// displays.
TEST_F(GeneralInfoWidgetTest, AnEmptyPanelIsATitleBandWithEveryTitleHidden) {
    GeneralInfoWidget* panel = make();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getLayout(), nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(640, 50));
    EXPECT_EQ(panel->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(panel->getLocalZOrder(), 500);
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_FALSE(panel->isEnabled());
    EXPECT_EQ(panel->getLayout()->getLocalZOrder(), 500);
    for (const char* name : {N::kTitle, N::kCenterTitle, N::kRankIcon, N::kCloseIcon})
        EXPECT_FALSE(shown(panel->getLayout(), name)) << name;
    EXPECT_TRUE(panel->getRows().empty());
}

TEST_F(GeneralInfoWidgetTest, ThreeRowsGrowThePanelUpwardsTopRowFirstShadedDarkLightDark) {
    loadTexts("k_title=Troops\nk_a=Infantry\nk_b=Archers\nk_c=Riders\n");
    GeneralInfoWidget* panel = make();
    ASSERT_NE(panel, nullptr);
    // Values are looked up just like names: "k_b" in the value list comes out as "Archers", while
    // "1,200" has no entry and stays.
    panel->updateInfo("k_title", {"k_a", "k_b", "k_c"}, {"1,200", "k_b", "30%"});
    // Three rows make 50 + 3 * 44 = 182, and the title layout stands on them at 3 * 44 = 132.
    EXPECT_EQ(panel->getContentSize(), engine::Size(640, 182));
    EXPECT_EQ(panel->getLayout()->getPosition(), engine::Vec2(0, 132));
    EXPECT_EQ(text(panel->getLayout(), N::kTitle), "Troops");
    EXPECT_TRUE(shown(panel->getLayout(), N::kTitle));
    EXPECT_FALSE(shown(panel->getLayout(), N::kCenterTitle));

    const std::vector<engine::Widget*>& rows = panel->getRows();
    ASSERT_EQ(rows.size(), 3u);
    // The first pair is at the top, so y falls as the index rises: (3 - 1 - i) * 44 gives 88, 44
    // and 0. The shade follows the index, starting with the even one.
    const struct {
        float y;
        const char* name;
        const char* value;
        engine::Color3B shade;
    } expected[] = {{88, "Infantry", "1,200", GeneralInfoWidget::kEvenRowShade},
                    {44, "Archers", "Archers", GeneralInfoWidget::kOddRowShade},
                    {0, "Riders", "30%", GeneralInfoWidget::kEvenRowShade}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->getParent(), panel);
        EXPECT_EQ(rows[i]->getPosition(), engine::Vec2(0, expected[i].y));
        EXPECT_EQ(rows[i]->getLocalZOrder(), 500);
        EXPECT_EQ(text(rows[i], N::kRowName), expected[i].name);
        EXPECT_EQ(text(rows[i], N::kRowValue), expected[i].value);
        // The row layout contains two alternative panels, and this widget uses the general one.
        EXPECT_FALSE(shown(rows[i], N::kBuffPanel));
        EXPECT_TRUE(shown(rows[i], N::kGeneralPanel));
        EXPECT_TRUE(shown(rows[i], N::kRowShade));
        EXPECT_EQ(ui_get_child_widget(rows[i], N::kRowShade)->getColor(), expected[i].shade);
    }
    // If the two shades were equal, the check of alternating rows above would prove nothing.
    EXPECT_NE(GeneralInfoWidget::kEvenRowShade, GeneralInfoWidget::kOddRowShade);
}

TEST_F(GeneralInfoWidgetTest, ANewUpdateReplacesEveryRow) {
    GeneralInfoWidget* panel = make();
    ASSERT_NE(panel, nullptr);
    panel->updateRows({"a", "b", "c"}, {"1", "2", "3"});
    ASSERT_EQ(panel->getRows().size(), 3u);
    engine::Widget* oldRow = panel->getRows().front();
    // The extra reference keeps the old row alive after the panel drops it, so that its parent can
    // still be read. The release below gives the reference back.
    oldRow->retain();
    panel->updateRows({"d"}, {"4"});
    EXPECT_EQ(oldRow->getParent(), nullptr);
    oldRow->release();
    ASSERT_EQ(panel->getRows().size(), 1u);
    EXPECT_EQ(panel->getRows()[0]->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(panel->getContentSize(), engine::Size(640, 94));
    EXPECT_EQ(panel->getLayout()->getPosition(), engine::Vec2(0, 44));
    // The layout and the one row are all the panel holds.
    EXPECT_EQ(panel->getChildren().size(), 2u);
}

// A refused pair of lists keeps the rows, height and layout position. The title and the colour are
// still applied, and the colour reaches the values of the rows already there.
TEST_F(GeneralInfoWidgetTest, EmptyOrUnequalListsChangeNothingButTheColourStillApplies) {
    GeneralInfoWidget* panel = make();
    ASSERT_NE(panel, nullptr);
    panel->updateRows({"a", "b"}, {"1", "2"});
    // The cases cover both lists empty, one shorter than the other, and each of them empty alone.
    const struct {
        Strings names, values;
    } cases[] = {{{}, {}}, {{"a", "b"}, {"1"}}, {{"a"}, {}}, {{}, {"1"}}};
    const engine::Color4B red(200, 10, 10, 255);
    for (const auto& c : cases) {
        // Names count as tens and values as units, so two names with one value are traced as 21.
        SCOPED_TRACE(c.names.size() * 10 + c.values.size());
        panel->updateInfoWithCenterTitle("t", c.names, c.values, red);
        EXPECT_EQ(panel->getContentSize(), engine::Size(640, 138));
        EXPECT_EQ(panel->getLayout()->getPosition(), engine::Vec2(0, 88));
        ASSERT_EQ(panel->getRows().size(), 2u);
        for (engine::Widget* row : panel->getRows()) {
            EXPECT_EQ(ui_get_child_text(row, N::kRowValue)->getTextColor(), red);
        }
    }
    EXPECT_EQ(text(panel->getLayout(), N::kCenterTitle), "t");
    EXPECT_TRUE(shown(panel->getLayout(), N::kCenterTitle));
}

TEST_F(GeneralInfoWidgetTest, TheCentredTitleWithColourColoursEveryNewValue) {
    GeneralInfoWidget* panel = make();
    ASSERT_NE(panel, nullptr);
    const engine::Color4B green(0, 180, 0, 255);
    panel->updateInfoWithCenterTitle("head", {"a", "b"}, {"1", "2"}, green);
    EXPECT_FALSE(shown(panel->getLayout(), N::kTitle));
    ASSERT_EQ(panel->getRows().size(), 2u);
    for (engine::Widget* row : panel->getRows()) {
        EXPECT_EQ(ui_get_child_text(row, N::kRowValue)->getTextColor(), green);
        // Only the value takes the colour; the name keeps another.
        EXPECT_NE(ui_get_child_text(row, N::kRowName)->getTextColor(), green);
    }
    // The colour belongs to one call and is not remembered: rows built by an update without it no
    // longer have the green.
    panel->updateInfoWithCenterTitle("head", {"c"}, {"3"});
    EXPECT_NE(ui_get_child_text(panel->getRows()[0], N::kRowValue)->getTextColor(), green);
}

TEST_F(GeneralInfoWidgetTest, MissingLayoutsAreReportedAndTheWidgetStaysUsable) {
    // The search path has to change before the panel is created, since the layout is already
    // loaded when create returns.
    engine::FileUtils::getInstance().setSearchPaths({fixtures() + "/absent"});
    LogCapture log;
    GeneralInfoWidget* panel = make();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLayout(), nullptr);
    panel->updateInfo("t", {"a"}, {"1"});
    EXPECT_TRUE(panel->getRows().empty());
    // The height comes from the length of the lists and not from the rows that were built: one
    // pair gives 50 + 44 = 94 although no row layout could be loaded.
    EXPECT_EQ(panel->getContentSize(), engine::Size(640, 94));
    EXPECT_TRUE(log.contains("GeneralInfoWidget.cpp"));

    InfoWidget* info = InfoWidget::create();
    ASSERT_NE(info, nullptr);
    // An update with no layout must simply pass, leaving getLayout null.
    info->updateInfo("t", "x");
    EXPECT_EQ(info->getLayout(), nullptr);
    EXPECT_TRUE(log.contains("InfoWidget.cpp"));
}

TEST_F(GeneralInfoWidgetTest, TheInfoPanelShowsItsTitleAndTextAndHidesTheSecondText) {
    loadTexts("k_head=About\nk_body=How the gate works.\n");
    InfoWidget* info = InfoWidget::create();
    ASSERT_NE(info, nullptr);
    scene_->addChild(info);
    ASSERT_NE(info->getLayout(), nullptr);
    EXPECT_EQ(info->getContentSize(), engine::Size(640, 740));
    EXPECT_EQ(info->getLocalZOrder(), 500);
    EXPECT_FALSE(info->isTouchEnabled());
    // The second text is visible in the layout as loaded; it is updateInfo that hides it.
    EXPECT_TRUE(shown(info->getLayout(), InfoWidget::Names::kSecondText));
    info->updateInfo("k_head", "k_body");
    EXPECT_EQ(text(info->getLayout(), InfoWidget::Names::kTitle), "About");
    EXPECT_EQ(text(info->getLayout(), InfoWidget::Names::kText), "How the gate works.");
    EXPECT_FALSE(shown(info->getLayout(), InfoWidget::Names::kSecondText));
    // This title has no entry in the loaded texts, so the string itself is displayed.
    info->updateInfo("plain words", "k_body");
    EXPECT_EQ(text(info->getLayout(), InfoWidget::Names::kTitle), "plain words");
}

}  // namespace
