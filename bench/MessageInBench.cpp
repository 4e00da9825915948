// A server message's whole way in: JSON text to a value map, the dispatch by
// code and a handler that does nothing; against the JSON library's own parse
// into its document, and against another JSON library, on a large login-like
// answer and a small answer.
//
// The side-by-side benchmarks time the contenders in turns inside one loop and
// print medians and ratios as counters (times in microseconds or nanoseconds):
//   BM_AnswerSideBySide: ours_us, rapidjson_us, simdjson_us, ours_per_rapidjson
//     (goal: large at most 0.7, small at most 1, in the release preset and
//     a plain -O3 build alike), ours_allocs (goal: large 1),
//     rapidjson_allocs, ours_alloc_per_text (bytes allocated per byte of
//     text), ours_arena_per_text (bytes of the answer's arena per byte of
//     text: its first block has 6, and 2 KB at the least; more means the
//     answer outgrew it),
//     to_gl_us and to_gl_allocs (the parse, the dispatch and the base
//     handler's hand-over to the GL thread, run there).
//   BM_WideObjectSideBySide: ns per member of one object of 1,000 and of
//     1,000,000 members, and growth = the second over the first (goal: at most 2).
// Allocations are the calls of operator new and of posix_memalign, which the
// huge blocks of 2 MB and more come from. A small answer takes the arena
// block its thread kept from the one before. The
// answers' member names run to 16 characters and more, as the server's do
// ("request_soldier_nums"); in the side-by-side both parsers start each turn
// warm (what each keeps from one answer to the next).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <simdjson.h>

#include "AllocationCount.h"
#include "core/Director.h"

#include "Logic/ResponseHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Log.h"
#include "base/Value.h"
#include "Smoke.h"

namespace {

// The base's own way: the status rule and the hand-over to the GL thread.
class PassingHandler : public ResponseHandler {
public:
    void onSuccess(const engine::ValueMap& params) override { benchmark::DoNotOptimize(params.size()); }
    void onError(int, const engine::ValueMap&) override {}
};

class IdleHandler : public ResponseHandler {
public:
    void handle(const engine::ValueMap& params) override { benchmark::DoNotOptimize(params.size()); }
    void onSuccess(const engine::ValueMap&) override {}
    void onError(int, const engine::ValueMap&) override {}
};

// About 200 KB in the shape of the login answer: the player, the city's
// buildings, queues, troops, items, heroes and mails.
std::string loginAnswer() {
    std::string s = R"({"cmd":"elogin","params":{"response_status":200,"server_time":1718000000123,)";
    s += R"("user":{"uid":"u123456789","name":"Lord Arthur","level":25,"vip_level":6,"gold":123456789,)";
    s += R"("power":98765432,"alliance_id":"a998877","exp":0.75,"lang":"en","avatar":"head_03",)";
    s += R"("alliance_help_times_today":3,"daily_quest_refresh_time":1718040000000},)";
    s += R"("buildings":[)";
    for (int i = 0; i < 520; ++i) {
        if (i) s += ',';
        s += "{\"id\":" + std::to_string(1000 + i) + ",\"item_id\":" + std::to_string(21000 + i % 30) +
             ",\"level\":" + std::to_string(i % 25 + 1) + ",\"pos\":" + std::to_string(i) +
             ",\"state\":" + std::to_string(i % 3) + ",\"upgrade_start_time\":1718000000000" +
             ",\"upgrade_end_time\":1718003600000,\"request_soldier_nums\":" + std::to_string(i * 5) +
             ",\"help\":" + (i % 2 ? "true" : "false") + "}";
    }
    s += R"(],"troops":{)";
    for (int i = 0; i < 160; ++i) {
        if (i) s += ',';
        s += "\"" + std::to_string(300000 + i) + "\":{\"count\":" + std::to_string(i * 137) +
             ",\"wounded_soldier_nums\":" + std::to_string(i * 3) + ",\"attack\":" + std::to_string(10.5 + i) + "}";
    }
    s += R"(},"items":[)";
    for (int i = 0; i < 900; ++i) {
        if (i) s += ',';
        s += "{\"item_id\":" + std::to_string(500000 + i) + ",\"count\":" + std::to_string(i % 99 + 1) +
             ",\"expire_time_seconds\":-1,\"new\":false}";
    }
    s += R"(],"mails":[)";
    for (int i = 0; i < 330; ++i) {
        if (i) s += ',';
        s += "{\"mail_id\":\"m" + std::to_string(900000000 + i) +
             "\",\"type\":4,\"title\":\"Battle report from the western border\",\"sender\":\"Lady Eleanor\"," +
             "\"read\":" + (i % 4 ? "true" : "false") + ",\"time\":1717990000000,\"attachment_rewards\":[" +
             std::to_string(i) + "," + std::to_string(i + 1) + "," + std::to_string(i + 2) +
             "],\"content\":\"Our troops returned with \\\"glory\\\" and 12,500 food\\nand wood.\"}";
    }
    s += R"(],"queues":[)";
    for (int i = 0; i < 80; ++i) {
        if (i) s += ',';
        s += "{\"qid\":" + std::to_string(i) + ",\"type\":" + std::to_string(i % 6) +
             ",\"start\":1718000000000,\"end\":1718000900000,\"speedup_item_factor\":1.25,\"item\":\"speedup_5m\"}";
    }
    s += "]}}";
    return s;
}

std::string smallAnswer() {
    return R"({"cmd":"egral","params":{"response_status":200,"alliance_gift_item_id":"g77881","rewards":[)"
           R"({"id":200101,"count":5},{"id":200205,"count":1}],"alliance_id":"a998877",)"
           R"("request_soldier_nums":120,"time":1718000000123,"ok":true}})";
}

const std::string& text(int which) {
    static const std::string large = loginAnswer();
    static const std::string small = smallAnswer();
    return which ? large : small;
}

void registerHandlers() {
    static const bool done = [] {
        ExtensionHandler::getInstance()->addHandler("elogin", std::make_shared<IdleHandler>());
        ExtensionHandler::getInstance()->addHandler("egral", std::make_shared<IdleHandler>());
        return true;
    }();
    (void)done;
}

void label(benchmark::State& state) {
    const std::string& json = text(static_cast<int>(state.range(0)));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
    state.SetLabel((state.range(0) ? "large " : "small ") + std::to_string(json.size()) + " B");
}

void BM_MessageWayIn(benchmark::State& state) {
    registerHandlers();
    const std::string& json = text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const engine::Value message = RapidJSONUtil::getValueFromJsonString(json);
        ExtensionHandler::getInstance()->handle(message.asValueMap());
    }
    label(state);
}

