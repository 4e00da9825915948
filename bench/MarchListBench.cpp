// The march list with 10 busy marches, on the game's own layouts, against the
// frame budget (16.7 ms at 60 frames a second); rows are made for the marches
// in view only:
//   BM_MarchListRefresh   one "ui_march_queues_updated" with the same marches:
//                         the rows are reused and redrawn, none rebuilt
//   BM_MarchListRebuild   the same with one march ended and another started
//                         each time: the rows in view move up by one
//   BM_MarchListFrame     one director frame with the list shown: each row
//                         draws its progress from the player state
// Counters: ms (per iteration), budget_share (of one frame), rows_made (rows
// in view drawn anew per iteration).
//   BM_MarchListAnswerOfThousands  the sample session's main scene with the
//                         list open, an "egmq" answer of 5,000 own marches
//                         through the real handler: the answer's frame
//                         (goal 100 ms), the median frame after with the
//                         list open and, once closed, with the HUD's queue
//                         panel alone; the rows made and the live nodes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>
#include <filesystem>
#include <string>
#include <system_error>

#include "2d/Node.h"
#include "2d/Scene.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "SampleSession.h"
#include "View/MainScene.h"
#include "View/Menu/MarchQueueItemWidget.h"
#include "View/Menu/MarchQueueLayer.h"
#include "base/ReleasePool.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"

namespace {

constexpr int kMarches = 10;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int64_t kNow = 1000000;

// The assets folder beside the build folder the program runs from.
std::string assetsFolder() {
    std::error_code error;
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (int up = 0; up < 5 && !at.empty(); ++up, at = at.parent_path()) {
        const std::filesystem::path candidate = at / "assets";
        if (std::filesystem::exists(candidate / "ui/new/league_main_07_league_war12_1.csb", error)) {
            return candidate.string() + "/";
        }
    }
    return std::string();
}

engine::ValueMap march(int id, int type) {
    return {{"id", id},
            {"uid", "bench"},
            {"status", 1},
            {"march_type", type},
            {"starttime", static_cast<int64_t>(kNow - 60000)},
            {"endtime", static_cast<int64_t>(kNow + 600000)},
            {"nickname", "Lord"},
            {"head", 3},
            {"general", 1},
            {"to_server", 1},
            {"endX", 100 + id},
            {"endY", 200 + id},
            {"target_map_type", 5},
            {"march_content", engine::ValueMap{{"101", 5000}, {"102", 7000}}}};
}

// The kinds of ten marches: on the way, holding, returning and in a rally.
constexpr int kTypes[kMarches] = {6, 3, 5, 10, 1, 13, 2, 7, 16, 21};

struct ListStage {
    bool open() {
        const std::string assets = assetsFolder();
        if (assets.empty()) return false;
        engine::Engine::reset();
        engine::Clock::useManualClock(kNow);
        engine::FileUtils::getInstance().setSearchPaths({assets});
        // The rows show their texts, not their keys.
        LanguageConfig::getInstance()->loadPath(assets + "language/en.properties");
        engine::Director& director = engine::Director::getInstance();
        engine::GlView* view = engine::GlView::create("bench", 640, 1136);
        director.setGlView(view);
        view->setDesignResolutionSize(640, 1136, engine::ResolutionPolicy::FixedWidth);
        scene = engine::Scene::create();
        director.runWithScene(scene);
        // The pictures of the rows, as the game's loaded sheets give them.
        engine::Texture* texture = engine::Texture::createWithSize("bench-icons", 32, 32);
        for (const char* name : {"scout_icon", "recall_icon", "armies_icon", "encamp_icon", "trade_icon", "war_icon",
                                 "lord_3_head", "iron_icon"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), std::string(name) + ".png");
        }
        GameUser* user = GameUser::getInstance();
        user->resetAllData();
        user->setId("bench");
        user->setTimeDiff(0);
        for (int i = 0; i < kMarches; ++i) user->addMarchQueue(march(i + 1, kTypes[i]));
        list = MarchQueueLayer::create();
        if (list == nullptr) return false;
        scene->addChild(list, 180, 180);
        list->doUpdateMarchQueues();
        director.step(1.0f / 60);
        // Every march listed, rows made for those in view.
        return list->getListedMarches().size() == static_cast<std::size_t>(kMarches) && !list->getRows().empty();
    }
    ~ListStage() {
        GameUser::getInstance()->resetAllData();
        engine::Engine::reset();
    }

    engine::Scene* scene = nullptr;
    MarchQueueLayer* list = nullptr;
};

