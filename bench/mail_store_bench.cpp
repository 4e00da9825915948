// The mail data under a full box: a page of 20 merged into a box of 1,000
// mails, a pushed mail filed into it, and the store lookups of a delete of
// 100 ids.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/Classes/Plugin/RecordingPlatformClient.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Mail/MailManager.h"
#include "TransportStandIn.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr int kBoxSize = 1000;

ValueMap mailMap(int id, int time) {
    return {{"id", id},
            {"type", 1},
            {"subtype", 1},
            {"datatime", time},
            {"reply_id", id},
            {"owner", "lord-" + std::to_string(id % 50)},
            {"ownername", "Lord " + std::to_string(id % 50)},
            {"topic", "Topic " + std::to_string(id)},
            {"message", "A message of some length, as players write them, number " + std::to_string(id)},
            {"params", R"({"favorite":[{"x":12,"y":40}]})"}};
}

ValueVector page(int firstId, int count) {
    ValueVector mails;
    for (int id = firstId; id < firstId + count; ++id) mails.push_back(Value(mailMap(id, 1700000000 - id)));
    return mails;
}

MailDataManager& fullBox() {
    MailDataManager& store = *MailDataManager::getInstance();
    store.resetAllData();
    store.addMailListData(kMailTypeInbox, page(1, kBoxSize), kBoxSize);
    return store;
}

// 20 held mails read again, as the same page coming twice.
void BM_MailPageOf20MergedIntoABoxOf1000(benchmark::State& state) {
    MailDataManager& store = fullBox();
    const ValueVector again = page(kBoxSize / 2, 20);
    for (auto _ : state) {
        store.addMailListData(kMailTypeInbox, again, kBoxSize);
        benchmark::DoNotOptimize(store.getMailListData(kMailTypeInbox)->size());
    }
    store.resetAllData();
}
BENCHMARK(BM_MailPageOf20MergedIntoABoxOf1000);

// A new mail pushed into the full box (taken out again untimed).
void BM_MailPushedIntoABoxOf1000(benchmark::State& state) {
    MailDataManager& store = fullBox();
    const ValueMap pushed = mailMap(kBoxSize + 1, 1800000000);
    for (auto _ : state) {
        store.addMailDataAndSort(pushed);
        state.PauseTiming();
        store.removeMailData(kBoxSize + 1);
        state.ResumeTiming();
    }
    store.resetAllData();
}
BENCHMARK(BM_MailPushedIntoABoxOf1000);

// The delete filter's store lookups of 100 ids, half near the oldest end;
// the transport is not connected, so nothing is sent.
void BM_MailDeleteOf100IdsLookups(benchmark::State& state) {
    RecordingPlatformClient transport;
    TransportStandIn useTransport(&transport);
    fullBox();
    std::vector<int> ids;
    for (int i = 0; i < 100; ++i) ids.push_back(i % 2 == 0 ? kBoxSize - i : 1 + i);
    MailManager* mail = MailManager::getInstance();
    for (auto _ : state) mail->doDeleteMail(ids);
    MailDataManager::getInstance()->resetAllData();
}
BENCHMARK(BM_MailDeleteOf100IdsLookups);

}  // namespace
