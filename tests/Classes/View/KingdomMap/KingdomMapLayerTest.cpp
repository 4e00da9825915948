// The kingdom map: its picture and sheet, the conversions between tiles and
// picture positions, the pins of each kind and their switches, and the taps
// that open the world map at a pin, the kingdom city or a place. A dump of
// the scene and a picture are written beside the test program
// (build/<preset>/tests/pictures/) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../World/WorldMapStage.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "Config/LanguageConfig.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Touches.h"
#include "View/KingdomMap/KingdomMapLayer.h"
#include "base/Value.h"

namespace kingdom_map_test {
namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

int64_t idOf(int x, int y, int server = 7) {
    return TileData::generateId(WorldPoint{static_cast<float>(x), static_cast<float>(y), static_cast<float>(server)});
}

// Within a tile's step on the picture (the world map's centre tile keeps
// its fractions).
void expectNear(const engine::Vec2& actual, const engine::Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 2.0);
    EXPECT_NEAR(actual.y, expected.y, 2.0);
}

class KingdomMapTest : public world_map_test::WorldMapStage {
protected:
    void SetUp() override {
        WorldMapStage::SetUp();
        // The game's own frame list of the picture.
        std::filesystem::copy_file(assets() + "plist/kingdom-map-0.plist", folder + "plist/kingdom-map-0.plist");
        std::filesystem::copy_file(assets() + "plist/kingdom-map-0.pvr.ccz", folder + "plist/kingdom-map-0.pvr.ccz");
        GameUser::getInstance()->setId("me");
        WorldMapLayer* world = map();
        ASSERT_NE(world, nullptr);
        loadAllSheets();
        ASSERT_NE(world->getBackgroundLayer(), nullptr);
        world->goTo(WorldPoint{200, 400, 7}, false);
        // The map's next refreshes take the new centre.
        step(0.1f, 3);
        kingdom = scene->getKingdomMapLayer();
        ASSERT_NE(kingdom, nullptr);
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        WorldDataManager::getInstance()->resetAllData();
        WorldMapStage::TearDown();
    }
    static std::string assets() { return std::string(KC_TEST_FIXTURES) + "/../../../assets/"; }

    void joinAlliance() {
        AllianceDataManager::getInstance()->setAllianceId("a1");
        auto member = [](const char* id, int privilege, int x, int y, int server) {
            return Value(ValueMap{{"id", Value(id)}, {"privilege", Value(privilege)}, {"x", Value(x)},
                                  {"y", Value(y)}, {"world_server_id", Value(server)}});
        };
        AllianceDataManager::getInstance()->addMembers(
            "a1", ValueVector{member("me", 1, 120, 340, 7), member("lead", 5, 200, 500, 7),
                              member("m1", 2, 300, 600, 7), member("far", 2, 10, 20, 9)});
    }
    void addBookmarks() {
        WorldDataManager* store = WorldDataManager::getInstance();
        const struct {
            TileMapBookmark::Type type;
            int x, y, server;
        } marks[] = {{TileMapBookmark::Star, 50, 50, 7},   {TileMapBookmark::Friend, 60, 60, 7},
                     {TileMapBookmark::Kill, 70, 70, 7},   {TileMapBookmark::Star, 300, 600, 7},
                     {TileMapBookmark::Star, 80, 80, 9}};
        for (const auto& m : marks) {
            store->addTileMapBookmark(m.type, "mark", m.server, m.x, m.y, 0, 0, TileMapBookmark::SourceAdd);
        }
        ASSERT_EQ(store->getTileMapBookmarks().size(), 5u);
    }
    // The shown map, its opening done.
    void openMap() {
        kingdom->updateKingdomMap();
        loadAllSheets();
        step(0.1f, 4);
    }
    // Tile id -> frame name and z-order of every pin.
    std::map<int64_t, std::pair<std::string, int>> pins() const {
        std::map<int64_t, std::pair<std::string, int>> out;
        for (const auto& [id, pin] : kingdom->getPins()) out[id] = {pin->getSpriteFrameName(), pin->getLocalZOrder()};
        return out;
    }
    void toggle(int type, bool on) {
        ValueMap payload{{"type", Value(type)}, {"isOn", Value(on)}};
        engine::NotificationCenter::getInstance().postNotification("ui_pin_type_toggled", &payload);
    }
    std::size_t sent(const std::string& command) const {
        std::size_t n = 0;
        for (const SFSExtensionRequest& request : transport.sent()) n += request.getCommand() == command ? 1 : 0;
        return n;
    }
    // A tap at a picture position; then the zoom into the world map.
    void tapAt(const engine::Vec2& picture) {
        EXPECT_FALSE(kingdom->onClick(touches.at(kingdom->getKingdomMap()->convertToWorldSpace(picture))));
        step(0.1f, 4);
    }
    WorldPoint worldTarget() { return scene->getWorldMapLayer()->getTarget(); }

