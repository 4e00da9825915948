#pragma once
// A set of files fetched together. Every file has its own task (a name given
// twice is fetched once); the group ends once, when each file has arrived or
// failed for good, or when it has heard nothing for the stall time (the files
// still out count as failed).
// Its end posts one notification, the group's event name with {"id": group
// id, "file_names": the files in the caller's order}.
//
// Always held by shared pointer. The recursive mutex guards the three maps
// and is never held across a call into another component.
// Any thread: the recursive mutex guards the maps; the end is posted to the GL thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/RefCounted.h"

namespace engine {
class HttpResponse;
}  // namespace engine

class DownloadTask;

class DownloadTaskGroup : public engine::RefCounted {
public:
    using NameSet = std::unordered_map<std::string, std::string>;

    // Starts one task per file, in the list's order.
    DownloadTaskGroup(const std::string& id, const std::vector<std::string>& fileNames, const std::string& eventName);
    ~DownloadTaskGroup() override;
    DownloadTaskGroup(const DownloadTaskGroup&) = delete;
    DownloadTaskGroup& operator=(const DownloadTaskGroup&) = delete;

    virtual void onCompleted(engine::HttpResponse* response);
    virtual void onError(engine::HttpResponse* response);

    // The names sorted in byte order, each followed by "_".
    static std::string getId(const std::vector<std::string>& fileNames);

    const std::string& getId() const { return id_; }
    const std::vector<std::string>& getFileNames() const { return fileNames_; }
    const std::string& getEventName() const { return eventName_; }
    std::shared_ptr<DownloadTask> getTask(const std::string& fileName);
    std::shared_ptr<DownloadTask> getTask(engine::HttpResponse* response);
    NameSet getCompletedFiles();
    NameSet getFailedFiles();
    bool isFinished() const { return finished_.load(); }

    // Ends the group when it has heard nothing for `stallMs` by `nowMs` (steady
    // clock): the files still out count as failed. True when it ended here.
    bool finishIfStalled(int64_t nowMs, int64_t stallMs);

private:
    void init();
    void onFinish();
    // Under the lock: the finish test; true once, when the group ends.
    bool takeFinishLocked();
    // Records the file's outcome (completed or failed) and ends the group when it was the last.
    void settle(const std::string& name, NameSet& outcome);

    std::recursive_mutex mutex_;
    const std::string id_;
    const std::vector<std::string> fileNames_;
    // The finish test counts each name once, so a repeated name cannot keep the group open.
    const std::size_t distinctCount_;
    const std::string eventName_;
    NameSet completedFiles_;
    NameSet failedFiles_;
    std::unordered_map<std::string, std::shared_ptr<DownloadTask>> tasks_;
    std::atomic<bool> finished_{false};
    std::atomic<int64_t> lastActivity_{0};
};
