#pragma once
// Follows the reads of the table database ("config/Database.yy"), the table
// store's first load step, through the file stand-in's read watch: counts
// them, notes the most reads under way at once and runs a test's action at
// each (with its number, 1 for the first) before the file is read. The
// action runs on the loading thread; it may wait, or change the file. The
// watch goes with the object (and with the engine reset).

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include "Constants/ConfigConstants.h"
#include "platform/FileUtils.h"

class DatabaseReads {
public:
    explicit DatabaseReads(std::function<void(int read)> action = nullptr) : action_(std::move(action)) {
        engine::FileUtils::getInstance().setReadWatch([this](const std::string& name) {
            if (name != CONFIG_DATABASE_FILE) return;
            const int read = ++count_;
            const int under = ++underWay_;
            int most = mostAtOnce_.load();
            while (under > most && !mostAtOnce_.compare_exchange_weak(most, under)) {
            }
            if (action_) action_(read);
            --underWay_;
        });
    }
    ~DatabaseReads() { engine::FileUtils::getInstance().setReadWatch(nullptr); }
    DatabaseReads(const DatabaseReads&) = delete;
    DatabaseReads& operator=(const DatabaseReads&) = delete;

    int count() const { return count_.load(); }
    int mostAtOnce() const { return mostAtOnce_.load(); }

private:
    std::function<void(int)> action_;
    std::atomic<int> count_{0};
    std::atomic<int> underWay_{0};
    std::atomic<int> mostAtOnce_{0};
};