    KingdomMapLayer* kingdom = nullptr;
    stagefixture::Touches touches{scene_test::kViewHeight};
};

TEST(KingdomMapPositions, TilesAndPicturePositionsConvertBothWays) {
    struct Case {
        float x, y, px, py;
    } const cases[] = {
        {0, 0, 65, 1580},
        {511, 1023, 1050, 82},
        {256, 512, 558.4638f, 830.2678f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const engine::Vec2 p = KingdomMapLayer::getKingdomMapPosition(engine::Vec2(c.x, c.y));
        EXPECT_NEAR(p.x, c.px, 0.01);
        EXPECT_NEAR(p.y, c.py, 0.01);
    }
    // Back from the picture the position truncates: tile x 1 lies at 66.93
    // and comes back as 0.
    const engine::Vec2 second = KingdomMapLayer::getKingdomMapPosition(engine::Vec2(1, 0));
    EXPECT_NEAR(second.x, 66.93, 0.01);
    EXPECT_EQ(KingdomMapLayer::getMapPosition(second).x, 0);
    EXPECT_EQ(KingdomMapLayer::getMapPosition(engine::Vec2(65, 1580)), engine::Vec2(0, 1023 - 1023));
    EXPECT_EQ(KingdomMapLayer::getMapPosition(engine::Vec2(400, 1000)), engine::Vec2(173, 397));
}

TEST_F(KingdomMapTest, TheMapOpensOnlyOnceItsSheetIsInAtTheWorldMapsCentre) {
    kingdom->updateKingdomMap();
    EXPECT_FALSE(kingdom->isSheetLoaded());
    EXPECT_EQ(kingdom->getKingdomMap(), nullptr);
    EXPECT_TRUE(kingdom->getPins().empty());
    loadAllSheets();
    ASSERT_TRUE(kingdom->isSheetLoaded());
    engine::Sprite* picture = kingdom->getKingdomMap();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSpriteFrameName(), "world_map.png");
    EXPECT_EQ(picture->getLocalZOrder(), KingdomMapLayer::kMapZOrder);
    EXPECT_EQ(picture->getContentSize().width, 1105);
    EXPECT_EQ(picture->getContentSize().height, 1662);
    const engine::Vec2 open = KingdomMapLayer::getKingdomMapPosition(engine::Vec2(200, 400));
    expectNear(kingdom->getOpenPosition(), open);
    // The opening zooms out from five times to the map's scale.
    EXPECT_FLOAT_EQ(kingdom->getScale(), 5.0f);
    step(0.1f, 4);
    EXPECT_FLOAT_EQ(kingdom->getScale(), 1.0f);
    EXPECT_EQ(kingdom->getAnchorPoint(), engine::Vec2(0, 0));
    const engine::Vec2 centre = kingdom->getRealCenterPos();
    EXPECT_NEAR(centre.x, open.x, 0.5);
    EXPECT_NEAR(centre.y, open.y, 0.5);
    // A later switch redraws at once with the one sheet.
    scene->getWorldMapLayer()->goTo(WorldPoint{250, 500, 7}, false);
    step(0.1f, 3);
    kingdom->updateKingdomMap();
    EXPECT_EQ(kingdom->getKingdomMap(), picture);
    expectNear(kingdom->getOpenPosition(), KingdomMapLayer::getKingdomMapPosition(engine::Vec2(250, 500)));
    // No second load of the map's sheet (the world map's own layers may load theirs).
    for (const std::string& file : engine::TextureCache::getInstance().getPendingAsyncFiles()) {
        EXPECT_EQ(file.find("kingdom-map-0"), std::string::npos) << file;
    }
}

TEST_F(KingdomMapTest, WithoutAnAllianceOnlyTheOwnCityIsPinned) {
    openMap();
    EXPECT_EQ(sent("gaml"), 0u);
    EXPECT_EQ(pins(), (std::map<int64_t, std::pair<std::string, int>>{
                          {idOf(120, 340), {"world_map_new_053.png", KingdomMapLayer::kMyCityZOrder}}}));
    engine::Sprite* pin = kingdom->getPins().begin()->second;
    EXPECT_EQ(pin->getAnchorPoint(), engine::Vec2(0.5f, 0));
    EXPECT_EQ(pin->getPosition(), KingdomMapLayer::getKingdomMapPosition(engine::Vec2(120, 340)));
    toggle(KingdomMapLayer::MyCity, false);
    EXPECT_TRUE(kingdom->getPins().empty());
}

