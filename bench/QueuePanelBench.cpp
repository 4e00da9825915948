// The queue panel of the head-up display over full stores: its per-frame
// work with 12 running rows and idle slots (completion test, rows rebuilt,
// layout, every row redrawn), the drawing of one row, and a check that a
// frame which changes nothing makes no row widget. The frame budget is
// 16.7 ms (60 frames a second).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "2d/Layer.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "AllocationCount.h"
#include "Config/LanguageConfig.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/World/MarchQueue.h"
#include "SampleSession.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"

namespace {

constexpr int64_t kNow = 2000000000000;
constexpr int64_t kHour = 3600000;
constexpr double kFrameBudgetUs = 1e6 / 60;

// The panel's layouts, as the game ships them, in a folder the benchmark removes again.
const std::map<std::string, std::string> kLayouts = {
    {"renwumianban_new1", R"({"kind":"Layout","name":"root","size":[300,600],"children":[{"kind":"Layout","name":"bg","size":[300,600]}]})"},
    {"renwumianban_new2", R"({"kind":"Layout","name":"root","size":[90,70],"children":[{"kind":"Layout","name":"Panel_1","size":[90,70],"children":[{"kind":"Layout","name":"bg","size":[90,70]}]},{"kind":"Text","name":"Label_text","position":[5,25],"text":"","fontSize":18,"size":[80,20]}]})"},
    {"renwumianban_new3", R"({"kind":"Layout","name":"root","size":[300,30],"children":[{"kind":"Text","name":"Label_text","position":[100,5],"text":"","fontSize":18,"size":[150,20]}]})"},
    {"renwumianban_new4", R"({"kind":"Layout","name":"root","size":[70,70],"children":[{"kind":"Button","name":"Button_kuang","position":[35,35],"size":[64,64],"images":{"normal":{"frame":"idle_build_icon1.png"}}}]})"},
    {"building_renwumianban_2", R"({"kind":"Layout","name":"root","size":[300,50],"children":[{"kind":"Layout","name":"Panel_1","size":[300,50],"children":[{"kind":"ImageView","name":"Image_6","position":[25,25],"size":[40,40]},{"kind":"Text","name":"Label_name1","position":[55,28],"text":"","fontSize":18,"size":[150,20]},{"kind":"LoadingBar","name":"ProgressBar_1","position":[140,10],"size":[170,12]},{"kind":"LoadingBar","name":"ProgressBar_2","position":[140,10],"size":[170,12]},{"kind":"LoadingBar","name":"ProgressBar_3","position":[140,10],"size":[170,12]},{"kind":"Text","name":"Label_time1","position":[140,10],"text":"","fontSize":18,"size":[100,16]},{"kind":"Button","name":"Button_bt1","position":[262,25],"size":[72,40],"images":{"normal":{"frame":"mianban_icon_button_b.png"}},"title":{"text":"","fontSize":16}}]},{"kind":"Layout","name":"Panel_2","size":[300,50],"visible":false,"children":[{"kind":"ImageView","name":"Image_6","position":[25,25],"size":[40,40]},{"kind":"Text","name":"Label_19","position":[55,18],"text":"","fontSize":18,"size":[200,20]}]}]})"},
};

class LayoutFolder {
public:
    LayoutFolder() : root_(std::filesystem::temp_directory_path() / "kc_queue_panel_bench") {
        std::filesystem::create_directories(root_ / "ui/new");
        for (const auto& layout : kLayouts) std::ofstream(root_ / "ui/new" / (layout.first + ".csb")) << layout.second;
    }
    // After the engine's reset, which forgets the search paths; the rows' texts
    // are the game's.
    void use() const {
        engine::FileUtils::getInstance().setSearchPaths({root_.string() + "/"});
        LanguageConfig::getInstance()->loadPath(sample_session::assetsFolder() + "/language/en.properties");
    }
    ~LayoutFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

private:
    std::filesystem::path root_;
};

// 60 buildings, 10 builders (2 busy), 4 research queues (2 busy), the forge,
// 6 training queues (3 busy), the hospital, 4 trap queues (2 busy) and 10
// marches (1 on its way, the others camping or gathering): 12 running rows
// and one idle slot (no academy or barracks stands).
void fillStores() {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    GameUser* user = GameUser::getInstance();
    user->setId("lord-1");
    user->setFreeTime(300);
    for (int i = 1; i <= 60; ++i) {
        city->addBuilding({{"id", i}, {"uid", "lord-1"}, {"pos", i}, {"itemid", i == 1 ? 100000 : 101800},
                           {"level", 1 + i % 3}, {"status", i <= 2 ? 1 : 0}, {"updatetime", "1700000000"}});
    }
    auto times = [](const std::shared_ptr<IQueue>& queue, int i) {
        queue->setStartTime(kNow - (i + 1) * 1000);
        queue->setEndTime(kNow + kHour);
    };
    for (int i = 1; i <= 10; ++i) {
        city->addBuildingQueue({{"id", i}, {"uid", "lord-1"}, {"type", 0}, {"building_id", i <= 2 ? i : 0},
                                {"status", i <= 2 ? 1 : 0}, {"help_id", -1}});
        if (i <= 2) times(city->getBuildingQueue(i), i);
    }
    for (int i = 1; i <= 4; ++i) {
        city->addResearchQueue({{"id", 20 + i}, {"uid", "lord-1"}, {"type", 0}, {"techid", 20000 + i},
                                {"status", i <= 2 ? 1 : 0}});
        if (i <= 2) times(city->getResearchQueue(20 + i), 10 + i);
    }
    std::shared_ptr<EquipmentForgeQueue> forge = EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
    forge->setId(31);
    forge->setStatus(1);
    times(forge, 20);
    for (int i = 1; i <= 6; ++i) {
        user->addTrainingQueue({{"id", 40 + i}, {"uid", "lord-1"}, {"soldier_id", 1001}, {"soldier_nums", 1200},
                                {"process", 0}, {"status", i <= 3 ? 1 : 0}});
        if (i <= 3) times(user->getTrainingQueue(40 + i), 30 + i);
    }
    user->addHospitalQueue({{"queue_id", 51}, {"uid", "lord-1"}, {"process", 0}, {"status", 1},
                            {"content", engine::ValueMap{{"1001", 40}, {"1002", 1000}}}, {"help_id", -1}});
    times(user->getHospitalQueue(), 40);
    for (int i = 1; i <= 4; ++i) {
        user->addTrapQueue({{"id", 60 + i}, {"uid", "lord-1"}, {"trap_id", 5001}, {"trap_nums", 30}, {"process", 0},
                            {"status", i <= 2 ? 1 : 0}});
        if (i <= 2) times(user->getTrapQueue(60 + i), 50 + i);
    }
    for (int i = 1; i <= 10; ++i) {
        user->addMarchQueue({{"id", 70 + i}, {"uid", "lord-1"}, {"march_type", i == 1 ? 1 : (i % 2 ? 13 : 5)},
                             {"status", 1}});
        times(user->getMarchQueue(70 + i), 60 + i);
    }
}

QueuePanelWidget* startPanel(const LayoutFolder& folder) {
    engine::Engine::reset();
    folder.use();
    engine::Clock::useManualClock(kNow);
    engine::GlView* view = engine::GlView::create("bench", 640, 1136);
    view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
    engine::Director::getInstance().setGlView(view);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance().runWithScene(scene);
    // The icons and buttons come from the game's sprite sheets.
    engine::Texture* sheet = engine::Texture::createWithSize("queue_sheet", 256, 256);
    for (const char* frame : {"build_icon.png", "research_icon.png", "crafting_icon.png", "train_icon.png",
                              "heal_icon.png", "trap_icon.png", "armies_icon.png", "mianban_icon_button_b.png",
                              "mianban_icon_button_b0.png", "idle_build_icon1.png", "idle_build_icon2.png"}) {
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, 40, 40)), frame);
    }
    GameUser::getInstance()->resetAllData();
    fillStores();
    engine::Layer* hud = engine::Layer::create();
    scene->addChild(hud);
    QueuePanelWidget* panel = QueuePanelWidget::create();
    hud->addChild(panel);
    panel->setBaseHeight(1000);
    // The frame's own scheduling is left out: the benchmark calls the update.
    panel->unscheduleUpdate();
    return panel;
}

