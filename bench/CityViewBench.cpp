// The city view on a city of 60 buildings, 40 of them on lots with a lot
// picture, a wall of two pieces and eight walkers: a tap that hits nothing
// (every hit test runs, on kept alpha masks), the full rebuild of buildings
// and wall after "building_updated", and one frame of the whole main scene
// with the walkers, the eagle and the per-tenth-frame sprite refresh. Each
// reports its time against the 1 ms frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "DeviceStandIn.h"
#include "ErrorLog.h"
#include "2d/Image.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/ConfigManager.h"
#include "Controller/BuildingController.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Plugin/Security/AESUtil.h"
#include "View/Main/VillageLayer.h"
#include "View/MainScene.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "platform/FileUtils.h"

namespace {

// The city runs as on a capable device while it is open.
std::unique_ptr<DeviceStandIn>& capableDevice() {
    static std::unique_ptr<DeviceStandIn> device;
    return device;
}

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr int kBuildings = 60;
// The first 40 lots name the picture "plot" and the other 20 leave icon_position empty, so the lot
// pictures number fewer than the buildings.
constexpr int kPictured = 40;
constexpr double kBudgetMs = 1.0;
// buildingRecords picks from this list with i % 5, so it must keep exactly five entries or that
// index has to change with it. The same ids name the pictures registered in openCity.
const int kTypes[] = {100100, 100400, 101800, 101900, 102000};

// Writes the whole database as one XML text. The tables refer to each other by id, and to the
// pictures and the walker file by name, so a name changed here must also change in openCity.
std::string tablesXml() {
    std::string xml = "<database>\n<table name=\"building\">\n";
    for (int type : kTypes) {
        xml += "<row id=\"" + std::to_string(type) + "\" type=\"" + std::to_string(type) + "\" level=\"1\" num=\"60\"/>\n";
    }
    // The wall type 101700 gets its own row in both tables because it is not in kTypes. It has
    // move="0" where the other types have move="1".
    xml += "<row id=\"101700\" type=\"101700\" level=\"1\" num=\"1\"/>\n</table>\n<table name=\"building_des\">\n";
    for (int type : kTypes) {
        xml += "<row id=\"" + std::to_string(type) + "\" building=\"b" + std::to_string(type) + "\" move=\"1\"/>\n";
    }
    xml += "<row id=\"101700\" building=\"wall\" move=\"0\"/>\n</table>\n<table name=\"building_position_des\">\n";
    // 60 lots on a 10 x 6 grid, 40 with a lot picture; lot 61 holds the wall.
    for (int i = 0; i < kBuildings; ++i) {
        // Ten lots fill a row before y rises. For i = 36, x = 150 + 6 * 200 = 1350 and y = 150 + 3
        // * 220 = 810; the last lot, i = 59, lies at 1950, 1250.
        const int x = 150 + (i % 10) * 200;
        const int y = 150 + (i / 10) * 220;
        // The row id is i + 1 because the building records count their positions from 1. Every lot
        // lists all five types, so whichever type i % 5 gives a record is one its lot names. Lots
        // from i = 30 on, the upper three grid rows, are marked outside.
        xml += "<row id=\"" + std::to_string(i + 1) + "\" building=\"100100|100400|101800|101900|102000\" lock=\"1\"" +
               " position_x=\"" + std::to_string(x) + "\" position_y=\"" + std::to_string(y) + "\" icon_position=\"" +
               (i < kPictured ? "plot" : "") + "\" outside=\"" + std::to_string(i >= 30 ? 1 : 0) +
               "\" construct=\"fence\" position_sign=\"10;-5\"/>\n";
    }
    xml += "<row id=\"61\" building=\"101700\" lock=\"1\" position_x=\"1000\" position_y=\"1000\" icon_position=\"\""
           " outside=\"0\" position_sign=\"0;30\"/>\n</table>\n";
    // Both rows belong to building 101700 and differ in picture and x. Their picture names are the
    // ones openCity registers through addPicture, "building_101700" and "tower".
    xml += "<table name=\"building_shape_des\">\n"
           "<row id=\"1\" building=\"101700\" icon_1=\"building_101700;1000;1000\"/>\n"
           "<row id=\"2\" building=\"101700\" icon_1=\"tower;1400;1000\"/>\n</table>\n<table name=\"city_animation\">\n";
    // Each walker has three assets and three points, shifted 150 to the right per walker. For i =
    // 2 the points are 400;100, 600;300 and 400;500. The names a, b and c must match the movements
    // in the walker.csb text written by openCity.
    for (int i = 0; i < 8; ++i) {
        xml += "<row id=\"" + std::to_string(10 + i) + "\" type=\"2\" asset=\"walker;a|walker;b|walker;c\" position=\"" +
               std::to_string(100 + i * 150) + ";100|" + std::to_string(300 + i * 150) + ";300|" +
               std::to_string(100 + i * 150) + ";500\" speed=\"40\" incity=\"1\"/>\n";
    }
    // Id 30 stays clear of the walkers' ids 10 to 17. This row reuses the walker's movement a, so
    // no second animation file has to be written.
    xml += "<row id=\"30\" type=\"3\" asset=\"walker;a\" position=\"0;1500|2000;1600\" rate=\"1\" speed=\"40\" interval=\"5\"/>\n";
    xml += "</table>\n</database>\n";
    return xml;
}

// Registers one picture twice: as a sprite frame under "name.png" and as test pixels under
// "image/name.epng". Both take the same width and height, which keeps the pixel data in step with
// the frame.
void addPicture(const std::string& name, int width, int height) {
    engine::Texture* texture = engine::Texture::createWithSize(name, width, height);
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
        name + ".png");
    // Every byte is 255, so every pixel is fully opaque. The sizes are widened before multiplying,
    // so the product is computed in size_t; a 170 x 150 picture takes 102000 bytes.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    engine::Image::registerTestImage("image/" + name + ".epng", width, height, std::move(rgba));
}

