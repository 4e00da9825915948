// The chat screen over the sample session's main scene, on its world list of
// 100 measured messages.
//
// BM_ChatUpdateOf100Messages: a chat update that brings 100 new messages:
// the text size cache measures them in one batch and passes the update on,
// and the shown list filters the channel and rebuilds in place. Each
// iteration replaces the channel's messages with 100 unmeasured ones
// (untimed) and times the post of "ui_message_updated".
// BM_ChatScrolledFrame: one director frame while the list scrolls by 40
// points a frame, its rows reused.
//
// BM_ChatAnswerOverAFullChannel: a chat list answer of one new message, and
// one for channel 7 that nothing stores, each with the frame that applies it,
// after 100,000 messages have come to the world channel; held counts what
// the channel keeps.
//
// Counters: ms (a pass), budget_ms (1), of_budget, rows (the list's rows).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "SampleSession.h"
#include "Data/Chat/ChatDataManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Chat/ChatLayer.h"
#include "View/Chat/ChatTableViewLayer.h"
#include "View/Chat/ChatUIManager.h"
#include "View/MainScene.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"

namespace {

constexpr double kBudgetMs = 1.0;

void fillWorld(int base) {
    ChatDataManager* chat = ChatDataManager::getInstance();
    chat->clearWorldMessageDatas();
    for (int i = 0; i < 100; ++i) {
        chat->addWorldMessageData({{"id", engine::Value(std::to_string(base + i))},
                                   {"uid", engine::Value("u" + std::to_string(i % 7))},
                                   {"nickname", engine::Value("Rider " + std::to_string(i))},
                                   {"message", engine::Value("Riders seen to the north, " + std::to_string(i) +
                                                             " of them, with banners and carts")},
                                   {"timestamp", engine::Value("1700000000")}});
    }
}

ChatLayer* openChat(MainScene* scene) {
    ChatLayer* chat = scene->getChatLayer();
    if (chat == nullptr) return nullptr;
    chat->updateChannel(0);
    scene->showChatLayer();
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    sample_session::step(2);
    return chat;
}

void report(benchmark::State& state, double totalSeconds, ChatLayer* chat) {
    const double ms = state.iterations() > 0 ? totalSeconds * 1000.0 / static_cast<double>(state.iterations()) : 0;
    state.counters["ms"] = ms;
    state.counters["budget_ms"] = kBudgetMs;
    state.counters["of_budget"] = ms / kBudgetMs;
    ChatTableViewLayer* list = chat != nullptr ? chat->peekWorldChannelLayer() : nullptr;
    state.counters["rows"] = list != nullptr ? static_cast<double>(list->getRows().size()) : 0;
}

void BM_ChatUpdateOf100Messages(benchmark::State& state) {
    MainScene* scene = sample_session::openSession();
    ChatLayer* chat = scene != nullptr ? openChat(scene) : nullptr;
    if (chat == nullptr) {
        state.SkipWithError("the chat was not built");
        sample_session::closeSession();
        return;
    }
    engine::ValueMap update{{"chat_channel", engine::Value(0)}};
    double total = 0;
    int base = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        fillWorld(base += 100);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        engine::NotificationCenter::getInstance().postNotification(UserManager::kMessageUpdated, &update);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        sample_session::step(1, 0);
        state.ResumeTiming();
    }
    report(state, total, chat);
    sample_session::closeSession();
}
BENCHMARK(BM_ChatUpdateOf100Messages)->Unit(benchmark::kMicrosecond);

void BM_ChatScrolledFrame(benchmark::State& state) {
    MainScene* scene = sample_session::openSession();
    ChatLayer* chat = scene != nullptr ? openChat(scene) : nullptr;
    ChatTableViewLayer* list = chat != nullptr ? chat->peekWorldChannelLayer() : nullptr;
    if (list == nullptr || list->getTableView() == nullptr) {
        state.SkipWithError("the chat was not built");
        sample_session::closeSession();
        return;
    }
    fillWorld(1000);
    engine::ValueMap update{{"chat_channel", engine::Value(0)}};
    engine::NotificationCenter::getInstance().postNotification(UserManager::kMessageUpdated, &update);
    list->updateMessages(0, true);
    sample_session::step();
    // The offsets run from the top rows in view (lowest) to the bottom ones (0).
    const float lowest = list->getTableView()->getViewSize().height - list->getContainerSize().height;
    float y = lowest;
    double total = 0;
    for (auto _ : state) {
        y += 40;
        if (y > 0) y = lowest;
        list->setContentOffset(engine::Vec2(0, y));
        const auto start = std::chrono::steady_clock::now();
        sample_session::step();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, total, chat);
    sample_session::closeSession();
}
BENCHMARK(BM_ChatScrolledFrame)->Unit(benchmark::kMicrosecond);

engine::ValueMap chatItem(int id) {
    return {{"id", engine::Value(std::to_string(id))}, {"uid", engine::Value("u1")},
            {"nickname", engine::Value("Rider")}, {"message", engine::Value("Riders seen to the north")},
            {"timestamp", engine::Value("1700000000")}};
}

engine::ValueMap chatAnswer(int channel, int id) {
    const engine::ValueMap params{{"chat_channel", engine::Value(channel)},
                                  {"chat_list", engine::Value(engine::ValueVector{engine::Value(chatItem(id))})}};
    return {{"cmd", engine::Value("egcml")}, {"params", engine::Value(params)}};
}

void BM_ChatAnswerOverAFullChannel(benchmark::State& state) {
    MainScene* scene = sample_session::openSession();
    ChatLayer* chat = scene != nullptr ? openChat(scene) : nullptr;
    if (chat == nullptr) {
        state.SkipWithError("the chat was not built");
        sample_session::closeSession();
        return;
    }
    ChatDataManager* store = ChatDataManager::getInstance();
    int id = 1000;
    for (; id < 101000; ++id) store->addWorldMessageData(chatItem(id));
    sample_session::step(1, 0);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ExtensionHandler::getInstance()->handle(chatAnswer(0, ++id));
        sample_session::step(1, 0);
        ExtensionHandler::getInstance()->handle(chatAnswer(7, ++id));
        sample_session::step(1, 0);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    report(state, total / 2, chat);
    state.counters["held"] = static_cast<double>(store->getWorldMessageDatas().size());
    sample_session::closeSession();
}
BENCHMARK(BM_ChatAnswerOverAFullChannel)->Unit(benchmark::kMicrosecond);

}  // namespace
