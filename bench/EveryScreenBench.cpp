// Every screen of the main scene's registry and every window of its popup
// hosts, over the sample session: one benchmark per row of the road test's
// table (EveryScreen.h), each iteration opening the row the way its callers
// do, answering its requests with the sample scenario's replies and closing
// it. Counted per row: the time of one open-and-close, the live nodes left
// after it, the text keys shown, whether a wait outlived the sample's answers
// or the closing; a row that fails to open is reported as an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "../tests/Classes/Plugin/RecordingPlatformClient.h"
#include "EveryScreen.h"
#include "SampleSession.h"
#include "Config/LanguageConfig.h"
#include "Plugin/SFSClient.h"
#include "TransportStandIn.h"

namespace {

using every_screen::Outcome;
using every_screen::Row;

const std::vector<Row>& rows() {
    static const std::vector<Row> table = every_screen::everyRow();
    return table;
}

void BM_EveryScreenOpenAndClose(benchmark::State& state, std::size_t index) {
    const Row& row = rows()[index];
    if (!row.skip.empty()) {
        state.SkipWithError(row.skip.c_str());
        return;
    }
    MainScene* scene = sample_session::openSession();
    if (scene == nullptr) {
        state.SkipWithError("the main scene over the sample account was not built");
        sample_session::closeSession();
        return;
    }
    // The loading's pack, which the game reads before the main file.
    LanguageConfig::getInstance()->loadPath(sample_session::assetsFolder() + "/language/loading-en.properties");
    RecordingPlatformClient transport;
    transport.connected = true;
    transport.user = true;
    TransportStandIn useTransport(&transport);
    every_screen::SampleAnswers sample;
    std::string error;
    if (!sample.load(sample_session::assetsFolder() + "/server/scenario.json", error)) {
        state.SkipWithError(error.c_str());
        useTransport.end();
        sample_session::closeSession();
        return;
    }
    // The first opening makes what is made once.
    const Outcome first = every_screen::sweepOne(*scene, row, sample, transport);
    long nodesLeft = 0;
    bool waitLeft = false;
    for (auto _ : state) {
        const Outcome outcome = every_screen::sweepOne(*scene, row, sample, transport);
        nodesLeft += outcome.nodesLeft;
        waitLeft = waitLeft || outcome.waitLeft;
    }
    state.counters["nodes_left"] = static_cast<double>(nodesLeft);
    state.counters["keys_shown"] = static_cast<double>(first.keys.size());
    state.counters["wait_left"] = waitLeft ? 1 : 0;
    state.counters["waits_once_answered"] = first.waitingWhenAnswered ? 1 : 0;
    state.counters["unanswered"] = static_cast<double>(first.unanswered.size());
    if (!first.opened) state.SkipWithError((row.name + " did not open").c_str());
    useTransport.end();
    sample_session::closeSession();
}

const bool registered = [] {
    for (std::size_t i = 0; i < rows().size(); ++i) {
        benchmark::RegisterBenchmark(("BM_EveryScreenOpenAndClose/" + rows()[i].name).c_str(),
                                     BM_EveryScreenOpenAndClose, i)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
