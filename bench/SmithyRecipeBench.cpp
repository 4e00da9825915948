// The smithy's recipe list and equipment bag at their sizes in play.
//   BM_SmithyRecipeSort: a category of 100 recipes, each needing four pieces
//     of one of five material kinds against a stock of 500 stacks, judged and
//     sorted as an equipment data update does (the requirement cache emptied
//     first, so every recipe's stock walk runs once per sort).
//   BM_SmithyBagScroll: a bag of 200 pieces (limit 200, 50 slot rows and the
//     three locked rows) scrolled top to bottom and round again by 100 points
//     a frame; rows are reused.
// Both against the 1 ms frame budget.
//
// Counters:
//   recipes, stacks      the sizes sorted over
//   rows_made            bag rows the table had to make (the rest reused)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/LanguageConfig.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "View/Building/NewIronSmith/InventoryItemTableViewLayer.h"
#include "View/Building/NewIronSmith/RecipeItemWidget.h"
#include "View/Building/NewIronSmith/RecipeLayer.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "Smoke.h"

namespace {

constexpr int kRecipes = 100;
constexpr int kStacks = 500;
constexpr int kPieces = 200;
constexpr float kStepPerFrame = 100;

std::string assetsFolder() {
    for (const std::filesystem::path& candidate :
         {std::filesystem::path(__FILE__).parent_path() / ".." / "assets", std::filesystem::path("assets"),
          std::filesystem::path("../assets"), std::filesystem::path("../../assets")}) {
        if (std::filesystem::exists(candidate / "ui")) return candidate.string() + "/";
    }
    return "assets/";
}

engine::Scene* startScene() {
    engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    engine::Engine::reset();
    engine::Clock::useManualClock(0);
    const std::string assets = assetsFolder();
    engine::FileUtils::getInstance().setSearchPaths({assets});
    LanguageConfig::getInstance()->loadPath(assets + "language/en.properties");
    engine::Director& director = engine::Director::getInstance();
    engine::GlView* view = engine::GlView::create("bench", 640, 1136);
    director.setGlView(view);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    return scene;
}

void BM_SmithyRecipeSort(benchmark::State& state) {
    startScene();
    EquipmentDataManager* store = EquipmentDataManager::getInstance();
    store->resetAllData();
    engine::ValueVector stacks;
    for (int i = 0; i < kStacks; ++i) {
        const int id = 60000 + i;
        MaterialDesc::addMaterialDesc({{"id", id}, {"type", 1 + i % 5}, {"color", i % 6}, {"name", "M"}, {"icon", "i"}});
        stacks.push_back(engine::Value(
            engine::ValueMap{{"id", i + 1}, {"uid", "u"}, {"material_id", id}, {"material_nums", i % 3}}));
    }
    store->addMaterialDatas(stacks);
    std::vector<int> recipes;
    for (int i = 0; i < kRecipes; ++i) {
        const int id = 90000 + i;
        EquipmentConfig::addEquipmentConfig({{"id", id}, {"type", 1}, {"level", i % 40}, {"gold", 100 * i},
                                             {"material", std::to_string(1 + i % 5)}, {"num", "4"}});
        recipes.push_back(id);
    }
    for (auto _ : state) {
        RecipeItemWidget::resetRequirements();
        std::vector<int> sorted = recipes;
        std::sort(sorted.begin(), sorted.end(), RecipeTableViewLayer::recipeBefore);
        benchmark::DoNotOptimize(sorted.data());
    }
    state.counters["recipes"] = kRecipes;
    state.counters["stacks"] = kStacks;
    RecipeItemWidget::resetRequirements();
    store->resetAllData();
    engine::Engine::reset();
}

// Counts the rows the bag makes.
class CountingBag : public InventoryItemTableViewLayer {
public:
    static CountingBag* create() { return engine::initAutoreleased(new CountingBag()); }
    engine::Widget* createItem(int32_t index) override {
        ++rowsMade;
        return InventoryItemTableViewLayer::createItem(index);
    }
    long rowsMade = 0;
};

void BM_SmithyBagScroll(benchmark::State& state) {
    engine::Scene* scene = startScene();
    EquipmentDataManager* store = EquipmentDataManager::getInstance();
    store->resetAllData();
    EquipmentConfig::addEquipmentConfig({{"id", 91000}, {"type", 1}, {"level", 5}, {"icon", "icon_equipment_0100"}});
    engine::ValueVector pieces;
    for (int i = 0; i < kPieces; ++i) {
        pieces.push_back(engine::Value(engine::ValueMap{{"id", i + 1}, {"uid", "u"}, {"equipment_id", 91000},
                                                        {"equipment_quality", i % 6}, {"equipment_status", 0}}));
    }
    store->addEquipmentDatas(pieces);
    GameUser::getInstance()->setEquipmentBagLimit(kPieces);
    CountingBag* bag = CountingBag::create();
    scene->addChild(bag);
    bag->updateEquipments();
    engine::Director& director = engine::Director::getInstance();
    director.step(1.0f / 60);
    engine::TableView* table = bag->getTableView();
    const float top = table->getContentOffset().y;
    float y = top;
    for (auto _ : state) {
        y += kStepPerFrame;
        if (y > 0) y = top;
        table->setContentOffset(engine::Vec2(0, y));
        director.step(1.0f / 60);
    }
    state.counters["rows"] = static_cast<double>(bag->getRows().size());
    state.counters["rows_made"] = static_cast<double>(bag->rowsMade);
    store->resetAllData();
    engine::Engine::reset();
}

BENCHMARK(BM_SmithyRecipeSort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmithyBagScroll)->Iterations(bench_smoke::size(5000, 100))->Unit(benchmark::kMicrosecond);

}  // namespace