void report(benchmark::State& state, double totalMs, double rowsMade) {
    const double iterations = static_cast<double>(state.iterations());
    state.counters["ms"] = totalMs / iterations;
    state.counters["budget_share"] = totalMs / iterations / kFrameMs;
    state.counters["rows_made"] = rowsMade / iterations;
}

void BM_MarchListRefresh(benchmark::State& state) {
    ListStage stage;
    if (!stage.open()) {
        state.SkipWithError("the march list could not be opened on the game's layouts");
        return;
    }
    double totalMs = 0;
    double made = 0;
    for (auto _ : state) {
        MarchQueueItemWidget* first = stage.list->getRows().begin()->second;
        const auto start = std::chrono::steady_clock::now();
        engine::NotificationCenter::getInstance().postNotification("ui_march_queues_updated");
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (stage.list->getRows().begin()->second != first) made += static_cast<double>(stage.list->getRows().size());
    }
    report(state, totalMs, made);
}
BENCHMARK(BM_MarchListRefresh);

void BM_MarchListRebuild(benchmark::State& state) {
    ListStage stage;
    if (!stage.open()) {
        state.SkipWithError("the march list could not be opened on the game's layouts");
        return;
    }
    GameUser* user = GameUser::getInstance();
    int next = kMarches + 1;
    double totalMs = 0;
    double made = 0;
    for (auto _ : state) {
        // The oldest busy march ends and a new one starts: same count, other ids.
        engine::ValueMap ended = march(next - kMarches, kTypes[0]);
        ended["status"] = 0;
        user->addMarchQueue(ended);
        user->addMarchQueue(march(next, kTypes[next % kMarches]));
        ++next;
        const auto start = std::chrono::steady_clock::now();
        stage.list->doUpdateMarchQueues();
        engine::ReleasePool::getInstance().drain();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        made += static_cast<double>(stage.list->getRows().size());
    }
    report(state, totalMs, made);
}
BENCHMARK(BM_MarchListRebuild);

void BM_MarchListFrame(benchmark::State& state) {
    ListStage stage;
    if (!stage.open()) {
        state.SkipWithError("the march list could not be opened on the game's layouts");
        return;
    }
    engine::Director& director = engine::Director::getInstance();
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        director.step(1.0f / 60);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, totalMs, 0);
}
BENCHMARK(BM_MarchListFrame);

// The median of `frames` director frames, in ms.
double medianFrameMs(int frames) {
    std::vector<double> ms;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        sample_session::director().step(sample_session::kFrame);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void BM_MarchListAnswerOfThousands(benchmark::State& state) {
    constexpr int kThousands = 5000;
    MainScene* scene = sample_session::openSession();
    if (scene == nullptr) {
        state.SkipWithError("the sample session could not be opened");
        return;
    }
    scene->showMarchQueueLayer();
    sample_session::step(2);
    auto* list = dynamic_cast<MarchQueueLayer*>(scene->getChildByTag(180));
    if (list == nullptr) {
        state.SkipWithError("the march list did not open");
        sample_session::closeSession();
        return;
    }
    const std::string owner = GameUser::getInstance()->getId();
    const int64_t now = GameUser::correctedNow();
    engine::ValueVector marches;
    for (int id = 1; id <= kThousands; ++id) {
        engine::ValueMap record = march(id, kTypes[id % kMarches]);
        record["uid"] = owner;
        record["starttime"] = now - 60000 - id;
        record["endtime"] = now + 3600000;
        marches.push_back(engine::Value(std::move(record)));
    }
    const std::size_t nodesBefore = engine::Node::liveNodeCount();
    double answerMs = 0;
    for (auto _ : state) {
        auto message = std::make_shared<const engine::Value>(engine::ValueMap{
            {"cmd", "egmq"}, {"params", engine::Value(engine::ValueMap{{"march_queue", engine::Value(marches)}})}});
        const auto start = std::chrono::steady_clock::now();
        ExtensionHandler::getInstance()->handleShared(message);
        MTNotificationQueue::getInstance()->doPostUINotifications();
        sample_session::director().step(sample_session::kFrame);
        answerMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["answer_ms"] = answerMs;
    state.counters["listed"] = static_cast<double>(list->getListedMarches().size());
    state.counters["rows"] = static_cast<double>(list->getRows().size());
    state.counters["nodes_added"] =
        static_cast<double>(engine::Node::liveNodeCount()) - static_cast<double>(nodesBefore);
    state.counters["list_frame_ms"] = medianFrameMs(60);
    scene->closeMarchQueueLayer();
    sample_session::step(2);
    state.counters["city_frame_ms"] = medianFrameMs(60);
    sample_session::closeSession();
}
BENCHMARK(BM_MarchListAnswerOfThousands)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