// Ids and positions run together from 1 to 60, matching the lot rows. Building 1 gets kTypes[1]
// and building 5 gets kTypes[0], which makes 12 of each type, within the num="60" of its table
// row.
ValueVector buildingRecords() {
    ValueVector list;
    for (int i = 1; i <= kBuildings; ++i) {
        list.push_back(Value(ValueMap{{"id", i}, {"pos", i}, {"itemid", kTypes[i % 5]}, {"level", 1}, {"status", 0}}));
    }
    // The wall takes lot 61, the one lot that lists type 101700. It comes on top of kBuildings,
    // and the tap benchmark expects 60 building sprites, not 61.
    list.push_back(Value(ValueMap{{"id", 61}, {"pos", 61}, {"itemid", 101700}, {"level", 1}, {"status", 0}}));
    return list;
}

// The main scene over the large city; the city view, or null.
VillageLayer* openCity() {
    engine::Engine::reset();
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    engine::Clock::useManualClock(1000000);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.createDirectory(files.getWritablePath() + "config");
    files.createDirectory(files.getWritablePath() + "ui/new");
    files.writeStringToFile(aes_encrypt(tablesXml()), files.getWritablePath() + "config/Database.yy");
    files.writeStringToFile("{\"name\": \"walker\", \"movements\": [{\"name\": \"a\", \"duration\": 1, \"loop\": true},"
                            " {\"name\": \"b\", \"duration\": 1, \"loop\": true}, {\"name\": \"c\", \"duration\": 1, \"loop\": true}]}",
                            files.getWritablePath() + "ui/new/walker.csb");
    files.addSearchPath(files.getWritablePath(), true);
    ConfigManager::getInstance()->loadConfig();
    GameUser::getInstance()->resetAllData();
    BuildingDataManager::getInstance()->addBuildings(buildingRecords());
    // The picture names repeat the building column of building_des, for example "b100100".
    for (int type : kTypes) addPicture("b" + std::to_string(type), 170, 150);
    addPicture("plot", 150, 70);
    addPicture("building_101700", 400, 100);
    addPicture("tower", 80, 160);
    addPicture("city_1", 1200, 1600);
    addPicture("city_2", 1200, 1600);
    GlobalData::purge();
    BuildingController::getInstance()->setMainMenuTopHeight(120);
    capableDevice() = std::make_unique<DeviceStandIn>(3);
    engine::GlView* view = engine::GlView::create("bench", 640, 1136);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    engine::Director::getInstance().setGlView(view);
    MainScene* scene = MainScene::create();
    if (scene == nullptr) return nullptr;
    engine::Director::getInstance().runWithScene(scene);
    // One frame runs before the city view is handed out, so that first frame falls outside every
    // timed loop.
    engine::Director::getInstance().step(1.0f / 60);
    return scene->getVillageLayer();
}

