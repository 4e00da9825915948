// The bottom bar's frame on the running main scene: its layout, the buttons
// opening their screens through the scene's openers, the tab highlights, the
// mail-writing question, the mode buttons and the show and hide notices.

#include <functional>

#include "Controller/TaskController.h"
#include "Constants/ui/text.h"
#include "MenuBottomStage.h"
#include "View/MainSceneRegistry.h"
#include "View/Notices.h"
#include "View/ViewConstants.h"
#include "View/Main/PopupLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/PageView.h"

namespace bottom_test {
namespace {

// Finds buttons, screens and windows on the live scene, so the tests check what a tap brings about
// and not which method ran.
class MenuBottomLayerTest : public BottomStage {
protected:
    // Gives null for a missing child as well as for one of another kind. The panel is needed
    // because names repeat between panels.
    engine::Button* button(const char* panel, const char* name) {
        return dynamic_cast<engine::Button*>(child(panel, name));
    }
    // A screen that was never created and one that is hidden count alike as not shown.
    bool screenShown(int tag) {
        engine::Node* screen = scene->getChildByTag(tag);
        return screen != nullptr && screen->isVisible();
    }
    // The mail-writing screen stands open.
    void writeMail() {
        // A bare node is enough, since the bar goes by the presence of this tag and not by what
        // the node holds.
        engine::Node* writing = engine::Node::create();
        scene->addChild(writing, 0, MainScene::kMailWriteLayerTag);
    }
    // Gives the newest popup window if it is a confirmation. Null means no popup layer, no window
    // or another kind, so the tests also use it to see that the question has closed.
    CommonConfirmWindowWidget* question() {
        PopupLayer* popup = scene->getPopupLayer();
        if (popup == nullptr || popup->getWindows().empty()) return nullptr;
        return dynamic_cast<CommonConfirmWindowWidget*>(popup->getWindows().back());
    }
};

// Checks the shipped layout by name and by type. A child that was renamed or changed its kind
// shows up here by name, before the other tests fail for less clear reasons.
TEST_F(MenuBottomLayerTest, TheShippedLayoutHoldsEveryChildTheBarFindsAsItsKind) {
    enum Kind { kLayout, kButton, kText, kImage };
    struct Name {
        const char* panel;  // "" for the root
        const char* name;
        Kind kind;
    };
    // Names such as Button_12 and Label_27 occur under several panels, so each row names the panel
    // to search. An empty panel means a search from the root.
    const Name names[] = {
        {"Panel_4", "Button_12", kButton}, {"Panel_4", "Button_13", kButton}, {"Panel_4", "Button_14", kButton},
        {"Panel_5", "Button_10", kButton}, {"Panel_5", "Button_11", kButton}, {"Panel_5", "Button_12", kButton},
        {"Panel_5", "Button_13", kButton}, {"Panel_5", "Button_14", kButton}, {"Panel_5", "Image_80", kImage},
        {"Panel_5", "Image_81", kImage},   {"Panel_5", "Image_82", kImage},   {"Panel_5", "Image_83", kImage},
        {"Panel_5", "Image_84", kImage},   {"", "Label_50", kText},           {"", "Label_51", kText},
        {"", "Label_52", kText},           {"", "Label_53", kText},           {"", "Label_54", kText},
        {"", "Panel_25", kLayout},         {"", "Panel_26", kLayout},         {"", "Panel_27", kLayout},
        {"", "Panel_28", kLayout},         {"Panel_25", "Label_27", kText},   {"Panel_26", "Label_27", kText},
        {"Panel_27", "Label_27", kText},   {"Panel_28", "Label_27", kText},   {"Panel_26", "Image_26", kImage},
        {"Panel_26", "Image_46", kImage},  {"Panel_25", "Image_54", kImage},  {"", "Panel_6", kLayout},
        {"Panel_6", "Panel_58", kLayout},  {"Panel_6", "Panel_63", kLayout},  {"Panel_63", "Label_64", kText},
        {"Panel_63", "Label_65", kText},   {"Panel_63", "Image_47", kImage},  {"", "Image_4", kImage},
        {"", "Image_5", kImage},           {"", "Image_6", kImage},           {"", "Image_7", kImage},
        {"", "Label_59", kText},           {"", "Label_60", kText},
    };
    for (const Name& n : names) {
        SCOPED_TRACE(std::string(n.panel) + "/" + n.name);
        // Tests the first character of the panel name: "" ends at once and takes the search from
        // the root.
        engine::Widget* found = *n.panel ? child(n.panel, n.name) : child(n.name);
        // The casts below would also give null for a missing child, so absence is reported first
        // and on its own.
        ASSERT_NE(found, nullptr);
        switch (n.kind) {
            case kLayout: EXPECT_NE(dynamic_cast<engine::Layout*>(found), nullptr); break;
            case kButton: EXPECT_NE(dynamic_cast<engine::Button*>(found), nullptr); break;
            case kText: EXPECT_NE(dynamic_cast<engine::Text*>(found), nullptr); break;
            case kImage: EXPECT_NE(dynamic_cast<engine::ImageView*>(found), nullptr); break;
        }
    }
}

TEST_F(MenuBottomLayerTest, SetUpShowsTheCityLayoutTheFixedLabelsAndNoHighlight) {
    // Of the three buttons in Panel_4 a fresh bar shows Button_12 alone; the other two belong to
    // the world mode and to building edit mode.
    EXPECT_TRUE(seen(button("Panel_4", "Button_12")));
    EXPECT_FALSE(seen(button("Panel_4", "Button_13")));
    EXPECT_FALSE(seen(button("Panel_4", "Button_14")));
    EXPECT_TRUE(highlights().empty());
    EXPECT_EQ(dynamic_cast<engine::Text*>(child("Label_50"))->getString(), game::ui::getText("200503"));
    EXPECT_EQ(dynamic_cast<engine::Text*>(child("Label_54"))->getString(), game::ui::getText("200507"));
    EXPECT_EQ(layer()->getOnClickEffect(), 35075);
    // The layer takes its width from the loaded layout.
    EXPECT_EQ(layer()->getContentSize().width, bar()->getRootWidget()->getContentSize().width);
    // Eight is also the number of buttons in the layout table above, three in Panel_4 and five in
    // Panel_5.
    ASSERT_EQ(bar()->getButtonConfigs().size(), 8u);
    // The chat preview: two pages copied from the hidden template, the counters at 0.
    ASSERT_NE(child("Panel_6")->getChildByName("Panel_63"), nullptr);
    EXPECT_FALSE(child("Panel_6")->getChildByName("Panel_63")->isVisible());
    ASSERT_NE(bar()->getChatPageView(), nullptr);
    // Page 0 holds the world channel and page 1 the alliance channel.
    EXPECT_EQ(bar()->getChatPageView()->getPages().size(), 2u);
    EXPECT_EQ(dynamic_cast<engine::Text*>(child("Label_59"))->getString(), "0");
    EXPECT_EQ(dynamic_cast<engine::Text*>(child("Label_60"))->getString(), "0");
    // One line is taken from each page, so both copies are known to have been set up.
    EXPECT_EQ(bar()->getLine(0, 0)->getFontName(), "Thonburi");
    EXPECT_EQ(bar()->getLine(1, 1)->getFontSize(), 18);
}

// The screens are not closed between the taps. Each case therefore starts with the highlight of
// the one before, and the comparison with a list of one name shows that the old highlight went
// out.
TEST_F(MenuBottomLayerTest, ATabOpensItsScreenThroughTheSceneAndHighlightsOnlyItself) {
    struct Case {
        const char* button;
        const char* highlight;
        std::function<bool()> opened;
    };
    // Each row pairs a tab with its highlight and with a test that its screen stands open. The
    // alliance row also wants the join window showing, which a notice further below can switch
    // off.
    const Case cases[] = {
        {"Button_11", "Image_81", [this] { return screenShown(screen_tag::kItemLayer); }},
        {"Button_12", "Image_82",
         [this] {
             auto* join = dynamic_cast<NewJoinAllianceLayer*>(scene->getChildByTag(screen_tag::kNewJoinAllianceLayer));
             return join != nullptr && join->isVisible() && join->isShowJoinAllianceWindow();
         }},
        {"Button_13", "Image_83", [this] { return screenShown(screen_tag::kNewMailLayer); }},
        {"Button_14", "Image_84", [this] { return screenShown(screen_tag::kSettingLayer); }},
        {"Button_10", "Image_80",
         [] { return TaskController::getInstance()->isTaskEntranceOpened(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tapOn(button("Panel_5", c.button));
        step();
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(highlights(), std::vector<std::string>{c.highlight});
    }
    // The screen that closes drops the highlight.
    MenuBottomLayer::unhighlightBottomTabs();
    EXPECT_TRUE(highlights().empty());
}

// The word drawn under each tab (the fixed label standing in the tab's width)
// names the screen the tab opens; the quest entrance is titled with the tasks' word.
TEST_F(MenuBottomLayerTest, EachTabShowsTheWordOfTheScreenItOpens) {
    struct Case {
        const char* button;
        const char* word;
        std::function<bool()> opened;
    };
    const Case cases[] = {
        {"Button_10", "Quests", [] { return TaskController::getInstance()->isTaskEntranceOpened(); }},
        {"Button_11", "Items", [this] { return screenShown(screen_tag::kItemLayer); }},
        {"Button_12", "Alliance", [this] { return screenShown(screen_tag::kNewJoinAllianceLayer); }},
        {"Button_13", "Mail", [this] { return screenShown(screen_tag::kNewMailLayer); }},
        {"Button_14", "More", [this] { return screenShown(screen_tag::kSettingLayer); }},
    };
    // The labels are searched as a group, not paired with tabs by index, so a label placed under
    // the wrong tab is noticed.
    const char* const labels[] = {"Label_50", "Label_51", "Label_52", "Label_53", "Label_54"};
    // Collects the visible labels whose centre lies between the left and right edge of the tab,
    // compared in world coordinates because tabs and labels have different parents. Height plays
    // no part. For a tab from x 100 to 200, a label centred at 150 counts and one centred at 200
    // does not.
    const auto wordUnder = [&](engine::Node* tab) {
        const engine::Vec2 low = tab->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 high = tab->convertToWorldSpace(engine::Vec2(tab->getContentSize().width, 0));
        std::vector<std::string> words;
        for (const char* name : labels) {
            auto* label = dynamic_cast<engine::Text*>(child(name));
            // A hidden label draws no word, so it must not count even if it stands in the right
            // place.
            if (label == nullptr || !seen(label)) continue;
            const float centre = label->convertToWorldSpace(engine::Vec2(label->getContentSize().width / 2, 0)).x;
            if (centre > low.x && centre < high.x) words.push_back(label->getString());
        }
        return words;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Button* tab = button("Panel_5", c.button);
        ASSERT_NE(tab, nullptr);
        // Comparing the whole list catches a tab with no word and one with two, not just a wrong
        // word.
        EXPECT_EQ(wordUnder(tab), std::vector<std::string>{c.word});
        tapOn(tab);
        step();
        EXPECT_TRUE(c.opened());
    }
    // The last tab opened the settings; the quest entrance's title, opened again.
    tapOn(button("Panel_5", "Button_10"));
    step();
    // Stops here if the top menu is missing, since the next line reads its title.
    ASSERT_NE(scene->getUIMenuTopLayer(), nullptr);
    EXPECT_EQ(scene->getUIMenuTopLayer()->getTitleText(), "Quests");
}

TEST_F(MenuBottomLayerTest, WhileAMailIsWrittenATabAsksFirstAndOnlyTheConfirmationOpensAndHighlights) {
    // Starts with the mail tab lit, so that both an unchanged highlight and a moved one can be
    // told apart from none.
    tapOn(button("Panel_5", "Button_13"));
    step();
    ASSERT_EQ(highlights(), std::vector<std::string>{"Image_83"});
    writeMail();
    // Cancelling has to come first: it leaves the item screen closed and the mail tab lit, which
    // is what the confirmed round starts from.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        tapOn(button("Panel_5", "Button_11"));
        step();
        CommonConfirmWindowWidget* window = question();
        // The window's buttons are used below, so the test cannot go on without it.
        ASSERT_NE(window, nullptr);
        // The tap itself changes no highlight and opens nothing.
        EXPECT_EQ(highlights(), std::vector<std::string>{"Image_83"});
        EXPECT_FALSE(screenShown(screen_tag::kItemLayer));
        // The right button confirms and the left one cancels.
        tapOn(confirm ? window->getRightButton() : window->getLeftButton());
        // A few frames let the window close and the confirmed screen open before either is
        // checked.
        step(1.0f / 60, 3);
        EXPECT_EQ(question(), nullptr);
        EXPECT_EQ(screenShown(screen_tag::kItemLayer), confirm);
        EXPECT_EQ(highlights(), std::vector<std::string>{confirm ? "Image_81" : "Image_83"});
    }
}

TEST_F(MenuBottomLayerTest, ATapOnTheBarsBackgroundIsTakenAndATapAboveTheBarIsNot) {
    stagefixture::Touches touches(kViewHeight);
    // Beside the pages, on the chat area's edge.
    EXPECT_TRUE(layer()->onClick(touches.at(engine::Vec2(20, 130))));
    // The background takes the tap so that it does not pass through the bar, but no tab reacts to
    // it.
    EXPECT_TRUE(highlights().empty());
    // Height 600 is far above the bar; refusing the tap leaves it to whatever lies there.
    EXPECT_FALSE(layer()->onClick(touches.at(engine::Vec2(320, 600))));
    // A hidden bar takes nothing.
    layer()->hideWorldMapAllMenu();
    EXPECT_FALSE(layer()->onClick(touches.at(engine::Vec2(20, 130))));
    // Shows the bar again, the counterpart of the hiding above.
    layer()->showWorldMapAllMenu();
    EXPECT_TRUE(layer()->isVisible());
}

TEST_F(MenuBottomLayerTest, TheModeButtonsFollowTheModeAndTheWorldButtonLeadsToTheWorld) {
    // The flag is true where Button_13 is expected; in the other modes Button_12 takes its place.
    struct Case {
        MainScene::SceneMode mode;
        bool city;
    };
    // World comes first because it differs from the fresh bar, and City comes last to show the way
    // back.
    for (const Case c : {Case{MainScene::World, true}, Case{MainScene::KingdomMap, false},
                         Case{MainScene::ServerMap, false}, Case{MainScene::City, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The bar reads the scene's mode when switchSceneMode runs, so the mode has to be set
        // before that call.
        scene->setSceneMode(c.mode);
        layer()->switchSceneMode();
        EXPECT_EQ(seen(button("Panel_4", "Button_13")), c.city);
        EXPECT_EQ(seen(button("Panel_4", "Button_12")), !c.city);
    }
    // Starts from the kingdom map, where Button_12 shows although the player is not in the city.
    scene->setSceneMode(MainScene::KingdomMap);
    layer()->switchSceneMode();
    tapOn(button("Panel_4", "Button_12"));
    step(1.0f / 60, 2);
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    // The test does not call switchSceneMode after the tap: changing the mode through the button
    // has to bring the bar along by itself.
    EXPECT_TRUE(seen(button("Panel_4", "Button_13")));
    EXPECT_TRUE(highlights().empty());
}

// Follows the edit mode from the notice that starts it to the tap that ends it. The order of the
// steps matters, as each one checks the buttons left by the one before.
TEST_F(MenuBottomLayerTest, InBuildingEditModeOnlyTheExitButtonShowsAndItsTapAsksTheCityToLeave) {
    int exits = 0;
    // Has to be set before the tap, since it counts posts from this moment on.
    observe("ui_exit_building_edit_mode", &exits);
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification("ui_enter_building_edit_mode");
    EXPECT_TRUE(seen(button("Panel_4", "Button_14")));
    EXPECT_FALSE(seen(button("Panel_4", "Button_12")));
    EXPECT_FALSE(seen(button("Panel_4", "Button_13")));
    // The mode switch looks at the mode alone.
    layer()->switchSceneMode();
    EXPECT_TRUE(seen(button("Panel_4", "Button_12")));
    EXPECT_TRUE(seen(button("Panel_4", "Button_14")));
    // This notice makes the bar apply the edit mode again, which hides the button that the mode
    // switch had brought back.
    centre.postNotification(UI_OPEN_LAYER);
    EXPECT_FALSE(seen(button("Panel_4", "Button_12")));
    tapOn(button("Panel_4", "Button_14"));
    step();
    // Exactly one post: the tap must not ask twice.
    EXPECT_EQ(exits, 1);
    // The city view leaves its move mode and answers at once.
    EXPECT_FALSE(bar()->isBuildingEditMode());
    // A second notice that the mode has ended finds it already off and leaves it so.
    centre.postNotification("ui_did_exit_building_edit_mode");
    EXPECT_FALSE(bar()->isBuildingEditMode());
    EXPECT_TRUE(seen(button("Panel_4", "Button_12")));
    EXPECT_FALSE(seen(button("Panel_4", "Button_14")));
}

TEST_F(MenuBottomLayerTest, OpeningTheAllianceFromElsewhereHighlightsTheAllianceTab) {
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Neither a map without the key nor a notice without any data may open the screen or light the
    // tab.
    engine::ValueMap without;
    centre.postNotification("ui_open_alliance_layer", &without);
    centre.postNotification("ui_open_alliance_layer");
    EXPECT_TRUE(highlights().empty());
    EXPECT_EQ(scene->getChildByTag(screen_tag::kNewJoinAllianceLayer), nullptr);

    // It is the presence of the key that opens the screen. Its value is handed on, so false opens
    // the alliance screen without the join window.
    engine::ValueMap asked{{"show_join_alliance_window", engine::Value(false)}};
    centre.postNotification("ui_open_alliance_layer", &asked);
    step();
    auto* join = dynamic_cast<NewJoinAllianceLayer*>(scene->getChildByTag(screen_tag::kNewJoinAllianceLayer));
    ASSERT_NE(join, nullptr);
    EXPECT_TRUE(join->isVisible());
    EXPECT_FALSE(join->isShowJoinAllianceWindow());
    EXPECT_EQ(highlights(), std::vector<std::string>{"Image_82"});
}

TEST_F(MenuBottomLayerTest, WithoutAMainSceneTheButtonsOpenNothingButTheTabStillHighlights) {
    // Takes the scene away from the manager alone; the fixture's own pointer stays usable for the
    // checks below.
    UIManager::getInstance()->setMainScene(nullptr);
    stagefixture::Touches touches(kViewHeight);
    // Calls onClick directly, and the tap still counts as taken although there is no scene to open
    // a screen.
    EXPECT_TRUE(layer()->onClick(touches.onNode(button("Panel_5", "Button_11"))));
    EXPECT_FALSE(screenShown(screen_tag::kItemLayer));
    // The highlight belongs to the bar itself and does not wait for a screen to open.
    EXPECT_EQ(highlights(), std::vector<std::string>{"Image_81"});
    // The static hook needs the scene.
    MenuBottomLayer::unhighlightBottomTabs();
    EXPECT_EQ(highlights(), std::vector<std::string>{"Image_81"});
}

TEST_F(MenuBottomLayerTest, TheChatScreensNoticesHideAndShowTheBar) {
    // Both notices go out without data; the name alone decides between hiding and showing.
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(notice::kUiBottomMenuToHide);
    EXPECT_FALSE(layer()->isVisible());
    centre.postNotification(notice::kUiBottomMenuToShow);
    EXPECT_TRUE(layer()->isVisible());
}

}  // namespace
}  // namespace bottom_test
