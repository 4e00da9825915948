#pragma once
// The mail's data. For now the count of each mail type as the mail overview
// sets it (1 inbox, 2 battle report, 3 alliance, 4 system, 5 official, 6 saved,
// 7 gather report), and the player search results (one record each) that
// the search answers store; the lists, threads and contacts come with the
// mail screens. Every reset of the engine or the account empties both.
//
// GL thread; the search results are kept under the mail data's lock.

#include <array>
#include <memory>
#include <mutex>
#include <vector>

#include "Data/Mail/UserSearchResult.h"
#include "base/Value.h"

class MailDataManager {
public:
    static constexpr int kFirstMailType = 1;
    static constexpr int kLastMailType = 7;

    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static MailDataManager* getInstance();

    MailDataManager(const MailDataManager&) = delete;
    MailDataManager& operator=(const MailDataManager&) = delete;

    // Types 1 to 7 only; a negative count is logged and stored all the same.
    void setMailCount(int type, int count);
    // 0 for any other type.
    int getMailCount(int type) const;
    // Replaces the stored results by one per element that is a map (others
    // are skipped); a failure is logged and leaves the earlier results.
    void addUserSearchResults(const engine::ValueVector& players);
    std::vector<std::shared_ptr<UserSearchResult>> getUserSearchResults() const;
    void resetUserSearchResults();
    void resetAllData();

private:
    MailDataManager() = default;
    static void initInstance();

    std::array<int, kLastMailType> counts_{};
    std::vector<std::shared_ptr<UserSearchResult>> searchResults_;
    mutable std::recursive_mutex mutex_;
};