// Undoes openCity and must run on every way out of a benchmark. The city pointer comes from the
// scene, so counters that read it are filled in before this call.
void closeCity() {
    capableDevice().reset();
    engine::Engine::reset();
    bench_log::useErrorLog();
}

// Turns the summed seconds into a mean per iteration. A sum of 0.05 s over 200 iterations gives
// 0.25 ms and an of_budget of 0.25; above 1 the budget is exceeded. With no iterations it reports
// 0 instead of dividing by zero.
void report(benchmark::State& state, double totalSeconds) {
    const double ms = state.iterations() > 0 ? totalSeconds * 1000.0 / static_cast<double>(state.iterations()) : 0;
    state.counters["ms"] = ms;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["of_budget"] = ms / kBudgetMs;
}

void BM_CityTapThatHitsNothing(benchmark::State& state) {
    VillageLayer* city = openCity();
    // A city with fewer sprites would make the tap look cheaper than it is, so any count other
    // than 60 stops the benchmark.
    if (city == nullptr || city->getBuildingSprites().size() != static_cast<std::size_t>(kBuildings)) {
        state.SkipWithError("the city was not built");
        closeCity();
        return;
    }
    // Mid-screen, between the lots: every sprite's hit test runs.
    engine::Touch touch;
    // The two points are the same spot with y counted from opposite edges of the 1136 high view:
    // 1136 - 700 = 436. Moving the tap means changing both.
    touch.setTouchInfo(0, engine::Vec2(3, 700), engine::Vec2(3, 436));
    city->onClick(&touch);  // the masks are decoded once, here
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // DoNotOptimize keeps the compiler from discarding the unused result of the tap.
        benchmark::DoNotOptimize(city->onClick(&touch));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, total);
    state.counters["sprites"] = static_cast<double>(city->getBuildingSprites().size() + city->getLotSprites().size() +
                                                    city->getShapeSprites().size());
    closeCity();
}
BENCHMARK(BM_CityTapThatHitsNothing)->Unit(benchmark::kMicrosecond);

void BM_CityRebuildAfterBuildingUpdated(benchmark::State& state) {
    VillageLayer* city = openCity();
    if (city == nullptr) {
        state.SkipWithError("the city was not built");
        closeCity();
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Only the posting is timed, so the figure covers the work done before postNotification
        // returns.
        engine::NotificationCenter::getInstance().postNotification("building_updated");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The clean-up step is kept out of both clocks: the library's by the pause, and the summed
        // one because it is read before this point. A delta of 0 runs the frame without advancing
        // its time.
        state.PauseTiming();
        engine::Director::getInstance().step(0);  // the release pool takes the old sprites
        state.ResumeTiming();
    }
    report(state, total);
    state.counters["buildings"] = static_cast<double>(city->getBuildingSprites().size());
    closeCity();
}
BENCHMARK(BM_CityRebuildAfterBuildingUpdated)->Unit(benchmark::kMicrosecond);

void BM_CityFrameWithAmbientLife(benchmark::State& state) {
    VillageLayer* city = openCity();
    if (city == nullptr) {
        state.SkipWithError("the city was not built");
        closeCity();
        return;
    }
    // The mean covers all frames alike, so the cost of a tenth-frame refresh is spread over its
    // neighbours and does not show as a peak.
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine::Director::getInstance().step(1.0f / 60);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, total);
    state.counters["walkers"] = static_cast<double>(city->getMovingAnimations().size());
    closeCity();
}
BENCHMARK(BM_CityFrameWithAmbientLife)->Unit(benchmark::kMicrosecond);

}  // namespace
