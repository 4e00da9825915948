// A main-scene frame over the sample city while a forced guide step shows
// its highlight (the quest button of the sample's tutorial, dimmed around,
// framed, with its edges and arrow): the target's look-up through the touch
// chain and the overlay's frame work. Against a 1 ms budget.
#include <benchmark/benchmark.h>

#include <memory>

#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "SampleSession.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/MainScene.h"

namespace {

constexpr double kBudgetUs = 1000;
// The sample's step that guides the quest button.
constexpr int kGuidedStep = 1002;

void BM_MainSceneFrameInAForcedGuideStep(benchmark::State& state) {
    MainScene* scene = sample_session::openSession();
    const std::shared_ptr<General> lord = GameUser::getInstance()->getGeneral();
    if (scene == nullptr || lord == nullptr || NewTutorialConfig::getNewTutorialConfig(kGuidedStep) == nullptr) {
        state.SkipWithError("the sample session or its guided step is missing");
        sample_session::closeSession();
        return;
    }
    // A new player whose saved guide step is the guided one: the overlay,
    // made afresh as at a login, resumes there.
    lord->setLevel(1);
    GameUser::getInstance()->setGuide(kGuidedStep);
    scene->removeTouchChainNode(NewTutorialLayer::kTag);
    scene->removeChildByTag(NewTutorialLayer::kTag);
    NewTutorialLayer* guide = scene->getGuideLayer();
    if (guide == nullptr || guide->getTutorialConfig() == nullptr || guide->getTutorialConfig()->getId() != kGuidedStep) {
        state.SkipWithError("the overlay does not resume at the guided step");
        sample_session::closeSession();
        return;
    }
    sample_session::step(3);
    if (!guide->isLimitShowing()) {
        state.SkipWithError("the guided step shows no highlight");
        sample_session::closeSession();
        return;
    }
    double cpuUs = 0;
    for (auto _ : state) {
        const double start = sample_session::threadCpuUs();
        sample_session::step();
        cpuUs += sample_session::threadCpuUs() - start;
    }
    const double frameUs = state.iterations() > 0 ? cpuUs / static_cast<double>(state.iterations()) : 0;
    state.counters["frame_cpu_us"] = frameUs;
    state.counters["budget_share"] = frameUs / kBudgetUs;
    sample_session::closeSession();
}
BENCHMARK(BM_MainSceneFrameInAForcedGuideStep)->Unit(benchmark::kMicrosecond);

}  // namespace
