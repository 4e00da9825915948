#pragma once
// The process-wide registry of running downloads from the configuration host
// into the writable directory. It starts single files and groups, joins a
// second request for a file already being fetched, routes every answer back
// to its task or group and tells whether a file is present and current.
//
// A single file that arrives posts each of its event names with {"id": the
// file name}; one that fails for good posts nothing. A group posts its event
// name once with {"id", "file_names"} when it ends. Notifications go through
// the scheduler's GL-thread queue, never from inside an HTTP callback.
//
// A download that hears nothing for the stall time ends as if its last
// attempt had failed (a group then posts its notification), so no caller
// waits for ever. Names that would leave the writable directory are refused.
// A file that fails is logged once by name until it arrives, however often
// it is asked for again. A file that arrives but cannot be saved (a full
// disk) counts as failed and is not asked for again until the next start:
// fetching it again would end the same way.
//
// The recursive mutex guards the maps, the failed names and is never held while a request
// is sent or a notification posted. Any thread; answers arrive on the GL thread.
//
// Use: DownloadController::getInstance()->downloadFile("image/a.png", "my_event")

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class DownloadTask;
class DownloadTaskGroup;

// Response callbacks bound into single-file and group requests.
void onTaskCompleted(engine::HttpClient* client, engine::HttpResponse* response);
void onGroupTaskCompleted(engine::HttpClient* client, engine::HttpResponse* response);

class DownloadController : public engine::RefCounted {
public:
    static DownloadController* getInstance();

    DownloadController(const DownloadController&) = delete;
    DownloadController& operator=(const DownloadController&) = delete;

    bool init();

    // Null for an empty or refused name, or one that could not be saved;
    // else the new or the running task.
    std::shared_ptr<DownloadTask> downloadFile(const std::string& fileName, const std::string& eventName);
    // Null for an empty list; the id is DownloadTaskGroup::getId of the list.
    std::shared_ptr<DownloadTaskGroup> downloadFiles(const std::vector<std::string>& fileNames,
                                                     const std::string& eventName);
    // Null for an empty id or list. Empty and refused names, and those that
    // could not be saved, are left out.
    std::shared_ptr<DownloadTaskGroup> downloadFiles(const std::string& id, const std::vector<std::string>& fileNames,
                                                     const std::string& eventName);

    std::shared_ptr<DownloadTask> getTask(const std::string& fileName);
    std::shared_ptr<DownloadTask> getTask(engine::HttpResponse* response);
    std::shared_ptr<DownloadTaskGroup> getGroup(const std::string& id);
    std::shared_ptr<DownloadTaskGroup> getGroup(engine::HttpResponse* response);

    void onTaskCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    void onGroupTaskCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // Removes the group of that id (only when it is `group`, if one is given).
    void onGroupCompleted(const std::string& id, const DownloadTaskGroup* group = nullptr);

    bool isFileExist(const std::string& fileName);
    bool isFileMD5Valid(const std::string& fileName);
    bool isFileDownloaded(const std::string& fileName);
    bool isFileExistAsValueMap(const std::string& fileName);

    // A body shorter than this does not count as a file.
    static bool isFailedResponse(engine::HttpResponse* response);

    // Ends the downloads that have heard nothing for the stall time (GL thread;
    // the watch timer calls it every second while downloads run).
    void checkStalled();

    // True the first time the name fails since it last arrived: the failure
    // is then logged (by single files and groups alike).
    bool firstFailure(const std::string& fileName);
    // The name arrived: a later failure is logged again.
    void clearFailure(const std::string& fileName);
    // The name's body arrived but was not saved: later requests for it are
    // left out until the next start.
    void keepOutUnsaved(const std::string& fileName);

    std::size_t getTaskCount();
    std::size_t getGroupCount();

private:
    DownloadController();
    ~DownloadController() override;
    void watch();
    // Removes the task from the map when it is still the one under its name.
    void dropTask(const std::shared_ptr<DownloadTask>& task);


    std::recursive_mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<DownloadTask>> tasks_;
    std::unordered_map<std::string, std::shared_ptr<DownloadTaskGroup>> groups_;
    std::unordered_set<std::string> failedNames_;
    std::unordered_set<std::string> unsavedNames_;
};
