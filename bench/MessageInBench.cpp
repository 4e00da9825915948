// A server message's whole way in: JSON text to a value map, the dispatch by
// code and a handler that does nothing; against the JSON library's own parse
// into its document, and against another JSON library, on a large login-like
// answer and a small answer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>

#include "Logic/ResponseHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Value.h"

namespace {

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
    s += R"("power":98765432,"alliance_id":"a998877","exp":0.75,"lang":"en","avatar":"head_03"},)";
    s += R"("buildings":[)";
    for (int i = 0; i < 520; ++i) {
        if (i) s += ',';
        s += "{\"id\":" + std::to_string(1000 + i) + ",\"item_id\":" + std::to_string(21000 + i % 30) +
             ",\"level\":" + std::to_string(i % 25 + 1) + ",\"pos\":" + std::to_string(i) +
             ",\"state\":" + std::to_string(i % 3) + ",\"start_time\":1718000000000,\"end_time\":1718003600000" +
             ",\"help\":" + (i % 2 ? "true" : "false") + "}";
    }
    s += R"(],"troops":{)";
    for (int i = 0; i < 160; ++i) {
        if (i) s += ',';
        s += "\"" + std::to_string(300000 + i) + "\":{\"count\":" + std::to_string(i * 137) +
             ",\"wounded\":" + std::to_string(i * 3) + ",\"attack\":" + std::to_string(10.5 + i) + "}";
    }
    s += R"(},"items":[)";
    for (int i = 0; i < 900; ++i) {
        if (i) s += ',';
        s += "{\"item_id\":" + std::to_string(500000 + i) + ",\"count\":" + std::to_string(i % 99 + 1) +
             ",\"expire\":-1,\"new\":false}";
    }
    s += R"(],"mails":[)";
    for (int i = 0; i < 330; ++i) {
        if (i) s += ',';
        s += "{\"mail_id\":\"m" + std::to_string(900000000 + i) +
             "\",\"type\":4,\"title\":\"Battle report from the western border\",\"sender\":\"Lady Eleanor\"," +
             "\"read\":" + (i % 4 ? "true" : "false") + ",\"time\":1717990000000,\"rewards\":[" +
             std::to_string(i) + "," + std::to_string(i + 1) + "," + std::to_string(i + 2) +
             "],\"content\":\"Our troops returned with \\\"glory\\\" and 12,500 food\\nand wood.\"}";
    }
    s += R"(],"queues":[)";
    for (int i = 0; i < 80; ++i) {
        if (i) s += ',';
        s += "{\"qid\":" + std::to_string(i) + ",\"type\":" + std::to_string(i % 6) +
             ",\"start\":1718000000000,\"end\":1718000900000,\"speed\":1.25,\"item\":\"speedup_5m\"}";
    }
    s += "]}}";
    return s;
}

std::string smallAnswer() {
    return R"({"cmd":"egral","params":{"response_status":200,"gift_id":"g77881","rewards":[{"id":200101,)"
           R"("count":5},{"id":200205,"count":1}],"alliance_id":"a998877","time":1718000000123,"ok":true}})";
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

}  // namespace

BENCHMARK(BM_MessageWayIn)->Arg(0)->Arg(1);
BENCHMARK(BM_JsonToValue)->Arg(0)->Arg(1);
BENCHMARK(BM_LibraryDocumentParse)->Arg(0)->Arg(1);
BENCHMARK(BM_OtherLibraryParse)->Arg(0)->Arg(1);
