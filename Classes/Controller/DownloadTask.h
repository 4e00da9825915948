#pragma once
// One file fetched from the configuration host into the writable directory.
// Constructing a task sends its request; a failed attempt is sent again at
// once while retries are left (two more for most files, none for language
// files). The file name is the relative name under the writable directory,
// the request's tag and the task's key.
//
// Always held by shared pointer. Any thread; the response arrives on the GL
// thread.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/RefCounted.h"
#include "net/HttpRequest.h"

namespace engine {
class HttpResponse;
}  // namespace engine

class DownloadTask : public engine::RefCounted {
public:
    using EventNames = std::unordered_map<std::string, std::string>;

    // A single-file task: its response goes to the free onTaskCompleted.
    DownloadTask(const std::string& fileName, const std::string& eventName);
    // A task of a group: no event names; the group id routes the response.
    DownloadTask(const std::string& fileName, const std::string& groupId, engine::HttpResponseCallback callback);
    ~DownloadTask() override;
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    virtual const std::string& getFileName() const;
    virtual int getRetryTimes() const;
    virtual int getRetryMax() const;

    // Sets the retry count and limit, then sends the first request.
    void init();
    void doRequest();
    // One more attempt, at once.
    void retry();
    bool canRetry() const;

    // Stores the response's body under the tag's name. True when the file
    // was written; names that would leave the writable directory are refused.
    bool onCompleted(engine::HttpResponse* response);

    void addEventName(const std::string& eventName);
    EventNames getEventNames() const;
    const std::string& getGroupId() const { return groupId_; }

    // Steady ms of the last request sent.
    int64_t getLastRequestTime() const { return lastRequestTime_.load(); }

    // The file name a response answers (its request's tag); empty when none.
    static std::string tagOf(engine::HttpResponse* response);
    // "%s/%s" of base and name, "//" collapsed from the base's last character on.
    static std::string buildUrl(const std::string& base, const std::string& fileName);
    // Writes the bytes aside and renames them over the file when whole; the
    // client MD5 record is updated and a language file is loaded.
    static bool storeFile(const std::string& fileName, const std::vector<char>& data);

private:
    const std::string fileName_;
    const std::string groupId_;
    engine::HttpResponseCallback callback_;
    std::atomic<int> retryTimes_{0};
    std::atomic<int> retryMax_{0};
    std::atomic<int64_t> lastRequestTime_{0};
    mutable std::mutex eventMutex_;
    EventNames eventNames_;
};
