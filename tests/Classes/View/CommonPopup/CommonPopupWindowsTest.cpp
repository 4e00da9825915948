/*
 * Opens the popup host's windows through the static show calls of CommonPopupLayer and checks what
 * ends up on screen: texts, sizes, anchors, positions, child counts and the current window kind. A
 * test first installs a host that exposes its window pointers, then makes the show call, and only
 * then reads the pointer, since the call is what fills it. Several tests go on to tap a button and
 * check which action ran and whether the host is closing. The host is shared by successive show
 * calls, so some tests call twice to see what is reused and what is replaced. Where a loop needs a
 * new host, the old one is closed and a frame is stepped first.
 */
#include <gtest/gtest.h>

#include <string>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "CommonPopupStage.h"
#include "Constants/ui/ui.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "LogCapture.h"
#include "View/CommonPopupLayer.h"
#include "View/World/Window/WorldCaptruedHeroWindowScrollLayer.h"
#include "View/World/Window/WorldMonsterResourceWindow.h"
#include "View/World/Window/WorldTroopWindowScrollLayer.h"
#include "core/Touch.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using common_popup_test::counting;
using common_popup_test::kViewHeight;
using common_popup_test::kViewWidth;
using common_popup_test::OpenLayer;
using common_popup_test::place;

namespace {

// GoogleTest builds a new fixture and runs the stage's SetUp for each test, so the scene, search
// paths and language texts are set again, and a test may change them without setting them back.
class CommonPopupWindowsTest : public common_popup_test::Stage {
protected:
    // Uses EXPECT because a fatal ASSERT can't be used in a function that returns a value. A
    // missing label is recorded as a failure under its name, and the empty string lets the rest of
    // the test run.
    static std::string textOf(engine::Widget* root, const char* name) {
        engine::Text* text = ui_get_child_text(root, name);
        EXPECT_NE(text, nullptr) << name;
        return text != nullptr ? text->getString() : std::string();
    }
    static engine::Widget* child(engine::Widget* root, const char* name) { return ui_get_child_widget(root, name); }
    // Counts direct children only, not deeper descendants. The dynamic_cast also accepts classes
    // derived from T, so counting engine::Widget includes buttons, labels and other widget types.
    template <typename T>
    static int countChildren(engine::Node* parent) {
        int n = 0;
        for (engine::Node* c : parent->getChildren())
            if (dynamic_cast<T*>(c) != nullptr) ++n;
        return n;
    }
};

TEST_F(CommonPopupWindowsTest, TheSpeedupConfirmationShowsItsTextsCentred) {
    OpenLayer* layer = installOpen();
    // Null actions are enough here because the test looks only at the window and taps nothing.
    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", nullptr, nullptr);
    engine::Widget* window = layer->speedup();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kSpeedupConfirm);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getLocalZOrder(), 9999);
    EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(window->getPosition(), engine::Vec2(kViewWidth / 2, kViewHeight / 2));
    EXPECT_FALSE(child(window, "Button_12")->isVisible());
    EXPECT_EQ(textOf(window, "Label_3"), "Speed up");
    EXPECT_EQ(textOf(window, "Label_7"), "Finish the queue now?");
    EXPECT_EQ(textOf(window, "Label_9"), "Cancel");
    EXPECT_EQ(textOf(window, "Label_9_0"), "Speed up");
    // A key without a text shows as itself.
    CommonPopupLayer::showSpeedupConfirm("no_such_key", "speed_text", nullptr, nullptr);
    EXPECT_EQ(textOf(window, "Label_3"), "no_such_key");
    // Two show calls were made on this host, so a count of one proves that the second refilled the
    // existing window instead of adding another on top.
    EXPECT_EQ(countChildren<engine::Widget>(layer), 1);
}

