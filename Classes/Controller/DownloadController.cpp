/*
 * Carries each download from request to removal, with one map of single tasks by file name and one
 * of groups by id. A request joins what already runs or builds a new object, whose constructor
 * sends at once, then files it in the map and wakes the stall timer. Answers enter through the two
 * free callbacks, are matched by the request's tag or header, and end in a retry, a removal or a
 * notification. The sets of failed and unsaved names outlive the tasks: the first limits logging,
 * the second blocks further requests.
 */
#include "Controller/DownloadController.h"

#include <new>

#include "core/ProcessInstance.h"
#include "Config/MapUtils.h"
#include "Constants/DownloadConstants.h"
#include "Constants/GuardedStep.h"
#include "Constants/LoadingConstants.h"
#include "Controller/DownloadTask.h"
#include "Controller/DownloadTaskGroup.h"
#include "Controller/LoadingController.h"
#include "Data/LocalDataManager.h"
#include "Plugin/ZUBFileUtil.h"
#include "base/Log.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace {

// Names the stall timer together with the controller's pointer; scheduling, the check for a
// running timer and unscheduling must use the same pair.
constexpr const char* kWatchKey = "DownloadController::watch";

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

// Runs a block under the controller's lock; a failure is logged and reported as false.
template <typename Fn>
bool guarded(std::recursive_mutex& mutex, Fn&& fn) {
    return run_locked("DownloadController", mutex, fn);
}

// An empty name is turned down silently, an unacceptable one with a log line. Both entry points
// run names through this before they reach a URL or a path.
bool acceptName(const std::string& name) {
    if (name.empty()) return false;
    if (ZUBFileUtil::isSafeName(name)) return true;
    engine::Log::error("DownloadController refused file name: %s", name.c_str());
    return false;
}

}  // namespace

// A plain function, so that its address can be stored as the request's callback; it only forwards
// to the method of the same name.
void onTaskCompleted(engine::HttpClient* client, engine::HttpResponse* response) {
    DownloadController::getInstance()->onTaskCompleted(client, response);
}

void onGroupTaskCompleted(engine::HttpClient* client, engine::HttpResponse* response) {
    DownloadController::getInstance()->onGroupTaskCompleted(client, response);
}

DownloadController* DownloadController::getInstance() {
    return engine::process_instance::once<DownloadController>([] { return new (std::nothrow) DownloadController(); });
}

DownloadController::DownloadController() {
    tasks_.reserve(10);
    groups_.reserve(10);
}

DownloadController::~DownloadController() = default;

bool DownloadController::init() { return true; }

// ---------------------------------------------------------------------------
// Starting and joining

std::shared_ptr<DownloadTask> DownloadController::downloadFile(const std::string& fileName,
                                                               const std::string& eventName) {
    if (!acceptName(fileName)) return nullptr;
    std::shared_ptr<DownloadTask> running;
    bool unsaved = false;
    guarded(mutex_, [&] {
        // The unsaved check and the join happen under one lock. A name that could not be saved
        // ends in null even if a task for it were still in the map.
        unsaved = unsavedNames_.count(fileName) != 0;
        if (unsaved) return;
        auto found = tasks_.find(fileName);
        if (found != tasks_.end() && found->second) {
            // The caller who joins adds its event name to the running task, so one fetch can
            // answer several callers with different events.
            found->second->addEventName(eventName);
            running = found->second;
        }
    });
    if (unsaved) return nullptr;
    if (running) return running;

    // Built with the lock released because the constructor already sends the request; only the
    // filing in the map is locked.
    auto task = std::make_shared<DownloadTask>(fileName, eventName);
    guarded(mutex_, [&] { tasks_[fileName] = task; });
    // The caller may be on any thread, so the timer is set up through the GL-thread queue.
    scheduler().runOnGlThread([this] { watch(); });
    return task;
}

std::shared_ptr<DownloadTaskGroup> DownloadController::downloadFiles(const std::vector<std::string>& fileNames,
                                                                     const std::string& eventName) {
    if (fileNames.empty()) return nullptr;
    return downloadFiles(DownloadTaskGroup::getId(fileNames), fileNames, eventName);
}

std::shared_ptr<DownloadTaskGroup> DownloadController::downloadFiles(const std::string& id,
                                                                     const std::vector<std::string>& fileNames,
                                                                     const std::string& eventName) {
    if (id.empty() || fileNames.empty()) return nullptr;
    std::vector<std::string> accepted;
    accepted.reserve(fileNames.size());
    std::unordered_set<std::string> unsaved;
    // A copy is taken so that the name checks below, which may log, run without the lock.
    guarded(mutex_, [&] { unsaved = unsavedNames_; });
    for (const std::string& name : fileNames) {
        if (acceptName(name) && unsaved.count(name) == 0) accepted.push_back(name);
    }
    // With no name left, a group would have nothing to wait for, so none is made.
    if (accepted.empty()) return nullptr;

    // A running group is returned as it is: eventName is used only when a new group is built.
    if (std::shared_ptr<DownloadTaskGroup> running = getGroup(id)) return running;

    // The id still stands for the full request while the group holds only accepted names. If b is
    // refused from the list a, b, the id made from the list is "a_b_" but the group waits for a
    // alone.
    auto group = std::make_shared<DownloadTaskGroup>(id, accepted, eventName);
    guarded(mutex_, [&] { groups_[id] = group; });
    scheduler().runOnGlThread([this] { watch(); });
    return group;
}

