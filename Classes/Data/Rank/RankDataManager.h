#pragma once
// The leaderboards of the current login, by board type: the first-ranked
// entry of each board (updated in place by each overview), the entries of the
// last rank list of a board (exchanged into the board's one list object, so a
// holder sees the new entries) and the player's own rank on it. Every
// operation takes the store's lock; a failure inside is logged as
// "RankDataManager logic error %s" or "RankDataManager error %s" and leaves
// what was stored. GL thread: answers fill it and screens read it; an entry
// or list handed out is read there alone.

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "Data/Rank/RankData.h"
#include "base/Value.h"

class RankDataManager {
public:
    using RankDataList = std::vector<std::shared_ptr<RankData>>;

    // The process-wide store, made once on first call from any thread.
    static RankDataManager* getInstance();

    RankDataManager(const RankDataManager&) = delete;
    RankDataManager& operator=(const RankDataManager&) = delete;
    ~RankDataManager();

    void init();
    void resetAllData();

    // Null for a board never listed.
    std::shared_ptr<FirstRankData> getFirstRankData(int type);
    // The board's own list (read it at once), or one shared empty list.
    const RankDataList& getRankDatas(int type);
    // 0 for a board never listed.
    int getMyRank(int type);

    // Each map element with "type" creates or updates its board's first entry;
    // boards not in the list keep theirs.
    void addFirstRankDatas(const engine::ValueVector& list);
    // With a "list" that is a list: its map elements, in order, become the
    // board's entries and "my_rank" (0 when missing) the player's rank;
    // otherwise nothing changes.
    void addRankData(int type, const engine::ValueMap& answer);

private:
    RankDataManager() = default;

    std::unordered_map<int, std::shared_ptr<FirstRankData>> firstRankDatas_;
    std::unordered_map<int, std::shared_ptr<RankDataList>> rankDatas_;
    std::unordered_map<int, int> myRanks_;
    std::recursive_mutex mutex_;
};
