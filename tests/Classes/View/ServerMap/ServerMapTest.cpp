// The server map: the layout of the kingdoms around kingdom 1, their
// pictures, red pulses and cards, the kingdom list's wait that ends on its
// answer, refusal or time-out (and is asked again after an answer missed
// while hidden), taps on kingdoms, and the go-to window.

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../Recharge/ShopStage.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "Constants/WorldConstants.h"
#include "Controller/WindowController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GlobalData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/ErrorAnswer.h"
#include "Logic/World/Handler/GetServerListHandler.h"
#include "Logic/World/WorldManager.h"
#include "PictureFile.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Plugin/SFSClient.h"
#include "View/ServerMap/NodeGrid.h"
#include "View/ServerMap/ServerMapGoWindow.h"
#include "View/ServerMap/ServerMapLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/TextField.h"
#include "ui/ZoomScrollView.h"

namespace server_map_test {
namespace {

using recharge_test::kNow;

// One entry of the list answer, filled in member order. {3, 1, 1, "Kim", "AB", 2} is kingdom 3,
// opened, an enemy, with king Kim, tag AB and population 2; {5, 0} is a kingdom not yet opened,
// with the rest left at the defaults.
struct Kingdom {
    int id;
    int opened;
    int enemy = 0;
    std::string king = "";
    std::string tag = "";
    int population = 0;
};

// A shop stage whose own kingdom is 3. It records the alert windows and the three map notices, so
// a test can check what a tap caused as well as what it returned.
class ServerMapTest : public recharge_test::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        WorldDataManager::getInstance()->resetAllData();
        // Tests rely on this id: the card of kingdom 3 is the one marked as the player's, and the
        // go-to window starts with 3 in its field.
        GameUser::getInstance()->setWorldServerId(3);
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        for (const char* name : {UI_ENTER_SERVER_MAP_SHOW, UI_ENTER_SERVER_MAP_HIDE, UI_SERVER_MAP_GO_TO}) {
            // One observer per name, each holding its own copy of the pointer, so the shared
            // callback can tell which notice came.
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    // A notice sent without a map is recorded with -1, as in
                    // "ui_enter_server_map_hide:-1". A notice that does bring a map must have an
                    // "id" in it.
                    int id = -1;
                    if (object.map() != nullptr) id = object.map()->at("id").asInt();
                    posts.push_back(std::string(name) + ":" + std::to_string(id));
                },
                name);
        }
    }
    // Undoes SetUp in reverse: the alert recorder and the world data go first, while the base
    // stage still stands.
    void TearDown() override {
        alerts.detach();
        WorldDataManager::getInstance()->resetAllData();
        ShopStage::TearDown();
    }
    // Returns a map that is in the scene with its sheet loaded. One "gsl" has been sent by then
    // and its answer is still awaited, so a test goes on with answer(), refuse() or a time-out.
    ServerMapLayer* open() {
        ServerMapLayer* map = ServerMapLayer::create();
        EXPECT_NE(map, nullptr);
        scene_->addChild(map, ServerMapLayer::kTag);
        // The sheet as the loader leaves it, then its completion.
        engine::Texture* texture = engine::TextureCache::getInstance().addImage(ServerMapLayer::kSheetImage);
        // The frames must be in the cache before the completion is posted below, since the kingdom
        // pictures take their frames from this sheet by name.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(ServerMapLayer::kSheetList, texture);
        map->updateServerMap();
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        return map;
    }
    // Gives the list straight to its handler, without the connection, then runs a frame before the
    // caller looks at the map. The alliance's full name is filled in only for a kingdom with a
    // tag, and the opening time is 0 for all of them.
    static void answer(const std::vector<Kingdom>& kingdoms) {
        engine::ValueVector list;
        for (const Kingdom& k : kingdoms) {
            list.push_back(engine::Value(engine::ValueMap{{"id", k.id},
                                                          {"activate_status", k.opened},
                                                          {"kingdom_status", k.enemy},
                                                          {"kingdom_nickname", k.king},
                                                          {"kingdom_alliance_shortname", k.tag},
                                                          {"kingdom_alliance_name", k.tag.empty() ? "" : "Pact"},
                                                          {"population", k.population},
                                                          {"activate_time", 0.0}}));
        }
        GetServerListHandler::getInstance()->handle({{"list", list}});
        frames(1);
    }
    // The pictures are tagged with their kingdom's id. The result is null when the kingdom has no
    // picture, so tests check it before reading from it.
    static engine::Sprite* picture(ServerMapLayer* map, int kingdom) {
        return dynamic_cast<engine::Sprite*>(map->getKingdomNode()->getChildByTag(kingdom));
    }
    // Posts the error notice directly, past the dispatch that matches a refusal to its request.
    // The map is a local, so it can be read only while the post runs.
    static void refuse(const char* code) {
        engine::ValueMap refusal{{"response_status", 400}, {error_answer::kAnswerCodeKey, code}};
        engine::NotificationCenter::getInstance().postNotification("logic_error_message", &refusal);
    }
    AlertTexts alerts{AlertWindows::Form::TitleMessage};
    // Each notice as "name:id", in the order of posting. Tests clear it when earlier steps have
    // posted something they don't want to compare.
    std::vector<std::string> posts;
};