// The two forms share one window kind and one layout of parts. They differ in height and in where
// the top edge sits, which is what the table holds.
TEST_F(CommonPopupWindowsTest, SmallAndLargeInfoPutTheirTopEdgeAndTextBlockInPlace) {
    // With the anchor at the top left and y growing upward, top is the y of the window's upper
    // edge and height is how far it reaches down from there.
    struct Case {
        bool small;
        float height;
        float top;
    };
    // The small window is 200 high with its top at 1136 * 0.85 = 965.6, so it ends at 765.6. The
    // large one starts at 1136 and fills the view. The product is taken in double and narrowed to
    // float once, at the end.
    const Case cases[] = {
        {true, 200, static_cast<float>(static_cast<double>(kViewHeight) * 0.85)},
        {false, kViewHeight, kViewHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.small ? "small" : "large");
        OpenLayer* layer = installOpen();
        if (c.small) {
            CommonPopupLayer::showSmallInfo("info_title", "info_text");
        } else {
            CommonPopupLayer::showLargeInfo("info_title", "info_text");
        }
        engine::Widget* window = layer->info();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kInfo);
        EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0, 1));
        EXPECT_EQ(window->getContentSize(), engine::Size(kViewWidth, c.height));
        EXPECT_EQ(window->getPosition(), engine::Vec2(0, c.top));
        EXPECT_EQ(window->getLocalZOrder(), 9999);
        EXPECT_EQ(textOf(window, "Label_1"), "Notice");
        engine::Node* block = window->getChildByName(CommonPopupLayer::kInfoTextName);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->getAnchorPoint(), engine::Vec2(0, 1));
        // The block hangs 40 points below the window's top edge, measured in the window's own
        // space: y is 160 for the small window and 1096 for the large one.
        EXPECT_EQ(block->getPosition(), engine::Vec2(0, c.height - 40));
        // The block is found as a plain node, so it is cast to a widget for the lookup of its
        // label.
        engine::Text* label = ui_get_child_text(dynamic_cast<engine::Widget*>(block), "Label_name");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 1));
        // Wrapped at 560 points: more than one line, no wider than that.
        EXPECT_EQ(label->getString().find("one two"), 0u);
        EXPECT_LE(label->getContentSize().width, 560);
        EXPECT_GT(label->getContentSize().height, 28);
        EXPECT_TRUE(layer->getMask()->isVisible());
        // The host must be gone before the next round, because hosts are found in the scene by a
        // tag they share. Closing only marks it, and the stepped frame lets the removal happen.
        layer->closeLayer();
        step();
    }
}

TEST_F(CommonPopupWindowsTest, ASecondInfoOnTheSameHostShowsOnlyItsOwnText) {
    OpenLayer* layer = installOpen();
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    // Goes from small to large with a different text, so a block left over from the first call
    // would show up both in the count and in the text.
    CommonPopupLayer::showLargeInfo("info_title", "speed_text");
    int blocks = 0;
    for (engine::Node* c : layer->info()->getChildren())
        if (c->getName() == CommonPopupLayer::kInfoTextName) ++blocks;
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(textOf(layer->info(), "Label_name"), "Finish the queue now?");
}

