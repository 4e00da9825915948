#pragma once
// A small city of its own for the sprite, camera and ambient tests: a few
// lots on both sides of the wall, a closed lot, a grave lot, two wall pieces
// (one of the main wall pictures, one not), walkers, eagles, a random walker
// with a missing file, a static animation and a picture. Buildings and
// queues are set by each test; the city view is made on demand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Random.h"
#include "DeviceStandIn.h"
#include "AlertWindows.h"
#include "../../Config/TableDatabaseFile.h"
#include "2d/Image.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/ConfigManager.h"
#include "Controller/BuildingController.h"
#include "Controller/WindowController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "View/Main/VillageLayer.h"
#include "View/MainScene.h"
#include "VillageStage.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

namespace small_city {

// The rows hold the cases the tests count on. A building row's id is its type plus level - 1, so
// 100004 is the stronghold at level 5. Lot 5 is the one with lock 0, and 999999 on lots 7 and 8
// has no building row. Among the animations, 12 repeats its first point, 15 names a file that is
// missing, and 13 and 14 are eagles with rates 1 and 3. Changing a position, rate, speed or
// interval changes the numbers the tests expect.
inline const char* const kTables = R"(<?xml version="1.0" encoding="UTF-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" num="1"/>
    <row id="100001" type="100000" level="2" num="1"/>
    <row id="100002" type="100000" level="3" num="1"/>
    <row id="100003" type="100000" level="4" num="1"/>
    <row id="100004" type="100000" level="5" num="1"/>
    <row id="100100" type="100100" level="1" num="1"/>
    <row id="100400" type="100400" level="1" num="2"/>
    <row id="101700" type="101700" level="1" num="1"/>
    <row id="101701" type="101700" level="2" num="1"/>
    <row id="101800" type="101800" level="1" num="1"/>
    <row id="102800" type="102800" level="1" num="1"/>
  </table>
  <table name="building_des">
    <row id="100000" building="stronghold" move="0"/>
    <row id="100100" building="academy" move="1"/>
    <row id="100400" building="barracks" move="1"/>
    <row id="101700" building="wall" move="0"/>
    <row id="101800" building="farm" move="1"/>
    <row id="102800" building="grave" move="1"/>
  </table>
  <table name="building_position_des">
    <row id="1" building="100000" lock="1" position_x="500" position_y="500" icon_position="" outside="0" position_sign="-60;20"/>
    <row id="2" building="100100|100400" lock="1" position_x="200" position_y="300" icon_position="plot_inner" outside="0" construct="fence_big" position_sign="10;-5"/>
    <row id="3" building="100100|100400" lock="1" position_x="800" position_y="300" icon_position="plot_inner" outside="0" position_sign="7"/>
    <row id="4" building="101800" lock="1" position_x="300" position_y="100" icon_position="plot_outer" outside="1" position_sign="-30;10"/>
    <row id="5" building="101800" lock="0" position_x="800" position_y="100" icon_position="plot_locked" outside="1" position_sign="-30;10"/>
    <row id="6" building="101700" lock="1" position_x="500" position_y="200" icon_position="" outside="0" construct="fence_big" position_sign="0;30"/>
    <row id="7" building="102800|999999" lock="1" position_x="1000" position_y="300" icon_position="plot_inner" outside="0" position_sign=""/>
    <row id="8" building="999999" lock="1" position_x="1000" position_y="600" icon_position="plot_inner" outside="0" position_sign=""/>
  </table>
  <table name="building_shape_des">
    <row id="1" building="101700" order="1" icon_1="building_101700;500;200" icon_2="building_101700_1;500;210"/>
    <row id="2" building="101700" order="2" icon_1="wall_tower;900;200" icon_2="wall_tower;900;200"/>
  </table>
  <table name="city_animation">
    <row id="10" type="2" asset="city_walker;a|city_walker;b|city_walker;c" position="0;0|100;0|100;100" speed="50" incity="1"/>
    <row id="11" type="4" asset="city_walker;a|city_walker;b|city_walker;c" position="0;0|100;0|100;100" speed="50" incity="0"/>
    <row id="12" type="2" asset="city_walker;a|city_walker;b|city_walker;c" position="0;0|0;0|50;50" speed="50" incity="1"/>
    <row id="13" type="3" asset="city_eagle;fly" position="0;1500|200;1500" rate="1" speed="100" interval="20"/>
    <row id="14" type="3" asset="city_eagle_b;glide" position="0;1500|200;1500" rate="3" speed="100" interval="20"/>
    <row id="15" type="6" asset="missing_walker;a|missing_walker;b" position="0;0|60;80" rate="1" speed="50" interval="7"/>
    <row id="16" type="6" asset="city_walker;a|city_walker;b" position="0;0|60;80" rate="1" speed="50" interval="9" incity="0"/>
    <row id="17" type="1" asset="city_fountain;play" position="400;400" click="helpshift"/>
    <row id="18" type="5" asset="city_signpost" position="600;100"/>
    <row id="19" type="1" asset="city_fountain;play" position="420;420" floor="1"/>
  </table>
  <table name="tutorialx">
    <row id="501" type="2" type_area="1" area="1;3;2;7" zoom_area="0;0;100;100" camera="1;3;2"/>
    <row id="502" type="2" type_area="1" area="2;100100" zoom_area="0;0;100;100" camera="2;100100"/>
    <row id="503" type="2" type_area="0" area="button" zoom_area="0;0;100;100"/>
  </table>
  <table name="data_config">
    <row id="max_num_2" k1="0" k2="0" k3="0" k4="0" k5="0" k6="0" k7="0" k8="0" k9="30" k10="2"/>
  </table>
</database>
)";