// Before any answer the layout is kingdom 1 alone: one background tile of 640 x 1136, whose centre
// is half of each side, 320 and 568.
TEST_F(ServerMapTest, OnlyKingdomOneKnownFillsOneTileAroundItsCentre) {
    ServerMapLayer* map = open();
    EXPECT_EQ(sentCount("gsl"), 1u);
    EXPECT_TRUE(map->isWaitingForList());
    EXPECT_EQ(map->getKingdoms(), std::vector<int>{1});
    EXPECT_EQ(map->getContentSize(), engine::Size(640, 1136));
    EXPECT_EQ(map->getCenterPoint(), engine::Vec2(320, 568));
    EXPECT_EQ(map->getBackgroundNode()->getChildrenCount(), 1u);
    // A second showing while the list is asked for asks nothing.
    map->updateServerMap();
    EXPECT_EQ(sentCount("gsl"), 1u);
    // Both limits come from the height here. The smallest scale is the lesser of 0.610 and 0.606,
    // the largest the greater of 0.853 and 0.909.
    EXPECT_FLOAT_EQ(map->getMinScale(), std::min(640.0f / 1050, 1136.0f / 1875));
    EXPECT_FLOAT_EQ(map->getMaxScale(), std::max(640.0f / 750, 1136.0f / 1250));
}

// Kingdom 1 keeps its own frame even when marked as an enemy. For the others the enemy mark
// decides first, and without it the frame depends on the id.
TEST_F(ServerMapTest, KingdomPictureFrames) {
    struct Case {
        int kingdom;
        bool enemy;
        const char* frame;
    };
    for (const Case& c : {Case{1, false, "server_0.png"}, Case{1, true, "server_0.png"}, Case{7, false, "server_3.png"},
                          Case{10, false, "server_1.png"}, Case{8, true, "server_7.png"}}) {
        EXPECT_EQ(ServerMapLayer::kingdomFrame(c.kingdom, c.enemy), c.frame) << c.kingdom;
    }
}

// A month counts as 30 days and a year as 12 such months, so 361 days is 1 year, 0 months and 1
// day. Exactly 30 days is still told in days, and a part of a day counts as a whole one: half a
// day gives "1 days".
TEST_F(ServerMapTest, OpenedTimesAndNameLines) {
    const int64_t day = 86400000;
    struct Case {
        int64_t age;
        std::string text;
    };
    for (const Case& c : {Case{30 * day, "30 days"}, Case{31 * day, "1 months 1 days"}, Case{day / 2, "1 days"},
                          Case{361 * day, "1 years 0 months 1 days"}}) {
        EXPECT_EQ(ServerMapLayer::openedTimeText(kNow - c.age, kNow), c.text) << c.age;
    }
    EXPECT_EQ(ServerMapLayer::nameLine("302604", "AB", "Kim"), "King: (AB)Kim");
    // Without a king the tag is dropped too, whereas a king without an alliance keeps the empty
    // brackets.
    EXPECT_EQ(ServerMapLayer::nameLine("302604", "AB", ""), "King:  ");
    // A name with a bar is shown whole.
    EXPECT_EQ(ServerMapLayer::nameLine("302604", "", "a|b"), "King: ()a|b");
}

