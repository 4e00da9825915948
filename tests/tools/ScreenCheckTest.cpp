// The check of a screen as drawn over a made-up layout that has a heading
// drawn on the row below it, a text longer than its box and a button with
// no title; a row half scrolled out of its list is no fault.
#include "ScreenCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"

namespace {

class ScreenCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/"});
        engine::GlView* view = engine::GlView::create("check", 640, 960);
        view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        scene = engine::Scene::create();
        root = engine::LayoutReader::load("ui/new/screen_check_faults.csb");
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        engine::Director::getInstance().runWithScene(scene);
        engine::Director::getInstance().step(0);
    }
    void TearDown() override { engine::Engine::reset(); }

    std::vector<std::string> found(const screen_check::Options& options = {}) {
        std::vector<std::string> lines;
        for (const screen_check::Finding& f : screen_check::check(scene, options)) lines.push_back(f.what);
        return lines;
    }

    // A touchable bar of another tree, the screen's width wide, painted over the layout.
    engine::Widget* addBar(float y, float height) {
        engine::Widget* bar = engine::LayoutReader::load("ui/new/screen_check_faults.csb");
        if (bar == nullptr) return nullptr;
        bar->removeAllChildren();
        bar->setName("bar");
        bar->setContentSize(engine::Size(640, height));
        bar->setPosition(engine::Vec2(0, y));
        bar->setTouchEnabled(true);
        scene->addChild(bar);
        return bar;
    }

    engine::Scene* scene = nullptr;
    engine::Widget* root = nullptr;
};

TEST_F(ScreenCheckTest, FindsTheHeadingOverTheRowTheLongTextAndTheEmptyButton) {
    const std::vector<std::string> lines = found();
    const std::vector<std::string> expected = {
        "text Scene/root/Text_long \"Time left for the pack\" runs out of its box",
        "text Scene/root/Panel_sound/Text_heading \"Sound\" and text Scene/root/Panel_sound/Panel_row/Text_row \"Music\" overlap",
        "button Scene/root/Button_start shows no text",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ScreenCheckTest, AllowancesTakeWhatTheLayoutMeans) {
    screen_check::Options options;
    options.allowed = {{"Text_long", "", "cut on purpose"},
                       {"Panel_row/Text_row", "Panel_sound/Text_heading", "stacked on purpose"},
                       {"Button_start", "", "an icon button"}};
    EXPECT_EQ(found(options), std::vector<std::string>{});
    // An allowance names the end of a path whole: "row" is not "Text_row".
    options.allowed[1].first = "row";
    EXPECT_EQ(found(options).size(), 1u);
}

TEST_F(ScreenCheckTest, TextsCutByTheScreenOrCoveredByALaterControl) {
    // Past the right edge, and a label emptied by its screen.
    auto* edge = engine::Text::create("Far right", "", 20);
    edge->setPosition(engine::Vec2(630, 300));
    root->addChild(edge);
    auto* blank = engine::Text::create("", "", 20);
    blank->setName("Text_value");
    blank->setPosition(engine::Vec2(320, 500));
    root->addChild(blank);
    // A bar of another tree over the list's row.
    ASSERT_NE(addBar(280, 40), nullptr);
    const std::vector<std::string> lines = found();
    const auto has = [&lines](const std::string& line) {
        for (const std::string& l : lines) {
            if (l == line) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("text Scene/root/Text \"Far right\" is cut at the edge of the screen")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(has("label Scene/root/Text_value is empty")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(has("control Scene/bar lies over text Scene/root/ScrollView_list/Layout/Text_inner \"A row\""))
        << ::testing::PrintToString(lines);
}

TEST_F(ScreenCheckTest, TheScreensEdgeCutsAScrolledTextOnlyAcrossItsScrollOrWhereItsViewRunsPast) {
    engine::Node* list = root->getChildByName("ScrollView_list");
    ASSERT_NE(list, nullptr);
    const struct {
        const char* text;
        float listY;      // the list's foot on the screen
        engine::Vec2 at;  // the text's start on the screen
        bool cut;
    } cases[] = {
        // The list's foot on the screen's: its rows scroll up and down past it.
        {"Half past the foot", 0, {20, 0}, false},
        {"Half past the right edge of the screen", 0, {560, 50}, true},
        // The list reaches past the screen's foot: what lies there is never seen.
        {"Past the foot of a list that runs past it", -100, {20, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        list->setPositionY(c.listY);
        auto* text = engine::Text::create(c.text, "", 24);
        text->setAnchorPoint(engine::Vec2(0, 0.5f));
        list->addChild(text);
        ASSERT_NE(text->getParent(), nullptr);
        text->setPosition(text->getParent()->convertToNodeSpace(c.at));
        // Cut at the screen's edge, or by the list where the list itself
        // runs to that edge: either way part of the text is never seen.
        const std::vector<std::string> lines = found();
        const std::string cut = "text Scene/root/ScrollView_list/Layout/Text \"" + std::string(c.text) + "\" is cut ";
        const bool isCut = std::any_of(lines.begin(), lines.end(),
                                       [&cut](const std::string& line) { return line.rfind(cut, 0) == 0; });
        EXPECT_EQ(isCut, c.cut) << ::testing::PrintToString(lines);
        text->removeFromParent();
    }
}

// A bar right under a list, as the bottom bar lies under the screens' lists:
// the row the list cuts at its lower edge is not under the bar, for the part
// of it past the edge is not drawn; a row over the bar's own place is.
TEST_F(ScreenCheckTest, ABarUnderAListIsNotOverTheRowTheListCutsAtItsEdge) {
    ASSERT_NE(addBar(0, 100), nullptr);
    const auto underBar = [this] {
        std::vector<std::string> lines;
        for (const std::string& line : found()) {
            if (line.rfind("control Scene/bar ", 0) == 0) lines.push_back(line);
        }
        return lines;
    };
    EXPECT_EQ(underBar(), std::vector<std::string>{});
    // Drawn past the list, over the bar: a fault.
    auto* below = engine::Text::create("Below the list", "", 24);
    below->setName("Text_below");
    below->setPosition(engine::Vec2(320, 90));
    root->addChild(below);
    EXPECT_EQ(underBar(), std::vector<std::string>{"control Scene/bar lies over text Scene/root/Text_below \"Below the list\""});
}

}  // namespace