// A test picture for the frame and the pixel test: opaque but for a
// transparent band along its left edge, five pixels wide.
inline void addPicture(const std::string& name, int width, int height) {
    // One name is registered twice: as a sprite frame under name.png for drawing, and as an image
    // under image/name.epng for the pixel test. Both get the same size, so a point on the sprite
    // matches a pixel of the image.
    engine::Texture* texture = engine::Texture::createWithSize(name, width, height);
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
        name + ".png");
    // Four bytes a pixel, all at 255, so the picture starts out opaque white.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    for (int row = 0; row < height; ++row) {
        // The second condition keeps a picture narrower than five pixels from running into its
        // next row.
        for (int column = 0; column < 5 && column < width; ++column) {
            // Offset 3 is the alpha byte. In a picture 100 wide, row 1, column 2 is pixel 102, so
            // byte 102 x 4 + 3 = 411 is cleared.
            rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) * 4 + 3] = 0;
        }
    }
    engine::Image::registerTestImage("image/" + name + ".epng", width, height, std::move(rgba));
}

// Base fixture of the city tests. Each test gets a fresh object, so scene and city are null until
// openScene has run.
class SmallCityStage : public ::testing::Test {
protected:
    // The device the city runs on, of that performance level (1 or 3).
    void useDevice(int level) {
        device_.reset();
        device_ = std::make_unique<DeviceStandIn>(level);
    }
    void SetUp() override {
        // The clock is faked before anything else is set up, so what reads the time below starts
        // from the same moment in every run.
        engine::Clock::useManualClock(1000000);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setSearchPaths({files.getWritablePath(), std::string(KC_TEST_FIXTURES) + "/city",
                              village_test::assetsFolder()});
        // The city's sheets themselves: the main scene loads only what the last
        // loading road listed, and an earlier test's road may have listed others.
        village_test::loadCitySheets();
        // The tables must be written before loadConfig, which loads them. A failed write ends
        // SetUp here.
        ASSERT_TRUE(tables.write(kTables));
        ConfigManager::getInstance()->loadConfig();
        // Player and building data live in singletons and would otherwise carry over from an
        // earlier test.
        GameUser::getInstance()->resetAllData();
        BuildingDataManager::getInstance()->resetAllData();
        // Some of these sizes are expected values in the tests: the level 2 wall picture
        // building_101700_1 is 300 x 90 and the free lot plot_inner is 120 x 60. The missing
        // walker has no picture here on purpose of its row.
        for (const auto& [name, w, h] : std::vector<std::tuple<std::string, int, int>>{
                 {"stronghold", 200, 180}, {"academy", 100, 100}, {"barracks", 100, 100}, {"farm", 80, 60},
                 {"grave", 60, 60}, {"plot_inner", 120, 60}, {"plot_outer", 100, 50}, {"plot_locked", 100, 50},
                 {"building_101700", 300, 80}, {"building_101700_1", 300, 90}, {"wall_tower", 60, 120},
                 {"city_1", 800, 1200}, {"city_2", 800, 1200}, {"city_signpost", 20, 40}}) {
            addPicture(name, w, h);
        }
        village_test::writeSettings({{"city_moutain", "false"}, {"new_idle_guide", "true"}});
        BuildingController::getInstance()->setMainMenuTopHeight(100);
        // The default is the high level. A test for a slow device calls useDevice(1) itself before
        // openScene.
        useDevice(3);
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        view = engine::GlView::create("small", 640, 1136);
        // View and design resolution are equal, so one view pixel is one design point and tests
        // need no scaling between them.
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
    }
    void TearDown() override {
        alerts.detach();
        device_.reset();
        // A test's random source may capture locals of that test by reference, so it must not stay
        // installed once the test is over.
        engine::Random::useSystemSource();
        // The controller outlives the fixture, so the height of 100 from SetUp is taken back.
        BuildingController::getInstance()->setMainMenuTopHeight(0);
        BuildingDataManager::getInstance()->resetAllData();
        GlobalData::purge();
        engine::Clock::useSystemClock();
    }