TEST_F(CommonPopupWindowsTest, QuestHelpShowsTheTextsAndIconOfTheQuestKind) {
    // The icons are looked up by frame name, so the frames must be in the cache before the first
    // show call. All four share one rectangle of one blank sheet, as only their names are
    // compared.
    engine::Texture* sheet = engine::Texture::createWithSize("quest_sheet.png", 256, 256);
    for (const char* icon : {"quest_hero_icon", "quest_alliance_icon", "quest_vip_icon", "quest_city_icon"})
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 64, 64)), std::string(icon) + ".png");
    struct Case {
        int kind;
        const char* title;
        const char* first;
        const char* second;
        const char* icon;
    };
    // Kind 7 stands for a value beyond the listed ones: it gets the same texts as kind 2 but a
    // different icon, so texts and icon have separate fallbacks.
    const Case cases[] = {
        {0, "Daily quests", "Daily help", "Daily more", "quest_hero_icon"},
        {1, "Alliance quests", "Alliance help", "Alliance more", "quest_alliance_icon"},
        {2, "VIP quests", "VIP help", "VIP more", "quest_vip_icon"},
        {7, "VIP quests", "VIP help", "VIP more", "quest_city_icon"},
    };
    // One host serves all the rounds on purpose. Each call must overwrite the texts and icon of
    // the round before, and the count after the loop needs a window that was shown several times.
    OpenLayer* layer = installOpen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CommonPopupLayer::showQuestInfo(c.kind);
        engine::Widget* window = layer->quest();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kQuestInfo);
        EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(window->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(window->getContentSize(), engine::Size(kViewWidth, kViewHeight));
        engine::Widget* body = child(window, "quest_info");
        ASSERT_NE(body, nullptr);
        // The body sits 100 points below the top of the view, at y = 1136 - 100 = 1036.
        EXPECT_EQ(body->getPosition(), engine::Vec2(0, kViewHeight - 100));
        EXPECT_EQ(textOf(window, "Label_3"), c.title);
        EXPECT_EQ(textOf(body, "Label_8"), c.first);
        EXPECT_EQ(textOf(body, "Label_30"), c.second);
        auto* icon = dynamic_cast<engine::ImageView*>(child(body, "Image_7"));
        ASSERT_NE(icon, nullptr);
        // The image describes itself as its source and name, for example
        // "frame:quest_hero_icon.png", so this also proves that the picture comes from the sprite
        // frame cache.
        EXPECT_EQ(icon->getImage().describe(), std::string("frame:") + c.icon + ".png");
        EXPECT_EQ(textOf(body, "Label_20"), "Myth");
        EXPECT_EQ(textOf(body, "Label_25"), "Common");
        EXPECT_EQ(textOf(body, "Label_31"), "Quality");
    }
    // The body is built once per window.
    int bodies = 0;
    for (engine::Node* c : layer->quest()->getChildren())
        if (c->getName() == "quest_info") ++bodies;
    EXPECT_EQ(bodies, 1);
    // Its close button closes without an action.
    tapOn(child(layer->quest(), "Button_4"));
    EXPECT_TRUE(layer->isClosePending());
}

TEST_F(CommonPopupWindowsTest, TheVipConfirmationShowsItsTextsAndButtonTitles) {
    OpenLayer* layer = installOpen();
    // Separate counters show not only that an action ran but that it was the right one: the right
    // button must run the confirm action once and leave the cancel action alone.
    int confirms = 0, cancels = 0;
    CommonPopupLayer::showVipConfirm(counting(&confirms), counting(&cancels));
    engine::Widget* window = layer->vip();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kVipConfirm);
    engine::Widget* panel = child(window, "Panel_1");
    EXPECT_EQ(textOf(panel, "Label_4"), "VIP ended");
    EXPECT_EQ(textOf(panel, "Label_5"), "Renew your VIP now?");
    auto* left = ui_get_child_button(panel, "Button_left");
    auto* right = ui_get_child_button(panel, "Button_right");
    EXPECT_EQ(left->getTitleText(), "Later");
    EXPECT_EQ(right->getTitleText(), "Renew");
    EXPECT_TRUE(layer->getMask()->isVisible());
    tapOn(right);
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);
}