// ---------------------------------------------------------------------------
// Lookups

std::shared_ptr<DownloadTask> DownloadController::getTask(const std::string& fileName) {
    std::shared_ptr<DownloadTask> task;
    guarded(mutex_, [&] { task = game::map::getOrDefault(tasks_, fileName, nullptr); });
    return task;
}

// The tag is the file name the task set on its request, so it doubles as the map key. A response
// without a request gives an empty tag and no task.
std::shared_ptr<DownloadTask> DownloadController::getTask(engine::HttpResponse* response) {
    const std::string tag = DownloadTask::tagOf(response);
    return tag.empty() ? nullptr : getTask(tag);
}

std::shared_ptr<DownloadTaskGroup> DownloadController::getGroup(const std::string& id) {
    std::shared_ptr<DownloadTaskGroup> group;
    guarded(mutex_, [&] { group = game::map::getOrDefault(groups_, id, nullptr); });
    return group;
}

std::shared_ptr<DownloadTaskGroup> DownloadController::getGroup(engine::HttpResponse* response) {
    if (response == nullptr || response->getRequest() == nullptr) return nullptr;
    // A group's task puts the group id in as a bare header, so each header is tried as an id until
    // one is found in the map.
    for (const std::string& header : response->getRequest()->getHeaders()) {
        std::shared_ptr<DownloadTaskGroup> group = getGroup(header);
        if (group) return group;
    }
    return nullptr;
}

std::size_t DownloadController::getTaskCount() {
    std::size_t n = 0;
    guarded(mutex_, [&] { n = tasks_.size(); });
    return n;
}

std::size_t DownloadController::getGroupCount() {
    std::size_t n = 0;
    guarded(mutex_, [&] { n = groups_.size(); });
    return n;
}

// ---------------------------------------------------------------------------
// Answers

bool DownloadController::isFailedResponse(engine::HttpResponse* response) {
    // Null is tested first, since the later terms read the response. A successful answer with too
    // short a body counts as failed as well.
    return response == nullptr || !response->isSucceed() ||
           response->getResponseData().size() < static_cast<std::size_t>(LOADING_MIN_BODY_SIZE);
}

void DownloadController::onTaskCompleted(engine::HttpClient* client, engine::HttpResponse* response) {
    if (client == nullptr || response == nullptr) return;
    std::shared_ptr<DownloadTask> task = getTask(response);
    if (!task) return;
    const std::string name = task->getFileName();
    if (isFailedResponse(response)) {
        // Logged at the first failed attempt, even when a retry follows; further failures of the
        // name stay quiet until it arrives.
        if (firstFailure(name)) engine::Log::error("onTaskCompleted download error: %s", name.c_str());
        if (task->canRetry()) {
            // The task stays in the map during a retry, so callers can still join it and the next
            // answer finds it.
            task->retry();
            return;
        }
        dropTask(task);
        return;
    }

    if (!task->onCompleted(response)) {
        // Not a file that arrived: nobody is told it did, and it is not fetched
        // again only to fail the same way.
        keepOutUnsaved(name);
        dropTask(task);
        return;
    }
    DownloadTask::EventNames events;
    // dropTask and clearFailure take the same mutex again, which works only because it is
    // recursive. Holding it across all three steps keeps a joiner from adding an event between the
    // removal and the copy.
    guarded(mutex_, [&] {
        dropTask(task);
        clearFailure(name);
        // Taken with the removal, so a name added by a late joiner is not lost.
        events = task->getEventNames();
    });
    // Events and name are captured by value, since the task may be gone when the queue runs.
    // Listeners run without the lock and may start the same file again.
    scheduler().runOnGlThread([events, name] {
        for (const auto& entry : events) {
            engine::ValueMap payload;
            payload[DOWNLOAD_KEY_ID] = engine::Value(name);
            engine::NotificationCenter::getInstance().postNotification(entry.first, &payload);
        }
    });
}

void DownloadController::dropTask(const std::shared_ptr<DownloadTask>& task) {
    guarded(mutex_, [&] {
        auto found = tasks_.find(task->getFileName());
        // The pointers are compared because a newer task may already be filed under the name;
        // dropping the old one must not remove it.
        if (found != tasks_.end() && found->second == task) tasks_.erase(found);
    });
}