    // {"id", "pos", "itemid", "level", "status"} records, the whole set.
    static void buildings(const std::vector<std::vector<int>>& rows) {
        engine::ValueVector list;
        // A row needs at least four numbers, which are read without a check; the fifth, the
        // status, may be left out and is then 0. So {2, 2, 100100, 1} is record 2 on lot 2, the
        // academy at level 1 with status 0.
        for (const auto& r : rows) {
            list.push_back(engine::Value(engine::ValueMap{{"id", engine::Value(r[0])}, {"pos", engine::Value(r[1])},
                                                          {"itemid", engine::Value(r[2])}, {"level", engine::Value(r[3])},
                                                          {"status", engine::Value(r.size() > 4 ? r[4] : 0)}}));
        }
        BuildingDataManager::getInstance()->addBuildings(list);
    }
    // A builder queue on a building, busy until far in the future or idle.
    static void queue(int id, int buildingId, bool busy) {
        // Busy sets both the status and the end time; an idle queue has 0 for both. The times are
        // passed as strings, the ids and the status as numbers.
        BuildingDataManager::getInstance()->addBuildingQueues(engine::ValueVector{engine::Value(engine::ValueMap{
            {"id", engine::Value(id)}, {"uid", engine::Value("1")}, {"type", engine::Value(0)},
            {"building_id", engine::Value(buildingId)}, {"status", engine::Value(busy ? 1 : 0)},
            {"starttime", engine::Value("0")}, {"endtime", engine::Value(busy ? "4102444800" : "0")},
            {"expire_time", engine::Value("0")}, {"help_id", engine::Value(0)}})});
    }
    // The usual small city: stronghold 5, an academy inside, a farm outside, the wall at level 2.
    static void usualCity() {
        // This leaves lots 3, 7 and 8 without a building and lot 5 locked. The tutorial test
        // relies on lot 2 being taken and lot 3 free.
        buildings({{1, 1, 100000, 5}, {2, 2, 100100, 1}, {3, 4, 101800, 1}, {4, 6, 101700, 2}});
    }
    // The main scene with its city view.
    void openScene() {
        // Call this after the buildings, the device and the random source are set, since the city
        // is built from them here. A failed assertion leaves only this function, not the test that
        // called it.
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
        // One frame runs before the city is fetched, so tests start 1/60 s into the scene's life.
        step();
        city = scene->getVillageLayer();
        ASSERT_NE(city, nullptr);
    }
    // dt is the length of one frame, not of the whole run: step(0.25f, 20) runs twenty frames and
    // covers five seconds.
    static void step(float dt = 1.0f / 60, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance().step(dt);
    }

    TableDatabaseFile tables;
    AlertTexts alerts{AlertWindows::Form::TitleMessageButton};
    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    VillageLayer* city = nullptr;
    std::unique_ptr<DeviceStandIn> device_;
};

}  // namespace small_city
