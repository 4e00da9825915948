/*
 * Fetches a set of files and reports once when each distinct name has either arrived or failed.
 * The constructor starts one task per name; answers reach onCompleted or onError through the
 * controller, and settle moves the name from the running tasks into one of the two outcome sets.
 * The finished_ flag decides who ends the group, whether the last answer or the stall check, and
 * onFinish then removes it from the controller and queues the notification.
 */
#include "Controller/DownloadTaskGroup.h"

#include <algorithm>

#include "Config/MapUtils.h"
#include "Constants/DownloadConstants.h"
#include "Constants/GuardedStep.h"
#include "Controller/DownloadController.h"
#include "Controller/DownloadTask.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"

namespace {

// Runs a block under the group's lock; a failure is logged and reported as false.
template <typename Fn>
bool guarded(std::recursive_mutex& mutex, Fn&& fn) {
    return run_locked("DownloadController", mutex, fn);
}

// Works on a sorted copy, because unique only joins equal neighbours. The names a, b, a sort to a,
// a, b and count as 2.
std::size_t countDistinct(const std::vector<std::string>& names) {
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    return static_cast<std::size_t>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

}  // namespace

DownloadTaskGroup::DownloadTaskGroup(const std::string& id, const std::vector<std::string>& fileNames,
                                     const std::string& eventName)
    : id_(id), fileNames_(fileNames), distinctCount_(countDistinct(fileNames)), eventName_(eventName) {
    completedFiles_.reserve(10);
    failedFiles_.reserve(10);
    tasks_.reserve(10);
    init();
}

DownloadTaskGroup::~DownloadTaskGroup() = default;

// Sorting makes the id independent of order: b, a and a, b both give "a_b_", so the second request
// joins the first. Repeats do count: a, a gives "a_a_".
std::string DownloadTaskGroup::getId(const std::vector<std::string>& fileNames) {
    std::vector<std::string> sorted = fileNames;
    std::sort(sorted.begin(), sorted.end());
    std::string id;
    for (const std::string& name : sorted) id += name + "_";
    return id;
}

void DownloadTaskGroup::init() {
    // Set before the first send, as the stall check measures from here until an answer arrives.
    lastActivity_ = engine::Clock::steadyMillis();
    NameSet started;
    for (const std::string& name : fileNames_) {
        // A repeated name is fetched once; the group waits for it once.
        if (!started.emplace(name, name).second) continue;
        // Created with the lock released: the constructor sends the request.
        auto task = std::make_shared<DownloadTask>(name, id_, &onGroupTaskCompleted);
        guarded(mutex_, [&] { tasks_[name] = task; });
    }
}

std::shared_ptr<DownloadTask> DownloadTaskGroup::getTask(const std::string& fileName) {
    std::shared_ptr<DownloadTask> task;
    guarded(mutex_, [&] { task = game::map::getOrDefault(tasks_, fileName, nullptr); });
    return task;
}

std::shared_ptr<DownloadTask> DownloadTaskGroup::getTask(engine::HttpResponse* response) {
    const std::string tag = DownloadTask::tagOf(response);
    return tag.empty() ? nullptr : getTask(tag);
}

DownloadTaskGroup::NameSet DownloadTaskGroup::getCompletedFiles() {
    NameSet copy;
    guarded(mutex_, [&] { copy = completedFiles_; });
    return copy;
}

DownloadTaskGroup::NameSet DownloadTaskGroup::getFailedFiles() {
    NameSet copy;
    guarded(mutex_, [&] { copy = failedFiles_; });
    return copy;
}

// Call with the lock held. It compares with the distinct count, as a repeated name settles once:
// for a, b, a, one completed and one failed file make 2 and end the group. It returns true a
// single time, whatever is settled later.
bool DownloadTaskGroup::takeFinishLocked() {
    if (finished_) return false;
    if (completedFiles_.size() + failedFiles_.size() < distinctCount_) return false;
    finished_ = true;
    return true;
}

void DownloadTaskGroup::onCompleted(engine::HttpResponse* response) {
    std::shared_ptr<DownloadTask> task = getTask(response);
    // A name already settled is no longer in tasks_, so a late answer for it is ignored.
    if (!task) return;
    // Any answer, even a failed one, renews the stall time for the whole group.
    lastActivity_ = engine::Clock::steadyMillis();
    if (!task->onCompleted(response)) {
        // Arrived but not saved: failed, and left out of later requests.
        DownloadController::getInstance()->keepOutUnsaved(task->getFileName());
        settle(task->getFileName(), failedFiles_);
        return;
    }
    // Done before settle, which may end the group and have it removed.
    DownloadController::getInstance()->clearFailure(task->getFileName());
    settle(task->getFileName(), completedFiles_);
}

void DownloadTaskGroup::onError(engine::HttpResponse* response) {
    std::shared_ptr<DownloadTask> task = getTask(response);
    if (!task) return;
    lastActivity_ = engine::Clock::steadyMillis();
    const std::string name = task->getFileName();
    if (DownloadController::getInstance()->firstFailure(name)) {
        engine::Log::error("DownloadTaskGroup download error: %s", name.c_str());
    }
    // A retried task stays in tasks_ and in neither outcome set, so the group keeps waiting for
    // it.
    if (task->canRetry()) {
        task->retry();
        return;
    }
    settle(name, failedFiles_);
}

void DownloadTaskGroup::settle(const std::string& name, NameSet& outcome) {
    bool finish = false;
    if (!guarded(mutex_, [&] {
            tasks_.erase(name);
            outcome[name] = name;
            finish = takeFinishLocked();
        })) {
        // The bookkeeping failed: end the group rather than leave it waiting.
        finish = !finished_.exchange(true);
    }
    // Called after the lock is released, because onFinish takes the controller's mutex and queues
    // the notification.
    if (finish) onFinish();
}

// Returns true only for the call that ends the group. With a stall of 30000, an activity at 50000
// ends it from 80000 on.
bool DownloadTaskGroup::finishIfStalled(int64_t nowMs, int64_t stallMs) {
    if (finished_ || nowMs - lastActivity_.load() < stallMs) return false;
    bool finish = false;
    if (!guarded(mutex_, [&] {
            for (const std::string& name : fileNames_) {
                // Every name without a completed file is recorded as failed, including those still
                // being fetched. Writing a name that had failed before changes nothing.
                if (completedFiles_.count(name) == 0) failedFiles_[name] = name;
            }
            tasks_.clear();
            // exchange returns the old value, so only the caller that turns the flag from false to
            // true goes on to onFinish.
            finish = !finished_.exchange(true);
        })) {
        finish = !finished_.exchange(true);
    }
    if (!finish) return false;
    engine::Log::error("DownloadTaskGroup download timed out: %s", id_.c_str());
    onFinish();
    return true;
}

void DownloadTaskGroup::onFinish() {
    // Removed before the notification is queued, so a listener asking for the same id gets a new
    // group instead of this finished one. The caller must hold a shared pointer, as the map may
    // have held the last other one.
    DownloadController::getInstance()->onGroupCompleted(id_, this);
    // The queued block gets copies, as it may run after the group is destroyed.
    const std::vector<std::string> names = fileNames_;
    const std::string id = id_;
    const std::string eventName = eventName_;
    engine::Director::getInstance().getScheduler().runOnGlThread([names, id, eventName] {
        engine::ValueVector list;
        list.reserve(names.size());
        for (const std::string& name : names) list.emplace_back(name);
        engine::ValueMap payload;
        // The payload lists all requested names without saying which failed, so a listener has to
        // check the files itself.
        payload[DOWNLOAD_KEY_ID] = engine::Value(id);
        payload[DOWNLOAD_KEY_FILE_NAMES] = engine::Value(std::move(list));
        engine::NotificationCenter::getInstance().postNotification(eventName, &payload);
    });
}
