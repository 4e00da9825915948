// Judging one answer of "ps" by the receipts' book (UserManager's
// refusePurchase, as the GL thread reads an answer the network thread
// dispatched), on one connection where receipts await:
//   /20/1    20 receipts bought at once, one send each, no answer yet
//   /20/50   the same 20 after 50 sends each (about 11 hours of holds):
//            1,000 sends, and 1,000 answers read before: a refusal naming
//            each of 49 of the 50 sends of every receipt, and 20 naming nothing
// Turns judge in turn a refusal naming nothing (nobody's for certain: more
// than one receipt sent) and, after 50 sends, one naming the "message_id" of
// a send refused already (counted once: its receipt's last send still
// awaits), after one send one naming a "message_id" of no send of the
// connection; so the book stands as it was from one turn to the next. The receipts are bought, sent
// and answered through the real road: the store's notice, the client over a
// transport stand-in, the dispatch and GL frames.
// Counters: sends, answers (read before), kept (receipts still kept).
// Goal: under a millisecond per answer in the release preset.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../tests/Classes/Plugin/RecordingPlatformClient.h"
#include "Data/GameUser.h"
#include "Data/User/PendingPurchases.h"
#include "Logic/ResponseHandler.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Smoke.h"
#include "TransportStandIn.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "2d/Scene.h"

namespace {

using engine::Value;
using engine::ValueMap;

constexpr int kReceipts = 20;

struct ReceiptStage {
    RecordingPlatformClient transport;
    TransportStandIn useTransport;
    std::vector<int64_t> messageIds;  // of every "ps" sent, in order
    std::size_t answers = 0;

    explicit ReceiptStage(int sendsEach) {
        engine::Log::setSink([](engine::LogLevel, const std::string&) {});
        engine::Engine::reset();
        engine::Clock::useManualClock(1700000000000);
        engine::GlView* view = engine::GlView::create("bench", 640, 1136);
        engine::Director::getInstance().setGlView(view);
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId("bench");
        UserManager::getInstance();
        transport.connected = true;
        transport.user = true;
        useTransport.put(&transport);
        for (int receipt = 0; receipt < kReceipts; ++receipt) buy("order-" + std::to_string(receipt));
        // The holds: each round goes when the last one's hold is over.
        while (sent() < static_cast<std::size_t>(kReceipts * sendsEach)) step(60.0f);
        readMessageIds();
        if (sendsEach == 1) return;
        // Every send but each receipt's last refused by its "message_id", then 20 naming nothing.
        for (std::size_t send = 0; send + kReceipts < messageIds.size(); ++send) {
            refuse({{"message_id", Value(static_cast<long long>(messageIds[send]))}});
        }
        for (int n = 0; n < kReceipts; ++n) refuse(ValueMap());
    }
    ~ReceiptStage() {
        useTransport.end();
        engine::Engine::reset();
    }

    static void buy(const std::string& order) {
        const std::string record = R"({"orderId":")" + order + R"(","productId":"gems_7","purchaseToken":"t"})";
        ValueMap result{{"msg", record}, {"sign", "signature-" + order}};
        engine::NotificationCenter::getInstance().postNotification("google_play_payment_ok", &result);
    }
    std::size_t sent() const {
        std::size_t count = 0;
        for (const SFSExtensionRequest& request : transport.sent()) count += request.getCommand() == "ps" ? 1 : 0;
        return count;
    }
    void readMessageIds() {
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() == "ps") messageIds.push_back(request.getParams().at("message_id").asInt64());
        }
    }
    static void step(float dt) {
        engine::Director::getInstance().step(dt);
        MTNotificationQueue::getInstance()->doPostUINotifications();
    }
    // As the server refuses: dispatched on the network thread's part, read in the next frame.
    void refuse(const ValueMap& named) {
        ValueMap params = named;
        params.emplace("response_status", 500);
        ExtensionHandler::getInstance()->handle({{"cmd", "eps"}, {"params", params}});
        step(1.0f / 60);
        ++answers;
    }
};

void BM_ReceiptAnswerJudged(benchmark::State& state) {
    const int receipts = static_cast<int>(state.range(0));
    const int sendsEach = static_cast<int>(state.range(1));
    if (receipts != kReceipts) {
        state.SkipWithError("the stage buys 20 receipts");
        return;
    }
    ReceiptStage stage(sendsEach);
    // The answers judged, as their dispatch left them to be read.
    const SentSoFar sent = SentRecord::sentSoFar(SentRecord::answerCodeOf("ps"));
    const auto soFar = std::make_shared<const SentSoFar>(sent);
    ValueMap nothing{{"response_status", 500}};
    const int64_t named = sendsEach > 1 ? stage.messageIds.front() : stage.messageIds.back() + 1;
    ValueMap refusedAgain{{"response_status", 500}, {"message_id", Value(static_cast<long long>(named))}};
    UserManager* manager = UserManager::getInstance();
    int turn = 0;
    for (auto _ : state) {
        const AnswerCodeScope reading("eps", SentRequest{}, soFar);
        const UserManager::Settled settled = manager->refusePurchase((++turn & 1) != 0 ? nothing : refusedAgain);
        benchmark::DoNotOptimize(settled);
    }
    state.counters["sends"] = static_cast<double>(stage.messageIds.size());
    state.counters["answers"] = static_cast<double>(stage.answers);
    state.counters["kept"] = static_cast<double>(PendingPurchases::all().size());
}
BENCHMARK(BM_ReceiptAnswerJudged)
    ->Args({kReceipts, 1})
    ->Args({kReceipts, 50})
    ->Iterations(bench_smoke::size(20000, 1))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
