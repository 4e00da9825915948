/*
 * Files leaderboard answers into three maps keyed by board type and hands screens shared objects
 * from them. Rank lists are parsed before the lock is taken and then exchanged in, while
 * first-ranked entries are updated in place under it. Existing objects are reused in both cases,
 * so a pointer taken earlier shows the newer data.
 */
#include "Data/Rank/RankDataManager.h"

#include <new>
#include <utility>

#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "core/ProcessInstance.h"

namespace {
constexpr const char* kOwner = "RankDataManager";
constexpr std::size_t kBuckets = 10;

const RankDataManager::RankDataList& emptyList() {
    // Built on the first call and kept for the process, so the reference handed out for an unknown
    // board stays valid.
    static const RankDataManager::RankDataList none;
    return none;
}

// A map that held entries is replaced, so that its storage goes too.
template <typename Map>
void empty(Map& map) {
    // clear() may keep the bucket array. The swap passes the old storage to the temporary, which
    // frees it at the end of the statement.
    if (!map.empty()) Map(kBuckets).swap(map);
}
}  // namespace

RankDataManager::~RankDataManager() = default;

RankDataManager* RankDataManager::getInstance() {
    return engine::process_instance::once<RankDataManager>([] { return new (std::nothrow) RankDataManager(); },
                                                           &RankDataManager::resetAllData);
}

void RankDataManager::init() {
    // Rehashing asks for at least 10 buckets and removes nothing, so calling this on a filled
    // store keeps its entries.
    firstRankDatas_.rehash(kBuckets);
    rankDatas_.rehash(kBuckets);
    myRanks_.rehash(kBuckets);
}

void RankDataManager::resetAllData() {
    run_locked(kOwner, mutex_, [this] {
        empty(firstRankDatas_);
        empty(rankDatas_);
        empty(myRanks_);
    });
}

std::shared_ptr<FirstRankData> RankDataManager::getFirstRankData(int type) {
    return find_locked(kOwner, mutex_, firstRankDatas_, type);
}

const RankDataManager::RankDataList& RankDataManager::getRankDatas(int type) {
    // The local pointer shares the list only until the return. After that the map keeps it alive,
    // so the returned reference must not be held across resetAllData.
    const std::shared_ptr<RankDataList> list = find_locked(kOwner, mutex_, rankDatas_, type);
    return list ? *list : emptyList();
}

int RankDataManager::getMyRank(int type) { return find_locked(kOwner, mutex_, myRanks_, type); }

void RankDataManager::addFirstRankDatas(const engine::ValueVector& list) {
    run_locked(kOwner, mutex_, [&] {
        forEachValueMapVector(list, [this](const engine::ValueMap& record) {
            if (!valuemap_contains_key(record, "type")) return;
            // The subscript makes a null slot for a new board, which the next line fills through
            // the reference. Without the key test above, a record lacking "type" would land on
            // board 0.
            std::shared_ptr<FirstRankData>& held = firstRankDatas_[try_get_int_value(record, "type", 0)];
            if (!held) held = std::make_shared<FirstRankData>();
            held->fromValueMap(record);
        });
    });
}

void RankDataManager::addRankData(int type, const engine::ValueMap& answer) {
    if (!isValueVector(answer, "list")) return;
    // Filled before the lock is taken, so an exception while parsing leaves before any stored data
    // is touched.
    RankDataList entries;
    forEachValueMapVector(answer, "list", [&entries](const engine::ValueMap& record) {
        auto entry = std::make_shared<RankData>();
        entry->fromValueMap(record);
        entries.push_back(std::move(entry));
    });
    run_locked(kOwner, mutex_, [&] {
        std::shared_ptr<RankDataList>& held = rankDatas_[type];
        if (!held) held = std::make_shared<RankDataList>();
        // Exchanges the contents and not the list object. The old entries end up in the local
        // vector and are released when the method returns, after the locked step.
        held->swap(entries);
        myRanks_[type] = try_get_int_value(answer, "my_rank", 0);
    });
}