// The conversion alone, without the dispatch.
void BM_JsonToValue(benchmark::State& state) {
    const std::string& json = text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const engine::Value message = RapidJSONUtil::getValueFromJsonString(json);
        benchmark::DoNotOptimize(message.getType());
    }
    label(state);
}

void BM_LibraryDocumentParse(benchmark::State& state) {
    const std::string& json = text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(json.c_str());
        benchmark::DoNotOptimize(document.HasParseError());
    }
    label(state);
}

void BM_OtherLibraryParse(benchmark::State& state) {
    const std::string& json = text(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(json);
        benchmark::DoNotOptimize(document.size());
    }
    label(state);
}

void BM_SimdjsonParse(benchmark::State& state) {
    const std::string& json = text(static_cast<int>(state.range(0)));
    const simdjson::padded_string padded(json);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        const auto error = parser.parse(padded).get(root);
        benchmark::DoNotOptimize(error);
    }
    label(state);
}

using Clock = std::chrono::steady_clock;

template <typename Job>
double nanosOf(Job&& job) {
    const auto start = Clock::now();
    job();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The whole way in to the GL thread as the client takes it: parse, the
// dispatch of the shared answer, the handler's hand-over and the GL thread's
// run of it.
void toGlThread(const std::string& json) {
    ExtensionHandler::getInstance()->handleShared(
        std::make_shared<const engine::Value>(RapidJSONUtil::getValueFromJsonString(json)));
    engine::Director::getInstance().getScheduler().update(0);
}

void BM_AnswerSideBySide(benchmark::State& state) {
    const int which = static_cast<int>(state.range(0));
    const std::string& json = text(which);
    // The base handler logs every answer's clock.
    const engine::LogSink previousSink = engine::Log::setSink([](engine::LogLevel, const std::string&) {});
    const char* code = which ? "elogin" : "egral";
    ExtensionHandler::getInstance()->addHandler(code, std::make_shared<PassingHandler>());
    const simdjson::padded_string padded(json);
    simdjson::dom::parser parser;
    // Every parser starts each turn warm, as on the client's network thread:
    // ours keeps its thread's scratch and small block, RapidJSON one document
    // whose parse stack stays and whose pool is cleared for the next answer,
    // simdjson its parser.
    rapidjson::Document document;
    const auto rapidParse = [&] {
        document.SetNull();
        document.GetAllocator().Clear();
        document.Parse(json.c_str());
        benchmark::DoNotOptimize(document.HasParseError());
    };
    rapidParse();
    benchmark::DoNotOptimize(RapidJSONUtil::getValueFromJsonString(json).getType());
    // Repeats per turn, so that a turn lasts long enough for the clock.
    const int repeats = which ? 1 : 200;
    std::vector<double> ours, rapid, simd, toGl;
    for (auto _ : state) {
        ours.push_back(nanosOf([&] {
            for (int i = 0; i < repeats; ++i) {
                const engine::Value message = RapidJSONUtil::getValueFromJsonString(json);
                benchmark::DoNotOptimize(message.getType());
            }
        }) / repeats);
        rapid.push_back(nanosOf([&] {
            for (int i = 0; i < repeats; ++i) rapidParse();
        }) / repeats);
        simd.push_back(nanosOf([&] {
            for (int i = 0; i < repeats; ++i) {
                simdjson::dom::element root;
                const auto error = parser.parse(padded).get(root);
                benchmark::DoNotOptimize(error);
            }
        }) / repeats);
        toGl.push_back(nanosOf([&] {
            for (int i = 0; i < repeats; ++i) toGlThread(json);
        }) / repeats);
    }
    const bench::Allocations oursAllocs = bench::allocationsOf([&] {
        const engine::Value message = RapidJSONUtil::getValueFromJsonString(json);
        benchmark::DoNotOptimize(message.getType());
    });
    std::size_t arenaBytes = 0;
    {
        const engine::Value message = RapidJSONUtil::getValueFromJsonString(json);
        const engine::ValueArena* arena = message.asValueMap().get_allocator().arena();
        arenaBytes = arena != nullptr ? arena->reserved() : 0;
    }
    const bench::Allocations rapidAllocs = bench::allocationsOf(rapidParse);
    const bench::Allocations glAllocs = bench::allocationsOf([&] { toGlThread(json); });
    ExtensionHandler::getInstance()->addHandler(code, std::make_shared<IdleHandler>());
    engine::Log::setSink(previousSink);
    state.counters["ours_us"] = median(ours) / 1000;
    state.counters["rapidjson_us"] = median(rapid) / 1000;
    state.counters["simdjson_us"] = median(simd) / 1000;
    state.counters["ours_per_rapidjson"] = median(ours) / median(rapid);
    state.counters["ours_allocs"] = static_cast<double>(oursAllocs.count);
    state.counters["rapidjson_allocs"] = static_cast<double>(rapidAllocs.count);
    state.counters["ours_alloc_per_text"] = static_cast<double>(oursAllocs.bytes) / static_cast<double>(json.size());
    state.counters["ours_arena_per_text"] = static_cast<double>(arenaBytes) / static_cast<double>(json.size());
    state.counters["to_gl_us"] = median(toGl) / 1000;
    state.counters["to_gl_allocs"] = static_cast<double>(glAllocs.count);
    state.SetLabel((which ? "large " : "small ") + std::to_string(json.size()) + " B");
}

// {"m0":0,"m1":1,...}: one object of n members.
std::string wideObject(int members) {
    std::string s = "{";
    for (int i = 0; i < members; ++i) {
        if (i) s += ',';
        s += "\"m" + std::to_string(i) + "\":" + std::to_string(i);
    }
    s += '}';
    return s;
}

void BM_WideObjectSideBySide(benchmark::State& state) {
    constexpr int kSmall = 1000;
    static const int kLarge = bench_smoke::size(1000000, 10000);
    static const std::string small = wideObject(kSmall);
    static const std::string large = wideObject(kLarge);
    // The small object parsed this often per turn, for as many members as the large one.
    const int kRepeats = kLarge / kSmall;
    std::vector<double> oursSmall, oursLarge, rapidSmall, rapidLarge;
    for (auto _ : state) {
        oursSmall.push_back(nanosOf([&] {
            for (int i = 0; i < kRepeats; ++i) {
                const engine::Value v = RapidJSONUtil::getValueFromJsonString(small);
                benchmark::DoNotOptimize(v.getType());
            }
        }) / (double(kRepeats) * kSmall));
        oursLarge.push_back(nanosOf([&] {
            const engine::Value v = RapidJSONUtil::getValueFromJsonString(large);
            benchmark::DoNotOptimize(v.getType());
        }) / kLarge);
        rapidSmall.push_back(nanosOf([&] {
            for (int i = 0; i < kRepeats; ++i) {
                rapidjson::Document document;
                document.Parse(small.c_str());
                benchmark::DoNotOptimize(document.HasParseError());
            }
        }) / (double(kRepeats) * kSmall));
        rapidLarge.push_back(nanosOf([&] {
            rapidjson::Document document;
            document.Parse(large.c_str());
            benchmark::DoNotOptimize(document.HasParseError());
        }) / kLarge);
    }
    state.counters["ours_ns_1k"] = median(oursSmall);
    state.counters["ours_ns_1m"] = median(oursLarge);
    state.counters["ours_growth"] = median(oursLarge) / median(oursSmall);
    state.counters["rapidjson_ns_1k"] = median(rapidSmall);
    state.counters["rapidjson_ns_1m"] = median(rapidLarge);
    state.counters["rapidjson_growth"] = median(rapidLarge) / median(rapidSmall);
}

}  // namespace

BENCHMARK(BM_AnswerSideBySide)->Arg(0)->Arg(1)->Iterations(bench_smoke::size(301, 3));
BENCHMARK(BM_WideObjectSideBySide)->Iterations(bench_smoke::size(7, 1))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimdjsonParse)->Arg(0)->Arg(1);
BENCHMARK(BM_MessageWayIn)->Arg(0)->Arg(1);
BENCHMARK(BM_JsonToValue)->Arg(0)->Arg(1);
BENCHMARK(BM_LibraryDocumentParse)->Arg(0)->Arg(1);
BENCHMARK(BM_OtherLibraryParse)->Arg(0)->Arg(1);