TEST_F(ServerMapTest, TheListLaysOutPicturesRedPulsesAndCards) {
    ServerMapLayer* map = open();
    // Kingdoms of the grid have odd ids around kingdom 1.
    answer({{3, 1, 1, "Kim", "AB", 2}, {5, 0}, {7, 1}});
    // The wait and the sprite that shows it must end together; a sprite left behind would tell the
    // player that the list is still on its way.
    EXPECT_FALSE(map->isWaitingForList());
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(map));
    // Kingdom 5 is not opened yet but has its place in the layout. It lacks only a card, which is
    // why two cards are expected further down for three listed kingdoms.
    EXPECT_EQ(map->getKingdoms(), (std::vector<int>{1, 3, 5, 7}));
    ASSERT_NE(picture(map, 1), nullptr);
    EXPECT_EQ(picture(map, 1)->getSpriteFrameName(), "server_0.png");
    EXPECT_EQ(picture(map, 1)->getPosition(), map->getViewPos(256, 512, 1));
    EXPECT_EQ(picture(map, 3)->getSpriteFrameName(), "server_7.png");
    EXPECT_NE(picture(map, 3)->getChildByTag(ServerMapLayer::kRedTag), nullptr);
    EXPECT_EQ(picture(map, 7)->getSpriteFrameName(), "server_3.png");
    EXPECT_EQ(picture(map, 7)->getChildByTag(ServerMapLayer::kRedTag), nullptr);
    // The content holds the three kingdoms around the centre tile.
    EXPECT_GT(map->getContentSize().width, 640);
    // Cards for the opened kingdoms only; the own one marked.
    ASSERT_EQ(map->getCardNode()->getChildrenCount(), 2u);
    // The cards stand in the order of the list, 3 and then 7, so the first child is the player's
    // own.
    auto* own = dynamic_cast<engine::Widget*>(map->getCardNode()->getChildren()[0]);
    auto* other = dynamic_cast<engine::Widget*>(map->getCardNode()->getChildren()[1]);
    EXPECT_EQ(textOf(own, "Label_s2"), "Kingdom #3");
    EXPECT_EQ(textOf(own, "Label_tips1"), text("302602"));
    EXPECT_EQ(textOf(own, "Label_name"), "King: (AB)Kim");
    EXPECT_EQ(textOf(own, "Label_people"), text("302606"));
    EXPECT_TRUE(shown(own, "Label_you"));
    EXPECT_FALSE(shown(other, "Label_you"));
    EXPECT_FALSE(shown(own, "Label_s1"));

    // A later list reuses the pictures; a former enemy loses its pulse.
    map->updateServerMap();
    // Kingdom 3 comes again with its enemy status at 0, so the pulse added by the first list has
    // to be taken off a picture that already exists.
    answer({{3, 1, 0}});
    EXPECT_EQ(picture(map, 3)->getChildByTag(ServerMapLayer::kRedTag), nullptr);
    frames(1);
    picture_file::write(scene_, "KC_SERVER_MAP_PICTURE", "server_map");
}

// The count of "gsl" requests shows that each wait has ended, because a showing during a wait
// sends nothing. It goes from 1 in open() to 2 after the refusal, 3 after the time-out and 4 after
// the answer missed while hidden.
TEST_F(ServerMapTest, TheListWaitEndsOnItsRefusalItsTimeOutOrAnAnswerWhileHidden) {
    ServerMapLayer* map = open();
    refuse("egsl");
    EXPECT_FALSE(map->isWaitingForList());
    map->updateServerMap();
    EXPECT_EQ(sentCount("gsl"), 2u);
    // No answer comes in this time. The clock alone does not end the wait; the frames after it let
    // the map notice that the time is up.
    engine::Clock::advance(31000);
    frames(2);
    EXPECT_FALSE(map->isWaitingForList());
    map->updateServerMap();
    EXPECT_EQ(sentCount("gsl"), 3u);
    // Hidden when the answer comes: nothing drawn, asked again at the next showing.
    map->setVisible(false);
    answer({{5, 1}});
    // The missed answer leaves the old layout as it was, so the map must remember to ask again;
    // otherwise kingdom 5 would stay out after the next showing.
    EXPECT_EQ(map->getKingdoms(), std::vector<int>{1});
    map->setVisible(true);
    map->updateServerMap();
    EXPECT_EQ(sentCount("gsl"), 4u);
    answer({{5, 1}});
    EXPECT_EQ(map->getKingdoms(), (std::vector<int>{1, 5}));
}

