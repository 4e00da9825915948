/*
 * Prepares a playable session from the sample assets for the benchmarks and measures their
 * thread's CPU time. openSession resets the engine, loads tables and texts, feeds the login of the
 * sample scenario to the join handler, tops the city up and runs the main scene; closeSession
 * takes it down again. The smaller helpers serve benchmarks that set up their own stage.
 * Everything works on the engine's and the game's singletons and on files in the writable folder,
 * so only one session can be open at a time.
 */
#include "SampleSession.h"
#include "ErrorLog.h"

#include <time.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "2d/SpriteFrameCache.h"
#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Controller/BuildingController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/Hero/General.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/Security/AESUtil.h"
#include "View/MainScene.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

namespace sample_session {

using engine::Value;
using engine::ValueMap;

// Tries the folder beside this source first, then paths from the working directory upwards, so a
// run from a nested build folder also finds it. A candidate counts only if it holds the table
// file. When none does, the relative "assets" is returned and later reads come back empty.
std::string assetsFolder() {
    const std::string tables = "config/Database.xml";
    for (const std::filesystem::path& candidate :
         {std::filesystem::path(__FILE__).parent_path() / ".." / "assets", std::filesystem::path("assets"),
          std::filesystem::path("../assets"), std::filesystem::path("../../assets"),
          std::filesystem::path("../../../assets")}) {
        if (std::filesystem::exists(candidate / tables)) return std::filesystem::absolute(candidate).string();
    }
    return "assets";
}

// A file that can't be opened gives an empty string, which callers test for.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

engine::Director& director() { return engine::Director::getInstance(); }

// Loads tables from XML the caller passes in. Unlike openSession it neither resets the engine nor
// replaces the search paths; it adds the writable folder to them before loading.
void readTables(const std::string& xml) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.createDirectory(files.getWritablePath() + "config");
    files.writeStringToFile(aes_encrypt(xml), files.getWritablePath() + "config/Database.yy");
    files.addSearchPath(files.getWritablePath(), true);
    ConfigController::getInstance()->loadConfig();
}

// The texts go through a file because loadPath takes a path. Each call overwrites that file, which
// is loaded at once.
void addTexts(const std::string& properties) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.getWritablePath() + "bench-texts.properties";
    files.writeStringToFile(properties, path);
    LanguageConfig::getInstance()->loadPath(path);
}

// Counts only the time the calling thread ran, so just the difference of two calls on the same
// thread has a meaning. 2 s and 500,000 ns give 2,000,500.
double threadCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) director().step(dt);
}

// Buildings off the lots (pos 0, so the city view draws none of them) until
// the store holds the count: what a login of a very large city leaves.
void fillCityTo(std::size_t count) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // The test is on the size of the store, so buildings from the login count too: with 30 there
    // and a count of 100, 70 are added. A city already that large gets none.
    for (int id = 1000000; city->getBuildings().size() < count; ++id) {
        city->addBuilding({{"id", id}, {"uid", "1000042"}, {"pos", 0}, {"itemid", 101800}, {"level", 1},
                           {"status", 0}, {"updatetime", "1717200000"}});
    }
}

// Returns the running main scene, or null when the tables, the scenario or the scene can't be had.
// The count is a minimum for the city's buildings. After a null the engine is left partly set up
// and the log silenced until closeSession.
MainScene* openSession(std::size_t buildings) {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    engine::Engine::reset();
    engine::Clock::useManualClock(1000000);
    const std::string assets = assetsFolder();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setSearchPaths({files.getWritablePath(), assets});
    files.createDirectory(files.getWritablePath() + "config");
    const std::string xml = readFile(assets + "/config/Database.xml");
    if (xml.empty()) return nullptr;
    files.writeStringToFile(aes_encrypt(xml), files.getWritablePath() + "config/Database.yy");
    ConfigManager::getInstance()->loadConfig();
    LanguageConfig::getInstance()->loadPath(assets + "/language/en.properties");
    const Value scenario = RapidJSONUtil::getValueFromJsonFile(assets + "/server/scenario.json");
    if (scenario.getType() != Value::Type::MAP) return nullptr;
    const ValueMap& login = scenario.asValueMap().at("login").asValueMap();
    const ValueMap& join = login.at("reply").asValueVector().at(0).asValueMap().at("params").asValueMap();
    GameUser::getInstance()->resetAllData();
    JoinZoneHandler::getInstance()->onSuccess(join);
    // After the login, whose buildings it counts, and before the scene is created, so the city
    // opens with all of them.
    fillCityTo(buildings);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    frames.addSpriteFramesWithFile("plist/city-bg-0.plist", "plist/city-bg-0.pvr.ccz");
    frames.addSpriteFramesWithFile("plist/city-image-0.plist", "plist/city-image-0.pvr.ccz");
    frames.addSpriteFramesWithFile("plist/ui-8888-0.plist", "plist/ui-8888-0.pvr.ccz");
    // Past the new-player tutorial, which would hold the map still.
    if (GameUser::getInstance()->getGeneral() != nullptr) GameUser::getInstance()->getGeneral()->setLevel(30);
    GlobalData::purge();
    BuildingController::getInstance()->setMainMenuTopHeight(120);
    // The view must be set on the director before the scene is created and run.
    engine::GlView* view = engine::GlView::create("bench", kWidth, kHeight);
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedWidth);
    director().setGlView(view);
    MainScene* scene = MainScene::create();
    if (scene == nullptr) return nullptr;
    director().runWithScene(scene);
    // The HUD's opening animation and the city's first refresh.
    step(120);
    return scene;
}

// Puts back what openSession changed outside the scene: the menu height of 120 and the log sink
// that dropped every message.
void closeSession() {
    BuildingController::getInstance()->setMainMenuTopHeight(0);
    engine::Engine::reset();
    bench_log::useErrorLog();
}

}  // namespace sample_session
