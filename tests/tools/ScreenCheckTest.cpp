// The check of a screen as drawn over made-up layouts: one with a heading
// drawn on the row below it, a text longer than its box and a button with
// no title (a row half scrolled out of its list is no fault); one with what
// a player sees wrong beyond that (a heading across an icon button, a blank
// title, an empty value after its label, a cut in a list that cannot scroll,
// a glyph the picture lacks, a chat line under a translucent tip); one with
// what a player still saw wrong (a button of a plain frame alone, two buttons
// over each other, a row out of its list's reach, a text partly under an
// opaque panel); one with what was still unseen (a picture under a button or
// transparent as its face, a button on another's face, a line across a
// badge, a band or a window off the middle, a toast under a shade); and the
// sample's own rules (a text key shown, the timed message window over any
// text and over a window's mask, the confirm window over none, a fallback
// picture drawn for a named one); and what was hidden from the check (a
// picture or an animation wholly under a later solid ground of its screen,
// its own parent's when drawn before it, in the drawing order of the z's,
// a window pictured while its opening action runs).
#include "ScreenCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Delay.h"
#include "2d/RepeatForever.h"
#include "2d/ScaleTo.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "2d/Sprite.h"
#include "2d/Scene.h"
#include "View/Main/PopupLayer.h"
#include "View/Window/AbstractWindowWidget.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"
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

    bool has(const std::vector<std::string>& lines, const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The lines that name the node, whatever they say of it.
    std::vector<std::string> naming(const std::vector<std::string>& lines, const std::string& path) const {
        std::vector<std::string> out;
        for (const std::string& line : lines) {
            if (line.find(path + " ") != std::string::npos ||
                (line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0)) {
                out.push_back(line);
            }
        }
        return out;
    }
    // The layout in place of the first one.
    void replaceRoot(const std::string& layout) {
        root->removeFromParent();
        root = engine::LayoutReader::load(layout);
        ASSERT_NE(root, nullptr);
        scene->addChild(root);
        engine::Director::getInstance().step(0);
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

// The layout of what the first check could not see, with a tip's panel of
// another tree painted over its chat line.
class ScreenCheckUnseenTest : public ScreenCheckTest {
protected:
    void SetUp() override {
        ScreenCheckTest::SetUp();
        replaceRoot("ui/new/screen_check_unseen.csb");
        tip = engine::LayoutReader::load("ui/new/screen_check_tip.csb");
        ASSERT_NE(tip, nullptr);
        scene->addChild(tip);
        engine::Director::getInstance().step(0);
    }

    engine::Widget* tip = nullptr;
};

TEST_F(ScreenCheckUnseenTest, FindsWhatAPlayerSeesWrongAndPassesWhatIsRight) {
    const std::vector<std::string> lines = found();
    const struct {
        const char* node;
        const char* line;  // "" when the node is drawn right
    } cases[] = {
        {"Scene/root/Text_heading",
         "text Scene/root/Text_heading \"Heading\" lies partly across control Scene/root/Button_icon"},
        // A label wholly on a button is its title; a badge across the button's
        // edge lies on a ground of its own.
        {"Scene/root/Text_buy", ""},
        {"Scene/root/Panel_badge/Text_level", ""},
        {"Scene/root/Button_blank", "button Scene/root/Button_blank shows a title of white space only"},
        {"Scene/root/Text_device", "text Scene/root/Text_device \"Device: \" ends in an empty value"},
        {"Scene/root/Text_time", ""},
        // Its rows all fit: it never scrolls the last one into sight.
        {"Scene/root/ScrollView_fits/Layout/Text_foot",
         "text Scene/root/ScrollView_fits/Layout/Text_foot \"The last row\" is cut by Scene/root/ScrollView_fits"},
        {"Scene/root/ScrollView_scrolls/Layout/Text_foot", ""},
        {"Scene/root/Text_glyphs",
         "text Scene/root/Text_glyphs \"Ok \xF4\x8F\xBF\xBD\" has glyphs the picture cannot draw: U+10FFFD"},
        {"Scene/root/Text_languages", ""},
        {"Scene/root/Text_chat",
         "text Scene/root/Text_chat \"A chat line\" shows through the translucent panel Scene/tip/Panel_tip"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        const std::vector<std::string> expected =
            *c.line == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.line};
        EXPECT_EQ(naming(lines, c.node), expected) << ::testing::PrintToString(lines);
    }
}

TEST_F(ScreenCheckUnseenTest, OnlyAnOpaquePanelHidesWhatLiesUnderIt) {
    auto* panel = dynamic_cast<engine::Layout*>(tip->getChildByName("Panel_tip"));
    ASSERT_NE(panel, nullptr);
    auto* chat = engine::Text::create("Upgrade", "", 20);
    chat->setName("Text_under");
    chat->setPosition(engine::Vec2(320, 80));
    root->addChild(chat);
    const std::string through =
        "text Scene/root/Text_under \"Upgrade\" shows through the translucent panel Scene/tip/Panel_tip";
    // Readable through it, over the tip's own text.
    EXPECT_TRUE(has(found(), through)) << ::testing::PrintToString(found());
    EXPECT_TRUE(has(found(), "text Scene/root/Text_under \"Upgrade\" and text Scene/tip/Panel_tip/Text_tip "
                             "\"Upgrade done\" overlap"))
        << ::testing::PrintToString(found());
    panel->setBackGroundColorOpacity(255);
    EXPECT_EQ(naming(found(), "Scene/root/Text_under"), std::vector<std::string>{});
    EXPECT_EQ(naming(found(), "Scene/root/Text_chat"), std::vector<std::string>{});
}

TEST_F(ScreenCheckUnseenTest, TheScreensListOfAllowancesTakesTheNewFindingsByPath) {
    screen_check::Options options;
    options.allowed = {{"Text_heading", "Button_icon", "an icon beside its heading on purpose"},
                       {"Button_blank", "", "a blank title the screen sets"},
                       {"Text_device", "", "a value filled later"},
                       {"ScrollView_fits/Layout/Text_foot", "", "cut on purpose"},
                       {"Text_glyphs", "", "a glyph of a font of its own"},
                       {"Panel_tip", "Text_chat", "a tip over the chat on purpose"}};
    EXPECT_EQ(found(options), std::vector<std::string>{});
}

// The layout of what the check saw next: buttons whose faces a player cannot
// tell apart (a plain frame, a picture under the button or wholly
// transparent), two buttons over each other (one on the other's face), rows
// that stick out of their lists, a line across a badge.
class ScreenCheckFacesTest : public ScreenCheckTest {
protected:
    void SetUp() override {
        ScreenCheckTest::SetUp();
        replaceRoot("ui/new/screen_check_faces.csb");
    }

    // A panel of a tree of its own, opaque, painted over the layout.
    engine::Layout* addCover(const engine::Vec2& at, const engine::Size& size) {
        auto* cover = engine::Layout::create();
        cover->setName("cover");
        cover->setBackGroundColorType(engine::BackgroundType::Solid);
        cover->setBackGroundColorOpacity(255);
        cover->setContentSize(size);
        cover->setPosition(at);
        scene->addChild(cover);
        return cover;
    }

    enum class Shown { Image, Sprite, Animation };
    // A picture, a sprite or an animation 96 points wide, anchored at its middle.
    engine::Node* shownPicture(Shown shown) {
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/", KC_SOURCE_ASSETS});
        engine::Node* node = nullptr;
        if (shown == Shown::Image) {
            auto* image = engine::ImageView::create("image/academy.epng");
            image->setName("Image_shown");
            image->ignoreContentAdaptWithSize(false);
            image->setContentSize(engine::Size(96, 96));
            node = image;
        } else if (shown == Shown::Sprite) {
            node = engine::Sprite::create("image/academy.epng");
            if (node != nullptr) node->setContentSize(engine::Size(96, 96));
        } else {
            if (!engine::SkeletonStore::getInstance().addFiles("hud_glow", "plist/ui-animation-0.pvr.ccz",
                                                               "plist/ui-animation-0.plist", "ui/new/hud_glow.csb")) {
                return nullptr;
            }
            node = engine::SkeletonNode::create("hud_glow");
        }
        if (node != nullptr) node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        return node;
    }
    // The findings of pictures hidden under a solid ground.
    std::vector<std::string> hiddenPictures(const screen_check::Options& options = {}) {
        std::vector<std::string> lines;
        for (const std::string& line : found(options)) {
            if (line.find(" is hidden under ") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }
    // A screen of the view's size, a layer of the scene.
    engine::Layout* addScreen() {
        auto* screen = engine::Layout::create();
        screen->setName("Panel_screen");
        screen->setContentSize(engine::Size(640, 960));
        scene->addChild(screen);
        return screen;
    }
};

TEST_F(ScreenCheckFacesTest, FindsFacelessButtonsControlsOverControlsAndRowsOutOfReach) {
    const std::vector<std::string> lines = found();
    const struct {
        const char* node;
        const char* line;  // "" when the node is drawn right
    } cases[] = {
        // A plain frame, the picture beside it half off it.
        {"Scene/root/Button_frame", "button Scene/root/Button_frame shows no title, icon or picture"},
        {"Scene/root/Image_beside", ""},
        // A picture laid within its box is its face, as a side icon is drawn; so is an icon of its own.
        {"Scene/root/Button_side", ""},
        {"Scene/root/Button_close", ""},
        // A picture under the button, or one wholly transparent on it, shows no face of it.
        {"Scene/root/Button_under", "button Scene/root/Button_under shows no title, icon or picture"},
        {"Scene/root/Button_clear", "button Scene/root/Button_clear shows no title, icon or picture"},
        // A titled button on a larger titled button's face, clear of its title, is a second button, no badge.
        {"Scene/root/Button_small", "control Scene/root/Button_small lies over control Scene/root/Button_big"},
        // A line of another panel across a badge painted before it; a count wholly on its icon is its label.
        {"Scene/root/Panel_line/Text_line",
         "text Scene/root/Panel_line/Text_line \"Building speed +20%\" lies partly across picture Scene/root/Image_vip"},
        {"Scene/root/Text_count", ""},
        // A level on its icon's corner, laid out with it in one panel.
        {"Scene/root/Text_level", ""},
        {"Scene/root/Button_right", "control Scene/root/Button_right lies over control Scene/root/Button_left"},
        // A badge laid on its button.
        {"Scene/root/Image_badge", ""},
        {"Scene/root/Button_mail", ""},
        // A 130-point row in a 115-point cell at the top: its top never comes into view.
        {"Scene/root/ScrollView_rows/Layout/Panel_tall",
         "node Scene/root/ScrollView_rows/Layout/Panel_tall can never scroll wholly into view of "
         "Scene/root/ScrollView_rows"},
        {"Scene/root/ScrollView_rows/Layout/Panel_tall/Text_row", ""},
        {"Scene/root/ScrollView_rows/Layout/Panel_fits", ""},
        // A list whose one row fits in its window but pokes out of its top: that part is never seen.
        {"Scene/root/ScrollView_short/Layout/Panel_row",
         "node Scene/root/ScrollView_short/Layout/Panel_row can never scroll wholly into view of "
         "Scene/root/ScrollView_short"},
        {"Scene/root/ScrollView_short/Layout/Panel_row/Text_row", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        const std::vector<std::string> expected =
            *c.line == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.line};
        EXPECT_EQ(naming(lines, c.node), expected) << ::testing::PrintToString(lines);
    }
    // Apart, the two buttons are drawn right. Over the larger one's title, the
    // smaller is judged against the title, once.
    root->getChildByName("Button_right")->setPositionX(290);
    EXPECT_EQ(naming(found(), "Scene/root/Button_right"), std::vector<std::string>{});
    root->getChildByName("Button_small")->setPositionX(410);
    EXPECT_EQ(naming(found(), "Scene/root/Button_small"),
              std::vector<std::string>{
                  "text Scene/root/Button_big/title \"Upgrade\" lies partly across control Scene/root/Button_small"});
    // The line on a ground of its own laid over the badge lies on that.
    auto* ground = engine::Layout::create();
    ground->setBackGroundColorType(engine::BackgroundType::Solid);
    ground->setContentSize(engine::Size(220, 40));
    ground->setPosition(engine::Vec2(370, 120));
    root->addChild(ground);
    root->getChildByName("Panel_line")->setLocalZOrder(1);
    EXPECT_EQ(naming(found(), "Scene/root/Panel_line/Text_line"), std::vector<std::string>{}) << ::testing::PrintToString(found());
}

// A window of a tree of its own, its panel opaque, over the corner of a
// control of the screen behind: its button lies on the window, in front.
TEST_F(ScreenCheckFacesTest, AWindowsButtonOnItsOwnPanelIsInFrontOfTheControlUnderIt) {
    engine::Layout* window = addCover(engine::Vec2(400, 820), engine::Size(200, 60));
    auto* ok = engine::Button::create();
    ok->setName("Button_ok");
    ok->setTitleText("OK");
    ok->setContentSize(engine::Size(60, 40));
    ok->setPosition(engine::Vec2(170, 50));
    window->addChild(ok);
    EXPECT_EQ(naming(found(), "Scene/cover/Button_ok"), std::vector<std::string>{}) << ::testing::PrintToString(found());
    // Through a translucent panel the control behind still shows under the button.
    window->setBackGroundColorOpacity(128);
    EXPECT_EQ(naming(found(), "Scene/cover/Button_ok"),
              std::vector<std::string>{"control Scene/cover/Button_ok lies over control Scene/root/Button_close"});
}

TEST_F(ScreenCheckFacesTest, ATextPartlyUnderAnOpaquePanelOfAnotherWidget) {
    const std::string partly = "text Scene/root/Text_gold \"Gold 1,000\" lies partly under Scene/cover";
    engine::Layout* cover = addCover(engine::Vec2(60, 180), engine::Size(80, 40));
    EXPECT_EQ(naming(found(), "Scene/root/Text_gold"), std::vector<std::string>{partly});
    // Wholly under it the text is not seen; beside it, it is whole.
    cover->setContentSize(engine::Size(300, 40));
    cover->setPositionX(0);
    EXPECT_EQ(naming(found(), "Scene/root/Text_gold"), std::vector<std::string>{});
    cover->setPositionX(400);
    EXPECT_EQ(naming(found(), "Scene/root/Text_gold"), std::vector<std::string>{});
}

// The message window flips in over whatever screen is up, for a second, and
// out again: what it covers meanwhile is no fault of that screen.
TEST_F(ScreenCheckFacesTest, TheTimedMessageWindowMayLieOverAnyText) {
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/", KC_SOURCE_ASSETS});
    auto* popups = PopupLayer::create();
    ASSERT_NE(popups, nullptr);
    scene->addChild(popups, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
    auto* under = engine::Text::create("Upgrade", "", 20);
    under->setName("Text_under");
    under->setAnchorPoint(engine::Vec2(0, 0.5f));
    under->setPosition(engine::Vec2(4, 81));
    root->addChild(under);
    popups->showWarning("Not enough wood");
    for (int i = 0; i < 5; ++i) engine::Director::getInstance().step(0.1f);
    const std::vector<std::string> plain = naming(found(), "Scene/root/Text_under");
    EXPECT_TRUE(has(plain, "text Scene/root/Text_under \"Upgrade\" lies partly under Scene/PopupLayer/root"))
        << ::testing::PrintToString(plain);
    std::vector<std::string> sample;
    for (const screen_check::Finding& f : screen_check::checkScene(scene)) sample.push_back(f.what);
    EXPECT_EQ(naming(sample, "Scene/root/Text_under"), std::vector<std::string>{}) << ::testing::PrintToString(sample);
}

// The confirm window's root bears the message window's name in its own
// layout, but it is a window as any other: a text it lies partly over (here
// one of the popup layer's own, in front of the mask) is a finding.
TEST_F(ScreenCheckFacesTest, TheConfirmWindowOverATextIsAFinding) {
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/", KC_SOURCE_ASSETS});
    auto* popups = PopupLayer::create();
    ASSERT_NE(popups, nullptr);
    scene->addChild(popups, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
    popups->showConfirm("A200036", 0, nullptr, nullptr);
    ASSERT_NE(popups->getConfirmWindow(), nullptr);
    ASSERT_TRUE(popups->getConfirmWindow()->isVisible());
    auto* over = engine::Text::create("Upgrade", "", 20);
    over->setName("Text_over");
    over->setAnchorPoint(engine::Vec2(0, 0.5f));
    over->setPosition(engine::Vec2(4, 480));
    popups->addChild(over, PopupLayer::kMaskZOrder);
    engine::Director::getInstance().step(0);
    std::vector<std::string> sample;
    for (const screen_check::Finding& f : screen_check::checkScene(scene)) sample.push_back(f.what);
    EXPECT_TRUE(has(sample, "text Scene/PopupLayer/Text_over \"Upgrade\" lies partly under Scene/PopupLayer/root"))
        << ::testing::PrintToString(sample);
}

// A toast under a shade painted after it is a finding; one raised over the
// shade by its global z, or under a panel too small to shade the screen, is
// none.
TEST_F(ScreenCheckFacesTest, AToastUnderAShadeIsAFinding) {
    const struct {
        const char* what;
        float globalZ;
        engine::Size shade;
        bool found;
    } cases[] = {
        {"under a shade", 0, {640, 960}, true},
        {"raised over the shade", 1, {640, 960}, false},
        {"under a small panel", 0, {200, 200}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* toast = engine::Layout::create();
        toast->setName("Toast");
        toast->setContentSize(engine::Size(300, 60));
        toast->setPosition(engine::Vec2(170, 60));
        auto* text = engine::Text::create("Bought", "", 20);
        text->setPosition(engine::Vec2(150, 30));
        toast->addChild(text);
        scene->addChild(toast);
        toast->setGlobalZOrder(c.globalZ);
        engine::Layout* shade = addCover(engine::Vec2(100, 0), c.shade);
        shade->setName("Panel_shade");
        shade->setBackGroundColorOpacity(127);
        screen_check::Options options;
        options.toasts = {toast};
        std::vector<std::string> lines;
        for (const std::string& line : found(options)) {
            if (line.rfind("toast ", 0) == 0) lines.push_back(line);
        }
        EXPECT_EQ(lines, c.found ? std::vector<std::string>{"toast Scene/Toast lies under shade Scene/Panel_shade"}
                                 : std::vector<std::string>{});
        toast->removeFromParent();
        shade->removeFromParent();
    }
}

// A window of the popup layer's stack, as wide as its callers make it.
class PlacedWindow : public AbstractWindowWidget {
public:
    static PlacedWindow* create(float width) {
        auto* window = new PlacedWindow();
        if (!window->init()) {
            delete window;
            return nullptr;
        }
        window->setContentSize(engine::Size(width, 300));
        window->autorelease();
        return window;
    }
};

// The sample's timed message over a window of the stack and its mask.
TEST_F(ScreenCheckTest, TheTimedMessageStandsOverAWindowAndItsMask) {
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/", KC_SOURCE_ASSETS});
    auto* popups = PopupLayer::create();
    ASSERT_NE(popups, nullptr);
    scene->addChild(popups, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
    popups->showWindow(PlacedWindow::create(640));
    ASSERT_TRUE(popups->getMaskLayer()->isVisible());
    popups->showInfo("icon_tip0", "Bought");
    for (int i = 0; i < 5; ++i) engine::Director::getInstance().step(0.1f);
    const auto toastLines = [this] {
        std::vector<std::string> lines;
        for (const screen_check::Finding& f : screen_check::checkScene(scene)) {
            if (f.what.rfind("toast ", 0) == 0) lines.push_back(f.what);
        }
        return lines;
    };
    EXPECT_EQ(toastLines(), std::vector<std::string>{});
    // Without its global z it stands by its local z, under the mask.
    popups->getMessageWindow()->setGlobalZOrder(0);
    EXPECT_EQ(toastLines(), std::vector<std::string>{"toast Scene/PopupLayer/MessageWindow lies under shade "
                                                     "Scene/PopupLayer/ColorLayer"});
}

// A picture or an animation a screen shows, wholly under a solid ground of
// the same screen painted after it, is a finding: the player never sees it.
// A ground that lets it through or leaves a part of it, a picture over it, a
// ground of another screen, one over a list that scrolls it, the scenery's
// own and one it never shows are none.
TEST_F(ScreenCheckFacesTest, APictureOrAnAnimationUnderALaterSolidGroundOfItsScreen) {
    enum class Over { SolidPanel, ColourLayer, TranslucentPanel, Picture, PartOfIt, OtherScreen, OverAList };
    const struct {
        const char* what;
        Shown shown;
        Over over;
        bool scenery;
        bool hidden;
        const char* line;  // "" when it shows
    } cases[] = {
        {"a picture under a panel", Shown::Image, Over::SolidPanel, false, false,
         "picture Scene/Panel_screen/Image_shown is hidden under the solid ground Scene/Panel_screen/Panel_over"},
        {"a sprite under a colour layer", Shown::Sprite, Over::ColourLayer, false, false,
         "picture Scene/Panel_screen/Sprite is hidden under the solid ground Scene/Panel_screen/ColorLayer"},
        {"an animation under a panel", Shown::Animation, Over::SolidPanel, false, false,
         "picture Scene/Panel_screen/SkeletonNode is hidden under the solid ground Scene/Panel_screen/Panel_over"},
        {"under a translucent panel", Shown::Image, Over::TranslucentPanel, false, false, ""},
        {"under a picture", Shown::Image, Over::Picture, false, false, ""},
        {"partly under a panel", Shown::Image, Over::PartOfIt, false, false, ""},
        {"under a screen over it", Shown::Animation, Over::OtherScreen, false, false, ""},
        {"in a list that scrolls, under a panel", Shown::Image, Over::OverAList, false, false, ""},
        {"the scenery's own", Shown::Image, Over::SolidPanel, true, false, ""},
        {"hidden itself", Shown::Image, Over::SolidPanel, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Layout* screen = addScreen();
        engine::Node* shown = shownPicture(c.shown);
        ASSERT_NE(shown, nullptr);
        shown->setPosition(engine::Vec2(60, 900));
        shown->setVisible(!c.hidden);
        if (c.over == Over::OverAList) {
            // A list longer than its window: the player drags the picture out from under the panel.
            auto* list = engine::ScrollView::create();
            list->setDirection(engine::ScrollDirection::Vertical);
            list->setContentSize(engine::Size(640, 960));
            list->setInnerContainerSize(engine::Size(640, 2000));
            list->addChild(shown, 0);
            screen->addChild(list, 200);
            shown->setPosition(list->getInnerContainer()->convertToNodeSpace(engine::Vec2(60, 900)));
        } else {
            screen->addChild(shown, 200);
        }
        engine::Node* over = nullptr;
        const engine::Size across(640, 126);
        if (c.over == Over::ColourLayer) {
            over = engine::ColorLayer::create(engine::Color4B(25, 35, 55, 255), across.width, across.height);
        } else if (c.over == Over::Picture) {
            over = engine::ImageView::create("image/academy.epng");
            over->setContentSize(across);
        } else {
            auto* panel = engine::Layout::create();
            panel->setName("Panel_over");
            panel->setBackGroundColorType(engine::BackgroundType::Solid);
            panel->setBackGroundColorOpacity(c.over == Over::TranslucentPanel ? 200 : 255);
            panel->setContentSize(c.over == Over::PartOfIt ? engine::Size(640, 60) : across);
            over = panel;
        }
        over->setPosition(engine::Vec2(0, 834));
        // Painted after it: of the same screen, or of a screen over it.
        engine::Node* onTop = nullptr;
        if (c.over == Over::OtherScreen) {
            onTop = engine::Layout::create();
            onTop->addChild(over);
            scene->addChild(onTop);
        } else {
            screen->addChild(over, 300);
        }
        screen_check::Options options;
        if (c.scenery) options.scenery = {screen};
        EXPECT_EQ(hiddenPictures(options),
                  *c.line == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        screen->removeFromParent();
        if (onTop != nullptr) onTop->removeFromParent();
    }
}

// The ground a picture lies under is the one drawn after it, by global z,
// then local z, a child before its parent's own draw when its global z is
// below 0, or 0 and its local z below 0: a picture drawn before its own
// parent's solid ground is hidden by it, as under a later sibling's; one
// drawn after it, whichever z says so, is not. The parent's ground keeps the
// allowances (translucent, a part of the picture left out, the scenery).
TEST_F(ScreenCheckFacesTest, APictureUnderTheGroundDrawnAfterItInDrawingOrder) {
    enum class Ground { Parent, Sibling };
    const struct {
        const char* what;
        Shown shown;
        Ground ground;
        int localZ;  // the picture's; a sibling ground's is 0
        float globalZ;
        float groundGlobalZ;  // a sibling ground's
        uint8_t groundOpacity;
        bool wider;  // the picture runs past the ground
        bool scenery;
        const char* line;  // "" when it shows
    } cases[] = {
        {"a child at local z -1", Shown::Image, Ground::Parent, -1, 0, 0, 255, false, false,
         "picture Scene/Panel_screen/Panel_ground/Image_shown is hidden under the solid ground "
         "Scene/Panel_screen/Panel_ground"},
        {"a child at global z -1", Shown::Image, Ground::Parent, 1, -1, 0, 255, false, false,
         "picture Scene/Panel_screen/Panel_ground/Image_shown is hidden under the solid ground "
         "Scene/Panel_screen/Panel_ground"},
        {"an animation at local z -1 (a gift bag's)", Shown::Animation, Ground::Parent, -1, 0, 0, 255, false, false,
         "picture Scene/Panel_screen/Panel_ground/SkeletonNode is hidden under the solid ground "
         "Scene/Panel_screen/Panel_ground"},
        {"a child at local z 1", Shown::Image, Ground::Parent, 1, 0, 0, 255, false, false, ""},
        {"a child at local z 0", Shown::Sprite, Ground::Parent, 0, 0, 0, 255, false, false, ""},
        {"a child at local z -1 and global z 1", Shown::Image, Ground::Parent, -1, 1, 0, 255, false, false, ""},
        {"before a translucent parent", Shown::Image, Ground::Parent, -1, 0, 0, 200, false, false, ""},
        {"before a parent it runs past", Shown::Image, Ground::Parent, -1, 0, 0, 255, true, false, ""},
        {"before a parent of the scenery", Shown::Image, Ground::Parent, -1, 0, 0, 255, false, true, ""},
        // Siblings: the global z puts the one of the lower local z last.
        {"local z 1 before a sibling of global z 1", Shown::Image, Ground::Sibling, 1, 0, 1, 255, false, false,
         "picture Scene/Panel_screen/Image_shown is hidden under the solid ground Scene/Panel_screen/Panel_ground"},
        {"global z 1 after a sibling of local z 0", Shown::Image, Ground::Sibling, -1, 1, 0, 255, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Layout* screen = addScreen();
        auto* ground = engine::Layout::create();
        ground->setName("Panel_ground");
        ground->setBackGroundColorType(engine::BackgroundType::Solid);
        ground->setBackGroundColorOpacity(c.groundOpacity);
        ground->setContentSize(engine::Size(640, 126));
        ground->setPosition(engine::Vec2(0, 834));
        engine::Node* shown = shownPicture(c.shown);
        ASSERT_NE(shown, nullptr);
        if (c.wider && c.shown != Shown::Animation) shown->setContentSize(engine::Size(96, 200));
        shown->setGlobalZOrder(c.globalZ);
        if (c.ground == Ground::Parent) {
            screen->addChild(ground);
            shown->setPosition(engine::Vec2(60, 66));
            ground->addChild(shown, c.localZ);
        } else {
            ground->setGlobalZOrder(c.groundGlobalZ);
            screen->addChild(ground, 0);
            shown->setPosition(engine::Vec2(60, 900));
            screen->addChild(shown, c.localZ);
        }
        engine::Director::getInstance().step(0);
        screen_check::Options options;
        if (c.scenery) options.scenery = {screen};
        EXPECT_EQ(hiddenPictures(options),
                  *c.line == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        screen->removeFromParent();
    }
}

// A window pictured while the first timed part of what runs on it opens it
// (here a zoom from nothing) is a finding, the timed message window's flip
// among them; once it has opened, or with an action that does not end (a
// pulse), none. The time left tells how long to run its actions on by.
TEST_F(ScreenCheckTest, AWindowPicturedWhileItsOpeningActionRunsIsAFinding) {
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/", KC_SOURCE_ASSETS});
    auto* popups = PopupLayer::create();
    ASSERT_NE(popups, nullptr);
    scene->addChild(popups, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
    const auto openingLines = [this] {
        std::vector<std::string> lines;
        for (const screen_check::Finding& f : screen_check::checkScene(scene)) {
            if (f.what.find("opening action") != std::string::npos) lines.push_back(f.what);
        }
        return lines;
    };
    PlacedWindow* window = PlacedWindow::create(640);
    ASSERT_NE(window, nullptr);
    popups->showWindow(window);
    window->setScale(0);
    window->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1), engine::Delay::create(1)));
    engine::Director::getInstance().step(0);
    EXPECT_EQ(openingLines(), std::vector<std::string>{"window Scene/PopupLayer/PlacedWindow is pictured while its "
                                                       "opening action runs (0 s of 0.3 s)"});
    std::vector<screen_check::OpeningWindow> opening = screen_check::windowsOpening(scene);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].window, window);
    EXPECT_NEAR(opening[0].secondsLeft, 0.3, 1e-6);
    for (int i = 0; i < 3; ++i) engine::Director::getInstance().step(0.1f);
    EXPECT_EQ(openingLines(), std::vector<std::string>{});
    EXPECT_TRUE(screen_check::windowsOpening(scene).empty());
    window->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.1f),
                                                                             engine::ScaleTo::create(0.5f, 1))));
    engine::Director::getInstance().step(0);
    EXPECT_EQ(openingLines(), std::vector<std::string>{});
    window->stopAllActions();

    // The timed message flips in from edge on: the picture shows nothing of it.
    popups->showInfo("icon_tip0", "Bought");
    engine::Director::getInstance().step(0);
    EXPECT_EQ(openingLines(), std::vector<std::string>{"window Scene/PopupLayer/MessageWindow is pictured while its "
                                                       "opening action runs (0 s of 0.3 s)"});
    opening = screen_check::windowsOpening(scene);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].window, popups->getMessageWindow());
    EXPECT_NEAR(opening[0].secondsLeft, 0.3, 1e-6);
    engine::Director::getInstance().step(static_cast<float>(opening[0].secondsLeft));
    EXPECT_EQ(openingLines(), std::vector<std::string>{});
    // A hidden window opens for no one.
    popups->showInfo("icon_tip0", "Bought");
    engine::Director::getInstance().step(0);
    popups->setVisible(false);
    EXPECT_EQ(openingLines(), std::vector<std::string>{});
}

TEST_F(ScreenCheckTest, OverTheSampleATextKeyOrAWindowOffTheMiddleIsAFinding) {
    auto* popups = PopupLayer::create();
    ASSERT_NE(popups, nullptr);
    scene->addChild(popups, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
    const auto sceneLines = [this] {
        std::vector<std::string> lines;
        for (const screen_check::Finding& f : screen_check::checkScene(scene)) {
            if (f.what.rfind("the ", 0) == 0 || f.what.rfind("window ", 0) == 0) lines.push_back(f.what);
        }
        return lines;
    };
    EXPECT_EQ(sceneLines(), std::vector<std::string>{});
    // The stack's place, x 0: a window narrower than the screen stands off its middle.
    PlacedWindow* narrow = PlacedWindow::create(400);
    ASSERT_NE(narrow, nullptr);
    popups->showWindow(narrow);
    EXPECT_EQ(sceneLines(), std::vector<std::string>{"window Scene/PopupLayer/PlacedWindow spans x 0 to 400, off the "
                                                     "middle of the screen"});
    narrow->setPositionX(120);
    EXPECT_EQ(sceneLines(), std::vector<std::string>{});
    // Keys where texts belong: of the tables' form, and the placeholder title.
    for (const char* key : {"N200005", "TODO"}) {
        auto* label = engine::Text::create(key, "", 20);
        label->setPosition(engine::Vec2(320, 40));
        root->addChild(label);
    }
    auto* count = engine::Text::create("12", "", 20);
    count->setPosition(engine::Vec2(320, 140));
    root->addChild(count);
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{"the text key \"N200005\" is shown", "the text key \"TODO\" is shown"}));
}

// A band across most of the screen's width, and any window, in the middle of
// it; off the middle, a finding.
TEST_F(ScreenCheckFacesTest, ABandOrAWindowOffTheMiddleOfTheScreen) {
    const struct {
        const char* what;
        float x;
        float width;
        bool window;
        const char* line;  // "" when it stands right
    } cases[] = {
        {"a row from the left edge", 0, 600, false, "band Scene/root/Panel_band spans x 0 to 600, off the middle of the screen"},
        {"a row in the middle", 20, 600, false, ""},
        {"a row across", 0, 640, false, ""},
        {"a strip narrower than a band", 0, 300, false, ""},
        {"a narrow window at the left", 0, 400, true, "window Scene/root/PlacedWindow spans x 0 to 400, off the middle of the screen"},
        {"a narrow window in the middle", 120, 400, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Widget* shown = nullptr;
        if (c.window) {
            shown = PlacedWindow::create(c.width);
        } else {
            auto* band = engine::Layout::create();
            band->setName("Panel_band");
            band->setBackGroundColorType(engine::BackgroundType::Solid);
            band->setContentSize(engine::Size(c.width, 60));
            shown = band;
        }
        ASSERT_NE(shown, nullptr);
        shown->setPosition(engine::Vec2(c.x, 20));
        root->addChild(shown);
        std::vector<std::string> lines;
        for (const std::string& line : found()) {
            if (line.find("off the middle") != std::string::npos) lines.push_back(line);
        }
        EXPECT_EQ(lines, *c.line == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.line});
        shown->removeFromParent();
    }
}

// A fallback picture a player sees is a finding, on an image view or a
// button's face; the empty map tile is a picture of its own, and a hidden or
// covered fallback is not seen.
TEST_F(ScreenCheckTest, AFallbackPictureDrawnForANamedOneIsAFinding) {
    replaceRoot("ui/new/screen_check_pictures.csb");
    std::vector<std::string> lines;
    for (const std::string& line : found()) {
        if (line.find("fallback") != std::string::npos) lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "picture Scene/root/Image_fallback shows the fallback \"icon_material_0000.epng\" for a named one",
                         "picture Scene/root/Button_fallback shows the fallback \"icon_gem_0000.png\" for a named one",
                     }));
}

}  // namespace