// A "gsl" sent before the map's, with no wait (the kingdom refresh): its
// refusal, through the dispatch, leaves the map's wait standing; the next
// is the map's own and ends it.
TEST_F(ServerMapTest, TheListWaitStandsOnTheRefusalOfAListAskedForByOtherCode) {
    // A connection of its own: nothing sent before awaits an answer.
    SFSClient::getInstance()->disconnect();
    // This request has to go out before the map's own. The refusals below name only the command,
    // so the order of sending is all that tells whose each one is.
    WorldManager::getInstance()->doGetServerList();
    ServerMapLayer* map = open();
    ASSERT_TRUE(map->isWaitingForList());
    // Sends a refusal through the extension dispatch, unlike refuse(), because the matching of
    // refusals to requests is what this test is about.
    const auto refusedOverTheWire = [] {
        ExtensionHandler::getInstance()->handle({{"cmd", "egsl"}, {"params", engine::ValueMap{{"response_status", 400}}}});
        frames(1);
    };
    refusedOverTheWire();
    EXPECT_TRUE(map->isWaitingForList());
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(map));
    // The earlier request has used up the first refusal, so this one belongs to the map and ends
    // both the wait and its sprite.
    refusedOverTheWire();
    EXPECT_FALSE(map->isWaitingForList());
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(map));
    map->updateServerMap();
    EXPECT_TRUE(map->isWaitingForList());
}

TEST_F(ServerMapTest, TapsOnKingdoms) {
    ServerMapLayer* map = open();
    answer({{3, 1}});
    // The first layout's own zoom has settled.
    stagefixture::step(0.5f, 1);
    posts.clear();
    // A tap on kingdom 1 is taken but answered with an alert; it must not post the notice that
    // shows the HUD's widget.
    EXPECT_TRUE(map->onClick(touches_.onNode(picture(map, 1))));
    EXPECT_EQ(alerts, std::vector<std::string>{"W10006/W40004"});
    EXPECT_TRUE(posts.empty());
    EXPECT_TRUE(map->onClick(touches_.onNode(picture(map, 3))));
    // The tap zooms the map to its largest scale. That moves the content by itself, so the widget
    // needs a short time in which moves don't hide it.
    EXPECT_FLOAT_EQ(map->getScrollView()->getZoomScale(), map->getMaxScale());
    EXPECT_EQ(posts, std::vector<std::string>{"ui_enter_server_map_show:3"});
    // A pan in the next second does not hide the HUD's widget; one after it does.
    map->getScrollView()->setContentOffset(engine::Vec2(-10, -10), true);
    frames(3);
    // Still only the notice that showed the widget: this pan came too soon after the tap.
    EXPECT_EQ(posts.size(), 1u);
    // Three steps of half a second take the map past that second, so the next pan counts as the
    // player leaving the kingdom.
    stagefixture::step(0.5f, 3);
    map->getScrollView()->setContentOffset(engine::Vec2(-40, -40), true);
    frames(3);
    EXPECT_EQ(posts.back(), "ui_enter_server_map_hide:-1");
    // Off every kingdom: not taken.
    EXPECT_FALSE(map->onClick(touches_.at(engine::Vec2(1, 1))));
}

