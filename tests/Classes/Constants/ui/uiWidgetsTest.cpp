/*
 * Covers finding widgets by name, cloning them and deciding whether a touch hits them. Lookups
 * walk the tree depth first, settle on the first widget of the name and only then check its kind.
 * The hit tests build on such lookups: they load a scene, make touches at world points and compare
 * the direct helpers with those that take a parent and a child name. Picture hits go further and
 * read the alpha of the pixel under the touch, for which a small image is registered beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Image.h"
#include "Constants/ui/ui.h"
#include "LogCapture.h"
#include "UiStage.h"
#include "core/EventDispatcher.h"
#include "core/EventListenerTouchOneByOne.h"
#include "core/TypeName.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextField.h"

using engine::Color3B;
using engine::Vec2;
using engine::Widget;

namespace {

using WidgetLookupTest = UiStage;
using HitTest = UiStage;

}  // namespace

// Rests on the layout of the fixture, where several names occur more than once at different
// depths.
TEST_F(WidgetLookupTest, FindsTheFirstMatchDepthFirst) {
    Widget* root = load("lookup");
    ASSERT_NE(root, nullptr);
    // The root's own name wins over a child of the same name.
    EXPECT_EQ(ui_get_child_widget(root, "root"), root);
    // A match deep in the first child beats a direct child further on.
    engine::Text* deep = ui_get_child_text(root, "dup");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getString(), "deep");
    // The kind is checked after the name has been settled: the first match is a text, so asking
    // for a button gives null and the search does not go on.
    EXPECT_EQ(ui_get_child_button(root, "dup"), nullptr);
    // The first match is a button: no text, though one of the name follows.
    EXPECT_NE(ui_get_child_button(root, "mixed"), nullptr);
    EXPECT_EQ(ui_get_child_text(root, "mixed"), nullptr);
    // Below a plain node nothing is found.
    EXPECT_EQ(ui_get_child_widget(root, "under_node"), nullptr);
    EXPECT_EQ(ui_get_child_widget(root, "absent"), nullptr);
    // A null root is answered with null, so callers may pass on the result of a failed load or
    // lookup.
    EXPECT_EQ(ui_get_child_widget(nullptr, "root"), nullptr);
    EXPECT_EQ(ui_get_child_text(nullptr, "k_text"), nullptr);
}

namespace {
// A widget class whose widget part does not start the object.
struct Ballast {
    // The virtual destructor and the array give this base a size of its own, which pushes the
    // widget part of a derived object away from its start.
    virtual ~Ballast() = default;
    long weight[3] = {1, 2, 3};
};
// Ballast has to come first in the list. Turning a panel pointer into a Layout or Widget pointer
// then changes the address, so a lookup that merely reinterpreted the pointer would return a wrong
// one.
class BallastPanel : public Ballast, public engine::Layout {};
}  // namespace

// Lookups asked again and again (as screens do every frame) keep answering
// the same widget, whatever the class and wherever its widget part lies.
TEST_F(WidgetLookupTest, RepeatedLookupsFindTheSameWidgetOfEveryClass) {
    engine::Layout* root = engine::Layout::create();
    BallastPanel* panel = engine::createAutoreleased<BallastPanel>();
    panel->setName("panel");
    root->addChild(panel);
    engine::Node* plain = engine::Node::create();
    plain->setName("plain");
    root->addChild(plain);
    engine::Text* text = engine::Text::create("t", "", 12);
    text->setName("text");
    // Placed below the panel, so that finding it means descending through the object with the
    // shifted widget part.
    panel->addChild(text);
    // The first round asks for the first time and the others repeat the questions, so an answer
    // kept from an earlier call has to agree with a fresh one. This includes the null for the
    // plain node, which bears the name but is no widget.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ui_get_child_widget(root, "panel"), static_cast<Widget*>(panel));
        EXPECT_EQ(ui_get_child_layout(root, "panel"), static_cast<engine::Layout*>(panel));
        EXPECT_EQ(ui_get_child_text(root, "text"), text);
        // The node carries the name asked for, yet it is not a widget and must not be handed out
        // as one.
        EXPECT_EQ(ui_get_child_widget(root, "plain"), nullptr);
    }
}

TEST_F(WidgetLookupTest, TypedLookupsAnswerOnlyTheirKind) {
    Widget* root = load("lookup");
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* name;
        const char* kind;
    };
    const Case cases[] = {{"k_scroll", "ScrollView"}, {"k_slider", "Slider"}, {"k_text", "Text"},
                          {"k_field", "TextField"},   {"k_bar", "LoadingBar"}, {"k_layout", "Layout"},
                          {"k_image", "ImageView"},   {"k_button", "Button"}};
    // Asks all eight typed lookups for one name and pairs each answer with the kind asked for. The
    // pointers are stored as Widget, so they can be compared with the untyped lookup later.
    auto lookups = [root](const std::string& name) {
        return std::vector<std::pair<std::string, Widget*>>{
            {"ScrollView", ui_get_child_scrollview(root, name)}, {"Slider", ui_get_child_slider(root, name)},
            {"Text", ui_get_child_text(root, name)},             {"TextField", ui_get_child_textfield(root, name)},
            {"LoadingBar", ui_get_child_loadingbar(root, name)}, {"Layout", ui_get_child_layout(root, name)},
            {"ImageView", ui_get_child_imageview(root, name)},   {"Button", ui_get_child_button(root, name)}};
    };
    for (const Case& c : cases) {
        // Eight names times eight lookups make 64 answers, of which nine are not null: each widget
        // as its own kind, and the scroll view also as a layout.
        for (const auto& [kind, found] : lookups(c.name)) {
            // A scroll view is a panel too.
            const bool expected = kind == c.kind || (kind == std::string("Layout") && c.kind == std::string("ScrollView"));
            EXPECT_EQ(found != nullptr, expected) << c.name << " as " << kind;
            if (found) {
                // A typed lookup must return the very widget that the untyped one finds, not just
                // some widget of the right kind.
                EXPECT_EQ(found, ui_get_child_widget(root, c.name));
            }
        }
    }
}

TEST_F(WidgetLookupTest, CloneWearsTheTemplatesColours) {
    Widget* row = load("row");
    ASSERT_NE(row, nullptr);
    // Colours are changed after loading, so a copy rebuilt from the layout alone would not show
    // them.
    ui_get_child_widget(row, "icon")->setColor(Color3B(255, 0, 0));
    ui_get_child_widget(row, "label")->setColor(Color3B(0, 0, 255));
    Widget* copy = widget_clone(row);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, row);
    // The children are looked up in the copy, which shows that names are cloned too and that
    // colours reach below the root.
    EXPECT_EQ(ui_get_child_widget(copy, "icon")->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(ui_get_child_widget(copy, "label")->getColor(), Color3B(0, 0, 255));
    EXPECT_EQ(widget_clone(nullptr), nullptr);
}

TEST_F(WidgetLookupTest, ColourCopyFollowsSameNamesAtTheSameDepthOnly) {
    Widget* source = load("row");
    Widget* target = load("row");
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    Widget* icon = ui_get_child_widget(source, "icon");
    icon->setColor(Color3B(255, 0, 0));
    // Changed on the source only, so that the target's 255 further down proves opacity is not
    // carried over.
    icon->setOpacity(100);
    ui_get_child_widget(source, "label")->setColor(Color3B(0, 0, 255));
    widget_clone_color(source, target);
    EXPECT_EQ(ui_get_child_widget(target, "icon")->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(ui_get_child_widget(target, "icon")->getOpacity(), 255);  // colour only
    EXPECT_EQ(ui_get_child_widget(target, "label")->getColor(), Color3B(0, 0, 255));

    // A target whose "icon" sits one level deeper is left alone.
    Widget* deeper = engine::Layout::create();
    Widget* wrap = engine::Layout::create();
    wrap->setName("wrap");
    Widget* deepIcon = engine::ImageView::create();
    deepIcon->setName("icon");
    wrap->addChild(deepIcon);
    deeper->addChild(wrap);
    widget_clone_color(source, deeper);
    EXPECT_EQ(deepIcon->getColor(), Color3B::white());
}

TEST_F(WidgetLookupTest, TextCloneIsAText) {
    engine::Text* text = engine::Text::create("Ann", "Arial", 20);
    engine::Text* copy = text_clone(text);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, text);
    EXPECT_EQ(copy->getString(), "Ann");
    // Checks the class of the object itself, as the pointer type alone says nothing about what was
    // created.
    EXPECT_EQ(engine::typeName(copy), "Text");
    EXPECT_EQ(text_clone(nullptr), nullptr);
}

TEST_F(HitTest, RectIsTheContentBoxAroundTheAnchor) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(100, 50));
    struct Case {
        Vec2 anchor;
        engine::Rect rect;
    };
    // The origin is minus the anchor times the size: for 100 x 50, anchor (0.5, 0) gives (-50, 0)
    // and anchor (1, 1) gives (-100, -50). The size stays the same throughout.
    const Case cases[] = {{Vec2(0.5f, 0.5f), engine::Rect(-50, -25, 100, 50)},
                          {Vec2(0, 0), engine::Rect(0, 0, 100, 50)},
                          {Vec2(1, 1), engine::Rect(-100, -50, 100, 50)},
                          {Vec2(0.5f, 0), engine::Rect(-50, 0, 100, 50)}};
    for (const Case& c : cases) {
        node->setAnchorPoint(c.anchor);
        EXPECT_EQ(ui_get_rect(node), c.rect) << c.anchor.x << "," << c.anchor.y;
    }
}

TEST_F(HitTest, WidgetAndButtonHits) {
    Widget* root = load("hits");
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* name;
        Vec2 at;
        bool clicked;
        bool buttonClicked;
    };
    // Edges belong to the widget, so (150, 125) hits and half a unit further right misses. The two
    // results part only for the greyed button, which is hit as a widget but does not answer as a
    // button. A hidden ancestor or a clipping panel rules out both.
    const Case cases[] = {
        {"btn", Vec2(100, 100), true, true},
        {"btn", Vec2(150, 125), true, true},       // the corner counts
        {"btn", Vec2(150.5f, 100), false, false},
        {"dim", Vec2(300, 100), true, false},      // greyed: no button tap
        {"in_hidden", Vec2(450, 450), false, false},
        {"row_in", Vec2(100, 350), true, true},
        {"row_out", Vec2(100, 450), false, false},  // scrolled out of its clipping panel
    };
    for (const Case& c : cases) {
        Widget* widget = ui_get_child_widget(root, c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        engine::Touch* touch = touchAt(c.at.x, c.at.y);
        EXPECT_EQ(ui_is_clicked(widget, touch), c.clicked) << c.name;
        EXPECT_EQ(ui_button_is_clicked(widget, touch), c.buttonClicked) << c.name;
        // Going through the parent and the name must give the same answer as passing the widget
        // itself.
        EXPECT_EQ(ui_child_is_clicked(root, c.name, touch), c.clicked) << c.name;
        EXPECT_EQ(ui_child_button_is_clicked(root, c.name, touch), c.buttonClicked) << c.name;
    }
    engine::Touch* onButton = touchAt(100, 100);
    EXPECT_FALSE(ui_is_clicked(nullptr, onButton));
    EXPECT_FALSE(ui_is_clicked(ui_get_child_widget(root, "btn"), nullptr));
    // Done last, since the button is needed visible by the checks above; the touch is the one at
    // its centre, so only visibility can turn the answer to false.
    ui_get_child_widget(root, "btn")->setVisible(false);
    EXPECT_FALSE(ui_is_clicked(ui_get_child_widget(root, "btn"), onButton));
}

TEST_F(HitTest, TabBandEdgesCount) {
    Widget* root = load("hits");
    Widget* tabs = ui_get_child_widget(root, "tabs");
    // This also catches a failed load, because a lookup in a null root answers null.
    ASSERT_NE(tabs, nullptr);
    struct Case {
        float x, y;  // in the row's coordinates
        bool hit;
    };
    // The band runs from 0 to 640 across and from 46 to 202 upwards, with all four edges included.
    // Each edge is tried exactly and again a tenth outside.
    const Case cases[] = {{320, 46, true},   {320, 202, true},  {320, 45.9f, false}, {320, 202.1f, false},
                          {0, 100, true},    {640, 100, true},  {-0.1f, 100, false}, {640.1f, 100, false}};
    for (const Case& c : cases) {
        // The row stands at height 600 on the stage, so its own 46 becomes 646 for the touch.
        EXPECT_EQ(ui_tab_is_clicked(tabs, touchAt(c.x, 600 + c.y)), c.hit) << c.x << "," << c.y;
    }
    tabs->setVisible(false);
    // Height 700 is 100 within the row, well inside the band, so the miss can only come from
    // hiding it.
    EXPECT_FALSE(ui_tab_is_clicked(tabs, touchAt(320, 700)));
}

TEST_F(HitTest, MissingChildIsLoggedAndAnswersFalse) {
    Widget* root = load("hits");
    LogCapture log;
    engine::Touch* touch = touchAt(100, 100);
    EXPECT_FALSE(ui_child_is_clicked(root, "absent", touch));
    EXPECT_FALSE(ui_child_button_is_clicked(root, "absent", touch));
    EXPECT_FALSE(ui_is_visible(root, "absent"));
    // The log holds the text of the condition that failed, followed up by the name of the helper
    // that checked it.
    EXPECT_TRUE(log.contains("ui != nullptr"));
    EXPECT_TRUE(log.contains("function:ui_child_is_clicked line:"));
    EXPECT_TRUE(log.contains("function:ui_child_button_is_clicked line:"));
    EXPECT_TRUE(log.contains("function:ui_is_visible line:"));

    // A null or hidden parent answers without looking the child up.
    log.clear();
    Widget* hidden = ui_get_child_widget(root, "hidden_parent");
    EXPECT_FALSE(ui_child_is_clicked(hidden, "absent", touch));
    EXPECT_FALSE(ui_child_button_is_clicked(nullptr, "absent", touch));
    EXPECT_FALSE(ui_is_visible(hidden, "absent"));
    EXPECT_EQ(log.errorCount(), 0u);
}

TEST_F(HitTest, VisibilityAndOpacityOfANamedChild) {
    Widget* root = load("hits");
    Widget* mid = ui_get_child_widget(root, "mid");
    ASSERT_NE(mid, nullptr);
    // Only the parent is consulted, not its hidden parent.
    EXPECT_TRUE(ui_is_visible(mid, "leaf"));
    ui_get_child_widget(mid, "leaf")->setVisible(false);
    EXPECT_FALSE(ui_is_visible(mid, "leaf"));
    // The leaf is hidden by now and still reports its opacity, so the value does not depend on
    // visibility.
    EXPECT_EQ(ui_get_opacity(mid, "leaf"), 128);
    LogCapture log;
    // An absent child gives 0, the same number as a fully transparent one; only the log tells them
    // apart.
    EXPECT_EQ(ui_get_opacity(mid, "absent"), 0);
    EXPECT_TRUE(log.contains("function:ui_get_opacity line:"));
}

TEST_F(HitTest, TapThroughTheViewReachesTheButtonTest) {
    Widget* root = load("hits");
    std::vector<bool> answers;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Claims every touch, since the end of a touch is delivered only to a listener that accepted
    // its beginning.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [&](engine::Touch* touch, engine::Event*) {
        answers.push_back(ui_child_button_is_clicked(root, "btn", touch));
        answers.push_back(ui_child_button_is_clicked(root, "dim", touch));
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(listener, -1);
    tap(100, 100);
    tap(300, 100);
    // Each tap adds two answers, first for btn and then for dim. The tap at (100, 100) gives true
    // and false. The tap at (300, 100) lies on the greyed button and gives false twice.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false}));
}

namespace {

// A 4 x 4 picture, rows top first; the alpha of each pixel.
void registerPicture(const std::string& file) {
    // With rows listed from the top, a touch height of 2.5 falls into the second row here, where
    // alpha is 0, 1, 255, 0. The bottom row has a single visible pixel, at the far left.
    const unsigned char alpha[4][4] = {{0, 0, 0, 0}, {0, 1, 255, 0}, {0, 0, 0, 0}, {9, 0, 0, 0}};
    std::vector<unsigned char> rgba;
    for (const auto& row : alpha) {
        // The colour is the same for every pixel, so only alpha can make a difference to a hit.
        for (unsigned char a : row) rgba.insert(rgba.end(), {10, 20, 30, a});
    }
    ASSERT_TRUE(engine::Image::registerTestImage(file, 4, 4, rgba));
}

}  // namespace

TEST_F(HitTest, PixelExactOnThePicture) {
    registerPicture("image/b.epng");
    engine::Node* sprite = engine::Node::create();
    sprite->setContentSize(engine::Size(4, 4));
    sprite->setPosition(200, 200);
    scene_->addChild(sprite);
    struct Case {
        Vec2 anchor;
        Vec2 picture;  // the touch in picture coordinates, for the corrected anchors
        bool hit;
    };
    // Any alpha above 0 is a hit, even 1. A touch at x = 4 still counts as inside the box, but the
    // columns end at 3, so there is no pixel to find and the answer is false.
    const Case cases[] = {
        {Vec2(0.5f, 0), Vec2(1.5f, 2.5f), true},   // alpha 1
        {Vec2(0.5f, 0), Vec2(2.5f, 2.5f), true},   // alpha 255
        {Vec2(0.5f, 0), Vec2(0.5f, 2.5f), false},  // transparent, inside the box
        {Vec2(0.5f, 0), Vec2(0.5f, 0.5f), true},   // bottom row
        {Vec2(0.5f, 0), Vec2(4, 0.5f), false},     // on the box's edge, past the last column
        {Vec2(0.5f, 0), Vec2(4.5f, 0.5f), false},  // outside the box
        {Vec2(0.5f, 0.5f), Vec2(1.5f, 2.5f), true},
        {Vec2(0.5f, 0.5f), Vec2(0.5f, 2.5f), false},
    };
    for (const Case& c : cases) {
        sprite->setAnchorPoint(c.anchor);
        // Takes a picture point back to the stage: the lower left corner lies at 200 minus 4 times
        // the anchor. For anchor (0.5, 0) and point (1.5, 2.5) the touch is at (199.5, 202.5).
        const Vec2 world(200 - 4 * c.anchor.x + c.picture.x, 200 - 4 * c.anchor.y + c.picture.y);
        EXPECT_EQ(ui_image_is_clicked(sprite, "image/b.epng", touchAt(world.x, world.y)), c.hit)
            << c.picture.x << "," << c.picture.y;
    }
    // Any other anchor is taken uncorrected: with (1, 1) only the anchor corner
    // itself maps onto the picture, at its bottom-left pixel (alpha 9).
    sprite->setAnchorPoint(Vec2(1, 1));
    EXPECT_TRUE(ui_image_is_clicked(sprite, "image/b.epng", touchAt(200, 200)));
    // This point is inside the box, but measured from the anchor it is (-1, -1), which is off the
    // picture.
    EXPECT_FALSE(ui_image_is_clicked(sprite, "image/b.epng", touchAt(199, 199)));

    // The touch below is worked out for this anchor: 200.5 - 198 = 2.5 across and 2.5 up, the
    // pixel with alpha 255. The first check confirms the hit, so each false after it comes from
    // the one thing changed: the file name, the node or its visibility.
    sprite->setAnchorPoint(Vec2(0.5f, 0));
    engine::Touch* onOpaque = touchAt(200.5f, 202.5f);
    EXPECT_TRUE(ui_image_is_clicked(sprite, "image/b.epng", onOpaque));
    EXPECT_FALSE(ui_image_is_clicked(sprite, "image/missing.epng", onOpaque));
    EXPECT_FALSE(ui_image_is_clicked(nullptr, "image/b.epng", onOpaque));
    sprite->setVisible(false);
    EXPECT_FALSE(ui_image_is_clicked(sprite, "image/b.epng", onOpaque));
}
