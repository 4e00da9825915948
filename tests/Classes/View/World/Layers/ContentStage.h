#pragma once
// A tile content layer on a running stage, fed by hand: the content sheet
// loaded, the tile and title tables filled, the player "me" of alliance
// "ally" in the corner kingdom (cell row 0, column 0), where a tile is its
// own all-server tile. Tiles go into the world store as a map answer would
// put them; the layer's eight containers hang under the scene.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <string>
#include <vector>

#include "../../../Config/OneTable.h"
#include "2d/Node.h"
#include "2d/SpriteFrameCache.h"
#include "Config/World/TileDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "StageFixture.h"
#include "View/World/Layers/MapAssetName.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

// The layer's eight containers, in the background layer's order: data,
// download, shield, higher, label, monster, monster widget, monster name.
inline void handContainers(WorldMapDataAreaLayer* layer, engine::Node* const (&containers)[8]) {
    layer->setDataSpriteBatchNode(containers[0]);
    layer->setDownloadSpriteBatchNode(containers[1]);
    layer->setShieldSpriteBatchNode(containers[2]);
    layer->setHigherSpriteBatchNode(containers[3]);
    layer->setLabelBatchNode(containers[4]);
    layer->setMonsterBatchNode(containers[5]);
    layer->setMonsterWidgetBatchNode(containers[6]);
    layer->setMonsterNameLabelBatchNode(containers[7]);
}

class ContentStage : public StageTest {
public:
    static constexpr float kServer = 19601.0f;

    void SetUp() override {
        StageTest::SetUp();
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/../../../assets");
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("plist/world-data-0.plist"));
        WorldDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        // 1: a wood field, 3: a monster resource, 9: a field whose picture is downloaded.
        TileDesc::addTileDesc({{"id", 1}, {"type", 0}, {"icon", "tile_wood"}});
        TileDesc::addTileDesc({{"id", 3}, {"type", 1}, {"icon", "tile_monster_res_1"}});
        TileDesc::addTileDesc({{"id", 9}, {"type", 0}, {"icon", "tile_far_away"}});
        ASSERT_TRUE(one_table::loadKingdomTitles(
            {{{"id", "1"}, {"icon", "icon_title_1"}}, {{"id", "2"}, {"icon", "icon_title_2"}}}));
        GameUser::getInstance()->setId("me");
        GameUser::getInstance()->setWorldServerId(static_cast<int>(kServer));
        AllianceDataManager::getInstance()->setAllianceId("ally");

        layer = WorldMapDataAreaLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        for (int i = 0; i < 8; ++i) {
            containers[i] = engine::Node::create();
            containers[i]->setName(kContainerNames[i]);
            scene->addChild(containers[i]);
        }
        handContainers(layer, containers);
    }

    void TearDown() override {
        for (int64_t id : animated) WorldController::getInstance()->setTileAnimationStatus(id, 0);
        WorldDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        AllianceDataManager::getInstance()->setAllianceId("");
    }

    static WorldPoint at(float x, float y) { return WorldPoint{x, y, kServer}; }
    static int64_t idOf(float x, float y) { return TileData::generateId(at(x, y)); }

    // A tile element of the map answer at (x, y) with the given fields.
    static engine::ValueMap tile(int x, int y, int type, engine::ValueMap fields = {}) {
        fields["x"] = x;
        fields["y"] = y;
        fields["server_id"] = static_cast<int>(kServer);
        fields["type"] = type;
        return fields;
    }
    static engine::ValueMap city(int x, int y, int level, const std::string& uid, const std::string& name) {
        return tile(x, y, TileData::City, {{"level", level}, {"occupied", uid}, {"occupied_name", name}});
    }

    // The tiles into the world store, as a map answer puts them.
    static void store(const std::vector<engine::ValueMap>& tiles) {
        engine::ValueVector list;
        for (const auto& t : tiles) list.push_back(engine::Value(t));
        WorldDataManager::getInstance()->addTileDatas(engine::ValueMap{{"map_data", engine::Value(list)}});
    }
    static std::shared_ptr<TileData> record(float x, float y) {
        return WorldDataManager::getInstance()->getTileData(idOf(x, y));
    }

    // Runs slices until the layer has no work; the number of slices that worked.
    int drain(int bound = 5000) {
        int slices = 0;
        while (layer->hasUpdateTask() && slices < bound) {
            if (layer->updateTask()) ++slices;
        }
        EXPECT_FALSE(layer->hasUpdateTask()) << "work left after " << bound << " slices";
        return slices;
    }
    void centreOn(float x, float y) {
        ASSERT_TRUE(layer->screenCenterMoveTo(at(x, y)));
        drain();
    }

    // Elements under the container (visible or pooled).
    int childCount() const {
        int n = 0;
        for (engine::Node* c : containers) n += static_cast<int>(c->getChildrenCount());
        return n;
    }
    int visibleCount() const {
        int n = 0;
        for (engine::Node* c : containers) {
            for (engine::Node* child : c->getChildren()) n += child->isVisible() ? 1 : 0;
        }
        return n;
    }

    template <typename Map>
    static auto elementAt(const Map& map, int64_t id) -> typename Map::mapped_type {
        auto it = map.find(id);
        return it == map.end() ? nullptr : it->second;
    }

    void animate(int64_t id, int status) {
        WorldController::getInstance()->setTileAnimationStatus(id, status);
        animated.push_back(id);
    }

    static constexpr const char* kContainerNames[8] = {"data", "download", "shield", "higher",
                                                       "label", "monster", "monster_widget", "monster_name"};
    WorldMapDataAreaLayer* layer = nullptr;
    engine::Node* containers[8] = {};
    std::vector<int64_t> animated;
};
