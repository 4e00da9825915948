/*
 * Checks that a cloned widget tree matches its source yet stands apart from it, and that a search
 * by name visits widgets in a fixed order. The clone tests change the source before copying, so
 * the copy has to carry live state and not just what the layout file or a new button would give.
 * The search test builds a small tree with repeated names, where the result shows which match was
 * reached first.
 */
#include <gtest/gtest.h>

#include "WidgetStage.h"
#include "core/TypeName.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/ListView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using engine::Button;
using engine::Color3B;
using engine::Layout;
using engine::Vec2;
using engine::Widget;

namespace {

class WidgetCopyAndSearchTest : public WidgetStage {};

Layout* named(const char* name) {
    Layout* layout = Layout::create();
    layout->setName(name);
    return layout;
}

TEST_F(WidgetCopyAndSearchTest, CloneIsADeepCopyWithColours) {
    Widget* root = engine::LayoutReader::load("widgets/all_kinds");
    ASSERT_NE(root, nullptr);
    Widget* inside = root->findByName("Button_inside");
    // Colour and opacity are set here and checked one by one on the copy.
    inside->setColor(Color3B(255, 0, 0));
    inside->setOpacity(100);
    root->findByName<engine::ScrollView>("ScrollView_list")->jumpToPercentVertical(50);

    Widget* copy = root->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->dump(), root->dump());  // kinds, names, places, texts, pictures
    Widget* copiedInside = copy->findByName("Button_inside");
    // The lookup must reach a new button; if the clone shared children, the value checks below
    // would pass without proving anything.
    ASSERT_NE(copiedInside, inside);
    EXPECT_EQ(copiedInside->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(copiedInside->getOpacity(), 100);
    EXPECT_EQ(copy->findByName("Label_title")->getColor(), Color3B(200, 100, 50));
    EXPECT_EQ(copy->findByName("Label_title")->getOpacity(), 128);
    EXPECT_EQ(copy->findByName<engine::ListView>("ListView_items")->getItems().size(), 3u);
    // Fetched step by step with getChildByName, because findByName does not look below a plain
    // node.
    engine::Node* group = copy->getChildByName("Node_group");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(engine::typeName(group->getChildByName("Label_under_node")), "Text");

    // The copy is its own tree.
    copy->findByName<engine::Text>("Label_title")->setString("copy");
    EXPECT_EQ(root->findByName<engine::Text>("Label_title")->getString(), "Hello world");
}

TEST_F(WidgetCopyAndSearchTest, CloneKeepsCallbacksAndTakesTouches) {
    addFrame("btn.png", 100, 60);
    Button* button = Button::create("btn.png", "", "", engine::TextureResType::Plist);
    button->setPosition(Vec2(100, 100));
    int clicks = 0;
    button->addClickEventListener([&](Widget*) { ++clicks; });
    // The source button never joins the scene, so the click counted below can come only from the
    // callback carried over to the copy.
    Widget* copy = button->clone();
    copy->setPosition(Vec2(400, 400));
    scene_->addChild(copy);
    tap(Vec2(400, 400));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(copy->getContentSize(), engine::Size(100, 60));
}

TEST_F(WidgetCopyAndSearchTest, SearchIsDepthFirstWithTheRootFirst) {
    // root "a" { first { deep "x" (Text) }, "x" (Button), plain { "hidden" } }
    Layout* root = named("a");
    Layout* first = named("first");
    engine::Text* deep = engine::Text::create("t", "", 20);
    deep->setName("x");
    first->addChild(deep);
    root->addChild(first);
    Button* later = Button::create();
    later->setName("x");
    root->addChild(later);
    engine::Node* plain = engine::Node::create();
    plain->addChild(named("hidden"));
    root->addChild(plain);
    Layout* self = named("a");
    root->addChild(self);

    // The root is tested before its children, so it wins over the last child, also named "a".
    EXPECT_EQ(root->findByName("a"), root);
    // The subtree of "first" is searched before its sibling, so the deep text is found ahead of
    // the button nearer to the root.
    EXPECT_EQ(root->findByName("x"), deep);
    EXPECT_EQ(root->findByName<engine::Text>("x"), deep);
    // The type is applied to the first name match and does not steer the search, so the button
    // named "x" is not reached.
    EXPECT_EQ(root->findByName<Button>("x"), nullptr);  // the first match is a text
    // The widget is in the tree, but under a plain node, and the search does not go through those.
    EXPECT_EQ(root->findByName("hidden"), nullptr);
    EXPECT_EQ(root->findByName("none"), nullptr);
    // A null root is allowed and finds nothing.
    EXPECT_EQ(engine::seekWidgetByName(nullptr, "x"), nullptr);
    EXPECT_EQ(engine::seekWidgetByName<engine::Text>(root, "x"), deep);
}

}  // namespace