TEST_F(CommonPopupWindowsTest, AMissingLayoutShowsNoWindowAndKeepsTheKind) {
    // Replaces the search paths that SetUp made, so the layouts can't be found. The scene and the
    // language texts are already loaded by then and are not affected.
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/common/none/"});
    OpenLayer* layer = installOpen();
    // Starts capturing just before the show calls, so that their messages are in the log checked
    // below.
    LogCapture log;
    int confirms = 0;
    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", counting(&confirms), nullptr);
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    CommonPopupLayer::showQuestInfo(1);
    CommonPopupLayer::showVipConfirm(nullptr, nullptr);
    TileData tile;
    CommonPopupLayer::showCaptureList(tile, nullptr);
    // Five different kinds were asked for, yet the kind is still the 0 it had before. A kind
    // without its window would send taps to something that is not there.
    EXPECT_EQ(layer->getWindowKind(), 0);
    EXPECT_FALSE(layer->isWindowShowing());
    // Slot 0 is the confirm action. The speedup call passed a real one, and it must not be held
    // when its window could not be made.
    EXPECT_EQ(layer->held(0), nullptr);
    EXPECT_TRUE(log.contains("cannot find"));
    // The layer itself was shown by the front operations.
    EXPECT_TRUE(layer->isVisible());
}

TEST_F(CommonPopupWindowsTest, TheCaptiveListShowsTheOccupantAsPlainText) {
    struct Case {
        const char* name;
        const char* alliance;
        const char* line;
    };
    // An alliance name goes in front of the lord's name in round brackets, and an empty one leaves
    // no brackets. The bar and the {0} are there to prove that characters which could mean
    // something in a text template come through unchanged.
    const Case cases[] = {
        {"Lord|Ann", "", "Captives held by Lord|Ann"},
        {"Lord|Ann", "KoT", "Captives held by (KoT)Lord|Ann"},
        {"{0}x", "", "Captives held by {0}x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        OpenLayer* layer = installOpen();
        TileData tile;
        tile.setOccupiedName(c.name);
        tile.setOccupiedAllianceName(c.alliance);
        tile.setOccupied("u42");
        tile.setUserServerId(7);
        int closes = 0;
        CommonPopupLayer::showCaptureList(tile, counting(&closes));
        engine::Widget* window = layer->capture();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kCaptureList);
        // The name is a language key in the table, and still shows as typed.
        EXPECT_EQ(textOf(window, "Label_top"), c.name);
        EXPECT_EQ(textOf(window, "Label_ms"), c.line);
        EXPECT_EQ(textOf(window, "Label_1"), "Hero");
        EXPECT_EQ(textOf(window, "Label_2"), "Level");
        // The line of text is only the heading; the captives themselves belong to a scroll layer,
        // which must be added exactly once.
        EXPECT_EQ(countChildren<WorldCaptruedHeroWindowScrollLayer>(window), 1);
        for (engine::Node* n : window->getChildren()) {
            if (dynamic_cast<WorldCaptruedHeroWindowScrollLayer*>(n) == nullptr) continue;
            EXPECT_EQ(n->getContentSize(), engine::Size(560, 500));
            EXPECT_EQ(n->getPosition(), engine::Vec2(0, 0));
        }
        tapOn(child(window, "Button_close"));
        // The action has already run when the tap returns, before a frame is stepped. The host
        // itself leaves the scene only with the step that follows.
        EXPECT_EQ(closes, 1);
        step();
        EXPECT_EQ(host(), nullptr);
    }
}

