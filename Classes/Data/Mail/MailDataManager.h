#pragma once
// The mail's data. For now the count of each mail type as the mail overview
// sets it (1 inbox, 2 battle report, 3 alliance, 4 system, 5 official, 6 saved,
// 7 gather report); the lists, threads and contacts come with the mail
// screens. Every reset of the engine sets the counts back to 0.
//
// GL thread.

#include <array>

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
    void resetAllData() { counts_.fill(0); }

private:
    MailDataManager() = default;
    static void initInstance();

    std::array<int, kLastMailType> counts_{};
};