TEST_F(ServerMapTest, OnlyWhatMeetsTheViewIsDrawnAndAMoveBringsTheRestIn) {
    ServerMapLayer* map = open();
    std::vector<Kingdom> many;
    // The odd ids from 3 to 199 make 99 kingdoms, enough to reach far beyond the view.
    for (int id = 3; id <= 199; id += 2) many.push_back({id, 1});
    answer(many);
    // At the largest scale the view covers the least of the map, which leaves many kingdoms to
    // hide.
    map->changeScaleTo(map->getMaxScale(), false);
    // Each drawn node meets the view widened by a kingdom; every other is hidden.
    const auto checkDrawn = [map](int kingdom) {
        SCOPED_TRACE(kingdom);
        engine::ZoomScrollView* view = map->getScrollView();
        for (engine::Node* layer : {map->getBackgroundNode(), map->getKingdomNode(), map->getCardNode()}) {
            // The bounding boxes are in the layer's own space, so the view's two corners are
            // brought into it through world space. This takes in the current offset and zoom.
            const engine::Vec2 low = layer->convertToNodeSpace(view->convertToWorldSpace(engine::Vec2(0, 0)));
            const engine::Vec2 high = layer->convertToNodeSpace(view->convertToWorldSpace(
                engine::Vec2(view->getViewSize().width, view->getViewSize().height)));
            // The origin moves back by one kingdom and the size grows by two, which leaves a
            // margin of one on each side. With corners at 100 and 740 and a kingdom W wide, the
            // area runs from 100 - W to 740 + W.
            const engine::Rect area(low.x - ServerMapLayer::kKingdomWidth, low.y - ServerMapLayer::kKingdomHeight,
                                    high.x - low.x + 2 * ServerMapLayer::kKingdomWidth,
                                    high.y - low.y + 2 * ServerMapLayer::kKingdomHeight);
            std::size_t drawn = 0;
            for (engine::Node* child : layer->getChildren()) {
                EXPECT_EQ(child->isVisible(), NodeGrid::meets(child->getBoundingBox(), area)) << child->getTag();
                drawn += child->isVisible() ? 1 : 0;
            }
            // Without this count, a layer with everything hidden and nothing in the area would
            // pass the comparison above.
            EXPECT_GT(drawn, 0u);
        }
        EXPECT_TRUE(picture(map, kingdom)->isVisible());
    };
    // One kingdom near the centre and one at the far end, so the second move has to hide what the
    // first one showed.
    for (int kingdom : {3, 199}) {
        engine::ValueMap to{{"id", engine::Value(kingdom)}};
        engine::NotificationCenter::getInstance().postNotification(UI_SERVER_MAP_GO_TO, &to);
        frames(1);
        ASSERT_NO_FATAL_FAILURE(checkDrawn(kingdom));
    }
    std::size_t hidden = 0;
    for (engine::Node* child : map->getKingdomNode()->getChildren()) hidden += child->isVisible() ? 0 : 1;
    EXPECT_GT(hidden, 0u) << "the far kingdoms are not drawn";
    // A tap right after a move, before a frame, finds the kingdom now under it.
    engine::ValueMap back{{"id", engine::Value(3)}};
    engine::NotificationCenter::getInstance().postNotification(UI_SERVER_MAP_GO_TO, &back);
    // The stage records the go-to notices as well, so they are cleared to leave only what the tap
    // posts.
    posts.clear();
    EXPECT_TRUE(map->onClick(touches_.onNode(picture(map, 3))));
    EXPECT_EQ(posts, std::vector<std::string>{"ui_enter_server_map_show:3"});
}

// The number is read from the leading digits, with a space before them allowed. Text without
// digits gives 0, which is not a kingdom one can go to, so an empty field is refused like a wrong
// number.
TEST_F(ServerMapTest, TheGoToWindowPostsAKingdomItMayReach) {
    struct Case {
        const char* text;
        int kingdom;
    };
    for (const Case& c : {Case{"12a", 12}, Case{"", 0}, Case{"abc", 0}, Case{" 7", 7}, Case{"99999", 99999}}) {
        EXPECT_EQ(ServerMapGoWindow::kingdomOf(c.text), c.kingdom) << c.text;
    }
    ServerMapGoWindow* window = ServerMapGoWindow::create();
    ASSERT_NE(window, nullptr);
    scene_->addChild(window);
    engine::Widget* root = window->getRootWidget();
    ASSERT_NE(window->getNumberField(), nullptr);
    EXPECT_EQ(window->getNumberField()->getString(), "3");
    // Five characters make 99999 the largest number that can be typed.
    EXPECT_EQ(window->getNumberField()->getMaxLength(), 5);
    EXPECT_FALSE(shown(root, "TextField_15"));
    // No refusal yet: its line stays out.
    EXPECT_FALSE(shown(root, "Label_red"));
    // Closing without going.
    EXPECT_TRUE(window->onClickAndClose(tapOn(root, "Button_1")));
    EXPECT_TRUE(posts.empty());
    // A kingdom off the grid: the hint, and the window stays.
    EXPECT_FALSE(ServerMapGoWindow::canGoTo(0));
    EXPECT_TRUE(ServerMapGoWindow::canGoTo(3));
    window->getNumberField()->setString("0");
    // The same button is asked twice. With a kingdom out of reach the closing handler declines,
    // and the staying handler takes the tap and shows the hint.
    EXPECT_FALSE(window->onClickAndClose(tapOn(root, "Button_2")));
    EXPECT_TRUE(window->onClickAndStay(tapOn(root, "Button_2")));
    EXPECT_TRUE(shown(root, "Label_red"));
    EXPECT_EQ(textOf(root, "Label_red"), text("300805"));
    // The own kingdom goes.
    window->getNumberField()->setString("3");
    EXPECT_TRUE(window->onClickAndClose(tapOn(root, "Button_2")));
    EXPECT_EQ(posts, std::vector<std::string>{"ui_server_map_go_to:3"});
}

}  // namespace
}  // namespace server_map_test
