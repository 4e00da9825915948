#pragma once
// The world map of a running main scene with sprite sheets of the test's own
// (written under the writable folder), a table database with the idle guide's
// row and the tile tap's sound, the idle guide switched on in the global
// settings, and a transport that records the requests. Sheet loads wait for
// the test (the texture cache's automatic completion is off) unless a test
// turns it on.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "../../Controller/ControllerTestSupport.h"
#include "../MainScene/MainSceneStage.h"
#include "2d/TextureCache.h"
#include "AudioPreload.h"
#include "Config/ConfigManager.h"
#include "Data/LocalDataManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/SFSClient.h"
#include "View/PopupLayer.h"
#include "View/World/WorldMapLayer.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace world_map_test {

// The idle guide's seconds: k9 of "max_num_2" (k10 per stronghold level;
// the test city has no stronghold).
inline constexpr int kIdleSeconds = 30;

// A frame list of square frames of the names, with its stand-in texture.
inline void writeSheet(const std::string& folder, const std::string& name, const std::vector<std::string>& frames) {
    std::ofstream list(folder + "plist/" + name + ".plist");
    list << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    int x = 0;
    for (const std::string& frame : frames) {
        list << "<key>" << frame << "</key><dict><key>frame</key><string>{{" << x
             << ",0},{40,40}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
             << "<key>sourceSize</key><string>{40,40}</string></dict>";
        x += 40;
    }
    list << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key><string>{" << x
         << ",40}</string><key>textureFileName</key><string>" << name << ".pvr.ccz</string></dict></dict></plist>";
    std::ofstream(folder + "plist/" + name + ".pvr.ccz") << "{" << x << ",40}";
}

inline std::vector<std::string> numberedFrames(const char* format, int first, int last) {
    std::vector<std::string> names;
    for (int n = first; n <= last; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, format, n);
        names.push_back(name);
    }
    return names;
}

// Records the payloads of the map's posts.
class Posts {
public:
    explicit Posts(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            engine::NotificationCenter::getInstance().addObserver(
                this,
                [this, name](const engine::Notice& object) {
                    posted.push_back({name, object.map() != nullptr ? *object.map() : engine::ValueMap()});
                },
                name);
        }
    }
    ~Posts() {
        if (!engine::NotificationCenter::isInstanceGone()) engine::NotificationCenter::getInstance().removeAllObservers(this);
    }
    Posts(const Posts&) = delete;
    Posts& operator=(const Posts&) = delete;

    std::size_t count(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& post : posted) n += post.first == name ? 1 : 0;
        return n;
    }

    std::vector<std::pair<std::string, engine::ValueMap>> posted;
};

class WorldMapStage : public scene_test::SceneStage {
protected:
    void SetUp() override {
        folder = writeShippedGlobalData(globalKeys());
        database = std::make_unique<TableDatabaseFile>();
        ASSERT_TRUE(database->write(databaseXml()));
        ConfigManager::getInstance()->loadConfig();
        preloadAllAudio();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.createDirectory(folder + "plist");
        writeSheets();
        // The game's layouts, without its sheets: a root of its own holding
        // only the layout folder.
        const std::string layouts = files.getWritablePath() + "layouts/";
        std::filesystem::create_directories(layouts);
        std::error_code ignored;
        std::filesystem::create_directory_symlink(std::string(KC_TEST_FIXTURES) + "/../../../assets/ui", layouts + "ui",
                                                  ignored);
        files.addSearchPath(layouts, false);
        LocalDataManager::getInstance()->setUserMusicEffectOn(true);
        LocalDataManager::getInstance()->setUserShouldShowTutorialWindow(false);
        engine::TextureCache::getInstance().setAsyncAutoComplete(false);
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        WorldManager::getInstance()->start();
        scene_test::SceneStage::SetUp();
    }
    void TearDown() override {
        scene_test::SceneStage::TearDown();
        transportStandIn_.end();
        GlobalData::purge();
    }

    // The global settings' keys; the idle guide on.
    virtual std::string globalKeys() const { return "<key>new_idle_guide</key><true/>"; }
    virtual std::string databaseXml() const {
        return "<database><table name=\"data_config\"><row id=\"max_num_2\" k1=\"300\" k2=\"25\" k3=\"100\" "
               "k4=\"1200\" k5=\"0\" k6=\"60\" k7=\"300\" k8=\"0\" k9=\"" +
               std::to_string(kIdleSeconds) +
               "\" k10=\"4\"/></table><table name=\"sound_des\"><row id=\"35052\" key=\"tile\" res=\"tile_click\" "
               "priority=\"1\" duration=\"0\"/></table></database>";
    }
    // The map, the content and two animation sheets; the fire has four of
    // its ten frames, the smoke one (in the second sheet).
    virtual void writeSheets() {
        writeSheet(folder, "world-0", {"map_plain_01.png"});
        writeSheet(folder, "world-data-0", {"city_1.png"});
        std::vector<std::string> first = numberedFrames("world_fire_%03d.png", 0, 3);
        for (const std::string& frame : numberedFrames("qiancheng_%03d.png", 1, 14)) first.push_back(frame);
        writeSheet(folder, "world-animation-0", first);
        writeSheet(folder, "world-animation-1", {"world_smoke_005.png"});
    }

    WorldMapLayer* map() { return scene->getWorldMapLayer(); }
    // The main scene's popup layer, made when the scene has none yet.
    void ensurePopupLayer() {
        if (scene->getPopupLayer() != nullptr) return;
        PopupLayer* popup = PopupLayer::create();
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup, PopupLayer::kLayerTag, PopupLayer::kLayerTag);
        scene->addTouchChainNode(popup);
        scene->setPopupLayer(popup);
    }
    // Every sheet's callback, in loader order.
    void loadAllSheets() {
        engine::TextureCache& textures = engine::TextureCache::getInstance();
        for (const std::string& file : textures.getPendingAsyncFiles()) textures.completeAsync(file);
        step();
    }
    // The "nlm" requests sent so far.
    std::size_t mapRequests() const {
        std::size_t n = 0;
        for (const SFSExtensionRequest& request : transport.sent()) n += request.getCommand() == "nlm" ? 1 : 0;
        return n;
    }

    std::string folder;
    std::unique_ptr<TableDatabaseFile> database;
    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
};

}  // namespace world_map_test