TEST_F(CommonPopupWindowsTest, TroopListsFillTheInfoWindowAndRunTheirCloseAction) {
    // Both sources go through showWorldTroop, and the argument's type picks the overload. The
    // checks after the call are shared, so the two must give the same window.
    for (bool march : {true, false}) {
        SCOPED_TRACE(march ? "march" : "tile");
        OpenLayer* layer = installOpen();
        MarchQueue queue;
        TileData tile;
        int closes = 0;
        // A small info first: the list takes the window over.
        CommonPopupLayer::showSmallInfo("info_title", "info_text");
        if (march) {
            CommonPopupLayer::showWorldTroop(queue, counting(&closes));
        } else {
            CommonPopupLayer::showWorldTroop(tile, counting(&closes));
        }
        engine::Widget* window = layer->info();
        EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kInfo);
        // The small info shown before had set a top left anchor and a height of 200. The list has
        // to reset anchor, size and position, and drop the old text block, or it would appear in
        // the wrong place over stale text.
        EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(window->getContentSize(), engine::Size(kViewWidth, 700));
        EXPECT_EQ(window->getPosition(), engine::Vec2(kViewWidth / 2, kViewHeight / 2));
        EXPECT_EQ(textOf(window, "Label_1"), "Troops");
        EXPECT_EQ(window->getChildByName(CommonPopupLayer::kInfoTextName), nullptr);
        EXPECT_EQ(countChildren<WorldTroopWindowScrollLayer>(window), 1);
        for (engine::Node* n : window->getChildren()) {
            if (dynamic_cast<WorldTroopWindowScrollLayer*>(n) == nullptr) continue;
            EXPECT_EQ(n->getContentSize(), engine::Size(590, 700));
            // The list is 590 wide in a 640 wide window, so x = (640 - 590) / 2 = 25 centres it.
            EXPECT_EQ(n->getPosition(), engine::Vec2(25, 0));
        }
        EXPECT_TRUE(layer->getMask()->isVisible());
        tapOn(child(window, "Button_4"));
        EXPECT_EQ(closes, 1);
        step();
        EXPECT_EQ(host(), nullptr);
    }
}

TEST_F(CommonPopupWindowsTest, MonsterWindowsAreCentredAndClosedByTheirCloseButton) {
    OpenLayer* layer = installOpen();
    TileData tile;
    CommonPopupLayer::showMonster(tile);
    ASSERT_NE(layer->monster(), nullptr);
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kMonster);
    EXPECT_TRUE(layer->monster()->isVisible());
    EXPECT_EQ(layer->monster()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(layer->monster()->getPosition(), engine::Vec2(kViewWidth / 2, kViewHeight / 2));
    EXPECT_EQ(layer->monster()->getLocalZOrder(), 9999);
    EXPECT_TRUE(layer->getMask()->isVisible());

    int closes = 0;
    // Shown on the host that already has the monster window, so two windows exist and the kind
    // alone decides which one answers a tap.
    CommonPopupLayer::showMonsterDetail(tile, counting(&closes));
    ASSERT_NE(layer->monsterDetail(), nullptr);
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kMonsterDetail);
    engine::Touch touch;
    // Only the window of the current kind takes the tap.
    engine::Widget* root = layer->monsterDetail()->getRootWidget();
    engine::Widget* close = child(root, "Button_close");
    ASSERT_NE(close, nullptr);
    const engine::Vec2 at =
        close->convertToWorldSpace(engine::Vec2(close->getContentSize().width / 2, close->getContentSize().height / 2));
    // The touch is built by hand and given to onClick directly, so its return value can be
    // checked; a tap through the view would not give it back.
    place(touch, at.x, at.y);
    EXPECT_TRUE(layer->onClick(&touch));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(layer->isClosePending());
    // The same touch, put straight to the monster window's rule, is refused now that the current
    // kind is the detail window's.
    EXPECT_FALSE(layer->doOnMonsterWindowClick(nullptr, &touch));
}

TEST_F(CommonPopupWindowsTest, TheMonsterResourceWindowMovesByHalfItsDeltaHeight) {
    OpenLayer* layer = installOpen();
    TileData tile;
    CommonPopupLayer::showMonsterResource(tile);
    WorldMonsterResourceWindow* window = layer->monsterResource();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kMonsterResource);
    // Half the delta height is added to the middle of the view: a delta of 100 would give 568 + 50
    // = 618. The delta is read from the window itself, so the test holds for any layout height.
    const double y = static_cast<double>(kViewHeight) * 0.5 + window->getDeltaHeight() * 0.5;
    EXPECT_EQ(window->getPosition(), engine::Vec2(kViewWidth / 2, static_cast<float>(y)));
    // Reused on the same host.
    CommonPopupLayer::showMonsterResource(tile);
    // Comparing pointers shows that the second call kept the window instead of building a new one.
    EXPECT_EQ(layer->monsterResource(), window);
}

}  // namespace