TEST_F(KingdomMapTest, ThePinsOfEachKindFollowTheirSwitches) {
    joinAlliance();
    addBookmarks();
    openMap();
    EXPECT_EQ(sent("gaml"), 1u);
    const std::pair<std::string, int> me{"world_map_new_053.png", KingdomMapLayer::kMyCityZOrder};
    const std::pair<std::string, int> lead{"world_map_new_052.png", KingdomMapLayer::kLeaderZOrder};
    const std::pair<std::string, int> member{"world_map_new_054.png", 600 * 1000 + 300 + 400};
    // Bookmarks are off at first; the member on another server is left out.
    EXPECT_EQ(pins(), (std::map<int64_t, std::pair<std::string, int>>{
                          {idOf(120, 340), me}, {idOf(200, 500), lead}, {idOf(300, 600), member}}));

    // Bookmarks on: each kind its frame; the one on the member's tile and
    // the one on another server are left out.
    toggle(KingdomMapLayer::Bookmark, true);
    EXPECT_EQ(pins(), (std::map<int64_t, std::pair<std::string, int>>{
                          {idOf(120, 340), me},
                          {idOf(200, 500), lead},
                          {idOf(300, 600), member},
                          {idOf(50, 50), {"world_map_new_056.png", 50 * 1000 + 50 + 400}},
                          {idOf(60, 60), {"world_map_new_057.png", 60 * 1000 + 60 + 400}},
                          {idOf(70, 70), {"world_map_new_058.png", 70 * 1000 + 70 + 400}}}));

    // A kind switched off leaves its tile free for a bookmark there.
    struct Case {
        int type;
        int64_t tile;
        std::string frame;
        const char* replacement;
    } const cases[] = {
        {KingdomMapLayer::AllianceLeader, idOf(200, 500), lead.first, nullptr},
        {KingdomMapLayer::AllianceMember, idOf(300, 600), member.first, "world_map_new_056.png"},
        {KingdomMapLayer::MyCity, idOf(120, 340), me.first, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        toggle(c.type, false);
        const auto off = pins();
        if (c.replacement == nullptr) {
            EXPECT_EQ(off.count(c.tile), 0u);
        } else {
            ASSERT_EQ(off.count(c.tile), 1u);
            EXPECT_EQ(off.at(c.tile).first, c.replacement);
        }
        EXPECT_EQ(off.size(), c.replacement == nullptr ? 5u : 6u);
        toggle(c.type, true);
        EXPECT_EQ(pins().at(c.tile).first, c.frame);
    }
    // The switch without an object changes nothing; the choice survives a show.
    engine::NotificationCenter::getInstance().postNotification("ui_pin_type_toggled", nullptr);
    toggle(KingdomMapLayer::AllianceLeader, false);
    kingdom->updateKingdomMap();
    EXPECT_EQ(kingdom->getPins().count(idOf(200, 500)), 0u);
    EXPECT_EQ(kingdom->getPins().size(), 5u);
    // No stale pin stays on the picture.
    int drawn = 0;
    for (engine::Node* child : kingdom->getScrollView()->getContainer()->getChildren()) {
        drawn += dynamic_cast<engine::Sprite*>(child) != nullptr && child != kingdom->getKingdomMap() ? 1 : 0;
    }
    EXPECT_EQ(drawn, 5);
}

// In an alliance the own pin waits for the member list; its arrival redraws.
TEST_F(KingdomMapTest, TheMemberListsArrivalRedrawsThePins) {
    AllianceDataManager::getInstance()->setAllianceId("a1");
    openMap();
    EXPECT_TRUE(kingdom->getPins().empty());
    joinAlliance();
    engine::NotificationCenter::getInstance().postNotification("ui_get_alliance_member_list_ok");
    EXPECT_EQ(kingdom->getPins().size(), 3u);
}

TEST_F(KingdomMapTest, ATapOpensTheWorldMapAtAPinTheKingdomCityOrAPlace) {
    joinAlliance();
    // A member inside the kingdom city's rectangle: its pin wins over the city.
    AllianceDataManager::getInstance()->addMembers(
        "a1", ValueVector{Value(ValueMap{{"id", Value("m2")}, {"privilege", Value(2)}, {"x", Value(240)},
                                         {"y", Value(520)}, {"world_server_id", Value(7)}})});
    openMap();
    ASSERT_EQ(kingdom->getPins().size(), 1u);
    engine::Sprite* pin = kingdom->getPins().begin()->second;
    const engine::Vec2 onPin(pin->getPosition().x, pin->getPosition().y + pin->getContentSize().height / 2);
    ASSERT_GE(onPin.x, 516);
    ASSERT_LE(onPin.y, 857);
    struct Case {
        const char* what;
        engine::Vec2 at;
        int minX, maxX, minY, maxY;
    } const cases[] = {
        // The way back truncates: a column left or a row lower at most.
        {"a pin", onPin, 239, 240, 520, 521},
        {"the kingdom city", engine::Vec2(600, 790), 256, 256, 512, 512},
        {"a place", engine::Vec2(400, 1000), 173, 173, 397, 397},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene->switchToKingdomMapMode();
        openMap();
        tapAt(c.at);
        EXPECT_EQ(scene->getSceneMode(), MainScene::World);
        const WorldPoint target = worldTarget();
        EXPECT_GE(target.x, c.minX);
        EXPECT_LE(target.x, c.maxX);
        EXPECT_GE(target.y, c.minY);
        EXPECT_LE(target.y, c.maxY);
        EXPECT_EQ(target.z, 7);
    }
    // The margin of the picture lies outside the kingdom: nothing happens.
    scene->switchToKingdomMapMode();
    openMap();
    scene->getWorldMapLayer()->goTo(WorldPoint{100, 200, 7}, false);
    tapAt(engine::Vec2(10, 10));
    EXPECT_EQ(scene->getSceneMode(), MainScene::KingdomMap);
    EXPECT_EQ(worldTarget().x, 100);
}

TEST_F(KingdomMapTest, OfOverlappingPinsTheOneDrawnOnTopTakesTheTap) {
    joinAlliance();
    // Bookmarks on the tiles beside the own city, their pins under and over it.
    WorldDataManager* store = WorldDataManager::getInstance();
    for (int x : {118, 119, 121, 122}) {
        store->addTileMapBookmark(TileMapBookmark::Star, "mark", 7, x, 340, 0, 0, TileMapBookmark::SourceAdd);
    }
    openMap();
    toggle(KingdomMapLayer::Bookmark, true);
    engine::Sprite* own = kingdom->getPins().at(idOf(120, 340));
    ASSERT_NE(own, nullptr);
    const engine::Vec2 onPin(own->getPosition().x, own->getPosition().y + own->getContentSize().height / 2);
    auto under = [&onPin](const engine::Rect& box) {
        return onPin.x >= box.origin.x && onPin.x <= box.origin.x + box.size.width && onPin.y >= box.origin.y &&
               onPin.y <= box.origin.y + box.size.height;
    };
    int overlapping = 0;
    for (const auto& [id, pin] : kingdom->getPins()) overlapping += pin != own && under(pin->getBoundingBox()) ? 1 : 0;
    ASSERT_GT(overlapping, 0) << "the pins overlap under the tap";
    tapAt(onPin);
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    EXPECT_NEAR(worldTarget().x, 120, 1);
    EXPECT_NEAR(worldTarget().y, 340, 1);
}

TEST_F(KingdomMapTest, TheContentIsCentredOnlyTheFirstTime) {
    openMap();
    kingdom->moveToCenter();
    EXPECT_NEAR(kingdom->getRealCenterPos().x, 552.5, 0.5);
    EXPECT_NEAR(kingdom->getRealCenterPos().y, 831, 0.5);
    kingdom->centerMoveTo(engine::Vec2(400, 700), false);
    kingdom->moveToCenter();
    EXPECT_NEAR(kingdom->getRealCenterPos().x, 400, 0.5);
}

TEST_F(KingdomMapTest, TheMapWithItsPinsIsDrawn) {
    LanguageConfig::getInstance()->loadPath(assets() + "language/en.properties");
    joinAlliance();
    addBookmarks();
    toggle(KingdomMapLayer::Bookmark, true);
    scene->switchToKingdomMapMode();
    loadAllSheets();
    step(0.1f, 4);
    ASSERT_EQ(kingdom->getPins().size(), 6u);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("world_map.png"), std::string::npos) << dump;
    EXPECT_NE(dump.find("world_map_new_058.png"), std::string::npos) << dump;
    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/kingdom_map.txt") << dump;
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/kingdom_map.png");
    ASSERT_TRUE(picture.written) << picture.error;
    EXPECT_GE(picture.nodesDrawn, 7u);
    LanguageConfig::getInstance()->clearStringMap();
}

}  // namespace
}  // namespace kingdom_map_test