// One frame of the panel: due completions, rows rebuilt from the stores,
// layout, 12 rows and 2 idle slots redrawn, the fold animation.
void BM_QueuePanelFrame12Rows(benchmark::State& state) {
    LayoutFolder folder;
    QueuePanelWidget* panel = startPanel(folder);
    panel->update(1.0f / 60);
    const std::map<std::string, engine::Widget*> pool = panel->getQueueWidgets();
    const bench::Allocations perFrame = bench::allocationsOf([&] { panel->update(1.0f / 60); });
    for (auto _ : state) {
        panel->update(1.0f / 60);
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = static_cast<double>(panel->getQueueInfos().size());
    state.counters["idle_slots"] = static_cast<double>(panel->getIdleQueueInfos().size());
    state.counters["allocs_per_frame"] = static_cast<double>(perFrame.count);
    // 1 when every row kept its pooled widget.
    state.counters["rows_reused"] = panel->getQueueWidgets() == pool ? 1 : 0;
    state.counters["budget_us"] = kFrameBudgetUs;
    engine::Engine::reset();
}
BENCHMARK(BM_QueuePanelFrame12Rows)->Unit(benchmark::kMicrosecond);

// The drawing of one running row that changes nothing (its name animation
// runs, its button keeps its colour).
void BM_QueuePanelDrawRow(benchmark::State& state) {
    LayoutFolder folder;
    QueuePanelWidget* panel = startPanel(folder);
    panel->update(1.0f / 60);
    QueueInfo info = panel->getQueueInfos().front();
    engine::Widget* row = panel->getQueueWidget(info);
    const int count = static_cast<int>(panel->getQueueInfos().size());
    for (auto _ : state) {
        panel->updateQueue(row, info, 0, count, false);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_draw"] =
        static_cast<double>(bench::allocationsOf([&] { panel->updateQueue(row, info, 0, count, false); }).count);
    engine::Engine::reset();
}
BENCHMARK(BM_QueuePanelDrawRow)->Unit(benchmark::kMicrosecond);

}  // namespace