bool DownloadController::firstFailure(const std::string& fileName) {
    bool first = false;
    // insert reports whether the name was new. If a.png fails twice, the first call gives true and
    // the second false; after clearFailure the next failure gives true again.
    guarded(mutex_, [&] { first = failedNames_.insert(fileName).second; });
    return first;
}

void DownloadController::clearFailure(const std::string& fileName) {
    guarded(mutex_, [&] { failedNames_.erase(fileName); });
}

// No method of this class takes a name out of the set again, so call it only when a body arrived
// and could not be stored.
void DownloadController::keepOutUnsaved(const std::string& fileName) {
    guarded(mutex_, [&] { unsavedNames_.insert(fileName); });
}

void DownloadController::onGroupTaskCompleted(engine::HttpClient* client, engine::HttpResponse* response) {
    if (client == nullptr || response == nullptr) return;
    // This shared pointer keeps the group alive through the call: a finishing group has itself
    // erased from groups_ and goes on reading its own members afterwards.
    std::shared_ptr<DownloadTaskGroup> group = getGroup(response);
    if (!group) return;
    if (isFailedResponse(response)) {
        group->onError(response);
    } else {
        group->onCompleted(response);
    }
}

void DownloadController::onGroupCompleted(const std::string& id, const DownloadTaskGroup* group) {
    guarded(mutex_, [&] {
        auto found = groups_.find(id);
        if (found == groups_.end()) return;
        // A group that ends late must not remove a newer one with the same id. Without a group
        // argument, whatever is filed under the id goes.
        if (group != nullptr && found->second.get() != group) return;
        groups_.erase(found);
    });
}

// ---------------------------------------------------------------------------
// Presence and freshness

bool DownloadController::isFileExist(const std::string& fileName) { return ZUBFileUtil::isFileExist(fileName); }

// The cases are ordered: with no server list there is nothing to compare with, so the file counts
// as current; a file without a recorded time does not. With a list time of 500 and a recorded time
// of 600 the record is newer and the answer is true before the list is read.
bool DownloadController::isFileMD5Valid(const std::string& fileName) {
    // The server file list as the loading controller last received it.
    LoadingController* loading = LoadingController::getInstance();
    const int64_t listTime = loading != nullptr ? loading->getServerMd5Time() : 0;
    if (listTime <= 0) return true;
    LocalDataManager* local = LocalDataManager::getInstance();
    const int64_t recorded = local->getClientMD5Time(fileName);
    if (recorded <= 0) return false;
    if (listTime < recorded) return true;
    const engine::ValueMap list = loading->getServerMd5Map();
    auto entry = list.find(fileName);
    if (entry == list.end() || entry->second.asString().empty()) return true;
    return !local->getClientMD5(fileName).empty();
}

bool DownloadController::isFileDownloaded(const std::string& fileName) {
    return isFileExist(fileName) && isFileMD5Valid(fileName);
}

// A file that parses to an empty map counts as absent here, unlike in isFileExist.
bool DownloadController::isFileExistAsValueMap(const std::string& fileName) {
    return isFileExist(fileName) && !ZUBFileUtil::getValueMapFromFile(fileName).empty();
}

// ---------------------------------------------------------------------------
// Stall watch

void DownloadController::watch() {
    if (getTaskCount() == 0 && getGroupCount() == 0) {
        scheduler().unschedule(kWatchKey, this);
        return;
    }
    if (scheduler().isScheduled(kWatchKey, this)) return;
    scheduler().schedule([this](float) { checkStalled(); }, this, DOWNLOAD_WATCH_INTERVAL, false, kWatchKey);
}

void DownloadController::checkStalled() {
    const int64_t now = engine::Clock::steadyMillis();
    // Seconds become milliseconds to match the steady clock. If the limit were 30 seconds, a task
    // last sent at 70000 would be kept at 99999 and dropped at 100000.
    const int64_t stall = static_cast<int64_t>(DOWNLOAD_STALL_SECONDS) * 1000;
    std::vector<std::shared_ptr<DownloadTask>> tasks;
    std::vector<std::shared_ptr<DownloadTaskGroup>> groups;
    // The entries are copied first because dropTask and a finishing group erase from these maps,
    // which would break a loop over them. The copies also keep the objects alive until the end.
    guarded(mutex_, [&] {
        for (const auto& entry : tasks_) tasks.push_back(entry.second);
        for (const auto& entry : groups_) groups.push_back(entry.second);
    });
    for (const auto& task : tasks) {
        if (!task || now - task->getLastRequestTime() < stall) continue;
        // Like a last failed attempt: dropped, so that the next request starts afresh.
        if (firstFailure(task->getFileName())) {
            engine::Log::error("onTaskCompleted download timed out: %s", task->getFileName().c_str());
        }
        dropTask(task);
    }
    for (const auto& group : groups) {
        if (group) group->finishIfStalled(now, stall);
    }
    // Stops the timer when this pass removed the last download.
    watch();
}
